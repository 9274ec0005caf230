// Pictures of other formats end to end through tolvane-cli --all-formats:
// small files made by the formats' own libraries, each page drawn by MuPDF
// (or Ghostscript, which honours colour profiles) and compared with the
// pixels the format's own decoder gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;
const std::string kPictures = TOLVANE_PICTURES_SCRIPT;
// A limit on the address space, where the sanitizers (which reserve
// terabytes of it) are not in the way.
#ifdef TOLVANE_SANITIZED
const std::string kLimit;
#else
const std::string kLimit = "ulimit -v 2000000; ";
#endif

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

bool Contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The contents of a PNG's IDAT chunks, one after the other.
std::vector<std::uint8_t> PngData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        if (std::string(png.begin() + static_cast<long>(at) + 4,
                        png.begin() + static_cast<long>(at) + 8) == "IDAT")
            data.insert(data.end(), png.begin() + static_cast<long>(at) + 8,
                        png.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    return data;
}

struct Difference {
    int max = 0;
    double mean = 0;
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) {
        d.max = 999;
        return d;
    }
    double sum = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        const int diff = std::abs(int(a.rgb[i]) - int(b.rgb[i]));
        d.max = std::max(d.max, diff);
        sum += diff;
    }
    d.mean = sum / static_cast<double>(a.rgb.size());
    return d;
}

class FormatsTest : public ::testing::Test {
  protected:
    RunResult Cli(const std::string& args) { return RunCommand(Quote(kCli) + " " + args); }
    void Make(const std::string& kind, const std::string& out) {
        const RunResult r =
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make " + kind + " " + Quote(out));
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    // The pixels the format's own decoder gives, over white.
    Image Pixels(const std::string& file, int page = -1) {
        const std::string ppm = dir / ("expected" + std::to_string(++made_) + ".ppm");
        const RunResult r =
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " pixels " + Quote(file) + " " +
                       Quote(ppm) + (page >= 0 ? " " + std::to_string(page) : ""));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return ReadPpm(ppm);
    }
    // Every page of `pdf` drawn by MuPDF at one pixel a point.
    std::vector<Image> Draw(const std::string& pdf) {
        const RunResult check = RunCommand("qpdf --check " + Quote(pdf));
        EXPECT_EQ(check.exitCode, 0) << check.out;
        const std::string prefix = dir / ("drawn" + std::to_string(++made_) + "-");
        const RunResult r =
            RunCommand("mutool draw -q -r 72 -o " + Quote(prefix + "%d.ppm") + " " + Quote(pdf));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::vector<Image> pages;
        for (int p = 1; Exists(prefix + std::to_string(p) + ".ppm"); ++p)
            pages.push_back(ReadPpm(prefix + std::to_string(p) + ".ppm"));
        return pages;
    }
    TempDir dir;
    int made_ = 0;
};

TEST_F(FormatsTest, EachFormatIsDrawnAsItsOwnDecoderShowsIt) {
    const struct {
        std::string kind, name;
        int maxDifference;      // lossless formats: exact but for rounding
        double meanDifference;  // lossy ones: close
        std::string mustHave;   // in the PDF
    } cases[] = {
        {"png-rgb", "rgb.png", 0, 0, "/Predictor 15 /Colors 3"},
        {"png-gray", "gray.jpg", 0, 0, "/ColorSpace /DeviceGray"},  // the name says nothing
        {"png-palette", "palette.png", 0, 0, "/Indexed /DeviceRGB"},
        {"png-rgba", "alpha.png", 2, 1, "/SMask"},
        {"png-16", "deep.png", 1, 1, "/BitsPerComponent 16"},
        {"webp-lossless", "lossless.webp", 0, 0, "/FlateDecode"},
        {"webp-lossless-alpha", "alpha.webp", 2, 1, "/SMask"},
        {"webp-lossy", "lossy.webp", 255, 4, "/DCTDecode"},
        {"tiff-rgb", "lzw.tif", 0, 0, "/FlateDecode"},
        {"tiff-g4", "g4.tif", 0, 0, "/CCITTFaxDecode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string file = dir / c.name, pdf = dir / (c.kind + ".pdf");
        Make(c.kind, file);
        const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string text = Text(ReadFile(pdf));
        EXPECT_NE(text.find(c.mustHave), std::string::npos);
        const std::vector<Image> pages = Draw(pdf);
        ASSERT_EQ(pages.size(), 1u);
        const Difference d = Compare(pages[0], Pixels(file));
        EXPECT_LE(d.max, c.maxDifference);
        EXPECT_LE(d.mean, c.meanDifference);
        // A header as old as the features used allow.
        const std::string version = c.mustHave == "/SMask"                 ? "%PDF-1.4"
                                    : c.mustHave == "/BitsPerComponent 16" ? "%PDF-1.5"
                                                                           : "%PDF-1.2";
        EXPECT_EQ(text.substr(0, 8), version);
    }
}

TEST_F(FormatsTest, DataThatAPdfHoldsGoesInUnchanged) {
    // A plain PNG's compressed rows and a Group 4 page's coded bytes are
    // in the PDF as they are in the file; an interlaced PNG is decoded.
    const std::string png = dir / "plain.png", g4 = dir / "scan.tif", laced = dir / "laced.png";
    Make("png-rgb", png);
    Make("tiff-g4", g4);
    ASSERT_EQ(RunCommand("convert " + Quote(png) + " -define png:color-type=2 -interlace PNG " +
                         Quote("png:" + laced))
                  .exitCode,
              0);
    const std::string pdf = dir / "kept.pdf";
    const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(png) + " " + Quote(g4) +
                            " " + Quote(laced));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto bytes = ReadFile(pdf);
    EXPECT_TRUE(Contains(bytes, PngData(ReadFile(png))));
    EXPECT_FALSE(Contains(bytes, PngData(ReadFile(laced))));
    std::istringstream strip(
        RunCommand("/usr/bin/python3 " + Quote(kPictures) + " strip " + Quote(g4)).out);
    std::size_t offset = 0, length = 0;
    strip >> offset >> length;
    ASSERT_GT(length, 0u);
    const auto tiff = ReadFile(g4);
    EXPECT_TRUE(Contains(bytes, std::vector<std::uint8_t>(tiff.begin() + long(offset),
                                                          tiff.begin() + long(offset + length))));
    const std::vector<Image> pages = Draw(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Compare(pages[2], Pixels(png)).max, 0);  // the interlaced one
    // Read back byte for byte, parts of the user's files included.
    const std::string checked = dir / "checked.pdf";
    const RunResult v = Cli("--all-formats --verify -o " + Quote(checked) + " " + Quote(png) + " " +
                            Quote(g4) + " " + Quote(laced));
    ASSERT_EQ(v.exitCode, 0) << v.out;
    EXPECT_NE(v.out.find("3 images"), std::string::npos) << v.out;
}

TEST_F(FormatsTest, EveryPageOfATiffAndHeifPictures) {
    const std::string tiff = dir / "pages.tif";
    Make("tiff-pages", tiff);
    const std::string png = dir / "source.png", alphaPng = dir / "alpha.png";
    Make("png-rgb", png);
    Make("png-rgba", alphaPng);
    const std::string heic = dir / "photo.heic", alphaHeic = dir / "alpha.heic";
    for (const auto& [from, to] : {std::pair{png, heic}, std::pair{alphaPng, alphaHeic}}) {
        const RunResult enc = RunCommand("heif-enc -q 90 -o " + Quote(to) + " " + Quote(from));
        ASSERT_EQ(enc.exitCode, 0) << enc.out;
    }
    const std::string pdf = dir / "pages.pdf";
    const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(tiff) + " " +
                            Quote(heic) + " " + Quote(alphaHeic));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("'" + heic + "' was coded again as JPEG at quality 95"), std::string::npos)
        << r.out;
    const std::vector<Image> pages = Draw(pdf);
    ASSERT_EQ(pages.size(), 5u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Compare(pages[p], Pixels(tiff, p)).max, 0);
    }
    // HEIF is lossy, with its colours at half resolution.
    EXPECT_LE(Compare(pages[3], Pixels(png)).mean, 8);
    EXPECT_LE(Compare(pages[4], Pixels(alphaPng)).mean, 8);
    EXPECT_EQ(CountOf(Text(ReadFile(pdf)), "/SMask"), 1u);

    // "Same size" takes them too: every TIFF page, resized.
    const std::string small = dir / "small.pdf";
    const RunResult s = Cli("--all-formats --resize 48x32 -o " + Quote(small) + " " + Quote(tiff) +
                            " " + Quote(heic));
    ASSERT_EQ(s.exitCode, 0) << s.out;
    const std::vector<Image> resized = Draw(small);
    ASSERT_EQ(resized.size(), 4u);
    for (const Image& page : resized) EXPECT_EQ(page.width, 48);
}

TEST_F(FormatsTest, ColourProfilesAreKeptWhenAsked) {
    const std::string photo = dir / "adobe.jpg";
    Make("jpeg-adobe-rgb", photo);
    const std::string profile = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";
    const std::string expected = dir / "lcms.ppm";
    ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quote(kPictures) + " icc " + Quote(photo) + " " +
                         Quote(profile) + " " + Quote(expected))
                  .exitCode,
              0);
    Difference with, without;
    for (bool keep : {true, false}) {
        const std::string pdf = dir / (keep ? "kept.pdf" : "plain.pdf");
        const RunResult r =
            Cli(std::string(keep ? "--keep-icc " : "") + "-o " + Quote(pdf) + " " + Quote(photo));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const auto bytes = ReadFile(pdf);
        EXPECT_TRUE(Contains(bytes, ReadFile(photo)));  // the JPEG's bytes unchanged
        EXPECT_EQ(CountOf(Text(bytes), "/ICCBased"), keep ? 1u : 0u);
        const std::string ppm = dir / (keep ? "kept.ppm" : "plain.ppm");
        const RunResult gs = RunCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -r72 -o " +
                                        Quote(ppm) + " " + Quote(pdf));
        ASSERT_EQ(gs.exitCode, 0) << gs.out;
        (keep ? with : without) = Compare(ReadPpm(ppm), ReadPpm(expected));
    }
    // Drawn through the profile, the colours are lcms's; without it, they
    // are visibly off.
    EXPECT_LE(with.mean, 3);
    EXPECT_GT(without.mean, 2 * with.mean + 2);
}

TEST_F(FormatsTest, UnusableFilesAreLeftOutOnlyWhenAsked) {
    const std::string good = dir / "good.png", text = dir / "notes.jpg", missing = dir / "gone.jpg";
    Make("png-rgb", good);
    WriteFile(text, {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'});
    const std::string gif = dir / "anim.gif";
    WriteFile(gif, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0});
    const std::string pdf = dir / "some.pdf";
    const std::string files =
        Quote(good) + " " + Quote(text) + " " + Quote(missing) + " " + Quote(gif);
    RunResult r = Cli("--all-formats --skip-unusable -o " + Quote(pdf) + " " + files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("skipped '" + missing + "': no such file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("skipped '" + text + "'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("skipped '" + gif + "': not a picture this program takes (it is a GIF)"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(Draw(pdf).size(), 1u);
    // Nothing usable: nothing written, and a PDF already there stays.
    WriteFile(pdf, {'o', 'l', 'd'});
    r = Cli("--all-formats --skip-unusable -o " + Quote(pdf) + " " + Quote(text) + " " +
            Quote(missing));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(Text(ReadFile(pdf)), "old");
    // Without the option the first refusal ends the run, as always; and
    // without --all-formats a PNG is refused as it always was.
    r = Cli("--all-formats -o " + Quote(dir / "none.pdf") + " " + files);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("refused '" + text + "'"), std::string::npos) << r.out;
    r = Cli("-o " + Quote(dir / "none.pdf") + " " + Quote(good));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("refused '" + good + "': not a supported JPEG"), std::string::npos)
        << r.out;
    EXPECT_FALSE(Exists(dir / "none.pdf"));
}

TEST_F(FormatsTest, DensitiesTheFilesStateAreRead) {
    // --dpi auto: a TIFF's resolution makes the page the picture's size at
    // it (96 x 64 pixels at 150 dpi, at 300 dpi); a PNG stating none is 72.
    const std::string lzw = dir / "at150.tif", g4 = dir / "at300.tif", png = dir / "none.png";
    Make("tiff-rgb", lzw);
    Make("tiff-g4", g4);
    Make("png-rgb", png);
    const std::string pdf = dir / "dense.pdf";
    const RunResult r = Cli("--all-formats --dpi auto -o " + Quote(pdf) + " " + Quote(lzw) + " " +
                            Quote(g4) + " " + Quote(png));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string text = Text(ReadFile(pdf));
    EXPECT_NE(text.find("/MediaBox [ 0 0 46.08 30.72 ]"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("/MediaBox [ 0 0 23.04 15.36 ]"), std::string::npos);
    EXPECT_NE(text.find("/MediaBox [ 0 0 96 64 ]"), std::string::npos);
}

TEST_F(FormatsTest, CheckDescribesThePictures) {
    const std::string png = dir / "shot.png", tiff = dir / "pages.tif", huge = dir / "huge.png";
    Make("png-rgba", png);
    Make("tiff-pages", tiff);
    Make("png-huge", huge);
    const RunResult r =
        Cli("--check --all-formats " + Quote(png) + " " + Quote(tiff) + " " + Quote(huge));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(png + ": accepted: PNG, 96 x 64, RGB with alpha, 8 bits"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(CountOf(r.out, tiff + ": accepted: TIFF page "), 3u) << r.out;
    EXPECT_NE(r.out.find(tiff + ": accepted: TIFF page 2 of 3, 96 x 64, gray"), std::string::npos);
    EXPECT_NE(r.out.find(huge + ": refused: not enough memory"), std::string::npos) << r.out;
}

TEST_F(FormatsTest, DamagedPicturesAreRefusedNamingTheFileAndWhy) {
    const struct {
        std::string kind, name;
        std::size_t keep;  // bytes kept of the file
        std::string why;
    } cases[] = {
        {"png-rgba", "cut.png", 300, "not a PNG that can be read: the file ends early"},
        {"webp-lossy", "cut.webp", 300, "a damaged WebP picture"},
        {"tiff-rgb", "cut.tif", 300, "not a TIFF that can be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string file = dir / c.name;
        Make(c.kind, file);
        auto bytes = ReadFile(file);
        bytes.resize(c.keep);
        WriteFile(file, bytes);
        const RunResult r = Cli("--all-formats -o " + Quote(dir / "cut.pdf") + " " + Quote(file));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out.rfind("tolvane-cli: refused '" + file + "': " + c.why, 0), 0u) << r.out;
        EXPECT_EQ(CountOf(r.out, "\n"), 1u) << r.out;  // one line
        EXPECT_FALSE(Exists(dir / "cut.pdf"));
    }
}

TEST_F(FormatsTest, HeadersClaimingHugePicturesAreRefusedNamingTheFile) {
    // Under an address-space limit of 2 GB (but with the sanitizers), small
    // files claiming 100000 x 100000 pixels end with an error naming them,
    // in either size mode.
    for (const std::string kind : {"png-huge", "tiff-huge"}) {
        SCOPED_TRACE(kind);
        const std::string file = dir / (kind + ".bin");
        Make(kind, file);
        for (const std::string mode : {"", "--resize 100x0 "}) {
            const RunResult r = RunCommand(kLimit + Quote(kCli) + " --all-formats " + mode + "-o " +
                                           Quote(dir / "huge.pdf") + " " + Quote(file));
            EXPECT_NE(r.exitCode, 0);
            EXPECT_NE(r.out.find("'" + file +
                                 "': not enough memory to decode a picture of 100000 "
                                 "x 100000 pixels"),
                      std::string::npos)
                << r.out;
            EXPECT_FALSE(Exists(dir / "huge.pdf"));
        }
    }
}

}  // namespace
