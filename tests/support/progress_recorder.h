// Records the job's progress calls for the tests; a test may act on a call
// (set a stop flag, delete a file, throw) through `g_onCall`.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Call {
    std::string text;
    std::int32_t total, done;
    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{" << c.text << ", " << c.total << ", " << c.done << "}";
}

inline std::vector<Call> g_calls;
inline std::function<void(const Call&)> g_onCall;

// A ProgressProc.
inline void Record(const std::string& text, std::int32_t total, std::int32_t done) {
    g_calls.push_back({text, total, done});
    if (g_onCall) g_onCall(g_calls.back());
}

}  // namespace testing_support
