// The PDF's bytes, checked against the layout written out by hand and read
// back by real PDF tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/convert.h"
#include "engine/pdf_writer.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using namespace tolvane;

namespace {

// Building from the iterator pair keeps every byte, zero bytes included, so JPEG data can be
// joined to text and compared as one string.
std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// An entry is exactly 20 bytes: ten digits, a blank, five digits, a blank, the n, a blank and the
// newline. PDF readers count on that width to find an entry by its object number.
std::string Entry(std::size_t offset) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", offset);
    return buf;
}

// The expected file grows in one string while the offsets are noted from its length, so a change
// in the length of one object also moves each later offset and startxref.
TEST(PdfLayout, TwoPageWorkedExampleByteForByte) {
    TempDir dir;
    const std::string rgb = dir / "rgb.jpg", cmyk = dir / "cmyk.jpg", pdf = dir / "out.pdf";
    WriteJpeg(rgb, {.width = 800, .height = 600, .components = 3});
    WriteJpeg(cmyk, {.width = 1000, .height = 1500, .components = 4});
    const std::string a = AsString(ReadFile(rgb)), b = AsString(ReadFile(cmyk));

    ASSERT_EQ(ConvertJpegsToPdf({rgb, cmyk}, pdf, nullptr, false, 100, 0, 0, 0), crDone);

    std::string e = "%PDF-1.2\n";
    std::vector<std::size_t> off;
    auto obj = [&](const std::string& body) {
        // Taken before the body is added, so that it points at the object's number. The table
        // lists the offsets in the order of these calls, which must follow the object numbers:
        // object n is at off[n - 1].
        off.push_back(e.size());
        e += body;
    };
    obj("1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n/OpenAction [3 0 R /XYZ -32768 -32768 1 "
        "]\n>>\nendobj\n");
    obj("2 0 obj\n<<\n/Type /Pages\n/Kids [ 3 0 R 4 0 R ]\n/Count 2\n>>\nendobj\n");
    // All pages are numbered first, then the images, then the contents: page 3 draws image 5
    // through contents 7. The box has one point per pixel.
    obj("3 0 obj\n<<\n/Type /Page\n/Parent 2 0 R\n/Resources\n<<\n/XObject << /Im0 5 0 R >>\n"
        "/ProcSet [ /PDF /ImageC ]\n>>\n/MediaBox [ 0 0 800 600 ]\n/Contents 7 0 R\n>>\nendobj\n");
    obj("4 0 obj\n<<\n/Type /Page\n/Parent 2 0 R\n/Resources\n<<\n/XObject << /Im0 6 0 R >>\n"
        "/ProcSet [ /PDF /ImageC ]\n>>\n/MediaBox [ 0 0 1000 1500 ]\n/Contents 8 0 "
        "R\n>>\nendobj\n");
    // The length counts the JPEG file's bytes alone, and the file is expected in the PDF
    // unchanged.
    obj("5 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Name /Im0\n/Width 800\n/Height 600\n"
        "/BitsPerComponent 8\n/Filter [/DCTDecode]\n/ColorSpace /DeviceRGB\n/Length " +
        std::to_string(a.size()) + " >>\nstream\n" + a + "endstream\nendobj\n");
    // The Decode array turns each of the four channels round, so a stored 0 means full ink and 255
    // none.
    obj("6 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Name /Im0\n/Width 1000\n/Height 1500\n"
        "/BitsPerComponent 8\n/Filter [/DCTDecode]\n/ColorSpace /DeviceCMYK\n"
        "/Decode[1 0 1 0 1 0 1 0]\n/Length " +
        std::to_string(b.size()) + " >>\nstream\n" + b + "endstream\nendobj\n");
    // The 31 bytes are 2 for the q line, 19 for the matrix line, 8 for the Do line and 2 for the Q
    // line. The next page's sizes have one more digit each, hence 33.
    obj("7 0 obj\n<< /Length 31 >>\nstream\nq\n800 0 0 600 0 0 cm\n/Im0 "
        "Do\nQ\nendstream\nendobj\n");
    obj("8 0 obj\n<< /Length 33 >>\nstream\nq\n1000 0 0 1500 0 0 cm\n/Im0 "
        "Do\nQ\nendstream\nendobj\n");
    const std::size_t xref = e.size();
    // Nine entries: the free entry 0 and the eight objects.
    e += "xref\n0 9\n0000000000 65535 f \n";
    for (std::size_t o : off) e += Entry(o);
    e += "trailer\n<<\n/Size 9\n/Root 1 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF";

    EXPECT_EQ(off[0], 9u);
    EXPECT_EQ(AsString(ReadFile(pdf)), e);
    // The JPEG ends in FF D9 and "endstream" follows at once.
    EXPECT_NE(e.find("\xFF\xD9"
                     "endstream"),
              std::string::npos);
}

TEST(PdfLayout, RealReadersAcceptAndRenderThePages) {
    TempDir dir;
    // A picture with structure: quadrants of flat colour, so a render can be
    // compared with the decoded JPEG at a few points.
    auto quadrants = [](int x, int y, std::uint8_t* px) {
        // The first value tells left from right and the second top from bottom, so a mirrored or
        // turned render would show. Top left is (230, 200, 180), bottom right (20, 40, 180).
        px[0] = x < 40 ? 230 : 20;
        px[1] = y < 30 ? 200 : 40;
        px[2] = (x < 40) == (y < 30) ? 180 : 60;
    };
    const std::string a = dir / "a.jpg", c = dir / "c.jpg", pdf = dir / "out.pdf";
    WriteJpeg(a, {.width = 80, .height = 60, .components = 3, .quality = 95, .pixel = quadrants});
    WriteJpeg(c, {.width = 50, .height = 70, .components = 4, .progressive = true});
    // The first picture is given twice, so pages 1 and 3 must render alike, with a four-component
    // progressive JPEG between them.
    ASSERT_EQ(ConvertJpegsToPdf({a, c, a}, pdf, nullptr, false, 100, 0, 0, 0), crDone);

    const RunResult check = RunCommand("qpdf --check " + Quote(pdf));
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos)
        << check.out;

    // At 72 dpi a point is a pixel, so each page renders at its image's size.
    const RunResult render = RunCommand("pdftoppm -r 72 " + Quote(pdf) + " " + Quote(dir / "page"));
    ASSERT_EQ(render.exitCode, 0) << render.out;
    const Image page1 = ReadPpm(dir / "page-1.ppm");
    const Image page2 = ReadPpm(dir / "page-2.ppm");
    const Image page3 = ReadPpm(dir / "page-3.ppm");
    EXPECT_EQ(page1.width, 80);
    EXPECT_EQ(page1.height, 60);
    EXPECT_EQ(page2.width, 50);
    EXPECT_EQ(page2.height, 70);
    EXPECT_EQ(page3.rgb, page1.rgb);

    const Image src = DecodeJpeg(a);
    ASSERT_EQ(src.rgb.size(), page1.rgb.size());
    // One point in each quadrant, well away from the borders at x = 40 and y = 30, where JPEG
    // blurs the colours. The tolerance of 3 leaves room for two decoders that round differently.
    for (int y : {10, 45})
        for (int x : {15, 65})
            for (int ch = 0; ch < 3; ++ch) {
                const std::size_t i = static_cast<std::size_t>((y * 80 + x) * 3 + ch);
                EXPECT_NEAR(page1.rgb[i], src.rgb[i], 3) << "x=" << x << " y=" << y;
            }
}

TEST(PdfWriter, XrefEntriesUseTenDigitsBeyondTwoGigabytes) {
    TempDir dir;
    const std::string path = dir / "xref";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    {
        PdfOutput out(fileno(f), path);
        // The second offset no longer fits a signed 32-bit number, and the third is the largest
        // that ten digits can hold.
        WriteXrefTable(out, {9, 3'000'000'000ULL, kMaxXrefOffset}, 3);
        out.Flush();
    }
    std::fclose(f);
    EXPECT_EQ(AsString(ReadFile(path)),
              "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \n3000000000 00000 n \n"
              "9999999999 00000 n \n");

    std::FILE* g = std::fopen(path.c_str(), "wb");
    PdfOutput out(fileno(g), path);
    // One more would need an eleventh digit and break the fixed width of the entries, so it is
    // refused.
    EXPECT_THROW(WriteXrefTable(out, {9, kMaxXrefOffset + 1}, 2), PdfWriteError);
    std::fclose(g);
}

TEST(PdfWriter, CopiesThroughReadAndWriteWhereTheKernelCannot) {
    // copy_file_range refuses pipes, so this takes the read/write path.
    TempDir dir;
    const std::string path = dir / "copy";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "0123456789", 10), 10);
    {
        PdfOutput out(fileno(f), path);
        out.Write("<");
        // Takes 6 of the 10 bytes waiting in the pipe. With the two brackets the position comes to
        // 8.
        out.CopyFrom(fds[0], 6, "pipe");
        out.Write(">");
        EXPECT_EQ(out.Position(), 8u);
        ::close(fds[1]);
        // The write end is closed by now, so the copy meets the end of the data after 4 bytes
        // instead of waiting for a fifth.
        EXPECT_THROW(out.CopyFrom(fds[0], 5, "pipe"), PdfWriteError);  // only 4 bytes left
        out.Flush();
    }
    ::close(fds[0]);
    std::fclose(f);
    // Only the first 8 bytes are compared, which leaves open what the failed copy wrote after
    // them.
    EXPECT_EQ(AsString(ReadFile(path)).substr(0, 8), "<012345>");
}

}  // namespace

TEST(PageSetup, ParsesSizesAndLengths) {
    // Sizes come back in points, 72 to the inch: A4's 210 mm are about 595.28.
    const double mm = 72 / 25.4;
    // A unit given on one side serves the other too: "210x297mm" is millimetres throughout, and
    // the 5 of "10cmx5" is 5 cm. With no unit at all the numbers are points. Signs, exponents,
    // zero and a missing side are refused.
    const struct {
        const char* text;
        double width, height;  // 0: refused
    } sizes[] = {
        {"A4", 210 * mm, 297 * mm},
        {"letter", 612, 792},
        {"LEGAL", 612, 1008},
        {"210x297mm", 210 * mm, 297 * mm},
        {"8.5inx11in", 612, 792},
        {"100x50", 100, 50},
        {"10cmx5", 100 * mm, 50 * mm},
        {"B9", 0, 0},
        {"0x0mm", 0, 0},
        {"-5x5", 0, 0},
        {"300x300in", 0, 0},
        {"1e3x2", 0, 0},
        {"12x", 0, 0},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto size = tolvane::ParsePageSize(c.text, error);
        if (c.width == 0) {
            EXPECT_FALSE(size);
            // The message must quote the refused text.
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
        } else {
            ASSERT_TRUE(size) << error;
            EXPECT_NEAR(size->first, c.width, 1e-9);
            EXPECT_NEAR(size->second, c.height, 1e-9);
        }
    }
    std::string error;
    EXPECT_NEAR(*tolvane::ParseLength("12.5mm", error), 12.5 * mm, 1e-9);
    EXPECT_EQ(*tolvane::ParseLength("36", error), 36);
    // No blank may stand between number and unit.
    EXPECT_FALSE(tolvane::ParseLength("3 mm", error));
    EXPECT_FALSE(tolvane::ParseLength("-1in", error));
}

TEST(PdfText, StringsAndNumbers) {
    using tolvane::PdfNumber;
    using tolvane::PdfTextString;
    EXPECT_EQ(PdfTextString("Holiday (2026) \\ 1"), "(Holiday \\(2026\\) \\\\ 1)");
    // One character beyond ASCII puts the whole string into hexadecimal UTF-16, high byte first,
    // after the mark FEFF.
    EXPECT_EQ(PdfTextString("Zürich"), "<FEFF005A00FC0072006900630068>");
    // U+1F4F7 less 0x10000 is 0xF4F7. Its upper ten bits, 0x3D, give D83D and its lower ten, 0xF7,
    // give DCF7.
    EXPECT_EQ(PdfTextString("\xF0\x9F\x93\xB7"), "<FEFFD83DDCF7>");  // outside the BMP
    EXPECT_EQ(PdfTextString("a\xFF"), "<FEFF0061FFFD>");             // not UTF-8
    // A control character forces the hexadecimal form as well, though it is ASCII.
    EXPECT_EQ(PdfTextString("line\nbreak"), "<FEFF006C0069006E0065000A0062007200650061006B>");
    EXPECT_EQ(PdfNumber(600), "600");
    // Four decimals at most, without trailing zeros; a negative number that rounds to zero loses
    // its sign.
    EXPECT_EQ(PdfNumber(595.27559), "595.2756");
    EXPECT_EQ(PdfNumber(-0.00001), "0");
    EXPECT_EQ(PdfNumber(-12.5), "-12.5");
}
