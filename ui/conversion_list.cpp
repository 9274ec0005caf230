#include "ui/conversion_list.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

TConversionList::TConversionList(QWidget* parent) : QTreeWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

int TConversionList::DropRow(const QPoint& pos) const {
    QTreeWidgetItem* at = itemAt(pos);
    if (!at) return topLevelItemCount();
    const int row = indexOfTopLevelItem(at);
    return pos.y() > visualItemRect(at).center().y() ? row + 1 : row;
}

void TConversionList::MoveRow(int from, int to) {
    if (from < 0 || from >= topLevelItemCount() || to < 0 || to > topLevelItemCount()) return;
    if (to > from) --to;  // the page leaves its own row first
    QTreeWidgetItem* item = takeTopLevelItem(from);
    insertTopLevelItem(to, item);
    setCurrentItem(item);
}

QStringList TConversionList::mimeTypes() const {
    return {kRowMime, "text/uri-list"};
}

QMimeData* TConversionList::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* mime = new QMimeData;
    if (!items.isEmpty())
        mime->setData(kRowMime, QByteArray::number(indexOfTopLevelItem(items.first())));
    return mime;
}

void TConversionList::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(kRowMime) || e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TConversionList::dragMoveEvent(QDragMoveEvent* e) {
    QTreeWidget::dragMoveEvent(e);  // the drop indicator
    if (e->mimeData()->hasFormat(kRowMime) || e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TConversionList::dropEvent(QDropEvent* e) {
    const QMimeData* mime = e->mimeData();
    const int row = DropRow(e->position().toPoint());
    if (mime->hasFormat(kRowMime)) {
        bool ok = false;
        const int from = mime->data(kRowMime).toInt(&ok);
        if (ok) MoveRow(from, row);
        // Moved here, not copied: the list itself removes nothing.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return;
    }
    QStringList paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (OnDropFiles) OnDropFiles(paths, row);
}
