// Time from a click on a conversion-list entry to its painted preview, in the
// real window (offscreen), over the JPEGs of a folder. Prints the median and
// the slowest, and, as the reference, a whole-picture decode of each file.
//
//   QT_QPA_PLATFORM=offscreen preview_bench FOLDER
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "resize/jpeg_codec.h"
#include "ui/main_window.h"
#include "ui/picture.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: preview_bench FOLDER\n");
        return 2;
    }
    const QDir folder(argv[1]);
    const QStringList names = folder.entryList({"*.jpg"}, QDir::Files, QDir::Name).mid(0, 20);
    TForm1 form;
    form.show();
    for (const QString& n : names)
        new QTreeWidgetItem(form.ListView1, {n, folder.absolutePath() + "/"});
    std::vector<double> preview, whole;
    for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = form.ListView1->topLevelItem(i);
        form.ListView1->setCurrentItem(item);
        QElapsedTimer t;
        t.start();
        form.ListView1Click();
        form.Image7->repaint();
        preview.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

        tolvane::Bitmap bitmap;
        t.restart();
        tolvane::DecodeJpegFile(folder.filePath(names[i]).toStdString(), bitmap);
        whole.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "%zu pictures: preview median %.1f ms, slowest %.1f ms (target < 50 ms); "
        "whole decode median %.1f ms\n",
        preview.size(), Median(preview), *std::max_element(preview.begin(), preview.end()),
        Median(whole));
    return 0;
}
