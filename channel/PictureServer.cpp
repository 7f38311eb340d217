#include "channel/PictureServer.hpp"

#include <httplib.h>

#include <thread>

#include "engine/Log.hpp"

struct PictureServer::Impl {
    std::string folder;
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

PictureServer::PictureServer(std::string folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
}

PictureServer::~PictureServer() {
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

bool PictureServer::Start() {
    if (impl_->port) return true;
    if (!impl_->server.set_mount_point("/", impl_->folder)) {
        Log::Line("advert pictures: no folder " + impl_->folder);
        return false;
    }
    const int port = impl_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        Log::Line("advert pictures: cannot listen on 127.0.0.1");
        return false;
    }
    impl_->port = port;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    return true;
}

std::string PictureServer::BaseUrl() const {
    return impl_->port ? "http://127.0.0.1:" + std::to_string(impl_->port) : std::string();
}
