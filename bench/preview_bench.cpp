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

#include "imaging/jpeg_codec.h"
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
    const QDir& dir = folder;
    // Click through the list: back to back, as fast as the window answers,
    // or with a pause after each (here: a whole decode of the picture, the
    // reference), as someone looking at each picture would.
    auto clickThrough = [&](bool pause, std::vector<double>& preview, std::vector<double>* whole) {
        TForm1 form;
        form.show();
        for (const QString& n : names)
            new QTreeWidgetItem(form.ListView1, {n, dir.absolutePath() + "/"});
        for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = form.ListView1->topLevelItem(i);
            // Moving to the entry shows its preview already; the click then
            // finds it made. Both count.
            QElapsedTimer t;
            t.start();
            form.ListView1->setCurrentItem(item);
            form.ListView1Click();
            form.Image7->repaint();
            preview.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            if (!pause) continue;
            tolvane::Bitmap bitmap;
            t.restart();
            tolvane::DecodeJpegFile(dir.filePath(names[i]).toStdString(), bitmap);
            if (whole) whole->push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
    };
    std::vector<double> backToBack, paused, whole;
    clickThrough(false, backToBack, nullptr);
    clickThrough(true, paused, &whole);
    std::printf(
        "%zu pictures, click to painted preview (target < 50 ms):\n"
        "  back to back:        median %.1f ms, slowest %.1f ms\n"
        "  looking at each one: median %.1f ms, slowest %.1f ms (the first: %.1f ms)\n"
        "  whole decode, the reference: median %.1f ms\n",
        paused.size(), Median(backToBack), *std::max_element(backToBack.begin(), backToBack.end()),
        Median(paused), *std::max_element(paused.begin(), paused.end()), paused.front(),
        Median(whole));
    return 0;
}
