// The resampler against its worked examples and exact term lists, plus a
// deliberately naive reference that the fast passes must match bit for bit.
#include "imaging/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

using namespace tolvane;

namespace {

// Writes a group as pixel:weight pairs in stored order. A pixel reached twice by reflection stays
// listed twice, and only the first Count entries are read, since the array behind them is longer.
std::string Terms(const TPixelGroup& g) {
    std::ostringstream os;
    for (std::int32_t k = 0; k < g.Count; ++k)
        os << (k ? ", " : "") << g.Contributors[static_cast<std::size_t>(k)].Pixel << ":"
           << g.Contributors[static_cast<std::size_t>(k)].Weight;
    return os.str();
}

// An empty group prints as nothing, so two empty groups come out as the bare separator.
std::string Lists(const TGroupList& groups) {
    std::string s;
    for (std::size_t i = 0; i < groups.size(); ++i) s += (i ? " | " : "") + Terms(groups[i]);
    return s;
}

// Filter 0 is the tent and 1 is Lanczos-3. The capacity is the allocated length of the first
// group's array, not the number of terms in use.
struct TermCase {
    const char* name;
    int oldCount, newCount, filter;
    std::size_t capacity;
    const char* lists;
};

class TermTable : public ::testing::TestWithParam<TermCase> {};
// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TermCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(TermTable, BuildsTheseTerms) {
    const TermCase& c = GetParam();
    const TGroupList groups =
        BuildContributors(c.oldCount, c.newCount, static_cast<std::uint8_t>(c.filter));
    // One group for each pixel of the new line.
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(c.newCount));
    EXPECT_EQ(groups[0].Contributors.size(), c.capacity);
    EXPECT_EQ(Lists(groups), c.lists);
}

// In Tent4to2 the ends lie 3 old pixels apart, so the weights at distances 0, 1 and 2 are 256/3,
// two thirds and one third of it: 85, 57 and 28. The left end reflects -1 to 1, but the right end
// reflects 4 to 3, which repeats the last pixel. From 512 to 2 the peak is 256/511, just enough to
// round to 1; from 513 it is exactly one half and rounds to 0, so no terms remain.
INSTANTIATE_TEST_SUITE_P(
    Resampler, TermTable,
    ::testing::Values(TermCase{"Tent4to2", 4, 2, 0, 7,
                               "2:28, 1:57, 0:85, 1:57, 2:28 | 1:28, 2:57, 3:85, 3:57, 2:28"},
                      TermCase{"Lanczos3to5", 3, 5, 1, 7,
                               "0:256 | 2:6, 1:-35, 0:156, 1:156, 2:-35, 2:6 | 1:256 | "
                               "1:6, 0:-35, 1:156, 2:156, 2:-35, 1:6 | 2:256"},
                      TermCase{"Tent2to4", 2, 4, 0, 3, "0:256 | 0:171, 1:85 | 0:85, 1:171 | 1:256"},
                      TermCase{"Tent2to1", 2, 1, 0, 5, "1:64, 0:128, 1:64"},
                      TermCase{"Tent1to3", 1, 3, 0, 3, "0:256 | 0:171, 0:85 | 0:85, 0:171"},
                      TermCase{"Tent512to2", 512, 2, 0, 1023, "0:1 | 511:1"},
                      TermCase{"Tent513to2", 513, 2, 0, 1025, " | "},
                      TermCase{"Lanczos513to2", 513, 2, 1, 3073, " | "},
                      TermCase{"SameLengthCopies", 3, 3, 1, 7, "0:256 | 1:256 | 2:256"}),
    [](const auto& param) { return std::string(param.param.name); });

// A one-row bitmap holding `values` in all three channels.
Bitmap Line(const std::vector<int>& values) {
    Bitmap b(static_cast<int>(values.size()), 1);
    for (std::size_t x = 0; x < values.size(); ++x)
        for (int c = 0; c < 3; ++c)
            b.Row(0)[x * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(values[x]);
    return b;
}

// Reads one channel row by row, so for a one-row bitmap the result lines up with the values given
// to Line.
std::vector<int> Channel(const Bitmap& b, int c) {
    std::vector<int> v;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) v.push_back(b.Row(y)[x * 3 + c]);
    return v;
}

// The first case by hand: 2 x (200 x 28 + 100 x 57) = 22600, divided by the weights' total of 255,
// gives 88.6, cut to 88. The total is 255 and not 256 because each weight is rounded by itself.
TEST(Resampler, WorkedExamplesGiveTheseLines) {
    struct {
        std::vector<int> in;
        int newWidth, filter;
        std::vector<int> out;
    } cases[] = {
        {{0, 100, 200, 255}, 2, 0, {88, 219}},
        {{0, 100, 200}, 5, 1, {0, 29, 100, 161, 200}},
        {{7}, 4, 0, {7, 7, 7, 7}},  // one pixel enlarged: reflected onto itself
        {{10, 30}, 1, 0, {20}},     // the mean of both
        {{0, 0, 0, 255, 255, 255}, 11, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bitmap src = Line(c.in), dst;
        ASSERT_TRUE(ResampleBitmap(&src, &dst, static_cast<std::uint16_t>(c.newWidth), 1,
                                   static_cast<std::uint8_t>(c.filter)));
        ASSERT_EQ(dst.Width(), c.newWidth);
        // The six-pixel case is held to bounds only. Its new pixels stand half an old pixel apart,
        // so 0 to 3 lie on the dark side and 8 to 10 on the bright one; those near the edge are
        // not checked.
        if (c.in.size() == 6) {
            // Lanczos-3 over a hard edge overshoots: below 0 and above 255
            // are clamped, never wrapped.
            // A wrapped -1 would read 255 on the dark side, and so on.
            const std::vector<int> out = Channel(dst, 0);
            for (int i : {0, 1, 2, 3}) EXPECT_LE(out[static_cast<std::size_t>(i)], 10) << i;
            for (int i : {8, 9, 10}) EXPECT_GE(out[static_cast<std::size_t>(i)], 245) << i;
            continue;
        }
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Channel(dst, ch), c.out);
        // With a destination of its own, the call leaves the source's size alone.
        EXPECT_EQ(src.Width(), static_cast<int>(c.in.size()));
    }
}

TEST(Resampler, StrongShrinkingFillsBlackAndTentKeepsTheEnds) {
    std::vector<int> values(513, 200);
    values[0] = 11;
    values[511] = 99;
    Bitmap src = Line(values), dst;
    for (int filter : {0, 1}) {
        ASSERT_TRUE(ResampleBitmap(&src, &dst, 2, 1, static_cast<std::uint8_t>(filter)));
        // From 513 pixels to 2 each weight rounds to 0, and a pixel without terms becomes black,
        // whatever the line held.
        EXPECT_EQ(Channel(dst, 1), (std::vector<int>{0, 0}));
    }
    // Wide enough for the vector loops: 4000 pixels to 8 (24 values).
    Bitmap wide = Line(std::vector<int>(4000, 200));
    for (const ResamplerSimd level : AvailableResamplerSimd()) {
        // The chosen level stays in force for later calls, so it is set back to the last one on
        // the list after the loop.
        UseResamplerSimd(level);
        ASSERT_TRUE(ResampleBitmap(&wide, &dst, 8, 1, 1));
        EXPECT_EQ(Channel(dst, 0), std::vector<int>(8, 0));
    }
    UseResamplerSimd(AvailableResamplerSimd().back());
    // Dropping one pixel makes index 511 the last. Each group now keeps a single term of weight 1,
    // which hands on the end pixels 11 and 99 as they are.
    values.pop_back();
    Bitmap src512 = Line(values);
    ASSERT_TRUE(ResampleBitmap(&src512, &dst, 2, 1, 0));
    EXPECT_EQ(Channel(dst, 2), (std::vector<int>{11, 99}));
}

TEST(Resampler, SameSizeCopiesWithoutChecks) {
    Bitmap src = Line({1, 2, 3}), dst(9, 9);
    EXPECT_TRUE(ResampleBitmap(&src, &dst, 3, 1, 1));
    EXPECT_EQ(Channel(dst, 0), (std::vector<int>{1, 2, 3}));
    // A null destination means the source itself; at the same size nothing is left to do.
    EXPECT_TRUE(ResampleBitmap(&src, nullptr, 3, 1, 1));
    EXPECT_TRUE(ResampleBitmap(&src, &src, 3, 1, 1));
    EXPECT_EQ(Channel(src, 0), (std::vector<int>{1, 2, 3}));
    Bitmap empty;
    // A size of 0 x 0 is otherwise refused, so this holds only because equal sizes are noticed
    // before the range is checked.
    EXPECT_TRUE(ResampleBitmap(&empty, nullptr, 0, 0, 0));
}

TEST(Resampler, SizesOutOfRangeChangeNothing) {
    Bitmap src = Line({1, 2, 3}), dst(5, 5);
    // Sides run from 1 to 32767, for the source as well as for the result. 32768 still fits the
    // 16-bit parameters, so it arrives as it is and not wrapped to something valid.
    Bitmap wide(32768, 1);
    struct {
        Bitmap* source;
        int w, h;
    } cases[] = {{&src, 0, 1},     {&src, 2, 0},    {&src, 32768, 1},
                 {&src, 1, 32768}, {nullptr, 2, 2}, {&wide, 2, 1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(ResampleBitmap(c.source, &dst, static_cast<std::uint16_t>(c.w),
                                    static_cast<std::uint16_t>(c.h), 1));
        // A refused call must leave the destination as it was, 5 x 5.
        EXPECT_EQ(dst.Width(), 5);
        EXPECT_EQ(dst.Height(), 5);
    }
    EXPECT_EQ(Channel(src, 0), (std::vector<int>{1, 2, 3}));
}

TEST(Resampler, InPlaceResultReplacesTheSource) {
    Bitmap src = Line({0, 100, 200, 255});
    ASSERT_TRUE(ResampleBitmap(&src, nullptr, 2, 1, 0));
    EXPECT_EQ(Channel(src, 0), (std::vector<int>{88, 219}));
}

TEST(Resampler, OtherPixelFormatsAreConvertedFirst) {
    Bitmap gray(4, 1, PixelFormat::Gray8);
    const std::uint8_t values[] = {0, 100, 200, 255};
    for (int x = 0; x < 4; ++x) gray.Row(0)[x] = values[x];
    Bitmap dst;
    ASSERT_TRUE(ResampleBitmap(&gray, &dst, 2, 1, 0));
    // The conversion is done in the source itself, so the caller's bitmap changes its format even
    // when the result goes elsewhere.
    EXPECT_EQ(gray.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(Channel(dst, 1), (std::vector<int>{88, 219}));
}

// The reference: the per-pixel loops as plainly as they can be written,
// with a division per channel.
void NaivePass(int outer, int inner, const TScanLines& src, bool horizontal, const TScanLines& dst,
               const TGroupList& groups) {
    // The inner index runs along the axis being resized and picks the group; the outer one walks
    // the lines across it. So o is a row in the horizontal pass and a column in the vertical one.
    for (int o = 0; o < outer; ++o)
        for (int i = 0; i < inner; ++i) {
            std::uint8_t* d = horizontal ? dst[static_cast<std::size_t>(o)] + i * 3
                                         : dst[static_cast<std::size_t>(i)] + o * 3;
            int sum[3] = {0, 0, 0}, total = 0;
            const TPixelGroup& g = groups[static_cast<std::size_t>(i)];
            for (int k = 0; k < g.Count; ++k) {
                const TContributor& t = g.Contributors[static_cast<std::size_t>(k)];
                const std::uint8_t* s = horizontal ? src[static_cast<std::size_t>(o)] + t.Pixel * 3
                                                   : src[static_cast<std::size_t>(t.Pixel)] + o * 3;
                for (int c = 0; c < 3; ++c) sum[c] += s[c] * t.Weight;
                total += t.Weight;
            }
            for (int c = 0; c < 3; ++c) {
                // Divides by the weights actually used, and the division cuts towards zero before
                // the clamp. An empty group has a total of 0 and gives black, which also avoids
                // dividing by zero.
                int v = total > 0 ? sum[c] / total : 0;
                d[c] = static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
            }
        }
}

void CompareWithTheNaiveReference(unsigned seed, int maxSide);

TEST(Resampler, FastPassesMatchTheNaiveReference) {
    // Every instruction set this processor offers (SSE2, AVX2) gives the
    // reference's bytes; some sizes are large enough for the widest loops'
    // main bodies and tails.
    for (const ResamplerSimd level : AvailableResamplerSimd())
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(static_cast<int>(level));
            UseResamplerSimd(level);
            // The seed depends on the round alone, so each level works on the same pictures. Every
            // fourth round allows sides of up to 300.
            CompareWithTheNaiveReference(static_cast<unsigned>(round), round % 4 == 0 ? 300 : 90);
        }
    UseResamplerSimd(AvailableResamplerSimd().back());
}

void CompareWithTheNaiveReference(unsigned seed, int maxSide) {
    // A fixed seed for each round makes a failure repeatable.
    std::mt19937 random(1234 + seed);
    {
        const int w = 1 + static_cast<int>(random() % maxSide),
                  h = 1 + static_cast<int>(random() % maxSide);
        const int nw = 1 + static_cast<int>(random() % maxSide),
                  nh = 1 + static_cast<int>(random() % maxSide);
        const auto filter = static_cast<std::uint8_t>(random() % 2);
        Bitmap src(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x)
                // Hard edges as well as noise, so Lanczos-3 overshoots.
                src.Row(y)[x] = static_cast<std::uint8_t>(random() % 3 == 0 ? 255 * (random() % 2)
                                                                            : random() % 256);
        // The middle picture has the new width and the old height: width first, then height. Its
        // values are already rounded and clamped to bytes, so the other order could give different
        // results.
        Bitmap expected(nw, nh), mid(nw, h);
        TScanLines a = BuildScanLines(src), b = BuildScanLines(mid), e = BuildScanLines(expected);
        NaivePass(h, nw, a, true, b, BuildContributors(w, nw, filter));
        NaivePass(nw, nh, b, false, e, BuildContributors(h, nh, filter));

        Bitmap actual;
        ASSERT_TRUE(ResampleBitmap(&src, &actual, static_cast<std::uint16_t>(nw),
                                   static_cast<std::uint16_t>(nh), filter));
        if (w == nw && h == nh) return;  // the shortcut copies instead
        // Compares the pixels' bytes alone and not whatever may follow them in a row.
        for (int y = 0; y < nh; ++y)
            ASSERT_EQ(std::memcmp(actual.Row(y), expected.Row(y), static_cast<std::size_t>(nw) * 3),
                      0)
                << w << "x" << h << " -> " << nw << "x" << nh << " filter " << int(filter)
                << " row " << y;
    }
}

TEST(Resampler, AnUnchangedAxisIsCopiedExactly) {
    std::mt19937 random(7);
    Bitmap src(13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 39; ++x) src.Row(y)[x] = static_cast<std::uint8_t>(random());
    Bitmap dst;
    ASSERT_TRUE(ResampleBitmap(&src, &dst, 13, 4, 1));  // columns only
    Bitmap dst2;
    ASSERT_TRUE(ResampleBitmap(&src, &dst2, 5, 9, 1));  // rows only
    const TGroupList same = BuildContributors(13, 13, 1);
    // An unchanged axis gives each pixel a single term, itself, so its pass cannot alter a value.
    for (const TPixelGroup& g : same) EXPECT_EQ(g.Count, 1);
    // Resizing only the width and then only the height equals doing both.
    Bitmap both, step;
    ASSERT_TRUE(ResampleBitmap(&src, &both, 5, 4, 1));
    // Equality to the byte is possible because the full call also resizes the width first and
    // stores bytes in between. The 15 bytes compared below are a row of 5 pixels.
    ASSERT_TRUE(ResampleBitmap(&dst2, &step, 5, 4, 1));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(std::memcmp(both.Row(y), step.Row(y), 15), 0);
}

TEST(Resampler, LanczosMatchesTheLibrarySineOnEverySampledArgument) {
    // The filter reduces its arguments itself; against the library's sinl it
    // must give the very same singles. Every float in (0, 3) with a step of
    // 1024 ulps: about 210,000 arguments, edges and tiny ones included.
    auto reference = [](float x) {
        const long double pi = 3.141592653589793238462643383279502884L;
        const float a = std::fabs(x);
        // Each intermediate result is cut to a float on purpose: the comparison is exact, so the
        // reference has to round at the same steps as the filter.
        const float y = static_cast<float>(pi * a);
        const float s = static_cast<float>(std::sin(static_cast<long double>(y)) / y);
        const float z = static_cast<float>(static_cast<long double>(y) / 3);
        return static_cast<float>(std::sin(static_cast<long double>(z)) / z * s);
    };
    std::uint32_t bits;
    // Starts just above zero, where the reference would divide 0 by 0.
    const float start = 1e-7f;
    std::memcpy(&bits, &start, 4);
    std::size_t checked = 0;
    // Positive floats are ordered like their bit patterns, so adding to the bits steps through
    // them. Each doubling of x gets 8192 samples, and tiny arguments are covered as densely as
    // those near 3.
    for (;; bits += 1024) {
        float x;
        std::memcpy(&x, &bits, 4);
        if (x >= 3.0f) break;
        ASSERT_EQ(Lanczos3Filter(x), reference(x)) << x;
        // The filter is even: a negative argument must give the very same value.
        ASSERT_EQ(Lanczos3Filter(-x), reference(x)) << -x;
        ++checked;
    }
    // Guards against a loop that ends early and passes having checked little.
    EXPECT_GT(checked, 150000u);
}

TEST(Resampler, LanczosOnTinyLinesStaysInsideTheLine) {
    // Enlarging one or two pixels reaches past a single reflection; those
    // terms are clamped, so a flat line stays flat and nothing is read
    // outside the bitmap (the sanitizer build checks the latter).
    for (int w : {1, 2}) {
        // Square, so that both passes meet the tiny line.
        Bitmap src(w, w);
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w * 3; ++x) src.Row(y)[x] = 77;
        Bitmap dst;
        ASSERT_TRUE(ResampleBitmap(&src, &dst, 9, 7, 1));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 27; ++x) ASSERT_EQ(dst.Row(y)[x], 77);
        // Looks at the terms themselves too: an index outside 0 to w - 1 might go unnoticed in the
        // flat picture.
        for (const TPixelGroup& g : BuildContributors(w, 9, 1))
            for (std::int32_t k = 0; k < g.Count; ++k) {
                EXPECT_GE(g.Contributors[static_cast<std::size_t>(k)].Pixel, 0);
                EXPECT_LT(g.Contributors[static_cast<std::size_t>(k)].Pixel, w);
            }
    }
}

}  // namespace
