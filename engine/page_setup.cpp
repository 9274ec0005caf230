#include "engine/page_setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/pdf_writer.h"
#include "messages/message_ids.h"

namespace tolvane {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// The box the picture takes on the upright page, in points.
struct Box {
    double x, y, width, height;
};

// Where stored pixel (s, t) (0..1, t from the top) shows on the upright
// picture: X = sx*s + tx*t + x0, T = sy*s + ty*t + y0 (T from the top).
struct Turn {
    double sx, tx, x0, sy, ty, y0;
};

Turn TurnFor(std::int32_t orientation) {
    switch (orientation) {
        case 2:
            return {-1, 0, 1, 0, 1, 0};  // mirrored left to right
        case 3:
            return {-1, 0, 1, 0, -1, 1};  // turned by 180
        case 4:
            return {1, 0, 0, 0, -1, 1};  // mirrored top to bottom
        case 5:
            return {0, 1, 0, 1, 0, 0};  // mirrored along the main diagonal
        case 6:
            return {0, -1, 1, 1, 0, 0};  // to be turned 90 clockwise
        case 7:
            return {0, -1, 1, -1, 0, 1};  // mirrored along the other diagonal
        case 8:
            return {0, 1, 0, -1, 0, 1};  // to be turned 90 anticlockwise
        default:
            return {1, 0, 0, 0, 1, 0};
    }
}

// The matrix that maps the image's unit square (v = 1 its first row) into
// `box` on a page, turned by `turn`.
void MatrixFor(const Turn& turn, const Box& box, double m[6]) {
    // s = u, t = 1 - v; x = box.x + w X, y = box.y + h (1 - T).
    m[0] = box.width * turn.sx;
    m[1] = -box.height * turn.sy;
    m[2] = -box.width * turn.tx;
    m[3] = box.height * turn.ty;
    m[4] = box.x + box.width * (turn.tx + turn.x0);
    m[5] = box.y + box.height - box.height * (turn.ty + turn.y0);
}

}  // namespace

namespace {

// The page, and where on it the picture goes, before any turn.
struct PageLayout {
    double width = 0, height = 0;
    Box box;
};

// The upright picture's natural size in points: at the file's density, the
// one asked for, or one pixel a point.
void NaturalSize(const PageSetup& setup, const PictureOnPage& picture, bool swap, double& width,
                 double& height) {
    double xDpi = 72, yDpi = 72;
    if (setup.fileDpi && picture.xDpi > 0 && picture.yDpi > 0) {
        xDpi = picture.xDpi;
        yDpi = picture.yDpi;
    } else if (!setup.fileDpi && setup.dpi > 0) {
        xDpi = yDpi = setup.dpi;
    }
    const bool scaled = setup.fileDpi || setup.dpi > 0;
    width = scaled ? picture.width * 72.0 / xDpi : picture.width;
    height = scaled ? picture.height * 72.0 / yDpi : picture.height;
    if (swap) std::swap(width, height);
}

// The page: the picture's size plus the margins, or a page size set, in
// its orientation, with the picture fitted inside the margins and centred
// (at a stated density it keeps its size where it fits).
PageLayout LayOut(const PageSetup& setup, double width, double height) {
    PageLayout page{width + 2 * setup.margin,
                    height + 2 * setup.margin,
                    {setup.margin, setup.margin, width, height}};
    if (!setup.HasPageSize()) return page;
    const double shorter = std::min(setup.width, setup.height);
    const double longer = std::max(setup.width, setup.height);
    const bool landscape = setup.orientation == PageOrientation::Landscape ||
                           (setup.orientation == PageOrientation::Auto && width > height);
    page.width = landscape ? longer : shorter;
    page.height = landscape ? shorter : longer;
    const double innerWidth = std::max(0.0, page.width - 2 * setup.margin);
    const double innerHeight = std::max(0.0, page.height - 2 * setup.margin);
    double scale =
        width > 0 && height > 0 ? std::min(innerWidth / width, innerHeight / height) : 0.0;
    if (setup.fileDpi || setup.dpi > 0) scale = std::min(scale, 1.0);
    page.box.width = width * scale;
    page.box.height = height * scale;
    page.box.x = (page.width - page.box.width) / 2;
    page.box.y = (page.height - page.box.height) / 2;
    return page;
}

// A page turned by `rotate` (90, 180 or 270): the unturned media, the map
// from the shown page to it, and the picture drawn upright in its box there.
void TurnPage(const PageLayout& page, std::int32_t rotate, PagePlacement& place) {
    const bool quarter = rotate != 180;
    place.rotate = rotate;
    place.mediaWidth = quarter ? page.height : page.width;
    place.mediaHeight = quarter ? page.width : page.height;
    // Where the shown page's (X, Y) lies on the unturned one. Turned by 90
    // the unturned (x, y) shows at (y, mediaWidth - x); by 270 at
    // (mediaHeight - y, x).
    const double toMedia[3][6] = {{0, 1, -1, 0, page.height, 0},
                                  {-1, 0, 0, -1, page.width, page.height},
                                  {0, -1, 1, 0, 0, page.width}};
    std::copy_n(toMedia[rotate / 90 - 1], 6, place.toMedia);
    // The picture's box there: its two corners mapped, sides swapped by a
    // quarter turn.
    const double* m = place.toMedia;
    auto mapX = [m](double x, double y) { return m[0] * x + m[2] * y + m[4]; };
    auto mapY = [m](double x, double y) { return m[1] * x + m[3] * y + m[5]; };
    const Box& box = page.box;
    const double right = box.x + box.width, top = box.y + box.height;
    const Box unturned{std::min(mapX(box.x, box.y), mapX(right, top)),
                       std::min(mapY(box.x, box.y), mapY(right, top)),
                       quarter ? box.height : box.width, quarter ? box.width : box.height};
    MatrixFor(TurnFor(1), unturned, place.matrix);
}

}  // namespace

PagePlacement PlacePicture(const PageSetup& setup, const PictureOnPage& picture) {
    const std::int32_t orientation =
        picture.orientation >= 1 && picture.orientation <= 8 ? picture.orientation : 1;
    double width = 0, height = 0;
    NaturalSize(setup, picture, SwapsSides(orientation), width, height);
    const PageLayout page = LayOut(setup, width, height);

    PagePlacement place;
    place.shownBox[0] = page.box.x;
    place.shownBox[1] = page.box.y;
    place.shownBox[2] = page.box.width;
    place.shownBox[3] = page.box.height;
    // Turns by a half or a quarter become the page's /Rotate: the page is
    // laid out unturned, the picture drawn upright on it, and the reader
    // turns both. Mirrored orientations are drawn through the matrix alone.
    const std::int32_t rotate = orientation == 3   ? 180
                                : orientation == 6 ? 90
                                : orientation == 8 ? 270
                                                   : 0;
    if (rotate != 0) {
        TurnPage(page, rotate, place);
        return place;
    }
    place.mediaWidth = page.width;
    place.mediaHeight = page.height;
    MatrixFor(TurnFor(orientation), page.box, place.matrix);
    return place;
}

namespace {

// Largest page side readers are built for (200 inches).
constexpr double kMaxPageSide = 14400;

// A number and, after it, a unit or nothing: the points per unit, or 0 for an
// unknown unit; -1 for no unit.
bool SplitNumber(const std::string& text, double& number, double& perUnit) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [rest, ec] = std::from_chars(begin, end, number, std::chars_format::fixed);
    if (ec != std::errc() || rest == begin || !std::isfinite(number)) return false;
    const std::string unit(rest, end);
    if (unit.empty())
        perUnit = -1;
    else if (unit == "pt")
        perUnit = 1;
    else if (unit == "mm")
        perUnit = kPointsPerMm;
    else if (unit == "cm")
        perUnit = 10 * kPointsPerMm;
    else if (unit == "in")
        perUnit = 72;
    else
        return false;
    return true;
}

bool EqualsNoCase(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<double> ParseLength(const std::string& text, std::string& error) {
    double number = 0, perUnit = 0;
    if (!SplitNumber(text, number, perUnit) || number < 0) {
        error = "a length is a number with mm, cm, in or pt, not '" + text + "'";
        return std::nullopt;
    }
    const double points = number * (perUnit < 0 ? 1 : perUnit);
    if (points > kMaxPageSide) {
        error = "'" + text + "' is longer than a page can be (200 in)";
        return std::nullopt;
    }
    return points;
}

std::optional<std::pair<double, double>> ParsePageSize(const std::string& text,
                                                       std::string& error) {
    struct Named {
        const char* name;
        double width, height;
    };
    static const Named kNamed[] = {
        {"A4", 210 * kPointsPerMm, 297 * kPointsPerMm},
        {"A3", 297 * kPointsPerMm, 420 * kPointsPerMm},
        {"A5", 148 * kPointsPerMm, 210 * kPointsPerMm},
        {"Letter", 612, 792},
        {"Legal", 612, 1008},
    };
    for (const Named& n : kNamed)
        if (EqualsNoCase(text, n.name)) return std::pair{n.width, n.height};

    const std::string wrong =
        "a page size is A3, A4, A5, Letter, Legal or WIDTHxHEIGHT with "
        "mm, cm, in or pt (210x297mm), not '" +
        text + "'";
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        error = wrong;
        return std::nullopt;
    }
    double w = 0, h = 0, wUnit = 0, hUnit = 0;
    if (!SplitNumber(text.substr(0, x), w, wUnit) || !SplitNumber(text.substr(x + 1), h, hUnit)) {
        error = wrong;
        return std::nullopt;
    }
    // One unit serves both; none means points.
    if (wUnit < 0) wUnit = hUnit;
    if (hUnit < 0) hUnit = wUnit;
    if (wUnit < 0) wUnit = hUnit = 1;
    const double width = w * wUnit, height = h * hUnit;
    if (!(width >= 1 && height >= 1) || width > kMaxPageSide || height > kMaxPageSide) {
        error = "a page's sides must lie between 1 pt and 200 in, not '" + text + "'";
        return std::nullopt;
    }
    return std::pair{width, height};
}

std::optional<Message> WhyNotAPageSize(const PageSetup& setup, const PagePlacement& place,
                                       const PictureOnPage& picture) {
    if (setup.HasPageSize() || (setup.dpi <= 0 && !setup.fileDpi)) return {};
    const bool own = setup.fileDpi && picture.xDpi > 0 && picture.yDpi > 0;
    const double x = own ? picture.xDpi : setup.fileDpi ? 72 : setup.dpi;
    const double y = own ? picture.yDpi : x;
    if (x == 72 && y == 72) return {};
    constexpr double kLeast = 1, kMost = 14400;
    const double w = place.mediaWidth, h = place.mediaHeight;
    if (w >= kLeast && h >= kLeast && w <= kMost && h <= kMost) return {};
    auto number = [](double value) { return Name(PdfNumber(value)); };
    if (x == y)
        return Say(own ? MessageId::PageOutsideAtDpiOwn : MessageId::PageOutsideAtDpi, number(x),
                   number(w), number(h));
    return Say(own ? MessageId::PageOutsideAtDpisOwn : MessageId::PageOutsideAtDpis, number(x),
               number(y), number(w), number(h));
}

void TurnDrawing(PagePlacement& place, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double cx = place.mediaWidth / 2, cy = place.mediaHeight / 2;
    const double turn[6] = {c, s, -s, c, cx - cx * c + cy * s, cy - cx * s - cy * c};
    // Drawn through `m` first, then turned: m x turn, as PDF composes them.
    auto then = [&turn](double* m) {
        const double r[6] = {
            m[0] * turn[0] + m[1] * turn[2],           m[0] * turn[1] + m[1] * turn[3],
            m[2] * turn[0] + m[3] * turn[2],           m[2] * turn[1] + m[3] * turn[3],
            m[4] * turn[0] + m[5] * turn[2] + turn[4], m[4] * turn[1] + m[5] * turn[3] + turn[5]};
        std::copy_n(r, 6, m);
    };
    then(place.matrix);
    then(place.toMedia);
}

}  // namespace tolvane
