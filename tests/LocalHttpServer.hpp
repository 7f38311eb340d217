#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 and an ephemeral port, for tests that
// download. Each route answers with a status and a body; a "silent" route
// accepts the request and never answers (until the server stops); a "cut"
// route gives no length and closes the connection after part of the body, as
// a server or a connection that drops the last bytes. A held path answers
// only once the test releases it: a test that must see the game between
// request and answer waits on that, not on a delay racing the frames.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool silent = false;
        std::string headers;  // extra header lines, each ending in \r\n
        int delayMs = 0;  // a slow server: waits this long before answering
        long cutTo = -1;  // when 0 or more: sends only this many bytes of the body, with no length
        Route(int status = 200, std::string body = {}, bool silent = false, std::string headers = {}, int delayMs = 0)
            : status(status), body(std::move(body)), silent(silent), headers(std::move(headers)), delayMs(delayMs) {}
        static Route Cut(std::string body, size_t keep) {
            Route r(200, std::move(body));
            r.cutTo = long(keep);
            return r;
        }
    };

    LocalHttpServer() {
        // No SO_REUSEADDR: with it, the system may hand the same ephemeral port
        // to two servers binding at once (in tests running side by side), and
        // one then answers the other's requests.
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listen_, 16);
        socklen_t len = sizeof a;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        released_.notify_all();
        thread_.join();
        for (int fd : held_) close(fd);
        close(listen_);
    }

    void Add(const std::string& path, Route r) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    // Requests for path wait for Release(path) before they are answered.
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        held_paths_.insert(path);
    }
    void Release(const std::string& path) {
        {
            std::lock_guard lock(mutex_);
            held_paths_.erase(path);
        }
        released_.notify_all();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            Answer(fd);
        }
    }
    void Answer(int fd) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) break;
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        const std::string path =
            sp1 == std::string::npos || sp2 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        Route r{404, "not found", false, ""};
        {
            std::unique_lock lock(mutex_);
            ++hits_[path];
            released_.wait(lock, [&] { return stop_ || !held_paths_.count(path); });
            if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
        }
        if (r.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
        if (r.silent) {
            held_.push_back(fd);
            return;
        }
        const std::string length =
            r.cutTo >= 0 ? std::string() : "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        if (r.cutTo >= 0) r.body.resize(std::min(r.body.size(), size_t(r.cutTo)));
        std::string out = "HTTP/1.0 " + std::to_string(r.status) + " X\r\n" + length + "Connection: close\r\n" +
            r.headers + "\r\n" + r.body;
        size_t sent = 0;
        while (sent < out.size()) {
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::set<std::string> held_paths_;
    std::condition_variable released_;
    std::vector<int> held_;
};
