/*
 * Runs the program's windows on an entry file in a temporary folder and drives them with key,
 * mouse and window events close to those a user causes. An EditSession makes that folder the
 * current one, writes the entries, starts the forms and opens the edit window; run() then turns
 * lines of text into clicks and typing. The free functions cover what those steps lack: characters
 * beyond Latin-1, context menus, drops and drags, and turning entries, boxes and clipboard text
 * into values that compare easily. open() or start() has to succeed before run(), edit() or main()
 * is used, since these go through `forms`.
 */
#include "edit_session.h"

#include "frm_main.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace edit_test {

EditSession::EditSession() : m_previousDir(QDir::currentPath())
{
    // Relative paths resolve in the temporary folder from here on, so this comes after the old
    // folder was noted and before any form exists.
    QDir::setCurrent(m_dir.path());
    file = m_dir.filePath(QStringLiteral("email.mdb"));
}

EditSession::~EditSession()
{
    forms.reset();
    // Windows closed during the test are deleted later; their record sets go with them,
    // before the folder does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the temporary folder before m_dir, destroyed after this body, removes it; some
    // systems refuse to remove a process's current folder.
    QDir::setCurrent(m_previousDir);
}

bool EditSession::open(const Entries& entries)
{
    // Checked before writing, because without a folder `file` names no place of the test's own.
    if (!m_dir.isValid()) {
        qWarning("no temporary folder");
        return false;
    }
    fixture::writeEntryFile(file, entries);
    return start();
}

bool EditSession::start()
{
    forms = std::make_unique<Forms>();
    // main() is asked only once loading has succeeded; either failure ends the start before a form
    // is touched.
    if (!forms->FrmLoad_Load() || !main()) {
        qWarning("start-up failed");
        return false;
    }
    // Goes through the menu's action, and the wait for an active window matters because typed keys
    // and focus checks depend on it.
    main()->ui->edit->trigger();
    if (!edit() || !edit()->isVisible() || !QTest::qWaitForWindowActive(edit())) {
        qWarning("the edit window did not open");
        return false;
    }
    return true;
}

// QFAIL leaves only this function, so a caller that must stop after a bad step has to check for
// the failure itself.
void EditSession::run(const QStringList& steps)
{
    for (const QString& step : steps) {
        // Fetched anew for each step, since a step such as "ok" may have closed the window the
        // step before it used.
        FrmEdit* window = edit();
        if (!window) {
            QFAIL(qPrintable(QStringLiteral("no edit window for step \"%1\"").arg(step)));
        }
        Ui::FrmEdit& ui = *window->ui;
        // Everything after the first blank, later blanks included: "text Dear all" gives "Dear
        // all".
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("select "))) {
            clickLine(*ui.List1, argument.toInt());
        } else if (step.startsWith(QLatin1String("name "))) {
            // Moves the caret to the end without selecting, so the typing appends and replaces
            // nothing.
            ui.Text1->end(false);
            QTest::keyClicks(ui.Text1, argument);
        } else if (step.startsWith(QLatin1String("text "))) {
            ui.Text2->moveCursor(QTextCursor::End);
            QTest::keyClicks(ui.Text2, argument);
        } else if (step == QLatin1String("new")) {
            QTest::mouseClick(ui.CmdNew, Qt::LeftButton);
        } else if (step == QLatin1String("save")) {
            QTest::mouseClick(ui.CmdSave, Qt::LeftButton);
        } else if (step == QLatin1String("remove")) {
            QTest::mouseClick(ui.CmdRemove, Qt::LeftButton);
        } else if (step == QLatin1String("ok")) {
            QTest::mouseClick(ui.CmdOK, Qt::LeftButton);
        } else if (step == QLatin1String("close box")) {
            // What the window system sends when the user clicks the close box.
            QCloseEvent request;
            QCoreApplication::sendEvent(window->windowHandle(), &request);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step \"%1\"").arg(step)));
        }
    }
}

void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Letters of Latin-1 have key codes of their own (the upper case letter); the rest
        // arrive, as from an input method, with their text alone.
        const QChar upper = c.toUpper();
        // For example "é" (U+00E9) has the upper case U+00C9 and gets key 0xC9, while "ÿ" has
        // U+0178 and "π" U+03A0, both beyond Latin-1, and get Key_unknown.
        const Qt::Key key = upper.unicode() < 0x100 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void mouseOn(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, QPoint at,
             Qt::KeyboardModifiers modifiers)
{
    // Through the window, as the window system delivers it: that is where a press of the
    // right button becomes a context menu, and where a drag follows the mouse.
    QWidget* window = widget->window();
    QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget->mapTo(window, at));
}

bool chooseFromContextMenu(QWidget* field, const QString& how, const QString& item)
{
    if (how == QLatin1String("Menu key")) {
        // Sent to the window, which passes keys to its focus widget, so the field must have the
        // focus already.
        QTest::keyClick(field->window()->windowHandle(), Qt::Key_Menu);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // This platform turns no key into a menu; what the others send for this key.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(field, &request);
        }
    } else if (how == QLatin1String("right button")) {
        QWidget* surface = field;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) {
            // In a scroll area the viewport, not the area itself, lies under the mouse.
            surface = area->viewport();
        }
        mouseOn(QTest::MouseClick, surface, Qt::RightButton, QPoint(8, surface->height() / 2));
    } else {
        qWarning("unknown way to the context menu: %s", qPrintable(how));
        return false;
    }
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); })) {
        qWarning("no context menu after %s", qPrintable(how));
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions()) {
        // Compares the bare label: "&Copy\tCtrl+C" is cut at the tab and loses its "&", leaving
        // "Copy".
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == item) {
            if (!action->isEnabled()) {
                qWarning("%s is off in the context menu", qPrintable(item));
                // An open popup would catch the input that follows, so a failure closes it first.
                menu->close();
                return false;
            }
            // True means the click was sent; the caller still has to wait for what the command
            // does.
            mouseOn(QTest::MouseClick, menu, Qt::LeftButton, menu->actionGeometry(action).center());
            return true;
        }
    }
    qWarning("no %s in the context menu", qPrintable(item));
    menu->close();
    return false;
}

void dropOn(QWidget* target, QPoint at, const QMimeData& data)
{
    // What the window system hands the widget under the mouse as the drag passes and ends.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    // Offers a copy only, whatever the move event offered, so the source keeps its text.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

namespace {

// Keeps what a drag carried when the drag goes away, as this platform's drags do at once.
class DragWatch : public QObject {
public:
    std::unique_ptr<QMimeData> carried;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* drag = qobject_cast<QDrag*>(watched);
        // The data dies with the drag, so it is copied just before the deletion, and only for the
        // first drag seen.
        if (event->type() == QEvent::DeferredDelete && drag && drag->mimeData() && !carried) {
            carried = std::make_unique<QMimeData>();
            for (const QString& format : drag->mimeData()->formats()) {
                carried->setData(format, drag->mimeData()->data(format));
            }
        }
        // Only watches: the event goes on and the drag is deleted as usual.
        return false;
    }
};

} // namespace

std::unique_ptr<QMimeData> dragFrom(QWidget* source, QPoint from)
{
    DragWatch watch;
    qApp->installEventFilter(&watch);
    mouseOn(QTest::MousePress, source, Qt::LeftButton, from);
    // With a start distance of 10 the moves end 7 and 14 pixels from the press: one short of the
    // distance, one past it.
    const int far = QApplication::startDragDistance() + 4;
    mouseOn(QTest::MouseMove, source, Qt::NoButton, from + QPoint(far / 2, 0));
    mouseOn(QTest::MouseMove, source, Qt::NoButton, from + QPoint(far, 0));
    mouseOn(QTest::MouseRelease, source, Qt::LeftButton, from + QPoint(far, 0));
    // Delivers a pending deletion of the drag while the filter is still installed; after its
    // removal nothing would be kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&watch);
    // A member is not moved by a plain return, and a unique_ptr cannot be copied.
    return std::move(watch.carried);
}

QString hexOf(const QString& text) { return QString::fromLatin1(text.toUtf8().toHex(' ')); }

QString clipboardText(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data ? data->text() : QString();
}

QStringList titlesOf(const Entries& entries)
{
    QStringList titles;
    for (const auto& entry : entries) {
        titles.append(entry.first);
    }
    return titles;
}

QStringList boxes(const QList<window_services::MessageRequest>& asked)
{
    QStringList texts;
    for (const auto& request : asked) {
        texts.append(
            QStringLiteral("%1|%2|%3").arg(request.title, request.prompt).arg(request.buttons));
    }
    return texts;
}

} // namespace edit_test
