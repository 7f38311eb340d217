/*
 * Turns signals into plain calls on an ordinary thread by way of a pipe: the handler writes the
 * signal's number as one byte, and the listening thread reads it and either calls back or stores
 * it in pending. Catch must come before Listen, which does nothing without the pipe. Signals
 * caught in between wait in the pipe.
 */
#include "engine/EndingSignals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace EndingSignals {

namespace {
constexpr int kEnding[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM};
int pipeFds[2] = {-1, -1};
std::atomic<int> pending{0};

void Pass(int signal) {
    // The write may change errno just when the interrupted code is about to read it.
    const int saved = errno;
    const unsigned char n = static_cast<unsigned char>(signal);
    [[maybe_unused]] ssize_t w = ::write(pipeFds[1], &n, 1);
    errno = saved;
}
}  // namespace

void Catch() {
    // A second call changes nothing, and O_CLOEXEC keeps the pipe out of programs started later.
    if (pipeFds[0] >= 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    // A handler never waits: past a full pipe a signal is one more of the same.
    ::fcntl(pipeFds[1], F_SETFL, ::fcntl(pipeFds[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = &Pass;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int s : kEnding) ::sigaction(s, &action, nullptr);
}

void Listen(std::function<void(int)> onSignal) {
    if (pipeFds[0] < 0) return;
    std::thread([onSignal = std::move(onSignal)] {
        for (;;) {
            unsigned char n = 0;
            const ssize_t got = ::read(pipeFds[0], &n, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got != 1) return;
            // Without a callback only the latest number is kept: a second signal replaces one not
            // yet read.
            if (onSignal) onSignal(n);
            else pending.store(n);
        }
    }).detach();
}

int Pending() { return pending.exchange(0); }

std::string Name(int signal) {
    switch (signal) {
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
        case SIGQUIT: return "SIGQUIT";
        case SIGTERM: return "SIGTERM";
        case SIGUSR1: return "SIGUSR1";
        case SIGUSR2: return "SIGUSR2";
        case SIGALRM: return "SIGALRM";
        default: return "signal " + std::to_string(signal);
    }
}

}  // namespace EndingSignals
