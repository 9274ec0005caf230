// Where a picture goes on its page: the page's size, its turn, and the
// matrix that draws the image. With nothing set, a page is as large as its
// picture, one pixel per point, and the image fills it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/message.h"

namespace tolvane {

enum class PageOrientation { Auto, Portrait, Landscape };

// Page settings of a run; all lengths in points (1/72 inch).
struct PageSetup {
    double width = 0, height = 0;  // a fixed page size; 0 x 0: the picture's size
    double margin = 0;             // on every side
    PageOrientation orientation = PageOrientation::Auto;  // with a fixed page size
    double dpi = 0;        // > 0: the picture's size at this density; 0: one pixel a point
    bool fileDpi = false;  // the file's own density (72 where it states none)

    bool HasPageSize() const { return width > 0 && height > 0; }
};

// What the picture brings to the page.
struct PictureOnPage {
    std::int32_t width = 0, height = 0;  // as stored
    std::int32_t orientation = 1;        // EXIF 1 to 8 to turn it upright; 1 leaves it
    double xDpi = 0, yDpi = 0;           // the file's density along the stored axes; 0: none
};

// A page: its MediaBox, its /Rotate and the image's matrix (a b c d e f).
struct PagePlacement {
    double mediaWidth = 0, mediaHeight = 0;
    std::int32_t rotate = 0;  // 0, 90, 180 or 270
    double matrix[6] = {0, 0, 0, 0, 0, 0};
    // The upright picture's box on the page as it is shown (x, y, width,
    // height), and the matrix from those shown coordinates to the page's
    // own, which /Rotate turns (the identity for an unturned page).
    double shownBox[4] = {0, 0, 0, 0};
    double toMedia[6] = {1, 0, 0, 1, 0, 0};
};

// Turns by 180, 90 and 270 degrees (orientations 3, 6, 8) become the page's
// /Rotate, so the page turns with its picture; mirrored orientations are
// drawn through the matrix.
PagePlacement PlacePicture(const PageSetup& setup, const PictureOnPage& picture);

// Turns what the page draws (its picture, and its text through `toMedia`)
// by `degrees` counter-clockwise about the page's centre, as a crooked
// page is straightened; the page keeps its size, white where the picture's
// corners turn away.
void TurnDrawing(PagePlacement& place, double degrees);

// A page as large as its picture at a density must still be a page readers
// show: 1 pt to 200 in a side. Empty when it is, or when the size is not the
// density's doing (a page size, or 72 dpi: one pixel a point, as without a
// density); else why not, naming the density and the size.
std::optional<Message> WhyNotAPageSize(const PageSetup& setup, const PagePlacement& place,
                                       const PictureOnPage& picture);

// True for the orientations that swap width and height (5 to 8).
inline bool SwapsSides(std::int32_t orientation) {
    return orientation >= 5 && orientation <= 8;
}

// Parsers for the command line and the settings; on failure they return
// nothing and say why in `error`.
// A length: a number with a unit "pt", "mm", "cm" or "in" (points without one).
std::optional<double> ParseLength(const std::string& text, std::string& error);
// A page size: A3, A4, A5, Letter or Legal (any case), or WIDTHxHEIGHT with
// a unit after each number or once at the end ("210x297mm", "8.5inx11in").
std::optional<std::pair<double, double>> ParsePageSize(const std::string& text, std::string& error);
// The names ParsePageSize knows, for lists.
inline constexpr const char* kPageSizeNames[] = {"A4", "A3", "A5", "Letter", "Legal"};

}  // namespace tolvane
