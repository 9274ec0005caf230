// Texts that change while the window is open reach assistive technology
// too: a screen reader speaks a widget's accessible name (what it is) and
// description (what it shows now).
#pragma once

#include <QLabel>
#include <QString>

// Shows `text` in `label` and makes it the label's accessible description
// (Qt announces the change).
inline void ShowSpokenText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}
