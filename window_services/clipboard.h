#pragma once

#include <QString>

namespace window_services {

// The clipboard that Ctrl+V pastes from, as plain text. Nothing empties it first.
void SetText(const QString& text);
// Empty when the clipboard holds no text.
QString GetText();

// For the end of the program, while the application still runs. On X11 a copied text is
// served by the program that copied it, and Qt hands it on to a clipboard manager as the
// application ends, where one runs. Where none runs and the clipboard still holds this
// program's text, the text goes to tovrel95-clipboard beside the program, which serves it
// until another program copies something; this returns once that program serves it or has
// declined. Elsewhere (Wayland, no clipboard of this program's) it does nothing.
void KeepClipboardText();

} // namespace window_services
