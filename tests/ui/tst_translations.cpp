// The window in German, French and Spanish: every translation is there, no
// English text of ours is left on the window, its dialogs or what a screen
// reader reads, Qt's own buttons follow, and every text fits its control.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

#include "engine/convert.h"
#include "messages/message.h"
#include "messages/message_error.h"
#include "messages/message_ids.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_test_main.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/message_text.h"
#include "ui/run_messages.h"
#include "ui/settings.h"
#include "ui/skin/fonts.h"
#include "ui/skin/geometry.h"
#include "ui/translations.h"

namespace {

const char* const kContexts[] = {
    "TForm1",      "TSettingsDialog", "TSizeFields", "TShellTreeView", "TApplication",
    "RunMessages", "Dialogs",         "Help",        "PreviewPane",    "Skin"};

// Every text the user or a screen reader meets on `root` and its children.
QStringList TextsOf(QWidget* root) {
    QStringList texts{root->windowTitle()};
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Qt's own parts (a tab bar's scroll arrows) speak Qt's words.
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i) texts << tree->headerItem()->text(i);
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of ours that `translator` gives another wording, found in `texts`
// as they are: English left on the window.
QStringList English(const QTranslator& translator, const QStringList& texts) {
    QStringList left;
    for (const QString& text : texts) {
        const QByteArray source = text.toUtf8();
        for (const char* context : kContexts) {
            const QString translated = translator.translate(context, source.constData());
            if (!translated.isEmpty() && translated != text) left << text;
        }
        // A tooltip with its key: "Add selected jpg (Enter in the file list)".
        if (const qsizetype open = text.indexOf(" ("); open > 0 && text.endsWith(')'))
            left << English(translator, {text.left(open), text.mid(open + 2).chopped(1)});
    }
    left.removeDuplicates();
    return left;
}

// The translations of a .ts file.
QSet<QString> TranslationsIn(const QString& path) {
    QSet<QString> found;
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) return found;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("translation"))
            found << xml.readElementText();
    return found;
}

// The texts in `texts` that are no translation of ours: words the code
// shows without passing them through tr(). Names, numbers, sizes and
// language codes stand as they are.
QStringList Untranslated(const QSet<QString>& translations, const QStringList& texts) {
    static const QRegularExpression standsAsItIs(
        R"(^(Tolvane|PDF/A-[12]b|www\.tolvane\.example|A[345]|Letter|Legal|\d+|F1|/|.*\([a-z_]+\)|[^\p{L}]*)$)");
    // Translations with arguments ("%1 pages") match any argument.
    QList<QRegularExpression> patterns;
    for (const QString& t : translations)
        if (t.contains('%'))
            patterns << QRegularExpression(
                "^" + QRegularExpression::escape(t).replace(QRegularExpression(R"(\\%\d)"), ".*") +
                "$");
    QStringList left;
    for (const QString& text : texts) {
        if (translations.contains(text) || standsAsItIs.match(text).hasMatch()) continue;
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const QRegularExpression& p) { return p.match(text).hasMatch(); }))
            continue;
        // A tooltip with its key: "Add selected jpg (Enter in the file list)".
        if (const qsizetype open = text.indexOf(" (");
            open > 0 && text.endsWith(')') && translations.contains(text.left(open)) &&
            (translations.contains(text.mid(open + 2).chopped(1)) ||
             text.mid(open + 2).chopped(1) == "F1"))
            continue;
        left << text;
    }
    left.removeDuplicates();
    return left;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
  private slots:
    void everyMessageIsTranslated() {
        for (const char* language : {"de", "fr", "es"}) {
            QFile ts(QString(TOLVANE_TRANSLATIONS) + "/tolvane_" + language + ".ts");
            QVERIFY(ts.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&ts);
            int messages = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                if (xml.name() == QLatin1String("message")) ++messages;
                if (xml.name() != QLatin1String("translation")) continue;
                const bool unfinished =
                    xml.attributes().value("type") == QLatin1String("unfinished");
                const QString text = xml.readElementText();
                QVERIFY2(!unfinished && !text.isEmpty(), language);
            }
            QVERIFY(!xml.hasError());
            QVERIFY(messages > 150);
        }
    }

    void theWindowSpeaksTheUsersLanguage() {
        for (const char* language : {"de", "fr", "es"}) {
            QCOMPARE(InstallTranslations(QLocale(language)), QString(language));
            QTranslator ours;
            QVERIFY(ours.load(QString(":/i18n/tolvane_") + language + ".qm"));
            const QSet<QString> translations =
                TranslationsIn(QString(TOLVANE_TRANSLATIONS) + "/tolvane_" + language + ".ts");
            TForm1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QStringList texts = TextsOf(&form) + QStringList{AllFormatsCaption()};
            QVERIFY2(English(ours, texts).isEmpty(),
                     qPrintable(QString(language) + ": " + English(ours, texts).join(" | ")));
            QVERIFY2(Untranslated(translations, texts).isEmpty(),
                     qPrintable(QString(language) + ": " +
                                Untranslated(translations, texts).join(" | ")));
            // The captions painted on the skin are the language's too.
            QVERIFY(!form.ImageBg->Picture().toImage().isNull());
            QVERIFY(QFile::exists(QString(":/skin/") + language + "/bg.jpg"));

            TSettingsDialog dialog(PageSettings{}, &form);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            texts = TextsOf(&dialog);
            QVERIFY2(English(ours, texts).isEmpty(),
                     qPrintable(QString(language) + ": " + English(ours, texts).join(" | ")));
            QStringList ours2 = Untranslated(translations, texts);
            // Qt's own words (its buttons) come from Qt's translations.
            for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
                ours2.removeAll(b->text());
            QVERIFY2(ours2.isEmpty(), qPrintable(QString(language) + ": " + ours2.join(" | ")));
            // Qt's own buttons too, from Debian's Qt translations.
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(buttons->button(QDialogButtonBox::Cancel)->text().remove('&') != "Cancel");
            // Nothing is cut off: every check box and label of each group is
            // as wide as its text wants.
            for (int t = 0; t < dialog.Tabs->count(); ++t) {
                dialog.Tabs->setCurrentIndex(t);
                QApplication::processEvents();
                for (QWidget* w : dialog.Tabs->currentWidget()->findChildren<QWidget*>()) {
                    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
                    if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
                        continue;
                    QVERIFY2(w->width() >= w->sizeHint().width(),
                             qPrintable(QString(language) + ": " + w->objectName()));
                }
            }
            QVERIFY2(dialog.width() <= 900, qPrintable(QString::number(dialog.width())));
            // The window's own controls of fixed size hold their texts.
            for (int i = 0; i < form.ComboBox2->count(); ++i)
                QVERIFY(form.ComboBox2->fontMetrics().horizontalAdvance(
                            form.ComboBox2->itemText(i)) < form.ComboBox2->width() - 20);
            QVERIFY2(form.Label1->fontMetrics().horizontalAdvance(form.Label1->text()) <=
                         form.Label1->width(),
                     qPrintable(form.Label1->text()));
        }
        // English again: the words are the program's own.
        QCOMPARE(InstallTranslations(QLocale("en_GB")), QString());
        TForm1 english;
        QCOMPARE(english.ComboBox2->itemText(1), QString("Original size"));
    }

    // Every word painted on the skin (captions, view markers, links, the
    // round buttons' words) fits its place at its own size in each language:
    // the painter reports any it had to draw smaller. The page count starts
    // after the list's caption, however long the language makes it.
    void everyPaintedWordFitsInEveryLanguage() {
        for (const char* language : {"", "de", "fr", "es"}) {
            QTemporaryDir out;
            QStringList arguments{out.path()};
            if (*language) {
                QFile qm(QString(":/i18n/tolvane_") + language + ".qm");
                QVERIFY(qm.copy(out.filePath("words.qm")));
                arguments << out.filePath("words.qm");
            }
            QProcess painter;
            painter.start(TOLVANE_SKIN_PAINTER, arguments);
            QVERIFY(painter.waitForFinished(60000));
            QCOMPARE(painter.exitCode(), 0);
            const QString said = QString::fromUtf8(painter.readAllStandardOutput());
            QVERIFY2(!said.contains("drawn smaller"), qPrintable(QString(language) + ":\n" + said));

            InstallTranslations(QLocale(*language ? language : "en_GB"));
            TForm1 form;
            const QFontMetrics caption(skin::CaptionFont());
            QVERIFY2(
                form.LabelPageCount->x() >
                    skin::kListCaption.x() + caption.horizontalAdvance(QCoreApplication::translate(
                                                 "Skin", skin::kListCaptionText)),
                language);
            QVERIFY(form.LabelPageCount->geometry().right() < skin::kMoveUp.x());
        }
        InstallTranslations(QLocale("en_GB"));
    }

    // What the engine says of real runs (refusals, warnings, the verified
    // line, a failure) reaches the user in their language, names as they are.
    void theEngineSpeaksTheUsersLanguage() {
        using namespace testing_support;
        QTemporaryDir dir;
        const std::string at = dir.path().toStdString() + "/";
        WriteJpeg(at + "photo.jpg", {});
        std::vector<std::uint8_t> cut = MakeJpeg({});
        cut.resize(cut.size() / 2);
        WriteFile(at + "cut.jpg", cut);
        WriteFile(at + "Kids' party.jpg", cut);
        WriteFile(at + "note.jpg", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'});
        WriteFile(at + "text.jpg", {'h', 'e', 'l', 'l', 'o'});

        // Each message in English, and as the window says it.
        struct Said {
            std::string english;
            std::function<QString()> shown;
        };
        std::vector<Said> messages;
        auto addMessage = [&messages](const tolvane::Message& m) {
            messages.push_back({m.English(), [m] { return MessageText(m); }});
        };
        tolvane::ConvertReport refused;
        QCOMPARE(tolvane::ConvertJpegsToPdf({at + "note.jpg", at + "text.jpg", at + "gone.jpg"},
                                            at + "a.pdf", nullptr, false, 85, 0, 0, 0, &refused),
                 tolvane::crNoFiles);
        for (const auto& r : refused.refused) addMessage(r.reason);
        tolvane::ConvertOptions verify;
        verify.verify = true;
        tolvane::ConvertReport done;
        QCOMPARE(
            tolvane::ConvertJpegsToPdf({at + "photo.jpg", at + "cut.jpg", at + "Kids' party.jpg"},
                                       at + "b.pdf", nullptr, false, 85, 0, 0, 0, &done, verify),
            tolvane::crDone);
        for (const tolvane::Message& m : done.warnings) addMessage(m);
        QVERIFY(done.verified);
        addMessage(*done.verified);
        try {
            tolvane::ConvertJpegsToPdf({at + "photo.jpg"}, at + "no/such/folder/c.pdf", nullptr,
                                       false, 85, 0, 0, 0);
            QFAIL("a PDF in a missing folder");
        } catch (const std::exception& e) {
            addMessage(tolvane::MessageOf(e));
        }
        // The temp folder failing a run, and an archival title cut.
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/proc");
        tolvane::ConvertReport failed;
        QCOMPARE(tolvane::ConvertJpegsToPdf({at + "photo.jpg"}, at + "d.pdf", nullptr, true, 85, 8,
                                            0, 0, &failed),
                 tolvane::crAborted);
        qputenv("TMPDIR", tmp);
        QVERIFY(failed.error);
        addMessage(*failed.error);
        tolvane::ConvertOptions archival;
        archival.pdfa = 1;
        archival.info.title = std::string(70000, 'x');
        tolvane::ConvertReport cutTitle;
        QCOMPARE(tolvane::ConvertJpegsToPdf({at + "photo.jpg"}, at + "e.pdf", nullptr, false, 85, 0,
                                            0, 0, &cutTitle, archival),
                 tolvane::crDone);
        QCOMPARE(cutTitle.warnings.size(), std::size_t{1});
        addMessage(cutTitle.warnings.front());
        // "Same size" making a scan too small to read.
        tolvane::ConvertOptions paper;
        paper.scan = tolvane::ScanMode::Gray;
        tolvane::ConvertReport small;
        QCOMPARE(tolvane::ConvertJpegsToPdf({at + "photo.jpg"}, at + "f.pdf", nullptr, true, 85, 8,
                                            0, 0, &small, paper),
                 tolvane::crDone);
        QCOMPARE(small.warnings.size(), std::size_t{1});
        addMessage(small.warnings.front());
        QCOMPARE(messages.size(), std::size_t{10});

        for (const char* language : {"de", "fr", "es"}) {
            QCOMPARE(InstallTranslations(QLocale(language)), QString(language));
            for (const Said& message : messages) {
                const QString english = QString::fromStdString(message.english);
                const QString said = message.shown();
                QVERIFY2(said != english && !said.contains(QRegularExpression("%\\d")),
                         qPrintable(QString(language) + ": " + english + " -> " + said));
                // Names stay as they are, and so do the system's own words
                // ("No such file or directory"); ours do not.
                for (const char* name : {"note.jpg", "cut.jpg", "b.pdf", "Kids' party.jpg"})
                    QCOMPARE(said.contains(name), english.contains(name));
                for (const char* word :
                     {"not a", "damaged", "ends early", "cannot", "verified", "no such file"})
                    QVERIFY2(!said.contains(word), qPrintable(said));
            }
            // Texts inside texts are translated too, decimals written as the
            // language writes them.
            using tolvane::MessageId;
            const QString verified = MessageText(tolvane::Say(
                MessageId::VerifiedAlso, tolvane::Name("x.pdf"), tolvane::Number(3),
                tolvane::Number(1.5, 1), tolvane::Number(7),
                tolvane::Said(tolvane::Say(
                    MessageId::ListOfTwo, tolvane::Said(tolvane::Say(MessageId::Metadata)),
                    tolvane::Said(tolvane::Say(MessageId::OutputIntentProfile))))));
            QVERIFY2(verified.contains(QLocale().toString(1.5, 'f', 1) + " M") &&
                         !verified.contains("metadata") && !verified.contains("intent's"),
                     qPrintable(verified));
        }
        QCOMPARE(InstallTranslations(QLocale("en_GB")), QString());
        for (const Said& message : messages)
            QCOMPARE(message.shown(), QString::fromStdString(message.english));
    }

    // Every message the engine can say has its text in every language,
    // with the same places for its parts.
    void everyEngineMessageHasItsPlacesInEveryLanguage() {
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        auto places = [](const QString& text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            found.sort();
            return found;
        };
        for (const char* language : {"de", "fr", "es"}) {
            QCOMPARE(InstallTranslations(QLocale(language)), QString(language));
            for (const tolvane::MessageId id : tolvane::AllMessageIds()) {
                const QString english = QString::fromUtf8(tolvane::EnglishOf(id));
                const QString said =
                    QCoreApplication::translate("Messages", tolvane::EnglishOf(id));
                // A text of words is translated; one of places and stops
                // alone ("%1, %2") may stay as it is.
                static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
                if (english.contains(word))
                    QVERIFY2(said != english, qPrintable(QString(language) + ": " + english));
                QCOMPARE(places(said), places(english));
            }
        }
        QCOMPARE(InstallTranslations(QLocale("en_GB")), QString());
    }
};

TOLVANE_UI_TEST_MAIN(TestTranslations)

#include "tst_translations.moc"
