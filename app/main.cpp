// tolvane: the window.
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TApplication::setApplicationName("Tolvane");
    TApplication::setWindowIcon(QIcon(":/skin/icon.png"));
    TForm1 form;
    form.show();
    return TApplication::exec();
}
