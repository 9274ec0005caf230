// The paper functions on small pages drawn here: what kind of page each is,
// whether a bilevel copy keeps its strokes, how crooked its lines stand, and
// a page straightened and its points found again. The end-to-end tests in
// scan_test.cpp read the same things back from real PDFs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "paper/page_kind.h"
#include "paper/skew.h"
#include "paper/threshold.h"

using namespace tolvane;

namespace {

constexpr double kDpi = 100;  // an A4 page is 827 x 1169 at this density
constexpr int kWidth = 827, kHeight = 1169;

// An RGB canvas that becomes a GrayPage (with its colour measured).
struct Canvas {
    int width, height;
    std::vector<std::uint8_t> rgb;
    Canvas(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) : width(w), height(h) {
        rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
        for (std::size_t k = 0; k < rgb.size(); k += 3) rgb[k] = r, rgb[k + 1] = g, rgb[k + 2] = b;
    }
    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               3];
        p[0] = r, p[1] = g, p[2] = b;
    }
    // Lines of "words": strokes `stroke` pixels wide, a letter's height
    // tall, in ink (r, g, b), the lines rising `degrees` counter-clockwise.
    void Text(std::uint8_t r, std::uint8_t g, std::uint8_t b, int stroke = 2, double degrees = 0) {
        const double rise = std::tan(degrees * 3.14159265358979323846 / 180);
        std::mt19937 random(7);
        for (int line = 0; line < 30; ++line) {
            const int base = 120 + line * 32;
            for (int x = 80; x < width - 80;) {
                const int word = 30 + static_cast<int>(random() % 60);
                // Upright strokes a few pixels apart, on the line's baseline.
                for (int sx = x; sx < std::min(x + word, width - 80); sx += 6)
                    for (int dy = 0; dy < 14; ++dy)
                        for (int dx = 0; dx < stroke; ++dx) {
                            const int px = sx + dx;
                            const int py =
                                base - dy - static_cast<int>(std::lround((px - width / 2) * rise));
                            Set(px, py, r, g, b);
                        }
                x += word + 12;
            }
        }
    }
    GrayPage Gray() const {
        GrayPage page(width, height);
        for (int y = 0; y < height; ++y)
            page.SetRow(y, &rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3],
                        3, 3);
        return page;
    }
};

Canvas Letter(std::uint8_t ink = 20, int stroke = 2, double degrees = 0) {
    Canvas c(kWidth, kHeight, 250, 246, 232);  // a cream paper
    c.Text(ink, ink, ink, stroke, degrees);
    return c;
}

// A photo in gray: patches of every tone, with grain, and no paper.
Canvas GrayPhoto() {
    Canvas c(kWidth, kHeight, 0, 0, 0);
    std::mt19937 random(3);
    std::vector<int> patches(static_cast<std::size_t>((kWidth / 12 + 1) * (kHeight / 12 + 1)));
    for (int& p : patches) p = 30 + static_cast<int>(random() % 190);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int patch =
                patches[static_cast<std::size_t>((y / 12) * (kWidth / 12 + 1) + x / 12)];
            const auto v = static_cast<std::uint8_t>(
                std::clamp(patch + static_cast<int>(random() % 21) - 10, 0, 255));
            c.Set(x, y, v, v, v);
        }
    return c;
}

// A map: areas of flat colour under black text.
Canvas ColourMap() {
    Canvas c = Letter();
    const std::uint8_t colours[][3] = {{200, 40, 40}, {40, 150, 60}, {50, 90, 200}};
    for (int k = 0; k < 3; ++k)
        for (int y = 200 + k * 250; y < 380 + k * 250; ++y)
            for (int x = 150; x < 650; ++x)
                c.Set(x, y, colours[k][0], colours[k][1], colours[k][2]);
    return c;
}

bool KeepsStrokes(const GrayPage& page) {
    StrokeCheck check(page, kDpi);
    int y = 0;
    BilevelRows(page, kDpi, [&](const std::uint8_t* bits) { check.Row(y++, bits); });
    return check.Kept();
}

TEST(PaperTest, EachKindOfPageIsToldApart) {
    const struct {
        const char* name;
        Canvas page;
        PaperKind kind;
        bool text;
    } cases[] = {
        {"a letter on cream paper", Letter(), PaperKind::Text, true},
        {"a letter on yellowed paper",
         [] {
             Canvas c(kWidth, kHeight, 236, 222, 170);
             c.Text(60, 50, 40);
             return c;
         }(),
         PaperKind::Text, true},
        {"a gray photo", GrayPhoto(), PaperKind::Gray, false},
        {"a map in colour", ColourMap(), PaperKind::Colour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GrayPage page = c.page.Gray();
        EXPECT_EQ(ClassifyPaper(page, kDpi), c.kind);
        if (c.kind != PaperKind::Colour) {
            EXPECT_EQ(LooksLikeTextOnPaper(page, kDpi), c.text);
        }
    }
}

TEST(PaperTest, BlackAndWhiteKeepsBoldStrokesAndRefusesFaintOnes) {
    const struct {
        const char* name;
        std::uint8_t ink;
        int stroke;
        bool kept;
    } cases[] = {
        {"black print", 20, 2, true},
        {"gray print", 110, 2, true},
        {"a thin dark pen", 60, 1, true},
        // Ink at about four fifths of the paper's brightness.
        {"faint print", 198, 2, false},
        {"a faint thin pencil", 200, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeepsStrokes(Letter(c.ink, c.stroke).Gray()), c.kept);
    }
    // A page with no ink at all loses nothing.
    EXPECT_TRUE(KeepsStrokes(Canvas(kWidth, kHeight, 250, 246, 232).Gray()));
}

TEST(PaperTest, SkewIsMeasuredAndStraightened) {
    for (const double degrees : {0.0, 0.6, -1.5, 3.0, -7.0}) {
        SCOPED_TRACE(degrees);
        const GrayPage page = Letter(20, 2, degrees).Gray();
        const double skew = SkewOfText(page, kDpi);
        EXPECT_NEAR(skew, degrees, 0.15);
        // Straightened by what was measured, its lines stand level.
        EXPECT_NEAR(SkewOfText(Straightened(page, skew), kDpi), 0, 0.15);
    }
    // Too little ink to tell: taken as straight.
    Canvas sparse(kWidth, kHeight, 255, 255, 255);
    for (int x = 100; x < 140; ++x) sparse.Set(x, 500 + x / 10, 0, 0, 0);
    EXPECT_EQ(SkewOfText(sparse.Gray(), kDpi), 0);
}

TEST(PaperTest, APointOfTheStraightenedPageIsFoundWhereItStood) {
    // A single dark pixel, away from the centre, is found again.
    Canvas c(401, 301, 255, 255, 255);
    for (int y = 40; y < 44; ++y)
        for (int x = 300; x < 304; ++x) c.Set(x, y, 0, 0, 0);
    const double skew = 4;
    const GrayPage straight = Straightened(c.Gray(), skew);
    // The darkest spot of the straightened page, and where it came from.
    int bx = 0, by = 0, darkest = 256;
    for (int y = 0; y < straight.Height(); ++y)
        for (int x = 0; x < straight.Width(); ++x)
            if (straight.Row(y)[x] < darkest) darkest = straight.Row(y)[x], bx = x, by = y;
    ASSERT_LT(darkest, 128);
    const PagePoint before =
        Straightening(straight.Width(), straight.Height(), skew).Before({bx + 0.5, by + 0.5});
    EXPECT_NEAR(before.x, 302, 1.5);
    EXPECT_NEAR(before.y, 42, 1.5);
    // Turned clockwise: a point right of the centre and above it moves down.
    EXPECT_GT(by, 42);
    // Corners turned in from beyond the page are paper.
    EXPECT_EQ(straight.Row(0)[0], 255);
}

TEST(PaperTest, TheDensityOfPaper) {
    const struct {
        int width, height;
        double stated, dpi;
    } cases[] = {
        {2480, 3508, 300, 300},            // an A4 scan at its stated density
        {1700, 2200, 200, 200},            // a letter at 200 dpi
        {3024, 4032, 72, 4032 / 11.69},    // a phone's 72 dpi: as A4
        {2480, 3508, 0, 3508 / 11.69},     // no density stated
        {2480, 3508, 10000, 3508 / 11.69}  // a density no paper has
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PaperDpi(c.width, c.height, c.stated), c.dpi, 0.01)
            << c.width << " x " << c.height << " at " << c.stated;
}

}  // namespace
