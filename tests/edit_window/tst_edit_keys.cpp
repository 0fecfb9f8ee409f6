// Keys typed in the edit window's list stay in the list, and a screen reader is told where
// the keys go: the focus events end with the control that has the focus.

#include "edit_session.h"
#include "frm_main.h"
#include "list_box.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>
#ifdef TOVREL_READER_EVENTS
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

using namespace edit_test;

namespace {

const Entries kEntries{{"Alpha", "a text"},
                       {"Beta", "b line one\nb line two"},
                       {"Gamma", "g text"},
                       {"Ölwechsel", "ö text ✓"},
                       {"Omega", "o text"}};

#ifdef TOVREL_READER_EVENTS
// Where a focus event told the reader the focus is: the control, and its line in a list.
struct Told {
    QObject* object = nullptr;
    int child = -1;
};

// The focus events a screen reader receives, as the platform's accessibility bridge would
// pass them on. Qt sends none unless a reader is active, so the recorder makes it active.
class FocusRecorder {
public:
    FocusRecorder()
    {
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (bridge) {
            bridge->setActive(true);
        }
        s_told = &told;
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus && s_told) {
                s_told->append({event->object(), event->child()});
            }
        });
    }
    ~FocusRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_told = nullptr;
        if (QPlatformAccessibility* bridge =
                QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            bridge->setActive(false);
        }
    }
    FocusRecorder(const FocusRecorder&) = delete;
    FocusRecorder& operator=(const FocusRecorder&) = delete;

    bool active() const { return QAccessible::isActive(); }

    QList<Told> told;

private:
    static inline QList<Told>* s_told = nullptr;
};
#endif

// The user's way back from Name to the list, with the caret.
void backToList(Ui::FrmEdit& ui)
{
    QTest::keyClick(ui.Text1, Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(ui.List1->hasFocus());
}

// Keys as a person types them at the list: a word types its letters one after another,
// "Down", "Up", "Home" and "End" are those keys.
void typeAtList(window_services::ListBox& list, const QString& keys)
{
    static const QHash<QString, Qt::Key> named{
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    for (const QString& word : keys.split(QLatin1Char(' '))) {
        if (named.contains(word)) {
            QTest::keyClick(&list, named.value(word));
        } else {
            typeKeys(&list, word);
        }
    }
}

} // namespace

class TestEditKeys : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void listKeysStayInList_data();
    void listKeysStayInList();
    void focusToldLast_data();
    void focusToldLast();
    void editWindowToldApartFromMain();
    void tabRoadNamesEachControl_data();
    void tabRoadNamesEachControl();
    void fieldsSayWhichEntry_data();
    void fieldsSayWhichEntry();
    void nameFieldToldWhole_data();
    void nameFieldToldWhole();
};

void TestEditKeys::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditKeys::listKeysStayInList_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row");

    // Each starts on Beta, picked with the mouse, and comes back to the list with Shift+Tab.
    // clang-format off
    QTest::newRow("type-ahead, two letters") << "Gr" << 2;
    QTest::newRow("type-ahead, a whole name") << "Gamma" << 2;
    QTest::newRow("type-ahead, beyond a letter") << "Ölw" << 3;
    QTest::newRow("type-ahead, lower case") << "ölwechsel" << 3;
    QTest::newRow("arrows") << "Down Down Up" << 2;
    QTest::newRow("Home, then letters") << "Home Om" << 4;
    QTest::newRow("End") << "End" << 4;
    // clang-format on
}

void TestEditKeys::listKeysStayInList()
{
    QFETCH(QString, keys);
    QFETCH(int, row);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 1"});
    QTRY_VERIFY(ui.Text1->hasFocus());
    backToList(ui);
    const QByteArray before = fixture::fileBytes(session.file);

    typeAtList(*ui.List1, keys);

    // The entry the keys reached is shown, the caret stays in the list, nothing was typed.
    QCOMPARE(window_services::ListIndex(*ui.List1), row);
    QVERIFY(ui.List1->hasFocus());
    QCOMPARE(ui.Text1->text(), kEntries[row].first);
    QCOMPARE(ui.Text2->toPlainText(), kEntries[row].second);
    QCOMPARE(edit.Textt1.text(), kEntries[row].first);
    QCOMPARE(edit.Textt2.text(), kEntries[row].second);
    QVERIFY(!edit.Data1.Recordset().hasPendingChange());
    QCOMPARE(fixture::fileBytes(session.file), before);

    // Tab takes the caret to Name, which then takes typing into that entry.
    QTest::keyClick(ui.List1, Qt::Key_Tab);
    QTRY_VERIFY(ui.Text1->hasFocus());
    QTest::keyClick(ui.Text1, Qt::Key_End);
    typeKeys(ui.Text1, "X");
    session.run({"save"});
    Entries stored = kEntries;
    stored[row].first += "X";
    QCOMPARE(fixture::readEntries(session.file), stored);
    QCOMPARE(boxes(rec.asked), QStringList());
}

void TestEditKeys::focusToldLast_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus"); // the control that takes the keys afterwards

    // clang-format off
    QTest::newRow("a line clicked") << "click" << "Text1";
    QTest::newRow("a line clicked while the list has the focus") << "click in list" << "Text1";
    QTest::newRow("the mouse dragged over the lines") << "drag" << "Text1";
    QTest::newRow("Down in the list") << "Down" << "List1";
    QTest::newRow("the first Down, on the framed line") << "first Down" << "List1";
    QTest::newRow("type-ahead in the list") << "Gr" << "List1";
    QTest::newRow("Tab from the list") << "Tab" << "Text1";
    QTest::newRow("New by its access key") << "Alt+N" << "Text1";
    // clang-format on
}

void TestEditKeys::focusToldLast()
{
#ifndef TOVREL_READER_EVENTS
    QSKIP("needs Qt's platform headers, qt6-base-private-dev (tools/install-deps --test)");
#else
    QFETCH(QString, way);
    QFETCH(QString, focus);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    window_services::ListBox& list = *ui.List1;
    if (way == "first Down") {
        // Tabbed into, the list frames its first line and selects none.
        for (const char* control : {"CmdOK", "CmdNew", "CmdRemove", "CmdSave"}) {
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QLatin1String(control));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTRY_VERIFY(list.hasFocus());
        QCOMPARE(window_services::ListIndex(list), -1);
        way = "Down";
    } else if (way != "click") {
        session.run({"select 0"});
        backToList(ui);
    }
    FocusRecorder reader;
    QVERIFY2(reader.active(), "no accessibility on this platform");

    const auto at = [&list](int row) {
        return list.lineRect(row).center();
    };
    if (way.startsWith("click")) {
        clickLine(list, 2);
    } else if (way == "drag") {
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at(0));
        QTest::mouseMove(list.viewport(), at(1));
        QTest::mouseMove(list.viewport(), at(2));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at(2));
    } else if (way == "Tab") {
        QTest::keyClick(&list, Qt::Key_Tab);
    } else if (way == "Alt+N") {
        QTest::keyClick(&list, Qt::Key_N, Qt::AltModifier);
    } else {
        typeAtList(list, way);
    }

    QWidget* expected = edit.findChild<QWidget*>(focus);
    QVERIFY(expected);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QVERIFY(!reader.told.isEmpty());
    const Told last = reader.told.last();
    QCOMPARE(last.object, expected);
    // In the list, the line with the focus frame is the one named.
    QCOMPARE(last.child, expected == &list ? list.currentRow() : -1);
    QCOMPARE(boxes(rec.asked), QStringList());
#endif
}

void TestEditKeys::editWindowToldApartFromMain()
{
    EditSession session;
    QVERIFY(session.open(kEntries));
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(session.edit());
    QVERIFY(edit);
    const QString editName = edit->text(QAccessible::Name);
    const QString editDescription = edit->text(QAccessible::Description);
    QVERIFY(!editDescription.isEmpty());

    session.run({"ok"});
    QVERIFY(session.main());
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(session.main());
    QVERIFY(main);
    // Same caption, so the description is what tells them apart.
    QCOMPARE(editName, main->text(QAccessible::Name));
    QVERIFY(editDescription != main->text(QAccessible::Description));
}

void TestEditKeys::tabRoadNamesEachControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name"); // what a screen reader calls it

    // In the order Tab goes, from OK, where the window opens, and round to OK again.
    // clang-format off
    QTest::newRow("OK") << "CmdOK" << "OK";
    QTest::newRow("New") << "CmdNew" << "New";
    QTest::newRow("Remove") << "CmdRemove" << "Remove";
    QTest::newRow("Save Changes") << "CmdSave" << "Save Changes";
    QTest::newRow("the list") << "List1" << "Tovrel entries";
    QTest::newRow("Name") << "Text1" << "Name";
    QTest::newRow("Text") << "Text2" << "Text";
    // clang-format on
}

void TestEditKeys::tabRoadNamesEachControl()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    session.run({"select 0"});
    QTest::keyClick(edit.ui->Text1, Qt::Key_Tab);
    QTest::keyClick(edit.ui->Text2, Qt::Key_Tab);
    // From Text, Tab goes round to OK and on, one control a key, up to this one.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdOK"));
    for (int i = 0; QApplication::focusWidget()->objectName() != control; ++i) {
        QVERIFY2(i < 7, "Tab never reached the control");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QWidget* widget = edit.findChild<QWidget*>(control);
    QCOMPARE(QApplication::focusWidget(), widget);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(told);
    QCOMPARE(told->text(QAccessible::Name).remove(QLatin1Char('&')), name);
    // Each button says what it does, each field which entry it shows.
    if (control != QLatin1String("List1")) {
        QVERIFY2(told->text(QAccessible::Description).size() > 10,
                 qPrintable(told->text(QAccessible::Description)));
    }
}

void TestEditKeys::fieldsSayWhichEntry_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");

    // clang-format off
    QTest::newRow("none yet") << QStringList{}
        << "No entry is being edited: select one in the list, or press New.";
    QTest::newRow("the first") << QStringList{"select 0"} << "Entry 1 of 5";
    QTest::newRow("the last") << QStringList{"select 0", "select 4"} << "Entry 5 of 5";
    QTest::newRow("a new one") << QStringList{"select 2", "new"} << "A new entry";
    QTest::newRow("a new one stored") << QStringList{"new", "name Zeta", "save"}
        << "Entry 6 of 6";
    QTest::newRow("after a removal") << QStringList{"select 1", "remove"}
        << "No entry is being edited: select one in the list, or press New.";
    // clang-format on
}

void TestEditKeys::fieldsSayWhichEntry()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, told);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open(kEntries));
    session.run(steps);
    for (QWidget* field : {static_cast<QWidget*>(session.edit()->ui->Text1),
                           static_cast<QWidget*>(session.edit()->ui->Text2)}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Description), told);
    }
}

void TestEditKeys::nameFieldToldWhole_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("Alpha") << 0;
    QTest::newRow("Ölwechsel") << 3;
}

void TestEditKeys::nameFieldToldWhole()
{
    QFETCH(int, row);

    EditSession session;
    QVERIFY(session.open(kEntries));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({QStringLiteral("select %1").arg(row)});
    backToList(ui);
    QTest::keyClick(ui.List1, Qt::Key_Tab);
    QTRY_VERIFY(ui.Text1->hasFocus());

    // A screen reader reads the field in runs of attributes, end exclusive, and the selection
    // likewise: each must reach to the name's last character.
    const QString name = kEntries[size_t(row)].first;
    const int length = int(name.size());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ui.Text1);
    QVERIFY(field);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), name);
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), name);
    for (const int offset : {0, length / 2, length - 1}) {
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    QCOMPARE(field->text(QAccessible::Value), name);
    QVERIFY(field->state().editable);
}

QTEST_MAIN(TestEditKeys)
#include "tst_edit_keys.moc"
