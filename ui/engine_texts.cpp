/*
 * Turns finished English messages into the user's language after the fact, by recognising their
 * wording. A table of source texts with placeholders is compiled once into regular expressions; a
 * message is compared with them in table order, and the first that matches supplies the text to
 * translate. The captured parts are put back into the translation: names in quotes unchanged,
 * decimal numbers in the user's notation, the rest translated by the same search, since a reason
 * is often itself a message. Wording that matches nothing comes through unchanged, so the table
 * must follow the messages' exact text.
 */
#include "ui/engine_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <vector>

namespace {

// Most particular first: the first pattern that matches the whole message is
// taken. A part in quotes is a name and stays as it is.
const char* const kPatterns[] = {
    // Why a file is refused or skipped.
    QT_TRANSLATE_NOOP("EngineTexts",
                      "not a supported JPEG (baseline or progressive, with 3 or 4 colour "
                      "components)"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "not a supported JPEG (baseline or progressive, with 1, 3 or 4 colour "
                      "components)"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a picture this program takes (it is %1)"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a picture this program takes"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a JPEG file (it is %1)"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a JPEG file"),
    QT_TRANSLATE_NOOP("EngineTexts", "a GIF"),
    QT_TRANSLATE_NOOP("EngineTexts", "a BMP"),
    QT_TRANSLATE_NOOP("EngineTexts", "a PDF"),
    QT_TRANSLATE_NOOP("EngineTexts", "a JPEG"),
    QT_TRANSLATE_NOOP("EngineTexts", "a PNG"),
    QT_TRANSLATE_NOOP("EngineTexts", "a WebP picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "a HEIF/HEIC picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "an AVIF picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "a TIFF"),
    QT_TRANSLATE_NOOP("EngineTexts", "an empty file name"),
    QT_TRANSLATE_NOOP("EngineTexts", "no such file"),
    QT_TRANSLATE_NOOP("EngineTexts", "permission denied"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a regular file"),
    QT_TRANSLATE_NOOP("EngineTexts", "locked by another program"),
    QT_TRANSLATE_NOOP("EngineTexts", "it has no pages"),
    QT_TRANSLATE_NOOP("EngineTexts", "it has no pixels"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot be opened: %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot be opened"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot be read"),
    QT_TRANSLATE_NOOP("EngineTexts", "stopped"),
    QT_TRANSLATE_NOOP("EngineTexts", "a CMYK picture, and %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot turn the pages: %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' names no page of the %2 pages"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' names no page of the 1 page"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' names no page"),
    QT_TRANSLATE_NOOP(
        "EngineTexts",
        "at %1 dpi (its own) its page would be %2 x %3 pt, outside 1 pt to 200 in a side"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "at %1 dpi its page would be %2 x %3 pt, outside 1 pt to 200 in a side"),
    QT_TRANSLATE_NOOP(
        "EngineTexts",
        "at %1 x %2 dpi (its own) its page would be %3 x %4 pt, outside 1 pt to 200 in a side"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "at %1 x %2 dpi its page would be %3 x %4 pt, outside 1 pt to 200 in a side"),
    // Damaged pictures.
    QT_TRANSLATE_NOOP("EngineTexts", "it ends early"),
    QT_TRANSLATE_NOOP("EngineTexts", "it is damaged (%1)"),
    QT_TRANSLATE_NOOP("EngineTexts", "damaged"),
    QT_TRANSLATE_NOOP("EngineTexts", "the file ends early"),
    QT_TRANSLATE_NOOP("EngineTexts", "the file cannot be read"),
    QT_TRANSLATE_NOOP("EngineTexts", "the picture has no pixels"),
    QT_TRANSLATE_NOOP("EngineTexts", "out of memory"),
    QT_TRANSLATE_NOOP("EngineTexts", "not enough memory"),
    QT_TRANSLATE_NOOP("EngineTexts", "not enough memory to decode the picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "not enough memory to decode a picture of %1 x %2 pixels"),
    QT_TRANSLATE_NOOP("EngineTexts", "not enough memory to resize a picture of %1 x %2 pixels"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "a picture of %1 x %2 pixels is larger than the %3 megapixels a picture "
                      "may have"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "its %1 x %2 pixels are too many to resample (the limit is 1 to %3)"),
    QT_TRANSLATE_NOOP("EngineTexts", "its resized size would be %1 x %2 (the limit is 1 to %3)"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "its copy would be %1 x %2 pixels, more than a JPEG holds (%3 a side)"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a PNG that can be read: %1"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "its %1 chunk claims %2 bytes, more than a chunk besides the picture's "
                      "rows may have"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a HEIF picture that can be read: %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "a damaged HEIF picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a WebP picture that can be read"),
    QT_TRANSLATE_NOOP("EngineTexts", "an animated WebP, which has no one picture to take"),
    QT_TRANSLATE_NOOP("EngineTexts", "a damaged WebP picture"),
    QT_TRANSLATE_NOOP("EngineTexts", "not a TIFF that can be read"),
    QT_TRANSLATE_NOOP("EngineTexts", "page %1 is damaged: the file ends early"),
    QT_TRANSLATE_NOOP("EngineTexts", "page %1 is damaged"),
    QT_TRANSLATE_NOOP("EngineTexts", "page %1 has no picture data"),
    QT_TRANSLATE_NOOP("EngineTexts", "page %1 is a TIFF page this program cannot read (%2)"),
    QT_TRANSLATE_NOOP("EngineTexts", "damaged after page %1"),
    // What libjpeg says most often of a damaged JPEG.
    QT_TRANSLATE_NOOP("EngineTexts", "Premature end of JPEG file"),
    QT_TRANSLATE_NOOP("EngineTexts", "Empty input file"),
    QT_TRANSLATE_NOOP("EngineTexts", "Not a JPEG file: starts with %1 %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "Corrupt JPEG data: %1 extraneous bytes before marker %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "Corrupt JPEG data: premature end of data segment"),
    QT_TRANSLATE_NOOP("EngineTexts", "Corrupt JPEG data: bad Huffman code"),
    QT_TRANSLATE_NOOP("EngineTexts", "Bogus marker length"),
    QT_TRANSLATE_NOOP("EngineTexts", "Unsupported marker type %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "Invalid JPEG file structure: two SOI markers"),
    QT_TRANSLATE_NOOP("EngineTexts", "Invalid JPEG file structure: SOS before SOF"),
    QT_TRANSLATE_NOOP("EngineTexts", "Unsupported JPEG process: SOF type %1"),
    QT_TRANSLATE_NOOP("EngineTexts", "Huffman table %1 was not defined"),
    QT_TRANSLATE_NOOP("EngineTexts", "Quantization table %1 was not defined"),
    // Libraries and packages.
    QT_TRANSLATE_NOOP("EngineTexts", "PNG pictures need %1: install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "WebP pictures need %1: install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "HEIF pictures need %1: install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "TIFF pictures need %1: install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "text recognition is not installed: install the package %1"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "text recognition cannot be loaded (%1): install the package %2 again"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' is not Tolvane's text recognition module"),
    QT_TRANSLATE_NOOP("EngineTexts", "no text recognition data for '%1': install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "no text recognition data for '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "'%1' is not in '%2', where TESSDATA_PREFIX points: put it there, or unset "
                      "TESSDATA_PREFIX"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "cannot read Tesseract's data %1 in '%2': damaged, or not made for this "
                      "Tesseract (%3); install its package again, or put a good copy there"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "cannot read Tesseract's data %1 in '%2': damaged, or not made for this "
                      "Tesseract; install its package again, or put a good copy there"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "an archival PDF needs the colour profile '%1', which cannot be read: "
                      "install the package %2"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "an archival PDF needs the colour profile '%1', which is not one: install "
                      "the package %2"),
    // Recognition languages.
    QT_TRANSLATE_NOOP("EngineTexts", "no language given (such as eng, or eng+deu)"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' is not a language name (such as eng, or eng+deu)"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "'osd' finds a page's orientation and script, it reads no text; name a "
                      "language (such as eng, or eng+deu)"),
    // Notes of a run that went through.
    QT_TRANSLATE_NOOP("EngineTexts", "a picture of %1 x %2 pixels is too large to read text in"),
    QT_TRANSLATE_NOOP("EngineTexts", "the recogniser gave up"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "verified '%1': %2 images (%3 MB) byte for byte, %4 cross-reference "
                      "entries, %5"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "verified '%1': %2 images (%3 MB) byte for byte, %4 cross-reference "
                      "entries"),
    QT_TRANSLATE_NOOP("EngineTexts", "metadata"),
    QT_TRANSLATE_NOOP("EngineTexts", "output intent's colour profile"),
    // What a scan run deciding for each page did.
    QT_TRANSLATE_NOOP("EngineTexts",
                      "turning pages upright by their text needs Tesseract's orientation data: "
                      "install the package tesseract-ocr-osd"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "turning pages upright by their text needs Tesseract's orientation data: "
                      "%1"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "SOURCE_DATE_EPOCH is '%1', not a whole number of seconds since 1970 (0 to "
                      "%2)"),
    // A run that failed.
    QT_TRANSLATE_NOOP("EngineTexts",
                      "verification failed: the image of page %1 differs from '%2' (the file "
                      "changed during the run)"),
    QT_TRANSLATE_NOOP("EngineTexts", "verification failed: the image of page %1 differs from '%2'"),
    QT_TRANSLATE_NOOP("EngineTexts", "verification failed: the %1 differs from what was written"),
    QT_TRANSLATE_NOOP("EngineTexts", "verification failed: '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot read it back"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "'%1' was changed by another program during the run; convert again"),
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' became shorter while it was being copied"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "the PDF has grown past the 9,999,999,999 bytes a PDF can address"),
    QT_TRANSLATE_NOOP("EngineTexts", "unknown error while writing '%1'"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot copy '%1' into '%2': %3"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot write in the temp folder '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot read back a page in the temp folder '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "cannot make a folder for this run in the temp folder '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot create temp folder '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "cannot create '%1': it is a link that another user made in a folder open "
                      "to all; not followed"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot create '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot replace '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot read the mask of '%1'"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot write '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot open '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot read '%1': %2"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot open '%1'"),
    QT_TRANSLATE_NOOP("EngineTexts", "cannot read '%1'"),
    // The system's reasons most met, where the system says them in English.
    QT_TRANSLATE_NOOP("EngineTexts", "No such file or directory"),
    QT_TRANSLATE_NOOP("EngineTexts", "Permission denied"),
    QT_TRANSLATE_NOOP("EngineTexts", "No space left on device"),
    QT_TRANSLATE_NOOP("EngineTexts", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("EngineTexts", "Read-only file system"),
    QT_TRANSLATE_NOOP("EngineTexts", "Is a directory"),
    QT_TRANSLATE_NOOP("EngineTexts", "File exists"),
    QT_TRANSLATE_NOOP("EngineTexts", "File too large"),
    QT_TRANSLATE_NOOP("EngineTexts", "Input/output error"),
    // A picture's own error: its name, then why.
    QT_TRANSLATE_NOOP("EngineTexts", "'%1': %2"),
    // A picture named, then what became of it ("ends early: ...").
    QT_TRANSLATE_NOOP("EngineTexts", "'%1' %2"),
};

// One table entry made ready for matching. Capture group k + 1 of `match` fills %(k + 1) of the
// text, so a source text must number its placeholders from %1 in order of appearance, each once; a
// translation may put them in another order.
struct Pattern {
    // The literal from the table, not a copy. It doubles as the translation key, so changing its
    // wording also cuts it off from its existing translations.
    const char* source;
    QRegularExpression match;
    std::vector<bool> quoted;  // per placeholder: a name, kept as it is
};

// Compiles the table on the first call and keeps it until the program ends, so later messages cost
// only the matching. The vector keeps the table's order, on which the choice of pattern rests.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        // One digit only: "%10" would be read as %1 followed by a plain 0.
        static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
        std::vector<Pattern> made;
        for (const char* source : kPatterns) {
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("\\A");
            std::vector<bool> quoted;
            // Where the text not yet copied begins. In "page %1 is damaged" the placeholder takes
            // up positions 5 and 6, so "page " is copied first, `at` becomes 7, and " is damaged"
            // is left for after the loop.
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The fixed text is escaped because it holds characters such as "(" and "." that
                // mean something else in an expression. Each part takes as few characters as the
                // rest of the pattern allows, but at least one: "cannot open ''" does not match
                // "cannot open '%1'".
                expression += QRegularExpression::escape(text.mid(at, m.capturedStart() - at)) +
                              QStringLiteral("(.+?)");
                const qsizetype end = m.capturedEnd();
                // A placeholder counts as a name only with a quote directly on both sides. "cannot
                // open '%1': %2" gives true, false: the path is kept and the reason may be
                // translated. The two bounds checks cover a placeholder at the very start or end
                // of the text, as in "damaged after page %1".
                quoted.push_back(m.capturedStart() > 0 && text[m.capturedStart() - 1] == '\'' &&
                                 end < text.size() && text[end] == '\'');
                at = end;
            }
            // The end anchor makes the last short-as-possible part run to the end of the message,
            // and keeps "cannot be opened" from matching the front of "cannot be opened: stopped".
            // Without placeholders, `at` is still 0 and the whole text is added here.
            expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("\\z");
            made.push_back(
                {source,
                 QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                 std::move(quoted)});
        }
        return made;
    }();
    return patterns;
}

// A decimal number ("1.5" megabytes) is written as the user's language
// writes it; whole numbers stay as they are (page numbers, pixels).
QString LocalNumber(const QString& part) {
    // Only digits, a point and digits pass. The empty result tells the caller that the part is no
    // decimal number, so "12" and "1.5 MB" both go on to the ordinary search.
    static const QRegularExpression decimal(QStringLiteral("\\A\\d+\\.\\d+\\z"));
    if (!decimal.match(part).hasMatch()) return {};
    // Keeps as many decimals as the message had: "12.50" has 5 characters with the point at index
    // 2, so 5 - 2 - 1 = 2, and a German locale shows "12,50" rather than "12,5".
    const qsizetype decimals = part.size() - part.indexOf('.') - 1;
    return QLocale().toString(part.toDouble(), 'f', static_cast<int>(decimals));
}

// Translates one message or one part of it. "cannot write '/out/a.pdf': No space left on device"
// matches "cannot write '%1': %2"; the path is kept, the reason is looked up again at depth 1,
// where it matches its own entry, and both go into the translated sentence.
QString Translated(const QString& message, int depth) {
    // The message itself is depth 0 and each nested part or list item is one deeper. Depths 0 to 4
    // are translated; anything deeper keeps its wording, which bounds the work on a long chain of
    // reasons.
    if (depth > 4 || message.isEmpty()) return message;
    // Order decides between patterns that both fit. "'a.jpg' became shorter while it was being
    // copied" also fits the last entry, "'%1' %2", but there the second part would be looked up
    // alone, find no entry and stay English. A new entry therefore belongs before the more general
    // ones.
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(message);
        if (!m.hasMatch()) continue;
        // The table only marks its texts for translation; the lookup happens here at each call, so
        // it uses the translators installed at that moment. With no translation found, the English
        // source comes back and is filled in the same way.
        QString text = QCoreApplication::translate("EngineTexts", pattern.source);
        // Filled in one pass, so that a part holding "%2" stays as it is.
        QStringList parts;
        for (std::size_t k = 0; k < pattern.quoted.size(); ++k) {
            // Group 0 is the whole match, so the parts start at 1.
            const QString part = m.captured(static_cast<int>(k) + 1);
            const QString number = LocalNumber(part);
            // The quotes are asked about first, so a file named "1.5" keeps its point. A whole
            // number such as a page count ends in the recursive call, matches no entry and returns
            // unchanged.
            parts << (pattern.quoted[k]   ? part
                      : !number.isEmpty() ? number
                                          : Translated(part, depth + 1));
        }
        switch (parts.size()) {
            case 0:
                return text;
            case 1:
                return text.arg(parts[0]);
            case 2:
                return text.arg(parts[0], parts[1]);
            case 3:
                return text.arg(parts[0], parts[1], parts[2]);
            case 4:
                return text.arg(parts[0], parts[1], parts[2], parts[3]);
            default:
                // Five is the most placeholders an entry has now. One with six would reach this
                // line too and leave its "%6" unfilled, so it needs a case of its own.
                return text.arg(parts[0], parts[1], parts[2], parts[3], parts[4]);
        }
    }
    // A list of texts ("metadata, output intent's colour profile").
    if (depth > 0 && message.contains(QStringLiteral(", "))) {
        // Reached only after the patterns have failed, so entries that contain ", " themselves,
        // such as "a CMYK picture, and %1", are still matched whole. Items without an entry come
        // back as they were and are joined by the same separator, so an unknown list is unchanged.
        // A whole message at depth 0 is not split.
        QStringList items = message.split(QStringLiteral(", "));
        for (QString& item : items) item = Translated(item, depth + 1);
        return items.join(QStringLiteral(", "));
    }
    // An unknown message is shown in its own wording rather than dropped.
    return message;
}

}  // namespace

QString EngineText(const std::string& message) {
    // The bytes are read as UTF-8; those that are not valid UTF-8, as a Linux file name may hold,
    // are shown as replacement characters.
    return Translated(QString::fromStdString(message), 0);
}
