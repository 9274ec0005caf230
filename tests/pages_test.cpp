// Real photos on real pages, end to end through tolvane-cli: camera
// orientation, page sizes, margins and densities, grayscale, document
// details, bookmarks, and the pre-flight check. Every PDF goes through qpdf
// and pdftoppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <sstream>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;
const std::string kPictures = TOLVANE_PICTURES_SCRIPT;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

bool Contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// Every number of every match of `pattern`'s first group, in order.
std::vector<std::vector<double>> Numbers(const std::string& pdf, const std::string& pattern) {
    std::vector<std::vector<double>> all;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), re); it != std::sregex_iterator();
         ++it) {
        std::vector<double> numbers;
        std::istringstream in((*it)[1].str());
        for (double v; in >> v;) numbers.push_back(v);
        all.push_back(numbers);
    }
    return all;
}

class PagesTest : public ::testing::Test {
  protected:
    RunResult Cli(const std::string& args) { return RunCommand(Quote(kCli) + " " + args); }
    // Renders every page at one pixel a point.
    std::vector<Image> Render(const std::string& pdf) {
        const RunResult check = RunCommand("qpdf --check " + Quote(pdf));
        EXPECT_EQ(check.exitCode, 0) << check.out;
        const std::string prefix = dir / ("render" + std::to_string(++renders_));
        const RunResult r = RunCommand("pdftoppm -r 72 " + Quote(pdf) + " " + Quote(prefix));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::vector<Image> pages;
        for (const std::string& name : dir.List())
            if (name.rfind(prefix.substr(dir.path().size() + 1) + "-", 0) == 0)
                pages.push_back(ReadPpm(dir / name));
        return pages;
    }
    TempDir dir;
    int renders_ = 0;
};

// The upright picture: four flat quadrants, none the mirror of another.
constexpr int kW = 48, kH = 32;
void Upright(int x, int y, std::uint8_t* px) {
    static const std::uint8_t colours[4][3] = {
        {220, 30, 30}, {30, 200, 30}, {30, 30, 220}, {240, 240, 240}};
    const auto& c = colours[(y < kH / 2 ? 0 : 2) + (x < kW / 2 ? 0 : 1)];
    std::copy(c, c + 3, px);
}

// The file a camera holding the picture turned would write: the upright
// picture turned the other way, with the orientation that turns it back.
std::string TurnedPhoto(const TempDir& dir, int orientation) {
    const bool swap = orientation >= 5;
    const int w = swap ? kH : kW, h = swap ? kW : kH;
    const std::string path = dir / ("o" + std::to_string(orientation) + ".jpg");
    WriteJpeg(path, {.width = w,
                     .height = h,
                     .quality = 95,
                     .pixel =
                         [=](int x, int y, std::uint8_t* px) {
                             const auto [ux, uy] = UprightPlace(orientation, x, y, w, h);
                             Upright(ux, uy, px);
                         },
                     .exifOrientation = orientation});
    return path;
}

void ExpectUpright(const Image& page, int width, int height) {
    ASSERT_EQ(page.width, width);
    ASSERT_EQ(page.height, height);
    for (int qy : {0, 1})
        for (int qx : {0, 1}) {
            const int x = width / 4 + qx * width / 2, y = height / 4 + qy * height / 2;
            std::uint8_t want[3];
            Upright(x * kW / width, y * kH / height, want);
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(page.rgb[i + ch], want[ch], 40) << "quadrant " << qx << "," << qy;
        }
}

TEST_F(PagesTest, EveryCameraOrientationGivesAnUprightPage) {
    std::string files;
    std::vector<std::string> paths;
    for (int o = 1; o <= 8; ++o) {
        paths.push_back(TurnedPhoto(dir, o));
        files += " " + Quote(paths.back());
    }
    for (const char* mode : {"", "--resize 24x0"}) {
        SCOPED_TRACE(mode[0] ? mode : "Original size");
        const std::string pdf = dir / (mode[0] ? "same.pdf" : "original.pdf");
        const RunResult r = Cli("--auto-rotate " + std::string(mode) + " -o " + Quote(pdf) + files);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::vector<Image> pages = Render(pdf);
        ASSERT_EQ(pages.size(), 8u);
        for (int o = 1; o <= 8; ++o) {
            SCOPED_TRACE("orientation " + std::to_string(o));
            ExpectUpright(pages[static_cast<std::size_t>(o - 1)], mode[0] ? 24 : kW,
                          mode[0] ? 16 : kH);
        }
        // Original size embeds every file's bytes as they are.
        if (!mode[0]) {
            for (const std::string& p : paths) EXPECT_TRUE(Contains(ReadFile(pdf), ReadFile(p)));
        }
    }
    // Without the option the pages are as the files store them.
    const std::string plain = dir / "plain.pdf";
    ASSERT_EQ(Cli("-o " + Quote(plain) + " " + Quote(paths[5])).exitCode, 0);
    EXPECT_EQ(Text(ReadFile(plain)).find("/Rotate"), std::string::npos);
    EXPECT_EQ(Render(plain).at(0).width, kH);
}

TEST_F(PagesTest, PagesTurnedByHandStandAsTurned) {
    // A photo stored turned comes upright by a turn by hand, as by its
    // orientation; the image's bytes stay as they are.
    const struct {
        int orientation;
        const char* args;
    } cases[] = {{6, "--rotate 90"},
                 {8, "--rotate -90"},
                 {3, "--rotate +180:1"},
                 {6, "--auto-rotate --rotate +180 --rotate=-180:z"},
                 {1, "--auto-rotate --rotate 0:r1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string photo = TurnedPhoto(dir, c.orientation), pdf = dir / "turned.pdf";
        const RunResult r = Cli(std::string(c.args) + " -o " + Quote(pdf) + " " + Quote(photo));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::vector<Image> pages = Render(pdf);
        ASSERT_EQ(pages.size(), 1u);
        ExpectUpright(pages[0], kW, kH);
    }
    // Only the pages named turn; a stand set outright replaces the camera's.
    const std::string a = TurnedPhoto(dir, 1), b = TurnedPhoto(dir, 6), pdf = dir / "some.pdf";
    ASSERT_EQ(Cli("--auto-rotate --rotate 90:1,z --rotate 0:2 -o " + Quote(pdf) + " " + Quote(a) +
                  " " + Quote(b) + " " + Quote(a))
                  .exitCode,
              0);
    const RunResult info = RunCommand("pdfinfo -f 1 -l 3 " + Quote(pdf));
    for (const char* rot : {"Page    1 rot:   90", "Page    2 rot:   0", "Page    3 rot:   90"})
        EXPECT_NE(info.out.find(rot), std::string::npos) << info.out;
    // What cannot be turned is said, and nothing is written.
    const std::pair<const char*, const char*> bad[] = {
        {"45", "the angle must be 0, 90, 180 or 270"},
        {"90:0", "'0' names no page"},
        {"90:2-x", "'2-x' names no page"},
        {"90:", "--rotate 90:: no pages after ':'"},
        {"90:3", "cannot turn the pages: '3' names no page of the 2 pages"},
        {"90:r3", "'r3' names no page of the 2 pages"}};
    for (const auto& [turn, why] : bad) {
        SCOPED_TRACE(turn);
        const std::string out = dir / "never.pdf";
        const RunResult r = Cli("--rotate=" + std::string(turn) + " -o " + Quote(out) + " " +
                                Quote(a) + " " + Quote(b));
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.out.find(why), std::string::npos) << r.out;
        EXPECT_FALSE(Exists(out));
    }
}

TEST_F(PagesTest, PageSizesMarginsAndDensities) {
    const std::string portrait = dir / "portrait.jpg", landscape = dir / "landscape.jpg";
    WriteJpeg(portrait, {.width = 60, .height = 80, .jfifDpi = 300});
    WriteJpeg(landscape, {.width = 90, .height = 30, .exifDpi = 200});
    const std::string none = dir / "none.jpg";
    WriteJpeg(none, {.width = 144, .height = 72});
    const double a4w = 595.2756, a4h = 841.8898, mm = 72 / 25.4;
    struct Case {
        std::string args;
        // Per page: MediaBox width and height, image box x, y, width, height.
        std::vector<std::array<double, 6>> pages;
    };
    auto fit = [](double pw, double ph, double m, double w, double h) {
        const double s = std::min((pw - 2 * m) / w, (ph - 2 * m) / h);
        return std::array<double, 6>{pw, ph, (pw - w * s) / 2, (ph - h * s) / 2, w * s, h * s};
    };
    const Case cases[] = {
        {"--page-size A4", {fit(a4w, a4h, 0, 60, 80), fit(a4h, a4w, 0, 90, 30)}},
        {"--page-size=letter --margin=10mm",
         {fit(612, 792, 10 * mm, 60, 80), fit(792, 612, 10 * mm, 90, 30)}},
        {"--page-size A4 --orientation landscape",
         {fit(a4h, a4w, 0, 60, 80), fit(a4h, a4w, 0, 90, 30)}},
        {"--page-size 100x50pt --orientation portrait",
         {fit(50, 100, 0, 60, 80), fit(50, 100, 0, 90, 30)}},
        // At a density: the picture's size in points, a margin around it.
        {"--dpi 144 --margin 1in",
         {{30 + 144, 40 + 144, 72, 72, 30, 40}, {45 + 144, 15 + 144, 72, 72, 45, 15}}},
        // The file's own: JFIF 300 dpi, EXIF 200 dpi, none (72).
        {"--dpi auto",
         {{14.4, 19.2, 0, 0, 14.4, 19.2},
          {32.4, 10.8, 0, 0, 32.4, 10.8},
          {144, 72, 0, 0, 144, 72}}},
        // A density and a page: the picture keeps its size where it fits.
        {"--dpi auto --page-size A5",
         {{419.5276, 595.2756, (419.5276 - 14.4) / 2, (595.2756 - 19.2) / 2, 14.4, 19.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string pdf = dir / "sized.pdf";
        std::string files = " " + Quote(portrait) + " " + Quote(landscape);
        if (c.pages.size() == 3) files += " " + Quote(none);
        if (c.pages.size() == 1) files = " " + Quote(portrait);
        const RunResult r = Cli(c.args + " -o " + Quote(pdf) + files);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string text = Text(ReadFile(pdf));
        const auto boxes = Numbers(text, R"(/MediaBox \[ 0 0 ([0-9. ]+) \])");
        const auto matrices = Numbers(text, R"(q\n([-0-9. ]+) cm\n)");
        ASSERT_EQ(boxes.size(), c.pages.size());
        ASSERT_EQ(matrices.size(), c.pages.size());
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            const auto& want = c.pages[p];
            const auto& m = matrices[p];
            EXPECT_NEAR(boxes[p][0], want[0], 0.001);
            EXPECT_NEAR(boxes[p][1], want[1], 0.001);
            // a 0 0 d e f: the image's box.
            EXPECT_NEAR(m[4], want[2], 0.001);
            EXPECT_NEAR(m[5], want[3], 0.001);
            EXPECT_NEAR(m[0], want[4], 0.001);
            EXPECT_NEAR(m[3], want[5], 0.001);
        }
        Render(pdf);  // qpdf and pdftoppm accept it
        EXPECT_TRUE(Contains(ReadFile(pdf), ReadFile(portrait)));
    }
}

// --max-dpi: a picture drawn denser than asked is resampled to that density
// on a page of the same size, still upright as its camera turned it and
// still read back by --verify; one at or below it goes in byte for byte.
TEST_F(PagesTest, PicturesAboveADensityAreBroughtDownToIt) {
    // Stored on its side (EXIF 6), 600 dpi: 0.53 x 0.8 inch upright.
    const int w = 480, h = 320;
    const std::string dense = dir / "dense.jpg", light = dir / "light.jpg";
    WriteJpeg(dense, {.width = h,
                      .height = w,
                      .quality = 95,
                      .pixel =
                          [=](int x, int y, std::uint8_t* px) {
                              const auto [ux, uy] = UprightPlace(6, x, y, h, w);
                              Upright(ux * kW / w, uy * kH / h, px);
                          },
                      .exifOrientation = 6,
                      .jfifDpi = 600});
    WriteJpeg(light, {.width = 60, .height = 40, .jfifDpi = 100});
    const std::string plain = dir / "plain.pdf", capped = dir / "capped.pdf";
    ASSERT_EQ(
        Cli("--dpi auto --auto-rotate -o " + Quote(plain) + " " + Quote(dense) + " " + Quote(light))
            .exitCode,
        0);
    const RunResult r = Cli("--dpi auto --auto-rotate --max-dpi 150 --verify -o " + Quote(capped) +
                            " " + Quote(dense) + " " + Quote(light) + " 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("brought down to 150 dpi: page 1"), std::string::npos) << r.out;
    const std::string pdf = Text(ReadFile(capped));
    EXPECT_EQ(Numbers(pdf, R"(/MediaBox \[([^\]]*)\])"),
              Numbers(Text(ReadFile(plain)), R"(/MediaBox \[([^\]]*)\])"));
    const RunResult list = RunCommand("pdfimages -list " + Quote(capped));
    EXPECT_NE(list.out.find("   80   120  rgb"), std::string::npos) << list.out;
    EXPECT_TRUE(Contains(ReadFile(capped), ReadFile(light)));
    const std::vector<Image> pages = Render(capped);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_GT(pages[0].width, pages[0].height);
    ExpectUpright(pages[0], pages[0].width, pages[0].height);
    // A picture wider than the resampler takes stays as it came, named.
    const std::string wide = dir / "wide.jpg", widePdf = dir / "wide.pdf";
    WriteJpeg(wide, {.width = 40000, .height = 80, .jfifDpi = 600});
    const RunResult kept =
        Cli("--dpi auto --max-dpi 150 -o " + Quote(widePdf) + " " + Quote(wide) + " 2>&1");
    ASSERT_EQ(kept.exitCode, 0) << kept.out;
    EXPECT_NE(kept.out.find("kept as they came, their pictures not decoded or coded again: page 1"),
              std::string::npos)
        << kept.out;
    EXPECT_TRUE(Contains(ReadFile(widePdf), ReadFile(wide)));
    // A lossy picture of another format, held as the JPEG the run codes
    // for it, is brought down too: 1600 pixels fit across A4 at 145 dpi.
    const std::string webp = dir / "photo.webp", webpPdf = dir / "webp.pdf";
    ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make webp-photo " + Quote(webp))
                  .exitCode,
              0);
    const RunResult lossy = Cli("--all-formats --page-size A4 --max-dpi 100 -o " + Quote(webpPdf) +
                                " " + Quote(webp) + " 2>&1");
    ASSERT_EQ(lossy.exitCode, 0) << lossy.out;
    EXPECT_NE(lossy.out.find("brought down to 100 dpi: page 1"), std::string::npos) << lossy.out;
    EXPECT_NE(RunCommand("pdfimages -list " + Quote(webpPdf)).out.find(" 1102   827  rgb"),
              std::string::npos);
    // Nothing above: the PDF is the one without the option.
    const std::string same = dir / "same.pdf";
    ASSERT_EQ(Cli("--max-dpi 300 -o " + Quote(same) + " " + Quote(dense)).exitCode, 0);
    const std::string plainAgain = dir / "plain2.pdf";
    ASSERT_EQ(Cli("-o " + Quote(plainAgain) + " " + Quote(dense)).exitCode, 0);
    EXPECT_EQ(ReadFile(same), ReadFile(plainAgain));
}

// --max-size: the PDF comes out under the size asked and close to it; a
// picture that takes no more than its share goes in byte for byte, and
// --verify reads the others back. Sizes that are no sizes are refused, and
// one the pages alone exceed is said.
TEST_F(PagesTest, ThePdfIsKeptUnderTheSizeAsked) {
    const auto busy = [](int x, int y, std::uint8_t* px) {
        const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
        px[0] = static_cast<std::uint8_t>(v >> 24);
        px[1] = static_cast<std::uint8_t>((x * y) & 255);
        px[2] = static_cast<std::uint8_t>(v >> 16);
    };
    std::string files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        WriteJpeg(dir / name, {.width = 900, .height = 600, .quality = 95, .pixel = busy});
        files += " " + Quote(dir / name);
    }
    const std::string small = dir / "small.jpg";
    WriteJpeg(small, {.width = 300, .height = 200, .quality = 60});
    files += " " + Quote(small);
    const std::string pdf = dir / "under.pdf";
    const RunResult r = Cli("--max-size 600k --verify -o " + Quote(pdf) + files + " 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<std::uint8_t> bytes = ReadFile(pdf);
    EXPECT_LE(bytes.size(), 600000u);
    EXPECT_GE(bytes.size(), 540000u);
    EXPECT_TRUE(Contains(bytes, ReadFile(small)));
    // The note names the PDF's own size.
    const std::string takes = "the PDF takes " +
                              std::to_string(static_cast<double>(bytes.size()) / 1e6).substr(0, 4) +
                              " MB of the 0.60 MB asked; pictures coded again at quality";
    EXPECT_NE(r.out.find(takes), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(": 3, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("of them with fewer pixels; kept as they were: 1"), std::string::npos)
        << r.out;
    EXPECT_EQ(Render(pdf).size(), 4u);

    for (const char* bad : {"0", "500", "ten", "-5MB", "1e9", "nan", "10XB"}) {
        const RunResult refused = Cli(std::string("--max-size ") + bad + " -o x.pdf" + files);
        EXPECT_EQ(refused.exitCode, 4) << bad;  // a usage error
    }
    const RunResult tiny = Cli("--max-size 2k -o " + Quote(dir / "tiny.pdf") + files + " 2>&1");
    EXPECT_EQ(tiny.exitCode, 0) << tiny.out;
    EXPECT_NE(tiny.out.find("cannot be brought under 0.002 MB"), std::string::npos) << tiny.out;

    // A lossy picture of another format (a phone's WebP of over a
    // megabyte), held as the JPEG this run codes for it, is coded again
    // into its share; a picture without loss (a PNG) goes in as it is.
    const std::string webp = dir / "photo.webp", png = dir / "scene.png";
    for (const auto& [kind, out] : {std::pair{"webp-photo", webp}, {"png-rgb", png}})
        ASSERT_EQ(
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make " + kind + " " + Quote(out))
                .exitCode,
            0);
    ASSERT_GT(ReadFile(webp).size(), 1000000u);
    const std::string mixed = dir / "mixed.pdf", mixedPlain = dir / "mixed-plain.pdf";
    const std::string both = " " + Quote(webp) + " " + Quote(png);
    ASSERT_EQ(Cli("--all-formats -o " + Quote(mixedPlain) + both).exitCode, 0);
    const RunResult m =
        Cli("--all-formats --max-size 400k --verify -o " + Quote(mixed) + both + " 2>&1");
    ASSERT_EQ(m.exitCode, 0) << m.out;
    EXPECT_LE(ReadFile(mixed).size(), 400000u);
    EXPECT_GE(ReadFile(mixed).size(), 360000u);
    EXPECT_NE(m.out.find(": 1, 1 of them with fewer pixels; kept as they were: 0"),
              std::string::npos)
        << m.out;
    EXPECT_LT(ReadFile(mixed).size(), ReadFile(mixedPlain).size() / 3);
    const std::vector<Image> shown = Render(mixed), plainShown = Render(mixedPlain);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].width, plainShown[0].width);  // the page keeps its size
    EXPECT_EQ(shown[1].rgb, plainShown[1].rgb);      // the PNG's page is untouched
}

TEST_F(PagesTest, TurnedPhotoOnAPageWithMargins) {
    // A photo stored on its side turns its page with it: upright it is wider
    // than high, so the A4 page is shown landscape, the picture filling its
    // height less the margins.
    const std::string photo = TurnedPhoto(dir, 6), pdf = dir / "a4.pdf";
    const RunResult r =
        Cli("--auto-rotate --page-size A4 --margin 20mm -o " + Quote(pdf) + " " + Quote(photo));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(Text(ReadFile(pdf)).find("/Rotate 90"), std::string::npos);
    const std::vector<Image> pages = Render(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const Image& page = pages[0];
    // A4 is 841.89 x 595.28 points; the renderer rounds up.
    ASSERT_EQ(page.width, 842);
    ASSERT_EQ(page.height, 596);
    auto at = [&](int x, int y) { return &page.rgb[(static_cast<std::size_t>(y) * 842 + x) * 3]; };
    // Margins: 56.7 above and below; (842 - 722.4) / 2 = 59.8 left and right.
    for (auto [x, y] : {std::pair{30, 300}, {812, 300}, {421, 30}, {421, 565}})
        EXPECT_GT(at(x, y)[1], 230) << x << "," << y << " is white";
    const std::uint8_t* topLeft = at(100, 100);
    EXPECT_GT(topLeft[0], 180);
    EXPECT_LT(topLeft[1], 80);
    const std::uint8_t* bottomRight = at(740, 500);
    EXPECT_GT(bottomRight[1], 200);
    EXPECT_GT(bottomRight[2], 200);
}

TEST_F(PagesTest, KeepingProportionsFitsEachPictureOnAPageOfTheTargetSize) {
    // Dark pictures of three shapes resized to 60 x 80 (and with 0 in one
    // side, which keeps proportions already): the page is the target, the
    // image the largest size inside it that keeps the picture's shape,
    // centred, and what is around it is white.
    const struct {
        int w, h;
        std::string resize;
        int pageW, pageH, imageW, imageH;
    } cases[] = {
        {320, 240, "60x80", 60, 80, 60, 45},   // landscape: the width binds
        {120, 240, "60x80", 60, 80, 40, 80},   // portrait, narrower than the page
        {100, 100, "60x80", 60, 80, 60, 60},   // square
        {320, 240, "0x80", 107, 80, 107, 80},  // 0 in one side: the page is the picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resize + " of " + std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::string photo = dir / "dark.jpg", pdf = dir / "kept.pdf";
        WriteJpeg(photo, {.width = c.w, .height = c.h, .pixel = [](int, int, std::uint8_t* px) {
                              px[0] = 20;
                              px[1] = 40;
                              px[2] = 90;
                          }});
        const RunResult r = Cli("--resize " + c.resize + " --keep-proportions -o " + Quote(pdf) +
                                " " + Quote(photo));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string text = Text(ReadFile(pdf));
        const auto boxes = Numbers(text, R"(/MediaBox \[ 0 0 ([0-9. ]+) \])");
        const auto sizes = Numbers(text, R"(/Width ([0-9]+))");
        const auto heights = Numbers(text, R"(/Height ([0-9]+))");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], (std::vector<double>{double(c.pageW), double(c.pageH)}));
        EXPECT_EQ(sizes[0][0], c.imageW);
        EXPECT_EQ(heights[0][0], c.imageH);
        const std::vector<Image> pages = Render(pdf);
        ASSERT_EQ(pages.size(), 1u);
        const Image& page = pages[0];
        ASSERT_EQ(page.width, c.pageW);
        auto at = [&](int x, int y) {
            return &page.rgb[(static_cast<std::size_t>(y) * page.width + x) * 3];
        };
        // The middle row: dark inside the picture, white in the margins.
        const int y = c.pageH / 2, marginX = (c.pageW - c.imageW) / 2;
        for (int x = 0; x < c.pageW; ++x) {
            const bool inside = x >= marginX + 1 && x < c.pageW - marginX - 1;
            const bool outside = x < marginX - 1 || x >= c.pageW - marginX + 1;
            if (inside) {
                EXPECT_LT(at(x, y)[0], 60) << "x " << x;
            } else if (outside) {
                EXPECT_GT(at(x, y)[0], 245) << "x " << x;
            }
        }
        // And the middle column, above and below.
        const int x = c.pageW / 2, marginY = (c.pageH - c.imageH) / 2;
        if (marginY > 1) {
            EXPECT_GT(at(x, 0)[1], 245);
            EXPECT_GT(at(x, c.pageH - 1)[1], 245);
        }
        EXPECT_LT(at(x, c.pageH / 2)[1], 80);
    }
}

TEST_F(PagesTest, GrayscaleIsEmbeddedUnchangedWhenAccepted) {
    const std::string gray = dir / "gray.jpg", pdf = dir / "gray.pdf";
    // Flat 8 x 8 tiles of different grays: the renderer's own decoder and
    // scaling agree with libjpeg's inside a tile.
    WriteJpeg(gray, {.width = 40,
                     .height = 32,
                     .components = 1,
                     .progressive = true,
                     .pixel = [](int x, int y, std::uint8_t* px) {
                         *px = static_cast<std::uint8_t>(10 + 45 * (x / 8) + 12 * (y / 8));
                     }});
    RunResult r = Cli("-o " + Quote(pdf) + " " + Quote(gray));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("--accept-gray"), std::string::npos) << r.out;
    EXPECT_FALSE(Exists(pdf));

    // A refusal says what the run takes.
    const std::string other = dir / "not-a-picture.jpg";
    WriteFile(other, {0x01, 'h', 'i'});
    r = Cli("--accept-gray -o " + Quote(pdf) + " " + Quote(other));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("with 1, 3 or 4 colour components"), std::string::npos) << r.out;

    r = Cli("--accept-gray -o " + Quote(pdf) + " " + Quote(gray));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(Text(ReadFile(pdf)).find("/ColorSpace /DeviceGray"), std::string::npos);
    EXPECT_TRUE(Contains(ReadFile(pdf), ReadFile(gray)));
    const std::vector<Image> pages = Render(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const Image decoded = DecodeJpeg(gray);
    ASSERT_EQ(pages[0].rgb.size(), decoded.rgb.size());
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 5; ++tx) {
            const std::size_t i = (static_cast<std::size_t>(ty * 8 + 4) * 40 + tx * 8 + 4) * 3;
            EXPECT_NEAR(pages[0].rgb[i], decoded.rgb[i], 2) << "tile " << tx << "," << ty;
            EXPECT_EQ(pages[0].rgb[i], pages[0].rgb[i + 2]);  // gray
        }
}

TEST_F(PagesTest, DetailsAndBookmarks) {
    const std::string a = dir / "Strand 1.jpg", b = dir / "Zürich (2).jpg", pdf = dir / "d.pdf";
    WriteJpeg(a, {});
    WriteJpeg(b, {});
    const RunResult r =
        Cli("--title 'Holiday (2026)' --author 'Zoë' --keywords sea,sand "
            "--bookmarks -o " +
            Quote(pdf) + " " + Quote(a) + " " + Quote(b));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    Render(pdf);
    const RunResult info = RunCommand("pdfinfo " + Quote(pdf));
    for (const char* line :
         {"Title: +Holiday \\(2026\\)\n", "Author: +Zoë\n", "Keywords: +sea,sand\n"})
        EXPECT_TRUE(std::regex_search(info.out, std::regex(line))) << line << "\n" << info.out;
    const RunResult outline = RunCommand("qpdf --json --json-key=outlines " + Quote(pdf));
    EXPECT_NE(outline.out.find("\"title\": \"Strand 1.jpg\""), std::string::npos) << outline.out;
    EXPECT_NE(outline.out.find("\"title\": \"Zürich (2).jpg\""), std::string::npos) << outline.out;
}

TEST_F(PagesTest, CheckSaysWhatARunWouldTake) {
    const std::string good = dir / "good.jpg", gray = dir / "gray.jpg", cut = dir / "cut.jpg",
                      png = dir / "png.jpg";
    WriteJpeg(
        good,
        {.width = 64, .height = 48, .progressive = true, .exifOrientation = 6, .jfifDpi = 300});
    WriteJpeg(gray, {.components = 1});
    auto bytes = MakeJpeg({.width = 256, .height = 256, .quality = 95});
    bytes.resize(bytes.size() / 2);
    WriteFile(cut, bytes);
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13});

    RunResult r = Cli("--check " + Quote(good));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, good +
                         ": accepted: 64 x 48, RGB, progressive, orientation 6 (turned: shown "
                         "a quarter turn clockwise), 300 dpi (JFIF)\n");

    r = Cli("--check " + Quote(gray) + " " + Quote(png) + " " + Quote(dir / "missing.jpg"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(gray + ": refused: grayscale"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(png + ": refused: not a JPEG"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("missing.jpg: refused: no such file"), std::string::npos) << r.out;
    EXPECT_EQ(Cli("--check --accept-gray " + Quote(gray)).exitCode, 0);

    // A cut file is said without decoding (it would be taken, so it is
    // accepted, but it is not sound); decoding says it in libjpeg's words.
    r = Cli("--check " + Quote(cut));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, cut +
                         ": accepted: 256 x 256, RGB, baseline, orientation 1 (upright), no "
                         "density stated (72 dpi); ends early: part of its page will be grey\n");
    r = Cli("--check --decode " + Quote(good) + " " + Quote(cut));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(good + ": accepted: 64 x 48"), std::string::npos);
    EXPECT_NE(r.out.find("; decodes cleanly\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(cut + ": accepted: 256 x 256, RGB, baseline, orientation 1 (upright), "
                               "no density stated (72 dpi); damaged: Premature end of JPEG file"),
              std::string::npos)
        << r.out;
}

TEST_F(PagesTest, CommandLineForms) {
    const std::string a = dir / "a.jpg", b = dir / "b b.jpg", out = dir / "out.pdf";
    WriteJpeg(a, {.width = 20, .height = 10});
    WriteJpeg(b, {.width = 30, .height = 10});
    const std::string reference = dir / "ref.pdf";
    ASSERT_EQ(
        Cli("-o " + Quote(reference) + " " + Quote(a) + " " + Quote(b) + " " + Quote(a)).exitCode,
        0);
    WriteFile(dir / "list0", [&] {
        const std::string list = b + '\0' + a + '\0';
        return std::vector<std::uint8_t>(list.begin(), list.end());
    }());
    WriteFile(dir / "list", [&] {
        const std::string list = b + "\n" + a + "\n";
        return std::vector<std::uint8_t>(list.begin(), list.end());
    }());
    const std::string forms[] = {
        "-o" + Quote(out) + " " + Quote(a) + " " + Quote(b) + " " + Quote(a),
        "--output=" + Quote(out) + " -- " + Quote(a) + " " + Quote(b) + " " + Quote(a),
        "-o " + Quote(out) + " " + Quote(a) + " --from-file " + Quote(dir / "list"),
        "-o " + Quote(out) + " " + Quote(a) + " -0 --from-file=" + Quote(dir / "list0"),
        "-o " + Quote(out) + " " + Quote(a) + " --from-file - < " + Quote(dir / "list"),
        "-o " + Quote(out) + " - " + Quote(b) + " " + Quote(a) + " < " + Quote(a),
    };
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        std::remove(out.c_str());
        const RunResult r = Cli(form);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(ReadFile(out), ReadFile(reference));
    }
    RunResult r = Cli("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("tolvane-cli ", 0), 0u);
    // Standard input that is no JPEG is named as such, never by a temporary.
    r = Cli("-o " + Quote(out) + " - < /dev/null");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("refused '(standard input)'"), std::string::npos) << r.out;
    const struct {
        std::string args, message;
    } usage[] = {
        {"-o " + Quote(out) + " --page-size B9 " + Quote(a), "--page-size: a page size is"},
        {"-o " + Quote(out) + " --page-size A4 --margin 150mm " + Quote(a), "leaves no room"},
        {"-o " + Quote(out) + " --dpi 0 " + Quote(a), "--dpi wants"},
        {"-o " + Quote(out) + " --orientation portrait " + Quote(a), "needs --page-size"},
        {"-o " + Quote(out) + " --from-file " + Quote(dir / "nolist") + " " + Quote(a),
         "cannot read the list"},
        {"-o " + Quote(out) + " --from-file - - " + Quote(a), "standard input cannot be both"},
    };
    for (const auto& u : usage) {
        SCOPED_TRACE(u.args);
        r = Cli(u.args);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.out.find(u.message), std::string::npos) << r.out;
    }
}

}  // namespace
