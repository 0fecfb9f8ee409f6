#pragma once

#include "store_error.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <deque>

namespace transfer {

using store::StoreError;

// True for a file the import reads as comma-separated text: its name ends in .csv.
bool isCsvFile(const QString& path);

// Appends one field to a CSV record as RFC 4180 writes it: as it is, or in double quotes
// (a quote doubled) when it holds a comma, a quote or a line break. `utf8` is written
// byte for byte, so every character and line break of it stays.
void appendCsvField(QByteArray& out, QByteArrayView utf8);

// The separators a CSV file may use, in the order a tie between them is settled.
inline constexpr char16_t kCsvSeparators[] = {u',', u';', u'\t'};

// Reads a CSV file one record at a time: UTF-8 (with or without a byte order mark) or UTF-16
// with one. Fields are separated by commas, semicolons or tabs; a field in double quotes may
// hold separators, quotes (doubled) and line breaks, which stay as they are, CR LF included.
// Records end at CR LF, LF or CR; an empty line is no record. A line with fewer fields reads
// the missing ones as empty.
class CsvReader {
public:
    // Without a `separator`, the one the first records use: of comma, semicolon and tab
    // (outside quotes), the one found in the first record that splits most of the first 20
    // records into as many fields as the first; a tie goes to the one found there most
    // often, then to the earlier in kCsvSeparators. A comma where none is found.
    StoreError open(const QString& path, QChar separator = {});
    QChar separator() const { return m_separator; }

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
    void failEncoding(const QString& cause, qint64 offset);
    qint64 lineOf(qint64 offset);

    QFile m_file;
    QStringDecoder m_decoder;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    qint64 m_mark = 0; // the byte order mark's length
    QChar m_separator = u',';
    QByteArray m_tail; // UTF-8: the start of a character the next bytes are to complete
    State m_state = State::FieldStart;
    QString m_held; // a high surrogate at the end of the bytes read so far
    QString m_field;
    QStringList m_record;
    std::deque<QStringList> m_ready;
    bool m_atEnd = false;
    StoreError m_error;
};

// What the import dialog shows of a CSV file, read with `separator` or the one guessed: its
// first record and the number of columns, trailing empty cells left out (spreadsheets write
// them for a column that once held something), the number of records, and whether the first
// looks like a row of column names.
struct CsvColumns {
    StoreError error;
    QChar separator;
    QStringList firstRow;
    int columns = 0;    // the most cells a record holds
    qint64 records = 0; // the first one included
    bool headerDetected = false;
};
CsvColumns inspectCsvFile(const QString& path, QChar separator = {});

} // namespace transfer
