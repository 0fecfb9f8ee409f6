#pragma once

class QLabel;
class QString;

namespace window_services {

// A line of a window that tells what just happened ("Copied: <name>", what a find found)
// while the keyboard focus stays where it is. Qt's AT-SPI bridge passes on no announcement,
// and what it sends when a name or a description changes a screen reader cannot read (the
// object in place of the new words): Orca would say nothing. What Orca does say, wherever the
// focus is, is a notification that shows, so the strip is one to a screen reader and shows
// anew each time its words change. Without a screen reader this costs a comparison.
void MakeSpokenStrip(QLabel& strip);

// Puts `text` in the strip for a screen reader, and has one say it once if it is not empty.
void SpeakInStrip(QLabel& strip, const QString& text);

} // namespace window_services
