#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <cstring>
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
