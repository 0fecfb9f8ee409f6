#include "csv_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>

namespace transfer {

using namespace store;

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
// What the separator is guessed from: the first records, in at most this much of the file.
constexpr qint64 kSampleBytes = 1 << 16;
constexpr int kSampleRecords = 20;

// What spreadsheets and mail tools call the columns of names and texts, in English and the
// languages whose spreadsheets separate with semicolons; compared case-folded.
constexpr const char16_t* kColumnNames[] = {
    u"title",    u"text",    u"name",      u"subject",   u"body",      u"content",
    u"message",  u"titel",   u"betreff",   u"inhalt",    u"nachricht", u"titre",
    u"texte",    u"nom",     u"objet",     u"contenu",   u"titolo",    u"testo",
    u"nome",     u"oggetto", u"contenuto", u"messaggio", u"título",    u"texto",
    u"nombre",   u"asunto",  u"contenido", u"mensaje",   u"assunto",   u"conteúdo",
    u"mensagem", u"tekst",   u"naam",      u"onderwerp", u"inhoud",    u"bericht",
};

// A cell that holds a number, as an id or amount column does: digits, with signs, points,
// commas and spaces between them.
bool isNumber(QStringView cell)
{
    bool digit = false;
    for (const QChar c : cell) {
        if (c.isDigit()) {
            digit = true;
        } else if (c != u'.' && c != u',' && c != u'+' && c != u'-' && c != u' ') {
            return false;
        }
    }
    return digit;
}

// The cells of a record up to its last one that holds something.
qsizetype usedCells(const QStringList& record)
{
    qsizetype n = record.size();
    while (n > 0 && record.at(n - 1).isEmpty()) {
        --n;
    }
    return n;
}

// A row of column names is short names, one line each, none twice and none a number; and
// either one of them is a name such columns are known by, or a column holds a number in
// every record after it where the row holds a name (an id or an amount).
bool looksLikeColumnNames(const QStringList& row, const std::vector<QStringList>& following)
{
    QSet<QString> seen;
    bool known = false;
    for (const QString& name : row) {
        const QString folded = name.trimmed().toCaseFolded();
        if (folded.isEmpty() || name.size() > 64 || seen.contains(folded) || name.contains(u'\n') ||
            name.contains(u'\r') || isNumber(name)) {
            return false;
        }
        seen.insert(folded);
        for (const char16_t* column : kColumnNames) {
            known = known || folded == QStringView(column);
        }
    }
    if (row.isEmpty() || known) {
        return known;
    }
    for (qsizetype column = 0; column < row.size() && !following.empty(); ++column) {
        if (std::all_of(following.begin(), following.end(), [&](const QStringList& record) {
                return isNumber(record.value(column));
            })) {
            return true;
        }
    }
    return false;
}

// The index of the first half of a surrogate pair without its other half, or -1: the UTF-16
// decoder lets such halves through, which no text can hold.
qsizetype unpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return i;
        }
    }
    return -1;
}

// The offset of the first byte that begins no UTF-8 character, or -1; a character cut off
// at the end is no fault here, as the next bytes may complete it.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto c = uchar(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n) {
                return -1;
            }
            const auto next = uchar(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return i;
            }
        }
        i += more + 1;
    }
    return -1;
}

// The start of a UTF-8 character at the end of `bytes` that needs more bytes, or nothing.
QByteArray unfinishedUtf8(QByteArrayView bytes)
{
    for (qsizetype k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const auto c = uchar(bytes[bytes.size() - k]);
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > k ? bytes.last(k).toByteArray() : QByteArray();
    }
    return {};
}

// Line breaks in `text`, CR LF counted once, also when a CR ended the text before
// (`afterCr`, which this sets for the next text).
qint64 lineBreaks(QStringView text, bool& afterCr)
{
    if (text.isEmpty()) {
        return 0;
    }
    qint64 n = text.count(u'\n');
    if (afterCr && text.front() == u'\n') {
        --n;
    }
    for (qsizetype at = text.indexOf(u'\r'); at >= 0; at = text.indexOf(u'\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != u'\n') {
            ++n;
        }
    }
    afterCr = text.back() == u'\r';
    return n;
}

// See CsvReader::open. `complete`: the text is the whole file, so its last record is whole.
QChar guessSeparator(QStringView text, bool complete)
{
    constexpr int kinds = int(std::size(kCsvSeparators));
    std::vector<std::array<int, kinds>> records;
    std::array<int, kinds> counts{};
    bool quoted = false;
    bool empty = true;
    auto endRecord = [&] {
        if (!empty) {
            records.push_back(counts);
        }
        counts = {};
        empty = true;
    };
    for (qsizetype i = 0; i < text.size() && records.size() < kSampleRecords; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted; // a doubled quote turns it back at once
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            endRecord();
            continue;
        } else if (!quoted) {
            for (int k = 0; k < kinds; ++k) {
                counts[k] += c == QChar(kCsvSeparators[k]);
            }
        }
        empty = false;
    }
    if (complete && records.size() < kSampleRecords) {
        endRecord();
    }
    if (records.empty()) {
        return u',';
    }
    int best = -1;
    std::pair<qsizetype, int> bestScore{0, 0};
    for (int k = 0; k < kinds; ++k) {
        const int inFirst = records.front()[k];
        if (inFirst == 0) {
            continue;
        }
        const std::pair<qsizetype, int> score{
            std::count_if(records.begin(), records.end(),
                          [&](const auto& record) { return record[k] == inFirst; }),
            inFirst};
        if (score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best < 0 ? QChar(u',') : QChar(kCsvSeparators[best]);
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

StoreError CsvReader::open(const QString& path, QChar separator)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        return m_error = openError(
                   path, QCoreApplication::translate("CsvFile", "The file cannot be read: %1.")
                             .arg(m_file.errorString()));
    }
    // A byte order mark says which; without one the text is UTF-8. The mark itself is no
    // character of the first field, and a U+FEFF after it is.
    const QByteArray head = m_file.peek(3);
    if (head.startsWith("\xEF\xBB\xBF")) {
        m_mark = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        m_encoding = QStringConverter::Utf16LE;
        m_mark = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        m_encoding = QStringConverter::Utf16BE;
        m_mark = 2;
    }
    m_file.seek(m_mark);
    m_decoder = QStringDecoder(m_encoding, QStringConverter::Flag::ConvertInitialBom);
    if (separator.isNull()) {
        // A fault in the encoding is found and named by the reading itself.
        const QByteArray sample = m_file.peek(kSampleBytes);
        separator = guessSeparator(QString(QStringDecoder(m_encoding).decode(sample)),
                                   m_mark + sample.size() >= m_file.size());
    }
    m_separator = separator;
    return {};
}

bool CsvReader::next(QStringList& fields)
{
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
    const qint64 start = m_file.pos();
    const QByteArray bytes = m_file.read(kChunkBytes);
    if (bytes.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError) {
            fail(QCoreApplication::translate("CsvFile", "The file cannot be read: %1.")
                     .arg(m_file.errorString()));
            return false;
        }
        m_atEnd = true;
        // The decoder drops a character that the file ends before the end of, unasked.
        const bool cutShort = m_encoding == QStringConverter::Utf8
                                  ? !m_tail.isEmpty()
                                  : !m_held.isEmpty() || (start - m_mark) % 2 != 0;
        if (cutShort) {
            failEncoding(QCoreApplication::translate(
                             "CsvFile", "The file ends in the middle of a character, on line "
                                        "%1: it is cut short."),
                         start - 1);
            return false;
        }
        switch (m_state) {
        case State::Quoted:
            fail(QCoreApplication::translate(
                "CsvFile", "The file ends inside a field in quotes: a closing quote is "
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
    const qsizetype held = m_held.size();
    QString text = m_held + m_decoder.decode(bytes);
    m_held.clear();
    if (m_decoder.hasError()) {
        // The first byte the decoder could not take; where that cannot be told, this chunk.
        const qsizetype bad = firstInvalidUtf8(m_tail + bytes);
        failEncoding(QCoreApplication::translate(
                         "CsvFile", "Line %1 is not UTF-8 text, and the file has no byte order "
                                    "mark of UTF-16."),
                     start + std::max<qsizetype>(bad - m_tail.size(), 0));
        return false;
    }
    if (m_encoding == QStringConverter::Utf8) {
        m_tail = unfinishedUtf8((m_tail + bytes.right(3)).right(3));
    }
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        // Its other half may come with the next bytes.
        m_held = text.back();
        text.chop(1);
    }
    if (const qsizetype half = unpairedSurrogate(text); half >= 0) {
        failEncoding(QCoreApplication::translate(
                         "CsvFile", "Line %1 holds half of a UTF-16 surrogate pair, which is no "
                                    "character."),
                     start + (half - held) * 2);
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
            if (c == m_separator) {
                endField();
            } else if (c == u'\r') {
                endRecord();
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
                while (end < n && text[end] != m_separator && text[end] != u'\r' &&
                       text[end] != u'\n') {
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

void CsvReader::failEncoding(const QString& cause, qint64 offset)
{
    m_error = {StoreError::Kind::Encoding, nativePath(m_file.fileName()),
               cause.arg(lineOf(offset))};
}

// The line, counted from 1, that the byte at `offset` is on; everything before it has been
// read as text already.
qint64 CsvReader::lineOf(qint64 offset)
{
    QFile file(m_file.fileName());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_mark)) {
        return 1;
    }
    QStringDecoder decoder(m_encoding);
    qint64 breaks = 0;
    bool afterCr = false;
    for (qint64 left = offset - m_mark; left > 0;) {
        const QByteArray bytes = file.read(std::min(left, kChunkBytes));
        if (bytes.isEmpty()) {
            break;
        }
        left -= bytes.size();
        breaks += lineBreaks(QString(decoder.decode(bytes)), afterCr);
    }
    return breaks + 1;
}

CsvColumns inspectCsvFile(const QString& path, QChar separator)
{
    CsvColumns columns;
    CsvReader reader;
    if (columns.error = reader.open(path, separator); columns.error.isError()) {
        return columns;
    }
    columns.separator = reader.separator();
    std::vector<QStringList> following;
    for (QStringList record; reader.next(record);) {
        const qsizetype cells = usedCells(record);
        columns.columns = std::max(columns.columns, int(cells));
        record.resize(cells);
        if (columns.records++ == 0) {
            columns.firstRow = std::move(record);
        } else if (following.size() < kSampleRecords) {
            following.push_back(std::move(record));
        }
    }
    if (reader.error().isError()) {
        columns.error = reader.error();
    } else if (columns.records == 0) {
        columns.error =
            openError(path, QCoreApplication::translate("CsvFile", "The file holds no entries."));
    }
    columns.headerDetected = looksLikeColumnNames(columns.firstRow, following);
    return columns;
}

} // namespace transfer
