/*
 * Runs timed coroutines against the game clock and the frame counter. Each awaiter writes into the
 * promise what its routine waits for, and Step later tests that and resumes the innermost routine
 * of a chain. Begin runs the first stretch, and a finished sub-routine hands control straight back
 * to its caller.
 */
#include "engine/Routine.hpp"

#include <exception>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

// The exception ends here in the log: the routine then counts as done, and a parent awaiting it
// goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Warning(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Warning("routine failed with an unknown error");
    }
}

namespace {
bool Ready(Routine::promise_type& p, int64_t nowUs, uint64_t frame) {
    switch (p.wait) {
        case Routine::WaitKind::None: return true;
        case Routine::WaitKind::Time: return nowUs >= p.wakeAtUs;
        case Routine::WaitKind::Frame: return frame > p.wakeAfterFrame;
        case Routine::WaitKind::Condition: return !p.condition || p.condition();
        case Routine::WaitKind::Child: return false;
    }
    return true;
}
}  // namespace

int64_t Routine::WakeAtUs() const {
    if (Done()) return INT64_MAX;
    Handle h = handle_;
    while (h.promise().wait == WaitKind::Child && h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h.promise().wait == WaitKind::Time ? h.promise().wakeAtUs : kEveryFrame;
}

void Routine::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Step(int64_t nowUs, uint64_t frame) {
    if (Done()) return false;
    Handle h = handle_;
    while (h.promise().wait == WaitKind::Child && h.promise().child && !h.promise().child.done()) h = h.promise().child;
    auto& p = h.promise();
    if (!Ready(p, nowUs, frame)) return true;
    // Cleared before the resume, because the routine may set its next wait while it runs and
    // clearing afterwards would erase it.
    p.wait = WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return !Done();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = handle_;
    handle_.promise().continuation = parent;
    return handle_;  // run the sub-routine now; its end hands control back
}

void Seconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Time;
    p.wakeAtUs = Engine::Current().timeUs() + Engine::WaitUs(seconds, "routine");
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Frame;
    // Ready asks for a later frame: a wait begun in frame 7 ends in frame 8 at the earliest.
    p.wakeAfterFrame = Engine::Current().frameCount();
}

void Until::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Condition;
    p.condition = condition;
}
