/*
 * Checks which inputs the JPEG frame probe accepts and what size and CMYK flag it reports for
 * them. Cat, Frame and App1WithThumbnail build small byte strings by hand, and a table pairs each
 * with its expected result. ProbeTable runs each row through both the file probe and the in-memory
 * one. Two further tests use files written by a real encoder, and paths that are missing, a folder
 * or locked by another open.
 */
#include "engine/jpeg_probe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/support/test_support.h"

using namespace testing_support;
using tolvane::ProbeJpegFrame;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A frame segment: marker, length 17, precision 8, height, width, components.
Bytes Frame(std::uint8_t marker, int width, int height, std::uint8_t components) {
    // Height comes before width, each high byte first: a width of 1000 is 0x03E8, stored as 03 E8.
    Bytes b = {0xFF,
               marker,
               0x00,
               0x11,
               0x08,
               static_cast<std::uint8_t>(height >> 8),
               static_cast<std::uint8_t>(height),
               static_cast<std::uint8_t>(width >> 8),
               static_cast<std::uint8_t>(width),
               components};
    // Three bytes per component, as in a real frame header. With three components that makes 19
    // bytes: the 2 of the marker and the 17 the length states.
    for (int i = 0; i < 3 * components; ++i) b.push_back(0x11);
    return b;
}

const Bytes kSoi = {0xFF, 0xD8};

// One table row. A width of -1 on a refused input means its size is not compared, and cmyk counts
// only when ok is true.
struct ProbeCase {
    const char* name;
    Bytes bytes;
    bool ok;
    int width, height, cmyk;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.name;
}

class ProbeTable : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTable, ReadsOrRefuses) {
    const ProbeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir / "f.jpg";
    WriteFile(path, c.bytes);
    // Start values no accepted case expects, so an output the probe left unset fails the
    // comparison below.
    std::int32_t w = -1, h = -1;
    std::uint8_t cmyk = 9;
    EXPECT_EQ(ProbeJpegFrame(path, w, h, cmyk), c.ok);
    std::int32_t mw = -1, mh = -1;
    std::uint8_t mc = 9;
    EXPECT_EQ(tolvane::ProbeJpegFrameBytes(c.bytes.data(), c.bytes.size(), mw, mh, mc), c.ok);
    // A refused input can still have its size checked: Gray expects false, yet also 30 by 20.
    if (c.ok || c.width >= 0) {
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
    if (c.ok) {
        EXPECT_EQ(cmyk, c.cmyk);
    }
}

// An Exif-style APP1 segment that carries a whole thumbnail JPEG, frame
// header included, before the main frame.
Bytes App1WithThumbnail() {
    // The two zeros after the marker hold the place of the length, filled in once the segment is
    // complete.
    Bytes seg = Cat({{0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0},
                     kSoi,
                     Frame(0xC0, 160, 120, 3),
                     {0xFF, 0xD9}});
    // The length counts its own two bytes but not the marker: 10 + 2 + 19 + 2 = 33 bytes in all,
    // so 31, stored as 00 1F. It has to be exact, since it leads past the thumbnail's 160 by 120
    // frame to the main one.
    const std::size_t len = seg.size() - 2;
    seg[2] = static_cast<std::uint8_t>(len >> 8);
    seg[3] = static_cast<std::uint8_t>(len);
    return seg;
}

// The lambda at the end names each test after its row, so row names must be unique and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ProbeTable,
    ::testing::Values(
        ProbeCase{"Empty", {}, false, -1, -1, 0}, ProbeCase{"OneByte", {0xFF}, false, -1, -1, 0},
        ProbeCase{"PngNamedJpg", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, false, -1, -1, 0},
        ProbeCase{"BaselineRgb", Cat({kSoi, Frame(0xC0, 800, 600, 3)}), true, 800, 600, 0},
        ProbeCase{"ProgressiveCmyk", Cat({kSoi, Frame(0xC2, 1000, 1500, 4)}), true, 1000, 1500, 1},
        ProbeCase{"MaximumSize", Cat({kSoi, Frame(0xC0, 65535, 65535, 3)}), true, 65535, 65535, 0},
        ProbeCase{"ZeroLines", Cat({kSoi, Frame(0xC0, 640, 0, 3)}), true, 640, 0, 0},
        // Size is read before the component count is checked.
        ProbeCase{"Gray", Cat({kSoi, Frame(0xC0, 30, 20, 1)}), false, 30, 20, 0},
        ProbeCase{"TwoComponents", Cat({kSoi, Frame(0xC0, 30, 20, 2)}), false, 30, 20, 0},
        ProbeCase{"ExtendedSequentialSof1", Cat({kSoi, Frame(0xC1, 30, 20, 3)}), false, -1, -1, 0},
        ProbeCase{"LosslessSof3ThenEoi", Cat({kSoi, Frame(0xC3, 30, 20, 3), {0xFF, 0xD9}}), false,
                  -1, -1, 0},
        ProbeCase{"ThumbnailInApp1", Cat({kSoi, App1WithThumbnail(), Frame(0xC0, 4000, 3000, 3)}),
                  true, 4000, 3000, 0},
        ProbeCase{"EoiBeforeFrame", Cat({kSoi, {0xFF, 0xD9}, Frame(0xC0, 8, 8, 3)}), false, -1, -1,
                  0},
        ProbeCase{"FillBytesFFFF", Cat({kSoi, {0xFF, 0xFF}, Frame(0xC0, 8, 8, 3)}), false, -1, -1,
                  0},
        ProbeCase{"TruncatedFrame", Cat({kSoi, {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00}}), false, -1,
                  -1, 0},
        ProbeCase{"SegmentRunsPastEnd", Cat({kSoi, {0xFF, 0xE0, 0x40, 0x00, 1, 2, 3}}), false, -1,
                  -1, 0},
        // Length 0 steps back 2 bytes: the length itself is read as the next
        // marker (0x0000), whose length 2 leads to the frame.
        ProbeCase{"SegmentLengthZero",
                  Cat({kSoi, {0xFF, 0xE0, 0x00, 0x00, 0x00, 0x02}, Frame(0xC0, 32, 16, 3)}), true,
                  32, 16, 0},
        // Length 1 steps back 1 byte: 0x01 0x00 is read as a marker, then 00 02.
        ProbeCase{"SegmentLengthOne",
                  Cat({kSoi, {0xFF, 0xE0, 0x00, 0x01, 0x00, 0x00, 0x02}, Frame(0xC0, 32, 16, 4)}),
                  true, 32, 16, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Probe, RealLibjpegFiles) {
    TempDir dir;
    struct {
        JpegSpec spec;
        bool ok;
    } cases[] = {
        {{.width = 33, .height = 17, .components = 3}, true},
        {{.width = 33, .height = 17, .components = 4, .progressive = true}, true},
        {{.width = 33, .height = 17, .components = 1}, false},
    };
    for (const auto& c : cases) {
        const std::string path = dir / "x.jpg";
        WriteJpeg(path, c.spec);
        std::int32_t w = 0, h = 0;
        std::uint8_t cmyk = 0;
        EXPECT_EQ(ProbeJpegFrame(path, w, h, cmyk), c.ok);
        // Checked for the refused one-component file too: its size is still reported.
        EXPECT_EQ(w, 33);
        EXPECT_EQ(h, 17);
        if (c.ok) {
            EXPECT_EQ(cmyk, c.spec.components == 4 ? 1 : 0);
        }
    }
}

TEST(Probe, MissingOrLockedFileIsRefused) {
    TempDir dir;
    std::int32_t w = 0, h = 0;
    std::uint8_t cmyk = 0;
    EXPECT_FALSE(ProbeJpegFrame(dir / "missing.jpg", w, h, cmyk));
    EXPECT_FALSE(ProbeJpegFrame(dir.path(), w, h, cmyk));

    const std::string path = dir / "held.jpg";
    WriteJpeg(path, {.width = 8, .height = 8});
    // Another open holding an exclusive lock, as a writer would.
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file, not the process, so this lock also conflicts with an open
    // made by the probe in this same process. LOCK_NB makes a failure show at once instead of
    // blocking.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(ProbeJpegFrame(path, w, h, cmyk));
    ::close(fd);
    // Closing the descriptor dropped the lock. The same file now passes, which shows that the lock
    // alone caused the refusal.
    EXPECT_TRUE(ProbeJpegFrame(path, w, h, cmyk));
}

}  // namespace
