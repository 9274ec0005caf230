/*
 * Builds the texts shown when a run ends, from its result code and report, without touching a
 * widget. ResultMessage brings the parts together: it gathers the notes on skipped pictures and
 * warnings, picks the headline by result code, and has the refused files described when the run
 * found nothing to use. The notes bring their own leading line breaks and are empty when they have
 * nothing to say, so they can be joined without checks. SavingNote stands apart, working from two
 * byte counts instead of the report.
 */
#include "ui/run_messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "engine/convert.h"
#include "engine/output_file.h"
#include "engine/picture_formats.h"
#include "ui/message_text.h"

namespace {

// A file as a list of results names it: its name, or the whole path where
// it has none (a folder, "dir/").
QString ShownName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// The most entries a list of files or warnings shows before it ends in a count: seven skipped
// pictures give five lines and "and 2 more".
constexpr std::size_t kListed = 5;
// The caption is filled in at call time, so the hint quotes the check box in the same words the
// settings dialog gives it.
QString AllFormatsTakesIt() {
    return QCoreApplication::translate("RunMessages", "(\"%1\" in the page settings takes it)")
        .arg(AllFormatsCaption());
}

}  // namespace

QString AllFormatsCaption() {
    // The formats' list ends "... and TIFF": its last word joins in the
    // user's language.
    QString names = QString::fromStdString(tolvane::OtherFormatNames());
    // The spaces on both sides keep letters inside a format's name from matching; the names
    // themselves stay untranslated.
    names.replace(" and ", " " + QCoreApplication::translate("RunMessages", "and") + " ");
    return QCoreApplication::translate("RunMessages", "Also take %1 pictures").arg(names);
}

// Gives an empty string when nothing was skipped, so no heading stands without a list under it.
QString SkippedNote(const tolvane::ConvertReport& report) {
    const std::size_t count = report.skipped.size();
    if (count == 0) return {};
    QString note =
        "\n\n" +
        (count == 1
             ? QCoreApplication::translate("RunMessages", "1 picture was skipped:")
             : QCoreApplication::translate("RunMessages", "%1 pictures were skipped:").arg(count));
    for (std::size_t i = 0; i < std::min(count, kListed); ++i) {
        const auto& s = report.skipped[i];
        note += "\n" + ShownName(QString::fromStdString(s.path)) + ": " + MessageText(s.reason);
    }
    // Exactly five skipped pictures need no closing line. The test also keeps the unsigned
    // subtraction from wrapping round.
    if (count > kListed)
        note +=
            "\n" + QCoreApplication::translate("RunMessages", "and %1 more").arg(count - kListed);
    return note;
}

// The warnings stop at kListed, while the result of the verification and the report's notes follow
// in full.
QString WarningsNote(const tolvane::ConvertReport& report) {
    QString note;
    for (std::size_t i = 0; i < std::min(report.warnings.size(), kListed); ++i)
        note += "\n" + MessageText(report.warnings[i]);
    if (report.warnings.size() > kListed)
        note += "\n" + QCoreApplication::translate("RunMessages", "and %1 more")
                           .arg(report.warnings.size() - kListed);
    if (report.verified) note += "\n" + MessageText(*report.verified);
    for (const tolvane::Message& line : report.notes) note += "\n" + MessageText(line);
    // Each line above began with one line break; the extra one here leaves a blank line between
    // the headline and the note.
    return note.isEmpty() ? note : "\n" + note;
}

// Says nothing unless the PDF is smaller than its pictures; the test for positive counts also
// rules out a division by zero.
QString SavingNote(std::int64_t pictureBytes, std::int64_t pdfBytes) {
    if (pictureBytes <= 0 || pdfBytes <= 0 || pdfBytes >= pictureBytes) return {};
    const QLocale locale;
    // The share is cut to a whole number before it is subtracted, so the saving rounds up:
    // 1,000,000 bytes from 8,000,000 give 100 - 12 = 88. As the PDF is the smaller of the two, the
    // result is at least 1.
    const auto less = static_cast<int>(100 - pdfBytes * 100 / pictureBytes);
    return "\n\n" + QCoreApplication::translate(
                        "RunMessages", "The PDF takes %1, %2% less than its pictures (%3).")
                        .arg(locale.formattedDataSize(pdfBytes), locale.toString(less),
                             locale.formattedDataSize(pictureBytes));
}

namespace {

// Which files were refused, and why: the first with what would take it,
// then the others a line each. `refusedFile` is set to the first.
QString RefusedNote(const tolvane::ConvertReport& report, bool refusedIsGray,
                    QString& refusedFile) {
    // The first file is told from failedFile and reason, and refused[0] is asked only for what
    // would take it. The two count as the same file, so the loop further down starts at 1.
    QString refused;
    if (!report.failedFile.empty()) {
        refusedFile = QString::fromStdString(report.failedFile);
        refused = "\n\n" + ShownName(refusedFile) + ": " +
                  (report.reason ? MessageText(*report.reason) : QString());
        if (refusedIsGray)
            refused += "\n" + QCoreApplication::translate(
                                  "RunMessages",
                                  "(a grayscale picture: \"Accept grayscale JPEGs\" in "
                                  "the page settings takes it)");
        else if (!report.refused.empty() &&
                 report.refused.front().takenWith == tolvane::TakenWith::AllFormats)
            refused += "\n" + AllFormatsTakesIt();
    }
    // The other refused files follow, a line each.
    for (std::size_t k = 1; k < std::min(report.refused.size(), kListed); ++k) {
        const tolvane::RefusedSource& r = report.refused[k];
        refused += "\n" + ShownName(QString::fromStdString(r.path)) + ": " + MessageText(r.reason);
        if (r.takenWith == tolvane::TakenWith::AcceptGray)
            refused += " " + QCoreApplication::translate("RunMessages",
                                                         "(\"Accept grayscale JPEGs\" takes it)");
        else if (r.takenWith == tolvane::TakenWith::AllFormats)
            refused += " " + AllFormatsTakesIt();
    }
    // The first file counts towards the limit: of eight refused, the first and four more are
    // named, and "and 3 more" closes the list.
    if (report.refused.size() > kListed)
        refused += "\n" + QCoreApplication::translate("RunMessages", "and %1 more")
                              .arg(report.refused.size() - kListed);
    return refused;
}

}  // namespace

QString ChooseAnotherFolder() {
    return QCoreApplication::translate("RunMessages",
                                       "Choose another folder for the PDF: the next save dialog "
                                       "opens in your documents.");
}

bool OutputCouldNotBeWritten(const tolvane::ConvertReport& report) {
    return report.error && tolvane::IsOutputFailure(*report.error);
}

RunMessage ResultMessage(std::int32_t result, const tolvane::ConvertReport& report,
                         bool refusedIsGray) {
    using dialogs::Kind;
    // Only the done and no-files messages add these notes; a stopped or aborted run leaves them
    // out.
    const QString notes = SkippedNote(report) + WarningsNote(report);
    RunMessage m;
    m.shown = true;
    switch (result) {
        case tolvane::crStopped:
            // The whole sentence is translated, its marks with it ("¡...!").
            m.text = "\r" + QCoreApplication::translate("RunMessages", "Stop convertingì!");
            break;
        case tolvane::crAborted:
            m.kind = Kind::Error;
            m.text = "\r" + QCoreApplication::translate("RunMessages", "Aborted!") + "\n\n" +
                     (report.error ? MessageText(*report.error) : QString());
            // Another folder helps only when the output was the trouble, so other errors come
            // without this advice.
            if (OutputCouldNotBeWritten(report)) m.text += "\n\n" + ChooseAnotherFolder();
            break;
        case tolvane::crDone:
            m.text = "\r" +
                     QCoreApplication::translate("RunMessages",
                                                 "Congratulation! Converting Successed!") +
                     notes;
            m.offerOpen = true;
            break;
        case tolvane::crNoFiles: {
            // The call also fills m.refusedFile, the file to select in the list of pages.
            const QString refused = RefusedNote(report, refusedIsGray, m.refusedFile);
            m.text = "\r" + QCoreApplication::translate("RunMessages", "No files existing!") +
                     refused + notes;
            break;
        }
        // A result code without a case of its own gives a message marked as not to be shown.
        default:
            m.shown = false;
            break;
    }
    return m;
}
