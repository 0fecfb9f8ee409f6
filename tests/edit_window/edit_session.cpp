#include "edit_session.h"

#include "frm_main.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QCloseEvent>
#include <QDir>
#include <QTest>

namespace edit_test {

EditSession::EditSession() : m_previousDir(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    file = m_dir.filePath(QStringLiteral("email.mdb"));
}

EditSession::~EditSession()
{
    forms.reset();
    // Windows closed during the test are deleted later; their record sets go with them,
    // before the folder does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(m_previousDir);
}

bool EditSession::open(const Entries& entries)
{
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
    if (!forms->FrmLoad_Load() || !main()) {
        qWarning("start-up failed");
        return false;
    }
    main()->ui->edit->trigger();
    if (!edit() || !edit()->isVisible() || !QTest::qWaitForWindowActive(edit())) {
        qWarning("the edit window did not open");
        return false;
    }
    return true;
}

void EditSession::run(const QStringList& steps)
{
    for (const QString& step : steps) {
        FrmEdit* window = edit();
        if (!window) {
            QFAIL(qPrintable(QStringLiteral("no edit window for step \"%1\"").arg(step)));
        }
        Ui::FrmEdit& ui = *window->ui;
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("select "))) {
            clickLine(*ui.List1, argument.toInt());
        } else if (step.startsWith(QLatin1String("name "))) {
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
        const Qt::Key key = upper.unicode() < 0x100 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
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
