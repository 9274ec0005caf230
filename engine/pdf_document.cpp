#include "engine/pdf_document.h"

namespace tolvane {
namespace {

std::string Ref(std::int32_t number) {
    return std::to_string(number) + " 0 R";
}

}  // namespace

PdfObjects::PdfObjects(PdfOutput& out, const PdfLayout& layout)
    : out_(out), layout_(layout), offsets_(static_cast<std::size_t>(layout.ObjectCount())) {
    out_.Line("%PDF-1.2");
}

void PdfObjects::Mark(std::int32_t number) {
    offsets_.at(static_cast<std::size_t>(number - 1)) = out_.Position();
}

void PdfObjects::Begin(std::int32_t number) {
    Mark(number);
    out_.Line(std::to_string(number) + " 0 obj");
}

void PdfObjects::BeginStream(std::uint64_t length) {
    out_.Line("/Length " + std::to_string(length) + " >>");
    out_.Line("stream");
}

void PdfObjects::EndStream() {
    out_.Line("endstream");
    End();
}

void PdfObjects::Finish() {
    const std::uint64_t xref = out_.Position();
    WriteXrefTable(out_, offsets_, layout_.ObjectCount());
    out_.Line("trailer");
    out_.Line("<<");
    out_.Line("/Size " + std::to_string(layout_.ObjectCount() + 1));
    out_.Line("/Root " + Ref(PdfLayout::Catalog()));
    out_.Line(">>");
    out_.Line("startxref");
    out_.Line(std::to_string(xref));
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
    out.Line(">>");
    objects.End();
}

void BeginPageTree(PdfObjects& objects) {
    PdfOutput& out = objects.Out();
    objects.Begin(PdfLayout::PageTree());
    out.Line("<<");
    out.Line("/Type /Pages");
    out.Write("/Kids [ ");
}

void WritePageTreeKid(PdfObjects& objects, std::int32_t page) {
    objects.Out().Write(Ref(objects.Layout().Page(page)) + " ");
}

void EndPageTree(PdfObjects& objects) {
    PdfOutput& out = objects.Out();
    out.Line("]");
    out.Line("/Count " + std::to_string(objects.Layout().pages));
    out.Line(">>");
    objects.End();
}

void WritePage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame) {
    PdfOutput& out = objects.Out();
    const PdfLayout& layout = objects.Layout();
    objects.Begin(layout.Page(page));
    out.Line("<<");
    out.Line("/Type /Page");
    out.Line("/Parent " + Ref(PdfLayout::PageTree()));
    out.Line("/Resources");
    out.Line("<<");
    out.Line("/XObject << /Im0 " + Ref(layout.Image(page)) + " >>");
    out.Line("/ProcSet [ /PDF /ImageC ]");
    out.Line(">>");
    out.Line("/MediaBox [ 0 0 " + std::to_string(frame.Width) + " " + std::to_string(frame.Height) +
             " ]");
    out.Line("/Contents " + Ref(layout.Content(page)));
    out.Line(">>");
    objects.End();
}

void BeginImage(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame) {
    PdfOutput& out = objects.Out();
    objects.Begin(objects.Layout().Image(page));
    out.Line("<<");
    out.Line("/Type /XObject");
    out.Line("/Subtype /Image");
    out.Line("/Name /Im0");
    out.Line("/Width " + std::to_string(frame.Width));
    out.Line("/Height " + std::to_string(frame.Height));
    out.Line("/BitsPerComponent 8");
    out.Line("/Filter [/DCTDecode]");
    if (frame.IsCmyk) {
        // Adobe's CMYK JPEGs store the inks inverted.
        out.Line("/ColorSpace /DeviceCMYK");
        out.Line("/Decode[1 0 1 0 1 0 1 0]");
    } else {
        out.Line("/ColorSpace /DeviceRGB");
    }
}

void WritePageContent(PdfObjects& objects, std::int32_t page, const JpegFrameInfo& frame) {
    const std::int32_t number = objects.Layout().Content(page);
    objects.Mark(number);
    WriteContentStream(objects.Out(), number, frame.Width, frame.Height);
}

}  // namespace tolvane
