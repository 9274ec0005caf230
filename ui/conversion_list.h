// The conversion list: the pages of the PDF in order, one entry per file
// with its name and folder. Keeps the list's own logic (inserting files and
// folders, moving, sorting, finding an entry) and takes drops: files and
// folders dropped from outside (a file manager, the program's own file
// list) are handed to OnDropFiles with the row they were dropped at; a page
// dragged within the list moves to where it is dropped.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <vector>

class TConversionList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TConversionList(QWidget* parent = nullptr);

    // An entry's file: its folder text and its name, each trimmed.
    static QString ItemFullPath(const QTreeWidgetItem* item);
    // Byte-wise, ASCII letters without case: < 0, 0 or > 0.
    static int CompareText(const QString& a, const QString& b);

    // The pages' files, in order.
    QStringList Paths() const;
    // How many pages the entries make: a TIFF's pages each. Each file is
    // read once while it stays as it is.
    int PageCount() const;
    // Puts an entry for `path` at `row`.
    void InsertPath(const QString& path, int row);
    // Every row shows one file type's icon: that of `path`, added last.
    void ShowTypeIconOf(const QString& path);
    // Files and folders given from outside, at `row`: a folder gives its
    // files in natural order; what `accept` refuses is left out and counted
    // in `ignored`. The first entry added is made current and selected, and
    // the entries added are scrolled into view, so the user sees where they
    // went. Returns how many entries were added.
    int InsertFiles(const QStringList& paths, int row,
                    const std::function<bool(const QString&)>& accept, int* ignored);
    // Moves the selected entry one row up (-1) or down (+1), keeping it
    // selected and the focus where it was.
    void MoveSelected(int step);
    // Sorts ascending and stable by `compare` (below 0: a before b), which
    // the window binds to its compare handler.
    using Compare = std::function<int(const QTreeWidgetItem* a, const QTreeWidgetItem* b)>;
    void Sort(const Compare& compare);
    // Turns the selected entries by `degrees` clockwise (-90: left); a turn
    // belongs to its entry, which keeps it when moved or sorted, and shows
    // as a mark beside its name.
    void TurnSelected(int degrees);
    // Each entry's turn, in order: 0, 90, 180 or 270 clockwise.
    std::vector<std::int32_t> Turns() const;
    // The mark of a turn: "↻ 90°", "↻ 180°", "↺ 90°".
    static QString TurnMark(int turn);
    static constexpr int kTurnRole = Qt::UserRole + 1;

    // Makes the first entry of `path` current, selected and shown.
    void SelectPath(const QString& path);

    // The row a drop at `pos` (viewport coordinates) goes to: before the row
    // under the upper half of an item, after it under the lower half, at the
    // end below the last.
    int DropRow(const QPoint& pos) const;
    // Moves the page at `from` to `to` (a row counted before the move).
    void MoveRow(int from, int to);

    std::function<void(const QStringList& paths, int row)> OnDropFiles;

    // The MIME type of a page dragged within the list: its row.
    static constexpr char kRowMime[] = "application/x-tolvane-page-row";

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    // A file's pages as last counted, with the size and time it had then.
    struct Counted {
        qint64 size = -1;
        QDateTime modified;
        int pages = 1;
    };
    mutable QHash<QString, Counted> counted_;
};

// The entries next to `path` in `paths`: the next, the one before and the
// one after next, which are likely to be shown next.
QStringList NeighboursOf(const QStringList& paths, const QString& path);
