// The skin's typeface: the painter draws its words in it, and the window
// measures them with it where a control sits beside a painted caption.
#pragma once

#include <QFont>

namespace skin {

inline QFont Font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The cards' captions ("Folders", "Preview", "Pages, in order"): one size,
// bold.
inline constexpr int kCaptionPixels = 12;
inline QFont CaptionFont() {
    return Font(kCaptionPixels, true);
}

}  // namespace skin
