// The program's words and Qt's own follow the desktop's language, read from the environment
// as Qt reads it. Each case starts this test program anew with that environment, since Qt
// reads the locale once a process; the program's catalogues it finds are tiny real ones that
// lrelease built into translations/ beside it.

#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// The argument with which the test starts itself; main tells the two roles apart by it.
const char kChild[] = "--say-in-desktop-language";

// In the started copy: the language chosen, a word of the program's and one of Qt's.
int sayInDesktopLanguage(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    window_services::InstallTranslators(app);
    // Four parts with a bar between, for instance de|Textbaustein|Abbrechen|Textbaustein. The
    // parent splits at the bar, so no part may contain one.
    const QString said = window_services::DesktopLanguage() + u'|' +
                         QCoreApplication::translate("TranslationsTest", "Stock text") + u'|' +
                         QCoreApplication::translate("QPlatformTheme", "Cancel") + u'|' +
                         window_services::TranslateNow("TranslationsTest", "Stock text");
    // No line break is written: the parent would find it in the last part, as it compares without
    // trimming.
    std::fputs(said.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

// Three ways of testing side by side: a started copy for what is read from the environment, plain
// calls with a given list of languages for the choice itself, and the pseudo-language's catalogue,
// once loaded as a translator and once read as XML.
class TstTranslations : public QObject {
    Q_OBJECT

private slots:
    void followsTheDesktopsLanguage_data();
    void followsTheDesktopsLanguage();
    void firstLanguageSpokenWins_data();
    void firstLanguageSpokenWins();
    void pseudoLanguageMarksEveryMessage_data();
    void pseudoLanguageMarksEveryMessage();
    void pseudoCatalogueIsFinished();
};

void TstTranslations::followsTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    // An empty language stands for English: word and cancel are then the source texts.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("LANGUAGE before LANG")
        << QStringList{"LANGUAGE=de:fr", "LANG=fr_FR.UTF-8"} << "de"
        << "Textbaustein"
        << "Abbrechen";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "fr"
        << "Texte type"
        << "Annuler";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"} << "de"
        << "Textbaustein"
        << "Abbrechen";
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                          << "Texto pronto"
                                          << "Cancelar";
    QTest::newRow("Simplified Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN"
                                        << "常用文本"
                                        << "取消";
    // sv is passed over and the search goes on to fr. In the next row, with nothing after sv, it
    // ends in English.
    QTest::newRow("an unknown language, then one spoken")
        << QStringList{"LANGUAGE=sv:fr", "LANG=sv_SE.UTF-8"} << "fr"
        << "Texte type"
        << "Annuler";
    QTest::newRow("an unknown language alone") << QStringList{"LANG=sv_SE.UTF-8"} << ""
                                               << "Stock text"
                                               << "Cancel";
    QTest::newRow("traditional Chinese, which the program does not write")
        << QStringList{"LANG=zh_TW.UTF-8"} << ""
        << "Stock text"
        << "Cancel";
    QTest::newRow("C") << QStringList{"LANG=C"} << ""
                       << "Stock text"
                       << "Cancel";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << ""
                           << "Stock text"
                           << "Cancel";
    QTest::newRow("British English") << QStringList{"LANG=en_GB.UTF-8"} << ""
                                     << "Stock text"
                                     << "Cancel";
    // English ends the search with the empty language; if it were passed over like sv, de would be
    // found next and the words would be German.
    QTest::newRow("English before German")
        << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << ""
        << "Stock text"
        << "Cancel";
}

void TstTranslations::followsTheDesktopsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QString, cancel);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the rest of the environment, but a setting of the desktop the tests run
    // on must not reach it: with LANG alone given, an inherited LC_ALL would win.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
        const qsizetype equals = setting.indexOf(u'=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(u'|');
    // word stands twice because TranslateNow, the fourth part, has to agree with
    // QCoreApplication::translate.
    QCOMPARE(said, QStringList({language, word, cancel, word}));
}

void TstTranslations::firstLanguageSpokenWins_data()
{
    // The lists have the form of QLocale::uiLanguages, hyphenated tags in order of preference,
    // while the answer is written with an underscore: zh-Hans-CN becomes zh_CN.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("region and script tags") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("Singapore writes simplified") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Hong Kong, then Japanese") << QStringList{"zh-HK", "ja-JP"} << "ja";
    QTest::newRow("Portugal reads Brazil's") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("unknown, then Dutch") << QStringList{"fi-FI", "nl-BE"} << "nl";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
    QTest::newRow("Italian") << QStringList{"it-CH"} << "it";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
    QTest::newRow("Russian") << QStringList{"ru-UA"} << "ru";
    QTest::newRow("English before the rest") << QStringList{"en-US", "de-DE"} << "";
}

void TstTranslations::firstLanguageSpokenWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    // The list is handed in, not read from the environment, so no process has to be started.
    QCOMPARE(window_services::ProgramLanguage(uiLanguages), language);
}

void TstTranslations::pseudoLanguageMarksEveryMessage_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // -1 means a message without a number; a count from 0 up is put in the place of %n and picks
    // the plural form.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("kept");

    // The ampersand must stay directly before its letter, or the button would get another access
    // key.
    QTest::newRow("a button of a layout, its access key")
        << "FrmEdit"
        << "&Save Changes" << -1 << QStringList{"&S"};
    QTest::newRow("an action of the help viewer") << "HelpViewerWindow"
                                                  << "&Back" << -1 << QStringList{"&B"};
    QTest::newRow("a cause the store gives, its placeholder")
        << "StoreError"
        << "The file is damaged (%1)." << -1 << QStringList{"(%1)."};
    // The opening mark comes before the line breaks, so they are enclosed with the words.
    QTest::newRow("advice that follows a cause, its line breaks")
        << "StoreErrorText"
        << "\n\nTry again in a moment." << -1 << QStringList{"\u27e6\n\n"};
    QTest::newRow("a count") << "EntryTransfer"
                             << "%n entries" << 3 << QStringList{"3"};
    // Each filter between ;; is marked for itself. The closing mark stands before the patterns and
    // the next opening mark straight after the ;;, so that the dialog can still split the list and
    // read the patterns.
    QTest::newRow("file dialog filters, their patterns at their ends")
        << "ImportEntries"
        << "Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)" << -1
        << QStringList{"\u27e7 (*.mdb *.accdb *.csv);;\u27e6"};
}

// The pseudo-language catalogue, as the build makes it, marks each message whatever its
// context, and keeps what the program reads in it.
void TstTranslations::pseudoLanguageMarksEveryMessage()
{
#ifndef TOVREL_PSEUDO_CATALOGUE
    QSKIP("the pseudo-language is built with Python 3 (tools/install-deps --test)");
#else
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QStringList, kept);
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(TOVREL_PSEUDO_CATALOGUE)));
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    const QByteArray text = source.toUtf8();
    const QString said =
        QCoreApplication::translate(context.toUtf8().constData(), text.constData(), nullptr, count);
    QCoreApplication::removeTranslator(&pseudo);
    // A file dialog reads a filter's patterns at its end.
    const QString patterns =
        QRegularExpression(QStringLiteral(" \\(\\*[^()]*\\)$")).match(source).captured();
    QVERIFY2(said.startsWith(u'\u27e6') && said.endsWith(u'\u27e7' + patterns), qPrintable(said));
    // At least a quarter longer, rounded down: the 13 characters of &Save Changes ask for 65 / 4 =
    // 16. The two marks alone make 15, so the text itself has to grow too.
    QVERIFY2(said.size() >= source.size() * 5 / 4, qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("%n")), qPrintable(said));
    for (const QString& part : kept) {
        QVERIFY2(said.contains(part), qPrintable(said));
    }
#endif
}

// Every message of the pseudo-language's source has its translation, every numerus form
// filled: nothing is left for Qt to show in English.
void TstTranslations::pseudoCatalogueIsFinished()
{
#ifndef TOVREL_PSEUDO_TS
    QSKIP("the pseudo-language is built with Python 3 (tools/install-deps --test)");
#else
    QFile file(QStringLiteral(TOVREL_PSEUDO_TS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString said; // the words of the translation or numerus form being read
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const QString where = QStringLiteral("line %1").arg(xml.lineNumber());
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"message") {
                ++messages;
            } else if (xml.name() == u"translation") {
                // Qt Linguist's files give a message that is not finished a type, such as
                // unfinished; a finished translation has none.
                QVERIFY2(xml.attributes().value(QStringLiteral("type")).isEmpty(),
                         qPrintable(where));
            }
            // Cleared at start tags only. A translation with numerus forms therefore still holds
            // its last form at its own end tag, and the blanks between tags add nothing as they
            // are trimmed.
            said.clear();
        } else if (token == QXmlStreamReader::Characters) {
            said += xml.text().trimmed();
        } else if (token == QXmlStreamReader::EndElement &&
                   (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            // An empty text has neither mark, so an unfilled form fails here.
            QVERIFY2(said.startsWith(u'\u27e6') || said.endsWith(u'\u27e7'), qPrintable(where));
        }
    }
    // atEnd is true after an error as well, so a broken file ends the loop early and must be
    // caught here.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
#endif
}

int main(int argc, char** argv)
{
    // Decided before QTest sees the arguments, as it would not know this one, and before the
    // application below exists, since the child makes its own.
    if (argc == 2 && qstrcmp(argv[1], kChild) == 0) {
        return sayInDesktopLanguage(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TstTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
