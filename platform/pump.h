// The message pump hook.
//
// Long work runs on the user-interface thread and calls PumpMessages() between
// small units of work so the window stays responsive. The engine knows nothing
// of the window: the host installs a function that handles pending events, and
// without one (command line, tests) a call does nothing.
//
// PumpMessages() is called between steps as small as one row of a picture,
// so the common case is one decrement and one branch. Every `checkEvery`
// calls the clock is read (a few nanoseconds), and the hook runs when at
// least `minGap` has passed since it last ran: events wait 5 ms and a little
// more, never the length of a long step.
#pragma once

#include <chrono>
#include <cstdint>

namespace tolvane {

using PumpHook = void (*)();

// Installs `hook` (nullptr removes it) for the calling thread; calls from
// other threads never run it. With checkEvery = 1 and minGap = 0 the hook
// runs on every call: tests use that to act at an exact checkpoint.
void SetPumpHook(PumpHook hook, std::uint32_t checkEvery = 256,
                 std::chrono::microseconds minGap = std::chrono::microseconds(5000));

namespace detail {
extern thread_local std::int64_t pumpCountdown;
void PumpSlow();
}  // namespace detail

inline void PumpMessages() {
    if (--detail::pumpCountdown <= 0) detail::PumpSlow();
}

// Checks the clock now, whatever the countdown: for a thread that waits
// (on workers, say) rather than works, so events still run every few ms.
inline void PumpMessagesNow() {
    detail::pumpCountdown = 0;
    detail::PumpSlow();
}

// Accounts for `calls` drains at once. Inner loops that would drain after
// every term call this once per line instead, so the loop itself stays free
// of calls and can be vectorised; the pump sees the same amount of work.
inline void PumpMessagesBy(std::int64_t calls) {
    detail::pumpCountdown -= calls;
    if (detail::pumpCountdown <= 0) detail::PumpSlow();
}

}  // namespace tolvane
