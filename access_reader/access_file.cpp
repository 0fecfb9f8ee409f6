#include "access_file.h"

#include "first_page.h"
#include "jet_text.h"
#include "little_endian.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mdbtools.h>
#include <vector>

namespace access_reader {

namespace {

// A row's place on a page: bits above these are flags (deleted, moved).
constexpr unsigned kRowOffsetMask = 0x1fff;
constexpr int kMemoHeaderSize = 12;
constexpr unsigned kMemoInline = 0x80;
constexpr unsigned kMemoOnePage = 0x40;

// A column definition's flag byte after the usual one: these bits mark a calculated field,
// whose every value is wrapped in a 16-byte head and a 4-byte length.
constexpr unsigned kCalculatedFlags = 0xc0;
constexpr qsizetype kCalculatedHead = 16;
constexpr qsizetype kCalculatedPrefix = kCalculatedHead + 4;

} // namespace

bool isAccessFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray tag = file.read(19).mid(4);
    return tag == "Standard Jet DB" || tag == "Standard ACE DB";
}

struct AccessFile::Private {
    MdbHandle* mdb = nullptr;
    QString path;
    QList<AccessTable> tables;
    bool jet3 = false;
    JetText text; // decodes every text the file holds, counting half UTF-16 pairs
    qint64 pageCount = 0;
    qint64 fileSize = 0;
    mutable bool pastEnd = false; // a page was asked for that lies past the end of the file
    qint64 catalogShortBy = 0;    // rows the catalog counts but does not hold
    struct Table {
        QString name;
        std::unique_ptr<MdbCatalogEntry> entry;
    };
    std::vector<Table> catalog;

    ~Private()
    {
        if (mdb) {
            mdb_close(mdb);
        }
    }

    AccessError error(AccessError::Kind kind, const QString& cause) const
    {
        return {kind, path, cause};
    }

    // A file that ends in the middle of a page, or before a page it refers to, lost its end
    // (a copy or a download that did not finish): that, not damage, is what to name.
    bool cutShort() const { return pastEnd || (mdb && fileSize % mdb->fmt->pg_size != 0); }

    QString cutShortCause() const
    {
        return QCoreApplication::translate(
                   "AccessFile", "the file is cut short: it ends after %1 bytes, before the end "
                                 "of what it holds, as when a copy or a download did not finish. "
                                 "Copy it again from where it came from.")
            .arg(fileSize);
    }

    // A cause of a failed read as a sentence of its own: cut short where the file is.
    QString readCause(const QString& damaged) const
    {
        if (!cutShort()) {
            return damaged;
        }
        QString cause = cutShortCause();
        cause[0] = cause[0].toUpper();
        return cause;
    }

    MdbCatalogEntry* catalogEntry(const QString& name) const
    {
        for (const Table& table : catalog) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) {
                return table.entry.get();
            }
        }
        return nullptr;
    }

    // The user tables listed in MSysObjects, or why they cannot be read. libmdb's own catalog
    // reader also parses every object's property blob, and a damaged blob sends it into an
    // endless loop that takes all memory; entries are only needed for their name, type, flags
    // and first page.
    QString readCatalog()
    {
        const QString damaged =
            QCoreApplication::translate("AccessFile", "its list of tables is damaged: %1");
        MdbCatalogEntry objects{};
        objects.mdb = mdb;
        objects.object_type = MDB_TABLE;
        objects.table_pg = 2;
        std::snprintf(objects.object_name, sizeof objects.object_name, "MSysObjects");
        MdbTableDef* def = mdb_read_table(&objects);
        if (!def) {
            return damaged.arg(
                QCoreApplication::translate("AccessFile", "its definition cannot be read."));
        }
        std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> owner(def, mdb_free_tabledef);
        if (!usageMapSound(def)) {
            return cutShort()
                       ? cutShortCause()
                       : damaged.arg(QCoreApplication::translate("AccessFile",
                                                                 "the list of its pages cannot be "
                                                                 "read."));
        }
        if (!mdb_read_columns(def)) {
            return damaged.arg(
                QCoreApplication::translate("AccessFile", "its fields cannot be read."));
        }
        std::vector<char> id(mdb->bind_size);
        std::vector<char> type(mdb->bind_size);
        std::vector<char> flags(mdb->bind_size);
        char idName[] = "Id";
        char typeName[] = "Type";
        char flagsName[] = "Flags";
        MdbColumn* nameColumn = nullptr;
        for (unsigned c = 0; c < def->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
            if (column->col_type == MDB_TEXT && std::strcmp(column->name, "Name") == 0) {
                nameColumn = column;
            }
        }
        if (!nameColumn || mdb_bind_column_by_name(def, idName, id.data(), nullptr) == -1 ||
            mdb_bind_column_by_name(def, typeName, type.data(), nullptr) == -1 ||
            mdb_bind_column_by_name(def, flagsName, flags.data(), nullptr) == -1) {
            return damaged.arg(QCoreApplication::translate(
                "AccessFile", "it lacks the fields Id, Name, Type and Flags."));
        }
        mdb_rewind_table(def);
        QString name;
        QByteArray scratch;
        qint64 done = 0;
        while (mdb_fetch_row(def)) {
            ++done;
            const long objectType = std::atol(type.data());
            if ((objectType & 0x7f) != MDB_TABLE) {
                continue;
            }
            if (!fieldText(nameColumn, name, scratch)) {
                return damaged.arg(QCoreApplication::translate(
                                       "AccessFile", "the name of object %1 cannot be read.")
                                       .arg(done));
            }
            Table table{name, std::make_unique<MdbCatalogEntry>()};
            MdbCatalogEntry& entry = *table.entry;
            entry.mdb = mdb;
            entry.object_type = int(objectType & 0x7f);
            entry.table_pg = std::strtoul(id.data(), nullptr, 10) & 0x00ffffff;
            if (qint64(entry.table_pg) >= pageCount) {
                pastEnd = true;
            }
            entry.flags = int(std::strtol(flags.data(), nullptr, 10));
            std::snprintf(entry.object_name, sizeof entry.object_name, "%s",
                          name.toUtf8().constData());
            if (mdb_is_user_table(&entry)) {
                catalog.push_back(std::move(table));
            }
        }
        // Fewer rows than the catalog's own count: the count is wrong, or a row is lost. The
        // tables found are read, each checked against its own count; a table that is not
        // there is named as missing, with this shortfall, where it is asked for.
        catalogShortBy = std::max<qint64>(0, qint64(def->num_rows) - done);
        return {};
    }

    // The column numbers of the calculated fields of `def`, read from its definition pages,
    // which libmdb does not look at for this. Jet 3 knows no calculated fields.
    std::vector<int> calculatedColumns(const MdbTableDef* def)
    {
        std::vector<int> found;
        if (jet3) {
            return found;
        }
        const qsizetype pageSize = mdb->fmt->pg_size;
        QByteArray tdef;
        quint32 page = def->entry->table_pg;
        for (qint64 links = 0; page != 0 && links <= pageCount; ++links) {
            if (page >= pageCount || mdb_read_alt_pg(mdb, page) != pageSize ||
                mdb->alt_pg_buf[0] != MDB_PAGE_TABLE) {
                break;
            }
            // A continued definition goes on after its page's 8-byte head.
            const qsizetype skip = links == 0 ? 0 : 8;
            tdef.append(reinterpret_cast<const char*>(mdb->alt_pg_buf) + skip, pageSize - skip);
            page = le32(mdb->alt_pg_buf + 4);
        }
        const MdbFormatConstants& fmt = *mdb->fmt;
        const qsizetype start =
            fmt.tab_cols_start_offset + qsizetype(def->num_real_idxs) * fmt.tab_ridx_entry_size;
        const auto* bytes = reinterpret_cast<const unsigned char*>(tdef.constData());
        for (unsigned c = 0; c < def->num_cols; ++c) {
            const qsizetype at = start + qsizetype(c) * fmt.tab_col_entry_size;
            if (at + fmt.tab_col_entry_size > tdef.size()) {
                break;
            }
            if (bytes[at + fmt.col_flags_offset + 1] & kCalculatedFlags) {
                found.push_back(int(le16(bytes + at + fmt.col_num_offset)));
            }
        }
        return found;
    }

    static bool listed(const std::vector<int>& columns, const MdbColumn* column)
    {
        return std::find(columns.begin(), columns.end(), column->col_num) != columns.end();
    }

    // Page 2 of every Jet and ACE file defines the table of tables. A damaged version byte
    // gives the wrong page size, which finds something else there, while the size of the
    // other version still finds the definition.
    QString layoutProblem(QFile& file) const
    {
        const qsizetype pageSize = mdb->fmt->pg_size;
        if (pageCount > 2 && mdb_read_alt_pg(mdb, 2) == pageSize &&
            mdb->alt_pg_buf[0] == MDB_PAGE_TABLE) {
            return {};
        }
        if (pageCount <= 2) {
            pastEnd = true;
            return cutShortCause();
        }
        const qsizetype other = pageSize == 2048 ? 4096 : 2048;
        char head[2] = {};
        if (file.seek(2 * other) && file.read(head, 2) == 2 && head[0] == MDB_PAGE_TABLE &&
            head[1] == 1) {
            return QCoreApplication::translate(
                       "AccessFile", "its first page is damaged: it gives the version of the "
                                     "format as %1, but the file is laid out as %2.")
                .arg(jet3 ? QStringLiteral("Jet 3")
                          : QCoreApplication::translate("AccessFile", "Jet 4 or later"),
                     jet3 ? QCoreApplication::translate("AccessFile", "Jet 4 or later")
                          : QStringLiteral("Jet 3"));
        }
        return QCoreApplication::translate("AccessFile",
                                           "the page that should define its list of tables holds "
                                           "something else.");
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
        if (map[0] == 1) {
            for (qsizetype at = 1; at + 4 <= size; at += 4) {
                if (const quint32 page = le32(map + at); page != 0 && page >= pageCount) {
                    pastEnd = true;
                    return false;
                }
            }
        } else if (map[0] == 0) {
            // A bitmap of pages from a first one: a page marked past the end is one the file
            // lost, which libmdb would skip without a word.
            const qint64 first = le32(map + 1);
            for (qsizetype at = 5; at < size; ++at) {
                for (int bit = 0; bit < 8; ++bit) {
                    if ((map[at] >> bit) & 1 && first + 8 * (at - 5) + bit >= pageCount) {
                        pastEnd = true;
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // The bytes of row `row` of page `page`, read into libmdb's second page buffer so that the
    // data page being walked stays where it is. Every offset is checked against the page.
    bool longValueRow(quint32 page, unsigned row, const unsigned char*& data, qsizetype& n)
    {
        const qsizetype pageSize = mdb->fmt->pg_size;
        if (page >= pageCount) {
            pastEnd = true;
        }
        if (page == 0 || page >= pageCount || mdb_read_alt_pg(mdb, page) != pageSize) {
            return false;
        }
        const unsigned char* buf = mdb->alt_pg_buf;
        if (buf[0] != MDB_PAGE_DATA) {
            return false;
        }
        const qsizetype rco = mdb->fmt->row_count_offset;
        if (rco + 2 + 2 * (qsizetype(row) + 1) > pageSize || row >= le16(buf + rco)) {
            return false;
        }
        const qsizetype start = le16(buf + rco + 2 + 2 * row) & kRowOffsetMask;
        const qsizetype end =
            row == 0 ? pageSize : qsizetype(le16(buf + rco + 2 * row) & kRowOffsetMask);
        if (start > end || end > pageSize) {
            return false;
        }
        data = buf + start;
        n = end - start;
        return true;
    }

    // A memo field: its 12-byte head on the data page, then the text in the row itself, on
    // one long-value page, or on a chain of them.
    bool readMemo(const unsigned char* head, qsizetype headLen, QByteArray& bytes)
    {
        bytes.clear();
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
        if (length > pageCount * pageSize) {
            return false;
        }
        if (flags & kMemoInline) {
            bytes = QByteArray(reinterpret_cast<const char*>(head + kMemoHeaderSize),
                               std::min<qsizetype>(headLen - kMemoHeaderSize, length));
            return true;
        }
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
            pageRow = le32(data);
            bytes.append(reinterpret_cast<const char*>(data + 4),
                         std::min(n - 4, length - bytes.size()));
            if (pageRow == 0) {
                break;
            }
        }
        return bytes.size() == length;
    }

    // A calculated memo is defined as text, of no size: its values are memos all the same.
    static bool isMemo(const MdbColumn* column, bool calculated)
    {
        return column->col_type == MDB_MEMO || (calculated && column->col_size == 0);
    }

    // A calculated field keeps its value as Jet 4 text after a head and its length in bytes.
    bool calculatedText(const unsigned char* p, qsizetype n, QString& out)
    {
        if (n < kCalculatedPrefix) {
            return false;
        }
        const quint32 length = le32(p + kCalculatedHead);
        if (length > quint32(n - kCalculatedPrefix)) {
            return false;
        }
        return text.decode(p + kCalculatedPrefix, qsizetype(length), out);
    }

    bool fieldText(MdbColumn* column, QString& out, QByteArray& scratch, bool calculated = false)
    {
        const qsizetype start = column->cur_value_start;
        const qsizetype len = column->cur_value_len;
        if (len == 0) {
            out.clear();
            return true;
        }
        if (start < 0 || len < 0 || start + len > mdb->fmt->pg_size) {
            return false;
        }
        const unsigned char* p = mdb->pg_buf + start;
        if (isMemo(column, calculated)) {
            if (!readMemo(p, len, scratch)) {
                return false;
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(scratch.constData());
            return calculated ? calculatedText(bytes, scratch.size(), out)
                              : text.decode(bytes, scratch.size(), out);
        }
        return calculated ? calculatedText(p, len, out) : text.decode(p, len, out);
    }
};

AccessFile::AccessFile() : d(std::make_unique<Private>()) {}

AccessFile::~AccessFile() = default;

const QString& AccessFile::path() const { return d->path; }

const QList<AccessTable>& AccessFile::tables() const { return d->tables; }

AccessError AccessFile::open(const QString& path, const QString& password)
{
    d = std::make_unique<Private>();
    d->path = path;
    using K = AccessError::Kind;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        return d->error(K::Open,
                        QCoreApplication::translate("AccessFile", "The file cannot be read: %1.")
                            .arg(probe.errorString()));
    }
    const qint64 size = probe.size();
    const QByteArray firstPage = probe.read(4096);
    if (!isAccessFile(path)) {
        return d->error(K::Open, QCoreApplication::translate(
                                     "AccessFile", "The file is not a Microsoft Access database."));
    }
    d->fileSize = size;
    // Access 2007 and later encrypt a database that has a password, and nothing here can
    // decrypt it: every page after the first would read as damage.
    if (aceEncrypted(firstPage)) {
        return d->error(K::Open,
                        QCoreApplication::translate(
                            "AccessFile", "This Microsoft Access database is encrypted with a "
                                          "password (Access 2007 and later encrypt a database "
                                          "that has one), and Tovrel 95 cannot read encrypted "
                                          "files. Open it in Access and remove the password "
                                          "(File > Info > Decrypt Database), then import it "
                                          "again; or export its table from Access to a CSV file "
                                          "and import that."));
    }
    const QString damaged = QCoreApplication::translate(
        "AccessFile", "This is a Microsoft Access database. It cannot be read: %1");
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!d->mdb) {
        return d->error(K::Open,
                        damaged.arg(QCoreApplication::translate(
                            "AccessFile", "its first page is damaged or of an unknown version.")));
    }
    d->pageCount = size / d->mdb->fmt->pg_size;
    d->jet3 = d->mdb->f->jet_version == MDB_VER_JET3;
    if (const QString problem = d->layoutProblem(probe); !problem.isEmpty()) {
        return d->error(K::Open, damaged.arg(problem));
    }
    probe.close();
    // Access asks for the password before it shows anything; so does this reader. The
    // password guards nothing else: the pages themselves are not scrambled by it.
    if (const QString stored = jet4Password(firstPage); !stored.isEmpty() && stored != password) {
        return d->error(K::Password,
                        password.isEmpty()
                            ? QCoreApplication::translate(
                                  "AccessFile", "The Access database is protected by a password.")
                            : QCoreApplication::translate(
                                  "AccessFile", "The password is not the one of this Access "
                                                "database. Passwords tell capital letters from "
                                                "small ones."));
    }
    const unsigned codePage = d->mdb->f->code_page;
    if (d->jet3 && !d->text.useJet3(codePage)) {
        return d->error(K::Open,
                        damaged.arg(QCoreApplication::translate(
                                        "AccessFile", "its text is in code page %1, which this "
                                                      "system cannot convert.")
                                        .arg(codePage)));
    }
    if (const QString problem = d->readCatalog(); !problem.isEmpty()) {
        // An encrypted file was told above; this one is damaged, or cut short.
        return d->error(K::Open, damaged.arg(d->cutShort() ? d->cutShortCause() : problem));
    }
    for (const Private::Table& entry : d->catalog) {
        const QString& name = entry.name;
        MdbTableDef* table = mdb_read_table(entry.entry.get());
        if (!table || !mdb_read_columns(table)) {
            if (table) {
                mdb_free_tabledef(table);
            }
            return d->error(
                K::Open, damaged.arg(d->cutShort() ? d->cutShortCause()
                                                   : QCoreApplication::translate(
                                                         "AccessFile", "the definition of table %1 "
                                                                       "is damaged.")
                                                         .arg(name)));
        }
        const std::vector<int> calculated = d->calculatedColumns(table);
        AccessTable info{name, {}, qint64(table->num_rows)};
        for (unsigned c = 0; c < table->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            if (column->col_type == MDB_TEXT || column->col_type == MDB_MEMO) {
                const bool worked = Private::listed(calculated, column);
                info.textFields.append(
                    {QString::fromUtf8(column->name), Private::isMemo(column, worked), worked});
            }
        }
        mdb_free_tabledef(table);
        d->tables.append(info);
    }
    // Only what the rows hold counts: a name in the catalog is not an entry.
    d->text.clearReplaced();
    return {};
}

qint64 AccessFile::replacedCharacters() const { return d->text.replaced(); }

QString AccessFile::catalogDamage() const
{
    if (d->cutShort()) {
        return QStringLiteral(" ") + d->readCause({});
    }
    if (d->catalogShortBy == 0) {
        return {};
    }
    return QCoreApplication::translate(
               "AccessFile",
               " Its list of tables is damaged: %1 of the objects it counts cannot be "
               "found, and the table may be among them.")
        .arg(d->catalogShortBy);
}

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

AccessError AccessFile::readRows(const QString& table, const QString& titleField,
                                 const QString& textField, const RowFunction& row)
{
    using K = AccessError::Kind;
    if (!d->mdb) {
        return d->error(K::Read,
                        QCoreApplication::translate("AccessFile", "The file is not open."));
    }
    MdbCatalogEntry* entry = d->catalogEntry(table);
    if (!entry) {
        return d->error(K::Read,
                        QCoreApplication::translate("AccessFile", "The database has no table %1.%2")
                            .arg(table, catalogDamage()));
    }
    MdbTableDef* def = mdb_read_table(entry);
    if (!def || !mdb_read_columns(def)) {
        if (def) {
            mdb_free_tabledef(def);
        }
        return d->error(K::Read, QCoreApplication::translate(
                                     "AccessFile", "The definition of table %1 is damaged.")
                                     .arg(table));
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
        if (!title && name.compare(titleField, Qt::CaseInsensitive) == 0) {
            title = column;
        }
        if (!text && name.compare(textField, Qt::CaseInsensitive) == 0) {
            text = column;
        }
    }
    if (!title || !text) {
        return d->error(K::Read,
                        QCoreApplication::translate("AccessFile", "Table %1 has no text field %2.")
                            .arg(table, title ? textField : titleField));
    }
    const std::vector<int> calculated = d->calculatedColumns(def);
    const bool titleCalculated = Private::listed(calculated, title);
    const bool textCalculated = Private::listed(calculated, text);
    if (!d->usageMapSound(def)) {
        return d->error(K::Read, d->readCause(QCoreApplication::translate(
                                                  "AccessFile", "The file is damaged: the list "
                                                                "of pages of table %1 cannot be "
                                                                "read.")
                                                  .arg(table)));
    }
    mdb_rewind_table(def);
    const qint64 expected = def->num_rows;
    qint64 done = 0;
    QString titleValue;
    QString textValue;
    QByteArray scratch;
    while (mdb_fetch_row(def)) {
        if (!d->fieldText(title, titleValue, scratch, titleCalculated) ||
            !d->fieldText(text, textValue, scratch, textCalculated)) {
            return d->error(K::Read, d->readCause(QCoreApplication::translate(
                                                      "AccessFile", "Entry %1 of table %2 is "
                                                                    "damaged and cannot be read.")
                                                      .arg(done + 1)
                                                      .arg(table)));
        }
        ++done;
        if (!row(titleValue, textValue)) {
            return {};
        }
    }
    if (done < expected) {
        return d->error(K::Read, d->readCause(QCoreApplication::translate(
                                                  "AccessFile", "The file is damaged: only %1 of "
                                                                "the %2 entries of table %3 "
                                                                "could be read.")
                                                  .arg(done)
                                                  .arg(expected)
                                                  .arg(table)));
    }
    return {};
}

} // namespace access_reader
