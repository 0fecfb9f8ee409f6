/*
 * Translates between a stored text and what a field shows, so that an edit, copy or paste touches
 * just the stored characters concerned. Both texts are reduced to keys in which a line break is
 * one U+2029, and the stored text's key comes with a table that turns key indexes back into stored
 * offsets. While the keys are equal, selection positions go straight through that table; after an
 * edit, changeBetween finds the span to splice. Names take a simpler path: flattened to one line,
 * then cut to fit.
 */
#include "field_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace field_text {

namespace {

constexpr QChar kBlockBreak = QChar::ParagraphSeparator;

bool isTextFieldBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// A stored text as it compares with the Text field, every line break one U+2029, and for
// each of its characters where it begins in `stored`; one more entry, stored.size(), closes
// the list.
QString keyWithStarts(const QString& stored, std::vector<qsizetype>& starts)
{
    QString key;
    key.reserve(stored.size());
    starts.clear();
    starts.reserve(size_t(stored.size()) + 1);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // Recorded before the LF of a CR LF is skipped: "a\r\nb" gives the starts 0, 1, 3, 4, so
        // key range 1 to 2 covers both stored characters.
        starts.push_back(i);
        const QChar c = stored.at(i);
        if (c == u'\r' && i + 1 < stored.size() && stored.at(i + 1) == u'\n') {
            ++i;
        }
        key.append(isTextFieldBreak(c) ? kBlockBreak : c);
    }
    // Lets a range end after the last character, and gives even an empty text one valid index.
    starts.push_back(stored.size());
    return key;
}

// The Text field's raw text as it compares with a stored text: U+2028 counts as a line break.
QString textFieldKeyOfShown(const QString& rawShown)
{
    QString key = rawShown;
    // One character for one, so key indexes stay equal to the field's cursor positions.
    key.replace(QChar::LineSeparator, kBlockBreak);
    return key;
}

QString asOneLine(QString text)
{
    // Must come before the loop, which would make two spaces of a CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0x0085) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

QString fitted(const QString& text, int room)
{
    if (text.size() <= room) {
        return text;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // Stays 0 when even the first character is too wide, as a surrogate pair is for a room of 1.
    qsizetype cut = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1 && next <= room;
         next = characters.toNextBoundary()) {
        cut = next;
    }
    return text.left(cut);
}

} // namespace

QString lineBreakOf(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            return QStringLiteral("\n");
        }
        if (text.at(i) == u'\r') {
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? QStringLiteral("\r\n")
                                                                  : QStringLiteral("\r");
        }
    }
    return QStringLiteral("\n");
}

bool shows(const QString& stored, const QString& rawShown)
{
    std::vector<qsizetype> starts;
    return keyWithStarts(stored, starts) == textFieldKeyOfShown(rawShown);
}

Change changeBetween(const QString& before, const QString& after, int cursor)
{
    const int shorter = int(std::min(before.size(), after.size()));
    int same = 0;
    while (same < shorter && before.at(same) == after.at(same)) {
        ++same;
    }
    int sameAtEnd = 0;
    while (sameAtEnd < shorter &&
           before.at(before.size() - 1 - sameAtEnd) == after.at(after.size() - 1 - sameAtEnd)) {
        ++sameAtEnd;
    }
    int suffix = sameAtEnd;
    if (same + sameAtEnd >= shorter) {
        // The change could sit anywhere in a run of equal characters: at the caret, then.
        suffix = std::clamp(int(after.size()) - cursor, shorter - same, sameAtEnd);
    }
    // The two matches may overlap; without this limit a character would count twice and the
    // lengths could turn negative.
    const int prefix = std::min(same, shorter - suffix);
    return {prefix, int(before.size()) - prefix - suffix, int(after.size()) - prefix - suffix};
}

QString storedAfterEdit(const QString& stored, const QString& rawShown, int cursor,
                        const QString& lineBreak)
{
    std::vector<qsizetype> starts;
    const QString before = keyWithStarts(stored, starts);
    const QString after = textFieldKeyOfShown(rawShown);
    if (before == after) {
        return stored;
    }
    const Change change = changeBetween(before, after, cursor);
    QString added = after.mid(change.from, change.added);
    added.replace(kBlockBreak, lineBreak);
    // With "a\r\nb" stored and "ab" shown, key range 1 to 2 becomes stored range 1 to 3, so the
    // whole CR LF goes.
    const qsizetype from = starts[size_t(change.from)];
    const qsizetype to = starts[size_t(change.from + change.removed)];
    return stored.left(from) + added + stored.mid(to);
}

QString selectionOf(const QString& stored, const QString& rawShown, int from, int to)
{
    std::vector<qsizetype> starts;
    if (keyWithStarts(stored, starts) == textFieldKeyOfShown(rawShown)) {
        // Clamped before `to`, whose lower bound it is; a reversed range thus comes out empty.
        from = std::clamp(from, 0, int(starts.size()) - 1);
        to = std::clamp(to, from, int(starts.size()) - 1);
        return stored.mid(starts[size_t(from)], starts[size_t(to)] - starts[size_t(from)]);
    }
    // The field does not show the stored text (mirroring is off): its own characters, then.
    QString shown = textFieldKeyOfShown(rawShown.mid(from, to - from));
    shown.replace(kBlockBreak, QLatin1Char('\n'));
    return shown;
}

std::optional<QString> withSelectionReplaced(const QString& stored, const QString& rawShown,
                                             int from, int to, const QString& inserted)
{
    std::vector<qsizetype> starts;
    if (keyWithStarts(stored, starts) != textFieldKeyOfShown(rawShown)) {
        return std::nullopt;
    }
    const int last = int(starts.size()) - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, from, last);
    // Line breaks in `inserted` are not converted to the text's own kind, unlike those
    // storedAfterEdit adds.
    return stored.left(starts[size_t(from)]) + inserted + stored.mid(starts[size_t(to)]);
}

QString nameInsertion(const QString& inserted, qsizetype restLength, qsizetype nameLengthBefore)
{
    // A longer name stored by another tool is shown whole; it may get shorter, never longer.
    const qsizetype limit = std::max(qsizetype(kNameMaxLength), nameLengthBefore);
    // Flattened first, since a CR LF shrinks to one space and may then fit. Replacing 5 characters
    // of an 80-character name leaves 75, so the room is 5.
    return fitted(asOneLine(inserted), int(std::max(qsizetype(0), limit - restLength)));
}

} // namespace field_text
