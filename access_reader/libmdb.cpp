/*
 * Loads libmdb at run time and fills a table of pointers to its functions. The first OpenLibmdb
 * call runs open, which loads the library and has find look up each name; later calls reuse that
 * outcome, success or failure, without another attempt. An empty why is the mark of success, so a
 * step that fails must write it.
 */
#include "libmdb.h"

#include <dlfcn.h>

namespace access_reader {

namespace {

struct Opened {
    Libmdb functions{};
    QString why; // empty when the library and every function were found
};

template <class F> void find(void* library, const char* name, F& function, QString& why)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    // Only the first missing name is reported: once why holds text, later lookups still run but
    // leave it alone.
    if (!function && why.isEmpty()) {
        why = QStringLiteral("%1 lacks the function %2.")
                  .arg(QLatin1String(TOVREL_LIBMDB_SONAME), QLatin1String(name));
    }
}

Opened open()
{
    Opened opened;
    // Local: its names stay out of the way of every other library's.
    void* library = ::dlopen(TOVREL_LIBMDB_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror clears its message when read and may return null, so it is called once and the
        // result kept.
        const char* cause = ::dlerror();
        opened.why = QStringLiteral("The reader of Access files, %1, cannot be loaded: %2.")
                         .arg(QLatin1String(TOVREL_LIBMDB_SONAME),
                              cause ? QString::fromLocal8Bit(cause) : QStringLiteral("not found"));
        return opened;
    }
    Libmdb& f = opened.functions;
    QString& why = opened.why;
    find(library, "mdb_open", f.open, why);
    find(library, "mdb_close", f.close, why);
    find(library, "mdb_read_table", f.read_table, why);
    find(library, "mdb_read_columns", f.read_columns, why);
    find(library, "mdb_free_tabledef", f.free_tabledef, why);
    find(library, "mdb_bind_column_by_name", f.bind_column_by_name, why);
    find(library, "mdb_rewind_table", f.rewind_table, why);
    find(library, "mdb_fetch_row", f.fetch_row, why);
    find(library, "mdb_is_user_table", f.is_user_table, why);
    find(library, "mdb_read_alt_pg", f.read_alt_pg, why);
    return opened;
}

} // namespace

const Libmdb* OpenLibmdb(QString& why)
{
    static const Opened opened = open();
    why = opened.why;
    return why.isEmpty() ? &opened.functions : nullptr;
}

} // namespace access_reader
