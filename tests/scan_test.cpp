// Scanned paper made small (--scan): pictures made by Pillow, the PDF read
// by qpdf and drawn by MuPDF, the drawn page read back by Tesseract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;
const std::string kPictures = TOLVANE_PICTURES_SCRIPT;

class ScanTest : public ::testing::Test {
  protected:
    std::string Make(const std::string& kind, const std::string& name) {
        const std::string out = dir / name;
        const RunResult r =
            RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make " + kind + " " + Quote(out));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return out;
    }
    RunResult Convert(const std::string& options, const std::string& pdf,
                      const std::vector<std::string>& files) {
        std::string command = Quote(kCli) + " " + options + " -o " + Quote(pdf);
        for (const std::string& f : files) command += " " + Quote(f);
        RunResult r = RunCommand(command + " 2>&1");
        EXPECT_EQ(RunCommand("qpdf --check " + Quote(pdf)).exitCode, 0);
        return r;
    }
    // Page `page` of `pdf` drawn by MuPDF at `dpi` (one pixel a point at
    // 72; the scans' own size at their 150).
    Image Draw(const std::string& pdf, int page, int dpi = 72) {
        const std::string ppm = dir / ("drawn" + std::to_string(++drawn_) + ".ppm");
        EXPECT_EQ(RunCommand("mutool draw -q -r " + std::to_string(dpi) + " -o " + Quote(ppm) +
                             " " + Quote(pdf) + " " + std::to_string(page))
                      .exitCode,
                  0);
        return ReadPpm(ppm);
    }
    // Every box of `word` in the text layer of page `page` lies over its ink on
    // the drawn page (the paper, shaded as it is, is nowhere near as dark as the
    // print), and there are at least three.
    void ExpectWordOverItsInk(const std::string& pdf, int page, const std::string& word) {
        SCOPED_TRACE(word);
        const std::string p = std::to_string(page);
        const Image drawn = Draw(pdf, page);
        const RunResult boxes = RunCommand("pdftotext -bbox -f " + p + " -l " + p + " " +
                                           Quote(pdf) + " - | grep '>" + word + "<'");
        std::istringstream lines(boxes.out);
        int seen = 0;
        for (std::string line; std::getline(lines, line); ++seen) {
            double box[4];
            const char* names[] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
            for (int k = 0; k < 4; ++k)
                box[k] = std::stod(line.substr(line.find(names[k]) + std::strlen(names[k])));
            std::uint64_t ink = 0, n = 0;
            for (int y = static_cast<int>(box[1]); y < static_cast<int>(box[3]); ++y)
                for (int x = static_cast<int>(box[0]); x < static_cast<int>(box[2]); ++x, ++n)
                    ink += drawn.rgb[static_cast<std::size_t>(y * drawn.width + x) * 3 + 1] < 120;
            ASSERT_GT(n, 0u) << line;
            EXPECT_GT(ink * 100, n * 8) << line;
        }
        EXPECT_GE(seen, 3) << boxes.out;
    }
    TempDir dir;
    int drawn_ = 0;
};

// Black and white: a 1-bit CCITT Group 4 page of the scan's own size, a
// small part of the JPEG, the shaded paper white and the words still read.
TEST_F(ScanTest, BlackAndWhiteIsASmallBilevelPageThatStillReads) {
    const std::string scan = Make("scan-text", "letter.jpg");
    const std::string plain = dir / "plain.pdf", bw = dir / "bw.pdf";
    ASSERT_EQ(Convert("--dpi auto", plain, {scan}).exitCode, 0);
    const RunResult r = Convert("--scan bw", bw, {scan});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<std::uint8_t> bytes = ReadFile(bw);
    const std::string pdf(bytes.begin(), bytes.end());
    EXPECT_NE(pdf.find("/Filter [/CCITTFaxDecode]"), std::string::npos);
    EXPECT_NE(pdf.find("/BitsPerComponent 1"), std::string::npos);
    EXPECT_NE(pdf.find("/K -1 /Columns 620 /Rows 877"), std::string::npos);
    EXPECT_LT(bytes.size() * 4, ReadFile(scan).size());

    // The page is the scan's size on paper, as its 150 dpi say.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 297.6 420.96 ]"), std::string::npos);
    const Image page = Draw(bw, 1, 150), before = Draw(plain, 1, 150);
    ASSERT_EQ(page.width, before.width);
    ASSERT_EQ(page.height, before.height);
    // Only black and white, and the paper white on its dark side too.
    std::size_t other = 0, white[2] = {0, 0}, all[2] = {0, 0};
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t v = page.rgb[static_cast<std::size_t>(y * page.width + x) * 3];
            other += v != 0 && v != 255 ? 1 : 0;
            const int side = x < page.width / 2 ? 0 : 1;
            white[side] += v == 255 ? 1 : 0;
            ++all[side];
        }
    EXPECT_EQ(other, 0u);
    for (int side : {0, 1}) EXPECT_GT(white[side], all[side] * 85 / 100) << side;

    // A stroke wider than the threshold's window stays solid.
    const std::string bold = Make("scan-bold", "bold.jpg"), boldPdf = dir / "bold.pdf";
    ASSERT_EQ(Convert("--scan bw", boldPdf, {bold}).exitCode, 0);
    const Image solid = Draw(boldPdf, 1, 150);
    for (const auto& [x, y] : {std::pair{310, 550}, std::pair{150, 420}, std::pair{480, 680}})
        EXPECT_EQ(solid.rgb[static_cast<std::size_t>(y * solid.width + x) * 3], 0) << x << "," << y;

    // A fax's pixels are not square (204 x 196 dpi): its page is as long as
    // the paper was, not 4% too tall; without --scan, a pixel a point.
    const std::string fax = dir / "fax.tif", faxPdf = dir / "fax.pdf";
    ASSERT_EQ(
        RunCommand("convert -size 1728x1100 xc:white -fill black -draw 'rectangle "
                   "100,100 300,300' -density 204x196 -units PixelsPerInch -compress Group4 " +
                   Quote(fax))
            .exitCode,
        0);
    ASSERT_EQ(Convert("--scan bw --all-formats", faxPdf, {fax}).exitCode, 0);
    const std::vector<std::uint8_t> faxBytes = ReadFile(faxPdf);
    EXPECT_NE(
        std::string(faxBytes.begin(), faxBytes.end()).find("/MediaBox [ 0 0 609.8824 404.0816 ]"),
        std::string::npos);

    // Brought down to 100 dpi: two thirds of the pixels across and down,
    // on the same page.
    const std::string fewer = dir / "fewer.pdf";
    ASSERT_EQ(Convert("--scan bw --max-dpi 100", fewer, {scan}).exitCode, 0);
    const std::vector<std::uint8_t> fewerBytes = ReadFile(fewer);
    const std::string fewerPdf(fewerBytes.begin(), fewerBytes.end());
    EXPECT_NE(fewerPdf.find("/K -1 /Columns 413 /Rows 585"), std::string::npos);
    EXPECT_NE(fewerPdf.find("/MediaBox [ 0 0 297.6 420.96 ]"), std::string::npos);

    // Tesseract reads the drawn page.
    const std::string png = dir / "bw.png";
    ASSERT_EQ(RunCommand("mutool draw -q -r 150 -o " + Quote(png) + " " + Quote(bw)).exitCode, 0);
    const RunResult read =
        RunCommand("OMP_THREAD_LIMIT=1 tesseract " + Quote(png) + " - 2>/dev/null");
    for (const char* word : {"invoice", "payment", "delivery", "insurance", "statement"})
        EXPECT_NE(read.out.find(word), std::string::npos) << word << "\n" << read.out;
}

// Deciding for each page: text on paper black and white (a PNG too), a
// gray photo gray, a colour photo as it was (its JPEG's bytes unchanged),
// and the report says which went which way.
TEST_F(ScanTest, AutoDecidesEachPageAndSaysWhich) {
    // The gray photo as a PNG: a gray JPEG codes it smaller.
    const std::string grayJpeg = Make("scan-photo-gray", "gray.jpg"), grayPng = dir / "gray.png";
    ASSERT_EQ(RunCommand("convert " + Quote(grayJpeg) + " " + Quote(grayPng)).exitCode, 0);
    const std::vector<std::string> files = {Make("scan-text", "letter.jpg"), grayPng,
                                            Make("scan-photo", "colour.jpg"),
                                            Make("scan-text-png", "letter.png")};
    const std::string pdf = dir / "auto.pdf";
    const RunResult r = Convert("--scan auto --all-formats --verify --dpi 150", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scanned black and white: pages 1, 4"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scanned gray: page 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("kept in colour: page 3"), std::string::npos) << r.out;
    const std::vector<std::uint8_t> bytes = ReadFile(pdf), colour = ReadFile(files[2]);
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), colour.begin(), colour.end()), bytes.end());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("/Filter [/DCTDecode]\n/ColorSpace /DeviceGray"), std::string::npos);
    // The gray page is drawn close to the photo's own gray.
    const Image page = Draw(pdf, 2, 150), source = DecodeJpeg(grayJpeg);
    ASSERT_EQ(page.width, source.width);
    double difference = 0;
    for (std::size_t i = 0; i < page.rgb.size(); ++i)
        difference += std::abs(page.rgb[i] - source.rgb[i]);
    EXPECT_LT(difference / static_cast<double>(page.rgb.size()), 4.0);
}

// What each page became, by pdfimages: "ccitt", "jpeg", ... in page order.
std::vector<std::string> Encodings(const std::string& pdf) {
    const RunResult list = RunCommand("pdfimages -list " + Quote(pdf) + " | tail -n +3");
    std::vector<std::string> found;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string field;
        for (int k = 0; k < 9 && fields >> field; ++k) {
        }
        found.push_back(field);
    }
    return found;
}

// What Tesseract reads on page `page` of `pdf`, drawn by MuPDF at the
// scans' 150 dpi: how many words, and the share of those it reads on `original` (a
// picture, drawn alike) that it reads there too (1 when it reads none).
struct ReadWords {
    std::size_t read = 0;
    double share = 0;
};
ReadWords ReadBack(const std::string& original, const std::string& pdf, int page,
                   const std::string& drawn) {
    const auto words = [](const std::string& text) {
        std::multiset<std::string> found;
        std::istringstream in(text);
        for (std::string w; in >> w;) found.insert(w);
        return found;
    };
    const auto read = [&](const std::string& from, int at, const std::string& png) {
        EXPECT_EQ(RunCommand("mutool draw -q -r 150 -o " + Quote(png) + " " + Quote(from) + " " +
                             std::to_string(at))
                      .exitCode,
                  0);
        return words(
            RunCommand("OMP_THREAD_LIMIT=1 tesseract " + Quote(png) + " - 2>/dev/null").out);
    };
    const std::string plain = drawn + ".plain.pdf";
    EXPECT_EQ(RunCommand(Quote(kCli) + " --all-formats --dpi auto -o " + Quote(plain) + " " +
                         Quote(original))
                  .exitCode,
              0);
    const auto want = read(plain, 1, drawn + ".plain.png");
    auto got = read(pdf, page, drawn);
    ReadWords r{got.size(), 1};
    std::size_t kept = 0;
    for (const std::string& w : want)
        if (const auto it = got.find(w); it != got.end()) {
            got.erase(it);
            ++kept;
        }
    if (!want.empty()) r.share = static_cast<double>(kept) / static_cast<double>(want.size());
    return r;
}

// Nothing a reader needs is lost to making pages small: faint print stays
// gray and readable, a map's colours stay, and no page comes out larger than
// the JPEG it came from.
TEST_F(ScanTest, NoWordsOrColoursAreLostAndNoPageGrows) {
    const std::vector<std::string> files = {
        Make("scan-text", "letter.jpg"), Make("scan-faint", "faint.jpg"),
        Make("scan-map", "map.jpg"), Make("scan-photo-gray", "gray.jpg")};
    std::uintmax_t sources = 0;
    for (const std::string& f : files) sources += std::filesystem::file_size(f);
    const struct {
        std::string mode, notes;
        std::vector<std::string> encodings;
    } cases[] = {
        {"auto",
         "tolvane-cli: scanned black and white: page 1\n"
         "tolvane-cli: kept in colour: page 3\n"
         "tolvane-cli: kept as they came, no larger than coded again: pages 2, 4\n",
         {"ccitt", "jpeg", "jpeg", "jpeg"}},
        // Black and white as asked, but for the page whose print it loses.
        {"bw",
         "tolvane-cli: scanned black and white: pages 1, 3\n"
         "tolvane-cli: kept as they came, no larger than coded again: pages 2, 4\n",
         {"ccitt", "jpeg", "ccitt", "jpeg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string pdf = dir / (c.mode + ".pdf");
        const RunResult r = Convert("--scan " + c.mode, pdf, files);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out, c.notes);
        EXPECT_EQ(Encodings(pdf), c.encodings);
        EXPECT_LT(std::filesystem::file_size(pdf), sources);
        // The faint page reads as its scan does; the map's bytes are the JPEG's.
        const ReadWords faint = ReadBack(files[1], pdf, 2, dir / (c.mode + "-faint.png"));
        EXPECT_GE(faint.share, 0.95);
        EXPECT_GE(faint.read, 30u);
        if (c.mode == "auto") {
            const std::vector<std::uint8_t> bytes = ReadFile(pdf), map = ReadFile(files[2]);
            EXPECT_NE(std::search(bytes.begin(), bytes.end(), map.begin(), map.end()), bytes.end());
        }
    }
    // Gray pages of faint print are gray, not black and white, even where
    // coding them again makes them smaller (a PNG's page).
    const std::string png = dir / "faint.png", pdf = dir / "faint-png.pdf";
    ASSERT_EQ(RunCommand("convert " + Quote(files[1]) + " " + Quote(png)).exitCode, 0);
    const RunResult r = Convert("--scan bw --all-formats", pdf, {png});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out,
              "tolvane-cli: kept gray, their print too faint or thin for black and white: page "
              "1\n");
    EXPECT_EQ(Encodings(pdf), std::vector<std::string>{"jpeg"});
    const ReadWords faint = ReadBack(files[1], pdf, 1, dir / "faint-png.png");
    EXPECT_GE(faint.share, 0.95);
    EXPECT_GE(faint.read, 30u);
    // A page stored smaller than gray coding makes it (a two-colour PNG, a
    // TIFF page) goes in as it came.
    const std::string bw = dir / "bw.png", tif = dir / "bw.tif", kept = dir / "kept.pdf";
    ASSERT_EQ(RunCommand("convert " + Quote(files[0]) +
                         " -colorspace gray -threshold 60% -type palette " + Quote(bw) +
                         " && convert " + Quote(bw) + " -compress zip " + Quote(tif))
                  .exitCode,
              0);
    const RunResult small = Convert("--scan gray --all-formats", kept, {bw, tif});
    ASSERT_EQ(small.exitCode, 0) << small.out;
    EXPECT_EQ(small.out, "tolvane-cli: kept as they came, no larger than coded again: pages 1-2\n");
    EXPECT_EQ(Encodings(kept), (std::vector<std::string>{"image", "image"}));
    EXPECT_LT(std::filesystem::file_size(kept),
              std::filesystem::file_size(bw) + std::filesystem::file_size(tif));
}

// Recognition reads every page whatever its format (a PNG, a TIFF's colour
// and Group 4 pages), in a scan run the full picture rather than the
// bilevel one, and places the words alike on each.
TEST_F(ScanTest, RecognitionReadsEveryFormatAndPlacesTheWordsAlike) {
    const std::vector<std::string> files = {Make("scan-text", "letter.jpg"),
                                            Make("scan-text-png", "letter.png"),
                                            Make("scan-text-tiff", "pages.tif")};
    const std::string pdf = dir / "text.pdf";
    const RunResult r = Convert("--all-formats --scan auto --ocr eng", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("no text layer"), std::string::npos) << r.out;
    // Where poppler finds the first "invoice" on each page.
    const RunResult boxes = RunCommand("pdftotext -bbox " + Quote(pdf) + " -");
    std::vector<std::pair<double, double>> first;
    std::size_t at = 0;
    while ((at = boxes.out.find("<page ", at)) != std::string::npos) {
        const std::size_t next = boxes.out.find("<page ", at + 1);
        const std::size_t word = boxes.out.find(">invoice<", at);
        ASSERT_TRUE(word != std::string::npos && word < next) << boxes.out;
        const std::size_t x = boxes.out.rfind("xMin=\"", word),
                          y = boxes.out.rfind("yMin=\"", word);
        first.emplace_back(std::stod(boxes.out.substr(x + 6)), std::stod(boxes.out.substr(y + 6)));
        at += 1;
    }
    ASSERT_EQ(first.size(), 4u) << boxes.out;
    for (const auto& [x, y] : first) {
        EXPECT_NEAR(x, first[0].first, 2);
        EXPECT_NEAR(y, first[0].second, 2);
    }
}

// A page left sideways or upside down gets its text layer all the same:
// read the way its text stands, each word placed where it is drawn, running
// up, down or across the page with it.
TEST_F(ScanTest, TheTextLayerFollowsTheTextWhicheverWayItStands) {
    const std::vector<std::string> files = {Make("scan-text-90", "left.jpg"),
                                            Make("scan-text-180", "upside-down.jpg"),
                                            Make("scan-text-270", "right.jpg")};
    const std::string pdf = dir / "sideways.pdf";
    const RunResult r = Convert("--ocr eng", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::string p = std::to_string(page);
        const RunResult text =
            RunCommand("pdftotext -f " + p + " -l " + p + " " + Quote(pdf) + " -");
        EXPECT_NE(text.out.find("delivery address"), std::string::npos) << text.out;
        // Every box of "delivery" lies over its ink on the drawn page.
        ExpectWordOverItsInk(pdf, page, "delivery");
    }
}

// A page with a picture amid its print (a newspaper's halftone photo): the
// text layer finds the page's layout as Tesseract's own program does, and
// reads its words whole, not run together or broken apart.
TEST_F(ScanTest, TheTextLayerReadsAPageWithAPictureAsTesseractDoes) {
    const std::string page = Make("scan-newspaper", "newspaper.jpg"), pdf = dir / "news.pdf";
    const RunResult r = Convert("--ocr eng", pdf, {page});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The print's 360 words, of the fixture's fourteen.
    const RunResult text = RunCommand(
        "pdftotext " + Quote(pdf) +
        " - | grep -o -w -E "
        "'invoice|payment|receipt|letter|delivery|address|total|amount|reference|customer|"
        "service|documents|insurance|statement' | wc -l");
    EXPECT_GE(std::stoi(text.out), 324) << text.out;
}

// "Same size" with the paper settings (the window's defaults): the pages'
// orientation and text are found on the scans as they are, and a sideways
// letter is resized standing upright, not squashed on its side; the run
// says where the size asked may make text hard to read.
TEST_F(ScanTest, SameSizeTakesTheScansAsTheyAre) {
    const std::vector<std::string> files = {Make("scan-text-90", "left.jpg"),
                                            Make("scan-text", "upright.jpg")};
    const std::string pdf = dir / "same.pdf";
    const RunResult r = Convert("--resize 300x420 --auto-orient --scan bw --ocr eng", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("turned upright by their text: page 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("warning: \"Same size\" brings pages 1-2 under 150 pixels an inch of "
                         "their paper: their text may be hard to read"),
              std::string::npos)
        << r.out;
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::string p = std::to_string(page);
        EXPECT_NE(RunCommand("pdftotext -f " + p + " -l " + p + " " + Quote(pdf) + " -")
                      .out.find("delivery address"),
                  std::string::npos);
        // Upright and readable on the page, not turned on its side.
        const std::string png = dir / ("same" + p + ".png");
        ASSERT_EQ(RunCommand("mutool draw -q -r 144 -o " + Quote(png) + " " + Quote(pdf) + " " + p)
                      .exitCode,
                  0);
        EXPECT_NE(RunCommand("OMP_THREAD_LIMIT=1 tesseract " + Quote(png) + " - 2>/dev/null")
                      .out.find("delivery"),
                  std::string::npos);
    }
}

// Pages stored sideways or upside down stand upright by their text, turned
// by /Rotate with their bytes unchanged; a photo without text is left as
// it stands, and not named unsure (it has no text to be unsure of). Without
// the orientation data the run is refused before anything is written.
TEST_F(ScanTest, AutoOrientStandsPagesUprightByTheirText) {
    const std::vector<std::string> files = {Make("scan-text", "upright.jpg"),
                                            Make("scan-text-90", "left.jpg"),
                                            Make("scan-text-180", "upside-down.jpg"),
                                            Make("scan-text-270", "right.jpg"),
                                            Make("scan-photo", "photo.jpg"),
                                            Make("scan-sparse-270", "sparse.jpg"),
                                            dir / "camera.jpg"};
    // A photo without text that the camera recorded turned: its turn is
    // --auto-rotate's, and the run says so.
    WriteJpeg(files.back(), {.width = 64, .height = 48, .exifOrientation = 6});
    const std::string pdf = dir / "upright.pdf";
    const RunResult r = Convert("--auto-orient --verify", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("page 7: the camera recorded them turned, which turning by the text does "
                         "not follow; \"Turn photos upright as the camera recorded\" "
                         "(--auto-rotate) does"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("verified"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("turned upright by their text: pages 2-4, 6"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("no sure orientation"), std::string::npos) << r.out;
    for (int page = 1; page <= 4; ++page) {
        const Image drawn = Draw(pdf, page);
        EXPECT_LT(drawn.width, drawn.height) << page;
        if (page != 2 && page != 3) continue;  // read back: one sideways, one upside down
        const std::string png = dir / ("page" + std::to_string(page) + ".png");
        ASSERT_EQ(RunCommand("mutool draw -q -r 100 -o " + Quote(png) + " " + Quote(pdf) + " " +
                             std::to_string(page))
                      .exitCode,
                  0);
        const RunResult read =
            RunCommand("OMP_THREAD_LIMIT=1 tesseract " + Quote(png) + " - 2>/dev/null");
        EXPECT_NE(read.out.find("delivery address"), std::string::npos) << page << read.out;
    }

    // Tesseract's data without "osd": refused, naming the package, no PDF.
    const std::string data = dir / "tessdata", refused = dir / "refused.pdf";
    ASSERT_EQ(RunCommand("mkdir " + Quote(data) + " && ln -s /usr/share/tesseract-ocr/5/tessdata/" +
                         "eng.traineddata " + Quote(data))
                  .exitCode,
              0);
    const RunResult without =
        RunCommand("TESSDATA_PREFIX=" + Quote(dir.path()) + " " + Quote(kCli) +
                   " --auto-orient -o " + Quote(refused) + " " + Quote(files[0]) + " 2>&1");
    EXPECT_NE(without.exitCode, 0);
    // The data is looked for where TESSDATA_PREFIX points, and said so.
    EXPECT_NE(without.out.find("'osd.traineddata' is not in '" + dir.path() +
                               "', where TESSDATA_PREFIX points"),
              std::string::npos)
        << without.out;
    EXPECT_FALSE(Exists(refused));
}

// The angle (degrees, as MuPDF draws the page) at which the ink of a drawn
// page falls most sharply into rows: a projection-profile measure of skew.
double DrawnSkew(const Image& page) {
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.rgb[static_cast<std::size_t>(y * page.width + x) * 3] < 100)
                ink.emplace_back(x, y);
    double best = 0, bestScore = -1;
    for (double a = -4; a <= 4.001; a += 0.05) {
        const double t = std::tan(a * 3.14159265358979 / 180);
        std::vector<int> rows(static_cast<std::size_t>(page.height + 2 * page.width / 10 + 2));
        for (const auto& [x, y] : ink)
            ++rows[static_cast<std::size_t>(std::lround(y + x * t) + page.width / 10 + 1)];
        double score = 0;
        for (std::size_t r = 1; r < rows.size(); ++r) score += std::pow(rows[r] - rows[r - 1], 2);
        if (score > bestScore) best = a, bestScore = score;
    }
    return best;
}

// Crooked pages are drawn straight (a sideways one after --auto-orient
// stands it up), their bytes unchanged, their words where the straight
// page has them.
TEST_F(ScanTest, DeskewIsBoundedInMemoryAndInPages) {
    // A 631-byte JPEG whose header claims 60000 x 60000 pixels is refused
    // before anything is allocated, named, under a 2 GB address space.
    auto bytes = MakeJpeg({.width = 16, .height = 16});
    ClaimFrameSide(bytes, 60000);
    const std::string huge = dir / "huge.jpg", pdf = dir / "out.pdf";
    WriteFile(huge, bytes);
#ifndef TOLVANE_SANITIZED
    const std::string limit = "ulimit -v 2000000; ";
#else
    const std::string limit;  // AddressSanitizer cannot start under a limit
#endif
    RunResult r = RunCommand("(" + limit + Quote(kCli) + " --deskew -o " + Quote(pdf) + " " +
                             Quote(huge) + " 2>&1)");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "tolvane-cli: refused '" + huge +
                         "': a picture of 60000 x 60000 pixels is larger than the 220 megapixels "
                         "a picture may have; no PDF written\n");
    EXPECT_FALSE(Exists(pdf));

    // Each page of a long TIFF is read once, not after walking every page
    // before it again: 20,000 pages finish in seconds, well within the
    // guard's minute (walking them anew for each page takes ten).
    const std::string many = Make("tiff-many-20000", "many.tif");
    r = RunCommand("timeout 60 " + Quote(kCli) + " --all-formats --deskew -o " + Quote(pdf) + " " +
                   Quote(many) + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(RunCommand("qpdf --show-npages " + Quote(pdf)).out, "20000\n");
}

TEST_F(ScanTest, DeskewDrawsCrookedPagesStraight) {
    const std::vector<std::string> files = {Make("scan-text", "straight.jpg"),
                                            Make("scan-text-skew", "crooked.jpg"),
                                            Make("scan-text-skew-90", "crooked-sideways.jpg")};
    const std::string pdf = dir / "straight.pdf";
    const RunResult r = Convert("--deskew --auto-orient --verify --ocr eng", pdf, files);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("verified"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("straightened: pages 2-3"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("turned upright by their text: page 3"), std::string::npos) << r.out;
    EXPECT_NEAR(DrawnSkew(Draw(files[1], 1)), 2.5, 0.3);  // the measure sees the crooked one
    for (int page = 1; page <= 3; ++page) {
        const Image drawn = Draw(pdf, page);
        EXPECT_LT(drawn.width, drawn.height) << page;
        EXPECT_LT(std::abs(DrawnSkew(drawn)), 0.3) << page;
    }
    // The first "invoice" stands where the straight page has it.
    const RunResult boxes = RunCommand("pdftotext -bbox " + Quote(pdf) + " -");
    std::vector<double> top;
    for (std::size_t at = 0; (at = boxes.out.find(">invoice<", at)) != std::string::npos; ++at) {
        if (top.size() == 3) break;
        const std::size_t page = boxes.out.rfind("<page ", at);
        if (!top.empty() && boxes.out.find(">invoice<", page) != at) continue;
        top.push_back(std::stod(boxes.out.substr(boxes.out.rfind("yMin=\"", at) + 6)));
    }
    ASSERT_GE(top.size(), 2u) << boxes.out;
    EXPECT_NEAR(top[1], top[0], 4);
    // The crooked pages are read straightened, their words placed over the
    // print as it is drawn.
    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        ExpectWordOverItsInk(pdf, page, "delivery");
    }
}

}  // namespace
