// "Same size" end to end: real JPEGs in, resized pages out, copies handled.
#include "engine/resize_pass.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/convert.h"
#include "engine/file_type.h"
#include "imaging/jpeg_codec.h"
#include "imaging/resampler.h"
#include "imaging/resize_file.h"
#include "platform/files.h"
#include "platform/run_folder.h"
#include "tests/support/progress_recorder.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using namespace tolvane;

namespace {

std::string Text(const std::string& path) {
    const auto b = ReadFile(path);
    return {b.begin(), b.end()};
}

std::size_t CountOf(const std::string& hay, const std::string& needle) {
    std::size_t n = 0;
    for (auto p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}

class ResizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A temp folder of this test's own, so tests running side by side
        // don't share copy names.
        tmp = dir / "tmp";
        ::mkdir(tmp.c_str(), 0700);
        const char* old = std::getenv("TMPDIR");
        savedTmpdir = old ? old : "";
        ::setenv("TMPDIR", tmp.c_str(), 1);
        g_calls.clear();
        g_onCall = nullptr;
        out = dir / "out.pdf";
    }
    void TearDown() override {
        g_onCall = nullptr;
        SetResizeWorkers(0);
        if (savedTmpdir.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", savedTmpdir.c_str(), 1);
    }
    // What this user's temp folder holds: after a run, nothing of it.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp, ec))
            names.push_back(e.path().string());
        std::erase(names, PrivateTempFolderPath().substr(0, PrivateTempFolderPath().size() - 1));
        return names;
    }
    std::int32_t Convert(const std::vector<std::string>& files, int w, int h, int quality = 100) {
        return ConvertJpegsToPdf(files, out, &Record, true, static_cast<std::uint8_t>(quality),
                                 static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), 0);
    }

    TempDir dir;
    std::string tmp, out, savedTmpdir;
};

TEST_F(ResizeTest, PagesTakeTheTargetSizeWhateverTheSource) {
    const std::string rgb = dir / "rgb.jpg", gray = dir / "gray.jpg", cmyk = dir / "cmyk.jpg";
    WriteJpeg(rgb, {.width = 160, .height = 120, .components = 3});
    WriteJpeg(gray, {.width = 160, .height = 120, .components = 1});
    WriteJpeg(cmyk, {.width = 160, .height = 120, .components = 4, .progressive = true});
    struct {
        int w, h;
        const char* box;
    } cases[] = {
        {80, 0, "/MediaBox [ 0 0 80 60 ]"},
        {0, 60, "/MediaBox [ 0 0 80 60 ]"},
        {50, 70, "/MediaBox [ 0 0 50 70 ]"},
        {0, 0, "/MediaBox [ 0 0 160 120 ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_EQ(Convert({rgb, gray, cmyk}, c.w, c.h), crDone);
        const std::string pdf = Text(out);
        EXPECT_EQ(CountOf(pdf, c.box), 3u);
        EXPECT_EQ(CountOf(pdf, "/ColorSpace /DeviceRGB"), 3u);
        EXPECT_EQ(CountOf(pdf, "DeviceCMYK"), 0u);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
    const RunResult check = RunCommand("qpdf --check " + Quote(out));
    EXPECT_EQ(check.exitCode, 0) << check.out;
}

TEST_F(ResizeTest, DerivedSidesRoundHalfToEven) {
    const std::string a = dir / "2x3.jpg", b = dir / "2x5.jpg";
    WriteJpeg(a, {.width = 2, .height = 3});
    WriteJpeg(b, {.width = 2, .height = 5});
    ASSERT_EQ(Convert({a, b}, 5, 0), crDone);
    const std::string pdf = Text(out);
    EXPECT_EQ(CountOf(pdf, "/MediaBox [ 0 0 5 8 ]"), 1u);   // 7.5 -> 8
    EXPECT_EQ(CountOf(pdf, "/MediaBox [ 0 0 5 12 ]"), 1u);  // 12.5 -> 12
}

TEST_F(ResizeTest, NoCopyAtAllWritesNothing) {
    // Every source skipped: the derived height rounds to 0, or the file is
    // missing or no file at all. An empty PDF would only replace the user's.
    const std::string wide = dir / "wide.jpg", missing = dir / "missing.jpg";
    WriteJpeg(wide, {.width = 1000, .height = 1});
    WriteFile(out, {'o', 'l', 'd'});
    ConvertReport report;
    ASSERT_EQ(
        ConvertJpegsToPdf({wide, missing, dir.path()}, out, &Record, true, 100, 10, 0, 0, &report),
        crNoFiles);
    EXPECT_EQ(g_calls,
              (std::vector<Call>{{"converting..", 0, 0}, {wide, 2, 1}, {"Finished!", 0, 0}}));
    EXPECT_EQ(Text(out), "old");
    ASSERT_EQ(report.skipped.size(), 3u);
    EXPECT_EQ(report.skipped[0].path, wide);
    EXPECT_NE(English(report.skipped[0].reason).find("10 x 0"), std::string::npos)
        << English(report.skipped[0].reason);
    EXPECT_EQ(English(report.skipped[1].reason), "no such file");
    EXPECT_EQ(English(report.skipped[2].reason), "not a regular file");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(ResizeTest, MissingSourceLeavesAGapInTheCopyNames) {
    const std::string a = dir / "a.jpg", b = dir / "b.jpg", missing = dir / "missing.jpg";
    WriteJpeg(a, {.width = 30, .height = 20});
    WriteJpeg(b, {.width = 30, .height = 20});
    ASSERT_EQ(Convert({a, missing, b}, 15, 0), crDone);
    ASSERT_EQ(g_calls.size(), 6u);
    EXPECT_EQ(g_calls[1], (Call{a, 2, 1}));
    EXPECT_EQ(g_calls[2], (Call{b, 2, 3}));
    // Copies sit in a folder of the run's own inside this user's folder.
    const std::string runs = PrivateTempFolderPath() + "run-";
    EXPECT_EQ(g_calls[3].text.rfind(runs, 0), 0u) << g_calls[3].text;
    EXPECT_TRUE(g_calls[3].text.ends_with("/0.jpg")) << g_calls[3].text;
    EXPECT_TRUE(g_calls[4].text.ends_with("/2.jpg")) << g_calls[4].text;
    EXPECT_EQ(CountOf(Text(out), "/Type /Page\n"), 2u);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(ResizeTest, StopAtAnyProgressCallLeavesNothingBehind) {
    // One run to learn the calls, then one run stopping at each of them: in
    // the pass, while embedding, and at "Finished!"; one worker and several.
    const std::string a = dir / "a.jpg", b = dir / "b.jpg", c = dir / "c.jpg";
    for (const std::string& f : {a, b, c}) WriteJpeg(f, {.width = 30, .height = 20});
    for (int workers : {1, 2, 8}) {
        SCOPED_TRACE(workers);
        SetResizeWorkers(workers);
        g_calls.clear();
        g_onCall = nullptr;
        ASSERT_EQ(Convert({a, b, c}, 15, 0), crDone);
        const std::vector<std::uint8_t> good = ReadFile(out);
        const std::size_t calls = g_calls.size();
        for (std::size_t k = 0; k < calls; ++k) {
            SCOPED_TRACE(k);
            g_calls.clear();
            g_onCall = [k](const Call&) {
                if (g_calls.size() == k + 1) RequestStop();
            };
            const std::int32_t result = Convert({a, b, c}, 15, 0);
            // A stop at "Finished!" comes too late; every other one counts.
            EXPECT_EQ(result, k + 1 == calls ? crDone : crStopped);
            EXPECT_EQ(ReadFile(out), good);
            EXPECT_EQ(Leftovers(), std::vector<std::string>{});
            EXPECT_EQ(dir.List(),
                      (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "out.pdf", "tmp"}));
        }
    }
}

TEST_F(ResizeTest, AnyNumberOfWorkersGivesTheSameRun) {
    // A mixed list: RGB, gray, progressive CMYK, a missing file, a size the
    // resampler refuses, and a file twice. Pages, progress calls and
    // skipped sources are those of the one-at-a-time pass.
    const std::string rgb = dir / "rgb.jpg", gray = dir / "gray.jpg", cmyk = dir / "cmyk.jpg",
                      wide = dir / "wide.jpg", missing = dir / "missing.jpg";
    WriteJpeg(rgb, {.width = 97, .height = 61});
    WriteJpeg(gray, {.width = 50, .height = 80, .components = 1});
    WriteJpeg(cmyk, {.width = 64, .height = 48, .components = 4, .progressive = true});
    WriteJpeg(wide, {.width = 4000, .height = 3});
    const std::vector<std::string> list = {rgb, gray, missing, cmyk, wide, rgb};
    // Copies' names differ by the run's folder only.
    auto calls = [] {
        std::vector<Call> c = g_calls;
        for (Call& call : c)
            if (auto run = call.text.find("/run-"); run != std::string::npos)
                call.text = "<run>" + call.text.substr(call.text.find('/', run + 1));
        return c;
    };
    std::vector<std::uint8_t> pdf;
    std::vector<Call> expected;
    for (int workers : {1, 2, 8}) {
        SCOPED_TRACE(workers);
        SetResizeWorkers(workers);
        g_calls.clear();
        ConvertReport report;
        ASSERT_EQ(ConvertJpegsToPdf(list, out, &Record, true, 90, 40, 0, 0, &report), crDone);
        ASSERT_EQ(report.skipped.size(), 2u);
        EXPECT_EQ(report.skipped[0].path, missing);
        EXPECT_EQ(report.skipped[1].path, wide);
        if (workers == 1) {
            pdf = ReadFile(out);
            expected = calls();
            continue;
        }
        EXPECT_EQ(ReadFile(out), pdf);
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }

    // Two damaged sources: the first in list order is the one reported.
    const std::string cut2 = dir / "cut2.jpg", cut = dir / "cut.jpg";
    const auto bytes = MakeJpeg({.width = 64, .height = 64});
    WriteFile(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 200));
    WriteFile(cut2, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 150));
    for (int workers : {1, 2, 8}) {
        SCOPED_TRACE(workers);
        SetResizeWorkers(workers);
        try {
            Convert({rgb, cut, gray, cut2}, 40, 0);
            ADD_FAILURE() << "no error";
        } catch (const JpegError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("'" + cut + "'", 0), 0u) << e.what();
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
}

TEST_F(ResizeTest, DamagedSourcesRaiseErrorsNamingTheFile) {
    const std::string png = dir / "png.jpg", cut = dir / "cut.jpg", noise = dir / "noise.jpg";
    WriteFile(png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13});
    auto bytes = MakeJpeg({.width = 64, .height = 64});
    WriteFile(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 200));
    for (std::size_t i = 300; i < bytes.size() - 2; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37);
    WriteFile(noise, bytes);
    try {
        Convert({cut}, 10, 10);
        ADD_FAILURE() << "no error for " << cut;
    } catch (const JpegError& e) {
        EXPECT_NE(std::string(e.what()).find(cut), std::string::npos) << e.what();
    }
    EXPECT_FALSE(Exists(out));
    // Files that are not JPEGs end the run before anything is decoded, as
    // a source that cannot be decoded does: every one named, with what
    // would take it. Left out when unusable files are, like a missing one.
    const std::string empty = dir / "empty.jpg", good = dir / "good.jpg";
    WriteFile(empty, {});
    WriteJpeg(good, {.width = 16, .height = 16});
    ConvertReport report;
    g_calls.clear();
    try {
        ConvertJpegsToPdf({good, png, empty}, out, &Record, true, 100, 10, 10, 0, &report);
        ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + png + "': not a JPEG file (it is a PNG)");
    }
    ASSERT_EQ(report.refused.size(), 2u);
    EXPECT_EQ(report.refused[0].takenWith, TakenWith::AllFormats);
    EXPECT_EQ(report.refused[1].path, empty);
    EXPECT_EQ(English(report.refused[1].reason), "an empty file");
    EXPECT_EQ(g_calls.size(), 1u);  // "converting..": nothing resized
    EXPECT_FALSE(Exists(out));
    // An empty file is said the same way whichever way the run goes.
    for (const bool allFormats : {false, true}) {
        ConvertOptions o;
        o.allFormats = allFormats;
        for (const bool resize : {false, true}) {
            ConvertReport said;
            try {
                ConvertJpegsToPdf({empty}, out, &Record, resize, 100, 10, 10, 0, &said, o);
            } catch (const PictureError&) {
            }
            ASSERT_EQ(said.refused.size(), 1u);
            EXPECT_EQ(English(said.refused[0].reason), "an empty file");
        }
    }
    EXPECT_EQ(English(WhyNotAJpeg(empty)), "an empty file");
    report = {};
    ConvertOptions skip;
    skip.skipUnusable = true;
    EXPECT_EQ(ConvertJpegsToPdf({png, good}, out, &Record, true, 100, 10, 10, 0, &report, skip),
              crDone);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(English(report.skipped[0].reason), "not a JPEG file (it is a PNG)");
    ::unlink(out.c_str());
    // Corrupt entropy-coded data decodes to something or fails cleanly.
    try {
        Convert({noise}, 10, 10);
    } catch (const JpegError&) {
    }
}

TEST_F(ResizeTest, HugeFrameIsRefusedBeforeDecoding) {
    // A real 16 x 16 JPEG whose frame header claims 60000 x 60000: decoding it
    // would ask for 10 GB.
    auto bytes = MakeJpeg({.width = 16, .height = 16});
    ClaimFrameSide(bytes, 60000);
    const std::string huge = dir / "huge.jpg";
    WriteFile(huge, bytes);
    std::optional<Message> why;
    EXPECT_FALSE(ResizeJpegFile(huge, dir / "copy.jpg", 90, 800, 600, 0, {&why}));
    EXPECT_EQ(English(why),
              "its 60000 x 60000 pixels are too many to resample (the limit is 1 to 32767)");
    EXPECT_FALSE(Exists(dir / "copy.jpg"));
    ASSERT_EQ(Convert({huge}, 800, 0), crNoFiles);
    EXPECT_EQ(g_calls[1], (Call{huge, 0, 1}));
}

TEST_F(ResizeTest, ResizingWhileDecodingEqualsDecodingWhole) {
    // The pass resamples rows as they are decoded; the copy must be the very
    // file that decoding whole, ResampleBitmap and the encoder give.
    struct {
        int components, w, h, tw, th, selector;
    } cases[] = {
        {3, 97, 61, 40, 0, 0}, {1, 50, 80, 0, 200, 0}, {4, 64, 48, 30, 90, 1},
        {3, 33, 20, 33, 7, 0}, {3, 40, 30, 40, 0, 0},  // the picture's own size: encoded again
        {4, 40, 30, 0, 0, 0}};                         // the same, asked for as 0 x 0
    for (const auto& c : cases) {
        const std::string src = dir / "src.jpg", fast = dir / "fast.jpg", slow = dir / "slow.jpg";
        WriteJpeg(src, {.width = c.w, .height = c.h, .components = c.components});
        ASSERT_TRUE(ResizeJpegFile(src, fast, 90, static_cast<std::uint16_t>(c.tw),
                                   static_cast<std::uint16_t>(c.th),
                                   static_cast<std::uint8_t>(c.selector)));
        Bitmap whole, resized;
        ASSERT_TRUE(DecodeJpegFile(src, whole));
        const int tw =
            c.tw || !c.th ? c.tw : static_cast<int>(std::lrint(double(c.th) * c.w / c.h));
        const int th =
            c.th || !c.tw ? c.th : static_cast<int>(std::lrint(double(c.tw) * c.h / c.w));
        if (tw == 0 && th == 0)
            resized = whole;
        else
            ASSERT_TRUE(ResampleBitmap(&whole, &resized, static_cast<std::uint16_t>(tw),
                                       static_cast<std::uint16_t>(th), c.selector ? 0 : 1));
        ASSERT_TRUE(SaveBitmapAsJpeg(resized, slow, 90));
        EXPECT_EQ(ReadFile(fast), ReadFile(slow)) << c.components << " " << c.tw << "x" << c.th;
    }
}

TEST_F(ResizeTest, LargeFilesDecodeAsLibjpegsOwnReaderDecodesThem) {
    // The decoder reads its file in large blocks. A picture several blocks
    // long, behind marker segments that reach past the first block, gives
    // the samples libjpeg's memory reader gives; so does the same file cut
    // short, with libjpeg's warning.
    std::uint32_t state = 12345;
    auto next = [&state] {
        return static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 16);
    };
    const auto picture = MakeJpeg(
        {.width = 1000, .height = 700, .quality = 98, .pixel = [&](int, int, std::uint8_t* p) {
             p[0] = next(), p[1] = next(), p[2] = next();
         }});
    std::vector<std::uint8_t> bytes(picture.begin(), picture.begin() + 2);  // SOI
    for (int segment = 0; segment < 6; ++segment) {  // APP2, 65,535 bytes each
        bytes.insert(bytes.end(), {0xFF, 0xE2, 0xFF, 0xFF});
        for (int i = 0; i < 65533; ++i) bytes.push_back(next());
    }
    bytes.insert(bytes.end(), picture.begin() + 2, picture.end());
    ASSERT_GT(bytes.size(), 1000000u);
    const std::string whole = dir / "whole.jpg", cut = dir / "cut.jpg";
    WriteFile(whole, bytes);
    WriteFile(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() * 3 / 4));

    struct Keep : JpegRowSink {
        Image image;
        bool Begin(int width, int height) override {
            image.width = width, image.height = height;
            return true;
        }
        void Row(int, const std::uint8_t* bgr) override {
            for (int x = 0; x < image.width; ++x)
                image.rgb.insert(image.rgb.end(), {bgr[3 * x + 2], bgr[3 * x + 1], bgr[3 * x]});
        }
    };
    for (const std::string& path : {whole, cut}) {
        SCOPED_TRACE(path);
        Keep ours;
        std::vector<std::string> warnings;
        ASSERT_TRUE(DecodeJpegRows(path, ours, &warnings));
        const Image reference = DecodeJpeg(path);
        EXPECT_EQ(ours.image.width, reference.width);
        EXPECT_EQ(ours.image.height, reference.height);
        EXPECT_TRUE(ours.image.rgb == reference.rgb);
        EXPECT_EQ(warnings.size() > 0 && warnings[0] == "Premature end of JPEG file", path == cut);
    }
}

TEST_F(ResizeTest, CmykSourcesTakeInkTimesBlack) {
    const std::string cmyk = dir / "cmyk.jpg";
    // Flat colour: the decoded samples equal the stored ones.
    WriteJpeg(cmyk, {.width = 16,
                     .height = 16,
                     .components = 4,
                     .quality = 100,
                     .pixel = [](int, int, std::uint8_t* p) {
                         p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 128;
                     }});
    Bitmap bitmap;
    ASSERT_TRUE(DecodeJpegFile(cmyk, bitmap));
    const std::uint8_t* px = bitmap.Row(8) + 8 * 3;
    EXPECT_NEAR(px[2], 200 * 128 / 255, 1);  // red from cyan
    EXPECT_NEAR(px[1], 100 * 128 / 255, 1);  // green from magenta
    EXPECT_NEAR(px[0], 50 * 128 / 255, 1);   // blue from yellow
}

TEST_F(ResizeTest, CopiesLiveInAPrivateFolderOfTheRunsOwn) {
    const std::string a = dir / "a.jpg";
    WriteJpeg(a, {.width = 30, .height = 20});
    std::string folder;
    g_onCall = [&](const Call& c) {
        if (c.text.ends_with("/0.jpg")) folder = c.text.substr(0, c.text.size() - 5);
        struct stat st {};
        if (!folder.empty() && ::lstat(folder.c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
    };
    ASSERT_EQ(Convert({a}, 15, 0), crDone);
    ASSERT_FALSE(folder.empty());
    struct stat st {};
    ASSERT_EQ(::lstat(PrivateTempFolderPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});

    // A folder under our name that others can use, or that another user
    // made (as root only), is left alone: the run takes a fresh folder of its
    // own beside it, and leaves nothing.
    const std::string user = PrivateTempFolderPath();
    ::chmod(user.c_str(), 0777);
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(user.c_str(), 65534, 65534), 0);
    }
    folder.clear();
    ASSERT_EQ(Convert({a}, 15, 0), crDone);
    const std::string loose = tmp + "/tolvane-" + std::to_string(::getuid()) + "-run-";
    EXPECT_EQ(folder.rfind(loose, 0), 0u) << folder;
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(out)).exitCode, 0);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    ASSERT_EQ(::lstat(user.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
}

TEST_F(ResizeTest, FoldersOfRunsThatAreGoneAreRemoved) {
    const std::string user = PrivateTempFolder();
    // A killed run's folder (no lock held) and a live run's (locked).
    const std::string dead = user + "run-dead00", live = user + "run-live00";
    for (const std::string& f : {dead, live}) {
        ASSERT_EQ(::mkdir(f.c_str(), 0700), 0);
        WriteFile(f + "/0.jpg", {1, 2, 3});
    }
    const int lock = ::open(live.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string a = dir / "a.jpg";
    WriteJpeg(a, {.width = 30, .height = 20});
    ASSERT_EQ(Convert({a}, 15, 0), crDone);
    EXPECT_FALSE(Exists(dead + "/0.jpg"));
    EXPECT_EQ(Leftovers(), (std::vector<std::string>{live, live + "/0.jpg"}));
    ::close(lock);
    EXPECT_EQ(RemoveAbandonedRunFolders(user), 1);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

}  // namespace
