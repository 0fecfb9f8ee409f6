// Writes an entry file for the benchmarks with `count` entries in order. Each name reads
// "Entry 000123 ..." (about 30 characters); each text is about `textBytes` bytes of varied
// words over several lines, with some non-ASCII letters, so the file is laid out the way a real
// collection is. The same arguments always give the same file. `kind` says how the file
// begins: "program" (the default) as the program creates it, every table and index included;
// "plain" as another tool would make it, table Main alone.
//
//     bench_make_fixture <file> <count> <textBytes> [program|plain]

#include "entry_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>

namespace {

constexpr std::array kSubjects = {
    "Order confirmation", "Meeting next week", "Invoice reminder",   "Thanks for your help",
    "Out of office",      "Price list 2024",   "Support answer",     "Delivery delayed",
    "Welcome aboard",     "Holiday greetings", "Account details",    "Follow-up call",
    "Quotation request",  "Password reset",    "Newsletter sign-up", "Change of address",
};

constexpr std::array kWords = {
    "the",       "order",    "will",     "be",       "shipped", "within",  "three",    "working",
    "days",      "please",   "find",     "attached", "invoice", "for",     "your",     "records",
    "we",        "are",      "happy",    "to",       "help",    "with",    "any",      "question",
    "regarding", "account",  "kind",     "regards",  "meeting", "agenda",  "Tuesday",  "office",
    "customer",  "service",  "number",   "delivery", "address", "payment", "received", "thank",
    "you",       "again",    "Müller",   "café",     "naïve",   "Øresund", "Škoda",    "€20",
    "–",         "schedule", "contract", "renewal",  "support", "team",    "update",   "price",
};

// A fixed sequence, so every run of the benchmark reads the same file.
struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    size_t below(size_t n) { return size_t(next() % n); }
};

std::string makeTitle(int index)
{
    char number[32];
    std::snprintf(number, sizeof number, "Entry %06d ", index);
    std::string title = number;
    title += kSubjects[size_t(index) % kSubjects.size()];
    title.resize(30, ' ');
    while (!title.empty() && title.back() == ' ') {
        title.pop_back();
    }
    return title;
}

// Words in lines of up to about 70 bytes, a blank line now and then, until the text is
// within 10% either side of `bytes`.
std::string makeText(Random& random, size_t bytes)
{
    const size_t target = bytes - bytes / 10 + random.below(bytes / 5 + 1);
    std::string text = "Hello,\n\n";
    size_t lineLength = 0;
    while (text.size() < target) {
        const std::string word = kWords[random.below(kWords.size())];
        if (lineLength + word.size() > 70) {
            text += random.below(6) == 0 ? ".\n\n" : "\n";
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

bool exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "bench_make_fixture: %s: %s\n", sql, message);
        sqlite3_free(message);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: bench_make_fixture <file> <count> <textBytes> [program|plain]\n");
        return 2;
    }
    const char* path = argv[1];
    const int count = std::atoi(argv[2]);
    const long textBytes = std::atol(argv[3]);
    const std::string kind = argc == 5 ? argv[4] : "program";
    if (count < 1 || textBytes < 10 || (kind != "program" && kind != "plain")) {
        std::fprintf(stderr, "bench_make_fixture: count >= 1, textBytes >= 10 and a kind of "
                             "program or plain please\n");
        return 2;
    }
    std::remove(path);
    const bool asProgram = kind == "program";
    if (asProgram) {
        const store::StoreError error = store::createEntryFile(QString::fromLocal8Bit(path));
        if (error.isError()) {
            std::fprintf(stderr, "bench_make_fixture: %s\n", qPrintable(error.message()));
            return 1;
        }
    }

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "bench_make_fixture: cannot create %s\n", path);
        return 1;
    }
    // The file is thrown away if this fails, so there is nothing to keep safe while writing.
    // The program's file comes with its starter entry, which makes way for the fixture's.
    bool ok = exec(db, "PRAGMA journal_mode = OFF") && exec(db, "PRAGMA synchronous = OFF") &&
              (asProgram ? exec(db, "DELETE FROM Main")
                         : exec(db, "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "Title TEXT NOT NULL DEFAULT '', Text TEXT NOT NULL "
                                    "DEFAULT '')")) &&
              exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    Random random{0x9E3779B97F4A7C15ull};
    for (int i = 1; ok && i <= count; ++i) {
        const std::string title = makeTitle(i);
        const std::string text = makeText(random, size_t(textBytes));
        sqlite3_bind_text(insert, 1, title.data(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && exec(db, "COMMIT") && exec(db, "PRAGMA journal_mode = DELETE");
    if (!ok) {
        std::fprintf(stderr, "bench_make_fixture: writing %s failed: %s\n", path,
                     sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return ok ? 0 : 1;
}
