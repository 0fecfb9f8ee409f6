#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace transfer {
class AccessSource;
class CsvSource;
struct CsvColumns;
} // namespace transfer

// Start-up's part: when `file` is an Access database, offers to convert it and does so when
// the user agrees. False when the program should end: the user chose Cancel, or was told
// why the file cannot be converted and that the program closes; the file is then as it was.
bool ConvertAccessEntryFile(const QString& file);

// File > Import Entries...: asks for a file and adds its entries to `entryFile`. True when
// entries were added.
bool ImportEntries(QWidget* parent, const QString& entryFile);
// Asks for the file to import from, as Import Entries does; empty when the user cancelled.
QString AskImportFile(QWidget* parent);
// Adds the entries of the file at `path` to `entryFile`, asking what a file of its kind
// needs (a password, the table or the columns) and saying what was added. True when entries
// were added.
bool ImportEntriesFrom(QWidget* parent, const QString& entryFile, const QString& path);

// File > Export Entries...: asks for a file name and writes every entry of `entryFile` there,
// as an entry file or, for a name ending in .csv or the CSV filter, as CSV. False when
// nothing was written.
bool ExportEntries(QWidget* parent, const QString& entryFile);

// Asks for the file to import from; an empty path means the user cancelled. Tests put their
// own in place of the file dialog; an empty function brings the dialog back.
using ImportFileChooser = std::function<QString(QWidget* parent)>;
void setImportFileChooser(ImportFileChooser chooser);

// How long a copy runs before its progress dialog shows, in milliseconds: tests show it at
// once. A negative value brings the usual delay back.
void setCopyProgressDelay(int ms);

// The table and its name and text fields, for an Access file without Main, Title and Text.
// Lists only tables with text or memo fields; false when the user cancels or there is none.
bool ChooseAccessFields(QWidget* parent, transfer::AccessSource& source);

// The columns of a CSV file, and whether its first row names them (preset from what it looks
// like); false when the user cancels.
bool ChooseCsvColumns(QWidget* parent, transfer::CsvSource& source,
                      const transfer::CsvColumns& columns);
