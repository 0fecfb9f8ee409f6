#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace store {
class AccessFile;
struct ImportSource;
} // namespace store

// Start-up's part: when `file` is an Access database, offers to convert it and does so when
// the user agrees. False when the program should end: the user chose Cancel, or was told
// why the file cannot be converted and that the program closes; the file is then as it was.
bool ConvertAccessEntryFile(const QString& file);

// File > Import Entries...: asks for a file and adds its entries to `entryFile`. True when
// entries were added.
bool ImportEntries(QWidget* parent, const QString& entryFile);

// Asks for the file to import from; an empty path means the user cancelled. Tests put their
// own in place of the file dialog; an empty function brings the dialog back.
using ImportFileChooser = std::function<QString(QWidget* parent)>;
void setImportFileChooser(ImportFileChooser chooser);

// How long a copy runs before its progress dialog shows, in milliseconds: tests show it at
// once. A negative value brings the usual delay back.
void setCopyProgressDelay(int ms);

// The table and its name and text fields, for an Access file without Main, Title and Text.
// Lists only tables with text or memo fields; false when the user cancels or there is none.
bool ChooseAccessFields(QWidget* parent, const store::AccessFile& access,
                        store::ImportSource& source);
