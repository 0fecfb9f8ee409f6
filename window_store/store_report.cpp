#include "store_report.h"

#include "store_error.h"

#include <QCoreApplication>

namespace window_services {

namespace {

QString later(const store::StoreError& error)
{
    return error.temporary
               ? QCoreApplication::translate("StoreErrorText", "\n\nTry again in a moment.")
               : QString();
}

} // namespace

QString StoreErrorText(const store::StoreError& error)
{
    using Kind = store::StoreError::Kind;
    const QString failure = error.failure();
    switch (error.kind) {
    case Kind::None:
        return {};
    case Kind::Open:
    case Kind::Password:
    case Kind::Read:
    case Kind::Encoding:
        return failure + later(error);
    case Kind::Write:
        return failure +
               QCoreApplication::translate("StoreErrorText",
                                           "\n\nWhat you typed is kept in the fields.") +
               later(error);
    case Kind::Removed:
        return failure + QCoreApplication::translate(
                             "StoreErrorText",
                             "\n\nWhat you typed is kept in the fields. New keeps it as a new "
                             "entry; Remove discards it.");
    case Kind::Changed:
        return failure + QCoreApplication::translate(
                             "StoreErrorText",
                             "\n\nWhat you typed is kept in the fields, and the entry keeps what "
                             "was stored there. New keeps your text as a new entry; Remove "
                             "discards your text and removes nothing from the file.");
    case Kind::Refused:
        return failure +
               QCoreApplication::translate(
                   "StoreErrorText",
                   "\n\nWhat you typed is kept in the fields; the entry in the file is as it was.");
    case Kind::NotRemoved:
        return RemovalErrorText(error);
    case Kind::OutOfDate:
        return failure + QCoreApplication::translate(
                             "StoreErrorText",
                             "\n\nThe list was out of date. It now shows the entries as the file "
                             "holds them; the clipboard is unchanged.");
    case Kind::ReadOnly:
        return failure + QCoreApplication::translate(
                             "StoreErrorText",
                             "\n\nName and Text cannot be changed now. Double-clicking a name in "
                             "the main window still copies its text.");
    }
    return {};
}

QString RemovalErrorText(const store::StoreError& error)
{
    const QString failure =
        QCoreApplication::translate("StoreErrorText",
                                    "Tovrel 95 did not remove the entry from\n%1\n\n%2")
            .arg(error.file, error.cause);
    if (error.temporary) {
        return failure + later(error);
    }
    return failure + QCoreApplication::translate(
                         "StoreErrorText",
                         "\n\nClose the edit window and open it again to see the entry as it is "
                         "now.");
}

void ReportError(const store::StoreError& error) { ReportError(StoreErrorText(error)); }

void ReportAndEnd(const store::StoreError& error)
{
    ReportError(StoreErrorText(error) +
                QCoreApplication::translate("StoreErrorText", "\n\nTovrel 95 will now close."));
}

} // namespace window_services
