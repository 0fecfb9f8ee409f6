#pragma once

#include <QByteArray>
#include <QString>

namespace access_reader {

// What the first page of a Jet or ACE file tells before libmdb reads the file.

// The database password that the first page of a Jet 4 file holds, empty where it has none.
QString jet4Password(QByteArray page);

// True where the first page gives a version after Jet 4: a file of Access 2007 or later.
bool laterThanJet4(const QByteArray& page);

// True where the first page is that of a file of Access 2007 or later that Access encrypted
// under a database password: its pages are then unreadable without that password.
bool aceEncrypted(QByteArray page);

} // namespace access_reader
