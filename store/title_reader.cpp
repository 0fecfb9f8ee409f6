#include "title_reader.h"

#include "entry_table.h"

#include <algorithm>
#include <sqlite3.h>

namespace store {

namespace {

// Holds one read transaction over many reads; none where one is open already.
class ReadBatch {
public:
    explicit ReadBatch(Database& db) : m_db(db)
    {
        if (!db.inTransaction()) {
            m_began = db.exec("BEGIN");
        }
    }
    ~ReadBatch()
    {
        if (m_began) {
            m_db.exec("COMMIT");
        }
    }
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;

private:
    Database& m_db;
    bool m_began = false;
};

} // namespace

TitleReader::TitleReader(EntryTable& table, StoreError& error) : m_table(table), m_error(error) {}

bool TitleReader::fail()
{
    m_error = m_table.error(StoreError::Kind::Read);
    return false;
}

bool TitleReader::readKeys(RowKeys& keys, names::Titles* titles, size_t expected)
{
    keys.reserve(expected);
    if (titles) {
        titles->reserve(titles->size() + qsizetype(expected));
    }
    // The names come with the keys at little cost: the same pages are read either way.
    Statement& select = m_table.keysAndTitles();
    StatementUse use(select);
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        keys.push_back(select.columnInt64(0));
        if (titles) {
            titles->append(select.columnBytes(1));
        }
    }
    return rc == SQLITE_DONE || fail();
}

bool TitleReader::readTitles(const RowKeys& keys, names::Titles& titles)
{
    ReadBatch batch(m_table.db());
    titles.reserve(qsizetype(keys.size()));
    if (!std::is_sorted(keys.begin(), keys.end())) {
        // Keys out of order (a file whose largest rowid was taken): read them one by one.
        Statement& select = m_table.titleByKey();
        for (qint64 key : keys) {
            StatementUse use(select);
            select.bind(1, key);
            const int rc = select.step();
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                return fail();
            }
            titles.append(rc == SQLITE_ROW ? select.columnBytes(0) : QByteArrayView());
        }
        return true;
    }
    // One pass in rowid order, matched against the keys: rows added by others since the keys
    // were read are passed over, a row removed meanwhile gives an empty line, as reading it
    // by its key does.
    Statement& scan = m_table.keysAndTitles();
    StatementUse use(scan);
    int rc = scan.step();
    qint64 rowKey = rc == SQLITE_ROW ? scan.columnInt64(0) : 0;
    const auto next = [&scan, &rc, &rowKey] {
        rc = scan.step();
        if (rc == SQLITE_ROW) {
            rowKey = scan.columnInt64(0);
        }
    };
    for (qint64 key : keys) {
        while (rc == SQLITE_ROW && rowKey < key) {
            next();
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            return fail();
        }
        if (rc == SQLITE_ROW && rowKey == key) {
            titles.append(scan.columnBytes(1));
            next();
        } else {
            titles.append(QByteArrayView());
        }
    }
    return rc == SQLITE_ROW || rc == SQLITE_DONE || fail();
}

} // namespace store
