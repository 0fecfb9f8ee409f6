<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 kann die Eintragsdatei
%1
nicht verwenden.

%2

Die Datei wurde nicht verändert.%3

Tovrel 95 wird jetzt beendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>Die Eintragsdatei
%1

ist eine Microsoft-Access-Datenbank, die Art von Datei, in der frühere Versionen von Tovrel 95 ihre Einträge führten.

Tovrel 95 kann die Einträge (%2) in eine neue email.mdb kopieren und die Access-Datei unverändert daneben behalten, als %3.

Wählen Sie OK, um die Einträge zu kopieren, oder Abbrechen, um Tovrel 95 zu beenden und die Datei so zu lassen, wie sie ist.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Die Einträge der Access-Datenbank werden kopiert...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>Die Einträge der Access-Datenbank wurden kopiert nach
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>Dies ist eine Microsoft-Access-Datenbank ohne Tabelle Main; sie enthält daher keine Tovrel-Einträge.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>Dies ist eine Microsoft-Access-Datenbank, deren Tabelle Main kein Textfeld %1 hat.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>Die Datei ist abgeschnitten und endet nach %1 Bytes, vor dem Ende ihres Inhalts, etwa weil eine Kopie oder ein Download nicht zu Ende lief. Kopieren Sie sie erneut von dort, woher sie stammt.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>Die Tabellenliste ist beschädigt: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>Die Definition kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>Die Liste der Seiten kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>Die Felder können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>Es fehlen die Felder Id, Name, Type und Flags.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>Der Name des Objekts %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>Die erste Seite ist beschädigt: Dort steht als Version des Formats %1, die Datei ist aber als %2 aufgebaut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 oder neuer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>Die Seite, die die Tabellenliste festlegen sollte, enthält etwas anderes.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>Die Datei ist keine Microsoft-Access-Datenbank.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Diese Microsoft-Access-Datenbank ist mit einem Kennwort verschlüsselt (Access 2007 und neuer verschlüsseln eine Datenbank, die eines hat), und Tovrel 95 kann verschlüsselte Dateien nicht lesen. Öffnen Sie sie in Access und entfernen Sie das Kennwort (Datei &gt; Informationen &gt; Datenbank entschlüsseln), und importieren Sie sie dann erneut; oder exportieren Sie ihre Tabelle aus Access in eine CSV-Datei und importieren Sie diese.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>Dies ist eine Microsoft-Access-Datenbank, die sich nicht lesen lässt: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>Die erste Seite ist beschädigt oder von unbekannter Version.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>Die Access-Datenbank ist durch ein Kennwort geschützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>Das Kennwort ist nicht das dieser Access-Datenbank. Bei Kennwörtern wird zwischen Groß- und Kleinbuchstaben unterschieden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>Der Text ist in Codepage %1 gespeichert, die dieses System nicht umwandeln kann.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>Die Definition der Tabelle %1 ist beschädigt.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> Die Tabellenliste ist beschädigt: %1 der Objekte, die sie zählt, sind nicht auffindbar, und die Tabelle ist womöglich darunter.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>Die Datei ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>Die Datenbank hat keine Tabelle %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>Die Definition der Tabelle %1 ist beschädigt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>Die Tabelle %1 hat kein Textfeld %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>Die Datei ist beschädigt: Die Liste der Seiten der Tabelle %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>Eintrag %1 der Tabelle %2 ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>Die Datei ist beschädigt: Nur %1 der %2 Einträge der Tabelle %3 konnten gelesen werden.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Textbausteine für E-Mails, nur einen Doppelklick entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 bewahrt die Texte auf, die Sie in Ihren E-Mails immer wieder schreiben: Grüße, Standardantworten, Signaturen, Wegbeschreibungen. Sein Hauptfenster listet ihre Namen auf; doppelklicken Sie auf einen, oder wählen Sie ihn aus und drücken Sie die Eingabetaste, und sein Text liegt in der Zwischenablage, bereit zum Einfügen in eine Nachricht in jedem E-Mail-Programm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Ein zweites Fenster pflegt die Sammlung: Wählen Sie einen Eintrag aus, um seinen Namen und Text zu ändern, fügen Sie einen neuen hinzu, speichern Sie Ihre Änderungen oder entfernen Sie einen Eintrag, mit Ausschneiden, Kopieren und Einfügen für beide Felder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Keine Einstellungen und kein Konto: Die Einträge liegen in einer einzigen SQLite-Datei, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>Aus dem Menü der Arbeitsumgebung gestartet, arbeitet es in Ihrem eigenen Datenordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Tippen Sie einen Teil eines Namens, um die Liste auf die Einträge einzugrenzen, die ihn enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Einträge aus einer Microsoft-Access-Datei werden umgewandelt oder importiert, jedes Zeichen genau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 öffnet in jedem Fenster die Hilfe</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>Die Datei endet mitten in einem Zeichen, in Zeile %1: Die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>Die Datei endet innerhalb eines Feldes in Anführungszeichen: Ein schließendes Anführungszeichen fehlt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>Zeile %1 ist kein UTF-8-Text, und die Datei hat keine UTF-16-Bytereihenfolge-Markierung.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>Zeile %1 enthält die Hälfte eines UTF-16-Surrogatpaares, was kein Zeichen ist.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>Die Datei enthält keine Einträge.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="-30"/>
        <source>Tovrel 95</source>
        <translation>Tovrel 95</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail Stock Texts</source>
        <translation>E-Mail-Textbausteine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Textbausteine für E-Mails aufbewahren und per Doppelklick kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>E-Mail;Mail;Text;Textbaustein;Baustein;Vorlage;Signatur;Zwischenablage;Schnipsel;email;snippet;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Tovrel 95 braucht eine grafische Arbeitsumgebung (X11 oder Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Eintrag enthält Bytes, die kein UTF-8-Text sind und die eine CSV-Datei nicht aufnehmen kann; es ist „%1“.</numerusform>
            <numerusform>%n der Einträge enthalten Bytes, die kein UTF-8-Text sind und die eine CSV-Datei nicht aufnehmen kann; der erste ist „%1“.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>Dies ist die verwendete Eintragsdatei; die Einträge können nicht in sie exportiert werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>In ihrem Ordner kann keine Datei angelegt werden: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>Inzwischen ist eine Datei dieses Namens entstanden; sie bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Die Access-Datei kann nicht als %1 aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Jeder Name zum Aufbewahren der Access-Datei ist vergeben.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Die neue Eintragsdatei kann im Ordner der Access-Datei nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>Das Kopieren der Einträge in eine neue Datei ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>Die neue Eintragsdatei kann den Namen der Access-Datei nicht übernehmen: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>Die Datenbank hat keine Tabelle %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 Zeichen im Text der Access-Datei war die Hälfte eines UTF-16-Paares, also kein Zeichen; es ist als �, das Ersatzzeichen, gespeichert.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n Zeichen im Text der Access-Datei war die Hälfte eines UTF-16-Paares, also kein Zeichen; es ist als �, das Ersatzzeichen, gespeichert.</numerusform>
            <numerusform>%n Zeichen im Text der Access-Datei waren die Hälfte eines UTF-16-Paares, also kein Zeichen; jedes ist als �, das Ersatzzeichen, gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>Die Microsoft-Access-Datenbank
%1

ist durch ein Datenbankkennwort geschützt. Geben Sie das Kennwort ein, um ihre Einträge zu lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>Das eingegebene Kennwort ist nicht das Kennwort der Microsoft-Access-Datenbank
%1

Bei Kennwörtern wird zwischen Groß- und Kleinbuchstaben unterschieden. Geben Sie es erneut ein, oder wählen Sie Abbrechen.</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Tovrel-95-Eintragsdateien (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>CSV-Dateien, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Einträge exportieren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

Die Datei ist eine Verknüpfung auf das nicht vorhandene Ziel %1. Ersetzt wird die Verknüpfung selbst; dort, wohin sie zeigt, wird nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.%2

Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Einträge werden exportiert...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Einträge mit Zeichen, die eine CSV-Datei nicht aufnehmen kann: %1. Deren Namen oder Texte enthalten Bytes, die kein UTF-8-Text sind, so wie ein anderes Programm sie gespeichert haben kann. Der erste ist „%2“.

Wählen Sie OK, um sie zu exportieren, wobei diese Bytes durch �, das Ersatzzeichen, ersetzt werden, oder Abbrechen, um nichts zu exportieren. Ein Export als Tovrel-95-Eintragsdatei (.mdb) behält jedes Byte, wie es ist.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 konnte die Einträge nicht exportieren nach
%1

%2

Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Bytes, die kein UTF-8-Text sind, wurden als � geschrieben, in: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Einträge exportiert nach
%1

Exportiert: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Willkommen bei Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Dies ist Ihr erster Tovrel-Eintrag.

Doppelklicken Sie im Hauptfenster auf einen Namen, und sein Text liegt in der Zwischenablage: Fügen Sie ihn mit Strg+V in eine beliebige E-Mail ein.

Wählen Sie Tovrels bearbeiten, um eigene Einträge hinzuzufügen (Neu), sie zu ändern (Speichern) oder sie zu entfernen (Entfernen). Drücken Sie F1 für die Hilfe.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

Das Hauptfenster erscheint nur mit seiner Liste. Tovrel 95 jetzt beenden? Abbrechen lässt das Bearbeitungsfenster geöffnet, bis sich die Liste lesen lässt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>Neben Ihren Einträgen liegt eine Kopie davon, die ein Sync-Programm hinterlassen hat, als die Einträge auf zwei Rechnern zugleich geändert wurden:
%1

Die Einträge der Kopie jetzt importieren? Einträge, die Sie schon haben, werden nicht noch einmal hinzugefügt. Sobald sie übernommen sind, können Sie die Kopie löschen; Tovrel 95 löscht sie nie und benennt sie nie um, und es fragt beim nächsten Start erneut, solange sie da ist.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Über Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 - E-Mail-Texte mit einem Doppelklick</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Gemacht für Linux-Arbeitsumgebungen mit Qt 6, etwa Debian 12 und neuer.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, Version 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Geschrieben in C++ mit Qt und SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Ihre Einträge liegen in email.mdb im</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>Ordner, in dem es startet. F1 für Hilfe.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Verwendete Eintragsdatei:</translation>
    </message>
</context>
<context>
    <name>FrmEdit</name>
    <message>
        <location filename="../frm_edit.ui"/>
        <source>Tovrel 95</source>
        <translation>Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>Edit window: add, change and remove tovrel entries</source>
        <translation>Bearbeitungsfenster: Tovrel-Einträge hinzufügen, ändern und entfernen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Speichert, was Sie getippt haben, schließt das Bearbeitungsfenster und zeigt das Hauptfenster</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Beginnt einen neuen Eintrag: Tippen Sie seinen Namen und Text</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Entfernt den bearbeiteten Eintrag nach einer Rückfrage; der letzte Eintrag bleibt immer erhalten</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Speichert, was Sie getippt haben, und lässt den Eintrag geöffnet</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Tovrel-Einträge</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>Text:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Über Tovrel 95</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Es wird kein Eintrag bearbeitet: Wählen Sie einen in der Liste aus, oder drücken Sie Neu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Ein neuer Eintrag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Ihre Einträge liegen in
%1
auf einem Netzwerk- oder FUSE-Dateisystem (%2). Dort halten die Sperren, die verhindern, dass zwei Programme die Datei im selben Moment ändern, womöglich nicht.

Tovrel 95 arbeitet wie gewohnt. Ändern Sie die Einträge sicherheitshalber in nur einem Tovrel 95 zur selben Zeit, auf nur einem Rechner zur selben Zeit.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Trotzdem ändern? Abbrechen lässt den Eintrag, wie er ist.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Dieser Eintrag wurde von einem anderen Fenster oder Programm entfernt. Schließen Sie das Bearbeitungsfenster und öffnen Sie es erneut, um die Liste so zu sehen, wie sie jetzt ist.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>Es muss mindestens ein Tovrel-Eintrag bleiben!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 hat den Eintrag nicht entfernt: Der Eintrag konnte nicht gelesen werden, daher hat dieses Fenster ihn nicht gezeigt. Wählen Sie ihn erneut in der Liste aus; sobald sein Name und Text erscheinen, entfernt Entfernen ihn.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Was Sie getippt haben, bleibt in den Feldern.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>der neue Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>der neue Eintrag „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>das, was Sie in „%1“ getippt haben,</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

Abbrechen lässt das Bearbeitungsfenster mit Ihrem Text geöffnet, um es gleich noch einmal zu versuchen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 kann Ihre Änderungen nicht speichern in
%1

%2

Bearbeitungsfenster ohne Speichern schließen? Dann geht %3 verloren.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Tabelle:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>Trenn&amp;zeichen:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Name aus:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>Te&amp;xt aus:</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../frm_main.ui"/>
        <source>Tovrel 95</source>
        <translation>Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Tovrel-Einträge</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>Einträge &amp;importieren...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>Einträge &amp;exportieren...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>Tovrels &amp;bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Hilfe zu Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Über Tovrel 95</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Kopiert: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Aufruf: tovrel95-help DATEI
Zeigt die Tovrel-95-Hilfedatei DATEI.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Hilfe zu Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Nach-links)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Vorwärts (Alt+Nach-rechts)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab und Umschalt+Tab gehen von Verweis zu Verweis, die Eingabetaste folgt einem, Alt+Nach-links geht zurück</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 konnte die Hilfedatei nicht öffnen
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>Darunter steht die mit Tovrel 95 installierte Hilfe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>Darunter steht die in den Hilfebetrachter eingebaute Hilfe.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>Name und Text sollen aus derselben Spalte kommen: Wählen Sie für eines davon eine andere.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Öffnen Sie die Datei in dem Programm, das sie erstellt hat, speichern Sie sie als CSV UTF-8 (in einem Texteditor: mit der Kodierung UTF-8) und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>Die Access-Datenbank
%1

hat keine Tabelle mit einem Text- oder Memofeld und enthält daher nichts zu importieren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Wählen Sie, wo die Einträge stehen, in
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Wählen Sie die Spalten, die die Einträge enthalten, in
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>Zu importierende Einträge: %n</numerusform>
            <numerusform>Zu importierende Einträge: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Eintrags-, Access- und CSV-Dateien (*.mdb *.accdb *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 kann nicht importieren aus
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 kann nicht importieren aus
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Einträge werden importiert...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 konnte die Einträge nicht importieren aus
%1

%2

Es wurde kein Eintrag hinzugefügt.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Einträge importiert aus
%1

Hinzugefügt: %2
Schon vorhanden, nicht noch einmal hinzugefügt: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 konnte seine Hilfe nicht öffnen.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: kein Treffer (0 von %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>das, was Sie für „%1“ getippt haben,</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 hat %1 als neuen Eintrag in %2 gespeichert: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 konnte %1 nicht in %2 speichern: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Es wird in %2 aufbewahrt, und der nächste Start von Tovrel 95 bietet an, es zu den Einträgen hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Auch in %2 konnte es nicht aufbewahrt werden: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1, auch nicht in %2: %3. Was Sie getippt haben, ist verloren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Es wird stattdessen in %2 aufbewahrt, und der nächste Start von Tovrel 95 in %3 bietet an, es zu den Einträgen hinzuzufügen.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 kann die aufbewahrten Einträge nicht lesen in
%1

%2

Die Datei bleibt, wie sie ist; ein Texteditor zeigt, was darin steht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Die Datei enthält keinen Eintrag in der Form, die Tovrel 95 schreibt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>Als Tovrel 95 zuletzt beendet wurde, konnte es nicht speichern, was Sie getippt hatten, und hat es aufbewahrt in
%1

%2

Jetzt zu Ihren Einträgen hinzufügen, als neue Einträge? Abbrechen lässt es bis zum nächsten Start dort.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 kann die aufbewahrten Einträge nicht übernehmen aus
%1

%2

Die Datei bleibt, wie sie ist, und der nächste Start bietet sie erneut an.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 konnte nicht alle aufbewahrten Einträge aus
%1
hinzufügen zu
%2

%3

%4 von %5 sind hinzugefügt; die anderen bleiben bis zum nächsten Start dort.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>Die aufbewahrten Einträge aus
%1
sind hinzugefügt, aber Tovrel 95 konnte diese Datei nicht entfernen: %2

Entfernen Sie sie selbst, sonst bietet der nächste Start sie erneut an.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>Das Programm %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>Das Programm %1 kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>Das Programm %1 konnte nicht gestartet werden: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramTitle</name>
    <message>
        <location filename="../../window_services/report.cpp" line="+13"/>
        <source>Tovrel 95</source>
        <extracomment>The caption of the program&apos;s message boxes and dialogs: the program&apos;s name, which stays as it is unless the language&apos;s script needs it written otherwise</extracomment>
        <translation>Tovrel 95</translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <location filename="../../main_window/program.cpp" line="+34"/>
        <source>%1 %2 takes no arguments: %3</source>
        <translation>%1 %2 nimmt keine Argumente an: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Dieser Eintrag wurde von einem anderen Fenster oder Programm entfernt, seit er geöffnet wurde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Dieser Eintrag wurde von einem anderen Fenster oder Programm geändert oder ersetzt, seit dieses Fenster ihn gelesen hat; Ihre Änderungen zu speichern, hätte überschrieben, was jetzt dort steht.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>Das Feld „%1“ dieses Eintrags endet, so wie ein anderes Programm es gespeichert hat, mit einem in der Mitte abgeschnittenen Zeichen (%2 Bytes), das Tovrel 95 nicht zeigen kann. Wenn Sie Ihre Änderung speichern, fallen diese Bytes weg.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>Das Feld „%1“ dieses Eintrags enthält, so wie ein anderes Programm es gespeichert hat, Bytes, die kein gültiger Text sind; Tovrel 95 zeigt jedes davon als „�“. Wenn Sie Ihre Änderung speichern, wird an ihrer Stelle dieses Zeichen gespeichert, und die Bytes gehen verloren.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>Die Datei ist leer (0 Bytes) und enthält keine Einträge.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>Dies ist eine Microsoft-Access-Datenbank. Tovrel 95 führt seine Einträge in einer SQLite-Datenbank unter demselben Namen; starten Sie Tovrel 95 erneut, um die Access-Datei umzuwandeln.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>Die Datei ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>Die Datei ist beschädigt und endet mitten in ihrem eigenen Kopf.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>Die Datei existiert nicht und kann in ihrem Ordner nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>Die Datei existiert nicht und kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>Die Datei existiert nicht und kann in ihrem Ordner nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>Die Datenbank hat keine Tabelle %1 und enthält daher keine Tovrel-Einträge.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>Der Tabelle %1 fehlt das Feld %2.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Ein anderes Programm hat eine andere Datei an ihre Stelle gesetzt, seit Tovrel 95 sie geöffnet hat, wie es ein Sync-Programm tut, wenn es eine Kopie von einem anderen Rechner holt. In keine der beiden Dateien wurde etwas geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Die Datei wurde gelöscht, umbenannt oder ersetzt, seit Tovrel 95 sie geöffnet hat.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>Die Datei hat die Änderung abgelehnt: Eine in der Datei selbst gespeicherte Regel (ein Trigger) hält diesen Eintrag, wie er ist.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>Die Datei würde das Feld „%1“ nicht so behalten, wie Sie es getippt haben: Das Feld %2 der Datei macht aus einem Text, der wie eine Zahl aussieht, diese Zahl, sodass „%3“ als „%4“ zurückkäme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>Die Datei würde das Feld „%1“ nicht so behalten, wie Sie es getippt haben: Eine in der Datei selbst gespeicherte Regel ändert, was in ihrem Feld %2 gespeichert wird.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Dieser Eintrag wurde von einem anderen Fenster oder Programm geändert oder ersetzt, seit dieses Fenster ihn gelesen hat; was jetzt dort steht, ist womöglich ein anderer Eintrag.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>Es ist der letzte Eintrag in der Datei: Ein anderes Fenster oder Programm hat die übrigen entfernt.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>An Position %1 steht kein Eintrag.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>Der Eintrag ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>Der Eintrag „%1“ wurde von einem anderen Fenster oder Programm entfernt, seit die Liste gelesen wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>Die Zeile „%1“ nennt nicht mehr den Eintrag an ihrer Stelle: Ein anderes Fenster oder Programm hat die Datei geändert, seit die Liste gelesen wurde.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Ein anderes Fenster oder Programm hat die Datei geändert, seit die Liste gelesen wurde; die Zeile „%1“ nennt daher womöglich nicht mehr den Eintrag, den sie damals nannte.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>Die Datei ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Die Datei gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Ein anderer Prozess hält sie gesperrt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Ein anderer Prozess ersetzt sie immer wieder.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>Der Ordner, der die Datei enthält, lässt Tovrel 95 nicht darin schreiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>Das Dateisystem, das die Datei enthält, ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>Der Datenträger ist für Sie voll: Ihr Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 kann die Eintragsdatei
%1
nicht verwenden.

%2

Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 konnte keinen Eintrag lesen aus
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 konnte Ihre Änderungen nicht speichern in
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 hat Ihre Änderungen nicht gespeichert in
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 hat den Eintrag nicht entfernt aus
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 hat nichts kopiert aus
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 kann die Einträge von
%1
anzeigen, aber keine Änderungen darin speichern.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>Der Ordner, der die Datei enthielt, wurde gelöscht oder umbenannt.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>Die Datei verlangt einen Wert in einem Feld, das Tovrel 95 nicht ausfüllt (%1), und nimmt daher keinen neuen Eintrag von Tovrel 95 an.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Ein anderes Fenster oder Programm verwendet die Datei und hat sie nicht innerhalb von 3 Sekunden freigegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>Der Zugriff auf die Datei ist nicht erlaubt.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>Die Datei kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>Die Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>Der Datenträger konnte die Datei nicht lesen oder schreiben (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>Die Datei ist größer geworden, als ihr Dateisystem aufnimmt.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Was Sie getippt haben, bleibt in den Feldern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

Was Sie getippt haben, bleibt in den Feldern. Neu bewahrt es als neuen Eintrag auf; Entfernen verwirft es.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

Was Sie getippt haben, bleibt in den Feldern, und der Eintrag behält, was dort gespeichert war. Neu bewahrt Ihren Text als neuen Eintrag auf; Entfernen verwirft Ihren Text und entfernt nichts aus der Datei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

Was Sie getippt haben, bleibt in den Feldern; der Eintrag in der Datei ist, wie er war.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

Die Liste war nicht mehr aktuell. Jetzt zeigt sie die Einträge so, wie die Datei sie enthält; die Zwischenablage ist unverändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Name und Text lassen sich jetzt nicht ändern. Ein Doppelklick auf einen Namen im Hauptfenster kopiert weiterhin seinen Text.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 hat den Eintrag nicht entfernt aus
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Schließen Sie das Bearbeitungsfenster und öffnen Sie es erneut, um den Eintrag so zu sehen, wie er jetzt ist.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Tovrel 95 wird jetzt beendet.</translation>
    </message>
</context>
</TS>
