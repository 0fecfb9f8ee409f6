/*
 * Turns an Access file into its checked table Main; opening goes through the same check as a file
 * already open, and an error from opening comes back unchanged.
 */
#include "access_entry_table.h"

#include <QCoreApplication>

namespace access_reader {

AccessError openEntryTable(AccessFile& access, const QString& path, const QString& password,
                           const AccessTable*& table)
{
    if (const AccessError error = access.open(path, password); error.isError()) {
        return error;
    }
    return findEntryTable(access, table);
}

AccessError findEntryTable(const AccessFile& access, const AccessTable*& table)
{
    const auto missing = [&](const QString& cause) {
        return AccessError{AccessError::Kind::Open, access.path(), cause};
    };
    // The pointer leads into the list `access` owns, so it dangles once `access` is opened again
    // or destroyed.
    table = access.findTable(QStringLiteral("Main"));
    if (!table) {
        return missing(QCoreApplication::translate(
                           "AccessFile",
                           "This is a Microsoft Access database. It has no table Main, "
                           "so it holds no tovrel entries.%1")
                           .arg(access.catalogDamage()));
    }
    // Only Text and Memo columns are listed, so a numeric Title counts as missing. The first one
    // lacking is named, and `table` stays set despite the error.
    for (const char* field : {"Title", "Text"}) {
        if (!AccessFile::findField(*table, QLatin1String(field))) {
            return missing(QCoreApplication::translate(
                               "AccessFile", "This is a Microsoft Access database. Its table Main "
                                             "has no text field %1.")
                               .arg(QLatin1String(field)));
        }
    }
    return {};
}

} // namespace access_reader
