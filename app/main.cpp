// tolvane: the window. `tolvane FILE...` starts with those files (folders:
// their JPEG files) in the conversion list; when a window already runs for
// this user and display, the files go to it instead.
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "platform/run_folder.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

namespace {

const char kUsage[] = R"(Usage: tolvane [FILE|FOLDER]...

Opens the Tolvane window, which turns JPEG pictures into one PDF with one page
per picture. The files given (a folder: its JPEG files, in natural order) start
out in the list of pages. When Tolvane already runs, the files go to its window.

  -h, --help     show this help
  --version      show the version

tolvane-cli makes PDFs without the window; see tolvane-cli --help.
)";

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything needs a display.
    QStringList files;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsDone && (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0)) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!optionsDone && std::strcmp(arg, "--version") == 0) {
            std::printf("tolvane %s\n", TOLVANE_VERSION);
            return 0;
        }
        if (!optionsDone && std::strcmp(arg, "--") == 0) {
            optionsDone = true;
            continue;
        }
        if (!optionsDone && arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "tolvane: unknown option '%s'\nTry 'tolvane --help'.\n", arg);
            return 2;
        }
        files << QFileInfo(QString::fromLocal8Bit(arg)).absoluteFilePath();
    }

    TApplication app(argc, argv);
    TApplication::setApplicationName("Tolvane");
    TApplication::setWindowIcon(QIcon(":/skin/icon.png"));
    InstallTranslations();
    if (TSingleInstance::HandOver(files)) return 0;
    app.CloseWindowsOnStopSignals();
    // What killed runs left behind goes as the window starts.
    tolvane::RemoveAbandonedRunFolders();

    TForm1 form;
    TSingleInstance instance;
    instance.OnFiles = [&form](const QStringList& more) {
        form.AddFiles(more);
        form.showNormal();
        form.raise();
        form.activateWindow();
    };
    instance.Listen();
    form.AddFiles(files);
    form.show();
    return TApplication::exec();
}
