#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <utility>
#include <vector>

// The Access files kept beside the project (shared/fixtures/jet, or jet in the folder that
// TOVREL_FIXTURES names): real databases and files with table Main written together with
// their rows in JSON. Tests skip when they are absent.
namespace jet {

using Row = std::pair<QString, QString>; // name, text; JSON null reads as empty

inline QString fixtureDir()
{
    const QString shared =
        qEnvironmentVariable("TOVREL_FIXTURES", QStringLiteral(TOVREL_SHARED_FIXTURES));
    return QDir(shared).filePath(QStringLiteral("jet"));
}

inline QString fixture(const QString& name) { return QDir(fixtureDir()).filePath(name); }

inline bool haveFixtures() { return QFile::exists(fixture(QStringLiteral("main-jet4.mdb"))); }

// Why a test that needs them skips when haveFixtures() is false.
inline constexpr char kNoFixtures[] =
    "needs the shared Access fixtures (shared/fixtures beside the project, or TOVREL_FIXTURES)";

inline QJsonDocument readJson(const QString& name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll());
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

// The rows of table `table` in a file described by {"tables": [{name, columns, rows}]}, the
// name and text taken from the fields Title and Text.
inline std::vector<Row> tableRows(const QString& jsonName, const QString& table)
{
    const QJsonArray tables = readJson(jsonName).object().value(QLatin1String("tables")).toArray();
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
            title = name == QLatin1String("Title") ? i : title;
            text = name == QLatin1String("Text") ? i : text;
        }
        return toRows(object.value(QLatin1String("rows")).toArray(), title, text);
    }
    return {};
}

// Writes an Access file with the fixtures' writer: `layout` is a list of [title, text] pairs
// or a {"tables": [...]} object. False when the writer is absent or fails.
inline bool writeAccess(const QString& out, const QJsonDocument& layout, int version = 4)
{
    const QString writer = fixture(QStringLiteral("writer/make_jet.py"));
    if (!QFile::exists(writer)) {
        return false;
    }
    const QString json = out + QStringLiteral(".json");
    QFile file(json);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(layout.toJson());
    file.close();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {writer, QStringLiteral("--version"), QString::number(version), out, json});
    const bool written = python.waitForFinished(120000) &&
                         python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    QFile::remove(json);
    return written;
}

} // namespace jet
