// What the window says when a run ends: the result code's message and the
// notes below it, made from the run's report alone.
#pragma once

#include <QString>
#include <cstdint>

#include "ui/dialogs.h"

namespace tolvane {
struct ConvertReport;
}

// The page setting's caption: "Also take PNG, WebP, HEIC, AVIF and TIFF
// pictures", the formats as the engine's table has them.
QString AllFormatsCaption();

// The "Same size" sources that gave no page, the first five by name.
QString SkippedNote(const tolvane::ConvertReport& report);
// Warnings of the run (pages without a text layer) and what was verified.
QString WarningsNote(const tolvane::ConvertReport& report);

// How much smaller a scan run's PDF came out than its pictures.
QString SavingNote(std::int64_t pictureBytes, std::int64_t pdfBytes);

struct RunMessage {
    bool shown = false;  // some results say nothing
    dialogs::Kind kind = dialogs::Kind::Information;
    QString text;
    bool offerOpen = false;  // the box offers to open the new PDF
    QString refusedFile;     // the file to select in the list of pages
};

// The message for `result`; `refusedIsGray` adds the hint that the page
// settings take grayscale pictures.
// What to do when the PDF cannot be written where it was to go.
QString ChooseAnotherFolder();
// Whether `report` says the PDF could not be made or written where it was
// to go (a folder the user may not write to, a full or read-only disk).
bool OutputCouldNotBeWritten(const tolvane::ConvertReport& report);

RunMessage ResultMessage(std::int32_t result, const tolvane::ConvertReport& report,
                         bool refusedIsGray);
