// The window in the user's language: Qt's own texts (the save dialog, the
// standard buttons) from Debian's Qt translations, ours from the
// translations built into the program; English where there is none.
#pragma once

#include <QLocale>
#include <QString>

// Installs the translations for `locale` (the desktop's language unless
// given), replacing any installed before. Returns the language taken
// ("de"), or an empty string for English.
QString InstallTranslations(const QLocale& locale = QLocale());

// The language installed last, whose skin pictures carry the captions;
// empty for English.
QString TranslationLanguage();
