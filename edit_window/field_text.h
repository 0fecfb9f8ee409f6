#pragma once

#include <QString>
#include <optional>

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

// The kind of line break a text uses: its first CR LF, CR or LF; LF in a text without one.
QString lineBreakOf(const QString& text);

// Whether the Text field, whose raw text (blocks joined by U+2029) is `rawShown`, shows
// `stored`. The field holds every character as it is except line breaks: CR LF, CR, LF,
// U+2029, U+FDD0 and U+FDD1 all become one break between blocks, and Shift+Return types
// U+2028, so one field text can show several stored ones.
bool shows(const QString& stored, const QString& rawShown);

// The stored text after the user changed the Text field. Only the changed part is taken from
// the field; the rest keeps its stored characters, and a field that shows the stored text
// unchanged gives it back as it is. Line breaks the user added are `lineBreak`. `cursor` is
// the caret in the field after the change.
QString storedAfterEdit(const QString& stored, const QString& rawShown, int cursor,
                        const QString& lineBreak);

// The characters of the field's selection from..to as they are stored, line breaks of every
// kind included; while the field does not show the stored text, its own characters.
QString selectionOf(const QString& stored, const QString& rawShown, int from, int to);

// The stored text with the field's selection from..to replaced by `inserted`, character for
// character; none while the field does not show the stored text.
std::optional<QString> withSelectionReplaced(const QString& stored, const QString& rawShown,
                                             int from, int to, const QString& inserted);

// What a name takes of `inserted`, put in place of its selection. A name is one line: each
// line break (CR LF counts as one) becomes a single space. What does not fit beside the
// `restLength` characters that stay is left out, cut between two characters as a reader sees
// them: never inside a surrogate pair or before a combining mark. A longer name stored by
// another tool may get shorter, never longer.
QString nameInsertion(const QString& inserted, qsizetype restLength, qsizetype nameLengthBefore);

} // namespace field_text
