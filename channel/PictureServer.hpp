#pragma once

#include <chrono>
#include <memory>
#include <string>

// Serves the files of one folder over HTTP on 127.0.0.1 and an ephemeral
// port, on its own thread: the desktop host's stand-in for the servers that
// hold a channel's advert pictures. Requests outside the folder are refused.
// A connection has a whole-request deadline, from its arrival to its last
// byte sent, and ends when the server goes: no client, however slow, keeps
// the game alive after quit.
class PictureServer {
public:
    static constexpr std::chrono::milliseconds kRequestDeadline{5000};
    explicit PictureServer(std::string folder, std::chrono::milliseconds requestDeadline = kRequestDeadline);
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    // Starts listening (once); false, with a log line, when it cannot.
    bool Start();
    // "http://127.0.0.1:PORT", or "" before a successful Start.
    std::string BaseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
