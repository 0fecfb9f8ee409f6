#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "list_box.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QSignalSpy>
#include <QTest>

using mainwin::WorkingFolder;

// The moving keys of both windows' lists right after a load, when no line is selected but the
// list, once it has the focus, shows its focus frame on the first line.
class TestListKeys : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.enter()); }

    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    void firstKeySelectsWhereItLands_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("line");

        for (const QString& window : {QStringLiteral("main"), QStringLiteral("edit")}) {
            const auto row = [&window](const char* name) {
                return &QTest::newRow(qPrintable(window + u' ' + QLatin1String(name)));
            };
            *row("Down") << window << QList<int>{Qt::Key_Down} << 0;
            *row("Up") << window << QList<int>{Qt::Key_Up} << 0;
            *row("Home") << window << QList<int>{Qt::Key_Home} << 0;
            *row("End") << window << QList<int>{Qt::Key_End} << 3;
            *row("Page Down") << window << QList<int>{Qt::Key_PageDown} << 0;
            *row("Page Up") << window << QList<int>{Qt::Key_PageUp} << 0;
        }
        // In the main window the focus stays in the list, so a second key moves on from the
        // line the first one selected.
        QTest::newRow("main Down Down")
            << QStringLiteral("main") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1;
        QTest::newRow("main End Up")
            << QStringLiteral("main") << QList<int>{Qt::Key_End, Qt::Key_Up} << 2;
        QTest::newRow("main Down End Home")
            << QStringLiteral("main") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << 0;
    }

    void firstKeySelectsWhereItLands()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, keys);
        QFETCH(int, line);
        const QStringList names{QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                                QStringLiteral("Charlie"), QStringLiteral("Delta")};
        std::vector<fixture::Entry> entries;
        for (const QString& name : names) {
            entries.emplace_back(name, QStringLiteral("text of ") + name);
        }
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        MessageRecorder rec;
        Forms forms;
        QWidget* shown = nullptr;
        window_services::ListBox* list = nullptr;
        openWindow(forms, window, shown, list);
        QVERIFY(list);
        QCOMPARE(mainwin::lines(*list), names);
        QCOMPARE(window_services::ListIndex(*list), -1);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), 0); // the frame, not a selection
        QCOMPARE(window_services::ListIndex(*list), -1);

        for (const int key : keys) {
            QTest::keyClick(list, Qt::Key(key));
        }

        QCOMPARE(window_services::ListIndex(*list), line);
        QCOMPARE(list->currentRow(), line);
        if (window == u"edit") {
            // Selecting shows the entry, as a click on the line does.
            auto* edit = static_cast<FrmEdit*>(shown);
            QCOMPARE(edit->ui->Text1->text(), names.at(line));
            QCOMPARE(edit->ui->Text2->toPlainText(), QStringLiteral("text of ") + names.at(line));
        }
        QCOMPARE(rec.asked.size(), 0);
    }

    // A reload replaces every line at once: what was selected, and the focus frame, go with
    // the old lines, without a selection event, and the first key counts from no line again.
    void reloadStartsAfresh()
    {
        const QStringList names{QStringLiteral("Ärger vermeiden"), QStringLiteral("日本語の返信"),
                                QStringLiteral("Daumen 👍🏽"), QStringLiteral("\u200Fשלום")};
        std::vector<fixture::Entry> entries;
        for (const QString& name : names) {
            entries.emplace_back(name, name + QStringLiteral(" text"));
        }
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain* main = forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->ui->edit->trigger();
        FrmEdit* edit = forms.frmEdit.loaded();
        QVERIFY(edit && QTest::qWaitForWindowActive(edit));
        window_services::ListBox& list = *edit->ui->List1;
        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(window_services::ListIndex(list), 3);

        QSignalSpy selections(&list, &window_services::ListBox::itemSelectionChanged);
        QTest::mouseClick(edit->ui->CmdSave, Qt::LeftButton);
        QCOMPARE(selections.size(), 0);
        QCOMPARE(mainwin::lines(list), names);
        QCOMPARE(window_services::ListIndex(list), -1);

        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(window_services::ListIndex(list), 0);
        QCOMPARE(edit->ui->Text1->text(), names.at(0));
        QCOMPARE(rec.asked.size(), 0);
    }

    // From a selected line of a list longer than it shows: a page is the lines the list shows
    // whole, less one, and the line a key lands on is selected and in view.
    void movesFromALine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("edit") << QStringLiteral("edit");
    }

    void movesFromALine()
    {
        QFETCH(QString, window);
        std::vector<fixture::Entry> entries;
        for (int i = 0; i < 60; ++i) {
            entries.emplace_back(QStringLiteral("Entry %1").arg(i),
                                 QStringLiteral("text %1").arg(i));
        }
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        MessageRecorder rec;
        Forms forms;
        QWidget* shown = nullptr;
        window_services::ListBox* list = nullptr;
        openWindow(forms, window, shown, list);
        QVERIFY(list);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(5).center());
        QCOMPARE(window_services::ListIndex(*list), 5);
        const int whole = list->viewport()->height() / list->lineRect(0).height();
        QVERIFY(whole > 2 && whole < 40);

        const auto press = [&](Qt::Key key, int line) {
            QTest::keyClick(list, key);
            QCOMPARE(window_services::ListIndex(*list), line);
            QCOMPARE(list->currentRow(), line);
            QVERIFY(list->viewport()->rect().contains(list->lineRect(line)));
        };
        press(Qt::Key_PageDown, 5 + whole - 1);
        press(Qt::Key_PageUp, 5);
        press(Qt::Key_Left, 5);
        press(Qt::Key_Right, 5);
        press(Qt::Key_End, 59);
        press(Qt::Key_PageDown, 59);
        press(Qt::Key_PageUp, 59 - (whole - 1));
        press(Qt::Key_Down, 60 - whole + 1);
        press(Qt::Key_Home, 0);
        press(Qt::Key_PageUp, 0);
        press(Qt::Key_Up, 0);
        // The line under the pointer is the one a click selects, scrolled as the list is.
        list->scrollTo(list->model()->index(40, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(list->indexAt(list->lineRect(41).center()).row(), 41);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(42).center());
        QCOMPARE(window_services::ListIndex(*list), 42);
        QCOMPARE(rec.asked.size(), 0);
    }

private:
    // Starts the program and, for "edit", opens the edit window; `shown` and `list` are the
    // window and its list, left null when either did not come up.
    static void openWindow(Forms& forms, const QString& window, QWidget*& shown,
                           window_services::ListBox*& list)
    {
        QVERIFY(forms.FrmLoad_Load());
        FrmMain* main = forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(main));
        if (window == u"edit") {
            main->ui->edit->trigger();
            FrmEdit* edit = forms.frmEdit.loaded();
            QVERIFY(edit && QTest::qWaitForWindowActive(edit));
            shown = edit;
            list = edit->ui->List1;
            return;
        }
        shown = main;
        list = main->ui->List1;
    }

    WorkingFolder m_folder;
};

QTEST_MAIN(TestListKeys)
#include "tst_list_keys.moc"
