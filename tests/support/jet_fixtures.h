#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

// The Access files the tests read. Most are written at test time by the project's own writer
// (jet_writer.py beside this file) into a temporary folder of the suite's own, each with the
// rows it holds known to the test; a few real files made by Access are kept in
// tests/fixtures (see the README there).
namespace jet {

using Row = std::pair<QString, QString>; // name, text; JSON null reads as empty

inline QString writerPath() { return QStringLiteral(TOVREL_TEST_SUPPORT "/jet_writer.py"); }

// A real Access file kept with the tests.
inline QString realFile(const QString& name)
{
    return QDir(QStringLiteral(TOVREL_TEST_FIXTURES)).filePath(name);
}

// Runs the writer with `arguments`; its standard output, or a null array where it fails.
inline QByteArray runWriter(const QStringList& arguments, QString* error = nullptr)
{
    QProcess python;
    python.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        return environment;
    }());
    python.start(QStringLiteral("python3"), QStringList{writerPath()} + arguments);
    const bool ran = python.waitForFinished(120000) &&
                     python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    if (!ran) {
        if (error) {
            *error = python.error() == QProcess::FailedToStart
                         ? QStringLiteral("needs python3, which writes the Access files")
                         : QString::fromUtf8(python.readAllStandardError());
        }
        return {};
    }
    const QByteArray out = python.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

// Rows given as [name, text] pairs, or, with `nameColumn` and `textColumn`, picked out of
// longer rows.
inline std::vector<Row> toRows(const QJsonArray& rows, int nameColumn = 0, int textColumn = 1)
{
    std::vector<Row> out;
    for (const QJsonValue& row : rows) {
        const QJsonArray fields = row.toArray();
        out.emplace_back(fields.at(nameColumn).toString(), fields.at(textColumn).toString());
    }
    return out;
}

// The rows of table `table` that a reader finds in a file of `layout` (a list of [title,
// text] pairs for table Main, or {"tables": [{name, columns, rows, deleted}]}): the name and
// text taken from the fields `titleField` and `textField`, rows written as deleted left out.
inline std::vector<Row> tableRows(const QJsonDocument& layout, const QString& table,
                                  const QString& titleField = QStringLiteral("Title"),
                                  const QString& textField = QStringLiteral("Text"))
{
    if (layout.isArray()) {
        return table.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0
                   ? toRows(layout.array())
                   : std::vector<Row>{};
    }
    const QJsonArray tables = layout.object().value(QLatin1String("tables")).toArray();
    for (const QJsonValue& value : tables) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("name")).toString() != table) {
            continue;
        }
        const QJsonArray columns = object.value(QLatin1String("columns")).toArray();
        int title = -1;
        int text = -1;
        for (int i = 0; i < columns.size(); ++i) {
            const QString name = columns.at(i).toObject().value(QLatin1String("name")).toString();
            title = name == titleField ? i : title;
            text = name == textField ? i : text;
        }
        const QJsonArray deleted = object.value(QLatin1String("deleted")).toArray();
        QJsonArray kept;
        const QJsonArray rows = object.value(QLatin1String("rows")).toArray();
        for (int i = 0; i < rows.size(); ++i) {
            if (!deleted.contains(i)) {
                kept.append(rows.at(i));
            }
        }
        return toRows(kept, title, text);
    }
    return {};
}

// Writes an Access file of `layout` (see tableRows), with the writer's further `options`
// (--ace, --encrypted ...). False when the writer fails.
inline bool writeAccess(const QString& out, const QJsonDocument& layout, int version = 4,
                        const QStringList& options = {})
{
    const QString json = out + QStringLiteral(".json");
    QFile file(json);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(layout.toJson());
    file.close();
    const bool written =
        !runWriter(QStringList{QStringLiteral("--version"), QString::number(version)} + options +
                   QStringList{out, json})
             .isNull();
    QFile::remove(json);
    return written;
}

// The Access files of one suite by name: the real ones of tests/fixtures, and the written
// ones, each made on first use. A written file's name says what it holds: the writer's
// built-in layout, then the format.
class Files {
public:
    // The path of file `name`; empty, with error() saying why, where it cannot be written.
    QString path(const QString& name)
    {
        const QStringList arguments = writerArguments(name);
        if (arguments.isEmpty()) {
            return realFile(name);
        }
        const QString out = m_folder.filePath(name);
        if (!QFile::exists(out) &&
            runWriter(arguments + QStringList{out, QStringLiteral("--layout"), layoutName(name)},
                      &m_error)
                .isNull()) {
            return {};
        }
        return out;
    }

    QByteArray bytes(const QString& name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What written file `name` holds, as the writer describes it.
    QJsonDocument layout(const QString& name)
    {
        auto found = m_layouts.find(name);
        if (found == m_layouts.end()) {
            const QByteArray json = runWriter(
                writerArguments(name) + QStringList{QStringLiteral("--print"), layoutName(name)},
                &m_error);
            found = m_layouts.emplace(name, QJsonDocument::fromJson(json)).first;
        }
        return found->second;
    }

    // The rows of `table` in written file `name`, as a reader finds them.
    std::vector<Row> rows(const QString& name, const QString& table = QStringLiteral("Main"))
    {
        return tableRows(layout(name), table);
    }

    const QString& error() const { return m_error; }

private:
    // Every written file: its name, then the writer's arguments for it.
    static QStringList writerArguments(const QString& name)
    {
        static const std::map<QString, QStringList> files{
            {QStringLiteral("main-jet3.mdb"), {QStringLiteral("--version"), QStringLiteral("3")}},
            {QStringLiteral("main-jet4.mdb"), {QStringLiteral("--version"), QStringLiteral("4")}},
            {QStringLiteral("main-cp1251-jet3.mdb"),
             {QStringLiteral("--version"), QStringLiteral("3"), QStringLiteral("--code-page"),
              QStringLiteral("1251")}},
            {QStringLiteral("main-extra-jet3.mdb"),
             {QStringLiteral("--version"), QStringLiteral("3")}},
            {QStringLiteral("main-extra-jet4.mdb"),
             {QStringLiteral("--version"), QStringLiteral("4")}},
            {QStringLiteral("nomain-jet4.mdb"), {QStringLiteral("--version"), QStringLiteral("4")}},
            {QStringLiteral("deleted-jet3.mdb"),
             {QStringLiteral("--version"), QStringLiteral("3")}},
            {QStringLiteral("deleted-jet4.mdb"),
             {QStringLiteral("--version"), QStringLiteral("4")}},
            {QStringLiteral("sample-jet3.mdb"), {QStringLiteral("--version"), QStringLiteral("3")}},
            {QStringLiteral("calculated-ace.accdb"),
             {QStringLiteral("--version"), QStringLiteral("4"), QStringLiteral("--ace")}},
        };
        const auto found = files.find(name);
        return found == files.end() ? QStringList() : found->second;
    }

    // The layout is the name up to the format: "main-cp1251-jet3.mdb" holds "main-cp1251".
    static QString layoutName(const QString& name)
    {
        return name.left(name.lastIndexOf(QLatin1Char('-')));
    }

    QTemporaryDir m_folder;
    std::map<QString, QJsonDocument> m_layouts;
    QString m_error;
};

// RC4, with which every Jet file scrambles part of its first page under one fixed key.
inline void rc4(const QByteArray& key, char* data, qsizetype n)
{
    unsigned char box[256];
    for (int i = 0; i < 256; ++i) {
        box[i] = static_cast<unsigned char>(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + box[i] + static_cast<unsigned char>(key.at(i % key.size()))) & 0xff;
        std::swap(box[i], box[j]);
    }
    for (qsizetype at = 0, i = 0, j = 0; at < n; ++at) {
        i = (i + 1) & 0xff;
        j = (j + box[i]) & 0xff;
        std::swap(box[i], box[j]);
        data[at] = char(static_cast<unsigned char>(data[at]) ^ box[(box[i] + box[j]) & 0xff]);
    }
}

// A Jet 4 file's bytes with `password` as its database password, as Access stores one: in
// the scrambled part of the first page, each byte masked by the creation date.
inline QByteArray withJet4Password(QByteArray file, const QString& password)
{
    const QByteArray key("\xc7\xda\x39\x6b", 4);
    char* scrambled = file.data() + 0x18;
    rc4(key, scrambled, 128);
    double created = 0;
    std::memcpy(&created, file.constData() + 0x72, sizeof created);
    const quint32 mask = quint32(qint64(created));
    for (int i = 0; i < 40; ++i) {
        const char16_t unit = i / 2 < password.size() ? password.at(i / 2).unicode() : 0;
        const auto byte = static_cast<unsigned char>(i % 2 ? unit >> 8 : unit & 0xff);
        file[0x42 + i] = char(byte ^ static_cast<unsigned char>(mask >> (8 * (i % 4))));
    }
    rc4(key, scrambled, 128);
    return file;
}

} // namespace jet
