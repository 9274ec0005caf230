// The table of formats: what the first bytes of a file say it is, and
// which names the file list shows.
#include "engine/picture_formats.h"

#include <gtest/gtest.h>

#include <string>

using namespace tolvane;

TEST(PictureFormats, FirstBytesTellTheType) {
    const struct {
        // A std::string, so that heads with zero bytes can be given with their length; a plain
        // literal would end at the first zero. Some literals are split because a hex escape would
        // swallow a following f or e as another digit.
        std::string head;
        FileType type;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0", FileType::Jpeg},
        {"\x89PNG\r\n\x1a\n", FileType::Png},
        {std::string("RIFF\0\0\0\0WEBPVP8 ", 16), FileType::WebP},
        {std::string("\0\0\0\x18"
                     "ftypheic",
                     12),
         FileType::Heif},
        {std::string("\0\0\0\x18"
                     "ftypmif1",
                     12),
         FileType::Heif},
        {std::string("\0\0\0\x1c"
                     "ftypavif",
                     12),
         FileType::Avif},
        {std::string("\0\0\0\x18"
                     "ftypisom",
                     12),
         FileType::Unknown},  // a video
        {std::string("II*\0", 4), FileType::Tiff},
        {std::string("MM\0*", 4), FileType::Tiff},
        {std::string("II+\0", 4), FileType::Tiff},  // BigTIFF
        {std::string("MM\0+", 4), FileType::Tiff},
        {std::string("MM\0X", 4), FileType::Unknown},  // every byte of a magic counts, NULs too
        {"MMXY", FileType::Text},
        {"Gr\xC3\xBC\xC3\x9F"
         "e\r\n\t",
         FileType::Text},               // UTF-8
        {"note \xC3", FileType::Text},  // a character cut at the end
        {"Gr\xFC\xDF"
         "e",
         FileType::Unknown},  // not UTF-8: not told from other bytes
        {std::string("text\0", 5), FileType::Unknown},
        {"GIF89a", FileType::Gif},
        {"%PDF-1.4", FileType::Pdf},
        {"\xFF\xD8", FileType::Unknown},  // too short to tell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.head.data());
        // The length goes along with the bytes, so a head shorter than a magic is judged by what
        // is there: two bytes of a JPEG are not enough.
        EXPECT_EQ(SniffFileType(bytes, c.head.size()), c.type);
    }
    for (const PictureFormat& format : PictureFormats()) {
        // Compares addresses: the lookup must return the table's own row, not an equal copy.
        EXPECT_EQ(FormatOf(format.type), &format);
        EXPECT_EQ(IsOtherPictureType(format.type), format.type != FileType::Jpeg);
    }
    // GIF is recognised by its first bytes, yet it is not among the pictures taken.
    EXPECT_FALSE(IsOtherPictureType(FileType::Gif));
}

TEST(PictureFormats, TheFileListShowsTheNamesOfTheFormatsTaken) {
    // Only the ending after the last dot of the file's own name counts, in either case. A dot in a
    // folder's name does not help, nor does a name that is just "jpg".
    const struct {
        std::string name;
        bool jpegOnly, allFormats;
    } cases[] = {
        {"/photos/IMG_1.JPG", true, true},
        {"a.jpeg", true, true},
        {"scan.TIFF", false, true},
        {"phone.heic", false, true},
        {"still.avif", false, true},
        {"shot.webp", false, true},
        {"notes.txt", false, false},
        {"/a.png/README", false, false},
        {"jpg", false, false},
        {"photo.jpg.bak", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasPictureExtension(c.name, false), c.jpegOnly);
        EXPECT_EQ(HasPictureExtension(c.name, true), c.allFormats);
    }
    // The text follows the order of the formats and leaves out JPEG, so a format added to the
    // table changes it.
    EXPECT_EQ(OtherFormatNames(), "PNG, WebP, HEIC, AVIF and TIFF");
}
