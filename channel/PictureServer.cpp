#include "channel/PictureServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.hpp"

namespace {

constexpr size_t kMaxRequest = 8192;
constexpr int kPollMs = 100;

// A plain file name of the folder: no separators, no "..", nothing hidden.
bool PlainName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.')) return false;
    return true;
}

void SendAll(int fd, const std::string& out) {
    size_t sent = 0;
    while (sent < out.size()) {
        ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

}  // namespace

struct PictureServer::Impl {
    std::string folder;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;

    void Serve() {
        while (!stop) {
            pollfd p{listenFd, POLLIN, 0};
            if (poll(&p, 1, kPollMs) <= 0) continue;
            int fd = accept(listenFd, nullptr, nullptr);
            if (fd < 0) continue;
            Answer(fd);
            close(fd);
        }
    }

    void Answer(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) return;
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        std::istringstream line(request.substr(0, request.find("\r\n")));
        std::string method, target;
        line >> method >> target;
        const std::string name = target.size() > 1 && target[0] == '/' ? target.substr(1) : "";
        std::string body;
        if (method == "GET" && PlainName(name)) {
            std::ifstream in(folder + "/" + name, std::ios::binary);
            if (in && std::filesystem::is_regular_file(folder + "/" + name)) {
                std::stringstream ss;
                ss << in.rdbuf();
                body = ss.str();
                SendAll(fd,
                        "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body);
                return;
            }
        }
        SendAll(fd, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
};

PictureServer::PictureServer(std::string folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
}

PictureServer::~PictureServer() {
    impl_->stop = true;
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->listenFd >= 0) close(impl_->listenFd);
}

bool PictureServer::Start() {
    if (impl_->port) return true;
    if (!std::filesystem::is_directory(impl_->folder)) {
        Log::Line("advert pictures: no folder " + impl_->folder);
        return false;
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from another machine
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd >= 0) close(fd);
        Log::Line("advert pictures: cannot listen on 127.0.0.1");
        return false;
    }
    impl_->listenFd = fd;
    impl_->port = ntohs(a.sin_port);
    impl_->thread = std::thread([this] { impl_->Serve(); });
    return true;
}

std::string PictureServer::BaseUrl() const {
    return impl_->port ? "http://127.0.0.1:" + std::to_string(impl_->port) : std::string();
}
