/*
 * Opens one of the program's windows, sends it a key or triggers its help item, and counts the
 * program starts that follow. The data rows choose the window by name. openWindow reaches the edit
 * and about windows through the main window's own actions, so StartedProgram::start has to succeed
 * before it is called. ProgramRecorder is created once the window is open, so its list covers the
 * key or the menu item alone. fieldTexts, taken before and after the key, shows whether the key
 * also changed a field.
 */
#include "list_box.h"
#include "message_recorder.h"
#include "started_program.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// F1 and the Help menu items in every window start the help viewer; nothing else does.
class TestHelpKeys : public QObject {
    Q_OBJECT

private slots:
    void helpKeyInEveryWindowAndControl_data();
    void helpKeyInEveryWindowAndControl();
    void helpMenuItems_data();
    void helpMenuItems();
};

namespace {

// Returns the window a data row names, opening it first if need be; a name other than "edit" or
// "about" gives the main window. The forms are asked for with loaded() after the trigger, so a
// window that did not open can come back as null, which the key test checks.
QWidget* openWindow(StartedProgram& program, const QString& window)
{
    FrmMain& main = program.main();
    if (window == QLatin1String("edit")) {
        main.ui->edit->trigger();
        FrmEdit* edit = program.forms.frmEdit.loaded();
        // An entry shown, so that Name and Text take typing.
        window_services::SelectLine(*edit->ui->List1, 0);
        return edit;
    }
    if (window == QLatin1String("about")) {
        main.ui->about->trigger();
        return program.forms.frmAbout.loaded();
    }
    return &main;
}

// Joins the object name and content of the line edits and plain text edits under the window, one
// "name=text" line each, such as "Text1=abc". Comparing two such strings covers these fields at
// once, and a failed comparison names the field that changed.
QString fieldTexts(QWidget* window)
{
    QString texts;
    for (const QLineEdit* line : window->findChildren<QLineEdit*>()) {
        texts += line->objectName() + QLatin1Char('=') + line->text() + QLatin1Char('\n');
    }
    for (const QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>()) {
        texts += text->objectName() + QLatin1Char('=') + text->toPlainText() + QLatin1Char('\n');
    }
    return texts;
}

} // namespace

void TestHelpKeys::helpKeyInEveryWindowAndControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself, no control focused
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("starts");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("main, list, F1") << "main"
                                    << "List1" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("main, list, Shift+F1") << "main"
                                          << "List1" << int(Qt::Key_F1) << shift << 1;
    QTest::newRow("main, list, Ctrl+F1")
        << "main"
        << "List1" << int(Qt::Key_F1) << int(Qt::ControlModifier) << 1;
    // The F2 rows expect no start. They keep the test from passing for a program that starts help
    // on just any function key.
    QTest::newRow("main, list, F2") << "main"
                                    << "List1" << int(Qt::Key_F2) << none << 0;
    QTest::newRow("edit, list, F1") << "edit"
                                    << "List1" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("edit, Name, F1") << "edit"
                                    << "Text1" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("edit, Name, Alt+F1") << "edit"
                                        << "Text1" << int(Qt::Key_F1) << int(Qt::AltModifier) << 1;
    QTest::newRow("edit, Text, F1") << "edit"
                                    << "Text2" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("edit, Text, Shift+F1") << "edit"
                                          << "Text2" << int(Qt::Key_F1) << shift << 1;
    QTest::newRow("edit, Text, Ctrl+Alt+Shift+F1")
        << "edit"
        << "Text2" << int(Qt::Key_F1)
        << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("edit, Text, F2") << "edit"
                                    << "Text2" << int(Qt::Key_F2) << none << 0;
    QTest::newRow("edit, Save Changes, F1") << "edit"
                                            << "CmdSave" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("edit, OK, Shift+F1") << "edit"
                                        << "CmdOK" << int(Qt::Key_F1) << shift << 1;
    // The About window's one control, the entry file's path, has the focus there.
    QTest::newRow("about, path, F1") << "about"
                                     << "Text1" << int(Qt::Key_F1) << none << 1;
    QTest::newRow("about, path, Shift+F1") << "about"
                                           << "Text1" << int(Qt::Key_F1) << shift << 1;
    QTest::newRow("about, path, F2") << "about"
                                     << "Text1" << int(Qt::Key_F2) << none << 0;
}

void TestHelpKeys::helpKeyInEveryWindowAndControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, starts);

    // Declared ahead of the program, so that it is in place during start-up and is destroyed after
    // the program.
    MessageRecorder boxes;
    StartedProgram program;
    QVERIFY(program.start());
    QWidget* shown = openWindow(program, window);
    QVERIFY(shown);
    // Keyboard focus goes to the active window, so setFocus below could not take effect before
    // this wait is over.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget* target = shown;
    if (!control.isEmpty()) {
        target = shown->findChild<QWidget*>(control);
        QVERIFY(target);
        // Focus may arrive only after events are handled, hence the retrying comparison that
        // follows.
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    const QString textsBefore = fieldTexts(shown);

    ProgramRecorder starter;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(starter.started.size(), starts);
    // A row that expects no start leaves the list empty, and first() must not be called on an
    // empty list.
    if (starts > 0) {
        QVERIFY(starter.started.first().program.endsWith(QStringLiteral("/tovrel95-help")));
    }
    // Help keys must not type into or clear the field that has the focus.
    QCOMPARE(fieldTexts(shown), textsBefore);
    QCOMPARE(boxes.asked.size(), 0);
}

void TestHelpKeys::helpMenuItems_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    QTest::newRow("main window") << "main"
                                 << "Tovrel 95 Help";
    QTest::newRow("edit window") << "edit"
                                 << "Help";
}

void TestHelpKeys::helpMenuItems()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);

    MessageRecorder boxes;
    StartedProgram program;
    QVERIFY(program.start());
    openWindow(program, window);
    // The two windows have separate help1 actions with different captions, so the action is taken
    // from the window that the row opened.
    QAction* help1 = window == QLatin1String("edit") ? program.forms.frmEdit.loaded()->ui->help1
                                                     : program.main().ui->help1;
    QCOMPARE(help1->text(), caption);

    ProgramRecorder starter;
    help1->trigger();
    QCOMPARE(starter.started.size(), 1);
    // The viewer gets the full path of email.hlp in the current folder as its single argument.
    QCOMPARE(starter.started.first().arguments,
             QStringList{QDir::currentPath() + QStringLiteral("/email.hlp")});
    QCOMPARE(boxes.asked.size(), 0);
}

QTEST_MAIN(TestHelpKeys)
#include "tst_help_keys.moc"
