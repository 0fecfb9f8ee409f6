/*
 * Reads the text fields of Access databases through libmdb, checking page numbers, offsets and
 * lengths itself before they are followed. open() comes first: it opens the handle, settles how
 * text is decoded, reads the catalog and lists the tables with their text fields. readRows() then
 * finds a table in that catalog and hands two decoded fields of each row to a callback. Both turn
 * a field into text through fieldText(), which gathers memo bytes where needed and then decodes.
 * The handle's page buffers are shared, so a row's values must be taken before the next row is
 * fetched.
 */
#include "access_file.h"

#include "store_error.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <mdbtools.h>
#include <vector>

namespace store {

namespace {

// A row's place on a page: bits above these are flags (deleted, moved).
constexpr unsigned kRowOffsetMask = 0x1fff;
constexpr int kMemoHeaderSize = 12;
// Tested against the top byte of a memo head's first word, whose low 30 bits are the length:
// 0x80000005 says five bytes that follow the head in the row itself.
constexpr unsigned kMemoInline = 0x80;
constexpr unsigned kMemoOnePage = 0x40;

// Windows-1252 bytes 0x80 to 0x9f. The five bytes the code page leaves open map to the C1
// control of the same number, as Windows itself reads them, so no byte is lost.
constexpr char16_t kCp1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// Built byte by byte, so it works at any alignment and on any host: 78 56 34 12 gives 0x12345678.
// Each byte is widened first, because shifting a promoted int by 24 could run into its sign bit.
quint32 le32(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

unsigned le16(const unsigned char* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

// Jet 4 text: UTF-16LE, or, after the mark FF FE, runs of one byte per code unit (below
// U+0100) and runs of two, each 00 byte switching between them.
QString decodeJet4(const unsigned char* p, qsizetype n)
{
    QString out;
    // For example FF FE 41 42 00 AC 20: 41 and 42 are taken singly as "AB", 00 switches to pairs,
    // and AC 20 becomes U+20AC.
    if (n >= 2 && p[0] == 0xff && p[1] == 0xfe) {
        // Each unit takes at least one byte of input, so n units of room are enough.
        out.reserve(n);
        bool compressed = true;
        for (qsizetype i = 2; i < n;) {
            if (p[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                out.append(QChar(char16_t(p[i])));
                ++i;
            } else if (i + 1 < n) {
                out.append(QChar(char16_t(le16(p + i))));
                i += 2;
            } else {
                // A lone byte at the end of a run of pairs is dropped.
                break;
            }
        }
        return out;
    }
    // An odd last byte is dropped as well: five bytes give two units.
    out.resize(n / 2);
    for (qsizetype i = 0; i < n / 2; ++i) {
        out[i] = QChar(char16_t(le16(p + 2 * i)));
    }
    return out;
}

// Outside 0x80 to 0x9f a byte is its own code point: 0xE9 gives U+00E9, while 0x80 takes the
// table's first entry, U+20AC.
QString decodeCp1252(const unsigned char* p, qsizetype n)
{
    QString out(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        out[i] = QChar(c >= 0x80 && c < 0xa0 ? kCp1252High[c - 0x80] : char16_t(c));
    }
    return out;
}

} // namespace

bool isAccessFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Nineteen bytes less the first four leave fifteen, the length of either tag. A shorter file
    // leaves a shorter tag, which equals neither.
    const QByteArray tag = file.read(19).mid(4);
    return tag == "Standard Jet DB" || tag == "Standard ACE DB";
}

// All that belongs to one opened file. open() replaces it whole, so the handle, the converter and
// the catalog live and end together.
struct AccessFile::Private {
    MdbHandle* mdb = nullptr;
    QString path;
    QList<AccessTable> tables;
    bool jet3 = false;
    iconv_t codePage = iconv_t(-1); // Jet 3 files in a code page other than 1252
    // Whole pages in the file: the bound that page numbers, memo lengths and memo chains are held
    // to.
    qint64 pageCount = 0;
    struct Table {
        QString name;
        // Held by pointer, so that the address catalogEntry() gives out does not depend on the
        // vector's own storage.
        std::unique_ptr<MdbCatalogEntry> entry;
    };
    std::vector<Table> catalog;

    // Also runs after an open() that stopped half way, so both the converter and the handle may
    // never have been made.
    ~Private()
    {
        if (codePage != iconv_t(-1)) {
            iconv_close(codePage);
        }
        if (mdb) {
            mdb_close(mdb);
        }
    }

    StoreError error(StoreError::Kind kind, const QString& cause) const
    {
        return {kind, nativePath(path), cause};
    }

    // Null when no table has the name. The entry stays owned by the catalog and is gone after the
    // next open().
    MdbCatalogEntry* catalogEntry(const QString& name) const
    {
        for (const Table& table : catalog) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) {
                return table.entry.get();
            }
        }
        return nullptr;
    }

    // The user tables listed in MSysObjects. libmdb's own catalog reader also parses every
    // object's property blob, and a damaged blob sends it into an endless loop that takes all
    // memory; entries are only needed for their name, type, flags and first page.
    bool readCatalog()
    {
        // The catalog is itself a table, so a hand-made entry pointing at its definition on page 2
        // lets libmdb read it like any other.
        MdbCatalogEntry objects{};
        objects.mdb = mdb;
        objects.object_type = MDB_TABLE;
        objects.table_pg = 2;
        std::snprintf(objects.object_name, sizeof objects.object_name, "MSysObjects");
        MdbTableDef* def = mdb_read_table(&objects);
        if (!def) {
            return false;
        }
        std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> owner(def, mdb_free_tabledef);
        // The map is checked before the first fetch, since fetching rows is what walks it.
        if (!usageMapSound(def) || !mdb_read_columns(def)) {
            return false;
        }
        // libmdb writes each fetched row's bound values here as text, which is why the loop below
        // parses numbers. The buffers must last as long as rows are fetched.
        std::vector<char> id(mdb->bind_size);
        std::vector<char> type(mdb->bind_size);
        std::vector<char> flags(mdb->bind_size);
        char idName[] = "Id";
        char typeName[] = "Type";
        char flagsName[] = "Flags";
        if (mdb_bind_column_by_name(def, idName, id.data(), nullptr) == -1 ||
            mdb_bind_column_by_name(def, typeName, type.data(), nullptr) == -1 ||
            mdb_bind_column_by_name(def, flagsName, flags.data(), nullptr) == -1) {
            return false;
        }
        // The name is not bound like the others: its raw bytes go through fieldText(), so that it
        // is decoded by the same rules as the entries.
        MdbColumn* nameColumn = nullptr;
        for (unsigned c = 0; c < def->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
            if (column->col_type == MDB_TEXT && std::strcmp(column->name, "Name") == 0) {
                nameColumn = column;
            }
        }
        if (!nameColumn) {
            return false;
        }
        mdb_rewind_table(def);
        QString name;
        QByteArray scratch;
        qint64 done = 0;
        while (mdb_fetch_row(def)) {
            // Counted before the type is looked at, because the total is compared with the number
            // of all rows in the catalog, not of tables alone.
            ++done;
            const long objectType = std::atol(type.data());
            if ((objectType & 0x7f) != MDB_TABLE) {
                continue;
            }
            if (!fieldText(nameColumn, name, scratch)) {
                return false;
            }
            Table table{name, std::make_unique<MdbCatalogEntry>()};
            MdbCatalogEntry& entry = *table.entry;
            entry.mdb = mdb;
            entry.object_type = int(objectType & 0x7f);
            // The low 24 bits of the Id are the page of the table's definition. A negative Id
            // works too, as strtoul() wraps it: -2147483643 is 0x80000005 in 32 bits and gives
            // page 5.
            entry.table_pg = std::strtoul(id.data(), nullptr, 10) & 0x00ffffff;
            entry.flags = int(std::strtol(flags.data(), nullptr, 10));
            // Cut to fit libmdb's fixed array if need be; lookups use the full name kept beside
            // the entry.
            std::snprintf(entry.object_name, sizeof entry.object_name, "%s",
                          name.toUtf8().constData());
            if (mdb_is_user_table(&entry)) {
                catalog.push_back(std::move(table));
            }
        }
        // Fewer rows than the definition promises means that part of the catalog could not be
        // reached, and a table might be missing unnoticed.
        return done >= qint64(def->num_rows);
    }

    // libmdb walks a table's data pages through its usage map and trusts it: a map that is
    // missing or cut short, or that names map pages past the end of the file, sends it astray.
    bool usageMapSound(const MdbTableDef* def) const
    {
        const unsigned char* map = def->usage_map;
        const qsizetype size = qsizetype(def->map_sz);
        if (!map || size < 5 || size > mdb->fmt->pg_size) {
            return false;
        }
        // A map of type 1 lists the pages that hold the real map, four bytes each from offset 1:
        // 69 bytes hold 17 numbers. Zero marks an unused place. For other types only the size is
        // checked.
        if (map[0] == 1) {
            for (qsizetype at = 1; at + 4 <= size; at += 4) {
                if (const quint32 page = le32(map + at); page != 0 && page >= pageCount) {
                    return false;
                }
            }
        }
        return true;
    }

    bool decodeCodePage(const unsigned char* p, qsizetype n, QString& out) const
    {
        if (codePage == iconv_t(-1)) {
            out = decodeCp1252(p, n);
            return true;
        }
        // Puts the converter back in its initial state, so that nothing carries over from the
        // field before, even one that failed.
        iconv(codePage, nullptr, nullptr, nullptr, nullptr);
        // Room for two UTF-16 units per input byte, and four bytes more.
        QByteArray utf16(n * 4 + 4, Qt::Uninitialized);
        char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(p));
        size_t inLeft = size_t(n);
        char* outPtr = utf16.data();
        size_t outLeft = size_t(utf16.size());
        if (iconv(codePage, &in, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            return false;
        }
        // The room left tells what was written: three bytes of input get 16 bytes of room, and 10
        // left over means three units.
        const qsizetype units = (utf16.size() - qsizetype(outLeft)) / 2;
        out = decodeJet4(reinterpret_cast<const unsigned char*>(utf16.constData()), units * 2);
        return true;
    }

    // Only the code page path can fail; Jet 4 text always decodes to something.
    bool decode(const unsigned char* p, qsizetype n, QString& out) const
    {
        if (jet3) {
            return decodeCodePage(p, n, out);
        }
        out = decodeJet4(p, n);
        return true;
    }

    // The bytes of row `row` of page `page`, read into libmdb's second page buffer so that the
    // data page being walked stays where it is. Every offset is checked against the page.
    bool longValueRow(quint32 page, unsigned row, const unsigned char*& data, qsizetype& n)
    {
        const qsizetype pageSize = mdb->fmt->pg_size;
        // The range is tested before the read, and a read that yields less than a full page is
        // refused too.
        if (page == 0 || page >= pageCount || mdb_read_alt_pg(mdb, page) != pageSize) {
            return false;
        }
        const unsigned char* buf = mdb->alt_pg_buf;
        if (buf[0] != MDB_PAGE_DATA) {
            return false;
        }
        // The row count is followed by one two-byte offset per row; the row's own place in that
        // list must lie on the page before it is read.
        const qsizetype rco = mdb->fmt->row_count_offset;
        if (rco + 2 + 2 * (qsizetype(row) + 1) > pageSize || row >= le16(buf + rco)) {
            return false;
        }
        // Rows fill the page from its end downwards, so a row ends where the one before it starts.
        // On a 4096-byte page with offsets 3840 and 3712, row 0 is bytes 3840 to 4096 and row 1 is
        // bytes 3712 to 3840.
        const qsizetype start = le16(buf + rco + 2 + 2 * row) & kRowOffsetMask;
        const qsizetype end =
            row == 0 ? pageSize : qsizetype(le16(buf + rco + 2 * row) & kRowOffsetMask);
        if (start > end || end > pageSize) {
            return false;
        }
        // Points into libmdb's second buffer, which the next call overwrites: callers copy what
        // they need first.
        data = buf + start;
        n = end - start;
        return true;
    }

    // A memo field: its 12-byte head on the data page, then the text in the row itself, on
    // one long-value page, or on a chain of them.
    bool readMemo(const unsigned char* head, qsizetype headLen, QByteArray& bytes)
    {
        bytes.clear();
        // An empty field is an empty memo, not damage; a head that is there but cut short is
        // damage.
        if (headLen == 0) {
            return true;
        }
        if (headLen < kMemoHeaderSize) {
            return false;
        }
        const quint32 word = le32(head);
        const qsizetype length = word & 0x3fffffff;
        const unsigned flags = word >> 24;
        const qsizetype pageSize = mdb->fmt->pg_size;
        // No memo can be longer than the file, and this also bounds the memory reserved below.
        if (length > pageCount * pageSize) {
            return false;
        }
        if (flags & kMemoInline) {
            bytes = QByteArray(reinterpret_cast<const char*>(head + kMemoHeaderSize),
                               std::min<qsizetype>(headLen - kMemoHeaderSize, length));
            return true;
        }
        // The page is in the upper 24 bits and the row in the low 8: 0x00012A03 is row 3 of page
        // 298.
        quint32 pageRow = le32(head + 4);
        const unsigned char* data = nullptr;
        qsizetype n = 0;
        if (flags & kMemoOnePage) {
            if (!longValueRow(pageRow >> 8, pageRow & 0xff, data, n)) {
                return false;
            }
            bytes = QByteArray(reinterpret_cast<const char*>(data), std::min(n, length));
            return true;
        }
        // What remains is a chain, whose top byte must be zero; its length is therefore below
        // 2^24.
        if (flags != 0) {
            return false;
        }
        bytes.reserve(length);
        // Each link holds the place of the next; a chain longer than the file is a loop.
        for (qint64 links = 0; bytes.size() < length; ++links) {
            if (links > pageCount || !longValueRow(pageRow >> 8, pageRow & 0xff, data, n) ||
                n < 4) {
                return false;
            }
            // The link is read before the next longValueRow() replaces the buffer it lies in. With
            // a length of 5000, a first row of 4084 bytes adds 4080 and the next gives at most
            // 920.
            pageRow = le32(data);
            bytes.append(reinterpret_cast<const char*>(data + 4),
                         std::min(n - 4, length - bytes.size()));
            if (pageRow == 0) {
                break;
            }
        }
        // A chain that ends early is damage, whereas the inline and one-page forms above accept
        // fewer bytes than the head states.
        return bytes.size() == length;
    }

    // Works on the row fetched last: mdb_fetch_row() sets the column's start and length within the
    // page buffer. `scratch` only lends its memory to memos, so one array can serve every field.
    bool fieldText(MdbColumn* column, QString& out, QByteArray& scratch)
    {
        const qsizetype start = column->cur_value_start;
        const qsizetype len = column->cur_value_len;
        // A null field and an empty one both come out as empty text.
        if (len == 0) {
            out.clear();
            return true;
        }
        if (start < 0 || len < 0 || start + len > mdb->fmt->pg_size) {
            return false;
        }
        const unsigned char* p = mdb->pg_buf + start;
        if (column->col_type == MDB_MEMO) {
            if (!readMemo(p, len, scratch)) {
                return false;
            }
            return decode(reinterpret_cast<const unsigned char*>(scratch.constData()),
                          scratch.size(), out);
        }
        return decode(p, len, out);
    }
};

AccessFile::AccessFile() : d(std::make_unique<Private>()) {}

// Defined here, where Private is complete, as unique_ptr needs it to be to delete one.
AccessFile::~AccessFile() = default;

const QString& AccessFile::path() const { return d->path; }

const QList<AccessTable>& AccessFile::tables() const { return d->tables; }

StoreError AccessFile::open(const QString& path)
{
    // Closes a file opened earlier and drops its tables, so none of them are left should this open
    // fail.
    d = std::make_unique<Private>();
    d->path = path;
    using K = StoreError::Kind;
    // Tried first for the sake of the message: isAccessFile() answers a plain false for a file it
    // cannot open.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        return d->error(K::Open,
                        QStringLiteral("The file cannot be read: %1.").arg(probe.errorString()));
    }
    const qint64 size = probe.size();
    probe.close();
    if (!isAccessFile(path)) {
        return d->error(K::Open, QStringLiteral("The file is not a Microsoft Access database."));
    }
    const QString damaged =
        QStringLiteral("This is a Microsoft Access database. It cannot be read: %1");
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!d->mdb) {
        return d->error(K::Open, damaged.arg(QStringLiteral(
                                     "its first page is damaged or of an unknown version.")));
    }
    // Rounded down, so a last page cut short does not count and links to it are refused: 10000
    // bytes in pages of 4096 are pages 0 and 1.
    d->pageCount = size / d->mdb->fmt->pg_size;
    d->jet3 = d->mdb->f->jet_version == MDB_VER_JET3;
    const unsigned codePage = d->mdb->f->code_page;
    // Code page 1252, or none stated, is left to the built-in table, and Jet 4 text needs no code
    // page.
    if (d->jet3 && codePage != 0 && codePage != 1252) {
        d->codePage = iconv_open("UTF-16LE", QByteArray("CP" + QByteArray::number(codePage)));
        if (d->codePage == iconv_t(-1)) {
            return d->error(
                K::Open,
                damaged.arg(QStringLiteral("its text is in code page %1, which this system "
                                           "cannot convert.")
                                .arg(codePage)));
        }
    }
    // Must come after the page count and the text decoding are settled, since reading the catalog
    // relies on both.
    if (!d->readCatalog()) {
        return d->error(K::Open, damaged.arg(QStringLiteral(
                                     "its list of tables is damaged, encrypted or protected "
                                     "by a password.")));
    }
    for (const Private::Table& entry : d->catalog) {
        const QString& name = entry.name;
        MdbTableDef* table = mdb_read_table(entry.entry.get());
        // One damaged definition fails the whole open, so that a table is not left out of the list
        // silently.
        if (!table || !mdb_read_columns(table)) {
            if (table) {
                mdb_free_tabledef(table);
            }
            return d->error(
                K::Open,
                damaged.arg(QStringLiteral("the definition of table %1 is damaged.").arg(name)));
        }
        // The row count is what the definition states; no row has been read yet.
        AccessTable info{name, {}, qint64(table->num_rows)};
        for (unsigned c = 0; c < table->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            if (column->col_type == MDB_TEXT || column->col_type == MDB_MEMO) {
                info.textFields.append(
                    {QString::fromUtf8(column->name), column->col_type == MDB_MEMO});
            }
        }
        mdb_free_tabledef(table);
        d->tables.append(info);
    }
    return {};
}

// Null when there is none. The pointer leads into the list and does not outlive the next open().
const AccessTable* AccessFile::findTable(const QString& name) const
{
    for (const AccessTable& table : d->tables) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &table;
        }
    }
    return nullptr;
}

const AccessField* AccessFile::findField(const AccessTable& table, const QString& name)
{
    for (const AccessField& field : table.textFields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &field;
        }
    }
    return nullptr;
}

StoreError AccessFile::readRows(const QString& table, const QString& titleField,
                                const QString& textField, const RowFunction& row)
{
    using K = StoreError::Kind;
    if (!d->mdb) {
        return d->error(K::Read, QStringLiteral("The file is not open."));
    }
    MdbCatalogEntry* entry = d->catalogEntry(table);
    if (!entry) {
        return d->error(K::Read, QStringLiteral("The database has no table %1.").arg(table));
    }
    MdbTableDef* def = mdb_read_table(entry);
    if (!def || !mdb_read_columns(def)) {
        if (def) {
            mdb_free_tabledef(def);
        }
        return d->error(K::Read,
                        QStringLiteral("The definition of table %1 is damaged.").arg(table));
    }
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> owner(def, mdb_free_tabledef);
    MdbColumn* title = nullptr;
    MdbColumn* text = nullptr;
    for (unsigned c = 0; c < def->num_cols; ++c) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
        if (column->col_type != MDB_TEXT && column->col_type != MDB_MEMO) {
            continue;
        }
        const QString name = QString::fromUtf8(column->name);
        // The first column that matches wins. The two tests are separate, so one column may serve
        // as both title and text.
        if (!title && name.compare(titleField, Qt::CaseInsensitive) == 0) {
            title = column;
        }
        if (!text && name.compare(textField, Qt::CaseInsensitive) == 0) {
            text = column;
        }
    }
    // When both are missing, the title field is the one named.
    if (!title || !text) {
        return d->error(K::Read, QStringLiteral("Table %1 has no text field %2.")
                                     .arg(table, title ? textField : titleField));
    }
    if (!d->usageMapSound(def)) {
        return d->error(K::Read, QStringLiteral("The file is damaged: the list of pages of "
                                                "table %1 cannot be read.")
                                     .arg(table));
    }
    mdb_rewind_table(def);
    const qint64 expected = def->num_rows;
    qint64 done = 0;
    QString titleValue;
    QString textValue;
    QByteArray scratch;
    while (mdb_fetch_row(def)) {
        // Both values are decoded before the callback runs, into strings that are used again for
        // the next row.
        if (!d->fieldText(title, titleValue, scratch) || !d->fieldText(text, textValue, scratch)) {
            return d->error(K::Read, QStringLiteral("Entry %1 of table %2 is damaged and "
                                                    "cannot be read.")
                                         .arg(done + 1)
                                         .arg(table));
        }
        ++done;
        // A callback that answers false ends the reading as a success, without the count check
        // below, which would take the rows not read for lost ones.
        if (!row(titleValue, textValue)) {
            return {};
        }
    }
    // The shortfall shows only at the end, when the callback has already had the rows that could
    // be read; on an error the caller holds a partial list. More rows than stated are accepted.
    if (done < expected) {
        return d->error(K::Read, QStringLiteral("The file is damaged: only %1 of the %2 entries "
                                                "of table %3 could be read.")
                                     .arg(done)
                                     .arg(expected)
                                     .arg(table));
    }
    return {};
}

} // namespace store
