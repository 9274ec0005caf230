// The window's keyboard shortcuts (Delete, Ctrl+Up, Return in the file
// list, ...). A key belongs to whatever holds the keyboard: while a popup is
// open (the size-mode list, a menu) its keys go to the popup alone, and a
// dialog's keys stay in the dialog; the window's shortcuts see neither.
#pragma once

#include <QKeySequence>
#include <functional>

class QWidget;

// Runs `action` when `keys` are pressed while the focus is in `where` or
// one of its children, and no popup holds the keyboard.
void AddWindowKey(QWidget* where, const QKeySequence& keys, std::function<void()> action);
