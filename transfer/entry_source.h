#pragma once

#include "csv_file.h"
#include "sqlite_db.h"
#include "store_error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace access_reader {
class AccessFile;
} // namespace access_reader

namespace transfer {

using store::StoredField;
using store::StoreError;

// A file's kind, told in one place: a CSV file by its ending, an Access database by its first
// page, and any other file read as an entry file.
enum class SourceKind { EntryFile, Access, Csv };
SourceKind sourceKind(const QString& path);

// Given each row of a source in order, its name and its text as the entry file is to hold
// them; returning false stops the reading.
using RowSink = std::function<bool(const StoredField& title, const StoredField& text)>;

// A file entries are copied from. It is opened once (with its password, where it has one),
// asked what it holds, and then read row by row.
class EntrySource {
public:
    virtual ~EntrySource();
    EntrySource(const EntrySource&) = delete;
    EntrySource& operator=(const EntrySource&) = delete;

    virtual SourceKind kind() const = 0;
    const QString& path() const { return m_path; }

    // A file with a password that is not `password` answers Kind::Password; it may be
    // opened again with another.
    StoreError open(const QString& password = {});
    bool isOpen() const { return m_open; }

    // Made ready to be read into `target`, the entry file the rows go to; the error says why
    // the source cannot be read.
    virtual StoreError prepare(const QString& target);
    // The source is the target itself: every row is one of the target's own.
    virtual bool isTarget() const { return false; }

    // How far a copy has come once `rows` rows are read, of total(): rows, or for a CSV file
    // bytes, whose rows are unknown until its end.
    virtual qint64 total() const = 0;
    virtual qint64 progressAt(qint64 rows) const { return rows; }
    virtual qint64 progressAtEnd(qint64 rows) const { return rows; }

    // Reads every row into `sink`, in the source's own order. Stopped by the sink, it says
    // nothing; otherwise the error says why a row could not be read.
    virtual StoreError read(const RowSink& sink) = 0;
    // Half UTF-16 pairs among the rows read, each given as U+FFFD.
    virtual qint64 replacedCharacters() const { return 0; }

protected:
    explicit EntrySource(QString path);
    virtual StoreError openFile(const QString& password) = 0;

private:
    QString m_path;
    bool m_open = false;
};

// The source for the file at `path`, of its kind; not yet opened.
std::unique_ptr<EntrySource> makeSource(const QString& path);

// A table of an Access file and its text and memo fields, in the table's own order.
struct SourceTable {
    QString name;
    QStringList fields;
    qint64 rows = 0; // as the table's definition records it
};

// An Access database: the rows of one table, a name field and a text field. Names match as
// Access matches them, without regard to case.
class AccessSource : public EntrySource {
public:
    explicit AccessSource(const QString& path);
    ~AccessSource() override;
    SourceKind kind() const override { return SourceKind::Access; }

    QList<SourceTable> tables() const;
    // The names as the file spells them, in place; false where one of them is not there.
    bool findFields(QString& table, QString& title, QString& text) const;
    void setFields(const QString& table, const QString& title, const QString& text);
    const QString& table() const { return m_table; }
    // The entries of an Access email.mdb: table Main with Title and Text; the error says
    // what the file lacks.
    StoreError useEntryTable();

    StoreError prepare(const QString& target) override;
    qint64 total() const override;
    StoreError read(const RowSink& sink) override;
    qint64 replacedCharacters() const override;

protected:
    StoreError openFile(const QString& password) override;

private:
    std::unique_ptr<access_reader::AccessFile> m_access;
    QString m_table = QStringLiteral("Main");
    QString m_title = QStringLiteral("Title");
    QString m_text = QStringLiteral("Text");
};

// A CSV file: two of its columns, counted from 0, and whether its first record names them.
class CsvSource : public EntrySource {
public:
    explicit CsvSource(const QString& path);
    SourceKind kind() const override { return SourceKind::Csv; }

    // What the import dialog shows of the file, read with `separator` or the one guessed.
    CsvColumns inspect(QChar separator = {}) const;
    // Where no separator is given, the one the first records use.
    void setColumns(QChar separator, bool firstRowNamesColumns, int titleColumn, int textColumn);

    qint64 total() const override;
    qint64 progressAt(qint64 rows) const override;
    qint64 progressAtEnd(qint64 rows) const override;
    StoreError read(const RowSink& sink) override;

protected:
    StoreError openFile(const QString& password) override;

private:
    CsvReader m_reader;
    QChar m_separator;
    bool m_firstRowNamesColumns = true;
    int m_titleColumn = 0;
    int m_textColumn = 1;
};

// An entry file: its table Main with Title and Text, the other fields ignored. It is read in
// one read transaction while the rows go into the target, so that memory does not grow with
// its size, and each value goes across as SQLite holds it.
class EntryFileSource : public EntrySource {
public:
    explicit EntryFileSource(const QString& path);
    ~EntryFileSource() override;
    SourceKind kind() const override { return SourceKind::EntryFile; }

    StoreError prepare(const QString& target) override;
    bool isTarget() const override { return m_itself; }
    qint64 total() const override { return m_total; }
    StoreError read(const RowSink& sink) override;

protected:
    StoreError openFile(const QString& password) override;

private:
    StoreError readFailed() const;

    store::Database m_db;
    std::optional<store::Statement> m_select;
    bool m_itself = false;
    qint64 m_total = 0;
};

} // namespace transfer
