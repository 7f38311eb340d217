/*
 * Runs a small HTTP server on a background thread that answers GET requests for plain file names
 * of one folder. Start opens the listening socket and then launches Serve, which takes one
 * connection at a time and passes it to Answer together with its deadline. Waits are cut into
 * short polls so that the stop flag is noticed soon. The destructor sets that flag, joins the
 * thread and only then closes the listening socket.
 */
#include "channel/PictureServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.hpp"

namespace {

// Reading stops once this many bytes have arrived, even without the blank line that ends the
// headers; the request line is then judged as it stands.
constexpr size_t kMaxRequest = 8192;
// Longest single wait in milliseconds, and so roughly how long a waiting server thread takes to
// notice stop.
constexpr int kPollMs = 100;

// A plain file name of the folder: no separators, no "..", nothing hidden.
bool PlainName(const std::string& name) {
    // The leading dot rule refuses ".", ".." and hidden files at once.
    if (name.empty() || name[0] == '.') return false;
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.')) return false;
    return true;
}

}  // namespace

// Start writes these fields before the thread exists, and the thread only reads them. Only stop
// changes while the thread runs, which is why it alone is atomic.
struct PictureServer::Impl {
    using Clock = std::chrono::steady_clock;
    std::string folder;
    std::chrono::milliseconds deadline{kRequestDeadline};
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;

    void Serve() {
        while (!stop) {
            pollfd p{listenFd, POLLIN, 0};
            if (poll(&p, 1, kPollMs) <= 0) continue;
            // Non-blocking, so a read or send cannot hang past the deadline; waiting is left to
            // Ready.
            int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) continue;
            Answer(fd, Clock::now() + deadline);
            close(fd);
        }
    }

    // Waits for the connection to be ready; false once the server stops or
    // the request's deadline has passed.
    bool Ready(int fd, short events, Clock::time_point until) const {
        while (!stop) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{fd, events, 0};
            // Waits in slices: with 250 ms left the polls last at most 100, 100 and 50 ms, and
            // stop is checked between them.
            const int n = poll(&p, 1, int(std::min<long long>(left, kPollMs)));
            // Hang-ups and socket errors count as ready too; the read or send that follows then
            // fails and ends the connection.
            if (n > 0) return true;
            if (n < 0 && errno != EINTR) return false;
        }
        return false;
    }

    void SendAll(int fd, const std::string& out, Clock::time_point until) const {
        size_t sent = 0;
        while (sent < out.size()) {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE, which by default ends the process.
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (!Ready(fd, POLLOUT, until)) return;
                continue;
            }
            if (n <= 0) return;
            // send may take only part of the data, so the loop goes on from the first unsent byte.
            sent += size_t(n);
        }
    }

    void Answer(int fd, Clock::time_point until) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
            if (!Ready(fd, POLLIN, until)) return;
            ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            // Zero means the client closed before finishing its request, so no answer is sent.
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        // Only the first line matters: "GET /a.png HTTP/1.1" gives the method GET and the name
        // "a.png". A bare "/" gives an empty name, which PlainName refuses.
        std::istringstream line(request.substr(0, request.find("\r\n")));
        std::string method, target;
        line >> method >> target;
        const std::string name = target.size() > 1 && target[0] == '/' ? target.substr(1) : "";
        if (method == "GET" && PlainName(name)) {
            std::ifstream in(folder + "/" + name, std::ios::binary);
            // Opening a directory as a stream can succeed on Linux, so the file type is checked as
            // well.
            if (in && std::filesystem::is_regular_file(folder + "/" + name)) {
                std::stringstream ss;
                ss << in.rdbuf();
                const std::string body = ss.str();
                SendAll(fd,
                        "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body,
                        until);
                return;
            }
        }
        SendAll(fd, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", until);
    }
};

PictureServer::PictureServer(std::string folder, std::chrono::milliseconds requestDeadline)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
    impl_->deadline = requestDeadline;
}

PictureServer::~PictureServer() {
    // The order matters: closing the socket before the join could let its number be reused while
    // the thread still polls it.
    impl_->stop = true;
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->listenFd >= 0) close(impl_->listenFd);
}

bool PictureServer::Start() {
    // A non-zero port doubles as the sign that the server is already running.
    if (impl_->port) return true;
    if (!std::filesystem::is_directory(impl_->folder)) {
        Log::Line("advert pictures: no folder " + impl_->folder);
        return false;
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from another machine
    // Port 0 lets the system choose a free one; getsockname below reads back which it was.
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
    // Started last, because Serve reads listenFd at once.
    impl_->thread = std::thread([this] { impl_->Serve(); });
    return true;
}

std::string PictureServer::BaseUrl() const {
    return impl_->port ? "http://127.0.0.1:" + std::to_string(impl_->port) : std::string();
}
