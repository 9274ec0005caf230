// tolvane-cli end to end: exit codes and messages on real files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "tests/support/test_support.h"

using namespace testing_support;

namespace {

const std::string kCli = TOLVANE_CLI;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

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
    const std::string wide = dir / "wide.jpg";
    WriteJpeg(wide, {.width = 300, .height = 20});
    const std::string wideAt1 = dir / "wide1dpi.jpg";
    WriteJpeg(wideAt1, {.width = 300, .height = 20, .jfifDpi = 1});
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
        {"-o " + Quote(out) + " --jobs 0 " + Quote(a), 4,
         "tolvane-cli: --jobs wants a whole number from 1 to 256, not '0'\n"},
        {"--bogus", 4, "tolvane-cli: unknown option '--bogus'\n"},
        // A near miss is answered with the option meant.
        {"-o " + Quote(out) + " --page-sise A4 " + Quote(a), 4,
         "tolvane-cli: unknown option '--page-sise'; did you mean --page-size?\n"},
        {"-o " + Quote(out) + " --deskw " + Quote(a), 4,
         "tolvane-cli: unknown option '--deskw'; did you mean --deskew?\n"},
        // A stream cannot be read back.
        {"--verify -o - " + Quote(a), 4,
         "tolvane-cli: --verify reads the new PDF back, which standard output does not allow; "
         "write to a file\n"},
        // A density whose page no reader shows (a is 64 x 48).
        {"-o " + Quote(out) + " --dpi 1 " + Quote(a) + " " + Quote(wide), 1,
         "tolvane-cli: refused '" + wide +
             "': at 1 dpi its page would be 21600 x 1440 pt, outside 1 pt to 200 in a side; no "
             "PDF written\n"},
        {"-o " + Quote(out) + " --dpi auto " + Quote(wideAt1), 1,
         "tolvane-cli: refused '" + wideAt1 +
             "': at 1 dpi (its own) its page would be 21600 x 1440 pt, outside 1 pt to 200 in a "
             "side; no PDF written\n"},
        {"-o " + Quote(out) + " --dpi 100000 " + Quote(a), 1,
         "tolvane-cli: refused '" + a +
             "': at 100000 dpi its page would be 0.0461 x 0.0346 pt, outside 1 pt to 200 in a "
             "side; no PDF written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.out.substr(0, c.message.size()), c.message);
        EXPECT_FALSE(Exists(out));
    }
}

// The names people bring from img2pdf and ocrmypdf do what ours do.
TEST_F(CliTest, OtherToolsNamesAreTaken) {
    const std::string other = dir / "other.pdf";
    ASSERT_EQ(Cli("-o " + Quote(out) + " --page-size A4 " + Quote(a)).exitCode, 0);
    ASSERT_EQ(Cli("-o " + Quote(other) + " --pagesize A4 " + Quote(a)).exitCode, 0);
    EXPECT_EQ(ReadFile(out), ReadFile(other));
    const RunResult help = Cli("--help");
    EXPECT_NE(help.out.find("--auto-orient,--rotate-pages"), std::string::npos) << help.out;
    ::unlink(out.c_str());
}

TEST_F(CliTest, ResizesWithTheGivenSizeAndReportsDamagedSources) {
    RunResult r = Cli("-o " + Quote(out) + " --resize 32x0 --quality 80 --filter tent " + Quote(a));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto bytes = ReadFile(out);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("/MediaBox [ 0 0 32 24 ]"),
              std::string::npos);

    const std::string png = dir / "png.jpg";
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13});
    // A file that is not a JPEG ends the run as one that cannot be decoded
    // does, named with the option that takes it; left out when asked.
    for (const std::string& files : {Quote(png), Quote(png) + " " + Quote(a)}) {
        r = Cli("-o " + Quote(dir / "other.pdf") + " --resize 32x0 " + files);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_EQ(r.out, "tolvane-cli: refused '" + png +
                             "': not a JPEG file (it is a PNG); no PDF written\n"
                             "tolvane-cli: --all-formats takes it\n");
        EXPECT_FALSE(Exists(dir / "other.pdf"));
    }
    r = Cli("-o " + Quote(dir / "other.pdf") + " --resize 32x0 --skip-unusable " + Quote(png) +
            " " + Quote(a));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "tolvane-cli: skipped '" + png + "': not a JPEG file (it is a PNG)\n");
}

TEST_F(CliTest, ACutJpegIsSaidAndLeftOutWhenAsked) {
    auto bytes = MakeJpeg({.width = 256, .height = 256, .quality = 100});
    const std::string cut = dir / "cut.jpg", trailer = dir / "trailer.jpg";
    WriteFile(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
    // Bytes after the end marker (a phone's video, say) are no damage.
    bytes.insert(bytes.end(), {'v', 'i', 'd', 'e', 'o'});
    WriteFile(trailer, bytes);
    const std::string files = Quote(a) + " " + Quote(cut) + " " + Quote(trailer);
    const std::string said =
        "tolvane-cli: warning: '" + cut + "' ends early: part of its page will be grey";
    for (const std::string mode : {"", "--resize 32x32 "}) {
        SCOPED_TRACE(mode);
        // Taken as it is, and said.
        RunResult r = Cli(mode + "-o " + Quote(out) + " " + files);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find(said), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("trailer.jpg"), std::string::npos) << r.out;
        EXPECT_NE(Text(ReadFile(out)).find("/Count 3"), std::string::npos);
        // Left out with the unusable ones.
        r = Cli(mode + "--skip-unusable -o " + Quote(out) + " " + files);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("skipped '" + cut + "': it ends early"), std::string::npos) << r.out;
        EXPECT_NE(Text(ReadFile(out)).find("/Count 2"), std::string::npos);
    }
}

TEST_F(CliTest, EveryRefusedFileIsNamedWithWhatWouldTakeIt) {
    const std::string png = dir / "shot.jpg", text = dir / "note.jpg";
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13});
    WriteFile(text, {'h', 'e', 'l', 'l', 'o'});
    const RunResult r = Cli("-o " + Quote(out) + " " + Quote(a) + " " + Quote(gray) + " " +
                            Quote(png) + " " + Quote(text));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "tolvane-cli: refused '" + gray +
                         "': not a supported JPEG (baseline or progressive, with 3 or 4 colour "
                         "components); no PDF written\n"
                         "tolvane-cli: it is grayscale; --accept-gray takes it\n"
                         "tolvane-cli: refused '" +
                         png +
                         "': not a JPEG file (it is a PNG)\n"
                         "tolvane-cli: --all-formats takes it\n"
                         "tolvane-cli: refused '" +
                         text + "': not a JPEG file (it is a text file)\n");
    EXPECT_FALSE(Exists(out));
}

// Runs that use a temp folder of the test's own, so what they leave there
// can be seen.
class CliRunTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        tmp = dir / "tmp";
        std::filesystem::create_directory(tmp);
    }
    std::string Env() const { return "TMPDIR=" + Quote(tmp) + " "; }
    // Where this user's runs make their folders.
    std::string Runs() const { return tmp + "/tolvane-" + std::to_string(::getuid()); }
    RunResult Run(const std::string& args) { return RunCommand(Env() + Quote(kCli) + " " + args); }
    // Everything below the temp folder but this user's (empty) folder.
    std::vector<std::string> TempLeftovers() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp))
            if (!e.is_directory() || e.path().filename().string().rfind("tolvane-", 0) != 0)
                names.push_back(e.path().string());
        return names;
    }
    // Runs a small "Same size" job started with SIGHUP blocked and pending,
    // and `ignored` (as nohup leaves it) or not; returns its exit code.
    int RunWithHangUpPending(bool ignored) {
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            ::setenv("TMPDIR", tmp.c_str(), 1);
            if (ignored) ::signal(SIGHUP, SIG_IGN);
            sigset_t hup;
            sigemptyset(&hup);
            sigaddset(&hup, SIGHUP);
            sigprocmask(SIG_BLOCK, &hup, nullptr);
            ::raise(SIGHUP);  // blocked, so it stays pending even when ignored
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execl(kCli.c_str(), kCli.c_str(), "-o", out.c_str(), "--resize", "10x0", a.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    // A list of large pictures: long enough a run to be interrupted.
    std::string LongRun(const std::string& output) {
        const std::string big = dir / "big.jpg";
        if (!Exists(big)) WriteJpeg(big, {.width = 2000, .height = 1500});
        std::string args = "-o " + Quote(output) + " --resize 1000x0";
        for (int i = 0; i < 400; ++i) args += " " + Quote(big);
        return args;
    }
    std::string tmp;
};

TEST_F(CliRunTest, ConcurrentRunsEachGiveTheirSoloResult) {
    // Three sets of different pictures; each run alone first, then three at
    // once over the same set and over different sets, a few rounds.
    std::vector<std::string> sets[3];
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 6; ++i) {
            const std::string name =
                dir / ("s" + std::to_string(s) + "_" + std::to_string(i) + ".jpg");
            const int components = i % 3 ? 3 : 4;
            WriteJpeg(name,
                      {.width = 120 + 10 * i,
                       .height = 90 + 7 * s,
                       .components = components,
                       .pixel = [s, i, components](int x, int y, std::uint8_t* p) {
                           for (int c = 0; c < components; ++c)
                               p[c] = static_cast<std::uint8_t>(x * (s + 1) + y * (i + 2) + 40 * c);
                       }});
            sets[s].push_back(name);
        }
    auto args = [&](const std::vector<std::string>& files, const std::string& mode,
                    const std::string& output) {
        std::string line = mode + " -o " + Quote(output);
        for (const std::string& f : files) line += " " + Quote(f);
        return line;
    };
    for (const std::string mode : {"--resize 0x0", "--resize 64x0", ""}) {
        SCOPED_TRACE(mode);
        std::vector<std::uint8_t> solo[3];
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(Run(args(sets[s], mode, dir / "solo.pdf")).exitCode, 0);
            solo[s] = ReadFile(dir / "solo.pdf");
        }
        for (bool sameInputs : {true, false})
            for (int round = 0; round < 3; ++round) {
                std::string line = "(";
                for (int r = 0; r < 3; ++r)
                    line += Env() + Quote(kCli) + " " +
                            args(sets[sameInputs ? 0 : r], mode,
                                 dir / ("run" + std::to_string(r) + ".pdf")) +
                            " & ";
                const RunResult result = RunCommand(line + "wait)");
                EXPECT_EQ(result.out, "");
                for (int r = 0; r < 3; ++r)
                    EXPECT_EQ(ReadFile(dir / ("run" + std::to_string(r) + ".pdf")),
                              solo[sameInputs ? 0 : r])
                        << "run " << r << (sameInputs ? " over the same inputs" : "");
            }
    }
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, StopSignalsLeaveNothingAndKeepTheOutput) {
    for (const char* signal : {"INT", "TERM", "HUP", "QUIT"}) {
        SCOPED_TRACE(signal);
        WriteFile(out, {'o', 'l', 'd'});
        // timeout sends it: a shell's background job starts with SIGINT and
        // SIGQUIT ignored.
        const RunResult r = RunCommand(Env() + "timeout --preserve-status -s " + signal + " 1 " +
                                       Quote(kCli) + " " + LongRun(out));
        EXPECT_EQ(r.exitCode, 3) << r.out;
        EXPECT_EQ(r.out, "tolvane-cli: stopped; no PDF written\n");
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
        EXPECT_EQ(dir.List(),
                  (std::vector<std::string>{"a.jpg", "big.jpg", "gray.jpg", "out.pdf", "tmp"}));
    }
}

TEST_F(CliRunTest, ASignalThatCameBeforeTheJobStillStopsIt) {
    // SIGHUP blocked and pending when the program starts: it arrives once the
    // handlers are in, before the job has begun.
    EXPECT_EQ(RunWithHangUpPending(false), 3);
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, UnderNohupAClosedTerminalDoesNotStopTheRun) {
    // Ignored at start, SIGHUP stays ignored: the run finishes. First the
    // signal while the run is under way, as nohup and a closed terminal give
    // it; then one pending from before the start, which is certain to come
    // while the program runs.
    std::string args = " -o " + Quote(out) + " --resize 1000x0 --jobs 1";
    const std::string big = dir / "big.jpg";
    WriteJpeg(big, {.width = 2000, .height = 1500});
    for (int i = 0; i < 20; ++i) args += " " + Quote(big);
    const RunResult r = RunCommand(Env() + "nohup " + Quote(kCli) + args + " >/dev/null 2>&1" +
                                   SignalOnceAtWork(Runs(), "HUP"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
    ::unlink(out.c_str());

    EXPECT_EQ(RunWithHangUpPending(true), 0);
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, AKilledRunLeavesNothingTheNextRunKeeps) {
    const RunResult killed =
        RunCommand(Env() + "timeout -s KILL 1 " + Quote(kCli) + " " + LongRun(out));
    EXPECT_NE(killed.exitCode, 0);
    // The killed run's output never had a name; its copies go with the next
    // run, whichever size mode it has.
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.jpg", "big.jpg", "gray.jpg", "tmp"}));
    EXPECT_NE(TempLeftovers(), std::vector<std::string>{});
    ASSERT_EQ(Run("-o " + Quote(out) + " " + Quote(a)).exitCode, 0);
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, NothingLeftToEmbedKeepsTheOutput) {
    WriteFile(out, {'o', 'l', 'd'});
    const std::string missing = dir / "typo/missing.jpg";
    RunResult r =
        Run("-o " + Quote(out) + " --resize 800x0 " + Quote(missing) + " " + Quote(dir.path()));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "tolvane-cli: skipped '" + missing + "': no such file\n" +
                         "tolvane-cli: skipped '" + dir.path() + "': not a regular file\n" +
                         "tolvane-cli: no source gave a page; no PDF written\n");
    EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

    // Some left: the run goes on and names what it skipped.
    r = Run("-o " + Quote(out) + " --resize 10x0 " + Quote(missing) + " " + Quote(a));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "tolvane-cli: skipped '" + missing + "': no such file\n");
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, StreamsIntoStandardOutputAndPipes) {
    const std::string fromStdout = dir / "stdout.pdf";
    ASSERT_EQ(RunCommand(Quote(kCli) + " -o - " + Quote(a) + " > " + Quote(fromStdout)).exitCode,
              0);
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(fromStdout)).exitCode, 0);

    const std::string fifo = dir / "fifo", fromFifo = dir / "fifo.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const RunResult r = RunCommand("(cat " + Quote(fifo) + " > " + Quote(fromFifo) + " & " +
                                   Quote(kCli) + " -o " + Quote(fifo) + " " + Quote(a) + "; wait)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ReadFile(fromFifo), ReadFile(fromStdout));
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(fromFifo)).exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced by a file";
}

TEST_F(CliRunTest, OutputNamesThatAreHardForTheTemporary) {
    // An output that is one of the inputs is refused before anything happens.
    const std::vector<std::uint8_t> photo = ReadFile(a);
    RunResult r = Run("-o " + Quote(a) + " " + Quote(a));
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(r.out,
              "tolvane-cli: the output '" + a + "' is the input '" + a + "'; no PDF written\n");
    EXPECT_EQ(ReadFile(a), photo);
    // A name at the file system's limit works: the temporary's is short.
    const std::string longName = dir / (std::string(251, 'n') + ".pdf");
    r = Run("-o " + Quote(longName) + " " + Quote(a));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(longName)).exitCode, 0);
}

TEST_F(CliRunTest, AHeaderClaimingAHugeFrameEndsWithAnErrorNamingTheFile) {
#ifdef TOLVANE_SANITIZED
    GTEST_SKIP() << "AddressSanitizer cannot start under an address-space limit";
#endif
    // Tiny progressive files whose headers claim huge frames: decoding one
    // keeps 2 bytes of coefficients per sample of the frame, the frame
    // held whole. Under a 1 GB address-space limit each run must end with
    // a clear error naming the file, re-encoded at its own size or
    // resampled, before anything is allocated for it.
    struct {
        const char* size;
        int side;
    } cases[] = {{"0x0", 65500}, {"800x0", 30000}};
    WriteFile(out, {'o', 'l', 'd'});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto bytes = MakeJpeg({.width = 16, .height = 16, .progressive = true});
        ClaimFrameSide(bytes, c.side);
        const std::string bomb = dir / "bomb.jpg";
        WriteFile(bomb, bytes);
        const RunResult r =
            RunCommand("(ulimit -v 1000000; " + Env() + Quote(kCli) + " -o " + Quote(out) +
                       " --resize " + c.size + " " + Quote(bomb) + ")");
        EXPECT_EQ(r.exitCode, 4) << r.out;
        const std::string side = std::to_string(c.side);
        EXPECT_EQ(r.out, "tolvane-cli: '" + bomb + "': a picture of " + side + " x " + side +
                             " pixels is larger than the 220 megapixels a picture may have\n");
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
    }
}

// Runs the CLI with `args`, its temp folder `tmpdir` and its standard error
// in `err`; its exit code and the most memory it held, in kB, as the kernel
// counted it.
struct Measured {
    int exitCode = -1;
    long peakKb = 0;
};
Measured RunMeasured(const std::vector<std::string>& args, const std::string& tmpdir,
                     const std::string& err) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(kCli.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(kCli.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

TEST_F(CliRunTest, AFrameClaimingMoreThanAPictureMayHaveIsRefusedByEveryOptionThatReadsIt) {
    // Files that claim huge frames: a photo's header padded with scan data
    // to 10 MB claiming 30000 x 30000, a 66 kB noise picture claiming
    // 32000 x 32000, a few hundred bytes claiming 65500 x 65500. Every option
    // that decodes pictures refuses them as the scan paths do, before
    // anything is allocated for them, in well under 300 MB, with 40 workers
    // on 40 of them too.
    std::uint32_t seed = 7;
    auto noise = [&seed](int, int, std::uint8_t* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    };
    struct Claim {
        std::string name;
        int side;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Claim> claims = {
        {"padded.jpg", 30000,
         MakeJpeg({.width = 256, .height = 256, .quality = 95, .pixel = noise})},
        {"noise.jpg", 32000,
         MakeJpeg({.width = 160, .height = 160, .quality = 95, .pixel = noise})},
        {"tiny.jpg", 65500, MakeJpeg({.width = 16, .height = 16})}};
    std::vector<std::uint8_t>& padded = claims[0].bytes;
    padded.resize(padded.size() - 2);  // its end of image goes after the padding
    while (padded.size() < 10'000'000 - 2)
        padded.push_back(static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 25));
    padded.insert(padded.end(), {0xFF, 0xD9});
    const std::string err = dir / "err.txt";
    for (Claim& claim : claims) {
        ClaimFrameSide(claim.bytes, claim.side);
        const std::string file = dir / claim.name;
        WriteFile(file, claim.bytes);
        const std::string side = std::to_string(claim.side);
        const std::string why = "a picture of " + side + " x " + side +
                                " pixels is larger than the 220 megapixels a picture may have";
        for (const std::vector<std::string>& option :
             {std::vector<std::string>{"--max-size", "1MB"},
              {"--max-dpi", "50"},
              {"--auto-orient"},
              {"--ocr", "eng"},
              {"--scan", "bw"},
              {"--deskew"}}) {
            SCOPED_TRACE(claim.name + " " + option[0]);
            std::vector<std::string> args = option;
            args.insert(args.end(), {"-o", out, file});
            const Measured run = RunMeasured(args, tmp, err);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(Text(ReadFile(err)),
                      "tolvane-cli: refused '" + file + "': " + why + "; no PDF written\n");
#ifndef TOLVANE_SANITIZED
            EXPECT_LT(run.peakKb, 300 * 1024);
#endif
        }
    }
    std::vector<std::string> args = {"--jobs", "40", "--max-dpi", "50", "-o", out};
    for (int k = 0; k < 40; ++k) {
        args.push_back(dir / ("copy" + std::to_string(k) + ".jpg"));
        WriteFile(args.back(), claims[1].bytes);
    }
    const Measured many = RunMeasured(args, tmp, err);
    EXPECT_EQ(many.exitCode, 1);
    const std::string said = Text(ReadFile(err));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 40) << said;
    EXPECT_EQ(said.rfind("tolvane-cli: refused '" + args[6] + "': a picture of 32000 x 32000", 0),
              0u);
#ifndef TOLVANE_SANITIZED
    EXPECT_LT(many.peakKb, 300 * 1024);
#endif
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
}

TEST_F(CliRunTest, WriteErrorsNameTheUsersFiles) {
    // A file size limit stands in for a full disk: the PDF, or in "Same
    // size" the copy, cannot be written. Errors name the output or the
    // source, never a temporary.
    const std::string big = dir / "big.jpg";
    WriteJpeg(big, {.width = 600, .height = 400, .quality = 100});
    struct {
        std::string args;
        int code;
        std::string message;
    } cases[] = {
        {"", 2, "tolvane-cli: cannot write '" + out + "': File too large; no PDF written\n"},
        // The temp folder failing is the machine's fault: the run ends as a
        // failed write does, and no picture is left out for it.
        {"--resize 0x0 --quality 100", 2,
         "tolvane-cli: cannot write in the temp folder '" + tmp +
             "': File too large; no PDF written\n"},
        {"--resize 0x0 --quality 100 --skip-unusable", 2,
         "tolvane-cli: cannot write in the temp folder '" + tmp +
             "': File too large; no PDF written\n"},
        {"--scan gray --quality 100 --skip-unusable", 2,
         "tolvane-cli: cannot write in the temp folder '" + tmp +
             "': File too large; no PDF written\n"},
        {"--all-formats --scan gray --quality 100 --deskew --skip-unusable", 2,
         "tolvane-cli: cannot write in the temp folder '" + tmp +
             "': File too large; no PDF written\n"},
    };
    WriteFile(out, {'o', 'l', 'd'});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = RunCommand("(trap '' XFSZ; ulimit -f 20; " + Env() + Quote(kCli) +
                                       " -o " + Quote(out) + " " + c.args + " " + Quote(big) + ")");
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.out, c.message);
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(TempLeftovers(), std::vector<std::string>{});
    }
    // A temp folder where nothing can be made (in /proc not even root can).
    const RunResult r = RunCommand("TMPDIR=/proc " + Quote(kCli) + " -o " + Quote(out) +
                                   " --resize 10x0 --skip-unusable " + Quote(big));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out.rfind("tolvane-cli: cannot make a folder for this run in the temp folder "
                          "'/proc': ",
                          0),
              0u)
        << r.out;
    EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

TEST_F(CliTest, HelpDocumentsTheOptions) {
    const RunResult r = Cli("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--output", "--resize", "--quality", "--filter", "Exit status"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;

    // The manual page names the same long options as the help.
    auto options = [](std::string text) {
        std::set<std::string> found;
        for (std::size_t at = 0; (at = text.find("\\-", at)) != std::string::npos;)
            text.erase(at, 1);  // roff's "\-" is a "-"
        const std::regex option("--[a-z][a-z0-9-]*[a-z0-9]");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        found.erase("--opt");  // the page's "--opt value", which says how values are given
        return found;
    };
    const auto page = ReadFile(TOLVANE_CLI_MAN_PAGE);
    EXPECT_EQ(options(r.out), options(std::string(page.begin(), page.end())));
}

}  // namespace
