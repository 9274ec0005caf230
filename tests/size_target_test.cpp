// A picture coded under a number of bytes: the budget is kept, as much of
// it used as the qualities allow, fewer pixels only where the budget asks
// for them, and the file written is what the result says.
#include "imaging/size_target.h"

#include <gtest/gtest.h>

#include <cmath>

#include "imaging/jpeg_codec.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using namespace tolvane;

namespace {

// A photo-like picture: broad gradients, fine grain, and a few hard edges.
Bitmap Textured(int width, int height) {
    Bitmap picture(width, height);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture.Row(y);
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 27) - 16;
            const bool stroke = (x / 40 + y / 30) % 7 == 0;
            const int base =
                stroke ? 30 : 120 + static_cast<int>(80 * std::sin(x * 0.01 + y * 0.02));
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp(base + grain + c * 20, 0, 255));
        }
    }
    return picture;
}

std::uint64_t CodedBytes(const Bitmap& picture, const std::string& path, int quality) {
    EncodeJpegFile(picture, path, quality);
    return ReadFile(path).size();
}

// The number of colour components the frame header of a JPEG file states.
int Components(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) return bytes[i + 9];
    return 0;
}

TEST(SizeTarget, KeepsTheBudgetAndUsesItWithFewerPixelsOnlyWhereNeeded) {
    TempDir dir;
    const Bitmap source = Textured(1600, 1200);
    const std::uint64_t atFloor = CodedBytes(source, dir / "floor.jpg", kQualityFloor);
    const std::uint64_t atCeiling = CodedBytes(source, dir / "ceiling.jpg", 90);
    struct Case {
        const char* name;
        std::uint64_t budget;
        bool gray, fits, fewerPixels;
        double used;  // the least share of the budget the file takes
    };
    const Case cases[] = {
        {"room for the ceiling", atCeiling + 1000, false, true, false, 0},
        {"between floor and ceiling", (atFloor + atCeiling) / 2, false, true, false, 0.9},
        {"below the floor", atFloor * 3 / 10, false, true, true, 0.85},
        {"below the floor, gray", atFloor * 2 / 10, true, true, true, 0.85},
        {"below the smallest there is", 300, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap picture = source;
        const std::string path = dir / "out.jpg";
        const CodedUnder result = CodeJpegUnder(picture, c.gray, c.budget, path, 90);
        EXPECT_EQ(result.fits, c.fits);
        EXPECT_EQ(ReadFile(path).size(), result.bytes);
        if (c.fits) {
            EXPECT_LE(result.bytes, c.budget);
        }
        EXPECT_GE(static_cast<double>(result.bytes), c.used * static_cast<double>(c.budget));
        EXPECT_EQ(result.width < 1600, c.fewerPixels);
        if (!c.fewerPixels) {
            EXPECT_GE(result.quality, kQualityFloor);
        }
        if (!c.fits) {
            EXPECT_LE(std::max(result.width, result.height), kFewestPixels);
        }
        if (c.budget > atCeiling) {
            EXPECT_EQ(result.quality, 90);
        }
        // Kept in proportion, and the file is what the result says.
        EXPECT_NEAR(static_cast<double>(result.width) / result.height, 4.0 / 3, 0.01);
        Bitmap decoded;
        ASSERT_TRUE(DecodeJpegFile(path, decoded));
        EXPECT_EQ(decoded.Width(), result.width);
        EXPECT_EQ(decoded.Height(), result.height);
        EXPECT_EQ(Components(path), c.gray ? 1 : 3);
        EXPECT_FALSE(Exists(path + ".next"));
    }
}

}  // namespace
