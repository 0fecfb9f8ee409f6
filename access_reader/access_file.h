#pragma once

#include "access_error.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace access_reader {

// A field of an Access table that can hold an entry's name or text: Text or Memo.
struct AccessField {
    QString name;
    bool memo = false;
    bool calculated = false; // Access 2010 and later: a value Access works out from others
};

struct AccessTable {
    QString name;
    QList<AccessField> textFields; // in the table's own field order
    qint64 rowCount = 0;           // as the table's definition records it
};

// True when the first page of the file says it is an Access database (Jet or ACE).
bool isAccessFile(const QString& path);

// Reads the user tables of an Access database, read-only. Text comes across exactly: Jet 3
// text in the file's code page, Jet 4 and ACE text as UTF-16 (compressed or not, surrogate
// pairs included), memos of any length, calculated fields by the value they hold. NULL reads
// as an empty text. A Jet 4 file with a database password opens only with that password.
class AccessFile {
public:
    AccessFile();
    ~AccessFile();
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;

    // A file with a password that is not `password` is refused as Kind::Password.
    AccessError open(const QString& path, const QString& password = {});
    const QString& path() const;
    const QList<AccessTable>& tables() const;

    // Access matches table and field names without regard to case.
    const AccessTable* findTable(const QString& name) const;
    static const AccessField* findField(const AccessTable& table, const QString& name);

    // Called once per row, in the table's own order; returning false stops the reading.
    using RowFunction = std::function<bool(const QString& title, const QString& text)>;
    // Streams the rows of `table`: the value of `titleField` and of `textField` for each.
    // A row that cannot be read, or fewer rows than the table records, is an error.
    AccessError readRows(const QString& table, const QString& titleField, const QString& textField,
                         const RowFunction& row);

    // Characters of the rows read so far that were half a UTF-16 pair, and so no character:
    // each is read as U+FFFD.
    qint64 replacedCharacters() const;
    // Where the list of tables holds fewer tables than it counts, or the file is cut short,
    // a sentence that says so (with a space before it), to follow "no such table"; otherwise
    // empty.
    QString catalogDamage() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace access_reader
