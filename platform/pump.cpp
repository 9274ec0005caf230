#include "platform/pump.h"

#include <limits>
#include <thread>

namespace tolvane {
namespace {

using Clock = std::chrono::steady_clock;

PumpHook g_hook = nullptr;
std::uint32_t g_checkEvery = 256;
std::chrono::microseconds g_minGap{5000};
Clock::time_point g_lastRun{};
std::thread::id g_hookThread;  // the thread that installed the hook: the window's

// With no hook the countdown is set so far out that it never runs down.
constexpr std::int64_t kIdleCountdown = std::numeric_limits<std::int64_t>::max();

}  // namespace

namespace detail {

thread_local std::int64_t pumpCountdown = kIdleCountdown;

void PumpSlow() {
    // Worker threads (the resize pass's) pump nothing: only the thread that
    // installed the hook may run the window's events.
    if (!g_hook || std::this_thread::get_id() != g_hookThread) {
        pumpCountdown = kIdleCountdown;
        return;
    }
    pumpCountdown = g_checkEvery;
    const auto now = Clock::now();
    if (now - g_lastRun < g_minGap) return;
    // The hook may call back into code that pumps again; the countdown is
    // already reset, so that nests harmlessly.
    g_hook();
    g_lastRun = Clock::now();
}

}  // namespace detail

void SetPumpHook(PumpHook hook, std::uint32_t checkEvery, std::chrono::microseconds minGap) {
    g_hook = hook;
    g_checkEvery = checkEvery == 0 ? 1 : checkEvery;
    g_minGap = minGap;
    g_lastRun = {};
    g_hookThread = std::this_thread::get_id();
    detail::pumpCountdown = hook ? 1 : kIdleCountdown;
}

}  // namespace tolvane
