#pragma once

#include <QSize>

class QWidget;

namespace window_services {

// The room a control's text takes in its font: its longest line across, its lines down,
// what a word-wrapped label needs at its width, or a label's text as the control shows it
// (a button's or a buddy label's access key marker is not drawn). An empty size for a
// control without a text of its own.
QSize TextSize(const QWidget& control);
// The part of the control the text is drawn in: inside a button's bevel, beside a check
// box's box, a label's contents. A group box's is its title's room across.
QSize TextRoom(const QWidget& control);

// The windows of fixed size place their controls themselves, where the English texts fit.
// A translation can be a third longer; this grows every control of `inside` (and of the
// frames in it that place their controls themselves) whose text does not fit its room,
// once, as the window is made, after the catalogue is loaded and before it first shows:
//  - controls that stood in one column (same left and width) or one row (same top and
//    height) grow alike, so that a column of buttons stays one width;
//  - a centred label grows on both sides, any other control to the right and down;
//  - what stands beside or below a grown control moves on as far as it would otherwise be
//    covered, keeping a few pixels between them, and a frame grows with its controls;
//  - a control that fits is left where and as large as it is, so that under English (or any
//    language whose texts fit) every control keeps its place to the pixel.
// `size` is the size the window's layout gives `inside`, which a window not yet shown may not
// have yet. Answers how much larger `inside` must be to keep the margins its controls had on
// the right and at the bottom; where `inside` has a fixed size, it is given that larger size
// here.
QSize FitControlsToTexts(QWidget& inside, QSize size);

} // namespace window_services
