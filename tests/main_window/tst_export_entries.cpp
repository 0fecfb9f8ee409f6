// File > Export Entries... and CSV through Import Entries..., as a user gives them: the menu
// by mouse and access key, the real file dialog typed into, the questions answered by keys.

#include "awkward_texts.h"
#include "entry_fixture.h"
#include "entry_import.h"
#include "forms.h"
#include "frm_main.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <sys/stat.h>

using fixture::Entry;
using mainwin::WorkingFolder;

namespace {

// Opens File and chooses `item` by mouse, or by Alt+F and the item's access key.
void chooseFromFileMenu(FrmMain& main, QAction* item, const QString& way)
{
    QMenuBar* bar = main.menuBar();
    // Relies on File being the first menu in the bar.
    QAction* file = bar->actions().at(0);
    QMenu* menu = file->menu();
    if (way == QLatin1String("mouse")) {
        // The clicks go to the middle of the rectangles that the bar and the menu report for their
        // actions, so they follow the layout and the font.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else {
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        const QString text = item->text();
        // The access key is the letter after the ampersand: a text such as "E&xport" gives X. It
        // is made a capital because Qt::Key has the codes of the capital letters.
        const QChar key = text.at(text.indexOf(u'&') + 1).toUpper();
        QTest::keyClick(menu, Qt::Key(key.unicode()));
    }
}

// Answers the modal windows in turn as they come up, each by its own function, while the
// program runs the command; answers left over mean a window did not come.
class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswers(QList<Answer> answers) : m_answers(std::move(answers))
    {
        // Looks for a new modal window at each tick and gives it the next answer. Nothing happens
        // while there is no modal window, while the window is the one answered last or not yet
        // visible, or once the answers are used up.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last || m_answers.isEmpty() || !modal->isVisible()) {
                return;
            }
            // Remembering one window is enough for a dialog that comes back: after a file dialog
            // and its question, the file dialog differs from the last window again and gets a
            // second answer. A QPointer turns null when its window is destroyed, so a later window
            // at the same address is not taken for the old one.
            m_last = modal;
            // Answered from a timer of its own: an answer may open the next window, whose
            // event loop must find this timer free to answer that one.
            QTimer::singleShot(0, modal,
                               [answer = m_answers.takeFirst(), modal] { answer(modal); });
        });
        // The timer runs from construction on, so the object has to be made before the command
        // that opens the first window.
        m_timer.start(30);
    }

    // An answer is counted as used when it is handed out, which is before it has finished or even
    // begun. A count of 0 therefore does not mean that the last window has closed.
    int left() const { return int(m_answers.size()); }

private:
    QList<Answer> m_answers;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Types a name into the real file dialog, leaves the file type chosen by Down presses in its
// type box, and presses Enter.
ModalAnswers::Answer typeFileName(const QString& name, int typeDowns = 0)
{
    // Captures by value, because the answer runs long after this function has returned.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // These are the object names inside Qt's own file dialog. The platform's native dialog has
        // no such children, and the check below would fail.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && edit);
        // The type is set before the name is typed; with 0 presses the type stays as the dialog
        // came up with it.
        for (int i = 0; i < typeDowns; ++i) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        // The type box may have had the keys until now, so the focus goes to the name field before
        // typing.
        edit->setFocus();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// The file dialog's own question before a file is replaced: Y or N, its buttons' keys.
ModalAnswers::Answer answerReplace(bool yes, QString* asked = nullptr)
{
    // The pointer is copied into the answer, so the string it points to must live until the
    // question has been answered.
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (asked) {
            *asked = box->text();
        }
        QTest::keyClick(box, yes ? Qt::Key_Y : Qt::Key_N);
    };
}

ModalAnswers::Answer pressEscape()
{
    return [](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

mode_t permissionsOf(const QString& path)
{
    // Starts out as zeros: if stat fails, the result is 0 and cannot match the permissions
    // expected by the test.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // Drops the bits for the kind of file: a regular file's 0100644 becomes 0644.
    return info.st_mode & 0777;
}

// The plain entry is put first on purpose, as the export test compares the beginning of the CSV
// file with it. Its comma and its line break both force quotes around the text.
std::vector<Entry> someAwkwardEntries()
{
    std::vector<Entry> entries{{QStringLiteral("Plain"), QStringLiteral("Dear Sir,\r\nthanks")}};
    for (const awkward::Text& t : awkward::texts()) {
        entries.emplace_back(t.name, t.text);
    }
    return entries;
}

} // namespace

class TestExportEntries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The file dialog keeps its history in the user's settings: these are the test's own.
        QVERIFY(m_config.isValid());
        // Set before a file dialog is made, so that its history is never read from or written to
        // the real settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // Fixes the mask, so that the permissions of an exported file do not depend on who runs
        // the test: 0666 without 022 is 0644. The old mask is kept for cleanupTestCase.
        m_umask = ::umask(022);
    }

    void cleanupTestCase() { ::umask(m_umask); }

    void init() { QVERIFY(m_folder.enter()); }

    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    // The rows fix how the file name comes about. An ending of .mdb or .csv decides for itself,
    // whatever type is chosen: "copy.csv" with 0 presses gives a CSV file. Without such an ending
    // the type adds its own, so "copy" becomes copy.mdb with 0 presses and copy.csv with 1.
    void exportThroughMenu_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("typeDowns");
        QTest::addColumn<QString>("file");
        QTest::newRow("mouse, entry file") << "mouse"
                                           << "copy.mdb" << 0 << "copy.mdb";
        QTest::newRow("access key, CSV chosen as the type") << "access key"
                                                            << "copy" << 1 << "copy.csv";
        QTest::newRow("access key, CSV by its name") << "access key"
                                                     << "copy.csv" << 0 << "copy.csv";
        QTest::newRow("mouse, entry file by the type left chosen") << "mouse"
                                                                   << "copy" << 0 << "copy.mdb";
        // Import reads a file by its ending: another ending gets the type's own after it.
        QTest::newRow("access key, another ending, CSV chosen as the type")
            << "access key"
            << "my.entries" << 1 << "my.entries.csv";
        QTest::newRow("mouse, another ending, entry file left chosen")
            << "mouse"
            << "my.entries" << 0 << "my.entries.mdb";
    }

    // Exports through the menu and the file dialog, checks the summary, the permissions and the
    // content, and then imports the result into an empty file, which must hold the same entries
    // again.
    void exportThroughMenu()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(int, typeDowns);
        QFETCH(QString, file);
        const std::vector<Entry> entries = someAwkwardEntries();
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        // Key presses such as Alt+F depend on the main window being active, so the test waits for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // Has to exist before the menu item is chosen, because the file dialog then runs a modal
        // loop and this object's timer is what answers it.
        ModalAnswers answers({typeFileName(typed, typeDowns)});
        chooseFromFileMenu(main, main.ui->exportEntries, way);
        // Waits, since the command may still be at work when the menu helper returns; the summary
        // is the sign that it is done.
        QTRY_COMPARE(rec.asked.size(), 1);
        QCOMPARE(answers.left(), 0);
        const QString path = QDir::current().filePath(file);
        const QString& summary = rec.asked.at(0).prompt;
        QCOMPARE(rec.asked.at(0).title, QStringLiteral("Tovrel 95"));
        QVERIFY2(summary.contains(QDir::toNativeSeparators(path)), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Exported: %1 entries").arg(entries.size())),
                 qPrintable(summary));
        // An export that kept the narrow permissions of a temporary file, 0600, would fail here.
        QCOMPARE(permissionsOf(path), mode_t(0644));
        if (file.endsWith(QLatin1String(".csv"))) {
            // The file begins with the UTF-8 mark and the header, and records end in CR LF. Plain
            // goes unquoted, while the text after it is quoted for its comma and line break.
            QVERIFY(fixture::fileBytes(path).startsWith("\xEF\xBB\xBFTitle,Text\r\nPlain,\"Dear "
                                                        "Sir,\r\nthanks\"\r\n"));
        } else {
            QCOMPARE(fixture::readEntries(path), entries);
        }
        QStringList names{file, QStringLiteral("email.mdb")};
        // Sorted, because the exported name can fall on either side of email.mdb: copy.csv comes
        // before it, my.entries.csv after it.
        names.sort();
        QCOMPARE(WorkingFolder::names(), names);

        // Read back as what it was written as.
        const QString back = QDir::current().filePath(QStringLiteral("back.mdb"));
        // Made only after the names in the folder have been compared, as it would be one name too
        // many there.
        fixture::writeEntryFile(back, {});
        const transfer::ImportResult imported = transfer::importFile(back, {path});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        QCOMPARE(fixture::readEntries(back), entries);
        QFile::remove(back);
    }

    // Bytes that are not UTF-8 text, which CSV cannot keep, are asked about before anything
    // is written: Cancel writes nothing, OK writes them as U+FFFD and says so, and the file
    // then imports.
    void csvAsksBeforeBytesChange_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << int(window_services::AnswerCancel);
        QTest::newRow("OK") << int(window_services::AnswerOk);
    }

    // Three entries, of which two hold bytes that are not UTF-8. Cancel must leave a single
    // message and no file; OK must lead to a summary and to a file that can be imported.
    void csvAsksBeforeBytesChange()
    {
        QFETCH(int, answer);
        fixture::writeEntryFile(WorkingFolder::entryFile(), {{"Plain", "a"}});
        // Written by SQL because a QString cannot carry such bytes. In the first title the byte E9
        // stands alone between H and l, which UTF-8 does not allow. In the blob 00 is a valid
        // character and FF never is.
        fixture::execSql(WorkingFolder::entryFile(),
                         QStringLiteral("INSERT INTO Main (Title, Text) VALUES "
                                        "(CAST(X'48E96C6C6F' AS TEXT), 'b'), ('Blob', X'00FF')"));
        MessageRecorder rec({answer});
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ModalAnswers answers({typeFileName(QStringLiteral("copy.csv"))});
        chooseFromFileMenu(main, main.ui->exportEntries, QStringLiteral("access key"));
        const bool ok = answer == int(window_services::AnswerOk);
        // One message is the question alone; the second, after OK, is the summary.
        QTRY_COMPARE(rec.asked.size(), ok ? 2 : 1);
        const QString& question = rec.asked.at(0).prompt;
        QCOMPARE(rec.asked.at(0).buttons, int(window_services::OkCancel));
        // The count is 2 and not 3, since the plain entry can be kept, and the entry shown as an
        // example is the first of the two in the file.
        for (const QString& part : {QStringLiteral("2 entries hold characters that a CSV file "
                                                   "cannot keep"),
                                    QStringLiteral("The first is \"H\uFFFDllo\"."),
                                    QStringLiteral("entry file (.mdb) keeps every byte")}) {
            QVERIFY2(question.contains(part), qPrintable(question));
        }
        QCOMPARE(QFile::exists(QStringLiteral("copy.csv")), ok);
        QCOMPARE(WorkingFolder::names().size(), ok ? 2 : 1);
        if (!ok) {
            return;
        }
        const QString& summary = rec.asked.at(1).prompt;
        QVERIFY2(summary.contains(QStringLiteral("Exported: 3 entries")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("In 2 entries, bytes that are not UTF-8 text "
                                                 "were written as \uFFFD.")),
                 qPrintable(summary));
        const QString back = QDir::current().filePath(QStringLiteral("back.mdb"));
        fixture::writeEntryFile(back, {});
        const transfer::ImportResult imported =
            transfer::importFile(back, {QStringLiteral("copy.csv")});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        // The last text begins with a NUL character. QStringLiteral knows its length and keeps it,
        // while a plain literal turned into a QString would end right there.
        QCOMPARE(fixture::readEntries(back),
                 (std::vector<Entry>{{"Plain", "a"},
                                     {QStringLiteral("H\uFFFDllo"), "b"},
                                     {"Blob", QStringLiteral("\u0000\uFFFD")}}));
        QVERIFY(QFile::remove(back));
    }

    // Nothing is replaced unless the user says so: the dialog asks about the name typed, the
    // program about a name it completed with the type's ending.
    // A link to nothing is a name taken like any other: the program asks, as the dialog does
    // not, and replaces the link itself, writing nothing where it points.
    void replacingAsksFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("typeDowns");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("yes");
        QTest::newRow("the dialog asks, No") << "copy.csv" << 0 << false << false;
        QTest::newRow("the dialog asks, Yes") << "copy.csv" << 0 << false << true;
        QTest::newRow("completed with .csv, Cancel") << "copy" << 1 << false << false;
        QTest::newRow("completed with .csv, OK") << "copy" << 1 << false << true;
        QTest::newRow("completed after another ending, OK") << "copy.entries" << 1 << false << true;
        QTest::newRow("a link to nothing, Cancel") << "copy.csv" << 0 << true << false;
        QTest::newRow("a link to nothing, OK") << "copy.csv" << 0 << true << true;
    }

    // One test for both places that may ask. A name typed in full is asked about by the file
    // dialog; a completed name or a link to nothing is asked about by the program, through the
    // recorder. The test then checks the file for the answer that was given.
    void replacingAsksFirst()
    {
        QFETCH(QString, typed);
        QFETCH(int, typeDowns);
        QFETCH(bool, link);
        QFETCH(bool, yes);
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("a")}});
        // The name the program should arrive at: "copy" and "copy.csv" both lead to copy.csv,
        // while "copy.entries" keeps its ending and becomes copy.entries.csv.
        const QString file = typed.endsWith(QLatin1String(".entries"))
                                 ? QStringLiteral("copy.entries.csv")
                                 : QStringLiteral("copy.csv");
        const QString path = QDir::current().filePath(file);
        // Its folder does not exist, so the link points to nothing, and a write through the link
        // would have to make the folder first.
        const QString pointed = QDir::current().filePath(QStringLiteral("gone/copy.csv"));
        if (link) {
            QVERIFY(QFile::link(pointed, path));
        } else {
            fixture::writeFileBytes(path, "older");
        }
        // Typing "copy" for copy.csv makes this false, as the dialog does not know the completed
        // name; "copy.csv" with an ordinary file there makes it true.
        const bool dialogAsks = typed == file && !link;
        // If the dialog asks, its answer comes from the steps below and the recorder is left to
        // take the summary. Otherwise the recorder's first answer is the one to the program's
        // question, OK or Cancel as the row says.
        MessageRecorder rec({dialogAsks || yes ? int(window_services::AnswerOk)
                                               : int(window_services::AnswerCancel)});
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QString asked;
        QList<ModalAnswers::Answer> steps{typeFileName(typed, typeDowns)};
        if (dialogAsks) {
            steps.append(answerReplace(yes, &asked));
            // After No the dialog stays open, so a further answer is needed to close it.
            if (!yes) {
                steps.append(pressEscape()); // back in the file dialog, the user gives up
            }
        }
        ModalAnswers answers(steps);
        chooseFromFileMenu(main, main.ui->exportEntries, QStringLiteral("access key"));
        QTRY_COMPARE(answers.left(), 0);
        if (dialogAsks) {
            QVERIFY2(asked.contains(QStringLiteral("copy.csv")), qPrintable(asked));
        } else {
            // Waits once more, because left() is 0 as soon as the file name's answer has been
            // handed out, which is before the program can ask.
            QTRY_VERIFY(!rec.asked.isEmpty());
            const QString& question = rec.asked.at(0).prompt;
            QVERIFY2(question.startsWith(QDir::toNativeSeparators(path) +
                                         QStringLiteral(" already exists.")),
                     qPrintable(question));
            // For a link the question must also name the place it points to; for an ordinary file
            // that path must not appear.
            QCOMPARE(question.contains(QDir::toNativeSeparators(pointed)), link);
        }
        if (yes) {
            // Makes sure there is a message before back() is called on the list.
            QTRY_VERIFY(rec.asked.size() >= 1);
            QTRY_VERIFY(rec.asked.back().prompt.contains(QStringLiteral("Exported: 1 entry")));
            // The link itself has been replaced by a regular file. Without this check, bytes read
            // through a link would look the same.
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(fixture::fileBytes(path), QByteArray("\xEF\xBB\xBFTitle,Text\r\nA,a\r\n"));
        } else {
            QTRY_VERIFY(!QApplication::activeModalWidget());
            // No in the dialog ends the command before the program says anything; Cancel in the
            // program's question leaves that one message.
            QCOMPARE(rec.asked.size(), dialogAsks ? 0 : 1);
            if (link) {
                QCOMPARE(QFileInfo(path).symLinkTarget(), pointed);
            } else {
                QCOMPARE(fixture::fileBytes(path), QByteArray("older"));
            }
        }
        // Holds for all rows: the folder the link points into must not have been made.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("gone"))));
        QCOMPARE(WorkingFolder::names(), (QStringList{file, QStringLiteral("email.mdb")}));
    }

    // Export onto the file in use would leave the windows writing to a file without a name.
    void exportOntoTheEntryFileIsRefused()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("a")}});
        const QByteArray before = fixture::fileBytes(WorkingFolder::entryFile());
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The dialog sees that email.mdb exists and asks first. It is told Yes, so the refusal
        // that follows can only come from the program.
        ModalAnswers answers({typeFileName(QStringLiteral("email.mdb")), answerReplace(true)});
        chooseFromFileMenu(main, main.ui->exportEntries, QStringLiteral("mouse"));
        QTRY_COMPARE(rec.asked.size(), 1);
        const QString& told = rec.asked.at(0).prompt;
        QVERIFY2(told.contains(QStringLiteral("entry file in use")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("No file has been written.")), qPrintable(told));
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), before);
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
        // The window still works on its file.
        mainwin::doubleClickLine(*main.ui->List1, 0);
        // A double click on a line puts the entry's text on the clipboard, which shows that the
        // window can still read its file.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
    }

    // Out through Export as CSV, back through Import into an empty collection: every entry
    // as it was, byte for byte, and no question on the way, the header being Title,Text.
    void csvRoundTripThroughBothCommands()
    {
        const std::vector<Entry> entries = someAwkwardEntries();
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        // Compares the stored bytes and not strings, so a change that decoding would hide is still
        // found.
        const QStringList stored = fixture::readRowBytes(WorkingFolder::entryFile());
        {
            // The first recorder and forms live in a block of their own and are gone before the
            // second pair is made and the entry file is replaced.
            MessageRecorder rec;
            Forms forms;
            QVERIFY(forms.FrmLoad_Load());
            FrmMain& main = *forms.frmMain.loaded();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            ModalAnswers answers({typeFileName(QStringLiteral("entries.csv"))});
            chooseFromFileMenu(main, main.ui->exportEntries, QStringLiteral("access key"));
            QTRY_COMPARE(rec.asked.size(), 1);
        }
        // Clears away windows that outlived the forms and requires that there were none.
        QCOMPARE(mainwin::destroyLeftoverWindows(), QStringList());
        // The second start gets an empty collection, so each row found at the end must have come
        // through the CSV file.
        QVERIFY(QFile::remove(WorkingFolder::entryFile()));
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});

        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ModalAnswers answers({typeFileName(QStringLiteral("entries.csv"))});
        chooseFromFileMenu(main, main.ui->importEntries, QStringLiteral("mouse"));
        QTRY_COMPARE(rec.asked.size(), 1);
        QVERIFY2(rec.asked.at(0).prompt.contains(
                     QStringLiteral("Added: %1 entries").arg(entries.size())),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(fixture::readRowBytes(WorkingFolder::entryFile()), stored);
        QCOMPARE(main.ui->List1->count(), int(entries.size()));
    }

    // A CSV file whose first row names Title and Text is imported without a question, with
    // the separator it uses and the empty columns spreadsheets add.
    void csvWithTitleAndTextImportedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("csv");
        const QByteArray want = "A,\"a,\r\nb\"\r\nB,b\r\n";
        // The comma at the end of each record makes a third column that is empty and unnamed; it
        // must not lead to a question.
        QTest::newRow("an empty column after them")
            << QByteArray("Title,Text,\r\nA,\"a,\r\nb\",\r\nB,b,\r\n");
        // The three bytes of the mark must not count as part of the first column's name, or Title
        // would not be recognised.
        QTest::newRow("semicolons, with the mark of CSV UTF-8")
            << QByteArray("\xEF\xBB\xBFTitle;Text;;\r\nA;\"a,\r\nb\";;\r\nB;b;;\r\n");
        // The columns stand the other way round, so they have to be matched by name and not by
        // position.
        QTest::newRow("tabs") << QByteArray("Text\tTitle\n\"a,\r\nb\"\tA\nb\tB\n");
    }

    void csvWithTitleAndTextImportedAtOnce()
    {
        QFETCH(QByteArray, csv);
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        fixture::writeFileBytes(QStringLiteral("other.csv"), csv);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The Escape is a spare: if the column dialog did come up, it would be closed by it and
        // the count of answers left would fall to 0.
        ModalAnswers answers({typeFileName(QStringLiteral("other.csv")), pressEscape()});
        chooseFromFileMenu(main, main.ui->importEntries, QStringLiteral("mouse"));
        QTRY_COMPARE(rec.asked.size(), 1);
        QCOMPARE(answers.left(), 1); // no window asked for the columns
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("Added: 2 entries")),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (std::vector<Entry>{{"A", "a,\r\nb"}, {"B", "b"}}));
    }

    // Columns of another tool's CSV, or a CSV without a header row, are chosen in the import
    // dialog, by keys; it shows the separator it found and how many entries there are.
    void csvColumnsChosenInTheDialog_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("headerShown");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<bool>("toggleHeader");
        QTest::addColumn<QString>("count");
        QTest::addColumn<std::vector<Entry>>("want");
        // One typed letter picks an item of a combo box by its beginning: "n" goes to name and "c"
        // to content, which are the third and second columns.
        QTest::newRow("names of another tool, picked by typing")
            << QByteArray("id,content,name\r\n1,\"Dear Sir,\r\nthanks\",Thanks\r\n2,Bye,Bye\r\n")
            << "Comma" << true << QStringList{"id", "content", "name"} << "n"
            << "c" << false << "Entries to import: 2"
            << std::vector<Entry>{{"Thanks", "Dear Sir,\r\nthanks"}, {"Bye", "Bye"}};
        // The first record serves as a sample after the column number, with the line break in its
        // text shown as a blank.
        QTest::newRow("no header row, the first two columns as they come")
            << QByteArray("Hello,\"Dear all,\nhello\"\nBye,Regards\n") << "Comma" << false
            << QStringList{"Column 1: Hello", "Column 2: Dear all, hello"} << QString() << QString()
            << false << "Entries to import: 2"
            << std::vector<Entry>{{"Hello", "Dear all,\nhello"}, {"Bye", "Regards"}};
        // The header box is ticked at first. The click unticks it, the names turn into numbered
        // columns, and the first row counts as an entry, which makes 2 and not 1.
        QTest::newRow("a first row taken for names, which the user says is an entry")
            << QByteArray("Greeting,Text\nBye,Regards\n") << "Comma" << true
            << QStringList{"Column 1: Greeting", "Column 2: Text"} << QString() << QString() << true
            << "Entries to import: 2"
            << std::vector<Entry>{{"Greeting", "Text"}, {"Bye", "Regards"}};
        QTest::newRow("short entries, none taken for names")
            << QByteArray("Hi,There\nBye,Regards\n") << "Comma" << false
            << QStringList{"Column 1: Hi", "Column 2: There"} << QString() << QString() << false
            << "Entries to import: 2" << std::vector<Entry>{{"Hi", "There"}, {"Bye", "Regards"}};
        // The semicolon has to win although commas occur in a text and in the prices. The
        // semicolon inside the quotes splits nothing, and the empty last column is not offered.
        QTest::newRow("a European spreadsheet's CSV UTF-8, semicolons and decimal commas")
            << QByteArray("\xEF\xBB\xBFTitel;Nachricht;Preis;\r\nAngebot;\"Sehr geehrte Damen, "
                          "\r\nanbei; wie besprochen.\";3,50;\r\nGru\xC3\x9F;Bis bald;4,00;\r\n")
            << "Semicolon" << true << QStringList{"Titel", "Nachricht", "Preis"} << QString()
            << QString() << false << "Entries to import: 2"
            << std::vector<Entry>{{"Angebot", "Sehr geehrte Damen, \r\nanbei; wie besprochen."},
                                  {QStringLiteral("Gruß"), "Bis bald"}};
        QTest::newRow("one entry, as the file holds only one after its names")
            << QByteArray("Subject\tBody\nHi\tHello, all\n") << "Tab" << true
            << QStringList{"Subject", "Body"} << QString() << QString() << false
            << "Entries to import: 1" << std::vector<Entry>{{"Hi", "Hello, all"}};
    }

    // Notes what the dialog shows while it is open and compares it after it has closed. The file
    // is imported into an empty collection, so the entries at the end are those of the CSV file
    // alone.
    void csvColumnsChosenInTheDialog()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, separator);
        QFETCH(bool, headerShown);
        QFETCH(QStringList, offered);
        QFETCH(QString, typedName);
        QFETCH(QString, typedText);
        QFETCH(bool, toggleHeader);
        QFETCH(QString, count);
        QFETCH(std::vector<Entry>, want);
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        fixture::writeFileBytes(QStringLiteral("other.csv"), csv);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        bool headerChecked = false;
        QString separatorShown;
        QString note;
        QStringList seen;
        // The second answer writes to the locals above by reference. They are declared before this
        // object and so outlive it.
        ModalAnswers answers(
            {typeFileName(QStringLiteral("other.csv")), [&](QWidget* modal) {
                 // A check that fails leaves the dialog to Escape, not to the watchdog.
                 const auto escape = qScopeGuard([modal] {
                     if (modal->isVisible()) {
                         QTest::keyClick(modal, Qt::Key_Escape);
                     }
                 });
                 auto* header = modal->findChild<QCheckBox*>(QStringLiteral("header"));
                 auto* title = modal->findChild<QComboBox*>(QStringLiteral("titleField"));
                 auto* text = modal->findChild<QComboBox*>(QStringLiteral("textField"));
                 auto* separators = modal->findChild<QComboBox*>(QStringLiteral("separator"));
                 auto* counted = modal->findChild<QLabel*>(QStringLiteral("note"));
                 QVERIFY(header && title && text && separators && counted);
                 // Choosing a table makes no sense for a CSV file, so that box must be absent or
                 // hidden.
                 auto* table = modal->findChild<QComboBox*>(QStringLiteral("table"));
                 QVERIFY(!table || !table->isVisible());
                 // Read before the click below, since the row gives the state in which the dialog
                 // came up.
                 headerChecked = header->isChecked();
                 separatorShown = separators->currentText();
                 if (toggleHeader) {
                     QTest::mouseClick(header, Qt::LeftButton);
                     QVERIFY(header->isChecked() != headerChecked);
                 }
                 // Read after the click, so these are the names offered for the header setting
                 // that is finally used.
                 for (int i = 0; i < title->count(); ++i) {
                     seen.append(title->itemText(i));
                 }
                 // Rows without typed letters accept the two columns that the dialog chose by
                 // itself.
                 if (!typedName.isEmpty()) {
                     title->setFocus();
                     QTest::keyClicks(title, typedName);
                     text->setFocus();
                     QTest::keyClicks(text, typedText);
                 }
                 // Read last, so that it shows the count for the final settings and not for the
                 // first guess.
                 note = counted->text();
                 // Sent to whatever holds the focus, as a user's Enter would be; the dialog must
                 // take it as OK.
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             }});
        chooseFromFileMenu(main, main.ui->importEntries, QStringLiteral("access key"));
        QTRY_COMPARE(rec.asked.size(), 1);
        QCOMPARE(answers.left(), 0);
        QCOMPARE(separatorShown, separator);
        QCOMPARE(headerChecked, headerShown);
        QCOMPARE(seen, offered);
        QCOMPARE(note, count);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), want);
        QCOMPARE(mainwin::lines(*main.ui->List1).size(), qsizetype(want.size()));
    }

    // The separator is the user's to change, by its access key and the keys of its list:
    // the columns are read anew, and OK waits while name and text are one column.
    void csvSeparatorChangedInTheDialog_data()
    {
        // The key presses fit a list in the order Comma, Semicolon, Tab. From Comma, 2 Downs reach
        // Tab, which the first file does not contain, and 1 Up goes back to Semicolon. From Tab, 1
        // Up reaches Semicolon, which the second file does not contain, and 1 Down returns.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>(
            "away"); // Down presses (Up, less than 0) to a separator of one column
        QTest::addColumn<int>("back"); // and from there to the right one
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<std::vector<Entry>>("want");
        // As many commas as semicolons in every record: the tie goes to the comma.
        QTest::newRow("semicolons, taken for commas at first")
            << QByteArray("Dear all, hello;\"Thanks;\r\nyours\";1,5\r\nHi, you;Hello;2,5\r\n")
            << "Comma"
            << QStringList{"Column 1: Dear all", "Column 2: hello;\"Thanks;", "Column 3:"} << 2
            << -1 << "Semicolon"
            << std::vector<Entry>{{"Dear all, hello", "Thanks;\r\nyours"}, {"Hi, you", "Hello"}};
        QTest::newRow("tabs, found at once")
            << QByteArray("Name\tText\tPrice\nA\ta, b\t1,5\nB\tb\t2,5\n") << "Tab"
            << QStringList{"Name", "Text", "Price"} << -1 << 1 << "Tab"
            << std::vector<Entry>{{"A", "a, b"}, {"B", "b"}};
    }

    // Moves to a separator that leaves one column, tries OK there, moves to the right one and
    // accepts. What was seen on the way is kept in locals and checked once the dialog is gone.
    void csvSeparatorChangedInTheDialog()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, found);
        QFETCH(QStringList, offered);
        QFETCH(int, away);
        QFETCH(int, back);
        QFETCH(QString, chosen);
        QFETCH(std::vector<Entry>, want);
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        fixture::writeFileBytes(QStringLiteral("other.csv"), csv);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // The sign gives the direction: 2 is two Downs, -1 is one Up, and 0 would press nothing.
        auto press = [](QWidget* box, int downs) {
            for (int i = 0; i < std::abs(downs); ++i) {
                QTest::keyClick(box, downs > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
        };
        QString shown;
        QStringList seen;
        QStringList oneColumn;
        QString refused;
        // Begins as the value that fails, so the check below cannot pass if the dialog was never
        // reached; stayedOpen and focused do the same.
        bool okWhenOneColumn = true;
        bool stayedOpen = false;
        QString chosenBack;
        bool focused = false;
        auto names = [](QComboBox* box) {
            QStringList all;
            for (int i = 0; i < box->count(); ++i) {
                all.append(box->itemText(i));
            }
            return all;
        };
        ModalAnswers answers(
            {typeFileName(QStringLiteral("other.csv")), [&](QWidget* modal) {
                 // A check that fails leaves the dialog to Escape, not to the watchdog.
                 const auto escape = qScopeGuard([modal] {
                     if (modal->isVisible()) {
                         QTest::keyClick(modal, Qt::Key_Escape);
                     }
                 });
                 auto* title = modal->findChild<QComboBox*>(QStringLiteral("titleField"));
                 auto* separators = modal->findChild<QComboBox*>(QStringLiteral("separator"));
                 auto* note = modal->findChild<QLabel*>(QStringLiteral("note"));
                 auto* buttons = modal->findChild<QDialogButtonBox*>();
                 QVERIFY(title && separators && note && buttons);
                 shown = separators->currentText();
                 // With commas, the quote in the first file stands inside a field and opens no
                 // quoted text, so the first record ends at the line break with two fields. The
                 // third column comes from a later record with two commas, which is why nothing
                 // follows its number.
                 seen = names(title);
                 // Alt+S must bring the focus to the separator box; the line after it notes
                 // whether it did.
                 QTest::keyClick(modal, Qt::Key_S, Qt::AltModifier);
                 focused = QApplication::focusWidget() == separators;
                 press(separators, away);
                 // Without the separator in the file each record is a single field, so name and
                 // text can only be the same column.
                 oneColumn = names(title);
                 okWhenOneColumn = buttons->button(QDialogButtonBox::Ok)->isEnabled();
                 refused = note->text();
                 // Enter must do nothing here, because OK is disabled; whether the dialog is still
                 // open is noted right after.
                 QTest::keyClick(separators, Qt::Key_Return);
                 stayedOpen = modal->isVisible();
                 press(separators, back);
                 chosenBack = separators->currentText();
                 QTest::keyClick(separators, Qt::Key_Return);
             }});
        chooseFromFileMenu(main, main.ui->importEntries, QStringLiteral("access key"));
        QTRY_COMPARE(answers.left(), 0);
        // The wait above ends as soon as the second answer is handed out. Only when no modal
        // window is left has that answer run, and the locals can be compared.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown, found);
        QCOMPARE(seen, offered);
        QVERIFY(focused);
        QCOMPARE(oneColumn.size(), 1);
        QVERIFY(!okWhenOneColumn);
        QVERIFY2(refused.contains(QStringLiteral("same column")), qPrintable(refused));
        QVERIFY(stayedOpen);
        QCOMPARE(chosenBack, chosen);
        QCOMPARE(rec.asked.size(), 1);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), want);
    }

    // A file in another encoding is refused with the line that shows it and what to do.
    void csvInAnotherEncodingSaysWhatToDo_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("cause");
        QTest::newRow("Windows-1252, as a spreadsheet's plain CSV")
            << QByteArray("Title;Text\r\nA;a\r\nCaf\xE9;\"Ol\xE9\"\r\n") << "Line 3 is not UTF-8";
        // FF FE marks UTF-16 with the low byte first, and 3D D8 is D83D, a first half followed by
        // a line end. The length is given because the text is full of NUL bytes: 2 for the mark, 8
        // for the first line and 8 for the second make 18.
        QTest::newRow("UTF-16 with half a surrogate pair")
            << QByteArray("\xFF\xFE"
                          "T\0,\0x\0\n\0A\0,\0\x3D\xD8\n\0",
                          18)
            << "Line 2 holds half of a UTF-16 surrogate pair";
    }

    void csvInAnotherEncodingSaysWhatToDo()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, cause);
        // The one entry already there is the witness: it must be alone in the collection after the
        // refusal.
        fixture::writeEntryFile(WorkingFolder::entryFile(), {{"Mine", "mine"}});
        fixture::writeFileBytes(QStringLiteral("other.csv"), csv);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ModalAnswers answers({typeFileName(QStringLiteral("other.csv"))});
        chooseFromFileMenu(main, main.ui->importEntries, QStringLiteral("access key"));
        QTRY_COMPARE(rec.asked.size(), 1);
        const QString& told = rec.asked.at(0).prompt;
        QVERIFY2(told.contains(QDir::toNativeSeparators(QDir::current().filePath("other.csv"))),
                 qPrintable(told));
        QVERIFY2(told.contains(cause), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("save it as CSV UTF-8")), qPrintable(told));
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (std::vector<Entry>{{"Mine", "mine"}}));
    }

private:
    // One folder for the whole run, unlike m_folder, which is entered anew for each row.
    QTemporaryDir m_config;
    WorkingFolder m_folder;
    // Holds the mask found by initTestCase until cleanupTestCase puts it back; the value here is
    // only the start.
    mode_t m_umask = 022;
};

QTEST_MAIN(TestExportEntries)
#include "tst_export_entries.moc"
