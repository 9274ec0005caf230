// The engine's messages in the user's language: each translated by its id
// (the context "Messages" of the translations), its names and numbers put
// in after translation.
#pragma once

#include <QString>

#include "messages/message.h"

QString MessageText(const tolvane::Message& message);
