#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace window_services {

namespace {

// Where the catalogues are: beside the program in the build tree, and where the install puts
// them, relative to the programs' folder (set by CMake, like the installed help).
QString catalogueFolder(bool installed)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    return installed ? programs.absoluteFilePath(QString::fromUtf8(TOVREL_INSTALLED_TRANSLATIONS))
                     : programs.absoluteFilePath(QStringLiteral("translations"));
}

// One look beside the program and one where it is installed: no folder is listed, so a
// start in any language stays as quick as one in English.
bool loadProgramCatalogue(QTranslator& translator, const QString& language)
{
    const QString name = QStringLiteral("tovrel95_") + language;
    return translator.load(name, catalogueFolder(false)) ||
           translator.load(name, catalogueFolder(true));
}

} // namespace

QString ProgramLanguage(const QStringList& uiLanguages)
{
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        switch (locale.language()) {
        case QLocale::English:
            return {};
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::Italian:
            return QStringLiteral("it");
        case QLocale::Dutch:
            return QStringLiteral("nl");
        case QLocale::Polish:
            return QStringLiteral("pl");
        case QLocale::Russian:
            return QStringLiteral("ru");
        case QLocale::Japanese:
            return QStringLiteral("ja");
        case QLocale::Portuguese:
            // The one Portuguese the program speaks is Brazil's, which Portugal reads too.
            return QStringLiteral("pt_BR");
        case QLocale::Chinese:
            // Simplified characters only: where the traditional ones are written, the next
            // language the desktop names is asked.
            if (locale.script() == QLocale::SimplifiedChineseScript) {
                return QStringLiteral("zh_CN");
            }
            break;
        default:
            break;
        }
    }
    return {};
}

QString DesktopLanguage() { return ProgramLanguage(QLocale::system().uiLanguages()); }

void InstallTranslators(QCoreApplication& app)
{
    const QString language = DesktopLanguage();
    if (language.isEmpty()) {
        return;
    }
    auto* program = new QTranslator(&app);
    if (loadProgramCatalogue(*program, language)) {
        QCoreApplication::installTranslator(program);
    } else {
        delete program;
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

QString TranslateNow(const char* context, const char* text)
{
    const QString language = DesktopLanguage();
    QTranslator translator;
    if (!language.isEmpty() && loadProgramCatalogue(translator, language)) {
        if (QString said = translator.translate(context, text); !said.isEmpty()) {
            return said;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace window_services
