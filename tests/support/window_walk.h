#pragma once

// What a user reads in a window, box, dialog or menu, gathered from the real widgets as they
// are shown, and what the checks of every language ask of it: that no text is cut off, that
// no two controls of one window or one menu share an access key, and which texts are the
// program's own words (the rest is the user's data or Qt's own words).

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace walk {

// A widget's name for a message: its class and object name, and the window it is in.
inline QString nameOf(const QWidget& widget)
{
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty()) {
        name += u' ' + widget.objectName();
    }
    return name;
}

// The key a text's single ampersand marks, folded to lower case; null when it marks none.
inline QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return text.at(i + 1).toLower();
            }
            ++i;
        }
    }
    return {};
}

// A text as a control with an access key draws it.
inline QString withoutMarker(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

inline QWidgetList shownWidgets(QWidget& window)
{
    QWidgetList shown{&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && !widget->isWindow()) {
            shown.append(widget);
        }
    }
    return shown;
}

// Qt's own words, which come from Qt's catalogues: a box's standard buttons, and everything
// of the file dialog but its caption and the file types it offers.
inline bool isQtsOwn(const QWidget& widget)
{
    for (const QWidget* up = &widget; up; up = up->parentWidget()) {
        if (qobject_cast<const QFileDialog*>(up)) {
            return up != &widget && widget.objectName() != QLatin1String("fileTypeCombo");
        }
        if (up->isWindow()) {
            break;
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        for (const QWidget* up = button->parentWidget(); up; up = up->parentWidget()) {
            if (const auto* box = qobject_cast<const QDialogButtonBox*>(up)) {
                return box->standardButton(const_cast<QAbstractButton*>(button)) !=
                       QDialogButtonBox::NoButton;
            }
        }
    }
    return false;
}

// An item of the menu Qt makes for a text field (Undo, Cut, Select All...), whose words come
// from Qt's catalogue: compared with the items Qt makes under the translators installed now,
// without the shortcut after the tab, which Qt leaves out where a menu of the window has it.
// An item the program adds to such a menu, or any item of a menu of its own, is the
// program's.
inline bool isQtsOwn(const QMenu& menu, const QAction& item)
{
    // A text edit's menu belongs to its viewport.
    const QWidget* field = menu.parentWidget();
    if (const auto* area =
            field ? qobject_cast<const QAbstractScrollArea*>(field->parentWidget()) : nullptr;
        area && area->viewport() == field) {
        field = area;
    }
    if (!qobject_cast<const QLineEdit*>(field) && !qobject_cast<const QPlainTextEdit*>(field) &&
        !qobject_cast<const QTextEdit*>(field)) {
        return false;
    }
    const auto words = [](const QAction& action) {
        return action.text().section(u'\t', 0, 0);
    };
    QLineEdit line;
    QPlainTextEdit text;
    for (QMenu* standard : {line.createStandardContextMenu(), text.createStandardContextMenu()}) {
        const QList<QAction*> items = standard->actions();
        const bool found = std::any_of(items.begin(), items.end(), [&](const QAction* own) {
            return !own->isSeparator() && words(*own) == words(item);
        });
        delete standard;
        if (found) {
            return true;
        }
    }
    return false;
}

// One text a user can read, and where it is.
struct Text {
    QString where;
    QString text;
};

// Every text of the program's own that `window` shows or tells a screen reader: its caption,
// its controls' texts, titles, tool tips, accessible names and descriptions, a menu bar's
// titles and a menu's items, the items of its choice boxes. What the user typed or the file
// holds (fields' contents, list lines) is not among them, nor are Qt's own words.
inline QList<Text> textsOf(QWidget& window)
{
    QList<Text> texts;
    auto add = [&](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts.append({where, text});
        }
    };
    add(QStringLiteral("caption"), window.windowTitle());
    for (QWidget* widget : shownWidgets(window)) {
        if (isQtsOwn(*widget)) {
            continue;
        }
        const QString name = nameOf(*widget);
        add(name + QStringLiteral(" tool tip"), widget->toolTip());
        add(name + QStringLiteral(" accessible name"), widget->accessibleName());
        add(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(name, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(name, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            add(name, group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A file dialog's file types end in their patterns, which are no words.
            static const QRegularExpression patterns(QStringLiteral(" \\(\\*[^()]*\\)$"));
            const bool types = combo->objectName() == QLatin1String("fileTypeCombo");
            for (int i = 0; i < combo->count(); ++i) {
                add(name + QStringLiteral(" item %1").arg(i),
                    types ? combo->itemText(i).remove(patterns) : combo->itemText(i));
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            add(name + QStringLiteral(" placeholder"), field->placeholderText());
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions()) {
                if (!isQtsOwn(*menu, *action)) {
                    add(name + QStringLiteral(" item ") + action->text(), action->text());
                }
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                add(name + QStringLiteral(" title ") + action->text(), action->text());
            }
        }
    }
    return texts;
}

// What of the window's texts does not have the room it needs, each said in a line: a
// label's, a button's or a check box's text wider than the room inside its frame or bevel
// (or higher, for a word-wrapped label at its width), a group box's title wider than the
// box, a menu bar title that does not show in the bar, a menu narrower than its items, a
// window off the screen or with a caption too long for its title bar.
inline QStringList cutOff(QWidget& window)
{
    QStringList found;
    auto tooSmall = [&](const QWidget& widget, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height()) {
            found.append(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                             .arg(nameOf(widget), text)
                             .arg(need.width())
                             .arg(need.height())
                             .arg(room.width())
                             .arg(room.height()));
        }
    };
    auto lines = [](const QFontMetrics& metrics, const QString& text) {
        const QStringList all = text.split(u'\n');
        int across = 0;
        for (const QString& line : all) {
            across = std::max(across, metrics.horizontalAdvance(line));
        }
        return QSize(across, metrics.height() + metrics.lineSpacing() * int(all.size() - 1));
    };
    for (QWidget* widget : shownWidgets(window)) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
                continue;
            }
            const int margin = label->margin();
            const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            if (label->wordWrap()) {
                tooSmall(*label, label->text(), QSize(0, label->heightForWidth(label->width())),
                         label->size());
            } else {
                const QString shown = label->buddy() ? withoutMarker(label->text()) : label->text();
                tooSmall(*label, label->text(), lines(label->fontMetrics(), shown), room.size());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect room;
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                if (push->autoDefault()) {
                    option.features |= QStyleOptionButton::AutoDefaultButton;
                }
                room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
                if (!push->icon().isNull()) {
                    room.setLeft(room.left() + push->iconSize().width() + 4);
                }
            } else if (qobject_cast<QCheckBox*>(button)) {
                room =
                    button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            } else {
                // A tool button (the help viewer's Back and Forward) asks what it needs.
                tooSmall(*button, button->text(), button->sizeHint(), button->size());
                continue;
            }
            tooSmall(*button, button->text(),
                     lines(button->fontMetrics(), withoutMarker(button->text())), room.size());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty()) {
                tooSmall(*group, group->title(),
                         lines(group->fontMetrics(), withoutMarker(group->title())),
                         group->size() - QSize(2 * group->fontMetrics().averageCharWidth(), 0));
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                const QRect title = bar->actionGeometry(action);
                if (action->isVisible() && (title.isEmpty() || !bar->rect().contains(title))) {
                    found.append(QStringLiteral("%1: title \"%2\" is not in the bar")
                                     .arg(nameOf(*bar), action->text()));
                }
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !isQtsOwn(*combo)) {
            // Its current item shows whole in the box.
            tooSmall(*combo, combo->currentText(), QSize(combo->minimumSizeHint().width(), 0),
                     combo->size());
        }
    }
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        tooSmall(*menu, QStringLiteral("its items"), menu->sizeHint(), menu->size());
    }
    const QRect screen = window.screen()->availableGeometry();
    // The inside: this platform's frames are a guess of its own.
    if (!screen.contains(window.geometry())) {
        found.append(QStringLiteral("%1 at %2,%3 %4x%5 is not inside the screen of %6x%7")
                         .arg(nameOf(window))
                         .arg(window.frameGeometry().x())
                         .arg(window.frameGeometry().y())
                         .arg(window.width())
                         .arg(window.height())
                         .arg(screen.width())
                         .arg(screen.height()));
    }
    if (qobject_cast<QMainWindow*>(&window)) {
        // A window's title bar keeps some room for the icon and three buttons; a box is made
        // as wide as its caption by the window manager.
        const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
        const int room = window.width() - 4 * caption.height() * 2;
        tooSmall(window, window.windowTitle(),
                 QSize(caption.horizontalAdvance(window.windowTitle()), 0), QSize(room, 1));
    }
    return found;
}

// The controls of one window or menu that a user reaches by an access key, each with the
// text that has or lacks it: a menu's items; a window's menu bar titles, buttons and check
// boxes, group boxes, and labels with a buddy.
struct Keyed {
    QString item; // the same control or item in every language
    QString text;
};

inline QList<Keyed> keyedOf(QWidget& window)
{
    QList<Keyed> keyed;
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        int i = 0;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                keyed.append({QStringLiteral("item %1 %2").arg(i).arg(action->objectName()),
                              action->text()});
            }
            ++i;
        }
        return keyed;
    }
    for (QWidget* widget : shownWidgets(window)) {
        const QString name = nameOf(*widget);
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            int i = 0;
            for (QAction* action : bar->actions()) {
                keyed.append({QStringLiteral("title %1").arg(i++), action->text()});
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !qobject_cast<QToolButton*>(button)) {
            keyed.append({name, button->text()});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            keyed.append({name, group->title()});
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            keyed.append({name, label->text()});
        } else if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->defaultAction()) {
            keyed.append({name, tool->defaultAction()->text()});
        }
    }
    return keyed;
}

// Opens `menu` of `bar` by a click on its title, as the mouse does; the menu when it shows.
inline QMenu* openByMouse(QMenuBar& bar, QMenu& menu)
{
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
    return QTest::qWaitFor([&] { return menu.isVisible(); }) ? &menu : nullptr;
}

// While it lives, hands every modal window and every popup menu that shows to `seen`, once
// each, and then closes it as Escape would, unless `answer` (given the window) deals with it.
class Watcher : public QObject {
public:
    using Seen = std::function<void(QWidget&)>;
    using Answer = std::function<bool(QWidget&)>;

    Watcher(Seen seen, Answer answer = {}) : m_seenBy(std::move(seen)), m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* shown = QApplication::activePopupWidget();
            if (!shown) {
                shown = QApplication::activeModalWidget();
            }
            // A window or menu that has gone may show again, and is seen again then.
            m_done.removeIf(
                [](const QPointer<QWidget>& done) { return !done || !done->isVisible(); });
            if (m_paused || !shown || !shown->isVisible() || m_done.contains(shown)) {
                return;
            }
            ++m_seen;
            m_done.append(shown);
            // From a timer of its own: closing may open the next window, whose event loop
            // must find this timer free to watch that one.
            QTimer::singleShot(0, shown, [this, shown] { deal(*shown); });
        });
        m_timer.start(20);
    }

    int seenCount() const { return m_seen; }
    // While paused, what shows is left to the test: a menu it chooses an item from.
    void pause(bool paused) { m_paused = paused; }

private:
    void deal(QWidget& shown)
    {
        m_seenBy(shown);
        if (m_answer && m_answer(shown)) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            if (QAbstractButton* escape = box->escapeButton()) {
                escape->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(&shown)) {
            dialog->reject();
            return;
        }
        shown.close();
    }

    Seen m_seenBy;
    Answer m_answer;
    int m_seen = 0;
    bool m_paused = false;
    QList<QPointer<QWidget>> m_done;
    QTimer m_timer;
};

// A text with every marked part taken out (nested ones too), and then `userData`: what is
// left of the program's own words had no marker.
inline QString unmarkedPart(QString text, const QStringList& userData, QChar open = u'\u27E6',
                            QChar close = u'\u27E7')
{
    const QRegularExpression innermost(QStringLiteral("%1[^%1%2]*%2")
                                           .arg(QRegularExpression::escape(QString(open)),
                                                QRegularExpression::escape(QString(close))));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    for (const QString& data : userData) {
        if (!data.isEmpty()) {
            text.remove(data);
        }
    }
    return text;
}

inline bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace walk
