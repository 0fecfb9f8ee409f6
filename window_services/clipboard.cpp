#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace window_services {

void SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString GetText() { return QGuiApplication::clipboard()->text(); }

} // namespace window_services
