#pragma once

#include <QString>

// How the edit window's fields hold an entry's characters, and how a change made in a field
// goes back into the entry without touching the characters the user left alone.
namespace field_text {

// The most characters (UTF-16 code units) a name takes from typing or pasting.
constexpr int kNameMaxLength = 64;

// Where `before` and `after` differ: `after` is `before` with the `removed` characters at
// `from` replaced by `added` characters. Where equal characters make the place ambiguous
// (typing "a" after "a"), the change is put so that it ends at `cursor` in `after`, the
// caret of the field after the edit.
struct Change {
    int from = 0;
    int removed = 0;
    int added = 0;
};
Change changeBetween(const QString& before, const QString& after, int cursor);

// The Text field's own characters for a stored text: every character as it is, except that
// each line break (CR LF, CR, LF, U+2028, U+2029, U+FDD0, U+FDD1) is one U+2029. The field
// cannot keep them apart, so they compare equal.
QString textFieldKey(const QString& stored);
// The field's characters, compared the same way: its blocks joined by U+2029, with its own
// U+2028 (Shift+Return) counted as a line break too.
QString textFieldKeyOfShown(const QString& rawShown);

// The stored text after the user changed the Text field: only the changed part is taken
// from the field, the rest keeps its stored characters. Line breaks the user added take the
// text's own line-break style (its first CR LF, CR or LF; LF in a text without one).
// `cursor` is the caret in the field after the change.
QString storedAfterEdit(const QString& stored, const QString& rawShown, int cursor);

// The characters of the field's selection from..to as they are stored, line breaks of every
// kind included; while the field does not show the stored text, its own characters.
QString selectionOf(const QString& stored, const QString& rawShown, int from, int to);

// A name is one line: every line break in text put into Name (CR LF counts as one) becomes a
// single space.
QString asOneLine(QString text);
// As much of `text` as fits into `room` code units, cut between two characters as a reader
// sees them: never inside a surrogate pair or before a combining mark.
QString fitted(const QString& text, int room);
// What a name takes of `inserted`, put in place of its selection: one line, fitted into
// what the limit leaves beside the `restLength` characters of the name that stay.
QString nameInsertion(const QString& inserted, qsizetype restLength, qsizetype nameLengthBefore);

} // namespace field_text
