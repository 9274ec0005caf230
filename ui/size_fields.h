// The size mode and the three number fields (Width, Height, Quality) with
// their spin buttons: what each field may hold, stepping it with the spin
// buttons (held down, they repeat on Timer1's ticks), the Up and Down keys
// and the mouse wheel, and reading the values a run takes.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QTimer;

// One field's bounds: its spin buttons and keys step it within
// spinLow..spinHigh; a run takes runLow..runHigh.
struct FieldBounds {
    const char* caption;
    int spinLow, spinHigh, runLow, runHigh;
};
// Edit1 ("Width"), Edit2 ("Height"), Edit3 ("Quality"), in that order.
inline constexpr FieldBounds kFieldBounds[3] = {
    {QT_TRANSLATE_NOOP("TSizeFields", "Width"), 0, 5000, 0, 65535},
    {QT_TRANSLATE_NOOP("TSizeFields", "Height"), 0, 5000, 0, 65535},
    {QT_TRANSLATE_NOOP("TSizeFields", "Quality"), 1, 100, 1, 100}};

class TSizeFields : public QObject {
    Q_OBJECT
  public:
    std::uint8_t resizeMode = 1;  // 1 "Same size", 0 "Original size"
    int spinAction = 0;  // the held spin button: 1 Edit1 up, 2 Edit1 down, ... 6 Edit3 down

    // Runs a step that may throw (a field that holds no number) where its
    // error is shown; set by the window.
    std::function<void(const std::function<void()>&)> Guard;

    void Attach(QComboBox* mode, QLineEdit* width, QLineEdit* height, QLineEdit* quality,
                QTimer* repeat);

    // The size mode box chose `index`: 0 "Same size" with 800 and 600, 1
    // "Original size" with 0 and 0.
    void ModeChanged(int index);
    // A spin button was pressed (it steps at once and repeats while held),
    // released, or the repeat ticked.
    void Press(int action);
    void Release();
    void Tick();
    // One step of a field within its spin bounds; throws for a field that
    // holds no whole number.
    void Step(QLineEdit* field, bool up);

    // The values a run takes: Quality, and the pixels across (Height's
    // field) and down (Width's). In "Same size" a value outside its run
    // bounds gives `error` a message naming the field.
    struct RunValues {
        std::int32_t quality = 0, width = 0, height = 0;
        QString error;
    };
    RunValues ForRun() const;

  protected:
    // The fields: the Up and Down keys and the mouse wheel step them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int IndexOf(const QObject* field) const;

    QComboBox* mode_ = nullptr;
    QLineEdit* fields_[3] = {};
    QTimer* repeat_ = nullptr;
};
