#include "ui/natural_order.h"

#include <QCollator>
#include <QLocale>
#include <optional>

namespace {

// Without a language (the C locale, where Qt's collator compares code
// points): case folded, and runs of digits compared by their value.
int PlainNaturalCompare(const QString& a, const QString& b) {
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
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0) return c;
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j ? -1 : 1;
    return 0;
}

}  // namespace

int NaturalCompare(const QString& a, const QString& b) {
    // A collator is costly to make: one per thread, in the user's locale.
    thread_local const std::optional<QCollator> collator = []() -> std::optional<QCollator> {
        if (QLocale().language() == QLocale::C) return std::nullopt;
        QCollator c;
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int c = collator ? collator->compare(a, b) : PlainNaturalCompare(a, b);
    return c != 0 ? c : a.compare(b);
}
