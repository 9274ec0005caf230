// tolvane-cli end to end: exit codes and messages on real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a = dir / "a.jpg";
        WriteJpeg(a, {.width = 64, .height = 48});
        gray = dir / "gray.jpg";
        WriteJpeg(gray, {.components = 1});
        out = dir / "out.pdf";
    }
    RunResult Cli(const std::string& args) { return RunCommand(Quote(kCli) + " " + args); }
    TempDir dir;
    std::string a, gray, out;
};

TEST_F(CliTest, WritesThePdf) {
    const RunResult r = Cli("-o " + Quote(out) + " " + Quote(a) + " " + Quote(a));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");  // no terminal: no progress bar
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
}

TEST_F(CliTest, ExitCodesAndMessages) {
    struct {
        std::string args;
        int code;
        std::string message;
    } cases[] = {
        {"-o " + Quote(out) + " " + Quote(a) + " " + Quote(dir / "missing.jpg"), 1,
         "tolvane-cli: refused '" + dir / "missing.jpg" + "': no such file; no PDF written\n"},
        {"-o " + Quote(out) + " " + Quote(gray), 1,
         "tolvane-cli: refused '" + gray +
             "': not a supported JPEG (baseline or progressive, with 3 or 4 colour components); "
             "no PDF written\n"},
        {"-o " + Quote(out) + " " + Quote(dir.path()), 1,
         "tolvane-cli: refused '" + dir.path() + "': not a regular file; no PDF written\n"},
        {"-o /nonexistent-folder/y.pdf " + Quote(a), 4,
         "tolvane-cli: cannot create '/nonexistent-folder/y.pdf': No such file or directory\n"},
        {Quote(a), 4, "tolvane-cli: no output file given (-o OUTPUT.pdf)\n"},
        {"-o " + Quote(out), 4, "tolvane-cli: no input files given\n"},
        {"-o " + Quote(out) + " --quality 0 " + Quote(a), 4,
         "tolvane-cli: --quality wants a whole number from 1 to 100, not '0'\n"},
        {"-o " + Quote(out) + " --resize 800 " + Quote(a), 4,
         "tolvane-cli: --resize wants WIDTHxHEIGHT with whole numbers from 0 to 65535, not "
         "'800'\n"},
        {"-o " + Quote(out) + " --filter box " + Quote(a), 4,
         "tolvane-cli: --filter wants 'lanczos3' or 'tent', not 'box'\n"},
        {"--bogus", 4, "tolvane-cli: unknown option '--bogus'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.out.substr(0, c.message.size()), c.message);
        EXPECT_FALSE(Exists(out));
    }
}

TEST_F(CliTest, ResizesWithTheGivenSizeAndReportsDamagedSources) {
    RunResult r = Cli("-o " + Quote(out) + " --resize 32x0 --quality 80 --filter tent " + Quote(a));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto bytes = ReadFile(out);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("/MediaBox [ 0 0 32 24 ]"),
              std::string::npos);

    const std::string png = dir / "png.jpg";
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13});
    r = Cli("-o " + Quote(dir / "other.pdf") + " --resize 32x0 " + Quote(png));
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(r.out.rfind("tolvane-cli: '" + png + "': Not a JPEG file", 0), 0u) << r.out;
    EXPECT_FALSE(Exists(dir / "other.pdf"));
}

TEST_F(CliTest, InterruptStopsWithoutTouchingTheOutput) {
    // A run long enough to be interrupted: many resizes of one large picture.
    const std::string big = dir / "big.jpg";
    WriteJpeg(big, {.width = 2000, .height = 1500});
    WriteFile(out, {'o', 'l', 'd'});
    std::string args = "-o " + Quote(out) + " --resize 1000x0";
    for (int i = 0; i < 400; ++i) args += " " + Quote(big);
    // Copies go to a temp folder of this test's own.
    const std::string tmp = dir / "tmp";
    std::filesystem::create_directory(tmp);
    const RunResult r =
        RunCommand("TMPDIR=" + Quote(tmp) + " timeout --preserve-status -s INT 1.5 " + Quote(kCli) +
                   " " + args);
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_EQ(r.out, "tolvane-cli: stopped; no PDF written\n");
    EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(dir.List(),
              (std::vector<std::string>{"a.jpg", "big.jpg", "gray.jpg", "out.pdf", "tmp"}));
}

TEST_F(CliTest, HelpDocumentsTheOptions) {
    const RunResult r = Cli("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--output", "--resize", "--quality", "--filter", "Exit status"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

}  // namespace
