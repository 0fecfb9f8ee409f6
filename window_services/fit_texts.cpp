/*
 * Measures the text of a window's controls against the room they draw it in, and enlarges and
 * shifts controls where a text does not fit. FitControlsToTexts first collects the controls into a
 * tree of records, using TextSize and TextRoom to find how much each lacks, then evens that growth
 * out over columns and rows. Next, place works out the new rectangles from the old ones, frames
 * from the inside out, first across and then down. The widgets are moved only after that, so the
 * measuring and placing work on the original geometry throughout.
 */
#include "fit_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace window_services {

namespace {

// What a control with an access key shows: the marker before the key is not drawn, and a
// doubled one is one ampersand.
QString shownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a marker is copied without being looked at, so "Save && E&xit"
        // becomes "Save & Exit". A lone ampersand at the very end has nothing to mark and is kept.
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

QSize linesSize(const QFontMetrics& metrics, const QString& text)
{
    // Splitting an empty text would still give one line and so a height; the empty size tells
    // collect that there is nothing to fit.
    if (text.isEmpty()) {
        return {};
    }
    const QStringList lines = text.split(u'\n');
    int across = 0;
    for (const QString& line : lines) {
        across = std::max(across, metrics.horizontalAdvance(line));
    }
    // Only the steps between lines use the line spacing: with a height of 15 and a spacing of 16,
    // three lines take 15 + 2 * 16 = 47.
    return {across, metrics.height() + metrics.lineSpacing() * int(lines.size() - 1)};
}

// Rebuilt here because Qt's own initStyleOption is protected. The features matter, as a style may
// give a default or flat button a different contents rectangle.
QStyleOptionButton buttonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (push->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
    }
    return option;
}

bool isPlainText(const QLabel& label)
{
    // Uses the same guess as QLabel does for AutoText. The font metrics would count a rich text's
    // tags as characters, so such a label is given no text size and does not grow on its own
    // account.
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

QRect labelRoom(const QLabel& label)
{
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

} // namespace

QSize TextSize(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!isPlainText(*label) || label->text().isEmpty()) {
            return {};
        }
        // A label treats the ampersand as a marker only when it has a buddy; otherwise it is drawn
        // as written and has to be measured so.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        if (label->wordWrap()) {
            // What the label itself asks at its width, less its frame and margins.
            const int outside = label->height() - labelRoom(*label).height();
            // The width answered is the room's own, so a wrapped label can ask only for height. If
            // it is 40 high with a room of 34, 6 lie outside; when it asks for 58 at its width,
            // the text takes 52.
            return {labelRoom(*label).width(), label->heightForWidth(label->width()) - outside};
        }
        return linesSize(label->fontMetrics(), text);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return linesSize(button->fontMetrics(), shownText(button->text()));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return linesSize(group->fontMetrics(), shownText(group->title()));
    }
    return {};
}

QSize TextRoom(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return labelRoom(*label).size();
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
        const QStyleOptionButton option = buttonOption(*push);
        QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // The icon shares the contents rectangle with the text. Moving the left edge alone narrows
        // the room: a 16 pixel icon takes 20 from it.
        if (!push->icon().isNull()) {
            room.setLeft(room.left() + push->iconSize().width() + 4);
        }
        return room.size();
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        const QStyleOptionButton option = buttonOption(*check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).size();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        const QStyleOptionButton option = buttonOption(*radio);
        return radio->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)
            .size();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        // The title sits a little in from either edge of the frame.
        const int inset = group->fontMetrics().averageCharWidth();
        return {group->width() - 2 * inset, group->height()};
    }
    return control.size();
}

namespace {

// The record of one widget. The rectangles named before stay as collected, since gaps and margins
// are worked out from them; wider and higher start as the control's own need and are later raised
// to that of its column, row or children.
struct Control {
    QWidget* widget = nullptr;
    QRect before;         // in its parent
    QRect beforeInInside; // in the window's inside, to find columns and rows
    QRect after;
    int wider = 0;
    int higher = 0;
    bool centred = false;
    std::vector<Control*> children; // of a frame that places its controls itself
};

// A frame whose controls stand where the window put them, not in a layout.
bool placesItsControls(const QWidget& widget)
{
    // A layout would set its children's geometry again and undo what is placed here.
    if (widget.layout()) {
        return false;
    }
    // The exact class name is compared because a cast would also accept subclasses, such as
    // QLabel, which is a QFrame.
    const char* kind = widget.metaObject()->className();
    return qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0 ||
           qstrcmp(kind, "QGroupBox") == 0;
}

// Goes down the tree, adding every record to `all`, which owns it, and a plain pointer to its
// siblings' list in `into`. The records are allocated singly, so those pointers stay valid while
// `all` grows.
void collect(QWidget& container, QWidget& inside, std::vector<std::unique_ptr<Control>>& all,
             std::vector<Control*>& into)
{
    for (QObject* object : container.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // isHidden, unlike isVisible, is not true merely because the window has yet to be shown,
        // so this works before the first show. Child windows have a place of their own on the
        // screen and are left out.
        if (!widget || widget->isWindow() || widget->isHidden()) {
            continue;
        }
        auto control = std::make_unique<Control>();
        // Polishing can change the font, so it has to come before the text is measured.
        widget->ensurePolished();
        control->widget = widget;
        control->before = widget->geometry();
        control->beforeInInside = QRect(widget->mapTo(&inside, QPoint(0, 0)), widget->size());
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            control->centred = (label->alignment() & Qt::AlignHCenter) != 0;
        }
        const QSize text = TextSize(*widget);
        if (!text.isEmpty()) {
            const QSize room = TextRoom(*widget);
            // A button is given a little air either side of a text that did not fit.
            const int air = qobject_cast<QPushButton*>(widget) ? 8 : 0;
            // A button's text of 96 in a room of 80 gives 16 + 8 = 24; a text that just fits gives
            // 0, without the air.
            if (text.width() > room.width()) {
                control->wider = text.width() - room.width() + air;
            }
            if (text.height() > room.height()) {
                control->higher = text.height() - room.height();
            }
        }
        Control* placed = control.get();
        all.push_back(std::move(control));
        into.push_back(placed);
        if (placesItsControls(*widget)) {
            collect(*widget, inside, all, placed->children);
        }
    }
}

// Stretches that only touch do not overlap: 0 to 10 and 10 to 20 give false.
bool overlap(int from1, int length1, int from2, int length2)
{
    return from1 < from2 + length2 && from2 < from1 + length1;
}

// The room between two controls that may go when one of them grows: a few pixels stay.
constexpr int kKeptGap = 6;

// Places the controls of one container, its frames first; answers how much the container
// must grow to keep the margins its controls had.
QSize place(const std::vector<Control*>& controls, QSize container)
{
    // A frame's children are placed first, within its old size, because what they need may exceed
    // what the frame's own title asks for.
    for (Control* control : controls) {
        if (!control->children.empty()) {
            const QSize grown = place(control->children, control->before.size());
            control->wider = std::max(control->wider, grown.width());
            control->higher = std::max(control->higher, grown.height());
        }
        control->after = control->before.adjusted(0, 0, control->wider, control->higher);
        if (control->centred) {
            // Half the growth goes to the left, but not past the container's edge: 20 wider at
            // left 100 moves to 90, at left 4 only to 0, and the rest goes to the right.
            control->after.moveLeft(std::max(0, control->before.left() - control->wider / 2));
        }
    }

    // Sorted by old left edge, so that whatever stood to the left of a control has its final place
    // across before the control is measured against it.
    std::vector<Control*> order(controls);
    std::sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->before.left() < b->before.left();
    });
    for (size_t i = 0; i < order.size(); ++i) {
        Control& moved = *order[i];
        int push = 0;
        for (size_t j = 0; j < i; ++j) {
            const Control& left = *order[j];
            const int gap = moved.before.left() - (left.before.left() + left.before.width());
            if (gap < 0 || !overlap(left.before.top(), left.before.height(), moved.before.top(),
                                    moved.before.height())) {
                continue;
            }
            // Say the left one ended at 90 and now ends at 114, and this one stood at 100: the gap
            // of 10 may shrink to 6, so the push is 114 + 6 - 100 = 20. Had nothing grown, the
            // result would be -4 and the control would stay. The largest push wins, as a control
            // further off may reach further.
            push = std::max(push, left.after.left() + left.after.width() + std::min(gap, kKeptGap) -
                                      moved.after.left());
        }
        moved.after.translate(std::max(0, push), 0);
    }

    std::sort(order.begin(), order.end(),
              [](const Control* a, const Control* b) { return a->before.top() < b->before.top(); });
    for (size_t i = 0; i < order.size(); ++i) {
        Control& moved = *order[i];
        int push = 0;
        for (size_t j = 0; j < i; ++j) {
            const Control& above = *order[j];
            const int gap = moved.before.top() - (above.before.top() + above.before.height());
            // Which control is above comes from the old places, but the overlap across from the
            // new ones: a control that was widened or moved sideways may now stand over one it did
            // not cover before.
            if (gap < 0 || !overlap(above.after.left(), above.after.width(), moved.after.left(),
                                    moved.after.width())) {
                continue;
            }
            push = std::max(push, above.after.top() + above.after.height() +
                                      std::min(gap, kKeptGap) - moved.after.top());
        }
        moved.after.translate(0, std::max(0, push));
    }

    // The old margin is added to the new edge: in a container 300 wide, a control that ended at
    // 280 and now ends at 304 asks for 304 + 20 - 300 = 24. Starting from zero, the answer never
    // shrinks the container.
    QSize grow(0, 0);
    for (const Control* control : controls) {
        const int right =
            std::max(0, container.width() - (control->before.x() + control->before.width()));
        const int bottom =
            std::max(0, container.height() - (control->before.y() + control->before.height()));
        grow.setWidth(std::max(grow.width(), control->after.x() + control->after.width() + right -
                                                 container.width()));
        grow.setHeight(std::max(grow.height(), control->after.y() + control->after.height() +
                                                   bottom - container.height()));
    }
    return grow;
}

} // namespace

QSize FitControlsToTexts(QWidget& inside, QSize size)
{
    inside.ensurePolished();
    std::vector<std::unique_ptr<Control>> all;
    std::vector<Control*> top;
    collect(inside, inside, all, top);

    // A column or a row of controls grows as one.
    QHash<QPair<int, int>, int> columns;
    QHash<QPair<int, int>, int> rows;
    for (const auto& control : all) {
        const QRect at = control->beforeInInside;
        // A key not seen before starts at 0. Positions are taken in the window's inside, so
        // controls in different frames can share a column, and those without a text take part too.
        int& column = columns[{at.left(), at.width()}];
        column = std::max(column, control->wider);
        int& row = rows[{at.top(), at.height()}];
        row = std::max(row, control->higher);
    }
    bool anyGrows = false;
    for (const auto& control : all) {
        const QRect at = control->beforeInInside;
        // Needs a second pass, since a column's largest need is known only once all its controls
        // were seen: needs of 0, 24 and 12 become 24 for all three.
        control->wider = columns.value({at.left(), at.width()});
        control->higher = rows.value({at.top(), at.height()});
        anyGrows = anyGrows || control->wider > 0 || control->higher > 0;
    }
    if (!anyGrows) {
        return {0, 0};
    }

    const QSize grow = place(top, size);
    // Each rectangle is relative to the widget's own parent, so the order in which frames and
    // their children are set does not matter.
    for (const auto& control : all) {
        if (control->after != control->before) {
            control->widget->setGeometry(control->after);
        }
    }
    // Equal minimum and maximum sizes are how setFixedSize leaves a widget. Any other widget keeps
    // its size here, and the caller has to apply the growth that is returned.
    if (!grow.isNull() && inside.minimumSize() == inside.maximumSize() &&
        !inside.minimumSize().isNull()) {
        inside.setFixedSize(inside.minimumSize() + grow);
    }
    return grow;
}

} // namespace window_services
