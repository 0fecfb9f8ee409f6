#pragma once

#include <QString>

namespace window_services {

// The clipboard that Ctrl+V pastes from, as plain text. Nothing empties it first.
void SetText(const QString& text);
// Empty when the clipboard holds no text.
QString GetText();

} // namespace window_services
