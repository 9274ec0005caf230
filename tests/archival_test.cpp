// Archival PDFs end to end: what tolvane-cli --pdfa makes of each
// combination of options is judged by Apache PDFBox's Preflight (PDF/A-1b)
// and qpdf; PDF/A-2b, which Preflight does not judge, is judged as 1b
// wherever it has nothing 1b lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;
const std::string kPictures = TOLVANE_PICTURES_SCRIPT;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class ArchivalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteJpeg(dir / "photo.jpg", {.width = 64, .height = 48});
        WriteJpeg(dir / "turned.jpg", {.width = 48, .height = 64, .exifOrientation = 6});
        WriteJpeg(dir / "cmyk.jpg", {.width = 40, .height = 30, .components = 4});
        WriteJpeg(dir / "gray.jpg", {.width = 40, .height = 30, .components = 1});
        for (const auto& [kind, name] : {std::pair{"jpeg-adobe-rgb", "adobe.jpg"},
                                         {"jpeg-icc-v4", "v4.jpg"},
                                         {"png-rgba", "alpha.png"},
                                         {"png-16", "deep.png"}}) {
            const RunResult r = RunCommand("/usr/bin/python3 " + Quote(kPictures) + " make " +
                                           kind + " " + Quote(dir / name));
            ASSERT_EQ(r.exitCode, 0) << r.out;
        }
        const RunResult words = RunCommand(
            "convert -size 600x200 xc:white -fill black -font DejaVu-Sans -pointsize 40 "
            "-annotate +40+100 'Invoice 4711' -type TrueColor " +
            Quote(dir / "words.jpg"));
        ASSERT_EQ(words.exitCode, 0) << words.out;
    }
    std::string In(const std::string& name) { return Quote(dir / name); }
    // Preflight's verdict on `pdf` as PDF/A-1b: its last lines.
    std::string Preflight(const std::string& pdf) {
        const std::string jars =
            "/usr/share/java/preflight.jar:/usr/share/java/pdfbox2.jar:/usr/share/java/"
            "xmpbox.jar:/usr/share/java/fontbox2.jar:/usr/share/java/commons-logging.jar:/usr/"
            "share/java/javax.activation.jar:/usr/share/java/jaxb-api.jar";
        return RunCommand("java -cp " + jars + " org.apache.pdfbox.preflight.Validator_A1b " +
                          Quote(pdf) + " 2>&1 | grep -v -e WARNING -e '^[A-Z][a-z][a-z] [0-9]'")
            .out;
    }
    TempDir dir;
};

TEST_F(ArchivalTest, EveryCombinationOfOptionsIsValid) {
    struct Case {
        const char* name;
        std::string args;
        bool beyondOneB;  // holds what 1b cannot and 2b keeps (alpha, 16 bits, ICC 4)
    };
    const std::vector<Case> cases = {
        {"photos", In("photo.jpg") + " " + In("turned.jpg"), false},
        {"cmyk-gray", "--accept-gray " + In("cmyk.jpg") + " " + In("gray.jpg"), false},
        {"same-size", "--resize 32x24 " + In("photo.jpg") + " " + In("cmyk.jpg"), false},
        {"text-layer", "--ocr eng " + In("words.jpg"), false},
        {"details",
         "--title 'Zürich & <Ämter> 東京' --author 'Jörg \"J\" Ødegård' --subject 'Квитанции' "
         "--keywords 'tax, 2026' --bookmarks " +
             In("photo.jpg") + " " + In("cmyk.jpg"),
         false},
        {"kept-profiles", "--keep-icc " + In("adobe.jpg") + " " + In("v4.jpg"), true},
        {"alpha-16-bit", "--all-formats " + In("alpha.png") + " " + In("deep.png"), true},
        {"a4",
         "--page-size A4 --margin 15mm --auto-rotate " + In("turned.jpg") + " " + In("photo.jpg"),
         false},
        // Characters XML 1.0 cannot hold, and texts past a PDF/A string's
        // 65,535 bytes: Latin in the title, non-Latin in the keywords.
        {"unxmlable",
         "--title \"$(printf 'a\\357\\277\\276b\\357\\277\\277\\001c')\" " + In("photo.jpg"),
         false},
        {"long-texts",
         "--title \"$(printf 'x%.0s' $(seq 70000))\" --keywords \"$(printf '東%.0s' $(seq "
         "40000))\" " +
             In("photo.jpg"),
         false},
    };
    for (const Case& c : cases) {
        for (const std::string level : {"1b", "2b"}) {
            SCOPED_TRACE(std::string(c.name) + " " + level);
            const std::string pdf = dir / (std::string(c.name) + "-" + level + ".pdf");
            const RunResult r =
                RunCommand(Quote(kCli) + " --pdfa " + level + " -o " + Quote(pdf) + " " + c.args);
            ASSERT_EQ(r.exitCode, 0) << r.out;
            // PDF 1.4 knows colour profiles up to version 2.
            EXPECT_EQ(r.out.find("'" + dir / "v4.jpg" +
                                 "' is of ICC version 4, which PDF/A-1b "
                                 "cannot hold; left out") != std::string::npos,
                      level == "1b" && c.args.find("v4.jpg") != std::string::npos)
                << r.out;
            if (c.name == std::string("long-texts")) {
                EXPECT_NE(r.out.find("warning: the document's title: more than the 65,535 bytes "
                                     "a text of an archival PDF may hold; cut to its first 65535 "
                                     "characters"),
                          std::string::npos)
                    << r.out;
                EXPECT_NE(r.out.find("the document's keywords: more than the 65,535 bytes a text "
                                     "of an archival PDF may hold; cut to its first 32766 "
                                     "characters"),
                          std::string::npos)
                    << r.out;
            }
            const RunResult check = RunCommand("qpdf --check " + Quote(pdf));
            EXPECT_EQ(check.exitCode, 0) << check.out;
            std::string text = Text(ReadFile(pdf));
            EXPECT_NE(text.find("<pdfaid:part>" + level.substr(0, 1) + "</pdfaid:part>"),
                      std::string::npos);
            EXPECT_NE(text.find("/S /GTS_PDFA1"), std::string::npos);
            const bool keeps = text.find("/SMask") != std::string::npos ||
                               text.find("/BitsPerComponent 16") != std::string::npos;
            EXPECT_EQ(keeps, level == "2b" && c.name == std::string("alpha-16-bit"));
            if (level == "2b" && c.beyondOneB) continue;
            // The same file claiming part 1 must pass as it.
            if (level == "2b") {
                const std::string claim = "<pdfaid:part>2</pdfaid:part>";
                text.replace(text.find(claim), claim.size(), "<pdfaid:part>1</pdfaid:part>");
                WriteFile(pdf, std::vector<std::uint8_t>(text.begin(), text.end()));
            }
            EXPECT_NE(Preflight(pdf).find("is a valid PDF/A-1b file"), std::string::npos)
                << Preflight(pdf);
        }
    }
}

TEST_F(ArchivalTest, TheTextLayerAndTheDetailsReadBack) {
    const std::string pdf = dir / "read.pdf";
    const RunResult r =
        RunCommand(Quote(kCli) + " --pdfa 1b --ocr eng --title 'Zürich & <Ämter>' " +
                   "--verify -o " + Quote(pdf) + " " + In("words.jpg"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("metadata, output intent's colour profile"), std::string::npos) << r.out;
    EXPECT_NE(RunCommand("pdftotext " + Quote(pdf) + " -").out.find("Invoice 4711"),
              std::string::npos);
    EXPECT_NE(RunCommand("pdfinfo " + Quote(pdf)).out.find("Zürich & <Ämter>"), std::string::npos);
    EXPECT_NE(Text(ReadFile(pdf)).find("Zürich &amp; &lt;Ämter&gt;"), std::string::npos);
}

TEST_F(ArchivalTest, AMalformedSourceDateEpochIsAnError) {
    // The reproducible-builds convention: a value that is no whole number
    // of seconds is said, never replaced by the clock.
    const std::string pdf = dir / "dated.pdf";
    WriteFile(pdf, {'o', 'l', 'd'});
    for (const std::string value : {"-1", "abc", "1e3", "1.5", "99999999999999", " 12"}) {
        SCOPED_TRACE(value);
        const RunResult r = RunCommand("SOURCE_DATE_EPOCH=" + Quote(value) + " " + Quote(kCli) +
                                       " --pdfa 1b -o " + Quote(pdf) + " " + In("photo.jpg"));
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_EQ(r.out, "tolvane-cli: SOURCE_DATE_EPOCH is '" + value +
                             "', not a whole number of seconds since 1970 (0 to 253402300799)\n");
        EXPECT_EQ(Text(ReadFile(pdf)), "old");
    }
    // A good one dates the document; an empty one is no value at all.
    RunResult r = RunCommand("SOURCE_DATE_EPOCH=1700000000 " + Quote(kCli) + " --pdfa 1b -o " +
                             Quote(pdf) + " " + In("photo.jpg"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(Text(ReadFile(pdf)).find("/CreationDate (D:20231114221320Z)"), std::string::npos);
    r = RunCommand("SOURCE_DATE_EPOCH= " + Quote(kCli) + " --pdfa 1b -o " + Quote(pdf) + " " +
                   In("photo.jpg"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(ArchivalTest, UnderOneBPicturesAreLaidOnWhiteAtEightBits) {
    const std::string pdf = dir / "flat.pdf";
    ASSERT_EQ(RunCommand(Quote(kCli) + " --pdfa 1b --all-formats -o " + Quote(pdf) + " " +
                         In("alpha.png") + " " + In("deep.png"))
                  .exitCode,
              0);
    const std::string drawn = dir / "drawn-%d.ppm";
    ASSERT_EQ(RunCommand("mutool draw -q -r 72 -o " + Quote(drawn) + " " + Quote(pdf)).exitCode, 0);
    int page = 0;
    for (const std::string name : {"alpha.png", "deep.png"}) {
        SCOPED_TRACE(name);
        const std::string expected = dir / (name + ".ppm");
        ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quote(kPictures) + " pixels " + In(name) + " " +
                             Quote(expected))
                      .exitCode,
                  0);
        const Image want = ReadPpm(expected),
                    got = ReadPpm(dir / ("drawn-" + std::to_string(++page) + ".ppm"));
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        int worst = 0;
        for (std::size_t i = 0; i < want.rgb.size(); ++i)
            worst = std::max(worst, std::abs(int{want.rgb[i]} - int{got.rgb[i]}));
        EXPECT_LE(worst, 1);
    }
}

}  // namespace
