// tolvane-cli end to end: exit codes and messages on real files.
#include <gtest/gtest.h>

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
         "tolvane-cli: cannot read '" + dir / "missing.jpg" +
             "': No such file or directory; no PDF written\n"},
        {"-o " + Quote(out) + " " + Quote(gray), 1,
         "tolvane-cli: '" + gray +
             "' is not a supported JPEG (baseline or progressive, with 3 or 4 colour components); "
             "no PDF written\n"},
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

TEST_F(CliTest, HelpDocumentsTheOptions) {
    const RunResult r = Cli("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--output", "--resize", "--quality", "--filter", "Exit status"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

}  // namespace
