// The addresses the window's links open.
#pragma once

namespace links {
inline constexpr char kMakerHome[] = "https://www.tolvane.example/";
inline constexpr char kProductPage[] = "https://www.tolvane.example/tolvane/";
}  // namespace links
