#include "no_settings.h"

#include <QSettings>

namespace window_services {

void KeepNoSettings()
{
    // /dev/null is a file, so no folder can be made below it, not even by the superuser,
    // and reading a settings file there finds none.
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace window_services
