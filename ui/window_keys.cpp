#include "ui/window_keys.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// Qt matches a shortcut against the window's focus widget, which keeps its
// focus while a popup holds the keyboard; so a Return meant for an open list
// would also trigger the shortcut of the widget below it. While a popup is
// open this filter claims every key for it before shortcuts are looked at
// (an accepted ShortcutOverride turns the press into a plain key event,
// which the popup receives).
class PopupKeyGuard : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget())
            event->accept();
        return QObject::eventFilter(watched, event);
    }
};

void InstallPopupKeyGuardOnce() {
    static PopupKeyGuard* guard = nullptr;
    if (guard) return;
    guard = new PopupKeyGuard(qApp);
    qApp->installEventFilter(guard);
    // The guard goes with the application; a later application gets its own.
    QObject::connect(guard, &QObject::destroyed, [] { guard = nullptr; });
}

}  // namespace

void AddWindowKey(QWidget* where, const QKeySequence& keys, std::function<void()> action) {
    InstallPopupKeyGuardOnce();
    auto* shortcut = new QShortcut(keys, where);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, where, [action = std::move(action)] {
        // Never while something else holds the keyboard, however the key
        // got here.
        if (QApplication::activePopupWidget()) return;
        action();
    });
}
