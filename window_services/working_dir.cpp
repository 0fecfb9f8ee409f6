/*
 * Joins a name to the current folder as text, without checking the disk.
 */
#include "working_dir.h"

#include <QDir>

namespace window_services {

QString WorkingDirPath(const QString& name)
{
    return QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + name;
}

} // namespace window_services
