// Searchable PDFs end to end: words drawn in a picture come out of the PDF
// where they stand, through tolvane-cli --ocr, on plain, turned and fitted
// pages; the image bytes stay as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;

// Words drawn at these baselines and left edges (pixels of the upright
// picture), 40 pixels high.
struct Drawn {
    const char* word;
    int x, baseline;
};
constexpr Drawn kWords[] = {
    {"Invoice", 60, 120}, {"4711", 360, 120}, {"Amount", 60, 260}, {"paid", 330, 260}};
constexpr int kW = 600, kH = 320;

struct Box {
    double xMin, yMin, xMax, yMax;
};

// pdftotext's boxes of each word, top-down coordinates in points.
std::vector<std::pair<std::string, Box>> WordBoxes(const std::string& pdf) {
    const RunResult r = RunCommand("pdftotext -bbox " + Quote(pdf) + " -");
    std::vector<std::pair<std::string, Box>> words;
    const std::regex re(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), re);
         it != std::sregex_iterator(); ++it)
        words.push_back(
            {(*it)[5],
             {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])}});
    return words;
}

bool Contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

class OcrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The words, drawn with DejaVu Sans by ImageMagick into a plain picture.
        std::string draw = "convert -size " + std::to_string(kW) + "x" + std::to_string(kH) +
                           " xc:white -depth 8 -fill black -font DejaVu-Sans -pointsize 40";
        for (const Drawn& d : kWords)
            draw += " -annotate +" + std::to_string(d.x) + "+" + std::to_string(d.baseline) + " " +
                    d.word;
        const RunResult r = RunCommand(draw + " " + Quote(dir / "words.ppm"));
        ASSERT_EQ(r.exitCode, 0) << r.out;
        words = ReadPpm(dir / "words.ppm");
    }
    // The picture as a camera held `orientation` would store it.
    std::string Photo(int orientation) {
        const bool swap = orientation >= 5;
        const int w = swap ? kH : kW, h = swap ? kW : kH;
        const std::string path = dir / ("photo" + std::to_string(orientation) + ".jpg");
        WriteJpeg(path, {.width = w,
                         .height = h,
                         .quality = 92,
                         .pixel =
                             [&, w, h](int x, int y, std::uint8_t* px) {
                                 const auto [ux, uy] = UprightPlace(orientation, x, y, w, h);
                                 const std::size_t i = (static_cast<std::size_t>(uy) * kW + ux) * 3;
                                 std::copy_n(&words.rgb[i], 3, px);
                             },
                         .exifOrientation = orientation == 1 ? 0 : orientation});
        return path;
    }
    RunResult Cli(const std::string& args) { return RunCommand(Quote(kCli) + " " + args); }
    // The ink of each drawn word: the dark pixels between its left edge and
    // the next word, from 45 above its baseline to 15 below.
    Box Ink(const Drawn& d) const {
        Box ink{1e9, 1e9, -1, -1};
        for (int y = d.baseline - 45; y < d.baseline + 15; ++y)
            for (int x = d.x - 5; x < std::min(kW, d.x + 260); ++x)
                if (words.rgb[(static_cast<std::size_t>(y) * kW + x) * 3] < 128) {
                    ink.xMin = std::min<double>(ink.xMin, x);
                    ink.yMin = std::min<double>(ink.yMin, y);
                    ink.xMax = std::max<double>(ink.xMax, x + 1);
                    ink.yMax = std::max<double>(ink.yMax, y + 1);
                }
        return ink;
    }
    // Every drawn word is found, its box where its ink is (mapped by `place`
    // to the page), within a few points.
    void ExpectWordsWhereDrawn(const std::string& pdf,
                               const std::function<Box(const Box&)>& place) {
        const auto found = WordBoxes(pdf);
        for (const Drawn& d : kWords) {
            SCOPED_TRACE(d.word);
            auto it = std::find_if(found.begin(), found.end(),
                                   [&](const auto& f) { return f.first == d.word; });
            ASSERT_NE(it, found.end()) << "not found";
            const Box want = place(Ink(d)), got = it->second;
            EXPECT_NEAR(got.xMin, want.xMin, 5);
            EXPECT_NEAR(got.xMax, want.xMax, 5);
            // Recognised boxes are looser in height: the centres agree.
            EXPECT_NEAR((got.yMin + got.yMax) / 2, (want.yMin + want.yMax) / 2, 8);
        }
        const RunResult text = RunCommand("mutool draw -F txt " + Quote(pdf) + " 2>/dev/null");
        for (const Drawn& d : kWords)
            EXPECT_NE(text.out.find(d.word), std::string::npos) << d.word << "\n" << text.out;
        EXPECT_EQ(RunCommand("qpdf --check " + Quote(pdf)).exitCode, 0);
    }
    TempDir dir;
    Image words;
};

TEST_F(OcrTest, WordsAreFoundWhereTheyStand) {
    const std::string photo = Photo(1), pdf = dir / "plain.pdf";
    const RunResult r = Cli("--ocr eng -o " + Quote(pdf) + " " + Quote(photo));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Contains(ReadFile(pdf), ReadFile(photo)));
    ExpectWordsWhereDrawn(pdf, [](const Box& b) { return b; });  // a point a pixel
}

TEST_F(OcrTest, TurnedPhotoAndFittedPage) {
    // Stored on its side, turned by the page's /Rotate: the words are
    // recognised upright and lie where the upright page shows them.
    const std::string turned = Photo(6), pdf = dir / "turned.pdf";
    RunResult r = Cli("--auto-rotate --ocr eng -o " + Quote(pdf) + " " + Quote(turned));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Contains(ReadFile(pdf), ReadFile(turned)));
    ExpectWordsWhereDrawn(pdf, [](const Box& b) { return b; });

    // On A4 less 20 mm margins: landscape, the picture scaled to the height.
    const std::string fitted = dir / "a4.pdf";
    r = Cli("--page-size A4 --margin 20mm --ocr eng -o " + Quote(fitted) + " " + Quote(Photo(1)));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const double mm = 72 / 25.4, pageW = 297 * mm, pageH = 210 * mm;
    const double scale = std::min((pageW - 40 * mm) / kW, (pageH - 40 * mm) / kH);
    const double left = (pageW - kW * scale) / 2, top = (pageH - kH * scale) / 2;
    ExpectWordsWhereDrawn(fitted, [&](const Box& b) {
        return Box{left + b.xMin * scale, top + b.yMin * scale, left + b.xMax * scale,
                   top + b.yMax * scale};
    });
}

TEST_F(OcrTest, MissingLanguageIsRefusedBeforeAnythingIsWritten) {
    const std::string photo = Photo(1), pdf = dir / "out.pdf";
    WriteFile(pdf, {'o', 'l', 'd'});
    const struct {
        std::string language, message;
    } cases[] = {
        {"xyz", "no text recognition data for 'xyz': install the package tesseract-ocr-xyz"},
        {"eng+chi_sim_x", "install the package tesseract-ocr-chi-sim-x"},
        {"../eng", "'../eng' is not a language name"},
        {"", "no language given"},
        {"eng+", "'' is not a language name"},
        {"osd", "'osd' finds a page's orientation and script, it reads no text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const RunResult r =
            Cli("--ocr " + Quote(c.language) + " -o " + Quote(pdf) + " " + Quote(photo));
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(ReadFile(pdf), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(OcrTest, DataThatCannotBeReadIsNamedWithWhereItWasLookedFor) {
    // TESSDATA_PREFIX names a folder of the user's own: its missing files
    // are named with it (the installed package is not what is missing),
    // and a damaged one is named with its folder.
    const std::string photo = Photo(1), pdf = dir / "out.pdf", data = dir / "tessdata";
    ASSERT_EQ(RunCommand("mkdir " + Quote(data) +
                         " && head -c 5000 /usr/share/tesseract-ocr/5/tessdata/eng.traineddata > " +
                         Quote(data + "/eng.traineddata"))
                  .exitCode,
              0);
    const struct {
        std::string options, message;
        int code;
    } cases[] = {
        {"--ocr deu",
         "tolvane-cli: --ocr: no text recognition data for 'deu': 'deu.traineddata' is not in '" +
             data + "', where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX\n",
         4},
        {"--auto-orient",
         "tolvane-cli: turning pages upright by their text needs Tesseract's orientation data: "
         "'osd.traineddata' is not in '" +
             data + "', where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX\n",
         4},
        {"--ocr eng",
         "tolvane-cli: warning: no text layer for '" + photo +
             "': cannot read Tesseract's data eng.traineddata in '" + data +
             "': damaged, or not made for this Tesseract; install its package again, or put a "
             "good copy there\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const RunResult r = RunCommand("TESSDATA_PREFIX=" + Quote(data) + " " + Quote(kCli) + " " +
                                       c.options + " -o " + Quote(pdf) + " " + Quote(photo));
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.out.substr(0, r.out.find("Try ")), c.message);
    }
}

TEST_F(OcrTest, ALargeFrameIsReadAtAReducedScaleWithinLimits) {
#ifdef TOLVANE_SANITIZED
    GTEST_SKIP() << "AddressSanitizer cannot start under an address-space limit";
#endif
    // A file of a few hundred bytes whose header claims a large frame, yet
    // no more than a picture may have (a frame claiming more is refused, as
    // every option that reads pictures refuses it). Under a 1.5 GB
    // address-space limit the run stays well below it: the page is read at
    // a reduced scale, recognised without a warning.
    const struct { int side; } cases[] = {{12000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        auto bytes = MakeJpeg({.width = 16, .height = 16});
        for (std::size_t i = 0; i + 8 < bytes.size(); ++i)
            if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
                bytes[i + 5] = bytes[i + 7] = static_cast<std::uint8_t>(c.side >> 8);
                bytes[i + 6] = bytes[i + 8] = static_cast<std::uint8_t>(c.side & 0xFF);
                break;
            }
        const std::string bomb = dir / "bomb.jpg", pdf = dir / "bomb.pdf", err = dir / "err.txt";
        WriteFile(bomb, bytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{std::uint64_t{1536} << 20, std::uint64_t{1536} << 20};
            ::setrlimit(RLIMIT_AS, &limit);
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDERR_FILENO);
            ::execl(kCli.c_str(), kCli.c_str(), "--ocr", "eng", "-o", pdf.c_str(), bomb.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
        const auto read = ReadFile(err);
        const std::string said(read.begin(), read.end());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << said;
        EXPECT_LT(usage.ru_maxrss, 400 * 1024) << "peak in KB";
        EXPECT_EQ(said, "");
        // (qpdf's check would decode the huge image itself.)
        const RunResult info = RunCommand("pdfinfo " + Quote(pdf));
        EXPECT_EQ(info.exitCode, 0) << info.out;
        EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    }
}

TEST_F(OcrTest, TesseractIsLoadedOnlyForText) {
    // The program does not link it: only the module does, opened for --ocr.
    const RunResult ldd = RunCommand("ldd " + Quote(kCli));
    ASSERT_EQ(ldd.exitCode, 0) << ldd.out;
    EXPECT_EQ(ldd.out.find("libtesseract"), std::string::npos) << ldd.out;
    EXPECT_EQ(ldd.out.find("libgomp"), std::string::npos) << ldd.out;

    // A copy of the program with no module where it looks for one: text is
    // refused naming the package, nothing written; everything else works.
    const std::string bin = dir / "bin", cli = bin + "/tolvane-cli", pdf = dir / "out.pdf";
    ASSERT_EQ(
        RunCommand("mkdir " + Quote(bin) + " && cp " + Quote(kCli) + " " + Quote(cli)).exitCode, 0);
    WriteFile(pdf, {'o', 'l', 'd'});
    const std::string photo = Photo(1);
    RunResult r = RunCommand(Quote(cli) + " --ocr eng -o " + Quote(pdf) + " " + Quote(photo));
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(r.out,
              "tolvane-cli: --ocr: text recognition is not installed: install the package "
              "tolvane-ocr\nTry 'tolvane-cli --help'.\n");
    EXPECT_EQ(ReadFile(pdf), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    // Every package the work needs is named at once, not one per attempt.
    r = RunCommand(Quote(cli) + " --ocr xyz --auto-orient -o " + Quote(pdf) + " " + Quote(photo));
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.out.find("this needs the packages tolvane-ocr, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tesseract-ocr-xyz, which are not installed: install them (apt install "
                         "tolvane-ocr "),
              std::string::npos)
        << r.out;
    r = RunCommand(Quote(cli) + " -o " + Quote(pdf) + " " + Quote(photo));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(pdf)).exitCode, 0);
}

TEST_F(OcrTest, VerifiedRunSaysWhatWasChecked) {
    const std::string photo = Photo(1), pdf = dir / "v.pdf";
    const RunResult r =
        Cli("--verify --ocr eng -o " + Quote(pdf) + " " + Quote(photo) + " " + Quote(photo));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("tolvane-cli: verified '" + pdf + "': 2 images"), std::string::npos)
        << r.out;
}

}  // namespace
