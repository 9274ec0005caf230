/*
 * Holds the files to convert as rows that the user can add, drag, turn, rename and sort. The rows
 * themselves are the record: column 0 has the name, column 1 the folder with its closing slash,
 * and the turn is data on column 0, so it travels with its row. Paths() and Turns() read the rows
 * from top to bottom, so equal indexes mean the same entry. A drop is either one of the list's
 * rows, moved by MoveRow, or files from outside, handed to OnDropFiles with the row where they
 * belong.
 */
#include "ui/conversion_list.h"

#include <QDir>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "engine/picture_formats.h"
#include "ui/natural_order.h"

namespace {

// Every row shows the icon of the file type added last: the list's one-icon
// image list, replaced on each add.
class SmallImagesDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Null until ShowTypeIconOf sets it; until then initStyleOption adds no icon.
    QIcon icon;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != 0) return nullptr;  // only names are edited in place
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // An edit that leaves no file name (nothing, only spaces, a "/", "."
    // or "..") is refused: the entry keeps its name, so it never becomes its
    // folder or nothing at all.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (const auto* field = qobject_cast<QLineEdit*>(editor)) {
            // Trimmed for this test only: the base class stores the text as typed, and
            // ItemFullPath trims when it builds the path.
            const QString name = field->text().trimmed();
            if (name.isEmpty() || name.contains('/') || name == "." || name == "..") return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // A turned entry's mark beside its name: an arrow and the angle.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const int turn = index.column() == 0 ? index.data(TConversionList::kTurnRole).toInt() : 0;
        if (turn == 0) return;
        // The view paints further cells with the same painter, so the pen must not leak into them.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Link));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                          TConversionList::TurnMark(turn));
        painter->restore();
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0 && !icon.isNull()) {
            option->icon = icon;
            option->decorationSize = QSize(16, 16);
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }
};

// Strips characters up to code 32 from both ends, so CR, LF and tabs go as well as spaces; a text
// of nothing else becomes empty.
QString Trim(const QString& s) {
    int b = 0, e = static_cast<int>(s.size());
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.mid(b, e - b);
}

}  // namespace

TConversionList::TConversionList(QWidget* parent) : QTreeWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    // ShowTypeIconOf casts the delegate to this class without a check, so another delegate must
    // not be set here alone.
    setItemDelegate(new SmallImagesDelegate(this));
}

// The folder ends in its own slash, so none is added between the parts: "/a/" and "b.jpg" give
// "/a/b.jpg".
QString TConversionList::ItemFullPath(const QTreeWidgetItem* item) {
    // The folder text is the sub-items, each followed by CR LF; trimmed.
    return Trim(item->text(1) + "\r\n") + Trim(item->text(0));
}

// Negative, zero or positive as a sorts before, with or after b. Only a to z are folded, to
// capitals, so "_" (95) comes after "B" (66), and accented letters compare by their UTF-8 bytes.
// When one text begins the other, the shorter comes first: "abc" against "ABCD" gives 3 - 4 = -1.
int TConversionList::CompareText(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    const auto n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
        const int d =
            fold(static_cast<unsigned char>(x[i])) - fold(static_cast<unsigned char>(y[i]));
        if (d != 0) return d;
    }
    return static_cast<int>(x.size() - y.size());
}

// A turn of 270 is shown as the shorter way round, 90° with the anticlockwise arrow; 90 and 180
// keep their number and the clockwise arrow.
QString TConversionList::TurnMark(int turn) {
    return (turn == 270 ? QString(QChar(0x21BA)) + " 90"
                        : QString(QChar(0x21BB)) + " " + QString::number(turn)) +
           QChar(0xB0);
}

void TConversionList::TurnSelected(int degrees) {
    for (QTreeWidgetItem* item : selectedItems()) {
        // The remainder of a negative number is negative in C++, hence the second step: 0 - 90
        // gives -90, then 270. A full circle returns to 0, as 270 + 90 does, and an entry never
        // turned counts as 0.
        const int turn = ((item->data(0, kTurnRole).toInt() + degrees) % 360 + 360) % 360;
        item->setData(0, kTurnRole, turn);
        // Said to a screen reader, and on pointing at it.
        const QString said = turn == 0     ? QString()
                             : turn == 270 ? tr("turned 90° to the left")
                                           : tr("turned %1° to the right").arg(turn);
        item->setData(0, Qt::AccessibleDescriptionRole, said);
        item->setToolTip(0, said);
    }
    viewport()->update();
}

std::vector<std::int32_t> TConversionList::Turns() const {
    std::vector<std::int32_t> turns;
    for (int i = 0; i < topLevelItemCount(); ++i)
        turns.push_back(topLevelItem(i)->data(0, kTurnRole).toInt());
    return turns;
}

QStringList TConversionList::Paths() const {
    QStringList paths;
    for (int i = 0; i < topLevelItemCount(); ++i) paths << ItemFullPath(topLevelItem(i));
    return paths;
}

// Reads a file again only if its size or modification time differs from the last count. A file
// listed twice counts twice.
int TConversionList::PageCount() const {
    QHash<QString, Counted> now;
    int pages = 0;
    for (const QString& path : Paths()) {
        const QFileInfo file(path);
        // One page is the starting value, and it stands for a path that is no longer a file.
        Counted seen{file.size(), file.lastModified(), 1};
        const auto before = counted_.constFind(path);
        if (before != counted_.constEnd() && before->size == seen.size &&
            before->modified == seen.modified)
            seen.pages = before->pages;
        else if (file.isFile())
            seen.pages = tolvane::PagesOfFile(path.toStdString());
        now.insert(path, seen);
        pages += seen.pages;
    }
    // The new table replaces the old one, so entries that have left the list are forgotten.
    counted_ = std::move(now);
    return pages;
}

// The slash stays with the folder, as ItemFullPath needs: "/a/b.jpg" becomes "b.jpg" and "/a/".
// Without a slash lastIndexOf gives -1, so the whole text is the name and the folder is empty.
void TConversionList::InsertPath(const QString& path, int row) {
    // An entry keeps the file name and its folder; names are edited in
    // place, and nothing is dropped onto an entry (drops go between them).
    const auto slash = path.lastIndexOf('/');
    auto* item = new QTreeWidgetItem({path.mid(slash + 1), path.left(slash + 1)});
    item->setFlags((item->flags() | Qt::ItemIsEditable) & ~Qt::ItemIsDropEnabled);
    insertTopLevelItem(row, item);
}

void TConversionList::ShowTypeIconOf(const QString& path) {
    // Matching by extension alone spares opening the file for each one added.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
    static_cast<SmallImagesDelegate*>(itemDelegate())->icon = icon;
    viewport()->update();
}

// Adds the files at consecutive rows from `row`, keeping the order of `paths`, and returns how
// many went in. A folder gives the files directly inside it, not those of its subfolders. Files
// that `accept` turns down are added to *ignored, which is not reset here; a path that is neither
// file nor folder adds nothing to either count.
int TConversionList::InsertFiles(const QStringList& paths, int row,
                                 const std::function<bool(const QString&)>& accept, int* ignored) {
    int added = 0;
    // A row past the end means the end: 99 in a list of five becomes 5.
    row = std::clamp(row, 0, topLevelItemCount());
    const int first = row;
    for (const QString& given : paths) {
        const QFileInfo info(given);
        QStringList files;
        if (info.isDir()) {
            for (const QFileInfo& f : QDir(info.absoluteFilePath()).entryInfoList(QDir::Files))
                files << f.absoluteFilePath();
            std::sort(files.begin(), files.end(), &NaturalLess);
        } else if (info.isFile()) {
            files << info.absoluteFilePath();
        }
        for (const QString& f : files) {
            if (!accept(f)) {
                if (ignored) ++*ignored;
                continue;
            }
            InsertPath(f, row++);
            ShowTypeIconOf(f);
            ++added;
        }
    }
    if (added > 0) {
        // Scrolling to the last new row and then to the first shows the whole block if it fits,
        // and its beginning if it does not.
        scrollToItem(topLevelItem(first + added - 1));
        setCurrentItem(topLevelItem(first));
        scrollToItem(topLevelItem(first));
    }
    viewport()->update();
    return added;
}

// Moves the first selected row one place; `step` must be -1 or 1, since the checks only make sure
// that the row is not already at that end.
void TConversionList::MoveSelected(int step) {
    const auto selected = selectedItems();
    if (selected.isEmpty()) return;
    const int count = topLevelItemCount();
    const int end = step < 0 ? 0 : count - 1;  // the first or the last item
    // With no focused item the move goes ahead: nothing to compare with.
    QTreeWidgetItem* focused = currentItem();
    // A focused row at that end stops the move, even if the selected row is another one.
    if (focused && indexOfTopLevelItem(focused) == end) return;
    const int i = indexOfTopLevelItem(selected.first());
    if (step < 0 ? i <= end : i >= end) return;
    QTreeWidgetItem* item = takeTopLevelItem(i);
    insertTopLevelItem(i + step, item);
    // Selected, without the focus; the focus stays where it was.
    selectionModel()->select(model()->index(i + step, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (focused && focused != item)
        selectionModel()->setCurrentIndex(indexFromItem(focused), QItemSelectionModel::NoUpdate);
}

void TConversionList::Sort(const Compare& compare) {
    // Items that compare equal keep their order, which is what a user
    // sorting by folder expects of the files within a folder.
    QTreeWidgetItem* selected = selectedItems().value(0);
    // Remembered before the rows are taken out, which loses both selection and focus. The items
    // live on outside the tree, so these pointers stay valid until they are back.
    QTreeWidgetItem* focused = currentItem();
    std::vector<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0) items.push_back(takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(),
                     [&compare](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         // Strictly less, as stable_sort requires; counting equal items as less
                         // would break its ordering rule.
                         return compare(a, b) < 0;
                     });
    for (QTreeWidgetItem* item : items) addTopLevelItem(item);
    if (focused)
        selectionModel()->setCurrentIndex(indexFromItem(focused), QItemSelectionModel::NoUpdate);
    if (selected)
        selectionModel()->select(indexFromItem(selected),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// With the same path listed twice the first row wins; a path not in the list leaves the selection
// alone.
void TConversionList::SelectPath(const QString& path) {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (ItemFullPath(item) != path) continue;
        setCurrentItem(item);
        scrollToItem(item);
        return;
    }
}
// Gives the gap to insert at, from 0 to the number of rows. If row 2 covers y 40 to 59, its centre
// is 49: a drop at 45 gives 2, one at 55 gives 3. Below the last row it is the end.
int TConversionList::DropRow(const QPoint& pos) const {
    QTreeWidgetItem* at = itemAt(pos);
    if (!at) return topLevelItemCount();
    const int row = indexOfTopLevelItem(at);
    return pos.y() > visualItemRect(at).center().y() ? row + 1 : row;
}

// `to` is a gap counted while the page is still in place, so it may equal the row count. Moving
// row 1 to gap 3 in A B C D takes B out and inserts it at 2: A C B D. Gaps 1 and 2 both leave B
// where it was.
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

// Carries just the row number of the first dragged item, so a drag moves one row however many are
// selected.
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
    // Called first because the base class gives its own verdict on the event, which the lines
    // below then replace.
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
        // Data that is no number moves nothing, though the drop still counts as handled.
        if (ok) MoveRow(from, row);
        // Moved here, not copied: the list itself removes nothing.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return;
    }
    QStringList paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    // Links that are not local files, such as web addresses, leave nothing to add, so the drop is
    // refused.
    if (paths.isEmpty()) {
        e->ignore();
        return;
    }
    // Copying tells the program the files came from to keep them.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (OnDropFiles) OnDropFiles(paths, row);
}

// The next path comes first, then the previous one, then the next but one: for B in A B C D that
// is C, A, D. At the ends the places outside the list are skipped, so D gives only C; an unknown
// path gives none.
QStringList NeighboursOf(const QStringList& paths, const QString& path) {
    QStringList near;
    const auto i = paths.indexOf(path);
    if (i < 0) return near;
    for (auto k : {i + 1, i - 1, i + 2})
        if (k >= 0 && k < paths.size()) near << paths[k];
    return near;
}
