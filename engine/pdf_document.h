// The objects of our PDF: a catalog, a page tree, and per page a page
// object, an image and a content stream, numbered in that order.
//
// PdfObjects records each object's offset from the counting sink when the
// object begins, and writes the cross-reference table and trailer from those
// records at the end; no offset or object number is computed anywhere else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/jpeg_probe.h"
#include "engine/page_setup.h"
#include "engine/pdf_writer.h"
#include "engine/text_layer.h"

namespace tolvane {

// Object numbers of a document of `pages` pages: 1 the catalog, 2 the page
// tree, then the N page objects, the N images and the N content streams.
// Documents with details, bookmarks or a text layer go on with the
// information dictionary, then the outline and its N entries, then the
// text layer's font (five objects), then the images' soft masks and the
// colour profiles; an archival document ends with its XMP metadata and its
// output intent's profile.
struct PdfLayout {
    std::int32_t pages = 0;
    bool info = false;
    bool outline = false;
    bool text = false;
    std::int32_t masks = 0;     // soft masks of images with alpha
    std::int32_t profiles = 0;  // distinct colour profiles kept
    int minorVersion = 2;       // the header's PDF-1.N: raised for newer features
    int archival = 0;           // PDF/A-1b (1) or PDF/A-2b (2); 0 for neither

    static constexpr std::int32_t Catalog() { return 1; }
    static constexpr std::int32_t PageTree() { return 2; }
    std::int32_t Page(std::int32_t p) const { return 3 + p; }
    std::int32_t Image(std::int32_t p) const { return pages + 3 + p; }
    std::int32_t Content(std::int32_t p) const { return 2 * pages + 3 + p; }
    std::int32_t Info() const { return 3 * pages + 3; }
    std::int32_t Outline() const { return 3 * pages + 3 + (info ? 1 : 0); }
    std::int32_t OutlineEntry(std::int32_t p) const { return Outline() + 1 + p; }
    std::int32_t TextFont() const {
        return 3 * pages + 3 + (info ? 1 : 0) + (outline ? pages + 1 : 0);
    }
    std::int32_t Mask(std::int32_t k) const {
        return TextFont() + (text ? kTextFontObjects : 0) + k;
    }
    std::int32_t Profile(std::int32_t k) const { return Mask(masks) + k; }
    std::int32_t Metadata() const { return Profile(profiles); }
    std::int32_t OutputProfile() const { return Metadata() + 1; }
    std::int32_t ObjectCount() const { return Profile(profiles) - 1 + (archival ? 2 : 0); }
    static constexpr std::int32_t kTextFontObjects = 5;
};

// The document information dictionary's entries; empty ones are left out.
struct DocumentInfo {
    std::string title, author, subject, keywords;
    bool Empty() const {
        return title.empty() && author.empty() && subject.empty() && keywords.empty();
    }
};

// A PDF text string for UTF-8 `text`: a literal string when it is plain
// ASCII, else UTF-16BE with a byte order mark (invalid UTF-8 becomes U+FFFD).
std::string PdfTextString(const std::string& text);

class PdfObjects {
  public:
    // Writes the header (with an archival document's line of bytes above
    // 127, which tells a reader the file is binary); objects
    // 1..layout.ObjectCount() follow.
    PdfObjects(PdfOutput& out, const PdfLayout& layout);

    PdfOutput& Out() { return out_; }
    const PdfLayout& Layout() const { return layout_; }

    // Records that object `number` begins here, for a writer that writes
    // the whole object itself.
    void Mark(std::int32_t number);
    // Records where object `number` begins and writes its first line.
    void Begin(std::int32_t number);
    void End() { out_.Line("endobj"); }
    // The end of a stream's dictionary ("/Length n >>", "stream"); the
    // stream's bytes follow.
    void BeginStream(std::uint64_t length);
    // "endstream", "endobj"; in an archival document always on a line of
    // its own, after the stream's bytes.
    void EndStream();

    // The cross-reference table, the trailer (with the file identifier
    // `fileId`, 32 hex digits, when given) and the end of the file. Calls
    // PumpMessages after each cross-reference entry.
    void Finish(const std::string& fileId = {});

  private:
    PdfOutput& out_;
    PdfLayout layout_;
    std::vector<std::uint64_t> offsets_;  // [k]: object k + 1
    std::uint64_t streamEnd_ = 0;         // where the stream begun last ends
};

void WriteCatalog(PdfObjects& objects);

// The page tree is written in three steps, so a caller can stop between
// kids: the head, one reference per page, the tail.
void BeginPageTree(PdfObjects& objects);
void WritePageTreeKid(PdfObjects& objects, std::int32_t page);
void EndPageTree(PdfObjects& objects);

// A page as large as its image, which fills it.
void WritePage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame);
// A page placed by PlacePicture.
void WritePage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame,
               const PagePlacement& place);

// An image's dictionary up to its colour space; BeginStream, the JPEG's
// bytes and EndStream complete it.
// `colorSpace`, when given, stands for the device colour space (a profile).
void BeginImage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame,
                const std::string& colorSpace = {});

// What the dictionary of an image that is not a JPEG file as it is says.
struct ImageDictionary {
    std::int32_t width = 0, height = 0;
    int bits = 8;
    std::string filter;       // "/FlateDecode", ...
    std::string decodeParms;  // "<< ... >>", or empty
    std::string colorSpace;   // its colour space, or a reference to a profile
    std::string decode;       // "[1 0]", or empty
    std::int32_t mask = 0;    // the object number of its soft mask; 0 for none
};
// That dictionary, up to /Length.
void BeginPictureImage(PdfObjects& objects, std::int32_t page, const ImageDictionary& image);
// A soft mask's dictionary, up to /Length: gray samples of `bits`, Flate-coded.
void BeginSoftMask(PdfObjects& objects, std::int32_t k, std::int32_t width, std::int32_t height,
                   int bits);
// Object `number`: a colour profile of `components` colours, the profile's
// bytes as the stream (a kept profile, layout.Profile(k); an archival
// document's output intent, layout.OutputProfile()). Returns where its
// stream's bytes begin.
std::uint64_t WriteProfile(PdfObjects& objects, std::int32_t number,
                           const std::vector<std::uint8_t>& icc, int components);

// The content stream that draws page `page`'s image over the whole page.
void WritePageContent(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame);
// The content stream that draws page `page`'s image with the placement's
// matrix, followed by `text` (a text layer's operators, or nothing).
void WritePageContent(PdfObjects& objects, std::int32_t page, const PagePlacement& place,
                      const std::string& text = {});

// The text layer's font (layout.text): a Type0 font over the glyphless
// TrueType font, with a glyph and a /ToUnicode entry for every code.
void WriteTextFont(PdfObjects& objects, const TextCodes& codes);

// What the documents say made them.
inline constexpr char kPdfProducer[] = "Tolvane " TOLVANE_VERSION;

// The information dictionary (layout.info), with the dates of `date`
// ("D:..."), when given.
void WriteInfo(PdfObjects& objects, const DocumentInfo& info, const std::string& date = {});
// An archival document's XMP metadata (layout.Metadata()), which the
// catalog names; returns where its stream's bytes begin.
std::uint64_t WriteMetadata(PdfObjects& objects, const std::string& xmp);
// The outline (layout.outline): one entry per page, titled `titles[p]`,
// opening the whole page.
void WriteOutline(PdfObjects& objects, const std::vector<std::string>& titles);

}  // namespace tolvane
