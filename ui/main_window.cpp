#include "ui/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/convert.h"
#include "engine/jpeg_probe.h"
#include "platform/pump.h"
#include "platform/str_to_int.h"
#include "resize/jpeg_codec.h"
#include "ui/conversion_list.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/links.h"
#include "ui/skin/colours.h"
#include "ui/skin/geometry.h"
#include "ui/window_keys.h"

QPointer<TForm1> Form1;

namespace {

constexpr int kBarWidth = skin::kProgress.width();
constexpr QRgb kKeyColour = qRgb(255, 0, 128);

// The conversion list shows, on every row, the icon of the file type that a
// button added last: the list's one-icon image list, replaced on each add.
class SmallImagesDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QIcon icon;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != 0) return nullptr;  // only names are edited in place
        return QStyledItemDelegate::createEditor(parent, option, index);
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

SmallImagesDelegate* Delegate(QTreeWidget* list) {
    return static_cast<SmallImagesDelegate*>(list->itemDelegate());
}

// Pumps the window's events from inside long work; installed for the
// lifetime of the window.
void PumpWindowEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString Trim(const QString& s) {
    int b = 0, e = static_cast<int>(s.size());
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.mid(b, e - b);
}

// The order a person counts in: case folded, and runs of digits compared by
// their value ("2.jpg" before "10.jpg"). Does not depend on the locale.
bool NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit()) ++ei;
            while (ej < b.size() && b[ej].isDigit()) ++ej;
            // Without leading zeros, the longer run is the larger number.
            QStringView x = QStringView(a).mid(i, ei - i), y = QStringView(b).mid(j, ej - j);
            while (x.size() > 1 && x[0] == '0') x = x.mid(1);
            while (y.size() > 1 && y[0] == '0') y = y.mid(1);
            if (x.size() != y.size()) return x.size() < y.size();
            if (const int c = x.compare(y); c != 0) return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y) return x < y;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // equal but for case or zeros: a fixed order all the same
}

QPalette SkinPalette() {
    QPalette p(skin::kCard, skin::kPage);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, skin::kPage);
        p.setColor(group, QPalette::WindowText, skin::kInk);
        p.setColor(group, QPalette::Base, skin::kCard);
        p.setColor(group, QPalette::AlternateBase, skin::kPage);
        p.setColor(group, QPalette::Text, skin::kInk);
        p.setColor(group, QPalette::PlaceholderText, skin::kMuted);
        p.setColor(group, QPalette::Button, skin::kPage);
        p.setColor(group, QPalette::ButtonText, skin::kInk);
        p.setColor(group, QPalette::Highlight, skin::kAccent);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, skin::kCard);
        p.setColor(group, QPalette::ToolTipText, skin::kInk);
        p.setColor(group, QPalette::Light, Qt::white);
        p.setColor(group, QPalette::Mid, skin::kLine);
        p.setColor(group, QPalette::Dark, skin::kMuted);
    }
    p.setColor(QPalette::Disabled, QPalette::Text, skin::kGrey);
    p.setColor(QPalette::Disabled, QPalette::WindowText, skin::kGrey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, skin::kGrey);
    p.setColor(QPalette::Disabled, QPalette::Base, skin::kPage);
    return p;
}

void Name(QWidget* w, const char* objectName, const QString& accessibleName) {
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName);
}

// A picture control named for tests and accessibility tools, showing a
// picture of the skin at its own size.
// A picture of the skin: painted at twice the density too, which a HiDPI
// screen gets, so the skin stays sharp there.
QPixmap SkinPicture(const QString& file) {
    if (qApp->devicePixelRatio() > 1.0) {
        QString dense = file;
        dense.insert(dense.lastIndexOf('.'), "@2x");
        QPixmap picture(":/skin/" + dense);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(":/skin/" + file);
}

TPicture* NewPicture(QWidget* owner, const char* name, const QString& file,
                     const QString& accessible) {
    auto* p = new TPicture(owner);
    Name(p, name, accessible);
    if (!file.isEmpty()) {
        p->SetPicture(SkinPicture(file));
        p->resize(p->Picture().deviceIndependentSize().toSize());
    }
    return p;
}

TImgBtn* NewButton(QWidget* owner, const char* name, const QString& accessible,
                   const QString& hint) {
    auto* b = new TImgBtn(owner);
    Name(b, name, accessible);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setObjectName("Form1");
    setWindowTitle("Tolvane");
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    setFixedSize(skin::kWindow);
    move(skin::kWindowStart);
    QFont font = this->font();
    font.setFamily("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);
    // The skin is light whatever the desktop's theme: the lists, fields and
    // menus take the skin's colours, or a dark theme would put light text on
    // white cards.
    setPalette(SkinPalette());
    StartWindowMove = [this] {
        if (windowHandle()) windowHandle()->startSystemMove();
    };
    OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    ExecSettings = [](TSettingsDialog& dialog) { return dialog.exec(); };

    // Windowless controls first, lowest first: the background, the markers,
    // the progress bar, the label and the picture buttons (placed and raised
    // by FormCreate). Windowed controls come after and lie above them.
    CreateBackgroundAndMarkers();
    CreateShellViews();
    CreateConversionList();
    CreatePreview();
    CreateCommandButtons();
    CreateSettings();
    CreateButtonStrips();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);

    ConnectHandlers();
    ConnectKeys();

    FormCreate();
    ShellTreeView1->SetFolder(QDir::homePath());
    LoadSettings();
    tolvane::SetPumpHook(&PumpWindowEvents);
}

TForm1::~TForm1() {
    tolvane::SetPumpHook(nullptr);
}

void TForm1::CreateBackgroundAndMarkers() {
    ImageBg = NewPicture(this, "ImageBg", "bg.jpg", "Background");
    ImageBg->setGeometry(QRect(QPoint(0, 0), skin::kWindow));
    ImageBg->OnMouseDown = [this](Qt::MouseButton b, QPoint p) {
        ImageBgMouseDown(b, p.x(), p.y());
    };
    ImageLists2 = NewPicture(this, "ImageLists2", "marker_list.png", "List view");
    ImageBig2 = NewPicture(this, "ImageBig2", "marker_big.png", "Large icons view");
    ImageSmall2 = NewPicture(this, "ImageSmall2", "marker_small.png", "Small icons view");
    ImageDetails2 = NewPicture(this, "ImageDetails2", "marker_details.png", "Details view");
    for (TPicture* m : {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2})
        m->OnMouseDown = [](Qt::MouseButton, QPoint) {};  // a press on a marker stays there
    ImageLists2->resize(skin::kMarkers[0].box.size());
    ImageProgress = NewPicture(this, "ImageProgress", "progress.png", "Progress");
    ImageProgress->OnMouseDown = [](Qt::MouseButton, QPoint) {};
    Label1 = new QLabel("Converting...", this);
    Name(Label1, "Label1", "Converting...");
    Label1->setGeometry(skin::kBusyLabel);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont small = Label1->font();
    small.setPixelSize(9);  // "Converting..." fits the label's 60 pixels
    Label1->setFont(small);

    // The title bar's buttons: the lowest of the picture buttons.
    ImgBtnMin = NewButton(this, "ImgBtnMin", "Minimise", "");
    ImgBtnClose = NewButton(this, "ImgBtnClose", "Close", "");
}

void TForm1::CreateShellViews() {
    ShellTreeView1 = new TShellTreeView(this);
    Name(ShellTreeView1, "ShellTreeView1", "Folders");
    ShellTreeView1->setGeometry(skin::kFolderTree);
    ShellListView1 = new TShellListView(this);
    Name(ShellListView1, "ShellListView1", "JPEG files in the folder");
    ShellListView1->setGeometry(skin::kFileList);
    ShellListView1->setToolTip("jpg files under the folder");
    ShellListView1->SetFilter(&TForm1::ShellListView1AddFolder);
    ShellTreeView1->OnFolderChanged = [this](const QString& path) {
        ShellListView1->SetFolder(path);
    };
}

void TForm1::CreateConversionList() {
    auto* pages = new TConversionList(this);
    ListView1 = pages;
    // Files and folders dropped on the list go where they are dropped.
    pages->OnDropFiles = [this](const QStringList& paths, int row) {
        Guarded([&] {
            if (droppingFromShell_) {
                droppingFromShell_ = false;
                droppedFromShell_ = true;
            }
            int ignored = 0;
            InsertFiles(paths, row, &ignored);
            if (ignored > 0)
                QToolTip::showText(
                    QCursor::pos(),
                    ignored == 1 ? QString("1 file is not a JPEG and was left out")
                                 : QString("%1 files are not JPEGs and were left out").arg(ignored),
                    ListView1);
        });
    };
    Name(ListView1, "ListView1", "Files to convert");
    ListView1->setGeometry(skin::kConversionList);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({"Name", "Path"});
    ListView1->setColumnWidth(0, 215);
    ListView1->setColumnWidth(1, 250);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    ListView1->setFrameShape(QFrame::NoFrame);
    ListView1->setToolTip("selected jpg files to convert to pdf ");
    ListView1->setItemDelegate(new SmallImagesDelegate(ListView1));
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setFixedHeight(19);  // hidden under Panel2
    QPalette red = ListView1->palette();
    red.setColor(QPalette::Text, Qt::red);
    ListView1->setPalette(red);

    Panel2 = new QFrame(this);
    Name(Panel2, "Panel2", "List header");
    Panel2->setGeometry(skin::kListHeader);
    ImageListbox = NewPicture(Panel2, "ImageListbox", "header.png", "List header");
    ImageListbox->setGeometry(QRect(QPoint(0, 0), skin::kListHeader.size()));
    ImgBtnName = NewButton(Panel2, "ImgBtnName", "Sort by name", "");
    ImgBtnPath = NewButton(Panel2, "ImgBtnPath", "Sort by folder", "");
    ImgBtnUp = NewButton(Panel2, "ImgBtnUp", "Move up", "Move up selected jpg");
    ImgBtnDown = NewButton(Panel2, "ImgBtnDown", "Move down", "Move down selected jpg");
}

void TForm1::CreatePreview() {
    Panel1 = new QFrame(this);
    Name(Panel1, "Panel1", "Preview frame");
    Panel1->setGeometry(skin::kPreviewFrame);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Image7 = NewPicture(Panel1, "Image7", "placeholder.jpg", "Preview");
    Image7->setGeometry(QRect(QPoint(0, 0), skin::kPreviewFrame.size()).adjusted(1, 1, -1, -1));
    Image7->Center = true;
    Image7->setToolTip("Preview of selected jpg");
}

void TForm1::CreateCommandButtons() {
    ImgBtnAdd = NewButton(this, "ImgBtnAdd", "Add", "Add selected jpg");
    ImgBtnAdds = NewButton(this, "ImgBtnAdds", "Add all", "Add all jpg files");
    ImgBtnDel = NewButton(this, "ImgBtnDel", "Remove", "Remove selected jpg");
    ImgBtnDels = NewButton(this, "ImgBtnDels", "Remove all", "Remove all jpg files");
    ImgBtnConvert = NewButton(this, "ImgBtnConvert", "Convert", "");
    ImgBtnStop = NewButton(this, "ImgBtnStop", "Stop", "");
    ImgBtnWeb = NewButton(this, "ImgBtnWeb", "Web site", "");
    ImgBtnHome = NewButton(this, "ImgBtnHome", "Home page", "Homepage");
    ImgBtnHelp = NewButton(this, "ImgBtnHelp", "Help", "Help");
    ImgBtnSettings = NewButton(this, "ImgBtnSettings", "Page settings", "Page settings");
    ImgBtnWidth1 = NewButton(this, "ImgBtnWidth1", "Width up", "");
    ImgBtnWidth2 = NewButton(this, "ImgBtnWidth2", "Width down", "");
    ImgBtnHeight1 = NewButton(this, "ImgBtnHeight1", "Height up", "");
    ImgBtnHeight2 = NewButton(this, "ImgBtnHeight2", "Height down", "");
    ImgBtnQ1 = NewButton(this, "ImgBtnQ1", "Quality up", "");
    ImgBtnQ2 = NewButton(this, "ImgBtnQ2", "Quality down", "");
}

void TForm1::CreateSettings() {
    ComboBox2 = new QComboBox(this);
    Name(ComboBox2, "ComboBox2", "Size mode");
    ComboBox2->setAccessibleDescription("Size mode: Same size or Original size");
    ComboBox2->setGeometry(skin::kSizeMode);
    ComboBox2->setEditable(true);
    ComboBox2->addItems({"Same size", "Original size"});
    ComboBox2->setCurrentIndex(0);
    ComboBox2->setFrame(false);
    QFont comboFont("DejaVu Sans");
    comboFont.setPixelSize(11);
    comboFont.setBold(true);
    ComboBox2->setFont(comboFont);
    QPalette maroon = ComboBox2->palette();
    maroon.setColor(QPalette::Text, QColor(128, 0, 0));
    ComboBox2->setPalette(maroon);

    Panel3 = new QFrame(this);
    Name(Panel3, "Panel3", "Size mode button frame");
    Panel3->setGeometry(skin::kSizeModeButton);
    ImgBtnDropDown = NewButton(Panel3, "ImgBtnDropDown", "Open size modes", "");

    auto edit = [this](const char* name, const QString& accessible, const QString& text, int y) {
        auto* e = new QLineEdit(text, this);
        Name(e, name, accessible);
        e->setFrame(false);
        e->setGeometry(QRect(QPoint(skin::kFieldLeft, y), skin::kField));
        return e;
    };
    Edit1 = edit("Edit1", "Width", "800", skin::kFieldTops[0]);
    Edit2 = edit("Edit2", "Height", "600", skin::kFieldTops[1]);
    Edit3 = edit("Edit3", "Quality", "100", skin::kFieldTops[2]);
}

void TForm1::CreateButtonStrips() {
    // The strips live on a panel that is never shown.
    PanelImage = new QFrame(this);
    Name(PanelImage, "PanelImage", "Button pictures");
    PanelImage->setGeometry(skin::kButtonStrips);
    ImageMin = NewPicture(PanelImage, "ImageMin", "min.png", "");
    ImageClose = NewPicture(PanelImage, "ImageClose", "close.png", "");
    ImageName = NewPicture(PanelImage, "ImageName", "name.png", "");
    ImagePath = NewPicture(PanelImage, "ImagePath", "path.png", "");
    ImageUp = NewPicture(PanelImage, "ImageUp", "up.png", "");
    ImageDown = NewPicture(PanelImage, "ImageDown", "down.png", "");
    ImageAdd = NewPicture(PanelImage, "ImageAdd", "add.png", "");
    ImageAdds = NewPicture(PanelImage, "ImageAdds", "adds.png", "");
    ImageDel = NewPicture(PanelImage, "ImageDel", "del.png", "");
    ImageDels = NewPicture(PanelImage, "ImageDels", "dels.png", "");
    ImageConvert = NewPicture(PanelImage, "ImageConvert", "convert.png", "");
    ImageStop = NewPicture(PanelImage, "ImageStop", "stop.png", "");
    ImageWeb = NewPicture(PanelImage, "ImageWeb", "web.png", "");
    ImageHome = NewPicture(PanelImage, "ImageHome", "home.png", "");
    ImageHelp = NewPicture(PanelImage, "ImageHelp", "help.png", "");
    ImageJia = NewPicture(PanelImage, "ImageJia", "jia.png", "");
    ImageJian = NewPicture(PanelImage, "ImageJian", "jian.png", "");
    ImageDropDown = NewPicture(PanelImage, "ImageDropDown", "dropdown.png", "");
    ImageSettings = NewPicture(PanelImage, "ImageSettings", "settings.png", "");
}

void TForm1::ConnectHandlers() {
    connect(ImgBtnClose, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnCloseClick));
    connect(ImgBtnMin, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnMinClick));
    connect(ImgBtnHelp, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnHelpClick));
    connect(ImgBtnSettings, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnSettingsClick));
    connect(ImgBtnWeb, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnWebClick));
    connect(ImgBtnHome, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnHomeClick));
    connect(ImgBtnAdd, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnAddClick));
    connect(ImgBtnAdds, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnAddsClick));
    connect(ImgBtnDel, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnDelClick));
    connect(ImgBtnDels, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnDelsClick));
    connect(ImgBtnUp, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnUpClick));
    connect(ImgBtnDown, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnDownClick));
    connect(ImgBtnName, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnNameClick));
    connect(ImgBtnPath, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnPathClick));
    connect(ImgBtnConvert, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnConvertClick));
    connect(ImgBtnStop, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnStopClick));
    connect(ImgBtnDropDown, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnDropDownClick));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            Guard(&TForm1::ListView1ColumnClick));
    connect(ListView1, &QTreeWidget::itemClicked, this, Guard(&TForm1::ListView1Click));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, Guard(&TForm1::ComboBox2Change));
    connect(Timer1, &QTimer::timeout, this, Guard(&TForm1::Timer1Timer));
    ShellListView1->OnClick = Guard(&TForm1::ShellListView1Click);
    ShellListView1->OnDblClick = Guard(&TForm1::ShellListView1DblClick);
    ShellListView1->OnStartDrag = [this] { droppingFromShell_ = true; };
    ShellListView1->OnEndDrag = Guard(&TForm1::ShellListView1EndDrag);
    const std::pair<TImgBtn*, int> spins[] = {{ImgBtnWidth1, 1},  {ImgBtnWidth2, 2},
                                              {ImgBtnHeight1, 3}, {ImgBtnHeight2, 4},
                                              {ImgBtnQ1, 5},      {ImgBtnQ2, 6}};
    for (const auto& [b, action] : spins) {
        b->OnMouseDown = [this, action = action](const TWMMouse&) {
            Guarded([&] { SpinMouseDown(action); });
        };
        b->OnMouseUp = [this](const TWMMouse&) { ImgBtnWidth1MouseUp(); };
    }
}

void TForm1::ConnectKeys() {
    for (QLineEdit* field : {Edit1, Edit2, Edit3}) field->installEventFilter(this);
    auto key = [this](QWidget* where, const QKeySequence& keys, void (TForm1::*handler)()) {
        AddWindowKey(where, keys, Guard(handler));
    };
    key(ListView1, QKeySequence::Delete, &TForm1::ImgBtnDelClick);
    key(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Up), &TForm1::ImgBtnUpClick);
    key(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Down), &TForm1::ImgBtnDownClick);
    key(ShellListView1, QKeySequence(Qt::Key_Return), &TForm1::ImgBtnAddClick);
    key(ShellListView1, QKeySequence(Qt::Key_Enter), &TForm1::ImgBtnAddClick);
    key(this, QKeySequence(Qt::Key_F1), &TForm1::ImgBtnHelpClick);
    key(this, QKeySequence(Qt::CTRL | Qt::Key_Return), &TForm1::ConvertKey);
    key(this, QKeySequence(Qt::Key_Escape), &TForm1::StopKey);
    // Moving through either list with the keyboard shows the picture. (A
    // click shows it too, on release; a change while a button is down is
    // that click's.)
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current && QApplication::mouseButtons() == Qt::NoButton)
            Guarded([&] { Preview(ItemFullPath(current)); });
    });
    ShellListView1->OnCurrentChanged = [this](const QString& path) {
        if (QApplication::mouseButtons() == Qt::NoButton) Guarded([&] { Preview(path); });
    };
    // Every picture button says what it does and its key.
    const std::pair<TImgBtn*, const char*> keys[] = {{ImgBtnAdd, "Enter in the file list"},
                                                     {ImgBtnDel, "Delete"},
                                                     {ImgBtnUp, "Ctrl+Up"},
                                                     {ImgBtnDown, "Ctrl+Down"},
                                                     {ImgBtnConvert, "Ctrl+Enter"},
                                                     {ImgBtnStop, "Esc"},
                                                     {ImgBtnHelp, "F1"},
                                                     {ImgBtnWidth1, "Up in the field"},
                                                     {ImgBtnWidth2, "Down in the field"},
                                                     {ImgBtnHeight1, "Up in the field"},
                                                     {ImgBtnHeight2, "Down in the field"},
                                                     {ImgBtnQ1, "Up in the field"},
                                                     {ImgBtnQ2, "Down in the field"}};
    for (TImgBtn* b : findChildren<TImgBtn*>()) {
        QString tip = b->toolTip().isEmpty() ? b->accessibleName() : b->toolTip();
        for (const auto& [button, keyName] : keys)
            if (button == b) tip += QString(" (%1)").arg(keyName);
        b->setToolTip(tip);
    }
}

void TForm1::ConvertKey() {
    if (!running_ && ImgBtnConvert->isVisible()) ImgBtnConvertClick();
}

void TForm1::StopKey() {
    if (running_) ImgBtnStopClick();
}

void TForm1::Guarded(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        dialogs::ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs::ShowErrorBox("An unknown error occurred.");
    }
}

void TForm1::FormCreate() {
    // The mask is in window pixels: from the background at its own density.
    setMask(WindowMask(QImage(":/skin/bg.jpg"), size()));
    PanelImage->hide();
    auto place = [](TImgBtn* b, const QRect& box, TPicture* strip) {
        b->raise();
        b->setGeometry(box);
        SliceButtonStrip(b, strip, strip->width() / 4, strip->height(), 0, 0);
    };
    place(ImgBtnMin, skin::kMinimise, ImageMin);
    place(ImgBtnClose, skin::kClose, ImageClose);
    Panel2->move(skin::kListHeader.topLeft());
    place(ImgBtnName, skin::kSortByName, ImageName);
    place(ImgBtnPath, skin::kSortByPath, ImagePath);
    place(ImgBtnUp, skin::kMoveUp, ImageUp);
    place(ImgBtnDown, skin::kMoveDown, ImageDown);
    place(ImgBtnAdd, skin::kAdd, ImageAdd);
    place(ImgBtnAdds, skin::kAddAll, ImageAdds);
    place(ImgBtnDel, skin::kRemove, ImageDel);
    place(ImgBtnDels, skin::kRemoveAll, ImageDels);
    place(ImgBtnConvert, skin::kConvert, ImageConvert);
    place(ImgBtnStop, skin::kConvert, ImageStop);
    ImgBtnStop->hide();
    place(ImgBtnWeb, skin::kWeb, ImageWeb);
    place(ImgBtnHome, skin::kHome, ImageHome);
    place(ImgBtnHelp, skin::kHelp, ImageHelp);
    place(ImgBtnSettings, skin::kSettings, ImageSettings);
    TPicture* markers[] = {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2};
    for (int i = 0; i < 4; ++i) {
        markers[i]->move(skin::kMarkers[i].box.topLeft());
        markers[i]->setVisible(i == 0);
    }
    QLineEdit* fields[] = {Edit1, Edit2, Edit3};
    TImgBtn* spins[][2] = {
        {ImgBtnWidth1, ImgBtnWidth2}, {ImgBtnHeight1, ImgBtnHeight2}, {ImgBtnQ1, ImgBtnQ2}};
    for (int i = 0; i < 3; ++i) {
        const int top = skin::kFieldTops[i];
        fields[i]->move(skin::kFieldLeft, top);
        place(spins[i][0], QRect(QPoint(skin::kSpinLeft, top), skin::kSpin), ImageJia);
        place(spins[i][1], QRect(QPoint(skin::kSpinLeft, top + skin::kSpinDownOffset), skin::kSpin),
              ImageJian);
    }
    Panel3->move(skin::kSizeModeButton.topLeft());
    place(ImgBtnDropDown, QRect(QPoint(0, 0), skin::kSizeModeButton.size()), ImageDropDown);
    ImageProgress->move(skin::kProgress.topLeft());
    ResetProgress();
    ResizeMode = 1;
    SpinAction = 0;
    Timer1->stop();
    Label1->hide();
    // Windowed controls lie above the windowless ones; of them, Panel2 lies
    // over the list's own header and Panel3 over the combo box's arrow.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ShellTreeView1, ShellListView1, ListView1, ComboBox2,
                                         Edit1, Edit2, Edit3, Panel1, Panel2, Panel3})
        w->raise();
}

void TForm1::SliceButtonStrip(TImgBtn* Button, TPicture* Strip, int FrameWidth, int FrameHeight,
                              int SourceX, int SourceY) {
    const QPixmap& strip = Strip->Picture();
    // Window pixels to the strip's own (two each on a HiDPI strip).
    const qreal density = strip.devicePixelRatio();
    auto frame = [&](int x) {
        QPixmap f = strip.copy(
            QRectF(x * density, SourceY * density, FrameWidth * density, FrameHeight * density)
                .toRect());
        f.setDevicePixelRatio(density);
        return f;
    };
    Button->SetPic(frame(SourceX));
    Button->SetPicUp(frame(SourceX + FrameWidth + 1));
    Button->SetPicDown(frame(SourceX + 2 * FrameWidth + 2));
}

QRegion TForm1::WindowMask(const QImage& background, QSize size) {
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, size.width() + 1, size.height() + 1), 15, 15);
    QRegion region(rounded.toFillPolygon().toPolygon());
    region &= QRegion(0, 0, size.width(), size.height());
    const QImage bg = background.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < std::min(bg.height(), size.height()); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bg.constScanLine(y));
        for (int x = 0; x < std::min(bg.width(), size.width());) {
            if ((row[x] & 0xFFFFFF) != (kKeyColour & 0xFFFFFF)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < std::min(bg.width(), size.width()) &&
                   (row[x] & 0xFFFFFF) == (kKeyColour & 0xFFFFFF))
                ++x;
            region -= QRegion(start, y, x - start, 1);
        }
    }
    return region;
}

void TForm1::ImageBgMouseDown(Qt::MouseButton button, int x, int y) {
    TPicture* const markers[] = {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2};
    constexpr TViewStyle styles[] = {TViewStyle::vsList, TViewStyle::vsIcon,
                                     TViewStyle::vsSmallIcon, TViewStyle::vsReport};
    for (int i = 0; i < 4; ++i) {
        // QRect::contains takes the right and bottom edges as outside.
        if (skin::kMarkers[i].box.contains(x, y)) {
            for (int k = 0; k < 4; ++k) markers[k]->setVisible(k == i);
            ShellListView1->SetViewStyle(styles[i]);
        }
    }
    if (button == Qt::LeftButton && StartWindowMove) StartWindowMove();
}

void TForm1::ImgBtnCloseClick() {
    close();
}

void TForm1::ImgBtnMinClick() {
    showMinimized();
}

void TForm1::ImgBtnHelpClick() {
    if (help::OpenGuide(QCoreApplication::applicationDirPath()) == help::Shown::Missing)
        dialogs::ShowMessage(dialogs::Kind::Error,
                             "The user guide was not found beside the program.");
}

void TForm1::ImgBtnWebClick() {
    OpenUrl(QUrl(links::kMakerHome));
}

void TForm1::ImgBtnHomeClick() {
    OpenUrl(QUrl(links::kProductPage));
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Closing is never refused. A run in progress is stopped as Stop does;
    // it ends at its next check and leaves no partial file.
    if (running_) {
        closing_ = true;
        ImgBtnStopClick();
    }
    SaveSettings();
    e->accept();
}

// --- The conversion list ---

bool TForm1::ShellListView1AddFolder(bool isFolder, const QString& path) {
    if (isFolder) return true;
    const auto slash = path.lastIndexOf('/');
    const auto dot = path.lastIndexOf('.');
    if (dot < 0 || dot < slash) return false;
    QString ext = path.mid(dot);
    for (QChar& c : ext)
        if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + 32);
    return ext == ".jpg" || ext == ".jpeg";
}

QIcon TForm1::FileTypeIcon(const QString& path) const {
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
    return icon;
}

void TForm1::AppendItem(const QString& path) {
    InsertItem(path, ListView1->topLevelItemCount());
}

void TForm1::InsertItem(const QString& path, int row) {
    // An entry keeps the file name and its folder; names are edited in
    // place, and nothing is dropped onto an entry (drops go between them).
    const auto slash = path.lastIndexOf('/');
    auto* item = new QTreeWidgetItem({path.mid(slash + 1), path.left(slash + 1)});
    item->setFlags((item->flags() | Qt::ItemIsEditable) & ~Qt::ItemIsDropEnabled);
    ListView1->insertTopLevelItem(row, item);
}

void TForm1::AddFromShell(bool selectedOnly) {
    const int count = ShellListView1->Count();
    for (int i = 0; i < count; ++i) {
        if (selectedOnly && !ShellListView1->IsSelected(i)) continue;
        const QString path = ShellListView1->Path(i);
        AppendItem(path);
        Delegate(ListView1)->icon = FileTypeIcon(path);
    }
    ListView1->viewport()->update();
}

int TForm1::AddFiles(const QStringList& paths) {
    return InsertFiles(paths, ListView1->topLevelItemCount(), nullptr);
}

int TForm1::InsertFiles(const QStringList& paths, int row, int* ignored) {
    int added = 0;
    row = std::clamp(row, 0, ListView1->topLevelItemCount());
    for (const QString& given : paths) {
        const QFileInfo info(given);
        QStringList files;
        if (info.isDir()) {
            // A folder: its JPEG files, in the order a person counts them.
            for (const QFileInfo& f : QDir(info.absoluteFilePath()).entryInfoList(QDir::Files))
                files << f.absoluteFilePath();
            std::sort(files.begin(), files.end(), &NaturalLess);
        } else if (info.isFile()) {
            files << info.absoluteFilePath();
        }
        for (const QString& f : files) {
            if (!ShellListView1AddFolder(false, f)) {
                if (ignored) ++*ignored;
                continue;
            }
            InsertItem(f, row++);
            Delegate(ListView1)->icon = FileTypeIcon(f);
            ++added;
        }
    }
    ListView1->viewport()->update();
    return added;
}

void TForm1::ImgBtnAddClick() {
    AddFromShell(true);
}

void TForm1::ImgBtnAddsClick() {
    AddFromShell(false);
}

void TForm1::ShellListView1EndDrag() {
    // A drop on the conversion list has put the files where they were
    // dropped; a drag that ended anywhere else appends them.
    droppingFromShell_ = false;
    if (std::exchange(droppedFromShell_, false)) return;
    // Wherever the drag ended; the items show the current image list's icon.
    const int count = ShellListView1->Count();
    for (int i = 0; i < count; ++i)
        if (ShellListView1->IsSelected(i)) AppendItem(ShellListView1->Path(i));
}

void TForm1::ImgBtnDelClick() {
    const auto selected = ListView1->selectedItems();
    if (!selected.isEmpty()) delete selected.first();
}

void TForm1::ImgBtnDelsClick() {
    ListView1->clear();
}

void TForm1::MoveSelected(int step) {
    const auto selected = ListView1->selectedItems();
    if (selected.isEmpty()) return;
    const int count = ListView1->topLevelItemCount();
    const int end = step < 0 ? 0 : count - 1;  // the first or the last item
    // With no focused item the move goes ahead: nothing to compare with.
    QTreeWidgetItem* focused = ListView1->currentItem();
    if (focused && ListView1->indexOfTopLevelItem(focused) == end) return;
    const int i = ListView1->indexOfTopLevelItem(selected.first());
    if (step < 0 ? i <= end : i >= end) return;
    QTreeWidgetItem* item = ListView1->takeTopLevelItem(i);
    ListView1->insertTopLevelItem(i + step, item);
    // Selected, without the focus; the focus stays where it was.
    ListView1->selectionModel()->select(
        ListView1->model()->index(i + step, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (focused && focused != item)
        ListView1->selectionModel()->setCurrentIndex(ListView1->indexFromItem(focused),
                                                     QItemSelectionModel::NoUpdate);
}

void TForm1::ImgBtnUpClick() {
    MoveSelected(-1);
}

void TForm1::ImgBtnDownClick() {
    MoveSelected(+1);
}

int TForm1::CompareText(const QString& a, const QString& b) {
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

int TForm1::ListView1Compare(const QTreeWidgetItem* Item1, const QTreeWidgetItem* Item2) const {
    // Column 0 is the caption, column SortColumn the sub-item SortColumn - 1.
    return CompareText(Item1->text(SortColumn), Item2->text(SortColumn));
}

void TForm1::SortList() {
    // Always ascending. Items that compare equal keep their order, which is
    // what a user sorting by folder expects of the files within a folder.
    QTreeWidgetItem* selected = ListView1->selectedItems().value(0);
    QTreeWidgetItem* focused = ListView1->currentItem();
    std::vector<QTreeWidgetItem*> items;
    while (ListView1->topLevelItemCount() > 0) items.push_back(ListView1->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return ListView1Compare(a, b) < 0;
                     });
    for (QTreeWidgetItem* item : items) ListView1->addTopLevelItem(item);
    if (focused)
        ListView1->selectionModel()->setCurrentIndex(ListView1->indexFromItem(focused),
                                                     QItemSelectionModel::NoUpdate);
    if (selected)
        ListView1->selectionModel()->select(
            ListView1->indexFromItem(selected),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TForm1::ListView1ColumnClick(int column) {
    SortColumn = column;
    SortList();
}

void TForm1::ImgBtnNameClick() {
    ListView1ColumnClick(0);
}

void TForm1::ImgBtnPathClick() {
    ListView1ColumnClick(1);
}

QString TForm1::ItemFullPath(const QTreeWidgetItem* item) {
    // The folder text is the sub-items, each followed by CR LF; trimmed.
    return Trim(item->text(1) + "\r\n") + Trim(item->text(0));
}

// --- The preview ---

QImage TForm1::PreviewImage(const QImage& picture, int PW, int PH) {
    const int w = picture.width(), h = picture.height();
    if (w <= PW && h <= PH) return picture;
    const int D = w >= h ? w / PW : h / PH;
    if (D == 0) return {};
    // Dropping or repeating pixels, no averaging.
    return picture.scaled(w / D, h / D, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

QImage TForm1::RenderPreview(const QString& path, int PW, int PH, bool upright) {
    const std::string file = path.toStdString();
    int w = 0, h = 0;
    tolvane::ReadJpegSize(file, w, h);
    // With the photos turned upright, the rule applies to the upright picture.
    int orientation = 1;
    tolvane::JpegHeader header;
    if (upright && tolvane::ReadJpegHeader(file, header)) orientation = header.orientation;
    if (tolvane::SwapsSides(orientation)) std::swap(w, h);
    // The divisor rule shows w / D x h / D pixels. libjpeg decodes at 1/2,
    // 1/4 or 1/8 far faster than whole: take the smallest of those that
    // still covers that size, then bring it to exactly that size.
    int denom = 1;
    QSize shown(w, h);
    if (w > PW || h > PH) {
        const int D = w >= h ? w / PW : h / PH;
        if (D == 0) return {};
        shown = QSize(w / D, h / D);
        for (int s : {8, 4, 2}) {
            if ((w + s - 1) / s >= shown.width() && (h + s - 1) / s >= shown.height()) {
                denom = s;
                break;
            }
        }
    }
    const QImage picture = UprightImage(DecodeJpegImage(path, denom), orientation);
    const QImage image = denom == 1
                             ? PreviewImage(picture, PW, PH)
                             : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB888);
}

QStringList TForm1::NeighboursOf(const QString& path) const {
    QStringList near;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        if (ItemFullPath(ListView1->topLevelItem(i)) != path) continue;
        for (int k : {i + 1, i - 1, i + 2})
            if (k >= 0 && k < ListView1->topLevelItemCount())
                near << ItemFullPath(ListView1->topLevelItem(k));
        return near;
    }
    for (int i = 0; i < ShellListView1->Count(); ++i) {
        if (ShellListView1->Path(i) != path) continue;
        for (int k : {i + 1, i - 1, i + 2})
            if (k >= 0 && k < ShellListView1->Count()) near << ShellListView1->Path(k);
        break;
    }
    return near;
}

void TForm1::Preview(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const int PW = Image7->width(), PH = Image7->height();
    const bool upright = Settings.autoRotate;
    const QString settings = QString("%1x%2 %3").arg(PW).arg(PH).arg(upright);
    const TPreviewCache::Render render = [PW, PH, upright](const QString& file) {
        return RenderPreview(file, PW, PH, upright);
    };
    // Errors (a damaged file) go to the error box.
    const QImage image = previews_.Get(path, settings, render);
    if (!image.isNull()) Image7->SetPicture(QPixmap::fromImage(image));
    // The pictures next to it are likely next: made ahead, beside this one.
    previews_.Prefetch(NeighboursOf(path), settings, render);
}

void TForm1::ShellListView1Click() {
    Preview(ShellListView1->FirstSelectedPath());
}

void TForm1::ShellListView1DblClick() {
    ImgBtnAddClick();
}

void TForm1::ListView1Click() {
    const auto selected = ListView1->selectedItems();
    if (!selected.isEmpty()) Preview(ItemFullPath(selected.first()));
}

// --- Settings and the run ---

void TForm1::ComboBox2Change(int index) {
    if (index == 0) {
        Edit1->setText("800");
        Edit2->setText("600");
        ResizeMode = 1;
    } else if (index == 1) {
        Edit1->setText("0");
        Edit2->setText("0");
        ResizeMode = 0;
    }
}

void TForm1::ImgBtnDropDownClick() {
    ComboBox2->showPopup();
}

void TForm1::SpinMouseDown(int action) {
    // A press steps at once, as spin buttons do; holding it repeats.
    SpinAction = action;
    SpinStep();
    if (SpinAction != 0) Timer1->start();
}

void TForm1::ImgBtnWidth1MouseUp() {
    SpinAction = 0;
    Timer1->stop();
}

void TForm1::Timer1Timer() {
    SpinStep();
}

void TForm1::SpinStep() {
    if (SpinAction == 0) return;
    QLineEdit* field = SpinAction <= 2 ? Edit1 : SpinAction <= 4 ? Edit2 : Edit3;
    if (std::int32_t value = 0; !tolvane::TryStrToInt(field->text().toStdString(), value)) {
        // Reported once per press: the repeat ends here.
        ImgBtnWidth1MouseUp();
        tolvane::StrToInt(field->text().toStdString());
    }
    StepField(field, SpinAction % 2 == 1);
}

void TForm1::StepField(QLineEdit* field, bool up) {
    const std::int32_t value = tolvane::StrToInt(field->text().toStdString());
    const bool quality = field == Edit3;
    if (up && value <= (quality ? 99 : 4999))
        field->setText(QString::number(value + 1));
    else if (!up && value >= (quality ? 2 : 1))
        field->setText(QString::number(value - 1));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || (field != Edit1 && field != Edit2 && field != Edit3))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        Guarded([&] { StepField(field, key == Qt::Key_Up); });
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) return false;
        Guarded([&] { StepField(field, delta > 0); });
        return true;
    }
    return false;
}

void TForm1::AdvanceProgress(const std::string&, std::int32_t, std::int32_t) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    TForm1* form = Form1;
    if (!form || form->ImageProgress->width() >= kBarWidth) return;
    const int count = form->ListView1->topLevelItemCount();
    // An empty list (emptied during the run) gives no step: there is nothing
    // left to measure progress against, and the bar stays where it is.
    if (count == 0) return;
    ++form->progressCalls_;
    int width = form->ImageProgress->width() + kBarWidth / count;
    if (count > kBarWidth) {
        // More files than the bar has pixels: a whole-pixel step would be 0
        // and the bar would never move. It grows by a fraction of a pixel a
        // call instead, and is full after as many calls as there are files.
        width = std::min(kBarWidth,
                         1 + static_cast<int>(static_cast<std::int64_t>(form->progressCalls_) *
                                              kBarWidth / count));
    }
    form->ImageProgress->resize(width, skin::kProgress.height());
}

void TForm1::SelectEntry(const QString& path) {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (ItemFullPath(item) != path) continue;
        ListView1->setCurrentItem(item);
        ListView1->scrollToItem(item);
        return;
    }
}

void TForm1::ResetProgress() {
    progressCalls_ = 0;
    ImageProgress->resize(1, skin::kProgress.height());
}

namespace {

// The user's settings file (~/.config/Tolvane/Tolvane.conf).
std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>("Tolvane", "Tolvane");
}

}  // namespace

void TForm1::LoadSettings() {
    const auto file = UserSettings();
    Settings.Load(*file);
    ShellListView1->SetUpright(Settings.autoRotate);
    if (!Settings.remember) return;
    file->beginGroup("Window");
    const int mode = SettingInt(*file, "sizeMode", 0, 1, -1);
    if (mode >= 0) ComboBox2->setCurrentIndex(mode);  // sets the fields first
    // A field takes only a whole number that a run accepts in it.
    const struct {
        QLineEdit* field;
        const char* key;
        int low, high;
    } fields[] = {
        {Edit1, "width", 0, 65535}, {Edit2, "height", 0, 65535}, {Edit3, "quality", 1, 100}};
    for (const auto& f : fields)
        if (const int v = SettingInt(*file, f.key, f.low, f.high, -1); v >= 0)
            f.field->setText(QString::number(v));
    const QString folder = file->value("folder").toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) ShellTreeView1->SetFolder(folder);
    LastFileName = file->value("lastOutput").toString();
    file->endGroup();
}

void TForm1::SaveSettings() const {
    const auto file = UserSettings();
    Settings.Save(*file);
    file->remove("Window");
    if (Settings.remember) {
        file->beginGroup("Window");
        file->setValue("sizeMode", ComboBox2->currentIndex());
        file->setValue("width", Edit1->text());
        file->setValue("height", Edit2->text());
        file->setValue("quality", Edit3->text());
        file->setValue("folder", ShellTreeView1->Folder());
        file->setValue("lastOutput", LastFileName);
        file->endGroup();
    }
}

void TForm1::ImgBtnSettingsClick() {
    TSettingsDialog dialog(Settings, this);
    if (ExecSettings(dialog) != QDialog::Accepted) return;
    Settings = dialog.Settings();
    ShellListView1->SetUpright(Settings.autoRotate);
    SaveSettings();
}

void TForm1::ImgBtnStopClick() {
    tolvane::RequestStop();
}

// Below the result's own text: the "Same size" sources that gave no page.
QString TForm1::SkippedNote(const tolvane::ConvertReport& report) {
    const auto count = static_cast<qsizetype>(report.skipped.size());
    if (count == 0) return {};
    QString note = count == 1 ? QString("\n\n1 picture was skipped:")
                              : QString("\n\n%1 pictures were skipped:").arg(count);
    constexpr qsizetype kListed = 5;
    for (qsizetype i = 0; i < std::min(count, kListed); ++i) {
        const auto& s = report.skipped[static_cast<std::size_t>(i)];
        note += "\n" + QFileInfo(QString::fromStdString(s.path)).fileName() + ": " +
                QString::fromStdString(s.reason);
    }
    if (count > kListed) note += QString("\nand %1 more").arg(count - kListed);
    return note;
}

QString TForm1::WarningsNote(const tolvane::ConvertReport& report) {
    QString note;
    constexpr std::size_t kListed = 5;
    for (std::size_t i = 0; i < std::min(report.warnings.size(), kListed); ++i)
        note += "\n" + QString::fromStdString(report.warnings[i]);
    if (report.warnings.size() > kListed)
        note += QString("\nand %1 more").arg(report.warnings.size() - kListed);
    if (!report.verified.empty()) note += "\n" + QString::fromStdString(report.verified);
    return note.isEmpty() ? note : "\n" + note;
}

void TForm1::ImgBtnConvertClick() {
    if (ListView1->topLevelItemCount() == 0) {
        dialogs::ShowMessage(dialogs::Kind::Information,
                             "\rPlease add jpg files to the left blank first!");
        return;
    }
    // The fields are read before the save dialog, so a typo does not cost
    // the user the dialog; a value that does not fit its field is refused.
    const std::int32_t quality = tolvane::StrToInt(Edit3->text().toStdString());
    const std::int32_t width = tolvane::StrToInt(Edit2->text().toStdString());
    const std::int32_t height = tolvane::StrToInt(Edit1->text().toStdString());
    if (ResizeMode != 0) {
        const struct {
            const char* caption;
            std::int32_t value, low, high;
        } fields[] = {
            {"Width", height, 0, 65535}, {"Height", width, 0, 65535}, {"Quality", quality, 1, 100}};
        for (const auto& f : fields) {
            if (f.value >= f.low && f.value <= f.high) continue;
            dialogs::ShowMessage(dialogs::Kind::Error,
                                 QString("\r%1 must be a whole number from %2 to %3, not %4.")
                                     .arg(f.caption)
                                     .arg(f.low)
                                     .arg(f.high)
                                     .arg(f.value));
            return;
        }
    }
    Label1->show();
    // The dialog starts in the last output folder, or else the first
    // picture's, with that picture's folder name as the PDF's name.
    const QString firstFolder = Trim(ListView1->topLevelItem(0)->text(1) + "\r\n");
    QString suggested = QDir(firstFolder).dirName();
    if (suggested.isEmpty()) suggested = "pictures";
    const QString startFolder =
        LastFileName.isEmpty() ? firstFolder : QFileInfo(LastFileName).absolutePath();
    const QString output = dialogs::AskSaveFileName(
        this,
        QDir(startFolder.isEmpty() ? QDir::homePath() : startFolder).filePath(suggested + ".pdf"));
    if (output.isEmpty()) {
        Label1->hide();
        return;
    }
    LastFileName = output;

    // From here the window returns to idle on every path, errors included.
    struct Idle {
        TForm1* form;
        ~Idle() {
            form->running_ = false;
            form->ResetProgress();
            form->ImgBtnConvert->show();
            form->ImgBtnStop->hide();
            form->Label1->hide();
        }
    } idle{this};

    std::vector<std::string> paths;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        paths.push_back(ItemFullPath(ListView1->topLevelItem(i)).toStdString());
    ImgBtnConvert->hide();
    ImgBtnStop->show();
    ResetProgress();

    running_ = true;
    closing_ = false;
    tolvane::ConvertReport report;
    const std::int32_t result = tolvane::ConvertJpegsToPdf(
        paths, output.toStdString(), &TForm1::AdvanceProgress, ResizeMode != 0,
        static_cast<std::uint8_t>(quality), static_cast<std::uint16_t>(width),
        static_cast<std::uint16_t>(height), 0, &report, Settings.ToOptions());
    running_ = false;
    SaveSettings();        // the last output folder
    if (closing_) return;  // the window was closed during the run
    const QString skipped = SkippedNote(report) + WarningsNote(report);

    using dialogs::Kind;
    switch (result) {
        case tolvane::crStopped:
            dialogs::ShowMessage(Kind::Information,
                                 QString("\rStop converting") + QChar(0xEC) + "!");
            break;
        case tolvane::crAborted:
            dialogs::ShowMessage(Kind::Error,
                                 "\rAborted!\n\n" + QString::fromStdString(report.error));
            break;
        case tolvane::crDone:
            // The box offers to open the new PDF with the desktop's viewer.
            if (dialogs::ShowDoneOfferingOpen("\rCongratulation! Converting Successed!" + skipped))
                OpenUrl(QUrl::fromLocalFile(output));
            break;
        case tolvane::crNoFiles: {
            // Which file was refused, and why; it is selected in the list.
            QString refused;
            if (!report.failedFile.empty()) {
                const QString file = QString::fromStdString(report.failedFile);
                refused = "\n\n" + QFileInfo(file).fileName() + ": " +
                          QString::fromStdString(report.reason);
                if (!Settings.acceptGray && tolvane::IsGrayscaleJpeg(report.failedFile))
                    refused +=
                        "\n(a grayscale picture: \"Accept grayscale JPEGs\" in the page "
                        "settings takes it)";
                SelectEntry(file);
            }
            dialogs::ShowMessage(Kind::Information, "\rNo files existing!" + refused + skipped);
            break;
        }
        default:
            break;
    }
}
