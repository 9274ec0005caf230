// Where everything sits in the skinned window, in window pixels: the one
// table the window places its controls from, hit-tests the view markers
// with, and the skin painter draws the background's captions and cards
// around.
#pragma once

#include <QRect>
#include <QSize>

namespace skin {

inline constexpr QSize kWindow{767, 547};
inline constexpr QPoint kWindowStart{277, 152};

// Windowed controls.
inline constexpr QRect kFolderTree{23, 108, 172, 252};
inline constexpr QRect kFileList{220, 108, 343, 253};
inline constexpr QRect kConversionList{15, 384, 481, 129};
inline constexpr QRect kListHeader{13, 363, 489, 40};  // lies over the list's own header
inline constexpr QRect kPreviewFrame{592, 64, 153, 129};
inline constexpr QRect kSizeMode{600, 200, 129, 22};
inline constexpr QRect kSizeModeButton{711, 201, 19, 19};  // over the combo box's arrow
inline constexpr QRect kButtonStrips{200, 80, 369, 169};   // never shown

// The three number fields, top to bottom (Edit1, Edit2, Edit3), and the spin
// buttons at their right: up over the top half, down over the bottom half.
inline constexpr int kFieldLeft = 602;
inline constexpr QSize kField{110, 19};
inline constexpr int kFieldTops[3] = {245, 293, 341};
inline constexpr int kSpinLeft = 712;
inline constexpr QSize kSpin{20, 9};
inline constexpr int kSpinDownOffset = 10;

// The progress bar: its picture grows from width 1 to kProgress's width.
inline constexpr QRect kProgress{578, 378, 176, 27};
inline constexpr QRect kBusyLabel{624, 528, 60, 13};
// The page settings that are on, in two lines under Convert and the gear,
// right of the list's buttons (over the busy label's place, so hidden while
// a run is on).
inline constexpr QRect kSettingsOn{584, 511, 178, 30};

// The file list's view markers: each shows over its caption, and a press in
// its box picks the view. The list marker's picture is wider than the part
// shown.
struct Marker {
    QRect box;
    const char* caption;
};
inline constexpr Marker kMarkers[4] = {
    {{213, 84, 65, 17}, QT_TRANSLATE_NOOP("Skin", "List")},
    {{278, 84, 86, 23}, QT_TRANSLATE_NOOP("Skin", "Large icons")},
    {{364, 84, 101, 23}, QT_TRANSLATE_NOOP("Skin", "Small icons")},
    {{472, 84, 97, 23}, QT_TRANSLATE_NOOP("Skin", "Details")}};

// Picture buttons on the window (the rest sit on the list header and on the
// size mode's button frame).
inline constexpr QRect kMinimise{699, 6, 28, 28};
inline constexpr QRect kClose{725, 2, 33, 41};
inline constexpr QRect kAdd{503, 381, 40, 40};
inline constexpr QRect kAddAll{518, 422, 40, 40};
inline constexpr QRect kRemove{520, 462, 40, 40};
inline constexpr QRect kRemoveAll{534, 502, 40, 40};
inline constexpr QRect kConvert{625, 428, 83, 83};  // Stop takes the same place
inline constexpr QRect kWeb{206, 520, 155, 17};
inline constexpr QRect kHome{498, 48, 38, 24};
inline constexpr QRect kHelp{537, 48, 38, 24};
// Their pictures' frames, a little narrower (Help's) or wider (Home's).
inline constexpr QSize kHomeFrame{39, 24};
inline constexpr QSize kHelpFrame{33, 24};
// The line that says where to begin, left of Home.
inline constexpr QRect kHint{208, 50, 280, 22};
inline constexpr QRect kSettings{716, 474, 36, 36};  // beside Convert
// On the list header, relative to it.
// The list's caption, and the row of the page count beside it: the count
// starts where the caption in the user's language ends (see CaptionFont)
// and ends before the move buttons.
inline constexpr QRect kListCaption{6, 2, 200, 16};
inline constexpr const char* kListCaptionText = QT_TRANSLATE_NOOP("Skin", "Pages, in order");
inline constexpr QRect kPageCountRow{0, 4, 396, 14};
inline constexpr QRect kSortByName{43, 20, 80, 22};
inline constexpr QRect kSortByPath{275, 20, 80, 22};
inline constexpr QRect kMoveUp{404, -2, 40, 40};
inline constexpr QRect kMoveDown{449, -2, 40, 40};

}  // namespace skin
