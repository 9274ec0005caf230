// Building the window: the skin's pictures, the controls in their places
// and the picture buttons cut from their strips.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <tuple>

#include "ui/main_window.h"
#include "ui/skin/colours.h"
#include "ui/skin/fonts.h"
#include "ui/skin/geometry.h"
#include "ui/translations.h"

namespace {

// Background pixels of exactly this colour are cut out of the window's shape by WindowMask; the
// alpha byte is ignored there.
constexpr QRgb kKeyColour = qRgb(255, 0, 128);

// The two-colour constructor derives a value for each role and group, and the lines below then
// override the roles the skin cares about. A role not listed keeps its derived colour.
QPalette SkinPalette() {
    QPalette p(skin::kCard, skin::kPage);
    // Active and Inactive get the same colours, so the window looks no different when it loses the
    // focus.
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
    // The disabled group is set after the loop because the loop leaves it alone: grey text on the
    // page colour tells a disabled field from a live one on its card.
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
// The pictures that carry words come in each language the window speaks.
QPixmap SkinPicture(const QString& file) {
    // The language is read each time a picture is loaded, so InstallTranslations has to run before
    // the window is built. Pictures already loaded do not change with a later language.
    QString language = TranslationLanguage();
    if (!language.isEmpty()) language += '/';
    // For "de" and add.png this tries :/skin/de/add.png, then :/skin/add.png. In English both
    // entries are empty and the first pass returns.
    for (const QString& folder : {language, QString()}) {
        // The test looks for the plain file, not the dense one, so a language folder needs the
        // plain picture even where it has an @2x version.
        if (!folder.isEmpty() && !QFile::exists(":/skin/" + folder + file)) continue;
        // The application reports the highest ratio among its screens, so one HiDPI screen is
        // enough to choose the dense pictures, and so is a ratio of 1.5.
        if (qApp->devicePixelRatio() > 1.0) {
            QString dense = file;
            dense.insert(dense.lastIndexOf('.'), "@2x");
            QPixmap picture(":/skin/" + folder + dense);
            if (!picture.isNull()) {
                // A dense picture of 240 by 60 pixels then counts as 120 by 30 in the window, the
                // same as its plain version.
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
        // Without a dense version the plain picture of the same folder is used, so a translated
        // caption wins over a sharper picture in English.
        return QPixmap(":/skin/" + folder + file);
    }
    return {};
}

// The control takes the size of its picture, which FormCreate relies on when it works out frame
// widths from the strips. With an empty file name it keeps its default size and has no picture.
TPicture* NewPicture(QWidget* owner, const char* name, const QString& file,
                     const QString& accessible) {
    auto* p = new TPicture(owner);
    Name(p, name, accessible);
    if (!file.isEmpty()) {
        p->SetPicture(SkinPicture(file));
        // The size is taken in window pixels, so a control is equally large with a plain or a
        // dense picture.
        p->resize(p->Picture().deviceIndependentSize().toSize());
    }
    return p;
}

// The button has neither a place nor pictures yet; the place step in FormCreate gives it both. An
// empty hint leaves it without a tooltip.
TImgBtn* NewButton(QWidget* owner, const char* name, const QString& accessible,
                   const QString& hint) {
    auto* b = new TImgBtn(owner);
    Name(b, name, accessible);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace

// Builds the lowest layer. Siblings stack in the order they are created, so ImageBg has to come
// first or it would cover the markers, labels and buttons made after it.
void TForm1::CreateBackgroundAndMarkers() {
    setFixedSize(skin::kWindow);
    move(skin::kWindowStart);
    // Font and palette are set on the form before it has these children, so the copies taken from
    // child widgets further down start from the skin's values.
    QFont font = this->font();
    font.setFamily("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);
    // The skin is light whatever the desktop's theme: the lists, fields and
    // menus take the skin's colours, or a dark theme would put light text on
    // white cards.
    setPalette(SkinPalette());
    ImageBg = NewPicture(this, "ImageBg", "bg.jpg", tr("Background"));
    // The background is stretched to the window's box whatever size its picture has, so that
    // presses anywhere on bare skin reach the handler below.
    ImageBg->setGeometry(QRect(QPoint(0, 0), skin::kWindow));
    ImageBg->OnMouseDown = [this](Qt::MouseButton b, QPoint p) {
        ImageBgMouseDown(b, p.x(), p.y());
    };
    ImageLists2 = NewPicture(this, "ImageLists2", "marker_list.png", tr("List view"));
    ImageBig2 = NewPicture(this, "ImageBig2", "marker_big.png", tr("Large icons view"));
    ImageSmall2 = NewPicture(this, "ImageSmall2", "marker_small.png", tr("Small icons view"));
    ImageDetails2 = NewPicture(this, "ImageDetails2", "marker_details.png", tr("Details view"));
    for (TPicture* m : {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2})
        m->OnMouseDown = [](Qt::MouseButton, QPoint) {};  // a press on a marker stays there
    // Only this marker is given the size of its box; the other three keep the size of their
    // pictures. FormCreate moves all four into place.
    ImageLists2->resize(skin::kMarkers[0].box.size());
    ImageProgress = NewPicture(this, "ImageProgress", "progress.png", tr("Progress"));
    ImageProgress->OnMouseDown = [](Qt::MouseButton, QPoint) {};
    // The progress bar works on ImageProgress, so the picture control has to exist first.
    progress_ = std::make_unique<TProgressBar>(ImageProgress);
    Label1 = new QLabel(tr("Converting..."), this);
    Name(Label1, "Label1", tr("Converting..."));
    Label1->setGeometry(skin::kBusyLabel);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setTextFormat(Qt::PlainText);
    QFont small = Label1->font();
    small.setPixelSize(9);  // "Converting..." fits the label's 60 pixels
    Label1->setFont(small);

    LabelSettingsOn = new QLabel(this);
    Name(LabelSettingsOn, "LabelSettingsOn", tr("Page settings that are on"));
    LabelSettingsOn->setGeometry(skin::kSettingsOn);
    LabelSettingsOn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelSettingsOn->setAttribute(Qt::WA_TranslucentBackground);
    // The text is read as markup, so a literal < or & put into this label has to be escaped first.
    LabelSettingsOn->setTextFormat(Qt::RichText);
    LabelSettingsOn->setWordWrap(true);
    QFont settingsFont = LabelSettingsOn->font();
    settingsFont.setPixelSize(10);
    LabelSettingsOn->setFont(settingsFont);
    LabelSettingsOn->hide();

    // The title bar's buttons: the lowest of the picture buttons.
    ImgBtnMin = NewButton(this, "ImgBtnMin", tr("Minimise"), "");
    ImgBtnClose = NewButton(this, "ImgBtnClose", tr("Close"), "");
}

// Links the two views in one direction: a folder chosen in the tree is passed on to the file list.
// The handler is set last, when both views exist.
void TForm1::CreateShellViews() {
    ShellTreeView1 = new TShellTreeView(this);
    Name(ShellTreeView1, "ShellTreeView1", tr("Folders"));
    ShellTreeView1->setGeometry(skin::kFolderTree);
    ShellListView1 = new TShellListView(this);
    Name(ShellListView1, "ShellListView1", tr("JPEG files in the folder"));
    ShellListView1->setGeometry(skin::kFileList);
    ShellListView1->setToolTip(tr("jpg files under the folder"));
    ShellListView1->SetFilter(&TForm1::ShellListView1AddFolder);
    ShellTreeView1->OnFolderChanged = [this](const QString& path) {
        ShellListView1->SetFolder(path);
    };
}

// Builds the list and, on Panel2, the header drawn over it. Widgets made with Panel2 as their
// parent are placed in its coordinates, not the window's.
void TForm1::CreateConversionList() {
    ListView1 = new TConversionList(this);
    Name(ListView1, "ListView1", tr("Files to convert"));
    ListView1->setGeometry(skin::kConversionList);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({tr("Name"), tr("Path")});
    ListView1->setColumnWidth(0, 215);
    ListView1->setColumnWidth(1, 250);
    ListView1->setRootIsDecorated(false);
    // At most one row is selected at a time, so the move, remove and turn commands have a single
    // row to act on.
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts with the platform's edit key or a click on a row already selected. A double
    // click is left out and does not open the editor.
    ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    ListView1->setFrameShape(QFrame::NoFrame);
    ListView1->setToolTip(tr("selected jpg files to convert to pdf "));
    // Pages turn by hand from the list's menu or its keys, as in image
    // viewers.
    ListView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each entry carries its object name, text, key and angle: Ctrl+L turns by -90 degrees and
    // Ctrl+R by 90.
    for (const auto& [name, text, key, degrees] :
         {std::tuple{"ActionTurnLeft", tr("Turn left"), Qt::CTRL | Qt::Key_L, -90},
          std::tuple{"ActionTurnRight", tr("Turn right"), Qt::CTRL | Qt::Key_R, 90}}) {
        auto* action = new QAction(text, ListView1);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        // The key works only while the list itself has the focus, so Ctrl+L typed in a size field
        // or in an open name editor does not turn a page.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The angle is copied into the handler, because the loop's own variables are gone by the
        // time the action is triggered.
        connect(action, &QAction::triggered, this,
                [this, d = degrees] { Guarded([&] { TurnSelectedPages(d); }); });
        ListView1->addAction(action);
    }
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setFixedHeight(19);  // hidden under Panel2
    QPalette red = ListView1->palette();
    // Without a group the colour goes to all of them, so rows stay red even in a disabled list.
    // Selected rows use HighlightedText and stay white.
    red.setColor(QPalette::Text, Qt::red);
    ListView1->setPalette(red);

    Panel2 = new QFrame(this);
    Name(Panel2, "Panel2", tr("List header"));
    Panel2->setGeometry(skin::kListHeader);
    ImageListbox = NewPicture(Panel2, "ImageListbox", "header.png", tr("List header"));
    ImageListbox->setGeometry(QRect(QPoint(0, 0), skin::kListHeader.size()));
    LabelPageCount = new QLabel(Panel2);
    Name(LabelPageCount, "LabelPageCount", tr("Number of pages"));
    // The caption is measured in its own font and in the current language, since a translated
    // caption can be longer and the page count must start after it.
    const int captionEnd =
        skin::kListCaption.x() +
        QFontMetrics(skin::CaptionFont())
            .horizontalAdvance(QCoreApplication::translate("Skin", skin::kListCaptionText));
    // Both sides move in by the same amount, which keeps the row's middle where it was. With a
    // caption ending at 60, a row 300 wide loses 72 on each side and keeps 156.
    LabelPageCount->setGeometry(
        skin::kPageCountRow.adjusted(captionEnd + 12, 0, -captionEnd - 12, 0));
    QPalette muted = LabelPageCount->palette();
    muted.setColor(QPalette::WindowText, skin::kMuted);
    LabelPageCount->setPalette(muted);
    ImgBtnName = NewButton(Panel2, "ImgBtnName", tr("Sort by name"), "");
    ImgBtnPath = NewButton(Panel2, "ImgBtnPath", tr("Sort by folder"), "");
    ImgBtnUp = NewButton(Panel2, "ImgBtnUp", tr("Move up"), tr("Move up selected jpg"));
    ImgBtnDown = NewButton(Panel2, "ImgBtnDown", tr("Move down"), tr("Move down selected jpg"));
}

// Builds the frame, the picture and the text shown in its stead. The label is made after Image7,
// so it lies above the picture when it is visible.
void TForm1::CreatePreview() {
    Panel1 = new QFrame(this);
    Name(Panel1, "Panel1", tr("Preview frame"));
    Panel1->setGeometry(skin::kPreviewFrame);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Image7 = NewPicture(Panel1, "Image7", "placeholder.jpg", tr("Preview"));
    // One pixel is left free on each side, matching the frame's line width; otherwise the picture
    // would cover the raised edge.
    Image7->setGeometry(QRect(QPoint(0, 0), skin::kPreviewFrame.size()).adjusted(1, 1, -1, -1));
    Image7->Center = true;
    Image7->setToolTip(tr("Preview of selected jpg"));
    auto* reason = new QLabel(Panel1);
    Name(reason, "LabelPreviewReason", tr("Why the picture is not shown"));
    reason->setGeometry(Image7->geometry().adjusted(6, 6, -6, -6));
    reason->setAlignment(Qt::AlignCenter);
    // It says file names, which are never markup.
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(true);
    reason->hide();
    // The preview pane is handed both widgets, so it is made once they exist.
    preview_ = std::make_unique<TPreviewPane>(Image7, reason);
}

// These buttons have only names and hints at this point. A button added here also needs a strip in
// CreateButtonStrips and a place line in FormCreate, or it stays without pictures.
void TForm1::CreateCommandButtons() {
    ImgBtnAdd = NewButton(this, "ImgBtnAdd", tr("Add"), tr("Add selected jpg"));
    ImgBtnAdds = NewButton(this, "ImgBtnAdds", tr("Add all"), tr("Add all jpg files"));
    ImgBtnDel = NewButton(this, "ImgBtnDel", tr("Remove"), tr("Remove selected jpg"));
    ImgBtnDels = NewButton(this, "ImgBtnDels", tr("Remove all"), tr("Remove all jpg files"));
    ImgBtnConvert = NewButton(this, "ImgBtnConvert", tr("Convert"), "");
    ImgBtnStop = NewButton(this, "ImgBtnStop", tr("Stop"), "");
    ImgBtnWeb = NewButton(this, "ImgBtnWeb", tr("Web site"), "");
    ImgBtnHome = NewButton(this, "ImgBtnHome", tr("Home page"), tr("Homepage"));
    ImgBtnHelp = NewButton(this, "ImgBtnHelp", tr("Help"), tr("Help"));
    ImgBtnSettings = NewButton(this, "ImgBtnSettings", tr("Page settings"), tr("Page settings"));
    ImgBtnWidth1 = NewButton(this, "ImgBtnWidth1", tr("Width up"), "");
    ImgBtnWidth2 = NewButton(this, "ImgBtnWidth2", tr("Width down"), "");
    ImgBtnHeight1 = NewButton(this, "ImgBtnHeight1", tr("Height up"), "");
    ImgBtnHeight2 = NewButton(this, "ImgBtnHeight2", tr("Height down"), "");
    ImgBtnQ1 = NewButton(this, "ImgBtnQ1", tr("Quality up"), "");
    ImgBtnQ2 = NewButton(this, "ImgBtnQ2", tr("Quality down"), "");
}

// The three fields are made in the order width, height, quality. FormCreate uses the same order
// for its arrays and for kFieldTops, so a change in one place has to be made in the others.
void TForm1::CreateSettings() {
    ComboBox2 = new QComboBox(this);
    Name(ComboBox2, "ComboBox2", tr("Size mode"));
    ComboBox2->setAccessibleDescription(tr("Size mode: Same size or Original size"));
    ComboBox2->setGeometry(skin::kSizeMode);
    // An editable box shows its text in a line edit, which draws with the palette's Text colour;
    // the maroon set below depends on that.
    ComboBox2->setEditable(true);
    ComboBox2->addItems({tr("Same size"), tr("Original size")});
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
    Name(Panel3, "Panel3", tr("Size mode button frame"));
    Panel3->setGeometry(skin::kSizeModeButton);
    // The arrow button belongs to Panel3, so it can be lifted above the combo box together with
    // the panel.
    ImgBtnDropDown = NewButton(Panel3, "ImgBtnDropDown", tr("Open size modes"), "");

    // Makes one field without a frame at the given height; the left edge and the size are common
    // to all three.
    auto edit = [this](const char* name, const QString& accessible, const QString& text, int y) {
        auto* e = new QLineEdit(text, this);
        Name(e, name, accessible);
        e->setFrame(false);
        e->setGeometry(QRect(QPoint(skin::kFieldLeft, y), skin::kField));
        return e;
    };
    Edit1 = edit("Edit1", tr("Width"), "800", skin::kFieldTops[0]);
    Edit2 = edit("Edit2", tr("Height"), "600", skin::kFieldTops[1]);
    Edit3 = edit("Edit3", tr("Quality"), "100", skin::kFieldTops[2]);
}

// Loads the source pictures the buttons are cut from. They are controls only to hold a picture and
// its size, so they have no accessible names.
void TForm1::CreateButtonStrips() {
    // The strips live on a panel that is never shown.
    PanelImage = new QFrame(this);
    Name(PanelImage, "PanelImage", tr("Button pictures"));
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
    // ImageJia serves the three up buttons of the fields and ImageJian the three down buttons.
    ImageJia = NewPicture(PanelImage, "ImageJia", "jia.png", "");
    ImageJian = NewPicture(PanelImage, "ImageJian", "jian.png", "");
    ImageDropDown = NewPicture(PanelImage, "ImageDropDown", "dropdown.png", "");
    ImageSettings = NewPicture(PanelImage, "ImageSettings", "settings.png", "");
}

// Puts the finished widgets into their starting state. It needs the widgets of all the Create
// methods, and Timer1, to exist already, and it needs the fixed window size for the mask.
void TForm1::FormCreate() {
    // The mask is in window pixels: from the background at its own density.
    setMask(WindowMask(QImage(":/skin/bg.jpg"), size()));
    // An explicit hide is needed: a child that was not hidden by hand would appear together with
    // the window.
    PanelImage->hide();
    // Places a button and cuts its pictures. The frame width is the strip's width divided by 4 in
    // whole numbers, so a strip of 123 gives frames of 30 and drops the remainder of 3. The lambda
    // captures nothing, so SliceButtonStrip has to stay static.
    auto place = [](TImgBtn* b, const QRect& box, TPicture* strip) {
        // Raising works among siblings only: it lifts a button in Panel2 above ImageListbox, but
        // not above the form's other children.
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
    // Stop lies in the same box as Convert and above it, as it is raised later. It is hidden here
    // so that the window starts with Convert in reach.
    place(ImgBtnStop, skin::kConvert, ImageStop);
    ImgBtnStop->hide();
    place(ImgBtnWeb, skin::kWeb, ImageWeb);
    place(ImgBtnHome, skin::kHome, ImageHome);
    place(ImgBtnHelp, skin::kHelp, ImageHelp);
    place(ImgBtnSettings, skin::kSettings, ImageSettings);
    // The order has to match skin::kMarkers, because one index picks both the marker and its box.
    // Only the first, the list view's, is visible at the start.
    TPicture* markers[] = {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2};
    for (int i = 0; i < 4; ++i) {
        markers[i]->move(skin::kMarkers[i].box.topLeft());
        markers[i]->setVisible(i == 0);
    }
    QLineEdit* fields[] = {Edit1, Edit2, Edit3};
    // Each row belongs to the field with the same index, with the up button first and the down
    // button second.
    TImgBtn* spins[][2] = {
        {ImgBtnWidth1, ImgBtnWidth2}, {ImgBtnHeight1, ImgBtnHeight2}, {ImgBtnQ1, ImgBtnQ2}};
    for (int i = 0; i < 3; ++i) {
        const int top = skin::kFieldTops[i];
        fields[i]->move(skin::kFieldLeft, top);
        // The up button starts level with its field and the down button below it: with a top of
        // 100 and an offset of 9 they lie at 100 and 109.
        place(spins[i][0], QRect(QPoint(skin::kSpinLeft, top), skin::kSpin), ImageJia);
        place(spins[i][1], QRect(QPoint(skin::kSpinLeft, top + skin::kSpinDownOffset), skin::kSpin),
              ImageJian);
    }
    Panel3->move(skin::kSizeModeButton.topLeft());
    // The box starts at (0, 0) because the button is a child of Panel3 and fills it.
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

// Cuts three frames, side by side with a one-pixel gap, and gives them to the button. Sizes and
// offsets are in window pixels: with a frame width of 30 and SourceX 0 the frames start at 0, 31
// and 62.
void TForm1::SliceButtonStrip(TImgBtn* Button, TPicture* Strip, int FrameWidth, int FrameHeight,
                              int SourceX, int SourceY) {
    const QPixmap& strip = Strip->Picture();
    // Window pixels to the strip's own (two each on a HiDPI strip).
    const qreal density = strip.devicePixelRatio();
    // At density 2 the frame at 31 with a width of 30 is read from pixel 62 with a width of 60.
    // The copy has its own pixels, so the button does not depend on the strip afterwards.
    auto frame = [&](int x) {
        QPixmap f = strip.copy(
            QRectF(x * density, SourceY * density, FrameWidth * density, FrameHeight * density)
                .toRect());
        // Marked with the strip's density, the 60 pixels are drawn 30 wide; at density 1 the frame
        // would come out twice as large.
        f.setDevicePixelRatio(density);
        return f;
    };
    Button->SetPic(frame(SourceX));
    Button->SetPicUp(frame(SourceX + FrameWidth + 1));
    Button->SetPicDown(frame(SourceX + 2 * FrameWidth + 2));
}

// Returns the window's visible shape: a rectangle with rounded corners, less the pixels where the
// background has the key colour. With an empty image only the rounded rectangle is left.
QRegion TForm1::WindowMask(const QImage& background, QSize size) {
    QPainterPath rounded;
    // The rectangle is one pixel larger than the window in each direction, which moves the right
    // and bottom curves outwards. The intersection below trims the region back to the window.
    rounded.addRoundedRect(QRectF(0, 0, size.width() + 1, size.height() + 1), 15, 15);
    QRegion region(rounded.toFillPolygon().toPolygon());
    region &= QRegion(0, 0, size.width(), size.height());
    // In this format each pixel is 32 bits wide, so a row can be read as QRgb values whatever
    // format the picture was loaded in.
    const QImage bg = background.convertToFormat(QImage::Format_RGB32);
    // The smaller height and width are the limits, so neither image memory nor the window is
    // overrun. Where the background is smaller than the window, the shape stays as it is.
    for (int y = 0; y < std::min(bg.height(), size.height()); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bg.constScanLine(y));
        // The loop has no step of its own: an ordinary pixel moves x on by one, and a run of the
        // key colour moves it past the end of the run.
        for (int x = 0; x < std::min(bg.width(), size.width());) {
            if ((row[x] & 0xFFFFFF) != (kKeyColour & 0xFFFFFF)) {
                ++x;
                continue;
            }
            // Neighbouring key pixels are gathered and removed as one strip, which costs one
            // region operation per run. Key pixels at 5 to 8 give a start of 5, stop x at 9 and
            // remove a width of 4.
            const int start = x;
            while (x < std::min(bg.width(), size.width()) &&
                   (row[x] & 0xFFFFFF) == (kKeyColour & 0xFFFFFF))
                ++x;
            region -= QRegion(start, y, x - start, 1);
        }
    }
    return region;
}
