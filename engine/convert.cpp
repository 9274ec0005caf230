#include "engine/convert.h"

#include <exception>

#include "engine/jpeg_probe.h"
#include "engine/output_file.h"
#include "engine/pdf_writer.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "resize/resize_pass.h"

namespace tolvane {

std::atomic<bool> ConvertStopRequested{false};

namespace {

const std::string kConverting = "converting..";
const std::string kFinished = "Finished!";

// Sizes count modulo 2^32, as the progress callback's 32-bit totals do.
std::int32_t Low32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

bool StopRequested() {
    return ConvertStopRequested.load(std::memory_order_relaxed);
}

// Removes a resized copy when it goes out of scope, whatever happened to it.
struct CopyRemover {
    const std::string* path;
    ~CopyRemover() {
        if (path) DeleteFile(*path);
    }
};

std::string Str(std::uint64_t v) {
    return std::to_string(v);
}
std::string Str(std::int32_t v) {
    return std::to_string(v);
}

}  // namespace

std::int32_t ConvertJpegsToPdf(const std::vector<std::string>& Files, const std::string& OutputPath,
                               ProgressProc Progress, bool Resize, std::uint8_t Quality,
                               std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                               std::uint8_t FilterSelector, ConvertReport* Report) {
    ConvertStopRequested = false;
    if (OutputPath.empty() || Files.empty()) return crNoFiles;

    auto progress = [Progress](const std::string& text, std::int32_t total, std::int32_t done) {
        if (Progress) Progress(text, total, done);
    };
    auto finished = [&](std::int32_t code) {
        progress(kFinished, 0, 0);
        return code;
    };

    progress(kConverting, 0, 0);

    std::vector<std::string> work;
    if (Resize) {
        if (!ResizeJpegsToTemp(Files, work, Progress, Quality, TargetWidth, TargetHeight,
                               FilterSelector))
            return finished(crNoFiles);
    } else {
        work = Files;
    }

    // Total: an entry that cannot be opened exclusively now counts 0.
    std::uint32_t total = 0;
    for (const std::string& path : work) {
        FileHandle file = OpenForReading(path, ShareMode::Exclusive);
        if (file) {
            const std::int64_t size = FileSize(file.get());
            if (size > 0) total += static_cast<std::uint32_t>(size);
        }
        PumpMessages();
    }

    std::vector<JpegFrameInfo> frames;
    frames.reserve(work.size());
    for (const std::string& path : work) {
        if (StopRequested()) return finished(crStopped);
        JpegFrameInfo info;
        if (path.empty() || !FileExists(path) ||
            !ProbeJpegFrame(path, info.Width, info.Height, info.IsCmyk)) {
            if (Report) Report->failedFile = path;
            return finished(crNoFiles);
        }
        frames.push_back(info);
        PumpMessages();
    }

    // Outside the guarded region: a failure here reaches the caller.
    OutputFile output = OutputFile::Create(OutputPath);

    const auto n = static_cast<std::int32_t>(frames.size());
    try {
        PdfOutput out(output.fd());
        std::vector<std::uint64_t> offsets(static_cast<std::size_t>(3 * n + 3));
        auto beginObject = [&](std::int32_t number) {
            offsets[static_cast<std::size_t>(number - 1)] = out.Position();
            out.Line(Str(number) + " 0 obj");
        };
        auto stopNow = [&] {
            output.Discard();
            return finished(crStopped);
        };

        out.Line("%PDF-1.2");

        beginObject(1);
        out.Line("<<");
        out.Line("/Type /Catalog");
        out.Line("/Pages 2 0 R");
        out.Line("/OpenAction [3 0 R /XYZ -32768 -32768 1 ]");
        out.Line(">>");
        out.Line("endobj");

        beginObject(2);
        out.Line("<<");
        out.Line("/Type /Pages");
        out.Write("/Kids [ ");
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            out.Write(Str(3 + p) + " 0 R ");
            PumpMessages();
        }
        out.Line("]");
        out.Line("/Count " + Str(n));
        out.Line(">>");
        out.Line("endobj");

        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const JpegFrameInfo& f = frames[static_cast<std::size_t>(p)];
            beginObject(3 + p);
            out.Line("<<");
            out.Line("/Type /Page");
            out.Line("/Parent 2 0 R");
            out.Line("/Resources");
            out.Line("<<");
            out.Line("/XObject << /Im0 " + Str(n + 3 + p) + " 0 R >>");
            out.Line("/ProcSet [ /PDF /ImageC ]");
            out.Line(">>");
            out.Line("/MediaBox [ 0 0 " + Str(f.Width) + " " + Str(f.Height) + " ]");
            out.Line("/Contents " + Str(2 * n + 3 + p) + " 0 R");
            out.Line(">>");
            out.Line("endobj");
            PumpMessages();
        }

        std::uint32_t done = 0;
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const JpegFrameInfo& f = frames[static_cast<std::size_t>(p)];
            const std::string& path = work[static_cast<std::size_t>(p)];
            beginObject(n + 3 + p);
            out.Line("<<");
            out.Line("/Type /XObject");
            out.Line("/Subtype /Image");
            out.Line("/Name /Im0");
            out.Line("/Width " + Str(f.Width));
            out.Line("/Height " + Str(f.Height));
            out.Line("/BitsPerComponent 8");
            out.Line("/Filter [/DCTDecode]");
            if (f.IsCmyk) {
                out.Line("/ColorSpace /DeviceCMYK");
                out.Line("/Decode[1 0 1 0 1 0 1 0]");
            } else {
                out.Line("/ColorSpace /DeviceRGB");
            }
            {
                // In resize mode the copy goes once it has been embedded, or
                // once embedding it failed.
                CopyRemover remover{Resize ? &path : nullptr};
                FileHandle image = OpenForReading(path, ShareMode::ReadShared);
                if (!image) throw PdfWriteError("cannot open '" + path + "'");
                const std::int64_t size = FileSize(image.get());
                if (size < 0) throw PdfWriteError("cannot read '" + path + "'");
                out.Line("/Length " + Str(static_cast<std::uint64_t>(size)) + " >>");
                out.Line("stream");
                out.CopyFrom(image.get(), static_cast<std::uint64_t>(size), path, &PumpMessages);
                done += static_cast<std::uint32_t>(size);
                progress(path, Low32(total), Low32(done));
            }
            out.Line("endstream");
            out.Line("endobj");
            PumpMessages();
        }

        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const JpegFrameInfo& f = frames[static_cast<std::size_t>(p)];
            offsets[static_cast<std::size_t>(2 * n + 2 + p)] = out.Position();
            WriteContentStream(out, 2 * n + 3 + p, f.Width, f.Height);
            PumpMessages();
        }

        const std::uint64_t xref = out.Position();
        offsets[static_cast<std::size_t>(3 * n + 2)] = xref;
        WriteXrefTable(out, offsets, 3 * n + 2);
        out.Line("trailer");
        out.Line("<<");
        out.Line("/Size " + Str(3 * n + 3));
        out.Line("/Root 1 0 R");
        out.Line(">>");
        out.Line("startxref");
        out.Line(Str(xref));
        out.Write("%%EOF");
        out.Flush();
        output.Commit();
    } catch (const std::exception& e) {
        output.Discard();
        if (Report) Report->error = e.what();
        return finished(crAborted);
    } catch (...) {
        output.Discard();
        if (Report) Report->error = "unknown error while writing the PDF";
        return finished(crAborted);
    }
    return finished(crDone);
}

}  // namespace tolvane
