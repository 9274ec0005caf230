/*
 * Steps the three number fields and reads them for a run. A held spin button reaches Step through
 * Press, Tick and the repeat timer; the arrow keys and the wheel reach it through eventFilter. The
 * fields, their bounds and the action numbers share one order, so an index found in one serves the
 * others. Attach must come first, since stepping and reading use the pointers it stores.
 */
#include "ui/size_fields.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

#include "platform/str_to_int.h"

void TSizeFields::Attach(QComboBox* mode, QLineEdit* width, QLineEdit* height, QLineEdit* quality,
                         QTimer* repeat) {
    mode_ = mode;
    fields_[0] = width;
    fields_[1] = height;
    fields_[2] = quality;
    repeat_ = repeat;
    for (QLineEdit* field : fields_) field->installEventFilter(this);
}

int TSizeFields::IndexOf(const QObject* field) const {
    for (int i = 0; i < 3; ++i)
        if (fields_[i] == field) return i;
    return -1;
}

void TSizeFields::ModeChanged(int index) {
    if (index == 0) {
        fields_[0]->setText("800");
        fields_[1]->setText("600");
        resizeMode = 1;
    } else if (index == 1) {
        fields_[0]->setText("0");
        fields_[1]->setText("0");
        resizeMode = 0;
    }
}

void TSizeFields::Press(int action) {
    // A press steps at once, as spin buttons do; holding it repeats.
    spinAction = action;
    Tick();
    // Tick puts spinAction back to 0 when the field holds no number, and then the repeat must not
    // start.
    if (spinAction != 0) repeat_->start();
}

void TSizeFields::Release() {
    spinAction = 0;
    repeat_->stop();
}

void TSizeFields::Tick() {
    if (spinAction == 0) return;
    // Two actions share a field: 4 gives (4 - 1) / 2 = 1, the Height field, and being even it
    // steps down.
    QLineEdit* field = fields_[(spinAction - 1) / 2];
    if (std::int32_t value = 0; !tolvane::TryStrToInt(field->text().toStdString(), value)) {
        // Reported once per press: the repeat ends here.
        Release();
        tolvane::StrToInt(field->text().toStdString());
    }
    Step(field, spinAction % 2 == 1);
}

void TSizeFields::Step(QLineEdit* field, bool up) {
    const FieldBounds& b = kFieldBounds[IndexOf(field)];
    const std::int32_t value = tolvane::StrToInt(field->text().toStdString());
    // Only the limit ahead is tested, so a typed 9000 in Width stays put on up and goes to 8999 on
    // down.
    if (up && value < b.spinHigh)
        field->setText(QString::number(value + 1));
    else if (!up && value > b.spinLow)
        field->setText(QString::number(value - 1));
}

TSizeFields::RunValues TSizeFields::ForRun() const {
    RunValues v;
    std::int32_t values[3];
    // Quality is read first, then the pixels across, then down.
    for (int i = 2; i >= 0; --i) values[i] = tolvane::StrToInt(fields_[i]->text().toStdString());
    // Edit1, captioned Width, holds the lines down; Edit2 the pixels across.
    v.height = values[0];
    v.width = values[1];
    v.quality = values[2];
    if (resizeMode == 0) return v;
    // The first field out of bounds ends the check: Width 70000 with Quality 200 reports Width
    // alone.
    for (int i = 0; i < 3; ++i) {
        const FieldBounds& b = kFieldBounds[i];
        if (values[i] >= b.runLow && values[i] <= b.runHigh) continue;
        v.error = "\r" + tr("%1 must be a whole number from %2 to %3, not %4.")
                             .arg(tr(b.caption))
                             .arg(b.runLow)
                             .arg(b.runHigh)
                             .arg(values[i]);
        break;
    }
    return v;
}

bool TSizeFields::eventFilter(QObject* watched, QEvent* event) {
    const int i = IndexOf(watched);
    if (i < 0) return QObject::eventFilter(watched, event);
    bool up = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        up = key == Qt::Key_Up;
    } else if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) return false;
        up = delta > 0;
    } else {
        return false;
    }
    // Step may throw, so it runs inside Guard, which must call it before returning because the
    // lambda refers to locals here.
    Guard([&] { Step(fields_[i], up); });
    return true;
}
