// The window's controls wired to their handlers: clicks, drags, selection,
// the fields, and the keys that stand for buttons.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include "engine/picture_formats.h"
#include "messages/message_error.h"
#include "platform/pump.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/links.h"
#include "ui/main_window.h"
#include "ui/message_text.h"
#include "ui/natural_order.h"
#include "ui/run_messages.h"
#include "ui/skin/geometry.h"
#include "ui/spoken_text.h"
#include "ui/window_keys.h"

// Binds the window's buttons, lists, timers and shortcut keys to TForm1 methods, nearly all of
// them wrapped by Guard or Guarded. ConnectHandlers covers the mouse and the model signals, and
// ConnectKeys adds shortcuts that lead to many of the same methods, then writes the keys into the
// tooltips. A drag from the shell list is tracked through shared flags: its start sets
// droppingFromShell_, and the drop on ListView1 turns that into droppedFromShell_. The controls
// must exist before either method runs, and a second call would connect everything twice.
void TForm1::ConnectHandlers() {
    // The count follows the list once a change of many rows is done.
    auto* count = new QTimer(this);
    // Single-shot with a delay of 0: each further row signal restarts the timer, and it fires only
    // when control is back in the event loop. Two hundred rows removed one by one in a handler
    // that does not pump events give one ShowPageCount.
    count->setSingleShot(true);
    connect(count, &QTimer::timeout, this, [this] { ShowPageCount(); });
    // These two signals have the same signature and so fit in one list; modelReset and dataChanged
    // differ and need their own connect.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(ListView1->model(), signal, count, [count] { count->start(0); });
    connect(ListView1->model(), &QAbstractItemModel::modelReset, count,
            [count] { count->start(0); });
    connect(ListView1->model(), &QAbstractItemModel::dataChanged, count,
            [count] { count->start(0); });
    // The timer starts only on a change to the list, so the first count has to be shown directly.
    ShowPageCount();
    // Files and folders dropped on the list go where they are dropped.
    ListView1->OnDropFiles = [this](const QStringList& paths, int row) {
        Guarded([&] {
            // The mark is used up by the drop, before InsertFiles runs, so a later drop from
            // elsewhere is not taken for one from the shell list.
            if (droppingFromShell_) {
                droppingFromShell_ = false;
                droppedFromShell_ = true;
            }
            int ignored = 0;
            InsertFiles(paths, row, &ignored);
            // A tooltip does not wait for an answer as a modal box would, so the drop can finish
            // while the tip is up.
            if (ignored > 0)
                QToolTip::showText(
                    QCursor::pos(),
                    ignored == 1 ? tr("1 file is not a JPEG and was left out")
                                 : tr("%1 files are not JPEGs and were left out").arg(ignored),
                    ListView1);
        });
    };
    connect(ImgBtnClose, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnCloseClick));
    connect(LabelSettingsOn, &QLabel::linkActivated, this,
            [this](const QString&) { Guarded([this] { SettingsToDefaults(); }); });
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
    // This click arrives during a run because AdvanceProgress pumps events from inside the
    // conversion. It runs nested within ImgBtnConvertClick, so it only requests the stop and
    // leaves the tidying up to that method.
    connect(ImgBtnStop, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnStopClick));
    connect(ImgBtnDropDown, &QAbstractButton::clicked, this, Guard(&TForm1::ImgBtnDropDownClick));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            Guard(&TForm1::ListView1ColumnClick));
    connect(ListView1, &QTreeWidget::itemClicked, this, Guard(&TForm1::ListView1Click));
    // Qt emits this for changes made in code as well as by the user, so setting the index after
    // this point also runs ComboBox2Change.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, Guard(&TForm1::ComboBox2Change));
    connect(Timer1, &QTimer::timeout, this, Guard(&TForm1::Timer1Timer));
    ShellListView1->OnClick = Guard(&TForm1::ShellListView1Click);
    ShellListView1->OnDblClick = Guard(&TForm1::ShellListView1DblClick);
    ShellListView1->OnStartDrag = [this] { droppingFromShell_ = true; };
    ShellListView1->OnEndDrag = Guard(&TForm1::ShellListView1EndDrag);
    // Odd actions belong to the buttons whose tips name the Up key, even ones to those that name
    // Down.
    const std::pair<TImgBtn*, int> spins[] = {{ImgBtnWidth1, 1},  {ImgBtnWidth2, 2},
                                              {ImgBtnHeight1, 3}, {ImgBtnHeight2, 4},
                                              {ImgBtnQ1, 5},      {ImgBtnQ2, 6}};
    for (const auto& [b, action] : spins) {
        // The action is copied under its own name because the callback outlives this loop, and
        // C++17 does not let a structured binding be captured directly.
        b->OnMouseDown = [this, action = action](const TWMMouse&) {
            Guarded([&] { SpinMouseDown(action); });
        };
        b->OnMouseUp = [this](const TWMMouse&) { ImgBtnWidth1MouseUp(); };
    }
}

void TForm1::ConnectKeys() {
    auto key = [this](QWidget* where, const QKeySequence& keys, void (TForm1::*handler)()) {
        AddWindowKey(where, keys, Guard(handler));
    };
    key(ListView1, QKeySequence::Delete, &TForm1::ImgBtnDelClick);
    key(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Up), &TForm1::ImgBtnUpClick);
    key(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Down), &TForm1::ImgBtnDownClick);
    key(ShellListView1, QKeySequence(Qt::Key_Return), &TForm1::ImgBtnAddClick);
    // Qt tells the main Return key from the keypad's Enter, so both are bound.
    key(ShellListView1, QKeySequence(Qt::Key_Enter), &TForm1::ImgBtnAddClick);
    key(this, QKeySequence(Qt::Key_F1), &TForm1::ImgBtnHelpClick);
    key(this, QKeySequence(Qt::CTRL | Qt::Key_Return), &TForm1::ConvertKey);
    key(this, QKeySequence(Qt::Key_Escape), &TForm1::StopKey);
    // Moving through either list with the keyboard shows the picture. (A
    // click shows it too, on release; a change while a button is down is
    // that click's.)
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The current item is null when the list becomes empty, and there is then no row to read.
        if (current && QApplication::mouseButtons() == Qt::NoButton)
            Guarded([&] {
                // The row's turn goes along with its path; a row with no turn stored gives 0.
                Preview(ItemFullPath(current),
                        current->data(0, TConversionList::kTurnRole).toInt());
            });
    });
    ShellListView1->OnCurrentChanged = [this](const QString& path) {
        if (QApplication::mouseButtons() == Qt::NoButton) Guarded([&] { Preview(path); });
    };
    // Every picture button says what it does and its key.
    const QString inField = tr("Up in the field"), downField = tr("Down in the field");
    // This table only supplies tip text. A shortcut changed above must be changed here too, or the
    // tip will name the old key.
    const std::pair<TImgBtn*, QString> keys[] = {{ImgBtnAdd, tr("Enter in the file list")},
                                                 {ImgBtnDel, tr("Delete")},
                                                 {ImgBtnUp, tr("Ctrl+Up")},
                                                 {ImgBtnDown, tr("Ctrl+Down")},
                                                 {ImgBtnConvert, tr("Ctrl+Enter")},
                                                 {ImgBtnStop, tr("Esc")},
                                                 {ImgBtnHelp, "F1"},
                                                 {ImgBtnWidth1, inField},
                                                 {ImgBtnWidth2, downField},
                                                 {ImgBtnHeight1, inField},
                                                 {ImgBtnHeight2, downField},
                                                 {ImgBtnQ1, inField},
                                                 {ImgBtnQ2, downField}};
    for (TImgBtn* b : findChildren<TImgBtn*>()) {
        // The tip is built from the button's present one, so a second pass would add the key
        // again: "Help" becomes "Help (F1)", then "Help (F1) (F1)". A button outside the table
        // still gets its accessible name as a tip if it had none.
        QString tip = b->toolTip().isEmpty() ? b->accessibleName() : b->toolTip();
        for (const auto& [button, keyName] : keys)
            if (button == b) tip += QString(" (%1)").arg(keyName);
        b->setToolTip(tip);
    }
}
