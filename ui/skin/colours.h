// The skin's colours, shared by the skin painter (the pictures) and the
// window (the palette of its lists, fields and menus).
#pragma once

#include <QColor>

namespace skin {

inline const QColor kInk(0x22, 0x2b, 0x3a);
inline const QColor kMuted(0x6b, 0x77, 0x8a);
inline const QColor kPage(0xe9, 0xee, 0xf5);
inline const QColor kCard(0xff, 0xff, 0xff);
inline const QColor kLine(0xc8, 0xd2, 0xe0);
inline const QColor kTitleTop(0x1f, 0x3a, 0x66);
inline const QColor kTitleBottom(0x17, 0x2b, 0x4c);
inline const QColor kAccent(0x2f, 0x6f, 0xd0);
inline const QColor kAccentDark(0x1f, 0x53, 0xa3);
inline const QColor kDanger(0xc9, 0x3c, 0x3c);
inline const QColor kGrey(0xb4, 0xbb, 0xc6);

}  // namespace skin
