// The conversion job in "Original size" mode: results, progress calls, stop
// checkpoints, and what is left on disk.
#include "engine/convert.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/files.h"
#include "platform/pump.h"
#include "tests/support/progress_recorder.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using namespace tolvane;

namespace {

class ConvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_calls.clear();
        g_onCall = nullptr;
        a = dir / "a.jpg";
        b = dir / "b.jpg";
        WriteJpeg(a, {.width = 40, .height = 30});
        WriteJpeg(b, {.width = 20, .height = 50, .components = 4});
        out = dir / "out.pdf";
    }
    void TearDown() override {
        g_onCall = nullptr;
        SetPumpHook(nullptr);
    }
    std::int32_t Convert(const std::vector<std::string>& files, ConvertReport* report = nullptr) {
        return ConvertJpegsToPdf(files, out, &Record, false, 100, 0, 0, 0, report);
    }
    // An earlier PDF of the user's that a failed run must leave as it was.
    void PlaceEarlierOutput() { WriteFile(out, {'o', 'l', 'd'}); }
    void ExpectEarlierOutputKept() {
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(dir.List().size(), 3u) << "a temporary file was left behind";
    }
    std::int32_t Size(const std::string& p) {
        return static_cast<std::int32_t>(ReadFile(p).size());
    }

    TempDir dir;
    std::string a, b, out;
};

const Call kConverting{"converting..", 0, 0};
const Call kFinished{"Finished!", 0, 0};

TEST_F(ConvertTest, ProgressCallsInOrder) {
    ASSERT_EQ(Convert({a, b}), crDone);
    const std::int32_t total = Size(a) + Size(b);
    EXPECT_EQ(g_calls,
              (std::vector<Call>{kConverting, {a, total, Size(a)}, {b, total, total}, kFinished}));
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
}

TEST_F(ConvertTest, EmptyArgumentsReturnNoFilesWithoutProgress) {
    EXPECT_EQ(ConvertJpegsToPdf({}, out, &Record, false, 100, 0, 0, 0), crNoFiles);
    EXPECT_EQ(ConvertJpegsToPdf({a}, "", &Record, false, 100, 0, 0, 0), crNoFiles);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(Exists(out));
}

TEST_F(ConvertTest, RefusedEntryLeavesEarlierOutputAsItWas) {
    const std::string gray = dir / "gray.jpg", png = dir / "png.jpg";
    WriteJpeg(gray, {.components = 1});
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    for (const std::string& bad : {dir / "missing.jpg", gray, png, std::string()}) {
        SCOPED_TRACE(bad);
        g_calls.clear();
        PlaceEarlierOutput();
        ConvertReport report;
        EXPECT_EQ(Convert({a, bad, b}, &report), crNoFiles);
        EXPECT_EQ(report.failedFile, bad);
        EXPECT_EQ(g_calls, (std::vector<Call>{kConverting, kFinished}));
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(ConvertTest, FileLockedByAnotherOpenIsRefused) {
    PlaceEarlierOutput();
    const int fd = ::open(b.c_str(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Convert({a, b}), crNoFiles);
    ::close(fd);
    ExpectEarlierOutputKept();
}

TEST_F(ConvertTest, StopWhileProbingCreatesNoOutput) {
    PlaceEarlierOutput();
    g_onCall = [](const Call& c) {
        if (c.text == "converting..") ConvertStopRequested = true;
    };
    EXPECT_EQ(Convert({a, b}), crStopped);
    EXPECT_EQ(g_calls, (std::vector<Call>{kConverting, kFinished}));
    ExpectEarlierOutputKept();
}

TEST_F(ConvertTest, StopWhileWritingRemovesThePartialOutput) {
    PlaceEarlierOutput();
    g_onCall = [this](const Call& c) {
        if (c.text == a) ConvertStopRequested = true;
    };
    EXPECT_EQ(Convert({a, b}), crStopped);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[1].text, a);
    EXPECT_EQ(g_calls[2], kFinished);
    ExpectEarlierOutputKept();
}

TEST_F(ConvertTest, StopFromThePumpBeforeTheFirstKid) {
    // The pump runs on every call here; the first one that follows the probe
    // phase is after the last probe, so a stop set there hits the first
    // checkpoint of the writing phase.
    static int pumps;
    pumps = 0;
    SetPumpHook(
        [] {
            if (++pumps == 4) ConvertStopRequested = true;  // 2 measures, 2 probes
        },
        1, std::chrono::microseconds(0));
    EXPECT_EQ(Convert({a, b}), crStopped);
    EXPECT_EQ(g_calls, (std::vector<Call>{kConverting, kFinished}));
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(dir.List().size(), 2u);
}

TEST_F(ConvertTest, FileDeletedAfterProbingAborts) {
    PlaceEarlierOutput();
    g_onCall = [this](const Call& c) {
        if (c.text == a) ::unlink(b.c_str());
    };
    ConvertReport report;
    EXPECT_EQ(Convert({a, b}, &report), crAborted);
    EXPECT_NE(English(report.error).find(b), std::string::npos) << English(report.error);
    EXPECT_EQ(g_calls.back(), kFinished);
    EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.jpg", "out.pdf"}));
}

TEST_F(ConvertTest, ErrorFromPerImageProgressAbortsButOthersPropagate) {
    g_onCall = [this](const Call& c) {
        if (c.text == a) throw std::runtime_error("callback failed");
    };
    EXPECT_EQ(Convert({a, b}), crAborted);
    EXPECT_FALSE(Exists(out));

    g_onCall = [](const Call& c) {
        if (c.text == "converting..") throw std::runtime_error("callback failed");
    };
    EXPECT_THROW(Convert({a, b}), std::runtime_error);
    EXPECT_FALSE(Exists(out));
}

TEST_F(ConvertTest, OutputThatCannotBeCreatedRaisesAnError) {
    for (const std::string& target : {dir / "no/such/folder/out.pdf", dir.path()}) {
        g_calls.clear();
        try {
            ConvertJpegsToPdf({a}, target, &Record, false, 100, 0, 0, 0);
            ADD_FAILURE() << "no error for " << target;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot create '" + target + "'", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(g_calls, (std::vector<Call>{kConverting}));
    }
    // A read-only file is not replaced. Root may write anything, so there
    // the run is made by another user, in a folder open to it.
    PlaceEarlierOutput();
    ::chmod(out.c_str(), 0444);
    auto refused = [this] {
        try {
            Convert({a});
        } catch (const FileError&) {
            return true;
        }
        return false;
    };
    if (::getuid() != 0) {
        EXPECT_TRUE(refused());
    } else {
        ::chmod(dir.path().c_str(), 0777);
        ::chmod(a.c_str(), 0644);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            ::_exit(refused() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    ExpectEarlierOutputKept();
}

TEST_F(ConvertTest, DuplicatesGiveTwoImageObjects) {
    ASSERT_EQ(Convert({a, a}), crDone);
    const auto bytes = ReadFile(out);
    const std::string pdf(bytes.begin(), bytes.end());
    std::size_t images = 0;
    for (auto pos = pdf.find("/Subtype /Image"); pos != std::string::npos;
         pos = pdf.find("/Subtype /Image", pos + 1))
        ++images;
    EXPECT_EQ(images, 2u);
    EXPECT_NE(pdf.find("/Kids [ 3 0 R 4 0 R ]"), std::string::npos);
}

TEST_F(ConvertTest, ReplacesAnEarlierOutputKeepingItsPermissions) {
    PlaceEarlierOutput();
    ::chmod(out.c_str(), 0640);
    ASSERT_EQ(Convert({a}), crDone);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
    EXPECT_EQ(dir.List().size(), 3u);
}

TEST_F(ConvertTest, ALinkAtTheOutputIsWrittenThrough) {
    const std::string real = dir / "real.pdf";
    WriteFile(real, {'o', 'l', 'd'});
    ASSERT_EQ(::symlink(real.c_str(), out.c_str()), 0);
    ASSERT_EQ(Convert({a}), crDone);
    struct stat st {};
    ASSERT_EQ(::lstat(out.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(real)).exitCode, 0);
}

TEST_F(ConvertTest, FileBusyWhileMeasuredCountsZeroButIsEmbedded) {
    // Hold b exclusively while sizes are measured, let go at the first pump.
    static int holder;
    holder = ::open(b.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    SetPumpHook(
        [] {
            if (holder >= 0) ::close(holder);
            holder = -1;
        },
        1, std::chrono::microseconds(0));
    ASSERT_EQ(Convert({b, a}), crDone);
    // Total missed b (measured first, while held); Done ends above it.
    EXPECT_EQ(g_calls[2], (Call{a, Size(a), Size(a) + Size(b)}));
}

}  // namespace

TEST_F(ConvertTest, VerificationPassesOrKeepsTheEarlierOutput) {
    ConvertOptions verify;
    verify.verify = true;
    for (const bool resize : {false, true}) {
        SCOPED_TRACE(resize ? "Same size" : "Original size");
        ConvertReport report;
        ASSERT_EQ(ConvertJpegsToPdf({a, b, a}, out, &Record, resize, 90, 0, 0, 0, &report, verify),
                  crDone);
        EXPECT_NE(English(report.verified).find("3 images"), std::string::npos)
            << English(report.verified);
        EXPECT_NE(English(report.verified).find("11 cross-reference entries"), std::string::npos);
    }
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);

    // A source that changes after it went in, before the new file is read
    // back: the run fails and the earlier file stays.
    PlaceEarlierOutput();
    g_onCall = [this](const Call& c) {
        if (c.text != out) return;  // the call that starts verifying
        auto bytes = ReadFile(b);
        bytes[bytes.size() / 2] ^= 0x55;
        WriteFile(b, bytes);
    };
    ConvertReport report;
    EXPECT_EQ(ConvertJpegsToPdf({a, b}, out, &Record, false, 100, 0, 0, 0, &report, verify),
              crAborted);
    EXPECT_NE(English(report.error).find("the image of page 2 differs from '" + b + "'"),
              std::string::npos)
        << English(report.error);
    ExpectEarlierOutputKept();
}

TEST_F(ConvertTest, ASourceChangedAfterItsFrameWasReadIsNeverEmbedded) {
    // Another program saves into the folder while the run is under way, after
    // the frames were read (at a's embedding): b must not go in with the frame
    // its page already declares, with verification or without.
    const std::string other = dir / "other.jpg";
    const struct {
        const char* what;
        JpegSpec spec;
        bool inPlace;
    } cases[] = {
        {"saved anew over it, another frame", {.width = 80, .height = 60}, false},
        {"written in place, another frame", {.width = 80, .height = 60, .components = 4}, true},
        {"saved anew over it, the same frame", {.width = 20, .height = 50, .components = 4}, false},
    };
    for (const auto& c : cases) {
        for (const bool verify : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (verify ? ", verified" : ""));
            WriteJpeg(b, {.width = 20, .height = 50, .components = 4});
            PlaceEarlierOutput();
            g_onCall = [&](const Call& call) {
                if (call.text != a) return;
                if (c.inPlace) return WriteJpeg(b, c.spec);
                WriteJpeg(other, c.spec);
                ASSERT_EQ(::rename(other.c_str(), b.c_str()), 0);
            };
            ConvertOptions options;
            options.verify = verify;
            ConvertReport report;
            EXPECT_EQ(
                ConvertJpegsToPdf({a, b}, out, &Record, false, 100, 0, 0, 0, &report, options),
                crAborted);
            EXPECT_EQ(English(report.error),
                      "'" + b + "' was changed by another program during the run; convert again");
            ExpectEarlierOutputKept();
        }
    }
}

TEST_F(ConvertTest, APictureReadAgainAfterItsProbeMustStillBeThatFile) {
    // Another program saves over a picture once the run has read its text
    // or its skew. What reads it again (coding it into the size or the
    // density asked, reading its text) finds another file: the run ends as
    // when a change is found as the file is embedded, and the picture of
    // the other file never goes into the old one's frame. Before anything
    // is written, the other formats too (a PNG with alpha, a lossy WebP:
    // their pages are prepared from the file, then read again for text).
    const std::string photo = dir / "photo.jpg";
    WriteJpeg(photo, {.width = 400, .height = 300, .quality = 100});
    const auto make = [&](const std::string& kind, const std::string& name) {
        const std::string file = dir / name;
        EXPECT_EQ(RunCommand("/usr/bin/python3 " + Quote(TOLVANE_PICTURES_SCRIPT) + " make " +
                             kind + " " + Quote(file))
                      .exitCode,
                  0);
        return file;
    };
    const std::string png = make("png-rgba", "alpha.png"), webp = make("webp-lossy", "lossy.webp");
    struct {
        const char* what;
        std::string victim;
        ConvertPhase at;  // the victim's own call of this phase
        std::function<void(ConvertOptions&)> set;
    } cases[] = {
        {"--max-size", photo, ConvertPhase::Recognising,
         [](ConvertOptions& o) { o.maxBytes = 20000; }},
        {"--max-dpi", photo, ConvertPhase::Recognising, [](ConvertOptions& o) { o.maxDpi = 36; }},
        {"--ocr, a PNG", png, ConvertPhase::Straightening, [](ConvertOptions&) {}},
        {"--ocr, a WebP", webp, ConvertPhase::Straightening, [](ConvertOptions&) {}},
    };
    const std::string other = dir / "other";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> original = ReadFile(c.victim);
        ConvertOptions options;
        options.ocrLanguages = "eng";
        options.deskew = c.at == ConvertPhase::Straightening;
        options.allFormats = true;
        c.set(options);
        ConvertReport report;
        bool replaced = false;
        g_onCall = [&](const Call& call) {
            if (replaced || call.text != c.victim || report.phase != c.at) return;
            WriteJpeg(other, {.width = 53, .height = 70});
            ASSERT_EQ(::rename(other.c_str(), c.victim.c_str()), 0);
            replaced = true;
        };
        PlaceEarlierOutput();
        EXPECT_EQ(
            ConvertJpegsToPdf({c.victim, a}, out, &Record, false, 100, 0, 0, 0, &report, options),
            crAborted);
        EXPECT_TRUE(replaced);
        EXPECT_EQ(English(report.error), "'" + c.victim +
                                             "' was changed by another program during the run; "
                                             "convert again");
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        WriteFile(c.victim, original);
    }
}

TEST_F(ConvertTest, VerifyingChecksAPictureCodedAgainAgainstItsSource) {
    // A picture coded into the size asked is checked against the copy that
    // went in, and its source must still be the file that was read: one
    // saved over after its copy was made (as the page after it goes in)
    // fails the check, and the earlier PDF stays.
    const std::string photo = dir / "photo.jpg", other = dir / "other.jpg";
    WriteJpeg(photo, {.width = 400, .height = 300, .quality = 100});
    ConvertOptions options;
    options.maxBytes = 20000;
    options.verify = true;
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "as it was");
        g_onCall = [&](const Call& call) {
            if (!replace || call.text != a) return;
            WriteJpeg(other, {.width = 400, .height = 300, .quality = 100});
            ASSERT_EQ(::rename(other.c_str(), photo.c_str()), 0);
        };
        PlaceEarlierOutput();
        ConvertReport report;
        const std::int32_t result =
            ConvertJpegsToPdf({photo, a}, out, &Record, false, 100, 0, 0, 0, &report, options);
        if (!replace) {
            EXPECT_EQ(result, crDone) << English(report.error);
            EXPECT_LE(ReadFile(out).size(), 20000u);
            continue;
        }
        EXPECT_EQ(result, crAborted);
        EXPECT_EQ(English(report.error), "verification failed: the image of page 1 differs from '" +
                                             photo + "' (the file changed during the run)");
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(ConvertTest, StopWhileRecognisingEndsCleanly) {
    // A stop at each page's recognition call, alone and with workers: the
    // run ends stopped, the earlier file stays, nothing is left.
    ConvertOptions ocr;
    ocr.ocrLanguages = "eng";
    for (const int stopAt : {1, 2}) {
        SCOPED_TRACE(stopAt);
        PlaceEarlierOutput();
        g_calls.clear();
        int pages = 0;
        g_onCall = [&](const Call& c) {
            if (c.text == a && c.total == 2 && ++pages == stopAt) RequestStop();
        };
        EXPECT_EQ(ConvertJpegsToPdf({a, a, a}, out, &Record, false, 100, 0, 0, 0, nullptr, ocr),
                  crStopped);
        EXPECT_EQ(g_calls.back(), kFinished);
        ExpectEarlierOutputKept();
    }
}
