#pragma once

#include <climits>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

// A timed routine: a move-only coroutine owned by its component. Destroying the
// Routine destroys the frame (and runs its destructors). Routines wait on the
// engine's game clock only:
//
//     co_await Seconds(1);          // resumes on the first frame at or after now + 1 s
//     co_await NextFrame();
//     co_await Until([this] { return ready; });
//     co_await OtherRoutine();      // runs a sub-routine to its end
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Time, Frame, Condition, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t wakeAtUs = 0;
        uint64_t wakeAfterFrame = 0;
        std::function<bool()> condition;
        Handle child;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto c = h.promise().continuation) {
                    auto parent = Handle::from_address(c.address());
                    parent.promise().wait = WaitKind::None;
                    parent.promise().child = {};
                    return c;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the innermost waiting frame when its wait is over. Returns true
    // while the routine still has work left.
    bool Step(int64_t nowUs, uint64_t frame);
    // When the routine next wants to run, in game microseconds: its wait's
    // end, or kEveryFrame when it looks on every frame (a frame or a
    // condition), or when it is done.
    static constexpr int64_t kEveryFrame = INT64_MIN;
    int64_t WakeAtUs() const;
    // Runs the routine up to its first wait (routines start eagerly).
    void Begin();

    // Awaiting a routine runs it as a sub-routine of the caller.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaiters. Seconds are game-clock seconds.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
