#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QTest>

// Texts with every kind of character a stored entry may hold: spaces and line breaks of every
// kind, CR LF, U+FEFF, noncharacters, surrogate pairs, controls, NUL. Tests of every road an
// entry takes (typing, the clipboard, export and import) use the same ones.
namespace awkward {

// Every character as written, a leading U+FEFF too (QString::fromUtf16 would take it for a
// byte order mark).
inline QString u(const char16_t* text) { return QStringView(text).toString(); }

struct Text {
    const char* what;
    QString name;
    QString text;
};

// The awkward texts, each as a name and as a text.
inline QList<Text> texts()
{
    // clang-format off
    return {
        {"spaces of every kind",
         u(u"No\u00A0break\u2007figure"), u(u"Dear\u00A0Sir,\u2002en\u2003em\u2009thin"
                                           u"\u202Fnarrow\u3000ideographic\u205Fmath\u00A0\u00A0")},
        {"line breaks of every kind",
         u(u"Breaks"), u(u"crlf\r\nlf\ncr\rnel\u0085ls\u2028ps\u2029vt\u000Bff\u000Cend")},
        {"CR LF throughout, blank line, break at the end",
         u(u"Letter"), u(u"Line one\r\nLine two\r\n\r\nRegards\r\n")},
        {"CR and LF in unusual pairs",
         u(u"Pairs"), u(u"a\r\r\nb\n\rc\n\r\n")},
        {"U+FEFF at the start and inside",
         u(u"\uFEFFBOM name"), u(u"\uFEFFstarts\uFEFFinside\uFEFF")},
        {"noncharacters",
         u(u"\uFDD0name\uFDEF"), u(u"x\uFDD0y\uFDD1z\uFFFEw\uFFFF\uFDD0")},
        {"combining marks",
         u(u"Cafe\u0301"), u(u"e\u0301le\u0300ve, A\u030A\u0323, \u0301 alone, n\u0303\u0303")},
        {"surrogate pairs and emoji",
         u(u"\U0001F600 smile"), u(u"\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D"
                                       u"\U0001F467 \U0001F1EB\U0001F1F7 \U0001D11E \U00010348")},
        {"right-to-left text and marks",
         u(u"\u200F\u05E9\u05DC\u05D5\u05DD"), u(u"\u202Bembedded\u202C \u2067isolate\u2069 "
                                                  u"\u200Emark \u0645\u0631\u062D\u0628\u0627")},
        {"joiners and invisible characters",
         u(u"in\u200Dside"), u(u"\u200Dstart, non\u200Cjoiner, word\u2060joiner, "
                                   u"soft\u00ADhyphen, zero\u200Bwidth, \u2062invisible")},
        {"tabs and control characters",
         u(u"tab\there"), u(u"col1\tcol2\t\tcol3\u001Besc\u0007bel\u007Fdel")},
        {"NUL inside",
         QStringView(u"nul\0name", 8).toString(), QStringView(u"before\0after\0", 13).toString()},
        {"replacement and object characters",
         u(u"\uFFFC object"), u(u"\uFFFD\uFFFC\uFFFD")},
        {"only line breaks",
         u(u" "), u(u"\r\n\n\r\u2029")},
        {"empty",
         u(u""), u(u"")},
    };
    // clang-format on
}

// The same as a QtTest table: columns "name" and "text", a row each.
inline void addRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (const Text& t : texts()) {
        QTest::newRow(t.what) << t.name << t.text;
    }
}

} // namespace awkward
