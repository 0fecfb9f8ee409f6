#pragma once

#include <QString>

namespace access_reader {

// What kept an Access file from being read, in words a user can act on. The reader shows
// nothing and knows nothing of entry files: whoever asked turns this into a report of its own.
struct AccessError {
    enum class Kind {
        None,
        Open,     // the file cannot be read as an Access database at all
        Read,     // a table, or a row of it, cannot be read
        Password, // the database opens only with its password, not given or wrong
    };

    Kind kind = Kind::None;
    QString file; // as it was given to the reader
    QString cause;

    bool isError() const { return kind != Kind::None; }
};

} // namespace access_reader
