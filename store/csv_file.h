#pragma once

#include "store_error.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <deque>

namespace store {

// True for a file the import reads as comma-separated text: its name ends in .csv.
bool isCsvFile(const QString& path);

// Appends one field to a CSV record as RFC 4180 writes it: as it is, or in double quotes
// (a quote doubled) when it holds a comma, a quote or a line break. `utf8` is written
// byte for byte, so every character and line break of it stays.
void appendCsvField(QByteArray& out, QByteArrayView utf8);

// Reads a CSV file one record at a time: UTF-8 (with or without a byte order mark) or UTF-16
// with one. Fields are separated by commas; a field in double quotes may hold commas, quotes
// (doubled) and line breaks, which stay as they are, CR LF included. Records end at CR LF,
// LF or CR; an empty line is no record. A line with fewer fields reads the missing ones as
// empty.
class CsvReader {
public:
    StoreError open(const QString& path);

    // The next record; false at the end of the file or when reading failed (error() then
    // says why).
    bool next(QStringList& fields);
    const StoreError& error() const { return m_error; }

    qint64 bytesRead() const { return m_file.pos(); }
    qint64 size() const { return m_file.size(); }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCr };

    bool fill();
    void parse(QStringView text);
    void endField();
    void endRecord();
    void fail(const QString& cause);

    QFile m_file;
    QStringDecoder m_decoder;
    State m_state = State::FieldStart;
    QString m_held; // a high surrogate at the end of the bytes read so far
    QString m_field;
    QStringList m_record;
    std::deque<QStringList> m_ready;
    bool m_atEnd = false;
    StoreError m_error;
};

// What the import dialog shows of a CSV file: its first record, and whether that looks like
// a row of column names.
struct CsvColumns {
    StoreError error;
    QStringList firstRow;
    bool headerDetected = false;
};
CsvColumns inspectCsvFile(const QString& path);

} // namespace store
