/*
 * Turns comma-separated text into records, and quotes single fields for writing. next() hands out
 * records from the queue m_ready; when that is empty, fill() reads and decodes a chunk and parse()
 * runs it through a state machine. The state, m_field and m_record live on between chunks, so a
 * field or record may span them. open() has to come first, as it sets up the decoder and skips the
 * mark. An error stays in m_error and stops further reading.
 */
#include "csv_file.h"

#include <QFileInfo>
#include <QSet>

namespace store {

namespace {

constexpr qint64 kChunkBytes = 1 << 20;

// A row of column names is short names, one line each, none twice.
bool looksLikeColumnNames(const QStringList& row)
{
    QSet<QString> seen;
    for (const QString& name : row) {
        const QString folded = name.toCaseFolded();
        if (name.trimmed().isEmpty() || name.size() > 64 || seen.contains(folded) ||
            name.contains(u'\n') || name.contains(u'\r')) {
            return false;
        }
        seen.insert(folded);
    }
    return !row.isEmpty();
}

// The UTF-16 decoder lets half a surrogate pair through, which no text can hold.
bool pairedSurrogates(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end of the text also fails here, so fill() takes one off
        // before it asks.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isCsvFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

void appendCsvField(QByteArray& out, QByteArrayView utf8)
{
    bool quote = false;
    for (const char c : utf8) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out.append(utf8);
        return;
    }
    out.append('"');
    // Each round copies up to and including a quote, then adds a second: a"b is written as "a""b".
    // After a final quote, from equals the size and the last slice is empty.
    for (qsizetype from = 0;;) {
        const qsizetype at = utf8.indexOf('"', from);
        if (at < 0) {
            out.append(utf8.sliced(from));
            break;
        }
        out.append(utf8.sliced(from, at + 1 - from));
        out.append('"');
        from = at + 1;
    }
    out.append('"');
}

StoreError CsvReader::open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        return m_error = openError(
                   path, QStringLiteral("The file cannot be read: %1.").arg(m_file.errorString()));
    }
    // A byte order mark says which; without one the text is UTF-8. The mark itself is no
    // character of the first field, and a U+FEFF after it is.
    const QByteArray head = m_file.peek(3);
    auto encoding = QStringConverter::Utf8;
    qint64 mark = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        mark = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        mark = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        mark = 2;
    }
    // peek() left the position at 0, so without this seek the mark would be decoded into the first
    // field.
    m_file.seek(mark);
    m_decoder = QStringDecoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return {};
}

bool CsvReader::next(QStringList& fields)
{
    // A loop, because one chunk may finish no record, as when a quoted field is longer than
    // kChunkBytes. At the end of the file fill() may also return true with nothing queued; m_atEnd
    // then ends the loop.
    while (m_ready.empty()) {
        if (m_atEnd || m_error.isError() || !fill()) {
            return false;
        }
    }
    fields = std::move(m_ready.front());
    m_ready.pop_front();
    return true;
}

bool CsvReader::fill()
{
    const QByteArray bytes = m_file.read(kChunkBytes);
    if (bytes.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError) {
            fail(QStringLiteral("The file cannot be read: %1.").arg(m_file.errorString()));
            return false;
        }
        m_atEnd = true;
        if (!m_held.isEmpty()) {
            fail(QStringLiteral("The file is not UTF-8 text, nor UTF-16 with a byte order "
                                "mark."));
            return false;
        }
        // A last line without a line break still counts: "a,b" ends in Unquoted and is closed
        // here. "a," ends in FieldStart with one field in m_record, so it gives "a" and an empty
        // field; "a" and a line break leave m_record empty and add nothing.
        switch (m_state) {
        case State::Quoted:
            fail(QStringLiteral("The file ends inside a field in quotes: a closing quote is "
                                "missing."));
            return false;
        case State::FieldStart:
        case State::AfterCr:
            if (!m_record.isEmpty()) {
                endRecord();
            }
            break;
        default:
            endRecord();
        }
        return true;
    }
    // A high surrogate kept from the last chunk goes in front, so the pair is whole again before
    // it is checked.
    QString text = m_held + m_decoder.decode(bytes);
    m_held.clear();
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        // Its other half may come with the next bytes.
        m_held = text.back();
        text.chop(1);
    }
    if (m_decoder.hasError() || !pairedSurrogates(text)) {
        fail(QStringLiteral("The file is not UTF-8 text, nor UTF-16 with a byte order mark."));
        return false;
    }
    parse(text);
    return true;
}

void CsvReader::parse(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        switch (m_state) {
        case State::AfterCr:
            // CR has already ended the record, so the LF of a CR LF is swallowed, even when it
            // opens the next chunk. Another character starts a new field.
            m_state = State::FieldStart;
            if (c == u'\n') {
                break;
            }
            [[fallthrough]];
        case State::FieldStart:
            if (c == u'"') {
                m_state = State::Quoted;
                break;
            }
            m_state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted:
        case State::QuoteInQuoted:
            if (c == u',') {
                endField();
            } else if (c == u'\r') {
                endRecord();
                // Set after endRecord(), which leaves the state at FieldStart.
                m_state = State::AfterCr;
            } else if (c == u'\n') {
                endRecord();
            } else if (c == u'"' && m_state == State::QuoteInQuoted) {
                m_field.append(c); // a doubled quote
                m_state = State::Quoted;
            } else {
                // A quote inside an unquoted field, or text after a closing quote, is taken
                // as it stands.
                qsizetype end = i + 1;
                while (end < n && text[end] != u',' && text[end] != u'\r' && text[end] != u'\n') {
                    ++end;
                }
                m_field.append(text.mid(i, end - i));
                i = end - 1;
                m_state = State::Unquoted;
            }
            break;
        case State::Quoted: {
            const qsizetype quote = text.indexOf(u'"', i);
            if (quote < 0) {
                m_field.append(text.mid(i));
                i = n;
                break;
            }
            m_field.append(text.mid(i, quote - i));
            i = quote;
            m_state = State::QuoteInQuoted;
            break;
        }
        }
    }
}

void CsvReader::endField()
{
    m_record.append(std::move(m_field));
    m_field = QString();
    m_state = State::FieldStart;
}

void CsvReader::endRecord()
{
    // Asked before endField(), which adds a field to m_record. A line of one comma has a field
    // there already and is kept as two empty ones.
    const bool emptyLine = m_record.isEmpty() && m_field.isEmpty();
    endField();
    if (!emptyLine) {
        m_ready.push_back(std::move(m_record));
    }
    m_record = QStringList();
}

void CsvReader::fail(const QString& cause)
{
    m_error = {StoreError::Kind::Read, nativePath(m_file.fileName()), cause};
}

CsvColumns inspectCsvFile(const QString& path)
{
    CsvColumns columns;
    CsvReader reader;
    if (columns.error = reader.open(path); columns.error.isError()) {
        return columns;
    }
    if (!reader.next(columns.firstRow)) {
        // next() returns false both for a failed read and for a file with no records, such as one
        // of blank lines; error() tells them apart.
        columns.error = reader.error().isError()
                            ? reader.error()
                            : openError(path, QStringLiteral("The file holds no entries."));
        return columns;
    }
    columns.headerDetected = looksLikeColumnNames(columns.firstRow);
    return columns;
}

} // namespace store
