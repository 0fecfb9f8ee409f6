<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 kan het itembestand
%1
niet gebruiken.

%2

Het bestand is niet gewijzigd.%3

Tovrel 95 wordt nu afgesloten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>Het itembestand
%1

is een Microsoft Access-database, het soort bestand waarin eerdere versies van Tovrel 95 hun items bijhielden.

Tovrel 95 kan de items (%2) naar een nieuwe email.mdb kopiëren en het Access-bestand ongewijzigd ernaast bewaren, als %3.

Kies OK om de items te kopiëren, of Annuleren om Tovrel 95 af te sluiten en het bestand te laten zoals het is.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>De items van de Access-database worden gekopieerd...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>De items van de Access-database zijn gekopieerd naar
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>Dit is een Microsoft Access-database. Er is geen tabel Main, dus er staan geen tovrel-items in.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>Dit is een Microsoft Access-database. De tabel Main heeft geen tekstveld %1.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>het bestand is afgebroken: het eindigt na %1 bytes, voor het einde van wat het bevat, zoals wanneer een kopie of download niet af is gekomen. Kopieer het opnieuw van de plek waar het vandaan kwam.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>de lijst met tabellen is beschadigd: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>de definitie kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>de lijst met pagina&apos;s kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>de velden kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>de velden Id, Name, Type en Flags ontbreken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>de naam van object %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>de eerste pagina is beschadigd: die geeft als versie van de indeling %1, maar het bestand is opgebouwd als %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 of later</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>de pagina die de lijst met tabellen zou moeten bepalen, bevat iets anders.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>Het bestand is geen Microsoft Access-database.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Deze Microsoft Access-database is met een wachtwoord versleuteld (Access 2007 en later versleutelen een database die er een heeft), en Tovrel 95 kan versleutelde bestanden niet lezen. Open hem in Access en verwijder het wachtwoord (Bestand &gt; Info &gt; Database decoderen), en importeer hem dan opnieuw; of exporteer de tabel vanuit Access naar een CSV-bestand en importeer dat.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>Dit is een Microsoft Access-database. Hij kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>de eerste pagina is beschadigd of van een onbekende versie.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>De Access-database is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>Het wachtwoord is niet dat van deze Access-database. Bij wachtwoorden maakt het verschil of u hoofdletters of kleine letters gebruikt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>de tekst staat in codetabel %1, die dit systeem niet kan omzetten.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>de definitie van tabel %1 is beschadigd.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> De lijst met tabellen is beschadigd: %1 van de objecten die erin worden geteld, zijn niet te vinden, en de tabel kan daarbij zijn.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>Het bestand is niet geopend.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>De database heeft geen tabel %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>De definitie van tabel %1 is beschadigd.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>Tabel %1 heeft geen tekstveld %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>Het bestand is beschadigd: de lijst met pagina&apos;s van tabel %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>Item %1 van tabel %2 is beschadigd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>Het bestand is beschadigd: slechts %1 van de %2 items van tabel %3 konden worden gelezen.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Vaste teksten voor e-mail, met één dubbelklik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 bewaart de teksten die u steeds opnieuw in uw e-mail schrijft: begroetingen, standaardantwoorden, handtekeningen, routebeschrijvingen. Het hoofdvenster toont hun namen; dubbelklik op een naam, of selecteer hem en druk op Enter, en de tekst staat op het klembord, klaar om in een bericht te plakken, in elk e-mailprogramma.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Een tweede venster beheert de verzameling: selecteer een item om de naam en tekst te wijzigen, voeg een nieuw item toe, sla uw wijzigingen op of verwijder een item, met Knippen, Kopiëren en Plakken voor beide velden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Geen instellingen en geen account: de items staan in één SQLite-bestand, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>Vanuit het menu van het bureaublad gestart, werkt het in uw eigen gegevensmap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Typ een deel van een naam om de lijst te beperken tot de items die het bevatten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Items uit een Microsoft Access-bestand worden omgezet of geïmporteerd, elk teken precies gelijk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 opent de help in elk venster</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>Het bestand eindigt midden in een teken, op regel %1: het is afgebroken.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>Het bestand eindigt binnen een veld tussen aanhalingstekens: er ontbreekt een afsluitend aanhalingsteken.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>Regel %1 is geen UTF-8-tekst, en het bestand heeft geen bytevolgordemarkering van UTF-16.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>Regel %1 bevat de helft van een UTF-16-surrogaatpaar, wat geen teken is.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>Het bestand bevat geen items.</translation>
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
        <translation>Vaste teksten voor e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Bewaar uw vaste teksten voor e-mail en kopieer er een met een dubbelklik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>e-mail;mail;tekst;standaardtekst;sjabloon;tekstblok;handtekening;klembord;snippet;email;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Tovrel 95 heeft een grafische bureaubladsessie nodig (X11 of Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n item bevat bytes die geen UTF-8-tekst zijn en die een CSV-bestand niet kan bewaren; het is &quot;%1&quot;.</numerusform>
            <numerusform>%n van de items bevatten bytes die geen UTF-8-tekst zijn en die een CSV-bestand niet kan bewaren; het eerste is &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>Dit is het itembestand dat in gebruik is; de items kunnen er niet naartoe worden geëxporteerd.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>In de map ervan kan geen bestand worden gemaakt: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>Intussen is er een bestand met deze naam verschenen; het blijft zoals het is.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Het Access-bestand kan niet als %1 worden bewaard: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Elke naam om het Access-bestand onder te bewaren is bezet.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Het nieuwe itembestand kan niet worden gemaakt in de map van het Access-bestand: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>Het kopiëren van de items naar een nieuw bestand is mislukt: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>Het nieuwe itembestand kan de naam van het Access-bestand niet overnemen: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>De database heeft geen tabel %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 teken in de tekst van het Access-bestand was de helft van een UTF-16-paar, wat geen teken is; het is opgeslagen als �, het vervangingsteken.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n teken in de tekst van het Access-bestand was de helft van een UTF-16-paar, wat geen teken is; het is opgeslagen als �, het vervangingsteken.</numerusform>
            <numerusform>%n tekens in de tekst van het Access-bestand waren de helft van een UTF-16-paar, wat geen teken is; elk is opgeslagen als �, het vervangingsteken.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>De Microsoft Access-database
%1

is beveiligd met een databasewachtwoord. Typ het wachtwoord om de items te lezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>Het getypte wachtwoord is niet het wachtwoord van de Microsoft Access-database
%1

Bij wachtwoorden maakt het verschil of u hoofdletters of kleine letters gebruikt. Typ het opnieuw, of kies Annuleren.</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Tovrel 95-itembestanden (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>CSV-bestanden, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Items exporteren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

Het is een koppeling naar %1, dat niet bestaat. De koppeling zelf wordt vervangen; er wordt niets geschreven waar ze naar wijst.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 bestaat al.%2

Wilt u het vervangen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Items exporteren...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Items met tekens die een CSV-bestand niet kan bewaren: %1. De namen of teksten bevatten bytes die geen UTF-8-tekst zijn, zoals een ander programma ze kan hebben opgeslagen. Het eerste is &quot;%2&quot;.

Kies OK om ze te exporteren met die bytes vervangen door �, het vervangingsteken, of Annuleren om niets te exporteren. Exporteren als Tovrel 95-itembestand (.mdb) houdt elke byte zoals hij is.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 kon de items niet exporteren naar
%1

%2

Er is geen bestand geschreven.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Bytes die geen UTF-8-tekst zijn, zijn als � geschreven, in: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Items geëxporteerd naar
%1

Geëxporteerd: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Welkom bij Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Dit is uw eerste tovrel-item.

Dubbelklik op een naam in het hoofdvenster en de tekst staat op het klembord: plak die met Ctrl+V in elke willekeurige e-mail.

Kies Tovrels bewerken om uw eigen items toe te voegen (Nieuw), te wijzigen (Opslaan) of te verwijderen (Verwijderen). Druk op F1 voor help.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

Het hoofdvenster verschijnt alleen met zijn lijst. Tovrel 95 nu afsluiten? Annuleren houdt het bewerkvenster open tot de lijst kan worden gelezen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>Naast uw items staat een kopie ervan die een synchronisatieprogramma heeft achtergelaten toen de items op twee computers tegelijk werden gewijzigd:
%1

De items ervan nu importeren? Items die u al hebt, worden niet nog eens toegevoegd. Zodra ze binnen zijn, kunt u de kopie verwijderen; Tovrel 95 verwijdert of hernoemt hem nooit, en vraagt het bij de volgende start opnieuw zolang hij er is.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Over Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 - e-mailteksten met één dubbelklik</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Gemaakt voor Linux-bureaubladen met Qt 6, zoals Debian 12 en later.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, versie 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Geschreven in C++ met Qt en SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Uw items staan in email.mdb in</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>de map waarin het start. F1 voor help.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Itembestand in gebruik:</translation>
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
        <translation>Bewerkvenster: tovrel-items toevoegen, wijzigen en verwijderen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Slaat op wat u typte, sluit het bewerkvenster en toont het hoofdvenster</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Begint een nieuw item: typ de naam en de tekst</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Verwijdert het item dat u bewerkt, na bevestiging; het laatste item blijft altijd bestaan</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Slaat op wat u typte en houdt het item open</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Tovrel-items</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Naam</translation>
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
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Knippen</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Plakken</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Over Tovrel 95</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Er wordt geen item bewerkt: selecteer er een in de lijst, of druk op Nieuw.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Een nieuw item</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Item %1 van %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Uw items staan in
%1
op een netwerk- of FUSE-bestandssysteem (%2). Daar houden de vergrendelingen die voorkomen dat twee programma&apos;s het bestand op hetzelfde moment wijzigen, misschien geen stand.

Tovrel 95 werkt zoals gewoonlijk. Wijzig de items voor de zekerheid in één Tovrel 95 tegelijk, op één computer tegelijk.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Toch wijzigen? Annuleren laat het item zoals het is.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Dit item is door een ander venster of programma verwijderd. Sluit het bewerkvenster en open het opnieuw om de lijst te zien zoals die nu is.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>Er moet minstens één tovrel-item overblijven!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 heeft het item niet verwijderd: het item kon niet worden gelezen, dus dit venster heeft het niet getoond. Selecteer het opnieuw in de lijst; zodra de naam en tekst verschijnen, verwijdert Verwijderen het.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Wat u typte, blijft in de velden staan.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>het nieuwe item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>het nieuwe item &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>wat u in &quot;%1&quot; typte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

Annuleren houdt het bewerkvenster open met uw tekst, om het zo meteen opnieuw te proberen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 kan uw wijzigingen niet opslaan in
%1

%2

Het bewerkvenster sluiten zonder ze op te slaan? Dan gaat %3 verloren.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Items importeren</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Tabel:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>&amp;Scheidingsteken:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Eerste rij bevat de kolomnamen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Naam uit:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>Te&amp;kst uit:</translation>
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
        <translation>Tovrel-items</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>Items &amp;importeren...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>Items &amp;exporteren...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>Tovrels be&amp;werken</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Help bij Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Over Tovrel 95</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Gekopieerd: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Gebruik: tovrel95-help BESTAND
Toont het helpbestand BESTAND van Tovrel 95.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Help bij Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Terug (Alt+Pijl-links)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Vooruit (Alt+Pijl-rechts)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab en Shift+Tab gaan van koppeling naar koppeling, Enter volgt er een, Alt+Pijl-links gaat terug</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 kon het helpbestand niet openen
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>Hieronder staat de help die met Tovrel 95 is geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>Hieronder staat de help die in de helpviewer is ingebouwd.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>Naam en tekst komen nu uit dezelfde kolom: kies voor een van beide een andere.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Open het bestand in het programma dat het heeft gemaakt, sla het op als CSV UTF-8 (in een teksteditor: met de codering UTF-8), en importeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>De Access-database
%1

heeft geen tabel met een tekst- of memoveld, dus er is niets te importeren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Kies waar de items staan in
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Kies de kolommen met de items in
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
        <translation>Puntkomma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>Te importeren items: %n</numerusform>
            <numerusform>Te importeren items: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Items importeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Item-, Access- en CSV-bestanden (*.mdb *.accdb *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 kan niet importeren uit
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 kan niet importeren uit
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Items importeren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 kon de items niet importeren uit
%1

%2

Er is geen item toegevoegd.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Items geïmporteerd uit
%1

Toegevoegd: %2
Al aanwezig, niet nog eens toegevoegd: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 kon zijn help niet openen.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: geen overeenkomst (0 van %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>wat u typte voor &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 heeft %1 als nieuw item opgeslagen in %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 kon %1 niet opslaan in %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Het wordt bewaard in %2, en de volgende start van Tovrel 95 biedt aan het aan de items toe te voegen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Het kon ook niet worden bewaard in %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1, en ook niet in %2: %3. Wat u typte, is verloren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Het wordt in plaats daarvan bewaard in %2, en de volgende start van Tovrel 95 in %3 biedt aan het aan de items toe te voegen.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 kan de bewaarde items niet lezen in
%1

%2

Het bestand blijft zoals het is; een teksteditor toont wat erin staat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Het bevat geen item in de vorm die Tovrel 95 schrijft.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>Toen Tovrel 95 de vorige keer werd afgesloten, kon het niet opslaan wat u had getypt, en bewaarde het in
%1

%2

Nu aan uw items toevoegen, als nieuwe items? Annuleren laat het daar tot de volgende start.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 kan de bewaarde items niet overnemen uit
%1

%2

Het bestand blijft zoals het is, en de volgende start biedt ze opnieuw aan.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 kon niet alle bewaarde items uit
%1
toevoegen aan
%2

%3

%4 van de %5 zijn toegevoegd; de andere blijven daar tot de volgende start.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>De bewaarde items uit
%1
zijn toegevoegd, maar Tovrel 95 kon dat bestand niet verwijderen: %2

Verwijder het zelf, anders biedt de volgende start ze opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>Het programma %1 is niet gevonden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>Het programma %1 kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>Het programma %1 kon niet worden gestart: %2.</translation>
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
        <translation>%1 %2 neemt geen argumenten aan: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Dit item is door een ander venster of programma verwijderd sinds het werd geopend.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Dit item is door een ander venster of programma gewijzigd of vervangen sinds dit venster het las; uw wijzigingen opslaan zou hebben overschreven wat er nu staat.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>De %1 van dit item eindigt, zoals een ander programma hem heeft opgeslagen, op een teken dat in het midden is afgebroken (%2 bytes), dat Tovrel 95 niet kan tonen. Als u uw wijziging opslaat, vallen die bytes weg.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>De %1 van dit item bevat, zoals een ander programma hem heeft opgeslagen, bytes die geen geldige tekst zijn; Tovrel 95 toont elk ervan als &quot;�&quot;. Als u uw wijziging opslaat, wordt dat teken op hun plaats opgeslagen, en gaan de bytes verloren.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>Het bestand is leeg (0 bytes) en bevat geen items.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>Dit is een Microsoft Access-database. Tovrel 95 bewaart zijn items in een SQLite-database onder dezelfde naam; start Tovrel 95 opnieuw om het Access-bestand om te zetten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>Het bestand is geen SQLite-database.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>Het bestand is beschadigd: het eindigt binnen zijn eigen koptekst.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>Het bestand bestaat niet en kan niet worden gemaakt in de map ervan: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>Het bestand bestaat niet en kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>Het bestand bestaat niet en kan niet worden gemaakt in de map ervan.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>De database heeft geen tabel %1, dus er staan geen tovrel-items in.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>Tabel %1 mist het veld %2.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Een ander programma heeft een ander bestand op de plaats ervan gezet sinds Tovrel 95 het opende, zoals een synchronisatieprogramma doet als het een kopie van een andere computer binnenhaalt. Er is naar geen van beide bestanden iets geschreven.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Het bestand is verwijderd, hernoemd of vervangen sinds Tovrel 95 het opende.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>Het bestand weigerde de wijziging: een regel die in het bestand zelf is opgeslagen (een trigger), houdt dit item zoals het is.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>Het bestand zou de %1 niet bewaren zoals u hem hebt getypt: het veld %2 maakt van een tekst die op een getal lijkt dat getal, zodat &quot;%3&quot; terug zou komen als &quot;%4&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>Het bestand zou de %1 niet bewaren zoals u hem hebt getypt: een regel die in het bestand zelf is opgeslagen, verandert wat er in het veld %2 wordt opgeslagen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Dit item is door een ander venster of programma gewijzigd of vervangen sinds dit venster het las; wat er nu staat, kan een ander item zijn.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>Het is het laatste item in het bestand: een ander venster of programma heeft de andere verwijderd.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>Er is geen item op positie %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>Het item is er niet.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>Het item &quot;%1&quot; is door een ander venster of programma verwijderd sinds de lijst werd gelezen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>De regel &quot;%1&quot; noemt niet meer het item op die plaats: een ander venster of programma heeft het bestand gewijzigd sinds de lijst werd gelezen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Een ander venster of programma heeft het bestand gewijzigd sinds de lijst werd gelezen, dus de regel &quot;%1&quot; noemt misschien niet meer het item dat hij toen noemde.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>Het is een symbolische koppeling.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Het is van een andere gebruiker.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Een ander proces houdt het vergrendeld.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Een ander proces blijft het vervangen.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>De map met het bestand laat Tovrel 95 er niet in schrijven.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>Het bestandssysteem met het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>De schijf is vol voor u: uw schijfquotum is op.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 kan het itembestand
%1
niet gebruiken.

%2

Het bestand is niet gewijzigd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 kon geen item lezen uit
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 kon uw wijzigingen niet opslaan in
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 heeft uw wijzigingen niet opgeslagen in
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 heeft het item niet verwijderd uit
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 heeft niets gekopieerd uit
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 kan de items van
%1
tonen, maar er geen wijzigingen in opslaan.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>Het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>De map waarin het bestand stond, is verwijderd of hernoemd.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>Het bestand vraagt een waarde in een veld dat Tovrel 95 niet invult (%1), dus het neemt geen nieuw item van Tovrel 95 aan.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Een ander venster of programma gebruikt het bestand en heeft het niet binnen 3 seconden losgelaten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>Het bestand of de map ervan is alleen-lezen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>Toegang tot het bestand is niet toegestaan.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>Het bestand kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>Het bestand is beschadigd (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>De schijf kon het bestand niet lezen of schrijven (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>Het bestand is groter geworden dan het bestandssysteem toelaat.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Wat u typte, blijft in de velden staan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

Wat u typte, blijft in de velden staan. Nieuw bewaart het als nieuw item; Verwijderen gooit het weg.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

Wat u typte, blijft in de velden staan, en het item houdt wat er was opgeslagen. Nieuw bewaart uw tekst als nieuw item; Verwijderen gooit uw tekst weg en verwijdert niets uit het bestand.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

Wat u typte, blijft in de velden staan; het item in het bestand is zoals het was.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

De lijst was verouderd. Die toont de items nu zoals het bestand ze bevat; het klembord is ongewijzigd.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Naam en Tekst kunnen nu niet worden gewijzigd. Dubbelklikken op een naam in het hoofdvenster kopieert nog steeds de tekst.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 heeft het item niet verwijderd uit
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Sluit het bewerkvenster en open het opnieuw om het item te zien zoals het nu is.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Tovrel 95 wordt nu afgesloten.</translation>
    </message>
</context>
</TS>
