#include "entry_fixture.h"
#include "entry_transfer_dialogs.h"
#include "forms.h"
#include "frm_main.h"
#include "jet_fixtures.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "password_box.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using fixture::Entry;
using mainwin::WorkingFolder;

namespace {

// Opens File and chooses Import Entries... the way a user does.
void chooseImport(FrmMain& main, const QString& way)
{
    // The QTest macros in this helper return only from the helper itself. After a failure the
    // caller goes on, until its own wait for a message fails too.
    QMenuBar* bar = main.menuBar();
    QAction* file = bar->actions().at(0);
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        QMenu* menu = file->menu();
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(main.ui->importEntries).center());
    } else if (way == QLatin1String("F10")) {
        // F10 opens the first menu with its first item marked; Enter chooses it.
        QTest::keyClick(main.ui->List1, Qt::Key_F10);
        QMenu* menu = file->menu();
        QTRY_VERIFY(menu->isVisible());
        // Checked before Return is sent, because Return would choose whichever item is marked.
        QCOMPARE(menu->activeAction(), main.ui->importEntries);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
        QMenu* menu = file->menu();
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_I);
    }
}

// Sets the chooser for as long as the object lives. There is one chooser for the whole program, so
// two of these must not overlap: the first to go would clear it for both.
class ImportFrom {
public:
    explicit ImportFrom(const QString& path)
    {
        // The path is captured by value, since the argument is often a temporary that is gone
        // before the import asks for it.
        setImportFileChooser([path](QWidget*) { return path; });
    }
    // Also runs when a failed check returns early, so the next test does not inherit this path.
    ~ImportFrom() { setImportFileChooser({}); }
};

} // namespace

class TestImportEntries : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.enter()); }

    // By now the locals of the test, Forms among them, are destroyed, so the window check sees
    // only what was left behind.
    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    void menuImportsAndListShowsThemAtOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("access key") << "access key";
        QTest::newRow("F10") << "F10";
    }

    void menuImportsAndListShowsThemAtOnce()
    {
        QFETCH(QString, way);
        // The expected entries come from the fixture of the same name, so the counts below follow
        // it instead of being written out.
        const std::vector<Entry> source = m_jet.rows(QStringLiteral("main-jet4.mdb"));
        // source.at(1) is already in the file, so the import meets exactly one duplicate. With
        // five source rows it would report 4 added and 1 not added again.
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("Mine"), QStringLiteral("my own")}, source.at(1)});
        MessageRecorder rec;
        ImportFrom from(m_jet.path(QStringLiteral("main-jet4.mdb")));
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        chooseImport(main, way);

        QTRY_COMPARE(rec.asked.size(), 1);
        const QString& summary = rec.asked.at(0).prompt;
        QCOMPARE(rec.asked.at(0).title, QStringLiteral("Tovrel 95"));
        QVERIFY2(summary.contains(QStringLiteral("Added: %1 entries").arg(source.size() - 1)),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("not added again: 1 entry")), qPrintable(summary));

        // Entries already there keep their place and new ones follow in source order. With three
        // source rows the lines are Mine, row 1, row 0, row 2.
        QStringList want{QStringLiteral("Mine"), source.at(1).first};
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (i != 1) {
                want.append(source.at(i).first);
            }
        }
        QCOMPARE(mainwin::lines(*main.ui->List1), want);
        // The emoji entry copies whole from the list.
        mainwin::doubleClickLine(*main.ui->List1, want.size() - 1);
        // The last line belongs to source.back() only if the source has at least three rows; with
        // two, the last one would be the duplicate.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), source.back().second);

        // The edit window shows them too when it is opened.
        main.ui->edit->trigger();
        FrmEdit* edit = forms.frmEdit.loaded();
        QVERIFY(edit);
        QCOMPARE(edit->ui->List1->count(), want.size());
        window_services::ListBox& editList = *edit->ui->List1;
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        editList.setFocus();
        // End selects the last line, which must fill Text1 with the title and Text2 with the text
        // of the same entry.
        QTest::keyClick(&editList, Qt::Key_End);
        QTRY_COMPARE(edit->ui->Text1->text(), source.back().first);
        QCOMPARE(edit->ui->Text2->toPlainText(), source.back().second);
    }

    // Without Main, Title and Text the user picks the table and fields; names match without
    // regard to case, and only text and memo fields are offered.
    void fieldChoiceForOtherTables_data()
    {
        // An empty preselected or fields list switches that check off, and an empty typed list
        // accepts the dialog as it comes up.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<Entry>("first");
        QTest::addColumn<QStringList>("fields"); // offered for the name; empty: not looked at
        QTest::newRow("Entries with Title and Text, taken as they are")
            << "nomain-jet4.mdb"
            << QStringList{QStringLiteral("Entries"), QStringLiteral("Title"),
                           QStringLiteral("Text")}
            << QStringList()
            << Entry(QStringLiteral("Plain entry"),
                     QStringLiteral("An entry in a table that is not Main."))
            << QStringList();
        QTest::newRow("Jet 3 database of several tables, Kategorien chosen by keyboard")
            << "sample-jet3.mdb" << QStringList()
            << QStringList{QStringLiteral("Kategorien"), QStringLiteral("Kategoriename"),
                           QStringLiteral("Beschreibung")}
            << Entry(QStringLiteral("Getränke"), QStringLiteral("Kaffee, Tee, Säfte und Bier"))
            << QStringList{QStringLiteral("Kategoriename"), QStringLiteral("Beschreibung")};
        // Calculated fields are offered with the others and give the value Access shows.
        QTest::newRow("real Access 2010 sample, calculated fields chosen by keyboard")
            << "calcFieldTestV2010.accdb" << QStringList()
            << QStringList{QStringLiteral("Table1"), QStringLiteral("LastFirst"),
                           QStringLiteral("AllNames")}
            << Entry(QStringLiteral("Wayne, Bruce"), QStringLiteral("Wayne, Bruce=Wayne, Bruce"))
            << QStringList{QStringLiteral("FirstName"), QStringLiteral("LastName"),
                           QStringLiteral("LastFirst"), QStringLiteral("City"),
                           QStringLiteral("AllNames")};
    }

    // Runs the import with a timer answering the dialog, then compares what was offered and what
    // was stored.
    void fieldChoiceForOtherTables()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, preselected);
        QFETCH(QStringList, typed);
        QFETCH(Entry, first);
        QFETCH(QStringList, fields);
        // Starting from an empty file makes the first stored entry the first imported one.
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        MessageRecorder rec;
        ImportFrom from(m_jet.path(file));
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QStringList seen;
        QStringList offered;
        bool answered = false;
        // The timer fires in whatever event loop runs while the dialog is open, so the answer does
        // not depend on chooseImport having returned.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Answered once it has the focus, as a user's keys reach it only then: on a busy
            // machine the dialog shows a moment before its window is made active.
            if (!dialog || answered || !dialog->isAncestorOf(QApplication::focusWidget())) {
                return;
            }
            // Set before any key is sent, because handling the keys can run events and bring the
            // timer back in here.
            answered = true;
            const QList<QComboBox*> boxes{
                dialog->findChild<QComboBox*>(QStringLiteral("table")),
                dialog->findChild<QComboBox*>(QStringLiteral("titleField")),
                dialog->findChild<QComboBox*>(QStringLiteral("textField"))};
            // Read before anything is typed, so these are the dialog's own suggestions.
            for (QComboBox* box : boxes) {
                seen.append(box->currentText());
            }
            // The order is table, title field, text field. The table has to come first, as the
            // fields on offer depend on it. Typing a name into a combo box selects the matching
            // item.
            for (int i = 0; i < typed.size(); ++i) {
                boxes[i]->setFocus();
                QTest::keyClicks(boxes[i], typed.at(i));
            }
            // Collected after the typing, so the list belongs to the table finally chosen.
            for (int i = 0; i < boxes[1]->count(); ++i) {
                offered.append(boxes[1]->itemText(i));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        answer.start(20);
        chooseImport(main, QStringLiteral("access key"));
        QTRY_COMPARE(rec.asked.size(), 1);
        answer.stop();

        // Without this, an import that never opened the dialog could still pass the checks on the
        // entries.
        QVERIFY(answered);
        if (!preselected.isEmpty()) {
            QCOMPARE(seen, preselected);
        }
        if (!fields.isEmpty()) {
            QCOMPARE(offered, fields);
        }
        const std::vector<Entry> stored = fixture::readEntries(WorkingFolder::entryFile());
        QVERIFY(!stored.empty());
        QCOMPARE(stored.front(), first);
        QCOMPARE(main.ui->List1->count(), int(stored.size()));
    }

    // An Access database with a password: asked for, refused when wrong, then imported.
    void passwordAskedBeforeImport()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        fixture::writeFileBytes(QStringLiteral("locked.mdb"),
                                jet::withJet4Password(m_jet.bytes(QStringLiteral("main-jet4.mdb")),
                                                      QStringLiteral("Open sesame")));
        QStringList prompts;
        // The first answer differs from the password only in the case of one letter and must be
        // refused. takeFirst needs a non-empty list, so there are answers for exactly two
        // questions.
        QStringList answers{QStringLiteral("open sesame"), QStringLiteral("Open sesame")};
        window_services::setPasswordBoxHandler([&](const QString& prompt) {
            prompts.append(prompt);
            return std::optional<QString>(answers.takeFirst());
        });
        MessageRecorder rec;
        ImportFrom from(QDir::current().filePath(QStringLiteral("locked.mdb")));
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        chooseImport(main, QStringLiteral("F10"));
        QTRY_COMPARE(rec.asked.size(), 1);
        window_services::setPasswordBoxHandler({});
        QCOMPARE(prompts.size(), 2);
        QVERIFY2(prompts.at(0).contains(QStringLiteral("locked.mdb")), qPrintable(prompts.at(0)));
        QVERIFY2(prompts.at(1).contains(QStringLiteral("is not the password")),
                 qPrintable(prompts.at(1)));
        const std::vector<Entry> want = m_jet.rows(QStringLiteral("main-jet4.mdb"));
        QVERIFY2(
            rec.asked.at(0).prompt.contains(QStringLiteral("Added: %1 entries").arg(want.size())),
            qPrintable(rec.asked.at(0).prompt));
        // The file was empty, so it must now hold the source rows exactly, in the same order.
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), want);
    }

    // A file that cannot be imported is named once, with the true cause; nothing is added.
    void failedImportSaysSoAndAddsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cause");
        QTest::newRow("cut short") << "cut.mdb"
                                   << "The file is cut short";
        QTest::newRow("encrypted, Access 2010") << "locked.accdb"
                                                << "encrypted with a password";
    }

    void failedImportSaysSoAndAddsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, cause);
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("Mine"), QStringLiteral("my own")}});
        if (file == QLatin1String("cut.mdb")) {
            const QByteArray whole = m_jet.bytes(QStringLiteral("main-jet4.mdb"));
            QVERIFY(!whole.isEmpty());
            // Takes 8 x 4096 = 32768 bytes off the end and leaves the beginning intact, so the
            // file still starts like a real database.
            fixture::writeFileBytes(file, whole.left(whole.size() - 8 * 4096));
        } else {
            // Written with the same layout as the readable fixture, so the encryption is what
            // makes this import fail.
            QVERIFY(jet::writeAccess(
                file, m_jet.layout(QStringLiteral("main-jet4.mdb")), 4,
                {QStringLiteral("--ace"), QStringLiteral("--encrypted"), QStringLiteral("agile")}));
        }
        MessageRecorder rec;
        ImportFrom from(QDir::current().filePath(file));
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        chooseImport(main, QStringLiteral("mouse"));
        QTRY_COMPARE(rec.asked.size(), 1);
        const QString& told = rec.asked.at(0).prompt;
        // Exactly one mention: the file must be named, but not again by a second layer of the
        // message.
        QCOMPARE(told.count(file), 1);
        QVERIFY2(told.contains(cause), qPrintable(told));
        // The cause has to be specific; neither a short nor an encrypted file may be reported as
        // damaged.
        QVERIFY2(!told.contains(QStringLiteral("damaged")), qPrintable(told));
        // The user's own entry is still there and nothing has joined it, neither in the file nor
        // in the list.
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()).size(), std::size_t(1));
        QCOMPARE(mainwin::lines(*main.ui->List1), QStringList{QStringLiteral("Mine")});
    }

private:
    jet::Files m_jet;
    WorkingFolder m_folder;
};

QTEST_MAIN(TestImportEntries)
#include "tst_import_entries.moc"
