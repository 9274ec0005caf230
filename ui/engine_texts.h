// The engine speaks English (its messages are read by scripts too); the
// window says them in the user's language. Every text the engine makes is
// listed here once as a pattern with %1, %2... for what varies, so that a
// message is recognised, its pattern translated and its parts put back
// (themselves translated where they are texts of the engine too). A message
// not listed is shown as it is.
#pragma once

#include <QString>
#include <string>

QString EngineText(const std::string& message);
