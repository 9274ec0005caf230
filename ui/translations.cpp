/*
 * Keeps one pair of application-wide translators and the name of the language in force. Installing
 * removes the old pair first, and the language stays empty unless our own words load.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> g_qt, g_ours;
QString g_language;

}  // namespace

QString InstallTranslations(const QLocale& locale) {
    for (auto* installed : {&g_qt, &g_ours})
        if (*installed) QCoreApplication::removeTranslator(installed->get());
    // This destroys the old translators, so they had to leave the application above.
    g_qt = std::make_unique<QTranslator>();
    g_ours = std::make_unique<QTranslator>();
    g_language.clear();
    // Ours first: a language we have no words for leaves the whole window
    // English, Qt's buttons included.
    if (!g_ours->load(locale, "tolvane", "_", ":/i18n")) return {};
    QCoreApplication::installTranslator(g_ours.get());
    if (g_qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(g_qt.get());
    // A file language of "de_DE" is cut to "de".
    g_language = g_ours->language().section('_', 0, 0);
    return g_language;
}

QString TranslationLanguage() {
    return g_language;
}
