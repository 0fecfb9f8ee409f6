#include "entry_file.h"
#include "entry_fixture.h"
#include "failing_vfs.h"
#include "forms.h"
#include "frm_main.h"
#include "jet_fixtures.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_main.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <sqlite3.h>
#include <unistd.h>

using mainwin::WorkingFolder;
using window_services::MessageRequest;

Q_DECLARE_METATYPE(std::vector<jet::Row>)

namespace {

// Lays a fixture down as the working folder's email.mdb, writable as a user's own file is.
void placeAsEntryFile(const QString& fixtureName)
{
    fixture::writeFileBytes(WorkingFolder::entryFile(),
                            fixture::fileBytes(jet::fixture(fixtureName)));
}

} // namespace

class TestAccessStartup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!jet::haveFixtures()) {
            QSKIP(jet::kNoFixtures);
        }
        QVERIFY(m_folder.enter());
    }

    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    void okConvertsAndStarts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::vector<jet::Row>>("want");
        if (!jet::haveFixtures()) {
            return;
        }
        QTest::newRow("Jet 3") << "main-jet3.mdb"
                               << jet::toRows(
                                      jet::readJson(QStringLiteral("rows-jet3.json")).array());
        QTest::newRow("Jet 4") << "main-jet4.mdb"
                               << jet::toRows(jet::readJson(QStringLiteral("rows.json")).array());
        QTest::newRow("Jet 4, Main second, with a number field")
            << "main-extra-jet4.mdb"
            << jet::tableRows(QStringLiteral("main-extra-jet4.json"), "Main");
    }

    void okConvertsAndStarts()
    {
        QFETCH(QString, file);
        QFETCH(std::vector<jet::Row>, want);
        placeAsEntryFile(file);
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());

        QCOMPARE(rec.asked.size(), 1);
        const MessageRequest& asked = rec.asked.at(0);
        QCOMPARE(asked.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(asked.buttons, int(window_services::OkCancel));
        for (const QString& part :
             {WorkingFolder::nativeEntryFile(), QStringLiteral("Microsoft Access database"),
              QStringLiteral("%1 entries").arg(want.size()), QStringLiteral("email.access.mdb")}) {
            QVERIFY2(asked.prompt.contains(part), qPrintable(asked.prompt));
        }

        QCOMPARE(WorkingFolder::names(),
                 (QStringList{QStringLiteral("email.access.mdb"), QStringLiteral("email.mdb")}));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")), original);
        QVERIFY(fixture::readEntries(WorkingFolder::entryFile()) == want);

        // The same table as a new entry file gets.
        QTemporaryDir other;
        const QString fresh = other.filePath(QStringLiteral("email.mdb"));
        QVERIFY(!store::createEntryFile(fresh).isError());
        QCOMPARE(fixture::readSchema(WorkingFolder::entryFile()), fixture::readSchema(fresh));

        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList titles;
        for (const jet::Row& row : want) {
            titles.append(row.first);
        }
        QCOMPARE(mainwin::lines(*main.ui->List1), titles);
        QCOMPARE(rec.asked.size(), 1);
    }

    void cancelEndsWithFileUntouched()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        MessageRecorder rec({window_services::AnswerCancel});
        {
            Forms forms;
            QVERIFY(!forms.FrmLoad_Load());
            QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        }
        QCOMPARE(rec.asked.size(), 1);
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), original);
    }

    // The question through the real box, answered OK by a click as a user answers it.
    void realBoxAnsweredOk()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        QString title;
        QString text;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                QVERIFY(box->button(QMessageBox::Cancel));
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        answer.start(10);
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        answer.stop();
        QCOMPARE(title, QStringLiteral("Tovrel 95"));
        QVERIFY2(text.contains(QStringLiteral("15 entries")), qPrintable(text));
        QCOMPARE(forms.frmMain.loaded()->ui->List1->count(), 15);
        QVERIFY(QFile::exists(QStringLiteral("email.access.mdb")));
    }

    void backupNameTakenGivesNextFreeName()
    {
        placeAsEntryFile(QStringLiteral("main-jet3.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        fixture::writeFileBytes(QStringLiteral("email.access.mdb"), "someone else's file");
        fixture::writeFileBytes(QStringLiteral("email.access.2.mdb"), "and another");
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("email.access.3.mdb")),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")),
                 QByteArray("someone else's file"));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.2.mdb")),
                 QByteArray("and another"));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.3.mdb")), original);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()).size(), std::size_t(13));
    }

    void failureLeavesFolderAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("disk full") << "disk full"
                                   << "The disk is full.";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "cannot be made in the folder";
        QTest::newRow("no table Main") << "no table Main"
                                       << "has no table Main";
        QTest::newRow("ACE file without Main") << "ace"
                                               << "has no table Main";
        QTest::newRow("Main without Text") << "no field Text"
                                           << "has no text field Text";
        QTest::newRow("cut short") << "truncated"
                                   << "damaged";
        QTest::newRow("first page damaged") << "bad first page"
                                            << "cannot be read";
    }

    void failureLeavesFolderAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        std::unique_ptr<FailingVfs> vfs;
        bool readOnlyFolder = false;
        if (kind == QLatin1String("disk full")) {
            placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
            vfs = std::make_unique<FailingVfs>();
            vfs->failWrites(FailingVfs::Target::Database, SQLITE_FULL);
        } else if (kind == QLatin1String("read-only folder")) {
            if (::geteuid() == 0) {
                QSKIP("a folder is never read-only to the superuser");
            }
            placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
            readOnlyFolder = true;
        } else if (kind == QLatin1String("no table Main")) {
            placeAsEntryFile(QStringLiteral("nomain-jet4.mdb"));
        } else if (kind == QLatin1String("ace")) {
            placeAsEntryFile(QStringLiteral("ASampleDatabase.accdb"));
        } else if (kind == QLatin1String("no field Text")) {
            const QJsonObject table{
                {QStringLiteral("name"), QStringLiteral("Main")},
                {QStringLiteral("columns"),
                 QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Title")},
                                        {QStringLiteral("type"), QStringLiteral("text")}},
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("Body")},
                                        {QStringLiteral("type"), QStringLiteral("memo")}}}},
                {QStringLiteral("rows"),
                 QJsonArray{QJsonArray{QStringLiteral("a"), QStringLiteral("b")}}}};
            QVERIFY(jet::writeAccess(
                WorkingFolder::entryFile(),
                QJsonDocument(QJsonObject{{QStringLiteral("tables"), QJsonArray{table}}})));
        } else if (kind == QLatin1String("truncated")) {
            const QByteArray whole =
                fixture::fileBytes(jet::fixture(QStringLiteral("main-jet4.mdb")));
            fixture::writeFileBytes(WorkingFolder::entryFile(),
                                    whole.left(whole.size() - 8 * 4096));
        } else if (kind == QLatin1String("bad first page")) {
            QByteArray whole = fixture::fileBytes(jet::fixture(QStringLiteral("main-jet4.mdb")));
            whole[0x14] = char(0x7f); // the version byte
            fixture::writeFileBytes(WorkingFolder::entryFile(), whole);
        }
        const QByteArray before = fixture::fileBytes(WorkingFolder::entryFile());
        const QStringList namesBefore = WorkingFolder::names();
        if (readOnlyFolder) {
            QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadUser | QFile::ExeUser);
        }
        MessageRecorder rec;
        bool started = true;
        {
            Forms forms;
            started = forms.FrmLoad_Load();
        }
        vfs.reset();
        if (readOnlyFolder) {
            QFile::setPermissions(QDir::currentPath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!started);
        QVERIFY(!rec.asked.isEmpty());
        const MessageRequest& told = rec.asked.last();
        QCOMPARE(told.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(told.buttons, int(window_services::OkOnly));
        QVERIFY2(told.prompt.contains(WorkingFolder::nativeEntryFile()), qPrintable(told.prompt));
        QVERIFY2(told.prompt.contains(cause), qPrintable(told.prompt));
        // The program ends once this is answered, and says so, as at every failed start.
        QVERIFY2(told.prompt.endsWith(QStringLiteral("\n\nTovrel 95 will now close.")),
                 qPrintable(told.prompt));
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), before);
        QCOMPARE(WorkingFolder::names(), namesBefore);
    }

    // A start after a kill between the steps: the folder holds the Access file under one name
    // or two, and perhaps a stray temporary file; the program starts and converts again.
    void startAfterKilledConversionWorks()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        // Killed after the hard link was made, before the rename.
        QCOMPARE(::link("email.mdb", "email.access.mdb"), 0);
        fixture::writeFileBytes(QStringLiteral(".email-Ab12Cd.new"), "half a file");
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()).size(), std::size_t(15));
        // The link left by the stopped conversion is the backup; no second one is made.
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("email.access.mdb")),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(WorkingFolder::names(),
                 (QStringList{QStringLiteral(".email-Ab12Cd.new"),
                              QStringLiteral("email.access.mdb"), QStringLiteral("email.mdb")}));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")), original);
    }

private:
    WorkingFolder m_folder;
};

QTEST_MAIN(TestAccessStartup)
#include "tst_access_startup.moc"
