#include "entry_transfer_dialogs.h"

#include "csv_file.h"
#include "entry_export.h"
#include "entry_import.h"
#include "entry_source.h"
#include "message_box.h"
#include "password_box.h"
#include "store_error.h"
#include "store_report.h"
#include "ui_frm_import_fields.h"
#include "working_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

using namespace window_services;

namespace {

// Shown only once a copy takes longer than this, so small files pass without a flash.
constexpr int kProgressDelayMs = 500;

int& progressDelaySlot()
{
    static int delay = -1;
    return delay;
}

ImportFileChooser& chooserSlot()
{
    static ImportFileChooser chooser;
    return chooser;
}

enum class FileQuestion { Open, Save };

// Every file name the program asks for is asked here, in the working folder. `filter` is the
// filter the user left chosen.
QString askFileName(QWidget* parent, const QString& caption, const QString& filters,
                    FileQuestion kind, QString* filter = nullptr)
{
    const QString folder = WorkingDirPath(QString());
    // Saving, the dialog itself asks before it lets a file be replaced.
    return kind == FileQuestion::Save
               ? QFileDialog::getSaveFileName(parent, caption, folder, filters, filter)
               : QFileDialog::getOpenFileName(parent, caption, folder, filters, filter);
}

// A progress dialog that appears only for a long copy, fed by the store's callback. With
// `cancel`, it offers Cancel (Escape too), which the copy sees through stopped().
class CopyProgressDialog {
public:
    CopyProgressDialog(QWidget* parent, const QString& label, qint64 total, bool cancel = false)
        : m_dialog(label,
                   cancel ? QCoreApplication::translate("EntryTransfer", "Cancel") : QString(), 0,
                   int(std::min<qint64>(total, INT_MAX)), parent)
    {
        m_dialog.setWindowTitle(ProgramTitle());
        // A screen reader says what is being copied with the caption, and then the progress.
        m_dialog.setAccessibleDescription(label);
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(progressDelaySlot() >= 0 ? progressDelaySlot()
                                                             : kProgressDelayMs);
        m_dialog.setAutoReset(false);
        if (cancel) {
            // Escape closes a dialog by rejecting it, which a progress dialog takes for no
            // more than hiding itself: here it is Cancel.
            QObject::connect(&m_dialog, &QDialog::rejected, &m_dialog, &QProgressDialog::cancel);
        }
        m_dialog.setValue(0);
    }

    transfer::CopyProgress callback()
    {
        return [this](qint64 done, qint64 total) {
            if (total > m_dialog.maximum()) {
                m_dialog.setMaximum(int(std::min<qint64>(total, INT_MAX)));
            }
            m_dialog.setValue(int(std::min<qint64>(done, m_dialog.maximum())));
        };
    }

    transfer::CopyStopped stopped()
    {
        return [this] {
            return m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

// Why a copy to or from `path` failed, naming the file only where it is another one (the entry
// file), since the message names `path` already.
QString causeBeside(const store::StoreError& error, const QString& path)
{
    return error.file == store::nativePath(path) ? error.cause
                                                 : error.file + QStringLiteral(": ") + error.cause;
}

QString entriesWord(qint64 n)
{
    // English says "1 entry" with a digit and no numerus form: exactly one has a message of
    // its own, and every other count takes the plural forms of the message beside it.
    return n == 1 ? QCoreApplication::translate("EntryTransfer", "1 entry")
                  : QCoreApplication::translate("EntryTransfer", "%n entries", nullptr, int(n));
}

// What a copy changed, said where it changed anything: half UTF-16 pairs, which are no
// characters, stored as U+FFFD.
QString replacedWords(qint64 n)
{
    if (n == 0) {
        return {};
    }
    if (n == 1) {
        return QCoreApplication::translate("EntryTransfer",
                                           "1 character of the Access file's text was half of a "
                                           "UTF-16 pair, which is no character; it is stored as "
                                           "\uFFFD, the replacement character.");
    }
    return QCoreApplication::translate("EntryTransfer",
                                       "%n characters of the Access file's text were half of a "
                                       "UTF-16 pair, which is no character; each is stored as "
                                       "\uFFFD, the replacement character.",
                                       nullptr, int(n));
}

// Opens `source` without a password and then, while the file wants one, with what the user
// types; `then` goes on from a file opened. False when the user chooses Cancel; otherwise
// `error` is what the last try gave.
bool openWithPassword(transfer::EntrySource& source, store::StoreError& error,
                      const std::function<store::StoreError()>& then = {})
{
    QString password;
    auto open = [&] {
        store::StoreError opened = source.open(password);
        return opened.isError() || !then ? opened : then();
    };
    error = open();
    while (error.kind == store::StoreError::Kind::Password) {
        const QString prompt =
            password.isEmpty()
                ? QCoreApplication::translate(
                      "EntryTransfer", "The Microsoft Access database\n%1\n\nis protected by a "
                                       "database password. Type the password to read its entries.")
                : QCoreApplication::translate(
                      "EntryTransfer", "The password typed is not the password of the Microsoft "
                                       "Access database\n%1\n\nPasswords tell capital letters from "
                                       "small ones. Type it again, or choose Cancel.");
        if (!InputPassword(prompt.arg(store::nativePath(source.path())), ProgramTitle(),
                           password)) {
            return false;
        }
        error = open();
    }
    return true;
}

// Whatever stopped a conversion, a row of the Access file that could not be read or the new
// file that could not be written, the Access file is as it was, and without an entry file
// the program cannot go on.
QString conversionFailed(const store::StoreError& error)
{
    return QCoreApplication::translate(
               "AccessConversion",
               "Tovrel 95 cannot use the entry file\n%1\n\n%2\n\nThe file has not been "
               "changed.%3\n\nTovrel 95 will now close.")
        .arg(error.file, error.cause,
             error.temporary
                 ? QCoreApplication::translate("AccessConversion", "\n\nTry again in a moment.")
                 : QString());
}

} // namespace

bool ConvertAccessEntryFile(const QString& file)
{
    if (transfer::sourceKind(file) != transfer::SourceKind::Access) {
        return true;
    }
    transfer::AccessSource source(file);
    store::StoreError error;
    if (!openWithPassword(source, error, [&] { return source.useEntryTable(); })) {
        return false;
    }
    if (error.isError()) {
        ReportAndEnd(error);
        return false;
    }
    const qint64 entries = source.total();
    const QString backup = QFileInfo(transfer::accessBackupName(file)).fileName();
    const QString prompt =
        QCoreApplication::translate(
            "AccessConversion",
            "The entry file\n%1\n\nis a Microsoft Access database, the kind of file earlier "
            "versions of Tovrel 95 kept their entries in.\n\nTovrel 95 can copy its %2 into a "
            "new email.mdb and keep the Access file beside it, unchanged, as %3.\n\nChoose OK "
            "to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.")
            .arg(store::nativePath(file), entriesWord(entries), backup);
    if (MsgBox(prompt, OkCancel, ProgramTitle()) != AnswerOk) {
        return false;
    }
    transfer::ConversionResult result;
    {
        CopyProgressDialog progress(nullptr,
                                    QCoreApplication::translate("AccessConversion",
                                                                "Copying the entries of the Access "
                                                                "database..."),
                                    entries, true);
        result = transfer::convertAccessFile(source, progress.callback(), progress.stopped());
    }
    // Cancel here ends the program as Cancel in the question does: the file as it was.
    if (result.stopped) {
        return false;
    }
    if (result.error.isError()) {
        ReportError(conversionFailed(result.error));
        return false;
    }
    if (const QString replaced = replacedWords(result.replacedCharacters); !replaced.isEmpty()) {
        MsgBox(QCoreApplication::translate(
                   "AccessConversion",
                   "The entries of the Access database have been copied into\n%1\n\n%2")
                   .arg(store::nativePath(file), replaced),
               OkOnly, ProgramTitle());
    }
    return true;
}

void setCopyProgressDelay(int ms) { progressDelaySlot() = ms; }

void setImportFileChooser(ImportFileChooser chooser) { chooserSlot() = std::move(chooser); }

namespace {

// The dialog that asks where the entries are: for an Access file the table and its two
// fields, for a CSV file its separator, whether the first row names the columns, and the two
// columns, which must differ.
struct FieldQuestion {
    QString intro;
    QStringList tables;                                         // none for a CSV file
    std::function<QStringList(int table, bool named)> fieldsOf; // `named`: CSV header row
    bool offerHeader = false;
    // A CSV file's: the separators offered, the file read anew with the one chosen (true
    // when its first row then looks like names), and the line under the columns: how many
    // entries there are, or why there are none.
    QStringList separators;
    std::function<bool(int separator)> reread;
    std::function<QString(bool named)> note;
    // What the user chose:
    bool header = false;
    int separator = 0;
    int table = 0;
    int title = 0;
    int text = 1;
};

bool askFields(QWidget* parent, FieldQuestion& question)
{
    QDialog dialog(parent);
    Ui::FrmImportFields ui;
    ui.setupUi(&dialog);
    // Said with the caption: which file the columns are chosen in.
    dialog.setAccessibleDescription(question.intro);
    ui.intro->setText(question.intro);
    QComboBox* tableBox = ui.table;
    QCheckBox* headerBox = ui.header;
    QComboBox* titleBox = ui.titleField;
    QComboBox* textBox = ui.textField;
    QComboBox* separatorBox = ui.separator;
    QLabel* note = ui.note;
    QDialogButtonBox* buttons = ui.buttons;
    // An Access file is asked for its table, a CSV file for its separator and header row.
    ui.form->setRowVisible(tableBox, !question.offerHeader);
    ui.form->setRowVisible(separatorBox, question.offerHeader);
    ui.form->setRowVisible(headerBox, question.offerHeader);
    note->setVisible(question.offerHeader);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setIcon(QIcon());
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto pick = [](QComboBox* box, const QString& name, int fallback) {
        // Names match without regard to case, as Access matches them.
        const int at = name.isEmpty() ? -1 : box->findText(name, Qt::MatchFixedString);
        box->setCurrentIndex(at >= 0 ? at : std::min(fallback, box->count() - 1));
    };
    // A CSV file's entries come from two columns: one column for both would make every
    // record an entry named as its text.
    auto checkColumns = [&] {
        if (!question.offerHeader) {
            return;
        }
        const bool same = titleBox->currentIndex() == textBox->currentIndex();
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!same);
        QString words = question.note(headerBox->isChecked());
        if (same && titleBox->count() > 0) {
            words += u'\n' + QCoreApplication::translate("ImportEntries",
                                                         "Name and text are to come from the "
                                                         "same column: choose another for one "
                                                         "of them.");
        }
        note->setText(words);
    };
    // `title` and `text` are the fields taken where no field has the name Title or Text.
    auto fillFields = [&](int title, int text) {
        titleBox->clear();
        textBox->clear();
        const QStringList fields =
            question.fieldsOf(tableBox->currentIndex(), headerBox->isChecked());
        titleBox->addItems(fields);
        textBox->addItems(fields);
        const bool named = !question.offerHeader || headerBox->isChecked();
        pick(titleBox, named ? QStringLiteral("Title") : QString(), title);
        pick(textBox, named ? QStringLiteral("Text") : QString(), text);
        checkColumns();
    };
    tableBox->addItems(question.tables);
    tableBox->setCurrentIndex(question.table);
    separatorBox->addItems(question.separators);
    separatorBox->setCurrentIndex(question.separator);
    headerBox->setChecked(question.header);
    QObject::connect(tableBox, &QComboBox::currentIndexChanged, &dialog, [&] { fillFields(0, 1); });
    // Another separator makes other columns, and maybe a first row of names where there was
    // none.
    QObject::connect(separatorBox, &QComboBox::currentIndexChanged, &dialog, [&](int chosen) {
        const bool named = question.reread(chosen);
        {
            const QSignalBlocker quiet(headerBox);
            headerBox->setChecked(named);
        }
        fillFields(0, 1);
    });
    // The columns chosen stay chosen when only their names change.
    QObject::connect(headerBox, &QCheckBox::toggled, &dialog,
                     [&] { fillFields(titleBox->currentIndex(), textBox->currentIndex()); });
    QObject::connect(titleBox, &QComboBox::currentIndexChanged, &dialog, checkColumns);
    QObject::connect(textBox, &QComboBox::currentIndexChanged, &dialog, checkColumns);
    fillFields(0, 1);

    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    question.table = tableBox->currentIndex();
    question.separator = separatorBox->currentIndex();
    question.header = headerBox->isChecked();
    question.title = titleBox->currentIndex();
    question.text = textBox->currentIndex();
    return true;
}

// A CSV file's first row as the names of its columns, or, when it is an entry, as numbered
// columns that show what they begin with.
QStringList csvColumnNames(const transfer::CsvColumns& columns, bool named)
{
    QStringList names;
    for (int i = 0; i < columns.columns; ++i) {
        QString start = columns.firstRow.value(i).simplified();
        if (named && !start.isEmpty()) {
            names.append(columns.firstRow.at(i));
            continue;
        }
        if (start.size() > 30) {
            start = start.left(29) + QChar(0x2026);
        }
        names.append(QCoreApplication::translate("ImportEntries", "Column %1: %2")
                         .arg(i + 1)
                         .arg(start)
                         .trimmed());
    }
    return names;
}

// What the user can do about a file whose text could not be read.
QString importAdvice(const store::StoreError& error)
{
    if (error.kind != store::StoreError::Kind::Encoding) {
        return {};
    }
    return QStringLiteral("\n\n") +
           QCoreApplication::translate("ImportEntries",
                                       "Open the file in the program that made it, save it as "
                                       "CSV UTF-8 (in a text editor: with the encoding UTF-8), "
                                       "and import it again.");
}

int columnNamed(const QStringList& row, const QString& name)
{
    for (int i = 0; i < row.size(); ++i) {
        if (row.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

bool ChooseAccessFields(QWidget* parent, transfer::AccessSource& source)
{
    QList<transfer::SourceTable> tables = source.tables();
    tables.removeIf([](const transfer::SourceTable& table) { return table.fields.isEmpty(); });
    if (tables.isEmpty()) {
        ReportError(QCoreApplication::translate(
                        "ImportEntries",
                        "The Access database\n%1\n\nhas no table with a text or memo "
                        "field, so it holds nothing to import.")
                        .arg(store::nativePath(source.path())));
        return false;
    }
    FieldQuestion question;
    question.intro =
        QCoreApplication::translate("ImportEntries", "Choose where the entries are in\n%1")
            .arg(store::nativePath(source.path()));
    for (const transfer::SourceTable& table : tables) {
        question.tables.append(table.name);
        if (table.name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0) {
            question.table = int(question.tables.size()) - 1;
        }
    }
    question.fieldsOf = [&](int table, bool) {
        return tables.at(table).fields;
    };
    if (!askFields(parent, question)) {
        return false;
    }
    const transfer::SourceTable& chosen = tables.at(question.table);
    source.setFields(chosen.name, chosen.fields.at(question.title),
                     chosen.fields.at(question.text));
    return true;
}

bool ChooseCsvColumns(QWidget* parent, transfer::CsvSource& source,
                      const transfer::CsvColumns& columns)
{
    const QString& path = source.path();
    transfer::CsvColumns read = columns;
    FieldQuestion question;
    question.intro = QCoreApplication::translate("ImportEntries",
                                                 "Choose the columns that hold the entries in\n%1")
                         .arg(store::nativePath(path));
    question.offerHeader = true;
    question.header = read.headerDetected;
    //: The characters that may separate the fields of a CSV file: "Tab" is the tab character
    question.separators = {QCoreApplication::translate("ImportEntries", "Comma"),
                           QCoreApplication::translate("ImportEntries", "Semicolon"),
                           QCoreApplication::translate("ImportEntries", "Tab")};
    const auto separators = std::begin(transfer::kCsvSeparators);
    question.separator =
        int(std::find(separators, std::end(transfer::kCsvSeparators), read.separator.unicode()) -
            separators);
    question.fieldsOf = [&](int, bool named) {
        return read.error.isError() ? QStringList() : csvColumnNames(read, named);
    };
    question.reread = [&](int separator) {
        read = source.inspect(QChar(transfer::kCsvSeparators[separator]));
        return read.headerDetected;
    };
    question.note = [&](bool named) {
        if (read.error.isError()) {
            return read.error.cause;
        }
        // Counted apart: lupdate loses its way in a template argument inside translate().
        const int entries = int(std::min(read.records - (named ? 1 : 0), qint64(INT_MAX)));
        return QCoreApplication::translate("ImportEntries", "Entries to import: %n", nullptr,
                                           entries);
    };
    if (!askFields(parent, question)) {
        return false;
    }
    source.setColumns(QChar(transfer::kCsvSeparators[question.separator]), question.header,
                      question.title, question.text);
    return true;
}

QString AskImportFile(QWidget* parent)
{
    if (const ImportFileChooser& chooser = chooserSlot()) {
        return chooser(parent);
    }
    return askFileName(parent, QCoreApplication::translate("ImportEntries", "Import Entries"),
                       //: The file dialog's filters: the patterns in brackets and the ;; between
                       //: two filters stay as they are
                       QCoreApplication::translate(
                           "ImportEntries", "Entry, Access and CSV files (*.mdb *.accdb *.csv);;"
                                            "All files (*)"),
                       FileQuestion::Open);
}

bool ImportEntries(QWidget* parent, const QString& entryFile)
{
    const QString path = AskImportFile(parent);
    return !path.isEmpty() && ImportEntriesFrom(parent, entryFile, path);
}

bool ImportEntriesFrom(QWidget* parent, const QString& entryFile, const QString& path)
{
    const std::unique_ptr<transfer::EntrySource> source = transfer::makeSource(path);
    if (auto* csv = dynamic_cast<transfer::CsvSource*>(source.get())) {
        const transfer::CsvColumns columns = csv->inspect();
        if (columns.error.isError()) {
            ReportError(QCoreApplication::translate("ImportEntries",
                                                    "Tovrel 95 cannot import from\n%1\n\n%2%3")
                            .arg(store::nativePath(path), columns.error.cause,
                                 importAdvice(columns.error)));
            return false;
        }
        const int title = columnNamed(columns.firstRow, QStringLiteral("Title"));
        const int text = columnNamed(columns.firstRow, QStringLiteral("Text"));
        if (columns.headerDetected && title >= 0 && text >= 0) {
            csv->setColumns(columns.separator, true, title, text);
        } else if (!ChooseCsvColumns(parent, *csv, columns)) {
            return false;
        }
    } else if (auto* access = dynamic_cast<transfer::AccessSource*>(source.get())) {
        store::StoreError error;
        if (!openWithPassword(*access, error)) {
            return false;
        }
        if (error.isError()) {
            ReportError(QCoreApplication::translate("ImportEntries",
                                                    "Tovrel 95 cannot import from\n%1\n\n%2")
                            .arg(error.file, error.cause));
            return false;
        }
        QString table = QStringLiteral("Main");
        QString title = QStringLiteral("Title");
        QString text = QStringLiteral("Text");
        if (access->findFields(table, title, text)) {
            access->setFields(table, title, text);
        } else if (!ChooseAccessFields(parent, *access)) {
            return false;
        }
    }
    // An Access table says how many rows it has; the others say so as they are read.
    const qint64 total = source->kind() == transfer::SourceKind::Access ? source->total() : 0;
    transfer::ImportResult result;
    {
        CopyProgressDialog progress(
            parent, QCoreApplication::translate("ImportEntries", "Importing entries..."), total);
        result = transfer::importFile(entryFile, *source, progress.callback());
    }
    if (result.error.isError()) {
        const QString where = causeBeside(result.error, path);
        ReportError(QCoreApplication::translate(
                        "ImportEntries", "Tovrel 95 could not import the entries of\n%1\n\n%2\n\n"
                                         "No entry has been added.%3")
                        .arg(store::nativePath(path), where, importAdvice(result.error)));
        return false;
    }
    const QString replaced = replacedWords(result.replacedCharacters);
    MsgBox(QCoreApplication::translate(
               "ImportEntries", "Entries imported from\n%1\n\nAdded: %2\nAlready there, not added "
                                "again: %3%4")
               .arg(store::nativePath(path), entriesWord(result.added),
                    entriesWord(result.alreadyThere),
                    replaced.isEmpty() ? QString() : QStringLiteral("\n\n") + replaced),
           OkOnly, ProgramTitle());
    return result.added > 0;
}

bool ExportEntries(QWidget* parent, const QString& entryFile)
{
    //: A filter of the file dialog: the pattern in brackets stays as it is
    const QString entryFilter =
        QCoreApplication::translate("ExportEntries", "Tovrel 95 entry files (*.mdb)");
    const QString csvFilter =
        QCoreApplication::translate("ExportEntries", "CSV files, UTF-8 (*.csv)");
    QString filter = entryFilter;
    QString path =
        askFileName(parent, QCoreApplication::translate("ExportEntries", "Export Entries"),
                    entryFilter + QStringLiteral(";;") + csvFilter, FileQuestion::Save, &filter);
    if (path.isEmpty()) {
        return false;
    }
    const QString chosen = path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool csv =
        suffix == QLatin1String("csv") || (suffix != QLatin1String("mdb") && filter == csvFilter);
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("mdb")) {
        // Import reads a file by its ending: under any other one the file would later be
        // taken for something it is not.
        path += csv ? QStringLiteral(".csv") : QStringLiteral(".mdb");
    }
    // The dialog asked about the name it gave back when that names a file; not about a name
    // completed here, nor about a link to nothing, which is replaced just the same.
    const QFileInfo target(path);
    const bool dialogAsked = path == chosen && target.exists();
    if (!dialogAsked && (target.exists() || target.isSymLink())) {
        const QString link =
            target.isSymLink() && !target.exists()
                ? QCoreApplication::translate(
                      "ExportEntries",
                      "\n\nIt is a link to %1, which does not exist. The link itself "
                      "is replaced; nothing is written where it points.")
                      .arg(QDir::toNativeSeparators(target.symLinkTarget()))
                : QString();
        if (MsgBox(QCoreApplication::translate("ExportEntries",
                                               "%1 already exists.%2\n\nDo you want to replace it?")
                       .arg(store::nativePath(path), link),
                   OkCancel, ProgramTitle()) != AnswerOk) {
            return false;
        }
    }
    // A file there now has been agreed to; one that appears meanwhile is left alone.
    const bool replace = target.exists() || target.isSymLink();
    auto exportAll = [&](transfer::ForeignBytes foreign) {
        CopyProgressDialog progress(
            parent, QCoreApplication::translate("ExportEntries", "Exporting entries..."), 0);
        return transfer::exportFile(
            entryFile, path, csv ? transfer::ExportFormat::Csv : transfer::ExportFormat::EntryFile,
            replace, progress.callback(), foreign);
    };
    transfer::ExportResult result = exportAll(transfer::ForeignBytes::Refuse);
    if (csv && result.error.isError() && result.foreignEntries > 0) {
        // Nothing is written yet: the user decides whether those bytes may change.
        const QString question =
            QCoreApplication::translate(
                "ExportEntries",
                "%1 hold characters that a CSV file cannot keep: their names or texts hold "
                "bytes that are not UTF-8 text, as another program may have stored them. The "
                "first is \"%2\".\n\nChoose OK to export them with those bytes replaced by "
                "\uFFFD, the replacement character, or Cancel to export nothing. Export as a "
                "Tovrel 95 entry file (.mdb) keeps every byte as it is.")
                .arg(entriesWord(result.foreignEntries), result.firstForeign);
        if (MsgBox(question, OkCancel, ProgramTitle()) != AnswerOk) {
            return false;
        }
        result = exportAll(transfer::ForeignBytes::Replace);
    }
    if (result.error.isError()) {
        const QString where = causeBeside(result.error, path);
        ReportError(QCoreApplication::translate(
                        "ExportEntries", "Tovrel 95 could not export the entries to\n%1\n\n%2\n\n"
                                         "No file has been written.")
                        .arg(store::nativePath(path), where));
        return false;
    }
    QString replaced;
    if (result.foreignEntries > 0) {
        replaced = QCoreApplication::translate("ExportEntries",
                                               "\n\nIn %1, bytes that are not UTF-8 text were "
                                               "written as \uFFFD.")
                       .arg(entriesWord(result.foreignEntries));
    }
    MsgBox(QCoreApplication::translate("ExportEntries", "Entries exported to\n%1\n\nExported: %2%3")
               .arg(store::nativePath(path), entriesWord(result.entries), replaced),
           OkOnly, ProgramTitle());
    return true;
}
