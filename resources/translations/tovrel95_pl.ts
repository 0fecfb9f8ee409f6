<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 nie może użyć pliku wpisów
%1

%2

Plik nie został zmieniony.%3

Tovrel 95 zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>Plik wpisów
%1

jest bazą danych Microsoft Access, czyli plikiem, w którym wcześniejsze wersje Tovrel 95 przechowywały wpisy.

Tovrel 95 może skopiować z niego %2 do nowego pliku email.mdb i zachować obok niego niezmieniony plik Access jako %3.

Wybierz OK, aby skopiować wpisy, lub Anuluj, aby zamknąć Tovrel 95 i pozostawić plik bez zmian.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Kopiowanie wpisów z bazy danych Access...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>Wpisy z bazy danych Access zostały skopiowane do
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>To jest baza danych Microsoft Access. Nie ma tabeli Main, więc nie zawiera wpisów Tovrel.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>To jest baza danych Microsoft Access. Jej tabela Main nie ma pola tekstowego %1.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>plik jest obcięty: kończy się po %1 bajtach, przed końcem swojej zawartości, jak wtedy, gdy kopiowanie lub pobieranie się nie zakończyło. Skopiuj go ponownie ze źródła.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>jej lista tabel jest uszkodzona: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>nie można odczytać jej definicji.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>nie można odczytać listy jej stron.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>nie można odczytać jej pól.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>brakuje w niej pól Id, Name, Type i Flags.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>nie można odczytać nazwy obiektu %1.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>jej pierwsza strona jest uszkodzona: podaje wersję formatu %1, ale układ pliku to %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 lub nowszy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>strona, która powinna definiować jej listę tabel, zawiera coś innego.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>Plik nie jest bazą danych Microsoft Access.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Ta baza danych Microsoft Access jest zaszyfrowana hasłem (Access 2007 i nowsze szyfrują bazę danych, która ma hasło), a Tovrel 95 nie potrafi odczytać zaszyfrowanych plików. Otwórz ją w programie Access i usuń hasło (Plik &gt; Informacje &gt; Odszyfruj bazę danych), a następnie zaimportuj ją ponownie albo wyeksportuj jej tabelę z programu Access do pliku CSV i zaimportuj ten plik.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>To jest baza danych Microsoft Access. Nie można jej odczytać: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>jej pierwsza strona jest uszkodzona lub ma nieznaną wersję.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>Baza danych Access jest chroniona hasłem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>To nie jest hasło tej bazy danych Access. W hasłach rozróżniane są wielkie i małe litery.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>jej tekst jest w stronie kodowej %1, której ten system nie potrafi przekonwertować.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>definicja tabeli %1 jest uszkodzona.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> Jej lista tabel jest uszkodzona: nie można znaleźć części wyliczonych w niej obiektów (%1), a tabela może być wśród nich.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>Plik nie jest otwarty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>Baza danych nie ma tabeli %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>Definicja tabeli %1 jest uszkodzona.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>Tabela %1 nie ma pola tekstowego %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>Plik jest uszkodzony: nie można odczytać listy stron tabeli %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>Wpis %1 tabeli %2 jest uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>Plik jest uszkodzony: udało się odczytać tylko %1 z %2 wpisów tabeli %3.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Gotowe teksty do e-maili na dwukrotne kliknięcie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 przechowuje teksty, które wciąż na nowo piszesz w e-mailach: powitania, standardowe odpowiedzi, podpisy, wskazówki dojazdu. Okno główne zawiera listę ich nazw; kliknij jedną dwukrotnie albo zaznacz ją i naciśnij Enter, a jej tekst trafi do schowka, gotowy do wklejenia do wiadomości w dowolnym programie pocztowym.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Drugie okno służy do zarządzania zbiorem: wybierz wpis, aby zmienić jego nazwę i tekst, dodaj nowy, zapisz zmiany lub usuń wpis; w obu polach działają Wytnij, Kopiuj i Wklej.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Bez ustawień i bez konta: wpisy są przechowywane w jednym pliku SQLite, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>Uruchomiony z menu pulpitu, pracuje w twoim własnym folderze danych</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Wpisz fragment nazwy, aby zawęzić listę do wpisów, które go zawierają</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Wpisy z pliku Microsoft Access są konwertowane lub importowane co do znaku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 otwiera pomoc w każdym oknie</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>Plik kończy się w środku znaku, w wierszu %1: jest obcięty.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>Plik kończy się wewnątrz pola w cudzysłowie: brakuje zamykającego cudzysłowu.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>Wiersz %1 nie jest tekstem UTF-8, a plik nie ma znacznika kolejności bajtów UTF-16.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>Wiersz %1 zawiera połowę pary zastępczej UTF-16, która nie jest znakiem.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>Plik nie zawiera żadnych wpisów.</translation>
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
        <translation>Gotowe teksty e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Przechowuj gotowe teksty do e-maili i kopiuj je dwukrotnym kliknięciem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>e-mail;email;mail;poczta;wiadomość;tekst;szablon;wzór;fragment;podpis;schowek;odpowiedź;text;template;snippet;signature;clipboard;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Tovrel 95 wymaga graficznej sesji pulpitu (X11 lub Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n wpis zawiera bajty, które nie są tekstem UTF-8, a których plik CSV nie może przechować; pierwszy z nich to „%1”.</numerusform>
            <numerusform>%n wpisy zawierają bajty, które nie są tekstem UTF-8, a których plik CSV nie może przechować; pierwszy z nich to „%1”.</numerusform>
            <numerusform>%n wpisów zawiera bajty, które nie są tekstem UTF-8, a których plik CSV nie może przechować; pierwszy z nich to „%1”.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>To jest używany plik wpisów; nie można na niego wyeksportować wpisów.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>W jego folderze nie można utworzyć pliku: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>W międzyczasie pojawił się plik o tej nazwie; pozostaje nietknięty.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Nie można zachować pliku Access jako %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Wszystkie nazwy do zachowania pliku Access są zajęte.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Nie można utworzyć nowego pliku wpisów w folderze pliku Access: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>Kopiowanie wpisów do nowego pliku nie powiodło się: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>Nowy plik wpisów nie może przyjąć nazwy pliku Access: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>Baza danych nie ma tabeli %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 wpis</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 znak w tekście pliku Access był połową pary UTF-16, która nie jest znakiem; zapisano go jako �, znak zastępczy.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n znak w tekście pliku Access był połową pary UTF-16, która nie jest znakiem; zapisano go jako �, znak zastępczy.</numerusform>
            <numerusform>%n znaki w tekście pliku Access były połowami par UTF-16, które nie są znakami; każdy z nich zapisano jako �, znak zastępczy.</numerusform>
            <numerusform>%n znaków w tekście pliku Access było połowami par UTF-16, które nie są znakami; każdy z nich zapisano jako �, znak zastępczy.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>Baza danych Microsoft Access
%1

jest chroniona hasłem bazy danych. Wpisz hasło, aby odczytać jej wpisy.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>Wpisane hasło nie jest hasłem bazy danych Microsoft Access
%1

W hasłach rozróżniane są wielkie i małe litery. Wpisz je ponownie lub wybierz Anuluj.</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Pliki wpisów Tovrel 95 (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>Pliki CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Eksportuj wpisy</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

Jest to dowiązanie do %1, a taki plik nie istnieje. Zastąpione zostanie samo dowiązanie; nic nie zostanie zapisane tam, gdzie wskazuje.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 już istnieje.%2

Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Eksportowanie wpisów...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Wpisy ze znakami, których plik CSV nie może przechować: %1. Ich nazwy lub teksty zawierają bajty, które nie są tekstem UTF-8, tak jak mógł je zapisać inny program. Pierwszy z nich to „%2”.

Wybierz OK, aby wyeksportować je z tymi bajtami zastąpionymi przez �, znak zastępczy, lub Anuluj, aby niczego nie eksportować. Eksport do pliku wpisów Tovrel 95 (.mdb) zachowuje każdy bajt bez zmian.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 nie mógł wyeksportować wpisów do
%1

%2

Żaden plik nie został zapisany.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Wpisy, w których bajty niebędące tekstem UTF-8 zapisano jako �: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Wpisy wyeksportowane do
%1

Wyeksportowano: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Witamy w Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>To jest twój pierwszy wpis Tovrel.

Kliknij dwukrotnie nazwę w oknie głównym, a jej tekst trafi do schowka: wklej go do dowolnego e-maila klawiszami Ctrl+V.

Wybierz Edytuj wpisy, aby dodawać własne wpisy (Nowy), zmieniać je (Zapisz) lub usuwać (Usuń). Naciśnij F1, aby otworzyć pomoc.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

Okno główne może się pokazać tylko ze swoją listą. Zamknąć teraz Tovrel 95? Anuluj pozostawia okno edycji otwarte, dopóki listy nie da się odczytać.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>Obok twoich wpisów jest ich kopia pozostawiona przez klienta synchronizacji, gdy wpisy zmieniono na dwóch komputerach jednocześnie:
%1

Zaimportować teraz jej wpisy? Wpisy, które już masz, nie są dodawane ponownie. Gdy zostaną zaimportowane, możesz usunąć kopię; Tovrel 95 nigdy jej nie usuwa ani nie zmienia jej nazwy i pyta ponownie przy następnym uruchomieniu, dopóki kopia tam jest.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Tovrel 95 – O programie</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 – teksty do e-maili na dwukrotne kliknięcie</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Przeznaczony dla pulpitów Linuksa z Qt 6, takich jak Debian 12 i nowsze.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, wersja 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Napisany w C++ z użyciem Qt i SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Wpisy są przechowywane w email.mdb</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>w folderze startowym. F1 – pomoc.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Używany plik wpisów:</translation>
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
        <translation>Okno edycji: dodawanie, zmienianie i usuwanie wpisów Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Zapisuje to, co wpisano, zamyka okno edycji i pokazuje okno główne</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Zaczyna nowy wpis: wpisz jego nazwę i tekst</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Usuwa edytowany wpis po potwierdzeniu; ostatni wpis zawsze zostaje</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Zapisuje to, co wpisano, i pozostawia wpis otwarty</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Wpisy Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>Tekst:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Wklej</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Żaden wpis nie jest edytowany: wybierz wpis na liście lub naciśnij Nowy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Nowy wpis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Wpis %1 z %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Twoje wpisy są w
%1
w sieciowym systemie plików lub FUSE (%2). Tam blokady, które nie pozwalają dwóm programom zmieniać pliku w tej samej chwili, mogą nie działać.

Tovrel 95 działa jak zwykle. Dla bezpieczeństwa zmieniaj wpisy tylko w jednym Tovrel 95 naraz, na jednym komputerze naraz.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Zmienić mimo to? Anuluj pozostawia wpis bez zmian.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Ten wpis został usunięty przez inne okno lub program. Zamknij okno edycji i otwórz je ponownie, aby zobaczyć listę w obecnej postaci.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>Musi pozostać co najmniej jeden wpis!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 nie usunął wpisu: nie mógł odczytać wpisu, więc to okno go nie pokazało. Wybierz go ponownie na liście; gdy pokażą się jego nazwa i tekst, Usuń go usunie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Wpisany tekst pozostaje w polach.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>nowy wpis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>nowy wpis „%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>to, co wpisano we wpisie „%1”</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

Anuluj pozostawia okno edycji otwarte z tekstem, aby za chwilę spróbować ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 nie może zapisać zmian w
%1

%2

Zamknąć okno edycji bez zapisywania? Wtedy przepadnie %3.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Importuj wpisy</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Tabela:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Pierwszy wiersz zawiera nazwy kolumn</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Nazwa z:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>T&amp;ekst z:</translation>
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
        <translation>Wpisy Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importuj wpisy...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>&amp;Eksportuj wpisy...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>&amp;Edytuj wpisy</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Pomoc programu Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Skopiowano: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Użycie: tovrel95-help PLIK
Wyświetla plik pomocy Tovrel 95 o nazwie PLIK.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Pomoc programu Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Wstecz (Alt+Strzałka w lewo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Dalej (Alt+Strzałka w prawo)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab i Shift+Tab przechodzą od łącza do łącza, Enter otwiera łącze, Alt+Strzałka w lewo cofa</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 nie mógł otworzyć pliku pomocy
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>Poniżej pokazano pomoc zainstalowaną razem z Tovrel 95.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>Poniżej pokazano pomoc wbudowaną w przeglądarkę pomocy.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>Nazwa i tekst miałyby pochodzić z tej samej kolumny: wybierz inną dla jednego z nich.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Kolumna %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Otwórz plik w programie, który go utworzył, zapisz go jako CSV UTF-8 (w edytorze tekstu: z kodowaniem UTF-8) i zaimportuj ponownie.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>Baza danych Access
%1

nie ma tabeli z polem tekstowym ani polem nota, więc nie ma w niej nic do zaimportowania.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Wskaż, gdzie są wpisy w pliku
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Wybierz kolumny zawierające wpisy w pliku
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>Przecinek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>Średnik</translation>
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
            <numerusform>Wpisy do zaimportowania: %n</numerusform>
            <numerusform>Wpisy do zaimportowania: %n</numerusform>
            <numerusform>Wpisy do zaimportowania: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Importuj wpisy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Pliki wpisów, Access i CSV (*.mdb *.accdb *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 nie może importować z
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 nie może importować z
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Importowanie wpisów...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 nie mógł zaimportować wpisów z
%1

%2

Nie dodano żadnego wpisu.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Wpisy zaimportowane z
%1

Dodano: %2
Już istniejące, nie dodane ponownie: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 nie mógł otworzyć pomocy.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: brak wyników (0 z %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>tekst wpisany dla „%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 zapisał %1 jako nowy wpis w %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 nie mógł zapisać %1 w %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Został zachowany w %2, a przy następnym uruchomieniu Tovrel 95 zaproponuje dodanie go do wpisów.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Nie udało się go też zachować w %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1 ani w %2: %3. Wpisany tekst przepadł.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Zamiast tego został zachowany w %2, a przy następnym uruchomieniu Tovrel 95 w %3 program zaproponuje dodanie go do wpisów.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 nie może odczytać wpisów zachowanych w
%1

%2

Plik pozostaje bez zmian; jego zawartość pokaże edytor tekstu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Nie zawiera żadnego wpisu w postaci, w jakiej zapisuje je Tovrel 95.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>Gdy Tovrel 95 ostatnio kończył pracę, nie mógł zapisać tego, co wpisano, i zachował to w
%1

%2

Dodać to teraz do wpisów jako nowe wpisy? Anuluj pozostawia to tam do następnego uruchomienia.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 nie może przyjąć wpisów zachowanych w
%1

%2

Plik pozostaje bez zmian, a przy następnym uruchomieniu zostaną zaproponowane ponownie.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 nie mógł dodać wszystkich wpisów zachowanych w
%1
do
%2

%3

Dodano %4 z %5; pozostałe zostają tam do następnego uruchomienia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>Wpisy zachowane w
%1
zostały dodane, ale Tovrel 95 nie mógł usunąć tego pliku: %2

Usuń go samodzielnie, inaczej przy następnym uruchomieniu zostaną zaproponowane ponownie.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>Nie znaleziono programu %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>Nie można uruchomić programu %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>Nie udało się uruchomić programu %1: %2.</translation>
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
        <translation>%1 %2 nie przyjmuje argumentów: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Ten wpis został usunięty przez inne okno lub program od chwili jego otwarcia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Ten wpis został zmieniony lub zastąpiony przez inne okno lub program, odkąd to okno go odczytało; zapisanie zmian nadpisałoby jego obecną treść.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>Pole %1 tego wpisu, w postaci zapisanej przez inny program, kończy się znakiem przeciętym w połowie (liczba bajtów: %2), którego Tovrel 95 nie może pokazać. Zapisanie zmiany pominie te bajty.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>Pole %1 tego wpisu, w postaci zapisanej przez inny program, zawiera bajty, które nie są prawidłowym tekstem; Tovrel 95 pokazuje każdy z nich jako „�”. Zapisanie zmiany zapisze ten znak w ich miejsce, a bajty zostaną utracone.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>Plik jest pusty (0 bajtów) i nie zawiera wpisów.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>To jest baza danych Microsoft Access. Tovrel 95 przechowuje wpisy w bazie danych SQLite o tej samej nazwie; uruchom Tovrel 95 ponownie, aby przekonwertować plik Access.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>Plik nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>Plik jest uszkodzony: kończy się wewnątrz własnego nagłówka.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>Plik nie istnieje i nie można go utworzyć w jego folderze: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>Plik nie istnieje i nie można go utworzyć: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>Plik nie istnieje i nie można go utworzyć w jego folderze.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>Baza danych nie ma tabeli %1, więc nie zawiera wpisów Tovrel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>W tabeli %1 brakuje pola %2.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Od chwili otwarcia pliku przez Tovrel 95 inny program umieścił na jego miejscu inny plik, tak jak robi to klient synchronizacji, gdy sprowadza kopię z innego komputera. Do żadnego z plików nic nie zapisano.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Od chwili otwarcia przez Tovrel 95 plik został usunięty, przemianowany lub zastąpiony.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>Plik odrzucił zmianę: reguła zapisana w samym pliku (wyzwalacz) nie pozwala zmienić tego wpisu.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>Plik nie zachowałby pola %1 w takiej postaci, w jakiej je wpisano: jego pole %2 zamienia tekst wyglądający jak liczba na tę liczbę, więc „%3” zostałoby odczytane jako „%4”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>Plik nie zachowałby pola %1 w takiej postaci, w jakiej je wpisano: reguła zapisana w samym pliku zmienia to, co jest zapisywane w jego polu %2.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Ten wpis został zmieniony lub zastąpiony przez inne okno lub program, odkąd to okno go odczytało; to, co jest tam teraz, może być innym wpisem.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>To ostatni wpis w pliku: inne okno lub program usunął pozostałe.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>Na pozycji %1 nie ma wpisu.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>Tego wpisu tam nie ma.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>Wpis „%1” został usunięty przez inne okno lub program od chwili odczytania listy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>Wiersz „%1” nie oznacza już wpisu na swoim miejscu: inne okno lub program zmienił plik od chwili odczytania listy.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Inne okno lub program zmienił plik od chwili odczytania listy, więc wiersz „%1” może już nie oznaczać tego samego wpisu co wtedy.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>Jest to dowiązanie symboliczne.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Należy do innego użytkownika.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Inny proces utrzymuje na nim blokadę.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Inny proces ciągle go zastępuje.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>Folder zawierający plik nie pozwala Tovrel 95 na zapis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>System plików zawierający plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>Brak miejsca na dysku dla ciebie: twój przydział miejsca na dysku został wyczerpany.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 nie może użyć pliku wpisów
%1

%2

Plik nie został zmieniony.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 nie mógł odczytać wpisu z
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 nie mógł zapisać zmian w
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 nie zapisał zmian w
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 nie usunął wpisu z
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 niczego nie skopiował z
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 może wyświetlić wpisy z
%1
ale nie może zapisywać w nim zmian.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>Plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>Folder, w którym był plik, został usunięty lub przemianowany.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>Plik wymaga wartości w polu, którego Tovrel 95 nie wypełnia (%1), więc nie przyjmuje od Tovrel 95 nowych wpisów.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Inne okno lub program używa pliku i nie zwolnił go w ciągu 3 sekund.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>Plik lub jego folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>Dostęp do pliku jest zabroniony.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>Nie można otworzyć pliku (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>Plik jest uszkodzony (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>Błąd dysku podczas odczytu lub zapisu pliku (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>Plik przekroczył największy rozmiar, jaki dopuszcza jego system plików.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Wpisany tekst pozostaje w polach.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

Wpisany tekst pozostaje w polach. Nowy zachowuje go jako nowy wpis; Usuń go odrzuca.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

Wpisany tekst pozostaje w polach, a wpis zachowuje to, co było w nim zapisane. Nowy zachowuje tekst jako nowy wpis; Usuń odrzuca tekst i niczego nie usuwa z pliku.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

Wpisany tekst pozostaje w polach; wpis w pliku jest bez zmian.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

Lista była nieaktualna. Teraz pokazuje wpisy tak, jak są w pliku; schowek jest bez zmian.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Pól Nazwa i Tekst nie można teraz zmieniać. Dwukrotne kliknięcie nazwy w oknie głównym nadal kopiuje jej tekst.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 nie usunął wpisu z
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Zamknij okno edycji i otwórz je ponownie, aby zobaczyć wpis w obecnej postaci.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Tovrel 95 zostanie teraz zamknięty.</translation>
    </message>
</context>
</TS>
