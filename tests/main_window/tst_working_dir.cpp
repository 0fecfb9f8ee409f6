/*
 * Checks how window_services::WorkingDirPath joins the current folder and a file name. Before each
 * test or data row init() makes a fresh temporary folder, the test changes the current folder, and
 * cleanup() changes it back. The current folder belongs to the whole process, so one left changed
 * would carry over into the next test.
 */
#include "working_dir.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// The entry file and the help file are named from the folder the program runs in, read at
// the moment a name is needed.
class TestWorkingDir : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_previous = QDir::currentPath();
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // currentPath() gives a path with symbolic links resolved. Where the temporary folder is
        // reached through a link, the plain path would differ from it and the comparisons would
        // fail.
        m_here = QDir(m_dir->path()).canonicalPath();
    }

    void cleanup()
    {
        // The process leaves the folder before reset() deletes it, since some systems do not
        // remove a folder that is in use as the current one.
        QDir::setCurrent(m_previous);
        m_dir.reset();
    }

    void joinsFolderAndName_data()
    {
        QTest::addColumn<QString>("folder"); // below the test's own folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // below the test's own folder
        QTest::newRow("entry file") << ""
                                    << "email.mdb"
                                    << "/email.mdb";
        QTest::newRow("help file") << ""
                                   << "email.hlp"
                                   << "/email.hlp";
        QTest::newRow("blank and umlaut in folder") << "/Meine Tövrels"
                                                    << "email.mdb"
                                                    << "/Meine Tövrels/email.mdb";
        QTest::newRow("shell characters, not quoted") << "/a;b $(x) 'q'"
                                                      << "email.mdb"
                                                      << "/a;b $(x) 'q'/email.mdb";
    }

    void joinsFolderAndName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(m_here + folder));
        QVERIFY(QDir::setCurrent(m_here + folder));

        QCOMPARE(window_services::WorkingDirPath(name), m_here + expected);
    }

    void rootFolderStillGetsSeparator()
    {
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
        // The separator is added without a look at the folder's end: "/" + "/" + "email.mdb".
        QCOMPARE(window_services::WorkingDirPath(QStringLiteral("email.mdb")),
                 QStringLiteral("//email.mdb"));
    }

    void readsCurrentFolderAtEveryCall()
    {
        QVERIFY(QDir(m_here).mkdir(QStringLiteral("first")));
        QVERIFY(QDir(m_here).mkdir(QStringLiteral("second")));
        QVERIFY(QDir::setCurrent(m_here + QStringLiteral("/first")));
        const QString before = window_services::WorkingDirPath(QStringLiteral("email.mdb"));
        QVERIFY(QDir::setCurrent(m_here + QStringLiteral("/second")));
        // A folder remembered from the first call would give first/email.mdb here again.
        const QString after = window_services::WorkingDirPath(QStringLiteral("email.mdb"));

        QCOMPARE(before, m_here + QStringLiteral("/first/email.mdb"));
        QCOMPARE(after, m_here + QStringLiteral("/second/email.mdb"));
    }

private:
    QString m_previous;
    std::optional<QTemporaryDir> m_dir;
    QString m_here;
};

QTEST_MAIN(TestWorkingDir)
#include "tst_working_dir.moc"
