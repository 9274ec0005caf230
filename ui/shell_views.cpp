#include "ui/shell_views.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <exception>

#include "engine/file_type.h"
#include "engine/jpeg_probe.h"
#include "engine/picture_formats.h"
#include "ui/natural_order.h"
#include "ui/picture.h"
#include "ui/preview_pane.h"

namespace {

// A picture's thumbnail, made on a worker thread from libjpeg's 1/8-scale
// decode (never the whole picture; a picture of another format is decoded
// as the preview does), scaled to fit `side`, and turned as the camera
// recorded when `upright`. Null when the file cannot be decoded.
QImage MakeThumbnail(const QString& path, int side, bool upright) {
    try {
        if (tolvane::IsOtherPictureType(tolvane::SniffFileType(path.toStdString())))
            return TPreviewPane::RenderPreview(path, 4 * side, 4 * side, upright, true)
                .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        int orientation = 1;
        tolvane::JpegHeader header;
        if (upright && tolvane::ReadJpegHeader(path.toStdString(), header))
            orientation = header.orientation;
        return UprightImage(DecodeJpegImage(path, 8), orientation)
            .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const std::exception&) {
        return {};
    }
}

// Keeps the folder chain above the list's folder and, inside that folder,
// the items that pass the filter. With thumbnails on (the Large icons
// style), a picture's icon is its thumbnail once made; until then, and for
// files that cannot be decoded, the file type's icon.
class FilterProxy : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QString folder;
    TAddFolderFilter filter;
    bool thumbnails = false;
    bool upright = false;  // thumbnails turned as the camera recorded
    bool natural = false;  // names in a file manager's order
    static constexpr int kThumbnailSide = 48;

    void Refilter() { invalidateFilter(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == kThumbnailRole ||
            (thumbnails && role == Qt::DecorationRole && index.column() == 0)) {
            auto* fs = static_cast<QFileSystemModel*>(sourceModel());
            const QModelIndex source = mapToSource(index);
            if (!fs->isDir(source)) {
                const QFileInfo info = fs->fileInfo(source);
                const QString key = info.absoluteFilePath() + '|' +
                                    QString::number(info.lastModified().toMSecsSinceEpoch()) + '|' +
                                    QString::number(info.size()) + (upright ? "|upright" : "");
                if (const QImage* made = made_.object(key); made && !made->isNull())
                    return role == kThumbnailRole ? QVariant(true)
                                                  : QVariant(QIcon(QPixmap::fromImage(*made)));
                if (role == Qt::DecorationRole) Request(key, info.absoluteFilePath(), upright);
            }
            if (role == kThumbnailRole) return false;
        }
        return QSortFilterProxyModel::data(index, role);
    }

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        if (!natural || left.column() != 0) return QSortFilterProxyModel::lessThan(left, right);
        return NaturalLess(left.data().toString(), right.data().toString());
    }

    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        auto* fs = static_cast<QFileSystemModel*>(sourceModel());
        const QModelIndex index = fs->index(row, 0, parent);
        if (fs->filePath(parent) != folder) return true;  // an ancestor, or another branch
        if (!filter) return true;
        return filter(fs->isDir(index), fs->filePath(index));
    }

  private:
    // Makes the thumbnail in the background; the view is told when it is
    // there. Each picture is asked for once.
    void Request(const QString& key, const QString& path, bool turn) const {
        if (asked_.contains(key)) return;
        asked_.insert(key);
        QPointer<const FilterProxy> self(this);
        QThreadPool::globalInstance()->start([self, key, path, turn] {
            QImage thumbnail = MakeThumbnail(path, kThumbnailSide, turn);
            // Back on the window's thread (the application object outlives
            // the list), where the list may have gone meanwhile.
            QMetaObject::invokeMethod(
                qApp,
                [self, key, path, thumbnail] {
                    if (!self) return;
                    auto* proxy = const_cast<FilterProxy*>(self.data());
                    proxy->made_.insert(key, new QImage(thumbnail));
                    auto* fs = static_cast<QFileSystemModel*>(proxy->sourceModel());
                    const QModelIndex index = proxy->mapFromSource(fs->index(path));
                    if (index.isValid())
                        emit proxy->dataChanged(index, index, {Qt::DecorationRole});
                },
                Qt::QueuedConnection);
        });
    }

    mutable QCache<QString, QImage> made_{2000};
    mutable QSet<QString> asked_;
};

// Views that report the end of a drag that began in them, wherever it ended.
template <typename View>
class DragView : public View {
  public:
    using View::View;
    std::function<void()> onStartDrag, onEndDrag;

  protected:
    void startDrag(Qt::DropActions actions) override {
        if (onStartDrag) onStartDrag();
        View::startDrag(actions);  // runs the whole drag
        if (onEndDrag) onEndDrag();
    }
};

}  // namespace

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kPopulatedRole = Qt::UserRole + 1;
}  // namespace

TShellTreeView::TShellTreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setIndentation(19);
    setFrameShape(QFrame::NoFrame);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The column is as wide as the widest folder name shown, and the tree
    // scrolls sideways rather than cut names short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AddFolderItem(nullptr, QDir::homePath(), tr("Home"));
    AddFolderItem(nullptr, "/", "/");
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { Populate(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (OnFolderChanged && current) OnFolderChanged(current->data(0, kPathRole).toString());
    });
}

QTreeWidgetItem* TShellTreeView::AddFolderItem(QTreeWidgetItem* parent, const QString& path,
                                               const QString& label) {
    auto* item = parent ? new QTreeWidgetItem(parent, {label}) : new QTreeWidgetItem(this, {label});
    item->setData(0, kPathRole, path);
    item->setIcon(0, QFileIconProvider().icon(QFileIconProvider::Folder));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void TShellTreeView::Populate(QTreeWidgetItem* item) {
    if (item->data(0, kPopulatedRole).toBool()) return;
    item->setData(0, kPopulatedRole, true);
    const QDir dir(item->data(0, kPathRole).toString());
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : folders) AddFolderItem(item, f.absoluteFilePath(), f.fileName());
    if (folders.isEmpty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TShellTreeView::SetFolder(const QString& path) {
    const QString target = QDir(path).absolutePath();
    if (!QFileInfo(target).isDir()) return;
    // Walk down from the top-level folder that holds the target.
    const QString home = QDir::homePath();
    QTreeWidgetItem* item = topLevelItem(target == home || target.startsWith(home + "/") ? 0 : 1);
    for (;;) {
        const QString at = item->data(0, kPathRole).toString();
        if (at == target) break;
        Populate(item);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i) {
            const QString child = item->child(i)->data(0, kPathRole).toString();
            if (target == child || target.startsWith(child.endsWith('/') ? child : child + "/"))
                next = item->child(i);
        }
        if (!next) break;  // hidden from the listing: stop at the nearest shown folder
        item->setExpanded(true);
        item = next;
    }
    scrollToItem(item);
    setCurrentItem(item);
}

QString TShellTreeView::Folder() const {
    return currentItem() ? currentItem()->data(0, kPathRole).toString() : QString();
}

TShellListView::TShellListView(QWidget* parent)
    : QStackedWidget(parent), model_(new QFileSystemModel(this)), proxy_(new FilterProxy(this)) {
    model_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    model_->setReadOnly(false);  // names can be edited in place, which renames the file
    proxy_->setSourceModel(model_);
    proxy_->setDynamicSortFilter(true);

    auto* list = new DragView<QListView>(this);
    auto* details = new DragView<QTreeView>(this);
    list_ = list;
    details_ = details;
    list->onStartDrag = details->onStartDrag = [this] {
        if (OnStartDrag) OnStartDrag();
    };
    list->onEndDrag = details->onEndDrag = [this] {
        if (OnEndDrag) OnEndDrag();
    };
    list_->setModel(proxy_);
    details_->setModel(proxy_);
    selection_ = list_->selectionModel();
    details_->setSelectionModel(selection_);
    connect(selection_, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (OnCurrentChanged && current.isValid())
                    OnCurrentChanged(model_->filePath(proxy_->mapToSource(current)));
            });
    details_->setRootIsDecorated(false);
    details_->setSortingEnabled(false);
    details_->setColumnWidth(0, 150);
    details_->setColumnWidth(1, 70);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(details_)}) {
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setDragEnabled(true);
        v->setDragDropMode(QAbstractItemView::DragOnly);
        v->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        v->setFrameShape(QFrame::NoFrame);
        connect(v, &QAbstractItemView::clicked, this, [this] {
            if (OnClick) OnClick();
        });
        connect(v, &QAbstractItemView::doubleClicked, this, [this] {
            if (OnDblClick) OnDblClick();
        });
        addWidget(v);
    }
    proxy_->sort(0, Qt::AscendingOrder);
    SetViewStyle(TViewStyle::vsList);
}

void TShellListView::SetNaturalOrder(bool natural) {
    auto* p = static_cast<FilterProxy*>(proxy_);
    if (p->natural == natural) return;
    p->natural = natural;
    p->invalidate();
    p->sort(0, Qt::AscendingOrder);
}

void TShellListView::SetFilter(TAddFolderFilter filter) {
    auto* p = static_cast<FilterProxy*>(proxy_);
    p->filter = std::move(filter);
    p->Refilter();
}

void TShellListView::SetFolder(const QString& path) {
    folder_ = QDir(path).absolutePath();
    static_cast<FilterProxy*>(proxy_)->folder = folder_;
    static_cast<FilterProxy*>(proxy_)->Refilter();
    model_->setRootPath(folder_);
    Reroot();
}

void TShellListView::Reroot() {
    const QModelIndex root = RootIndex();
    list_->setRootIndex(root);
    details_->setRootIndex(root);
}

QModelIndex TShellListView::RootIndex() const {
    if (folder_.isEmpty()) return {};
    return proxy_->mapFromSource(model_->index(folder_));
}

void TShellListView::SetViewStyle(TViewStyle style) {
    style_ = style;
    static_cast<FilterProxy*>(proxy_)->thumbnails = style == TViewStyle::vsIcon;
    // Start every style from the same plain settings.
    list_->setWordWrap(false);
    list_->setSpacing(0);
    // A name too long for its place loses its middle, so that names alike
    // at the start (IMG_20260701_...) still differ at the end.
    list_->setTextElideMode(Qt::ElideMiddle);
    // Small icons sit in a fixed grid; in the List style every column is as
    // wide as its longest name, so no name is cut short.
    list_->setUniformItemSizes(style == TViewStyle::vsSmallIcon);
    switch (style) {
        case TViewStyle::vsIcon:
            list_->setViewMode(QListView::IconMode);
            list_->setIconSize(QSize(48, 48));
            list_->setGridSize(QSize(96, 80));
            list_->setFlow(QListView::LeftToRight);
            list_->setWrapping(true);
            list_->setWordWrap(true);
            break;
        case TViewStyle::vsSmallIcon:
            list_->setViewMode(QListView::ListMode);
            list_->setFlow(QListView::LeftToRight);
            list_->setWrapping(true);
            list_->setIconSize(QSize(16, 16));
            list_->setGridSize(QSize(150, 20));
            break;
        case TViewStyle::vsList:
            list_->setViewMode(QListView::ListMode);
            list_->setFlow(QListView::TopToBottom);
            list_->setWrapping(true);
            list_->setIconSize(QSize(16, 16));
            list_->setGridSize(QSize());
            break;
        case TViewStyle::vsReport:
            break;
    }
    if (style != TViewStyle::vsReport) {
        list_->setMovement(QListView::Static);
        list_->setResizeMode(QListView::Adjust);
        list_->setDragEnabled(true);
    }
    setCurrentWidget(style == TViewStyle::vsReport ? static_cast<QWidget*>(details_)
                                                   : static_cast<QWidget*>(list_));
    Reroot();
}

int TShellListView::Count() const {
    return proxy_->rowCount(RootIndex());
}

bool TShellListView::IsSelected(int index) const {
    return selection_->isRowSelected(index, RootIndex());
}

void TShellListView::SetUpright(bool upright) {
    auto* proxy = static_cast<FilterProxy*>(proxy_);
    if (proxy->upright == upright) return;
    proxy->upright = upright;
    proxy->Refilter();
}

bool TShellListView::HasThumbnail(int index) const {
    return proxy_->index(index, 0, RootIndex()).data(kThumbnailRole).toBool();
}

QString TShellListView::Path(int index) const {
    return model_->filePath(proxy_->mapToSource(proxy_->index(index, 0, RootIndex())));
}

QString TShellListView::FirstSelectedPath() const {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (IsSelected(i)) return Path(i);
    return {};
}

void TShellListView::Select(int index, bool selected) {
    selection_->select(proxy_->index(index, 0, RootIndex()),
                       (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
}

void TShellListView::ClearSelection() {
    selection_->clearSelection();
}
