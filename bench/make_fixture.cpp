// Writes an entry file for the benchmarks with `count` entries in order. Each name is written
// as people write them, in several scripts, 20 to 40 characters, and ends in the entry's
// number (see makeTitle); each text is about `textBytes` bytes of varied words over several
// lines, with some non-ASCII letters, so the file is laid out the way a real collection is.
// The same arguments always give the same file. `kind` says how the file begins: "program"
// (the default) as the program creates it, every table and index included; "plain" as another
// tool would make it, table Main alone. Names "ascii" are the benchmarks' earlier names,
// "Entry 000123 ..." and an English subject, for figures beside the earlier ones.
//
//     bench_make_fixture <file> <count> <textBytes> [program|plain] [people|ascii]

#include "entry_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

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

// Names as people write them: words of the subject in their own script, and the entry's
// number, so that a query of digits finds a few lines at the top. About half are plain
// ASCII, 38% accented Latin (each with at least one accented letter), 8% Cyrillic, 6% Chinese,
// Japanese or Korean, and a few have an emoji; 20 to 40 characters each. No name holds an "x"
// or a letter that folds to one: the find benchmark types it as a letter no name has.
struct Script {
    int percent;
    std::vector<const char*> words;
    // Words with a letter beyond ASCII; a name of this script holds at least one.
    std::vector<const char*> marked;
};

const std::array<Script, 4>& scripts()
{
    static const std::array<Script, 4> all = {{
        {48,
         {"Order",    "confirmation", "Meeting", "on",        "Monday",  "Invoice",    "reminder",
          "Thanks",   "for",          "your",    "help",      "Out",     "of",         "office",
          "Price",    "list",         "2024",    "Support",   "answer",  "Delivery",   "delayed",
          "Welcome",  "aboard",       "Holiday", "greetings", "Account", "details",    "Follow-up",
          "call",     "Quotation",    "request", "Password",  "reset",   "Newsletter", "sign-up",
          "Change",   "address",      "Re:",     "Fwd:",      "URGENT",  "team",       "project",
          "update",   "contract",     "renewal", "Refund",    "Booking", "Friday",     "quick",
          "question", "about",        "the",     "offer",     "and",     "Q3",         "report"},
         {}},
        {38,
         {"Facture",    "de",     "la",    "semaine", "prochaine", "client",
          "Merci",      "pour",   "votre", "aide",    "Relance",   "paiement",
          "Demande",    "devis",  "der",   "Adresse", "Termin",    "Woche",
          "Bestellung", "pedido", "Envío", "para",    "Faktura",   "Spotkanie",
          "od",         "Tilbud", "till",  "kund",    "und",       "y",
          "i",          "et",     "Herr",  "Frau",    "Sr.",       "Mme"},
         {"Réunion",   "Café",        "été",         "Reçu",      "Déménagement",
          "Réponse",   "année",       "Être",        "équipe",    "Noël",
          "à",         "Bestätigung", "Grüße",       "Straße",    "Müller",
          "Änderung",  "nächste",     "Überweisung", "Rückfrage", "Öffnungszeiten",
          "Reunión",   "mañana",      "Información", "García",    "Cotización",
          "Señora",    "Zażółć",      "Łódź",        "Dziękuję",  "Škoda",
          "Dvořák",    "Žádost",      "Děkuji",      "Promoção",  "Atenção",
          "Orçamento", "São",         "Øresund",     "Ålesund",   "Hälsningar",
          "Møde",      "Teşekkürler", "Toplantı",    "İstanbul",  "Köszönöm",
          "Cảm ơn",    "Hà Nội",      "Thông báo",   "Mulțumesc", "ÉTÉ",
          "CAFÉ",      "naïve",       "Ærø",         "ﬁnale"}},
        {8,
         {"Подтверждение", "заказа",     "Встреча", "на",      "следующей", "неделе",
          "Напоминание",   "Спасибо",    "за",      "помощь",  "Доставка",  "задерживается",
          "Добро",         "пожаловать", "Ответ",   "клиенту", "Договор",   "Україна",
          "Дякую",         "Здравей",    "СРОЧНО",  "и",       "по"},
         {"Счёт", "Йошкар-Ола", "Київ", "Ђорђе", "её", "ЁЛКА", "Чайковский"}},
        {6,
         {"订单确认",         "下周会议",
          "发票提醒",         "感谢您的帮助",
          "不在办公室",       "价格表",
          "客户支持",         "交货延迟",
          "欢迎加入",         "节日问候",
          "ご注文の確認",     "来週の会議",
          "請求書のお知らせ", "ありがとうございます",
          "お問い合わせ",     "ｶﾀﾛｸﾞ",
          "カタログ",         "주문 확인",
          "회의 안내",        "감사합니다",
          "见积书",           "１２月"},
         {}},
    }};
    return all;
}

constexpr std::array kEmoji = {"🎉", "✅", "📎", "😀", "🚚", "❤️", "👍🏽", "🇩🇪", "☕"};

size_t characters(const std::string& text)
{
    size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

std::string makeTitle(Random& random, int index)
{
    char number[16];
    std::snprintf(number, sizeof number, " %06d", index);
    const size_t length = 20 + random.below(21);
    size_t roll = random.below(100);
    const Script* script = &scripts().back();
    for (const Script& each : scripts()) {
        if (roll < size_t(each.percent)) {
            script = &each;
            break;
        }
        roll -= size_t(each.percent);
    }
    // Room for the number, and for an emoji in about one name in thirty.
    const std::string emoji = random.below(30) == 0 ? kEmoji[random.below(kEmoji.size())] : "";
    const size_t room = length - characters(number) - (emoji.empty() ? 0 : 1 + characters(emoji));
    // A script with accented words has one in about one word in three, and at least one in
    // every name: where none came, one goes in among the words, the last ones making room.
    std::vector<std::string> words;
    size_t used = 0;
    bool hasMarked = false;
    for (int tries = 0; tries < 30;) {
        const bool marked = !script->marked.empty() && random.below(3) == 0;
        const std::vector<const char*>& from = marked ? script->marked : script->words;
        const std::string word = from[random.below(from.size())];
        const size_t wanted = used + (words.empty() ? 0 : 1) + characters(word);
        if (wanted > room) {
            tries += !words.empty();
            continue;
        }
        words.push_back(word);
        used = wanted;
        hasMarked = hasMarked || marked;
    }
    if (!script->marked.empty() && !hasMarked) {
        const std::string word = script->marked[random.below(script->marked.size())];
        while (!words.empty() && used + 1 + characters(word) > room) {
            used -= characters(words.back()) + (words.size() > 1 ? 1 : 0);
            words.pop_back();
        }
        used += (words.empty() ? 0 : 1) + characters(word);
        words.insert(words.begin() + std::ptrdiff_t(random.below(words.size() + 1)), word);
    }
    std::string title;
    for (const std::string& word : words) {
        title += title.empty() ? word : " " + word;
    }
    // Padded with dots where the words left the name short of 20 characters.
    const size_t least = 20 - (length - room);
    for (; used < least; ++used) {
        title += '.';
    }
    title += number;
    if (!emoji.empty()) {
        title += " " + emoji;
    }
    return title;
}

// The names the benchmarks had before, all ASCII: "Entry 000123 " and one of 16 subjects,
// about 30 characters.
std::string makeAsciiTitle(int index)
{
    static constexpr std::array kSubjects = {
        "Order confirmation", "Meeting next week", "Invoice reminder",   "Thanks for your help",
        "Out of office",      "Price list 2024",   "Support answer",     "Delivery delayed",
        "Welcome aboard",     "Holiday greetings", "Account details",    "Follow-up call",
        "Quotation request",  "Password reset",    "Newsletter sign-up", "Change of address",
    };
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
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: bench_make_fixture <file> <count> <textBytes> "
                             "[program|plain] [people|ascii]\n");
        return 2;
    }
    const char* path = argv[1];
    const int count = std::atoi(argv[2]);
    const long textBytes = std::atol(argv[3]);
    const std::string kind = argc >= 5 ? argv[4] : "program";
    const std::string nameKind = argc >= 6 ? argv[5] : "people";
    if (count < 1 || textBytes < 10 || (kind != "program" && kind != "plain") ||
        (nameKind != "people" && nameKind != "ascii")) {
        std::fprintf(stderr, "bench_make_fixture: count >= 1, textBytes >= 10, a kind of "
                             "program or plain and names of people or ascii please\n");
        return 2;
    }
    const bool asciiNames = nameKind == "ascii";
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
    // The names from a sequence of their own, so that the texts are the same with either kind.
    Random names{0xD1B54A32D192ED03ull};
    for (int i = 1; ok && i <= count; ++i) {
        const std::string title = asciiNames ? makeAsciiTitle(i) : makeTitle(names, i);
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
