// The conversion list's widget: a two-column list of pages that also takes
// drops. Files and folders dropped from outside (a file manager, the
// program's own file list) are handed to OnDropFiles with the row they were
// dropped at; a page dragged within the list moves to where it is dropped.
#pragma once

#include <QTreeWidget>
#include <functional>

class TConversionList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TConversionList(QWidget* parent = nullptr);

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
};
