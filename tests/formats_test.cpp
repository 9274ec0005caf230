// Pictures of other formats end to end through tolvane-cli --all-formats:
// small files made by the formats' own libraries, each page drawn by MuPDF
// (or Ghostscript, which honours colour profiles) and compared with the
// pixels the format's own decoder gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

// Runs the built command-line program on small pictures and judges it by its exit code, its
// messages and the PDF it leaves. Most tests go the same way: a Python script makes an input file,
// the program is run on it through a shell, and the PDF is searched as raw bytes and drawn again
// into pixels. The fixture carries these steps and gives the tests a directory for their files,
// while the free helpers above it search bytes and measure how far two pictures differ. Inputs
// must exist before the program runs, and expected pixels come from other decoders, not from the
// program under test.
const std::string kCli = TOLVANE_CLI;
const std::string kPictures = TOLVANE_PICTURES_SCRIPT;
// A limit on the address space, where the sanitizers (which reserve
// terabytes of it) are not in the way.
#ifdef TOLVANE_SANITIZED
const std::string kLimit;
#else
// The shell's ulimit counts in units of 1024 bytes, so this is about 2 GB. The text ends in "; "
// because it is put in front of a command and must run in the same shell for the limit to hold
// there.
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
    // Each search starts one character after the last hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The contents of a PNG's IDAT chunks, one after the other.
std::vector<std::uint8_t> PngData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    // A PNG starts with an 8-byte signature. Each chunk then has 12 bytes around its data: 4 of
    // length, 4 of type and 4 of checksum, so the loop ends when fewer than 12 are left.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // PNG lengths are stored with the highest byte first, so the bytes 0, 0, 1, 2 give 258.
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        if (std::string(png.begin() + static_cast<long>(at) + 4,
                        png.begin() + static_cast<long>(at) + 8) == "IDAT")
            data.insert(data.end(), png.begin() + static_cast<long>(at) + 8,
                        png.begin() + static_cast<long>(at + 8 + length));
        // Steps over the data and the 12 bytes around it. The header chunk holds 13 bytes, so the
        // second chunk starts at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return data;
}

// Both figures are in steps of 0 to 255 for a single colour sample, not for a whole pixel.
struct Difference {
    int max = 0;
    double mean = 0;
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) {
        // No two samples can differ by more than 255, so 999 fails even the loosest bound on the
        // maximum, the 255 given to lossy WebP.
        d.max = 999;
        return d;
    }
    double sum = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        const int diff = std::abs(int(a.rgb[i]) - int(b.rgb[i]));
        d.max = std::max(d.max, diff);
        sum += diff;
    }
    // The sum is divided by the number of samples, three to a pixel. A picture whose red is off by
    // 3 everywhere has a mean of 1.
    d.mean = sum / static_cast<double>(a.rgb.size());
    return d;
}

// GoogleTest builds a new fixture object for each test, so the directory and the counter are not
// shared between tests, and file names need to differ only within one test.
class FormatsTest : public ::testing::Test {
  protected:
    // The tests look for warnings and refusals in the result's `out`, so they depend on it holding
    // what the program writes to standard error as well.
    RunResult Cli(const std::string& args) { return RunCommand(Quote(kCli) + " " + args); }
    // ASSERT_EQ may stand only in a function that returns void, which is why this one can use it
    // while Pixels and Draw, which return values, use EXPECT_EQ. When it fails it leaves Make, not
    // the test that called it.
    void Make(const std::string& kind, const std::string& out) {
        const RunResult r =
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make " + kind + " " + Quote(out));
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    // The pixels the format's own decoder gives, over white.
    Image Pixels(const std::string& file, int page = -1) {
        // The counter gives each call its own file name, so one test can ask for the pixels of
        // several files or pages without overwriting an earlier result.
        const std::string ppm = dir / ("expected" + std::to_string(++made_) + ".ppm");
        // The page number counts from 0 and is passed on only when given; the default of -1 leaves
        // the argument out.
        const RunResult r =
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " pixels " + Quote(file) + " " +
                       Quote(ppm) + (page >= 0 ? " " + std::to_string(page) : ""));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return ReadPpm(ppm);
    }
    // Every page of `pdf` drawn by MuPDF at one pixel a point.
    std::vector<Image> Draw(const std::string& pdf) {
        // The structure is checked before the drawing, since MuPDF repairs many broken PDFs
        // silently and a good picture alone would not prove the file sound. qpdf also ends with a
        // code other than 0 when it has only warnings.
        const RunResult check = RunCommand("qpdf --check " + Quote(pdf));
        EXPECT_EQ(check.exitCode, 0) << check.out;
        const std::string prefix = dir / ("drawn" + std::to_string(++made_) + "-");
        // A point is 1/72 inch, so at 72 dpi a page of 96 x 64 points becomes 96 x 64 pixels and
        // can be compared sample by sample. mutool itself puts the page number in place of %d.
        const RunResult r =
            RunCommand("mutool draw -q -r 72 -o " + Quote(prefix + "%d.ppm") + " " + Quote(pdf));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::vector<Image> pages;
        // Pages are numbered from 1 and collected until a file is missing, so the size of the
        // result is the page count the tests check. The counter in the prefix keeps pages of an
        // earlier, longer drawing from being counted.
        for (int p = 1; Exists(prefix + std::to_string(p) + ".ppm"); ++p)
            pages.push_back(ReadPpm(prefix + std::to_string(p) + ".ppm"));
        return pages;
    }
    TempDir dir;
    // Shared by Pixels and Draw: a Pixels call followed by a Draw call gives expected1.ppm and
    // then drawn2-1.ppm.
    int made_ = 0;
};

TEST_F(FormatsTest, EachFormatIsDrawnAsItsOwnDecoderShowsIt) {
    // Pictures with alpha are allowed a little because two programs blend them over white and may
    // round differently, and 16-bit samples because they are brought down to 8 bits for drawing.
    // Lossy WebP has a maximum of 255, which rules nothing out, so its mean of 4 does the work.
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
        // The PDF is searched as plain text, so this needs the image dictionaries to be written
        // uncompressed, with their keys in the order and spacing given in the table.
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
        // The header's first 8 characters hold the version. Soft masks came with PDF 1.4 and
        // 16-bit samples with PDF 1.5, while /FlateDecode needs 1.2, so a wrong number would
        // promise too little or shut out older readers for nothing.
        EXPECT_EQ(text.substr(0, 8), version);
    }
}

TEST_F(FormatsTest, EachLibraryIsOpenedOnlyByThePicturesThatNeedIt) {
    // The dot in "libwebp." keeps it from matching libwebpdemux. libheif is in no case's list
    // below, so each run also shows that it stays closed for these pictures.
    const char* const libraries[] = {"libpng16", "libwebp.", "libwebpdemux", "libtiff", "libheif"};
    const RunResult ldd = RunCommand("ldd " + Quote(kCli));
    ASSERT_EQ(ldd.exitCode, 0) << ldd.out;
    // ldd lists what the program is linked to, so a library found here would be loaded at each
    // start, whatever the pictures.
    for (const char* library : libraries) EXPECT_EQ(ldd.out.find(library), std::string::npos);

    // The loader's own account of what each run opened.
    const std::string photo = dir / "photo.jpg", png = dir / "alpha.png", webp = dir / "a.webp",
                      tiff = dir / "scan.tif";
    WriteJpeg(photo, {});
    Make("png-rgba", png);
    Make("webp-lossless", webp);
    Make("tiff-g4", tiff);
    const struct {
        std::string file;
        std::vector<std::string> opened;
    } cases[] = {
        {photo, {}},
        {png, {"libpng16"}},
        {webp, {"libwebp.", "libwebpdemux"}},
        {tiff, {"libtiff", "libwebp."}},  // libtiff needs libwebp for its WebP-coded TIFFs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // With LD_DEBUG=files the glibc loader reports each file it opens as "file=" and the name,
        // which also shows libraries opened while the program runs. ldd cannot see those.
        const RunResult r = RunCommand("LD_DEBUG=files " + Quote(kCli) + " --all-formats -o " +
                                       Quote(dir / "out.pdf") + " " + Quote(c.file));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        for (const char* library : libraries) {
            const bool wanted =
                std::find(c.opened.begin(), c.opened.end(), library) != c.opened.end();
            // Compares two truths, so the test fails both when a needed library was not opened and
            // when one was opened without need.
            EXPECT_EQ(r.out.find(std::string("file=") + library) != std::string::npos, wanted)
                << library;
        }
    }
}

TEST_F(FormatsTest, DataThatAPdfHoldsGoesInUnchanged) {
    // A plain PNG's compressed rows and a Group 4 page's coded bytes are
    // in the PDF as they are in the file; an interlaced PNG is decoded.
    const std::string png = dir / "plain.png", g4 = dir / "scan.tif", laced = dir / "laced.png";
    Make("png-rgb", png);
    Make("tiff-g4", g4);
    // Colour type 2 keeps the copy as plain RGB, so it differs from the first PNG in being
    // interlaced and not in its kind of pixels. The "png:" prefix fixes the output format whatever
    // the name.
    ASSERT_EQ(RunCommand("convert " + Quote(png) + " -define png:color-type=2 -interlace PNG " +
                         Quote("png:" + laced))
                  .exitCode,
              0);
    const std::string pdf = dir / "kept.pdf";
    const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(png) + " " + Quote(g4) +
                            " " + Quote(laced));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto bytes = ReadFile(pdf);
    // A PNG may split its compressed data over several IDAT chunks, with lengths and checksums
    // between them. The PDF holds it as one stream, so the chunks are joined before the search.
    EXPECT_TRUE(Contains(bytes, PngData(ReadFile(png))));
    // Interlaced rows are stored in seven passes, an order PDF's predictors cannot undo, so the
    // file's own data must not turn up in the PDF.
    EXPECT_FALSE(Contains(bytes, PngData(ReadFile(laced))));
    // The script prints where the strip starts in the TIFF and how many bytes it has, which is
    // read here as two numbers.
    std::istringstream strip(
        RunCommand("/usr/bin/python3 " + Quote(kPictures) + " strip " + Quote(g4)).out);
    std::size_t offset = 0, length = 0;
    strip >> offset >> length;
    // An empty run of bytes is found in any file, so without this check a script that printed
    // nothing would let the search below pass.
    ASSERT_GT(length, 0u);
    const auto tiff = ReadFile(g4);
    EXPECT_TRUE(Contains(bytes, std::vector<std::uint8_t>(tiff.begin() + long(offset),
                                                          tiff.begin() + long(offset + length))));
    const std::vector<Image> pages = Draw(pdf);
    ASSERT_EQ(pages.size(), 3u);
    // The interlaced copy holds the same pixels as the first PNG, so that one's decoded pixels
    // serve as the expected ones.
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
    const std::string png = dir / "source.png", alphaPng = dir / "alpha.png",
                      oddPng = dir / "odd.png";
    Make("png-rgb", png);
    Make("png-rgba", alphaPng);
    Make("png-odd", oddPng);
    // HEIC, 10-bit HEIC and AVIF, by libheif's own encoder; HEICs of an odd
    // size with colours at half and at full resolution.
    const std::string heic = dir / "photo.heic", alphaHeic = dir / "alpha.heic",
                      deepHeic = dir / "deep.heic", avif = dir / "photo.avif",
                      oddHeic = dir / "odd.heic", fullHeic = dir / "full.heic";
    // The first entry names the tuple type and the plain braces after it take the same one. The
    // third member holds extra options for heif-enc: -b 10 for 10 bits, -A for AVIF and chroma=444
    // for colours at full resolution.
    for (const auto& [from, to, how] : {std::tuple{png, heic, ""},
                                        {alphaPng, alphaHeic, ""},
                                        {png, deepHeic, "-b 10 "},
                                        {png, avif, "-A "},
                                        {oddPng, oddHeic, ""},
                                        {oddPng, fullHeic, "-p chroma=444 "}}) {
        const RunResult enc = RunCommand("heif-enc " + std::string(how) + "-q 90 -o " + Quote(to) +
                                         " " + Quote(from));
        ASSERT_EQ(enc.exitCode, 0) << enc.out;
    }
    const std::string pdf = dir / "pages.pdf";
    const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(tiff) + " " +
                            Quote(heic) + " " + Quote(alphaHeic) + " " + Quote(deepHeic) + " " +
                            Quote(avif) + " " + Quote(oddHeic) + " " + Quote(fullHeic));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("'" + heic + "' was coded again as JPEG at quality 95"), std::string::npos)
        << r.out;
    const std::vector<Image> pages = Draw(pdf);
    // Three TIFF pages come first and then one page for each of the six HEIF files in the order
    // given: 3 + 6 = 9. The page numbers used below rest on this order.
    ASSERT_EQ(pages.size(), 9u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Compare(pages[p], Pixels(tiff, p)).max, 0);
    }
    // Coded again with every pixel's colours, a second generation stays
    // close to what libheif decodes.
    for (const auto& [page, file] :
         {std::pair{3, heic}, {5, deepHeic}, {6, avif}, {7, oddHeic}, {8, fullHeic}}) {
        SCOPED_TRACE(file);
        const std::string decoded = file + ".png";
        // These files are compared with what libheif decodes from them, not with the PNG they were
        // made from, so the loss of the first encoding does not count against the program.
        ASSERT_EQ(RunCommand("heif-convert " + Quote(file) + " " + Quote(decoded)).exitCode, 0);
        EXPECT_LE(Compare(pages[static_cast<std::size_t>(page)], Pixels(decoded)).mean, 2);
    }
    // The picture with alpha is measured against its source PNG. The losses of the HEIC and of the
    // second coding add up here, hence the wider bound of 8 instead of 2.
    EXPECT_LE(Compare(pages[4], Pixels(alphaPng)).mean, 8);
    // One of the nine pages has alpha, so exactly one soft mask is expected; a second would mean
    // that an opaque picture was given one.
    EXPECT_EQ(CountOf(Text(ReadFile(pdf)), "/SMask"), 1u);

    // "Same size" takes them too: every TIFF page, resized.
    const std::string small = dir / "small.pdf";
    const RunResult s = Cli("--all-formats --resize 48x32 -o " + Quote(small) + " " + Quote(tiff) +
                            " " + Quote(heic));
    ASSERT_EQ(s.exitCode, 0) << s.out;
    const std::vector<Image> resized = Draw(small);
    // Three TIFF pages and one HEIC. The sources are 96 x 64, so 48x32 is half of each side and
    // keeps their shape.
    ASSERT_EQ(resized.size(), 4u);
    for (const Image& page : resized) EXPECT_EQ(page.width, 48);
}

TEST_F(FormatsTest, TiffsAreReadAsLibtiffReadsThem) {
    // What libtiff reads with a warning and Pillow (through libtiff) shows:
    // old-style JPEG, a chain of pages that leads back to its first page,
    // a palette page with an unassociated alpha sample.
    const struct {
        std::string kind;
        std::size_t pages;
        double meanDifference;
        std::string said, mustHave;
    } cases[] = {
        {"tiff-ojpeg", 1, 1, "", "/FlateDecode"},
        {"tiff-loop", 3, 0,
         "tolvane-cli: warning: '%': its chain of pages leads back to a page already read after "
         "page 3; its pages end there\n",
         "/FlateDecode"},
        {"tiff-palette-alpha", 1, 1, "", "/SMask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string file = dir / (c.kind + ".tif"), pdf = dir / (c.kind + ".pdf");
        Make(c.kind, file);
        const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        std::string said = c.said;
        if (const auto at = said.find('%'); at != std::string::npos) said.replace(at, 1, file);
        // The whole output is compared, so the cases with an empty text also prove that nothing at
        // all was said about the file.
        EXPECT_EQ(r.out, said);
        EXPECT_NE(Text(ReadFile(pdf)).find(c.mustHave), std::string::npos);
        const std::vector<Image> pages = Draw(pdf);
        ASSERT_EQ(pages.size(), c.pages);
        for (std::size_t p = 0; p < c.pages; ++p) {
            const Difference d = Compare(pages[p], Pixels(file, static_cast<int>(p)));
            EXPECT_LE(d.mean, c.meanDifference) << "page " << p + 1;
            // Cases that allow a mean difference may be off by up to 8 in a single sample; the
            // looping TIFF, with a bound of 0, must match exactly.
            EXPECT_LE(d.max, c.meanDifference > 0 ? 8 : 0) << "page " << p + 1;
        }
    }
}

TEST_F(FormatsTest, ColourProfilesAreKeptWhenAsked) {
    const std::string photo = dir / "adobe.jpg";
    Make("jpeg-adobe-rgb", photo);
    const std::string profile = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";
    const std::string expected = dir / "lcms.ppm";
    // The script turns the photo's colours into the expected ones by way of the profile, without
    // the program or its PDF taking part.
    ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quote(kPictures) + " icc " + Quote(photo) + " " +
                         Quote(profile) + " " + Quote(expected))
                  .exitCode,
              0);
    Difference with, without;
    // The same photo goes in once with its profile and once without, so the second run shows that
    // the option makes the difference and not the renderer.
    for (bool keep : {true, false}) {
        const std::string pdf = dir / (keep ? "kept.pdf" : "plain.pdf");
        const RunResult r =
            Cli(std::string(keep ? "--keep-icc " : "") + "-o " + Quote(pdf) + " " + Quote(photo));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const auto bytes = ReadFile(pdf);
        EXPECT_TRUE(Contains(bytes, ReadFile(photo)));  // the JPEG's bytes unchanged
        // The profile is named once when kept and not at all otherwise, as leaving it out is the
        // default.
        EXPECT_EQ(CountOf(Text(bytes), "/ICCBased"), keep ? 1u : 0u);
        const std::string ppm = dir / (keep ? "kept.ppm" : "plain.ppm");
        // Ghostscript draws here instead of MuPDF because the test depends on the profile being
        // applied.
        const RunResult gs = RunCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -r72 -o " +
                                        Quote(ppm) + " " + Quote(pdf));
        ASSERT_EQ(gs.exitCode, 0) << gs.out;
        (keep ? with : without) = Compare(ReadPpm(ppm), ReadPpm(expected));
    }
    // Drawn through the profile, the colours are lcms's; without it, they
    // are visibly off.
    EXPECT_LE(with.mean, 3);
    // The bound grows with the error of the good run: with a mean of 3 there, the other must
    // exceed 8. The added 2 still asks for a visible difference when the first mean is near 0.
    EXPECT_GT(without.mean, 2 * with.mean + 2);
}

TEST_F(FormatsTest, UnusableFilesAreLeftOutOnlyWhenAsked) {
    const std::string good = dir / "good.png", text = dir / "notes.jpg", missing = dir / "gone.jpg";
    Make("png-rgb", good);
    WriteFile(text, {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'});
    const std::string gif = dir / "anim.gif";
    // A GIF signature followed by a size of 1 x 1, low byte first, and three more header bytes. It
    // holds no picture data; the test needs it only to be recognised as a GIF.
    WriteFile(gif, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0});
    const std::string pdf = dir / "some.pdf";
    const std::string files =
        Quote(good) + " " + Quote(text) + " " + Quote(missing) + " " + Quote(gif);
    // One good picture among three bad ones is enough for success, and each one left out is named
    // with its reason.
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
    // With both files left out no page remains, so the run must fail even though skipping was
    // allowed.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(Text(ReadFile(pdf)), "old");
    // Without the option the first refusal ends the run, as always; and
    // without --all-formats a PNG is refused as it always was.
    r = Cli("--all-formats -o " + Quote(dir / "none.pdf") + " " + files);
    EXPECT_EQ(r.exitCode, 1);
    // The good PNG is first on the command line and the text file second, so the text file is the
    // first to be refused.
    EXPECT_NE(r.out.find("refused '" + text + "'"), std::string::npos) << r.out;
    r = Cli("-o " + Quote(dir / "none.pdf") + " " + Quote(good));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("refused '" + good +
                         "': not a JPEG file (it is a PNG); no PDF written\n"
                         "tolvane-cli: --all-formats takes it"),
              std::string::npos)
        << r.out;
    // Covers both runs above, which share this output name: neither may leave a file behind.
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
    // Pixels over dpi times 72 gives points: 96 / 150 x 72 = 46.08 and 64 / 150 x 72 = 30.72. At
    // 300 dpi both are halved to 23.04 and 15.36, and at 72 dpi the page has as many points as
    // pixels.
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
    // One refused picture makes the exit code 1 although the other two files are accepted and
    // described.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(png + ": accepted: PNG, 96 x 64, RGB with alpha, 8 bits"),
              std::string::npos)
        << r.out;
    // Each page of a TIFF gets a line of its own, so the three pages give three lines that start
    // alike.
    EXPECT_EQ(CountOf(r.out, tiff + ": accepted: TIFF page "), 3u) << r.out;
    EXPECT_NE(r.out.find(tiff + ": accepted: TIFF page 2 of 3, 96 x 64, gray"), std::string::npos);
    EXPECT_NE(r.out.find(huge + ": refused: a picture of 100000 x 100000 pixels"),
              std::string::npos)
        << r.out;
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
        // Cuts the file to its first 300 bytes, which leaves the signature in place. The format is
        // still recognised and it is the decoding that fails.
        bytes.resize(c.keep);
        WriteFile(file, bytes);
        const RunResult r = Cli("--all-formats -o " + Quote(dir / "cut.pdf") + " " + Quote(file));
        EXPECT_EQ(r.exitCode, 1);
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the output begin with the refusal.
        EXPECT_EQ(r.out.rfind("tolvane-cli: refused '" + file + "': " + c.why, 0), 0u) << r.out;
        EXPECT_EQ(CountOf(r.out, "\n"), 1u) << r.out;  // one line
        EXPECT_FALSE(Exists(dir / "cut.pdf"));
    }
}

TEST_F(FormatsTest, HeadersClaimingHugePicturesAreRefusedNamingTheFile) {
    // Under an address-space limit of 2 GB (but with the sanitizers), a
    // small PNG whose text chunk claims 2 GB is refused before anything
    // is allocated for it...
    const std::string text = dir / "text.png";
    Make("png-text-bomb", text);
    const RunResult bomb = RunCommand(kLimit + Quote(kCli) + " --all-formats -o " +
                                      Quote(dir / "huge.pdf") + " " + Quote(text));
    // The whole output must be this one message, so a failed allocation or a crash that printed
    // anything else would show here.
    EXPECT_EQ(bomb.out, "tolvane-cli: refused '" + text +
                            "': not a PNG that can be read: the file ends early; no PDF written\n");
    // A PNG of 8192 x 8192 16-bit RGBA pixels (800 kB inflating to 512 MB)
    // is decoded and coded a row at a time: under 300 MB of address space
    // it goes in whole. Interlaced, it has to be held whole, and is refused
    // naming its size.
    const std::string deep = dir / "deep.png", interlaced = dir / "interlaced.png";
    Make("png-bomb-8192", deep);
    // About 300 MB, well below the 8192 x 8192 x 8 = 536,870,912 bytes the decoded picture needs.
    // It stays empty with the sanitizers, which could not start under it.
    const std::string small = kLimit.empty() ? "" : "ulimit -v 300000; ";
    const RunResult streamed = RunCommand(small + Quote(kCli) + " --all-formats -o " +
                                          Quote(dir / "deep.pdf") + " " + Quote(deep));
    EXPECT_EQ(streamed.exitCode, 0) << streamed.out;
    const RunResult info = RunCommand("pdfimages -list " + Quote(dir / "deep.pdf"));
    // The colours are listed as an image of 3 components and the alpha as a gray one of the same
    // size, both still at 16 bits.
    EXPECT_NE(info.out.find("8192  8192  rgb     3  16"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("8192  8192  gray    1  16"), std::string::npos) << info.out;
    // Without a limit the interlaced picture might well fit in memory, so the refusal can be
    // expected only where the limit is set.
    if (!small.empty()) {
        Make("png-bomb-8192-interlaced", interlaced);
        const RunResult held = RunCommand(small + Quote(kCli) + " --all-formats -o " +
                                          Quote(dir / "huge.pdf") + " " + Quote(interlaced));
        EXPECT_EQ(held.out, "tolvane-cli: refused '" + interlaced +
                                "': not enough memory to decode a picture of 8192 x 8192 "
                                "pixels; no PDF written\n");
    }
    // ...and small files claiming 100000 x 100000 pixels end with an error
    // naming them, in either size mode.
    for (const std::string kind : {"png-huge", "tiff-huge"}) {
        SCOPED_TRACE(kind);
        const std::string file = dir / (kind + ".bin");
        Make(kind, file);
        // The empty mode keeps the pictures' own sizes and the other resizes them; the claimed
        // size has to be refused in both.
        for (const std::string mode : {"", "--resize 100x0 "}) {
            const RunResult r = RunCommand(kLimit + Quote(kCli) + " --all-formats " + mode + "-o " +
                                           Quote(dir / "huge.pdf") + " " + Quote(file));
            EXPECT_NE(r.exitCode, 0);
            EXPECT_NE(r.out.find("'" + file +
                                 "': a picture of 100000 x 100000 pixels is larger than the "),
                      std::string::npos)
                << r.out;
            EXPECT_FALSE(Exists(dir / "huge.pdf"));
        }
    }
}

}  // namespace

// Pixels that differ by more than half the range, counted only where the
// expected picture is flat around them: readers that smooth edges (poppler)
// still pass, a page drawn black, white, shifted or mirrored does not.
int WrongInFlatAreas(const Image& drawn, const Image& expected) {
    // No count can be negative, so a page of the wrong size fails the tests' comparison with 0.
    if (drawn.width != expected.width || drawn.height != expected.height) return -1;
    // Reads the first of a pixel's three samples, which is enough for black and white pictures,
    // where all three are equal.
    const auto at = [&](const Image& im, int x, int y) {
        return im.rgb[(static_cast<std::size_t>(y) * im.width + x) * 3];
    };
    int wrong = 0;
    // The outermost pixels are passed over because the test for flatness reads all eight
    // neighbours, and those would lie outside the picture there.
    for (int y = 1; y + 1 < expected.height; ++y)
        for (int x = 1; x + 1 < expected.width; ++x) {
            bool flat = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    flat = flat && at(expected, x + dx, y + dy) == at(expected, x, y);
            // In a black and white picture a wrong pixel is off by 255, far above 128, while a
            // slightly different shade stays below it.
            if (flat && std::abs(int(at(drawn, x, y)) - int(at(expected, x, y))) > 128) ++wrong;
        }
    return wrong;
}

TEST_F(FormatsTest, TiffOrientationStandsEveryPageUpright) {
    // Stored turned or mirrored, with the tag that stands it upright: the
    // page shows the upright scene, a CCITT page with its bytes unchanged.
    for (const std::string coding : {"g4", "rgb"}) {
        const std::string upright = dir / (coding + ".tif");
        Make(coding == "g4" ? "oriented-g4-1" : "tiff-rgb", upright);
        // Taken once from the upright file and used for all eight orientations, so the result does
        // not depend on how another decoder treats the tag.
        const Image expected = Pixels(upright);
        // TIFF defines the orientations 1 to 8. 1 is upright, and 5 to 8 swap rows and columns, so
        // for those the page's sides differ from the stored picture's.
        for (int o = 1; o <= 8; ++o) {
            SCOPED_TRACE(coding + " orientation " + std::to_string(o));
            const std::string file = dir / ("o" + std::to_string(o) + coding + ".tif");
            Make("oriented-" + std::string(coding == "g4" ? "g4" : "lzw") + "-" + std::to_string(o),
                 file);
            const std::string pdf = dir / "oriented.pdf";
            ASSERT_EQ(Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file)).exitCode, 0);
            const std::vector<Image> pages = Draw(pdf);
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_EQ(Compare(pages[0], expected).max, 0);
            if (coding == "g4") {
                EXPECT_NE(Text(ReadFile(pdf)).find("/CCITTFaxDecode"), std::string::npos);
            }
        }
    }
}

TEST_F(FormatsTest, EveryCcittCodingIsDrawnAsLibtiffDecodesIt) {
    const std::string scan = dir / "scan.tif";
    Make("bilevel", scan);
    const Image expected = Pixels(scan);
    // /K tells the reader the coding: 0 for one-dimensional Group 3, above 0 for mixed Group 3 and
    // below 0 for Group 4. In strips of 16 the 150 rows make ten strips, each coded on its own,
    // which is why they become a single Group 4 stream. The " >>" of the last case shows that no
    // /BlackIs1 follows.
    const struct {
        std::string variant;  // tiffcp's options, or miw-g3
        std::string mustHave;
    } cases[] = {
        {"-c g3:1d", "/K 0 /Columns 203 /Rows 150 /EndOfLine true /BlackIs1 true"},
        {"-c g3:2d", "/K 1 /Columns 203 /Rows 150 /EndOfLine true /BlackIs1 true"},
        {"-c g3:1d:fill", "/EndOfLine true /EncodedByteAlign true"},
        {"-c g4", "/K -1 /Columns 203 /Rows 150 /BlackIs1 true"},
        {"-c g4 -f lsb2msb", "/K -1"},
        {"-c g3:1d:fill -f lsb2msb", "/EndOfLine true /EncodedByteAlign true"},
        {"-c g4 -r 16", "/K -1"},     // strips: coded again as one
        {"-c g3:2d -r 10", "/K -1"},  // likewise
        {"miw-g3", "/K 0 /Columns 203 /Rows 150 /EndOfLine true /EncodedByteAlign true >>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const std::string file = dir / "fax.tif", pdf = dir / "fax.pdf";
        // The variant holds blanks, so it is quoted to reach the script as one argument.
        const RunResult made = RunCommand("/usr/bin/python3 " + Quote(kPictures) + " ccitt " +
                                          Quote(scan) + " " + Quote(file) + " '" + c.variant + "'");
        ASSERT_EQ(made.exitCode, 0) << made.out;
        const RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string text = Text(ReadFile(pdf));
        EXPECT_NE(text.find("/CCITTFaxDecode"), std::string::npos);
        EXPECT_NE(text.find(c.mustHave), std::string::npos) << text.substr(0, 600);
        // Three separate readers draw each file, as a wrong parameter can pass unnoticed in a
        // reader that is lenient about it.
        for (const std::string draw :
             {"mutool draw -q -r 72 -o {out} {pdf}",
              "gs -q -dNOPAUSE -dBATCH -sDEVICE=ppmraw -r72 -o {out} {pdf}",
              "pdftoppm -r 72 -singlefile {pdf} {stem}"}) {
            SCOPED_TRACE(draw);
            // pdftoppm adds .ppm to the stem itself, while the other two are given the full name,
            // so all three write the same file. Each overwrites the last one's picture, which is
            // why the command's success is asserted before the file is read.
            const std::string stem = dir / "drawn", out = stem + ".ppm";
            std::string command = draw;
            // Puts the quoted paths in place of the markers; a marker that a command does not have
            // is passed over.
            for (const auto& [key, value] : {std::pair<std::string, std::string>{"{out}", out},
                                             {"{pdf}", pdf},
                                             {"{stem}", stem}})
                if (const auto at = command.find(key); at != std::string::npos)
                    command.replace(at, key.size(), Quote(value));
            ASSERT_EQ(RunCommand(command).exitCode, 0);
            EXPECT_EQ(WrongInFlatAreas(ReadPpm(out), expected), 0);
        }
    }
}

TEST_F(FormatsTest, DamagedAndDeepTiffs) {
    // Samples libtiff's RGBA reading refuses are read and brought to 8 bits;
    // BigTIFF is a TIFF.
    for (const std::string kind : {"tiff-12", "tiff-float", "tiff-int32"}) {
        SCOPED_TRACE(kind);
        const std::string file = dir / (kind + ".tif"), pdf = dir / "deep.pdf";
        Make(kind, file);
        ASSERT_EQ(Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file)).exitCode, 0);
        const std::vector<Image> pages = Draw(pdf);
        ASSERT_EQ(pages.size(), 1u);
        // A gradient from black at the left to white at the right.
        EXPECT_EQ(pages[0].rgb[0], 0);
        // Index 39 * 3 is the red sample of the 40th pixel in the top row. Along a gradient from 0
        // at pixel 0 to 255 at pixel 39, pixel 20 has 255 x 20 / 39 = 130.8, hence the 131 below.
        EXPECT_EQ(pages[0].rgb[39 * 3], 255);
        if (kind != "tiff-12") {
            EXPECT_NEAR(pages[0].rgb[20 * 3], 131, 1);
        }
    }
    const std::string scan = dir / "scan.tif", big = dir / "big.tif";
    Make("bilevel", scan);
    // The option -8 makes tiffcp write a BigTIFF, which has 64-bit offsets and a version number of
    // its own in the header.
    ASSERT_EQ(RunCommand("tiffcp -8 -c g4 " + Quote(scan) + " " + Quote(big)).exitCode, 0);
    ASSERT_EQ(Cli("--all-formats -o " + Quote(dir / "big.pdf") + " " + Quote(big)).exitCode, 0);
    // at(0) throws when no page was drawn, which fails the test instead of reading past the end of
    // an empty list.
    EXPECT_EQ(WrongInFlatAreas(Draw(dir / "big.pdf").at(0), Pixels(scan)), 0);

    // A page whose rows run past the end of the file, a chain of pages that
    // points past it, a fax page whose lines do not decode: damaged, named,
    // left out when asked, and the earlier PDF stays.
    const std::string cutStrip = dir / "strip.tif", cutChain = dir / "chain.tif",
                      badFax = dir / "fax.tif", good = dir / "good.tif", pdf = dir / "out.pdf";
    Make("tiff-cut-strip", cutStrip);
    Make("tiff-pages", good);
    auto bytes = ReadFile(good);
    Make("tiff-rgb", cutChain);
    // Joins the single RGB page and the three others into one file of four pages, so the cut below
    // falls in a longer chain.
    ASSERT_EQ(RunCommand("tiffcp " + Quote(dir / "chain.tif") + " " + Quote(good) + " " +
                         Quote(dir / "chain2.tif"))
                  .exitCode,
              0);
    auto chain = ReadFile(dir / "chain2.tif");
    chain.resize(chain.size() * 2 / 3);
    WriteFile(cutChain, chain);
    ASSERT_EQ(RunCommand("tiffcp -c g3:1d " + Quote(scan) + " " + Quote(badFax)).exitCode, 0);
    auto fax = ReadFile(badFax);
    const std::string offsetLength =
        RunCommand("/usr/bin/python3 " + Quote(kPictures) + " strip " + Quote(badFax)).out;
    // The script prints the offset first and std::stoul stops at the first character that is not a
    // digit, so the length after it is ignored.
    const std::size_t offset = std::stoul(offsetLength);
    // Overwrites 160 bytes inside the strip, from 40 bytes after its start. The header, the tags
    // and the first coded bytes stay as they were, so the file still opens and the fault appears
    // only in decoding the lines.
    for (std::size_t i = offset + 40; i < offset + 200; ++i) fax[i] = 0x35;
    WriteFile(badFax, fax);
    WriteFile(pdf, {'o', 'l', 'd'});
    for (const std::string& file : {cutStrip, cutChain, badFax}) {
        SCOPED_TRACE(file);
        RunResult r = Cli("--all-formats -o " + Quote(pdf) + " " + Quote(file));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out.rfind("tolvane-cli: refused '" + file + "': ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("damaged"), std::string::npos) << r.out;
        // The damaged file is the only input, so skipping it leaves nothing to write: the run
        // fails again and the old PDF must survive both attempts.
        r = Cli("--all-formats --skip-unusable -o " + Quote(pdf) + " " + Quote(file));
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(Text(ReadFile(pdf)), "old");
    }
    const RunResult r = Cli("--all-formats --skip-unusable -o " + Quote(dir / "some.pdf") + " " +
                            Quote(cutStrip) + " " + Quote(good));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("skipped '" + cutStrip + "'"), std::string::npos) << r.out;
    // The damaged file adds no page, and the good one brings its three.
    EXPECT_EQ(Draw(dir / "some.pdf").size(), 3u);
}

TEST_F(FormatsTest, AHundredThousandPageTiffStopsOnASignal) {
    const std::string many = dir / "many.tif", pdf = dir / "many.pdf";
    Make("tiff-many", many);
    // The old contents show afterwards whether the interrupted run touched the file it was to
    // replace.
    WriteFile(pdf, {'o', 'l', 'd'});
    // A run in the background, sent SIGTERM once it is at work.
    const RunResult r =
        RunCommand("TMPDIR=" + Quote(dir.path()) + " " + Quote(kCli) + " --all-formats -o " +
                   Quote(pdf) + " " + Quote(many) +
                   SignalOnceAtWork(dir / ("tolvane-" + std::to_string(::getuid())), "TERM") +
                   "; echo exit $?");
    // The shell's "echo exit $?" puts the exit code into the output, since the program runs in the
    // background and its code is not that of the whole command. A stopped run is expected to end
    // with 3.
    EXPECT_NE(r.out.find("exit 3"), std::string::npos) << r.out;
    EXPECT_EQ(Text(ReadFile(pdf)), "old");
    const RunResult left = RunCommand(
        "find " + Quote(dir / ("tolvane-" + std::to_string(::getuid()))) + " -mindepth 1");
    // TMPDIR put the program's working directory inside the test's own, so it can be searched
    // here. -mindepth 1 leaves out the directory itself, and an empty answer means that the
    // stopped run removed its temporary files.
    EXPECT_EQ(left.out, "");
}
