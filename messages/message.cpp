/*
 * Turns message ids into English text and makes the parts that fill it. The message table expands
 * into an array indexed by id, and Message::English() runs an entry through FillParts(), which
 * asks for a part at each placeholder it meets. A part that is itself a message is rendered by the
 * same call, recursively.
 */
#include "messages/message.h"

#include <charconv>

namespace tolvane {
namespace {

// The table's texts, marked for the window's translators as they stand.
#define QT_TRANSLATE_NOOP(context, text) text
// MessageId is expanded from the same table, so an entry's position here is its id's value.
const char* const kEnglish[] = {
#define TOLVANE_MESSAGE(id, text) text,
#include "messages/message_table.h"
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

std::string FillParts(const std::string& text,
                      const std::function<std::string(std::size_t)>& part) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // "%3" asks for part 2. "%0", "%%" and a final "%" are copied unchanged, and in "%12" the
        // 2 stays plain text.
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            out += part(static_cast<std::size_t>(text[k + 1] - '1'));
            ++k;
            continue;
        }
        out += text[k];
    }
    return out;
}

std::string Message::English() const {
    return FillParts(EnglishOf(id), [this](std::size_t n) -> std::string {
        // A placeholder with no matching part becomes empty text.
        if (n >= parts.size()) return {};
        const MessagePart& part = parts[n];
        return part.kind == MessagePart::Kind::Said && part.said ? part.said->English() : part.text;
    });
}

MessagePart Name(std::string text) {
    return {MessagePart::Kind::Name, std::move(text), nullptr};
}

MessagePart Number(double value, int decimals) {
    // Written as English writes it, whatever the process's locale: the
    // window puts the reader's own decimal point in.
    char text[64];
    // A value needing more than 64 characters in fixed notation, such as 1e100, makes to_chars
    // fail and gives "?".
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return {MessagePart::Kind::Number, error == std::errc() ? std::string(text, end) : "?",
            nullptr};
}

MessagePart Reason(std::string text) {
    return {MessagePart::Kind::Reason, std::move(text), nullptr};
}

MessagePart Said(Message message) {
    return {MessagePart::Kind::Said, {}, std::make_shared<const Message>(std::move(message))};
}

}  // namespace tolvane
