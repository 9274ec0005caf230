// The folder browser: a folder tree and a file list that shows the non-folder
// items of the folder selected in the tree that pass a filter. The tree reads
// a folder's subfolders itself when the folder is first expanded; the list
// reads through QFileSystemModel, which lists a folder on a thread of its
// own, so a folder of thousands of files fills without blocking.
#pragma once

#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

class QListView;
class QItemSelectionModel;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// The list's model answers this role with whether an item's thumbnail has
// been made (the Large icons style shows thumbnails).
inline constexpr int kThumbnailRole = Qt::UserRole + 40;

// Folders only. The top level holds the user's home folder and the file
// system root; a folder's subfolders are read when it is first expanded.
class TShellTreeView : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TShellTreeView(QWidget* parent = nullptr);
    // Selects (and shows) a folder, expanding the way to it; the linked list
    // follows.
    void SetFolder(const QString& path);
    QString Folder() const;
    std::function<void(const QString&)> OnFolderChanged;

  private:
    QTreeWidgetItem* AddFolderItem(QTreeWidgetItem* parent, const QString& path,
                                   const QString& label);
    void Populate(QTreeWidgetItem* item);
};

// Decides whether an item enters the list: (is a folder, full path) -> keep.
using TAddFolderFilter = std::function<bool(bool isFolder, const QString& path)>;

class TShellListView : public QStackedWidget {
    Q_OBJECT
  public:
    explicit TShellListView(QWidget* parent = nullptr);

    void SetFolder(const QString& path);
    QString Folder() const { return folder_; }
    void SetFilter(TAddFolderFilter filter);

    TViewStyle ViewStyle() const { return style_; }
    void SetViewStyle(TViewStyle style);

    // The items in list order.
    int Count() const;
    bool IsSelected(int index) const;
    QString Path(int index) const;
    // The first selected item's path in list order, or empty.
    QString FirstSelectedPath() const;
    // Names in a file manager's order (photo2 before photo10) or, as at
    // first, in the file system model's own.
    void SetNaturalOrder(bool natural);
    // Thumbnails turned as the camera recorded (the page settings' choice).
    void SetUpright(bool upright);
    // Whether item `index` shows its thumbnail yet.
    bool HasThumbnail(int index) const;
    void Select(int index, bool selected = true);
    void ClearSelection();

    std::function<void()> OnClick, OnDblClick, OnStartDrag, OnEndDrag;
    // The current item moved (with the keyboard, say): its path.
    std::function<void(const QString& path)> OnCurrentChanged;

  private:
    QModelIndex RootIndex() const;
    void Reroot();

    QFileSystemModel* model_;
    QSortFilterProxyModel* proxy_;
    QListView* list_;
    QTreeView* details_;
    QItemSelectionModel* selection_;
    QString folder_;
    TViewStyle style_ = TViewStyle::vsList;
};
