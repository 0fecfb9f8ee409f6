#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace window_services {

// The catalogue code (de, pt_BR, zh_CN, ...) of the first of the desktop's languages
// (`uiLanguages`, most wanted first) that the program speaks, or an empty string where the
// first one it can speak is English or it speaks none of them: its own words are English.
QString ProgramLanguage(const QStringList& uiLanguages);
// ProgramLanguage() of the desktop's languages, as Qt reads them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG.
QString DesktopLanguage();

// Puts the program's words and Qt's own (the buttons of boxes, the file dialogs) into the
// desktop's language, where the program speaks it. Called right after the application
// object is made, before any word is shown. Under English it touches no file.
void InstallTranslators(QCoreApplication& app);

// `text` of `context` in the desktop's language, for words said before the application
// object has a translator (or where it never gets one): read from the catalogue each time.
QString TranslateNow(const char* context, const char* text);

} // namespace window_services
