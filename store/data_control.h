#pragma once

#include "recordset.h"
#include "sqlite_db.h"

#include <QString>
#include <memory>

namespace store {

// The data-bound control of a window: it names the entry file and opens it, when first
// needed, as a record set over table RecordSource. It shows nothing; errors go to the caller.
// It has no Connect string: the entry file is always SQLite, so there is nothing to choose.
class DataControl {
public:
    explicit DataControl(const QString& databaseName = QStringLiteral("email.mdb"));
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    QString RecordSource = QStringLiteral("Main");
    bool Exclusive = false;
    bool ReadOnly = false;

    const QString& DatabaseName() const { return m_databaseName; }
    // Names the file and drops the open record set (a pending change with it); a new one is
    // open on the file by the next call that uses it.
    void setDatabaseName(const QString& name);

    // Reads the table again; a pending change is stored first.
    bool Refresh();
    // The record set, opened now if it is not open yet. If the file cannot serve, it is
    // empty and its lastError() says why.
    store::Recordset& Recordset(names::Titles* titles = nullptr);
    bool isOpen() const { return m_recordset != nullptr; }
    // The record set is there but its file could not be opened; naming the file again lets
    // the next use try once more.
    bool isUnavailable() const;
    // Gives back the memory of the pages the connection keeps once read, which it reads
    // from the file again when it needs them; nothing pending is touched. For a window whose
    // record set stays open while another window reads a whole list.
    void ReleaseCache();

private:
    QString m_databaseName;
    Database m_db;
    std::unique_ptr<store::Recordset> m_recordset;
};

// A hidden text field bound to one field of the current entry: reading it reads the entry,
// writing it makes a pending change.
class BoundField {
public:
    BoundField(DataControl& data, Column column) : m_data(data), m_column(column) {}

    QString text() const { return m_data.Recordset().value(m_column); }
    void setText(const QString& text) { m_data.Recordset().setValue(m_column, text); }

private:
    DataControl& m_data;
    Column m_column;
};

} // namespace store
