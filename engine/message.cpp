/*
 * Builds a message's English text from its id and parts. The id indexes a table of templates
 * filled at compile time, and English() puts the parts in place of the placeholders. A part may
 * itself hold a message, which is put into English only when the outer text is built.
 */
#include "engine/message.h"

#include <cstdio>

namespace tolvane {
namespace {

// The table's texts, marked for the window's translators as they stand.
#define QT_TRANSLATE_NOOP(context, text) text
// EnglishOf indexes this by the id's number, so the table's order must match the ids' values.
const char* const kEnglish[] = {
#define TOLVANE_MESSAGE(id, text) text,
#include "engine/message_table.h"
#undef TOLVANE_MESSAGE
};
#undef QT_TRANSLATE_NOOP

}  // namespace

const char* EnglishOf(MessageId id) {
    return kEnglish[static_cast<std::size_t>(id)];
}

const std::vector<MessageId>& AllMessageIds() {
    static const std::vector<MessageId> ids = [] {
        std::vector<MessageId> all;
        for (std::size_t k = 0; k < std::size(kEnglish); ++k)
            all.push_back(static_cast<MessageId>(k));
        return all;
    }();
    return ids;
}

std::string Message::English() const {
    // Filled in one pass, so that a part holding "%2" stays as it is.
    const std::string text = EnglishOf(id);
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // One digit counts: "%12" is part 1 followed by "2", and a '%' before anything but 1 to 9
        // is copied.
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[k + 1] - '1');
            // A placeholder without a part leaves nothing in the text.
            if (n < parts.size()) {
                const MessagePart& part = parts[n];
                out += part.kind == MessagePart::Kind::Said && part.said ? part.said->English()
                                                                         : part.text;
            }
            ++k;
            continue;
        }
        out += text[k];
    }
    return out;
}

MessagePart Name(std::string text) {
    return {MessagePart::Kind::Name, std::move(text), nullptr};
}

MessagePart Number(double value, int decimals) {
    char text[64];
    // Text past 63 characters is cut; Number(2.345, 1) gives "2.3".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return {MessagePart::Kind::Number, text, nullptr};
}

MessagePart Reason(std::string text) {
    return {MessagePart::Kind::Reason, std::move(text), nullptr};
}

MessagePart Said(Message message) {
    return {MessagePart::Kind::Said, {}, std::make_shared<const Message>(std::move(message))};
}

}  // namespace tolvane
