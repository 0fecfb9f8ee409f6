#pragma once

#include <QClipboard>
#include <QString>

class QMimeData;

namespace window_services {

// The clipboard that Ctrl+V pastes from, as plain text. Nothing empties it first.
void SetText(const QString& text);
// Empty when the clipboard (or the selection a middle-click pastes) holds no text. Read as
// mimeText reads it.
QString GetText(QClipboard::Mode mode = QClipboard::Clipboard);

// The plain text that `data` (the clipboard's, a selection's or a drop's) carries, every
// character as it came: a leading U+FEFF is part of the text, and a byte is never replaced.
// UTF-8 is taken where it is offered; a text without a charset is UTF-8 when its bytes are,
// and otherwise ISO 8859-1, as X has it for its STRING. Under X11 another program's
// UTF8_STRING (a copy, a selection or a drop) is asked of it anew, as bytes, since Qt's
// reading of it drops a leading U+FEFF.
QString mimeText(const QMimeData* data);
// Under X11, lets mimeText ask another program's drop for its UTF8_STRING itself too: a
// drag's source answers only a request that names the time of its drop. Once, as the
// application starts; elsewhere it does nothing.
void WatchX11Drops();
// Whether `data` carries plain text, also where it offers none but UTF-8.
bool hasMimeText(const QMimeData* data);

// For the end of the program, while the application still runs. On X11 a copied text is
// served by the program that copied it, and Qt hands it on to a clipboard manager as the
// application ends, where one runs. Where none runs and the clipboard still holds this
// program's text, the text goes to tovrel95-clipboard beside the program, which serves it
// until another program copies something; this returns once that program serves it or has
// declined. Elsewhere (Wayland, no clipboard of this program's) it does nothing.
void KeepClipboardText();

} // namespace window_services
