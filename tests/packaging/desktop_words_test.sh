#!/bin/sh
# desktop_words_test.sh TOOL SOURCE_DIR CATALOGUE...
# The menu entry and the metainfo written by desktop_words_tool from catalogues that
# translate some of their words: those words appear in each language, marked as the formats
# want, the rest stays English only, and both files still pass their validators. Exit status
# 77 means skipped: a validator is missing.
set -eu
tool=$1
source=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
app=org.tovrel95.tovrel95

"$tool" desktop "$source/packaging/$app.desktop.in" "$work/$app.desktop" "$@" ||
    fail "the menu entry was not written"
"$tool" metainfo "$source/packaging/$app.metainfo.xml" "$work/$app.metainfo.xml" "$@" ||
    fail "the metainfo was not written"

entry="$work/$app.desktop"
grep -qx 'Comment\[de\]=Textbausteine für E-Mails & einer mit Doppelklick kopiert' "$entry" ||
    fail "no German Comment: $(cat "$entry")"
grep -qx 'Keywords\[de\]=E-Mail;Textbaustein;Vorlage;Signatur;Zwischenablage;' "$entry" ||
    fail "no German Keywords"
! grep -q '^Name\[\|^GenericName\[\|\[fr\]=' "$entry" || fail "a line for words not translated"
# Apart from the lines added, the entry is the template.
grep -v '\[de\]=' "$entry" | cmp -s - "$source/packaging/$app.desktop.in" ||
    fail "the entry's own lines changed"

meta="$work/$app.metainfo.xml"
grep -qF '<summary xml:lang="de">Textbausteine für E-Mails, einen Doppelklick entfernt</summary>' \
    "$meta" || fail "no German summary"
grep -qF '<li xml:lang="de">F1 öffnet in jedem Fenster die Hilfe &lt;&amp;&gt;</li>' "$meta" ||
    fail "no German list item, its characters escaped"
[ "$(grep -c 'xml:lang=' "$meta")" = 2 ] || fail "elements for words not translated"

# An English text that the tool does not hold stops it, rather than go untranslated.
sed 's/F1 opens its help/F1 opens the help/' "$source/packaging/$app.metainfo.xml" >"$work/changed.xml"
! "$tool" metainfo "$work/changed.xml" "$work/out.xml" "$@" 2>/dev/null ||
    fail "a text not among the messages went through"

command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || exit 77
sed 's|@TOVREL_DESKTOP_EXEC@|/usr/bin/tovrel95-desktop|' "$entry" >"$work/valid.desktop"
desktop-file-validate "$work/valid.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$meta" || fail "appstreamcli validate"
