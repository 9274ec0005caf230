// The job's options: one structure that travels down the job, to the
// resize pass, the pages of other formats and the page placement.
#pragma once

#include <string>
#include <vector>

#include "engine/page_setup.h"
#include "engine/page_turns.h"
#include "engine/pdf_document.h"

namespace tolvane {

// Scanned documents made small: every page black and white (CCITT Group
// 4), gray (a one-component JPEG at `otherQuality`), or each page as its
// content asks (text on paper black and white, pages without colours worth
// keeping gray, the others as they would be without it).
enum class ScanMode { Off, BlackAndWhite, Gray, Decide };
// What a page of a scan run became: as it was (colours worth keeping),
// black and white, gray; gray because black and white would lose its
// strokes (faint print, a thin pen); as it came because coding it again
// made it no smaller.
enum class ScanOutcome { AsItWas, BlackAndWhite, Gray, Faint, Smaller };

// What a run may do beyond one page per picture, each page the picture's
// size. All off by default, and then the PDF is byte for byte the same as
// without options.
struct ConvertOptions {
    bool autoRotate = false;  // pages stand upright as the EXIF orientation says
    bool acceptGray = false;  // one-component JPEGs are embedded as /DeviceGray
    PageSetup page;           // page size, margins, density
    DocumentInfo info;        // title, author, subject, keywords
    bool bookmarks = false;   // an outline entry per page, named after its file
    // Tesseract languages ("eng", "eng+deu"): every page gets an invisible
    // layer of the words recognised on it. Empty: no text layer.
    std::string ocrLanguages;
    // Before the new file replaces anything, read back every image stream
    // and the cross-reference table and compare them with what was meant.
    bool verify = false;
    // "Same size" with both sides given: each picture is resampled to the
    // largest size inside them that keeps its proportions and centred on a
    // page of that size, white around it (unless a page size is set).
    bool keepProportions = false;
    // Pictures of every format in picture_formats.h are taken too (a file's content
    // tells its type, not its name); lossy ones are coded again as JPEG at
    // `otherQuality`.
    bool allFormats = false;
    int otherQuality = 95;
    // Each picture's colour profile goes along as an ICC-based colour space.
    bool keepIcc = false;
    // A missing, unreadable or refused file is left out (listed in the
    // report's `skipped`) instead of ending the run.
    bool skipUnusable = false;
    // An archival PDF: PDF/A-1b (1) or PDF/A-2b (2); 0 for a plain one.
    // PDF/A-1b has no transparency and no 16-bit samples: pictures with
    // alpha are laid on white, deep samples brought to 8 bits.
    int pdfa = 0;
    // Pages turned by hand, in the order given; page numbers count the
    // PDF's pages (a TIFF's pages each).
    std::vector<PageTurn> turns;
    // Turns by hand of whole files, clockwise, by their place in the list
    // of files (every page of a TIFF), before `turns`; empty: none.
    std::vector<std::int32_t> fileTurns;
    ScanMode scan = ScanMode::Off;
    // A black-and-white or gray run leaves pages that look like photos
    // rather than paper as they would be without it (AsItWas); the window
    // asks this of a scan setting kept from an earlier session.
    bool keepPhotos = false;
    // Pages whose text stands sideways or upside down are turned upright
    // (by /Rotate, after the EXIF orientation and before turns by hand),
    // where Tesseract's orientation detection is sure.
    bool autoOrient = false;
    // Crooked pages (up to 10 degrees) are drawn turned straight on a page
    // of their size, their text layer with them; the pictures' bytes stay
    // unchanged.
    bool deskew = false;
    // Pictures drawn on their pages at more dots an inch than this are
    // resampled (Lanczos-3) to it and coded again at the run's quality;
    // the pages keep their size. 0: none.
    double maxDpi = 0;
    // The PDF is to take at most this many bytes: JPEG pages are coded
    // again (and resampled where a lower quality would cost more) until it
    // does. 0: no limit.
    std::uint64_t maxBytes = 0;
};

}  // namespace tolvane
