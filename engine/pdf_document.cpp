/*
 * Writes the parts of a PDF, one object after another, into a counting sink. Each writer asks the
 * layout for its object's number, has the offset recorded through Begin or Mark, prints the
 * dictionary and closes the object. The image writers stop inside an open dictionary, so their
 * caller must go on with BeginStream, the bytes and EndStream. Finish comes last, because it turns
 * the recorded offsets into the cross-reference table; each object the layout counts must have
 * begun by then.
 */
#include "engine/pdf_document.h"

#include "engine/text_layer.h"

namespace tolvane {
namespace {

// An indirect reference, with generation 0 as in Begin: 3 gives "3 0 R".
std::string Ref(std::int32_t number) {
    return std::to_string(number) + " 0 R";
}

// An image object's first lines, up to its bits per component; a page's
// image is named /Im0, a soft mask is not.
void ImageHead(PdfObjects& objects, std::int32_t number, bool named, std::int32_t width,
               std::int32_t height, int bits) {
    // The dictionary stays open here; the caller adds the filter and colour space, and BeginStream
    // closes it.
    PdfOutput& out = objects.Out();
    objects.Begin(number);
    out.Line("<<");
    out.Line("/Type /XObject");
    out.Line("/Subtype /Image");
    // The same name stands in WritePage's resources and in the content stream's Do operator;
    // change all three together.
    if (named) out.Line("/Name /Im0");
    out.Line("/Width " + std::to_string(width));
    out.Line("/Height " + std::to_string(height));
    out.Line("/BitsPerComponent " + std::to_string(bits));
}

}  // namespace

// The layout is copied, so later changes to the caller's have no effect here, while the sink is
// kept by reference and must outlive this object. Offsets start at 0 and stay so for an object
// that never begins.
PdfObjects::PdfObjects(PdfOutput& out, const PdfLayout& layout)
    : out_(out), layout_(layout), offsets_(static_cast<std::size_t>(layout.ObjectCount())) {
    out_.Line("%PDF-1." + std::to_string(layout.minorVersion));
    if (layout.archival) out_.Line("%\xE2\xE3\xCF\xD3");
}

void PdfObjects::Mark(std::int32_t number) {
    // Object 1 goes to slot 0. A number outside 1..ObjectCount() throws std::out_of_range, and
    // marking a number again replaces its offset.
    offsets_.at(static_cast<std::size_t>(number - 1)) = out_.Position();
}

void PdfObjects::Begin(std::int32_t number) {
    Mark(number);
    out_.Line(std::to_string(number) + " 0 obj");
}

// Needs an open dictionary, which it closes, and the exact length before any byte is written. The
// end is reckoned after the "stream" line: at position 1000 with 50 bytes to come, streamEnd_ is
// 1050.
void PdfObjects::BeginStream(std::uint64_t length) {
    out_.Line("/Length " + std::to_string(length) + " >>");
    out_.Line("stream");
    streamEnd_ = out_.Position() + length;
}

void PdfObjects::EndStream() {
    // A position equal to streamEnd_ means no line end has followed the data yet. A writer that
    // added its own, as WriteTextFont does, is one byte further on and gets no second one.
    if (layout_.archival && out_.Position() == streamEnd_) out_.Line("");
    out_.Line("endstream");
    End();
}

void PdfObjects::Finish(const std::string& fileId) {
    // Taken before the table is written, since startxref has to give the place of the "xref" line
    // itself.
    const std::uint64_t xref = out_.Position();
    WriteXrefTable(out_, offsets_, layout_.ObjectCount());
    out_.Line("trailer");
    out_.Line("<<");
    // One more than the highest object number, because the free entry 0 counts too: 5 objects give
    // 6.
    out_.Line("/Size " + std::to_string(layout_.ObjectCount() + 1));
    out_.Line("/Root " + Ref(PdfLayout::Catalog()));
    if (layout_.info) out_.Line("/Info " + Ref(layout_.Info()));
    // The same identifier twice: the file as first made, and as it is.
    if (!fileId.empty()) out_.Line("/ID [ <" + fileId + "> <" + fileId + "> ]");
    out_.Line(">>");
    out_.Line("startxref");
    out_.Line(std::to_string(xref));
    // The last bytes may still be in the sink's buffer afterwards, so the caller has to flush it.
    out_.Write("%%EOF");
}

void WriteCatalog(PdfObjects& objects) {
    PdfOutput& out = objects.Out();
    objects.Begin(PdfLayout::Catalog());
    out.Line("<<");
    out.Line("/Type /Catalog");
    out.Line("/Pages " + Ref(PdfLayout::PageTree()));
    // The first page's object, even in a document without pages.
    out.Line("/OpenAction [" + Ref(objects.Layout().Page(0)) + " /XYZ -32768 -32768 1 ]");
    if (objects.Layout().outline) {
        out.Line("/Outlines " + Ref(objects.Layout().Outline()));
        out.Line("/PageMode /UseOutlines");
    }
    // Both objects named here are the two that ObjectCount() adds for an archival document, so
    // WriteMetadata and WriteProfile must supply them.
    if (objects.Layout().archival) {
        out.Line("/Metadata " + Ref(objects.Layout().Metadata()));
        out.Line("/OutputIntents [ << /Type /OutputIntent /S /GTS_PDFA1");
        out.Line("/OutputConditionIdentifier (sRGB IEC61966-2.1) /Info (sRGB IEC61966-2.1)");
        out.Line("/RegistryName (http://www.color.org)");
        out.Line("/DestOutputProfile " + Ref(objects.Layout().OutputProfile()) + " >> ]");
    }
    out.Line(">>");
    objects.End();
}

// Leaves the /Kids array open in mid-line. Until EndPageTree, only WritePageTreeKid may write to
// the sink; two pages give "/Kids [ 3 0 R 4 0 R ]".
void BeginPageTree(PdfObjects& objects) {
    PdfOutput& out = objects.Out();
    objects.Begin(PdfLayout::PageTree());
    out.Line("<<");
    out.Line("/Type /Pages");
    out.Write("/Kids [ ");
}

// The order of the calls is the order of the pages in the document.
void WritePageTreeKid(PdfObjects& objects, std::int32_t page) {
    objects.Out().Write(Ref(objects.Layout().Page(page)) + " ");
}

void EndPageTree(PdfObjects& objects) {
    PdfOutput& out = objects.Out();
    out.Line("]");
    // The count comes from the layout, not from the kids written, so there must be exactly one
    // WritePageTreeKid call per page.
    out.Line("/Count " + std::to_string(objects.Layout().pages));
    out.Line(">>");
    objects.End();
}

// Goes with the WritePageContent overload that takes a frame: both then measure the page by the
// image's width and height.
void WritePage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame) {
    WritePage(objects, page, frame, PlacePicture({}, {frame.Width, frame.Height}));
}

// The content stream must be written from the same placement, or the picture's matrix no longer
// fits this page's box.
void WritePage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame,
               const PagePlacement& place) {
    PdfOutput& out = objects.Out();
    const PdfLayout& layout = objects.Layout();
    objects.Begin(layout.Page(page));
    out.Line("<<");
    out.Line("/Type /Page");
    out.Line("/Parent " + Ref(PdfLayout::PageTree()));
    out.Line("/Resources");
    out.Line("<<");
    out.Line("/XObject << /Im0 " + Ref(layout.Image(page)) + " >>");
    const std::string images = frame.IsGray ? "/ImageB" : "/ImageC";
    if (layout.text) {
        // /F0 is the name by which operators on the page can select the text font; it exists only
        // when the layout has text.
        out.Line("/Font << /F0 " + Ref(layout.TextFont()) + " >>");
        out.Line("/ProcSet [ /PDF /Text " + images + " ]");
    } else {
        out.Line("/ProcSet [ /PDF " + images + " ]");
    }
    out.Line(">>");
    out.Line("/MediaBox [ 0 0 " + PdfNumber(place.mediaWidth) + " " + PdfNumber(place.mediaHeight) +
             " ]");
    // Left out at 0, which is what a reader assumes without the entry.
    if (place.rotate != 0) out.Line("/Rotate " + std::to_string(place.rotate));
    out.Line("/Contents " + Ref(layout.Content(page)));
    out.Line(">>");
    objects.End();
}

// The colour space is picked in order: one given by the caller, then gray, then CMYK, and RGB for
// whatever is left. The JPEG's bytes go in unchanged, hence the DCT filter.
void BeginImage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame,
                const std::string& colorSpace) {
    PdfOutput& out = objects.Out();
    ImageHead(objects, objects.Layout().Image(page), true, frame.Width, frame.Height, 8);
    out.Line("/Filter [/DCTDecode]");
    if (!colorSpace.empty()) {
        out.Line("/ColorSpace " + colorSpace);
        // A given colour space doesn't change how the samples are stored, so CMYK still has to be
        // turned round: a stored 255 reads as 0 and a stored 0 as 1.
        if (frame.IsCmyk) out.Line("/Decode[1 0 1 0 1 0 1 0]");
    } else if (frame.IsGray) {
        out.Line("/ColorSpace /DeviceGray");
    } else if (frame.IsCmyk) {
        // Adobe's CMYK JPEGs store the inks inverted.
        out.Line("/ColorSpace /DeviceCMYK");
        out.Line("/Decode[1 0 1 0 1 0 1 0]");
    } else {
        out.Line("/ColorSpace /DeviceRGB");
    }
}

// The strings are written as they come. The filter and its parameters get their square brackets
// here, while `decode` must bring its own, and the colour space must not be empty.
void BeginPictureImage(PdfObjects& objects, std::int32_t page, const ImageDictionary& image) {
    PdfOutput& out = objects.Out();
    ImageHead(objects, objects.Layout().Image(page), true, image.width, image.height, image.bits);
    out.Line("/Filter [" + image.filter + "]");
    if (!image.decodeParms.empty()) out.Line("/DecodeParms [" + image.decodeParms + "]");
    out.Line("/ColorSpace " + image.colorSpace);
    if (!image.decode.empty()) out.Line("/Decode " + image.decode);
    if (image.mask > 0) out.Line("/SMask " + Ref(image.mask));
}

// The picture that uses this mask has to carry the same number, layout.Mask(k), in its
// ImageDictionary.
void BeginSoftMask(PdfObjects& objects, std::int32_t k, std::int32_t width, std::int32_t height,
                   int bits) {
    PdfOutput& out = objects.Out();
    ImageHead(objects, objects.Layout().Mask(k), false, width, height, bits);
    out.Line("/ColorSpace /DeviceGray");
    out.Line("/Filter [/FlateDecode]");
}

std::uint64_t WriteProfile(PdfObjects& objects, std::int32_t number,
                           const std::vector<std::uint8_t>& icc, int components) {
    PdfOutput& out = objects.Out();
    objects.Begin(number);
    out.Line("<<");
    out.Line("/N " + std::to_string(components));
    // The fallback for readers that can't use the profile. It must have as many components as /N
    // says; a count other than 1 or 4 is taken as RGB.
    out.Line(components == 1   ? "/Alternate /DeviceGray"
             : components == 4 ? "/Alternate /DeviceCMYK"
                               : "/Alternate /DeviceRGB");
    objects.BeginStream(icc.size());
    // Must be read after BeginStream and before the data. It counts bytes still in the buffer, so
    // the file holds the profile at this place only after a flush.
    const std::uint64_t at = out.Position();
    out.Write(std::string_view(reinterpret_cast<const char*>(icc.data()), icc.size()));
    objects.EndStream();
    return at;
}

std::uint64_t WriteMetadata(PdfObjects& objects, const std::string& xmp) {
    PdfOutput& out = objects.Out();
    objects.Begin(objects.Layout().Metadata());
    out.Line("<<");
    out.Line("/Type /Metadata");
    out.Line("/Subtype /XML");
    // The dictionary names no filter, so the XMP stands in the file byte for byte at the returned
    // position.
    objects.BeginStream(xmp.size());
    const std::uint64_t at = out.Position();
    out.Write(xmp);
    objects.EndStream();
    return at;
}

void WritePageContent(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame) {
    const std::int32_t number = objects.Layout().Content(page);
    // Mark and not Begin, because WriteContentStream prints the "obj" line itself and Begin would
    // print it a second time.
    objects.Mark(number);
    WriteContentStream(objects.Out(), number, frame.Width, frame.Height);
}

void WritePageContent(PdfObjects& objects, std::int32_t page, const PagePlacement& place,
                      const std::string& text) {
    const std::int32_t number = objects.Layout().Content(page);
    objects.Mark(number);
    std::string matrix;
    // Joins the values with single blanks, with none in front of the first, as the cm operator
    // takes them: "612 0 0 792 0 0".
    for (double value : place.matrix) matrix += (matrix.empty() ? "" : " ") + PdfNumber(value);
    WriteContentStream(objects.Out(), number, matrix, text, objects.Layout().archival != 0);
}

namespace {

// Holds the leading slash, and has to be the same in the two font dictionaries and the descriptor.
constexpr char kGlyphlessName[] = "/TolvaneGlyphless";

// The text layer's Type 0 font and its CID font, glyph numbers as codes.
void WriteFontDictionaries(PdfObjects& objects, std::int32_t type0) {
    PdfOutput& out = objects.Out();
    objects.Begin(type0);
    out.Line("<<");
    out.Line("/Type /Font");
    out.Line("/Subtype /Type0");
    out.Line(std::string("/BaseFont ") + kGlyphlessName);
    out.Line("/Encoding /Identity-H");
    out.Line("/DescendantFonts [ " + Ref(type0 + 1) + " ]");
    out.Line("/ToUnicode " + Ref(type0 + 4));
    out.Line(">>");
    objects.End();

    objects.Begin(type0 + 1);
    out.Line("<<");
    out.Line("/Type /Font");
    out.Line("/Subtype /CIDFontType2");
    out.Line(std::string("/BaseFont ") + kGlyphlessName);
    out.Line("/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
    out.Line("/FontDescriptor " + Ref(type0 + 2));
    // There is no /W array, so this default width holds for each glyph: 500 thousandths of the
    // font size.
    out.Line("/DW 500");
    out.Line("/CIDToGIDMap /Identity");
    out.Line(">>");
    objects.End();
}

void WriteFontDescriptor(PdfObjects& objects, std::int32_t descriptor, std::int32_t fontFile) {
    PdfOutput& out = objects.Out();
    objects.Begin(descriptor);
    out.Line("<<");
    out.Line("/Type /FontDescriptor");
    out.Line(std::string("/FontName ") + kGlyphlessName);
    out.Line("/Flags 5");
    out.Line("/FontBBox [ 0 -1 500 1000 ]");
    out.Line("/ItalicAngle 0");
    out.Line("/Ascent 1000");
    out.Line("/Descent -1");  // 0 reads as "not given" to some readers
    out.Line("/CapHeight 1000");
    out.Line("/StemV 80");
    out.Line("/FontFile2 " + Ref(fontFile));
    out.Line(">>");
    objects.End();
}

}  // namespace

void WriteTextFont(PdfObjects& objects, const TextCodes& codes) {
    PdfOutput& out = objects.Out();
    const std::int32_t type0 = objects.Layout().TextFont(), descriptor = type0 + 2,
                       fontFile = type0 + 3, toUnicode = type0 + 4;
    WriteFontDictionaries(objects, type0);
    WriteFontDescriptor(objects, descriptor, fontFile);

    // A glyph per code, and glyph 0.
    const std::string font = GlyphlessFont(codes.chars().size() + 1);
    objects.Begin(fontFile);
    out.Line("<<");
    // The font's length once decoded; it equals /Length because the stream has no filter.
    out.Line("/Length1 " + std::to_string(font.size()));
    objects.BeginStream(font.size());
    out.Write(font);
    // This line end is not part of /Length. It also takes the position past streamEnd_, so that
    // EndStream doesn't add another.
    out.Line("");
    objects.EndStream();

    const std::string cmap = ToUnicodeCMap(codes.chars());
    objects.Begin(toUnicode);
    out.Line("<<");
    objects.BeginStream(cmap.size());
    out.Write(cmap);
    out.Line("");
    objects.EndStream();
}

void WriteInfo(PdfObjects& objects, const DocumentInfo& info, const std::string& date) {
    PdfOutput& out = objects.Out();
    objects.Begin(objects.Layout().Info());
    out.Line("<<");
    // Pointers, so that the strings are not copied into the table.
    const std::pair<const char*, const std::string*> entries[] = {
        {"/Title", &info.title},
        {"/Author", &info.author},
        {"/Subject", &info.subject},
        {"/Keywords", &info.keywords},
    };
    for (const auto& [key, value] : entries)
        if (!value->empty()) out.Line(std::string(key) + " " + PdfTextString(*value));
    out.Line(std::string("/Producer (") + kPdfProducer + ")");
    if (!date.empty()) {
        // The date is not escaped as the entries above are, so it must not contain parentheses or
        // backslashes.
        out.Line("/CreationDate (" + date + ")");
        out.Line("/ModDate (" + date + ")");
    }
    out.Line(">>");
    objects.End();
}

// The entries form a doubly linked list under the outline object: with three pages, entry 1 has
// entry 0 as /Prev and entry 2 as /Next, and the ends lack one link. There must be a title for
// each page, since a shorter list makes at() throw halfway through the output.
void WriteOutline(PdfObjects& objects, const std::vector<std::string>& titles) {
    PdfOutput& out = objects.Out();
    const PdfLayout& layout = objects.Layout();
    const std::int32_t n = layout.pages;
    objects.Begin(layout.Outline());
    out.Line("<<");
    out.Line("/Type /Outlines");
    // Without pages there is no entry to refer to, so both links are left out and the count is 0.
    if (n > 0) {
        out.Line("/First " + Ref(layout.OutlineEntry(0)));
        out.Line("/Last " + Ref(layout.OutlineEntry(n - 1)));
    }
    out.Line("/Count " + std::to_string(n));
    out.Line(">>");
    objects.End();
    for (std::int32_t p = 0; p < n; ++p) {
        objects.Begin(layout.OutlineEntry(p));
        out.Line("<<");
        out.Line("/Title " + PdfTextString(titles.at(static_cast<std::size_t>(p))));
        out.Line("/Parent " + Ref(layout.Outline()));
        if (p > 0) out.Line("/Prev " + Ref(layout.OutlineEntry(p - 1)));
        if (p + 1 < n) out.Line("/Next " + Ref(layout.OutlineEntry(p + 1)));
        out.Line("/Dest [" + Ref(layout.Page(p)) + " /Fit ]");
        out.Line(">>");
        objects.End();
    }
}

std::string PdfTextString(const std::string& text) {
    bool plain = true;
    // Read as unsigned, so bytes above 127 don't turn negative. One control character or non-ASCII
    // byte sends the whole text down the hexadecimal path.
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) plain = false;
    if (plain) {
        std::string out = "(";
        for (char c : text) {
            // These three would end, nest or escape within a literal string: a(b) becomes
            // (a\(b\)). An empty text gives "()".
            if (c == '(' || c == ')' || c == '\\') out += '\\';
            out += c;
        }
        return out + ")";
    }
    // FEFF is the byte order mark that tells a reader the text is UTF-16BE; "é" becomes
    // <FEFF00E9>.
    std::string out = "<FEFF";
    for (const char32_t cp : Utf8ToUtf32(text)) AppendUtf16Hex(out, cp);
    return out + ">";
}

}  // namespace tolvane
