// What the engine says, by what it is: a message is an id and its parts
// (the files it names, its numbers, a reason from a library or the
// system, or another message). Its English words are written once, in
// engine/message_table.h, and put together by English(); the window says the
// same message in the user's language by its id, never by its words.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvane {

// Which message it is: the ids are in engine/message_ids.h, for the code
// that says them.
enum class MessageId : std::uint16_t;

struct Message;

// What a message's %1, %2... stand for.
struct MessagePart {
    enum class Kind {
        Name,    // a file's name or path, a list of pages: shown as it is
        Number,  // a number: a decimal one is written as the reader's language writes it
        Reason,  // a reason that comes from elsewhere (a library, the system), as it comes
        Said,    // another message, said in the same language
    };
    Kind kind = Kind::Name;
    std::string text;                     // Name, Number, Reason
    std::shared_ptr<const Message> said;  // Said
};

struct Message {
    MessageId id{};
    std::vector<MessagePart> parts;

    // The message in English, its parts put in.
    std::string English() const;
};

// The English text of `id`, with %1, %2... where its parts go.
const char* EnglishOf(MessageId id);
// `text` (UTF-8) with each of %1 to %9 replaced by `part`(0 to 8), in one
// pass, so that a part holding "%2" stays as it is.
std::string FillParts(const std::string& text, const std::function<std::string(std::size_t)>& part);
// Every message id, in the order of the table.
const std::vector<MessageId>& AllMessageIds();

// The parts of a message.
MessagePart Name(std::string text);
MessagePart Number(double value, int decimals = 0);
MessagePart Reason(std::string text);
MessagePart Said(Message message);

template <class... Parts>
Message Say(MessageId id, Parts&&... parts) {
    return Message{id, {MessagePart(std::forward<Parts>(parts))...}};
}

}  // namespace tolvane
