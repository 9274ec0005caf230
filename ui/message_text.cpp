/*
 * Looks up the translation of a message's fixed English text first and puts the parts in
 * afterwards, so names and numbers never enter the lookup. A part may itself be a message:
 * PartText then calls MessageText again, and nested messages come out translated from the inside.
 */
#include "ui/message_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

QString PartText(const tolvane::MessagePart& part) {
    using Kind = tolvane::MessagePart::Kind;
    switch (part.kind) {
        case Kind::Name:
            return QString::fromStdString(part.text);
        case Kind::Number: {
            // A decimal number is written as the user's language writes it.
            const QString text = QString::fromStdString(part.text);
            const qsizetype point = text.indexOf('.');
            if (point < 0) return text;
            // The count of characters after the point becomes the precision, so "2.50" (size 4,
            // point at 1) keeps 4 - 1 - 1 = 2 decimals.
            return QLocale().toString(text.toDouble(), 'f',
                                      static_cast<int>(text.size() - point - 1));
        }
        case Kind::Reason:
            // A library's or the system's words, as they come.
            return QString::fromStdString(part.text);
        case Kind::Said:
            return part.said ? MessageText(*part.said) : QString();
    }
    return QString::fromStdString(part.text);
}

}  // namespace

QString MessageText(const tolvane::Message& message) {
    const QString text = QCoreApplication::translate("Messages", tolvane::EnglishOf(message.id));
    return QString::fromStdString(
        tolvane::FillParts(text.toStdString(), [&message](std::size_t n) -> std::string {
            // A placeholder numbered past the last part becomes empty text.
            return n < message.parts.size() ? PartText(message.parts[n]).toStdString()
                                            : std::string();
        }));
}
