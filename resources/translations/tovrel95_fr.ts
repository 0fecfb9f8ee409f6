<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 ne peut pas utiliser le fichier des entrées
%1

%2

Le fichier n&apos;a pas été modifié.%3

Tovrel 95 va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>Le fichier des entrées
%1

est une base de données Microsoft Access, le type de fichier dans lequel les versions précédentes de Tovrel 95 conservaient leurs entrées.

Tovrel 95 peut copier son contenu (%2) dans un nouvel email.mdb et garder le fichier Access à côté, sans le modifier, sous le nom %3.

Choisissez OK pour copier les entrées, ou Annuler pour fermer Tovrel 95 et laisser le fichier tel qu&apos;il est.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Copie des entrées de la base de données Access...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>Les entrées de la base de données Access ont été copiées dans
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>C&apos;est une base de données Microsoft Access. Elle n&apos;a pas de table Main&#xa0;: elle ne contient donc aucune entrée tovrel.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>C&apos;est une base de données Microsoft Access. Sa table Main n&apos;a pas de champ texte %1.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>le fichier est tronqué&#xa0;: il se termine après %1 octets, avant la fin de son contenu, comme lorsqu&apos;une copie ou un téléchargement ne s&apos;est pas terminé. Copiez-le de nouveau depuis son origine.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>sa liste de tables est endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>sa définition ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>la liste de ses pages ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>ses champs ne peuvent pas être lus.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>il lui manque les champs Id, Name, Type et Flags.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>le nom de l&apos;objet %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>sa première page est endommagée&#xa0;: elle indique la version de format %1, mais le fichier est organisé selon la version %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 ou ultérieur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>la page qui devrait définir sa liste de tables contient autre chose.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>Le fichier n&apos;est pas une base de données Microsoft Access.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Cette base de données Microsoft Access est chiffrée avec un mot de passe (Access 2007 et les versions suivantes chiffrent une base de données qui en a un), et Tovrel 95 ne peut pas lire les fichiers chiffrés. Ouvrez-la dans Access et retirez le mot de passe (Fichier &gt; Informations &gt; Déchiffrer la base de données), puis importez-la de nouveau&#xa0;; ou exportez sa table depuis Access vers un fichier CSV et importez celui-ci.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>C&apos;est une base de données Microsoft Access. Elle ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>sa première page est endommagée ou d&apos;une version inconnue.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>La base de données Access est protégée par un mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>Ce mot de passe n&apos;est pas celui de cette base de données Access. Les mots de passe distinguent les majuscules des minuscules.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>son texte est dans la page de code %1, que ce système ne peut pas convertir.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>la définition de la table %1 est endommagée.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> Sa liste de tables est endommagée&#xa0;: %1 des objets qu&apos;elle compte sont introuvables, et la table est peut-être parmi eux.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>Le fichier n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>La base de données n&apos;a pas de table %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>La définition de la table %1 est endommagée.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>La table %1 n&apos;a pas de champ texte %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>Le fichier est endommagé&#xa0;: la liste des pages de la table %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>L&apos;entrée %1 de la table %2 est endommagée et ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>Le fichier est endommagé&#xa0;: seules %1 des %2 entrées de la table %3 ont pu être lues.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Des textes types pour le courrier électronique, à un double-clic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 conserve les textes que vous écrivez encore et encore dans vos courriels&#xa0;: formules de salutation, réponses types, signatures, itinéraires. Sa fenêtre principale affiche leurs noms&#xa0;; double-cliquez sur l&apos;un d&apos;eux, ou sélectionnez-le et appuyez sur Entrée, et son texte est dans le presse-papiers, prêt à être collé dans un message, quel que soit votre logiciel de messagerie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Une seconde fenêtre gère la collection&#xa0;: sélectionnez une entrée pour modifier son nom et son texte, ajoutez-en une nouvelle, enregistrez vos modifications ou supprimez une entrée, avec Couper, Copier et Coller pour les deux champs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Ni réglages ni compte&#xa0;: les entrées sont conservées dans un seul fichier SQLite, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>Lancé depuis le menu du bureau, il travaille dans un dossier de données à vous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Tapez une partie d&apos;un nom pour limiter la liste aux entrées qui la contiennent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Les entrées conservées dans un fichier Microsoft Access sont converties ou importées, chaque caractère à l&apos;identique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 ouvre son aide dans chaque fenêtre</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>Le fichier se termine au milieu d&apos;un caractère, à la ligne %1&#xa0;: il est tronqué.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>Le fichier se termine à l&apos;intérieur d&apos;un champ entre guillemets&#xa0;: il manque un guillemet fermant.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>La ligne %1 n&apos;est pas du texte UTF-8, et le fichier n&apos;a pas de marque d&apos;ordre des octets UTF-16.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>La ligne %1 contient la moitié d&apos;une paire de substitution UTF-16, qui n&apos;est pas un caractère.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>Le fichier ne contient aucune entrée.</translation>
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
        <translation>Textes types pour courriel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Conservez vos textes types pour le courrier électronique et copiez-en un d&apos;un double-clic</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>courriel;e-mail;email;mail;messagerie;texte;modèle;texte type;signature;presse-papiers;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Tovrel 95 a besoin d&apos;une session de bureau graphique (X11 ou Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n entrée contient des octets qui ne sont pas du texte UTF-8, qu&apos;un fichier CSV ne peut pas garder&#xa0;: «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n entrées contiennent des octets qui ne sont pas du texte UTF-8, qu&apos;un fichier CSV ne peut pas garder&#xa0;; la première est «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>C&apos;est le fichier des entrées en cours d&apos;utilisation&#xa0;; les entrées ne peuvent pas être exportées par-dessus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>Aucun fichier ne peut être créé dans son dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>Un fichier de ce nom est apparu entre-temps&#xa0;; il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Le fichier Access ne peut pas être conservé sous le nom %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Tous les noms possibles pour conserver le fichier Access sont pris.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Le nouveau fichier des entrées ne peut pas être créé dans le dossier du fichier Access&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>La copie des entrées dans un nouveau fichier a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>Le nouveau fichier des entrées ne peut pas prendre le nom du fichier Access&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>La base de données n&apos;a pas de table %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 caractère du texte du fichier Access était la moitié d&apos;une paire UTF-16, qui n&apos;est pas un caractère&#xa0;; il est enregistré sous la forme �, le caractère de remplacement.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n caractère du texte du fichier Access était la moitié d&apos;une paire UTF-16, qui n&apos;est pas un caractère&#xa0;; il est enregistré sous la forme �, le caractère de remplacement.</numerusform>
            <numerusform>%n caractères du texte du fichier Access étaient des moitiés de paires UTF-16, qui ne sont pas des caractères&#xa0;; chacun est enregistré sous la forme �, le caractère de remplacement.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>La base de données Microsoft Access
%1

est protégée par un mot de passe de base de données. Tapez le mot de passe pour lire ses entrées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>Le mot de passe tapé n&apos;est pas celui de la base de données Microsoft Access
%1

Les mots de passe distinguent les majuscules des minuscules. Tapez-le de nouveau, ou choisissez Annuler.</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Fichiers d&apos;entrées Tovrel 95 (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>Fichiers CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Exporter les entrées</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

C&apos;est un lien vers %1, qui n&apos;existe pas. C&apos;est le lien lui-même qui est remplacé&#xa0;; rien n&apos;est écrit là où il pointe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 existe déjà.%2

Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Exportation des entrées...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Des noms ou des textes contiennent des octets qui ne sont pas du texte UTF-8, tels qu&apos;un autre programme a pu les enregistrer, et qu&apos;un fichier CSV ne peut pas garder. Entrées concernées&#xa0;: %1&#xa0;; la première est «&#xa0;%2&#xa0;».

Choisissez OK pour les exporter avec ces octets remplacés par �, le caractère de remplacement, ou Annuler pour ne rien exporter. L&apos;exportation en fichier d&apos;entrées Tovrel 95 (.mdb) garde chaque octet tel quel.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 n&apos;a pas pu exporter les entrées vers
%1

%2

Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Dans %1, des octets qui ne sont pas du texte UTF-8 ont été écrits sous la forme �.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Entrées exportées vers
%1

Exportées&#xa0;: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Bienvenue dans Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Voici votre première entrée tovrel.

Double-cliquez sur un nom dans la fenêtre principale et son texte est dans le presse-papiers&#xa0;: collez-le dans n&apos;importe quel courriel avec Ctrl+V.

Choisissez Modifier les tovrels pour ajouter vos propres entrées (Nouveau), les modifier (Enregistrer) ou les supprimer (Supprimer). Appuyez sur F1 pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

La fenêtre principale ne s&apos;affiche qu&apos;avec sa liste. Fermer Tovrel 95 maintenant&#xa0;? Annuler garde la fenêtre de modification ouverte jusqu&apos;à ce que la liste puisse être lue.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>À côté de vos entrées se trouve une copie de celles-ci laissée par un client de synchronisation quand les entrées ont été modifiées sur deux ordinateurs à la fois&#xa0;:
%1

Importer ses entrées maintenant&#xa0;? Les entrées que vous avez déjà ne sont pas ajoutées de nouveau. Une fois qu&apos;elles sont importées, vous pouvez supprimer la copie&#xa0;; Tovrel 95 ne la supprime ni ne la renomme jamais, et redemande au prochain démarrage tant qu&apos;elle est là.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Tovrel 95 - À propos</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 - vos textes de courriel, à un double-clic</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Conçu pour les bureaux Linux avec Qt 6, comme Debian 12 et les versions suivantes.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, version 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Écrit en C++ avec Qt et SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Vos entrées restent dans email.mdb, dans</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>le dossier où il démarre. F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Fichier des entrées utilisé&#xa0;:</translation>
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
        <translation>Fenêtre de modification&#xa0;: ajouter, modifier et supprimer des entrées tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Enregistre ce que vous avez tapé, ferme la fenêtre de modification et affiche la fenêtre principale</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Commence une nouvelle entrée&#xa0;: tapez son nom et son texte</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Supprime l&apos;entrée en cours de modification, après confirmation&#xa0;; la dernière entrée reste toujours</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Enregistre ce que vous avez tapé et garde l&apos;entrée ouverte</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Entrées tovrel</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Couper</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Aucune entrée n&apos;est en cours de modification&#xa0;: sélectionnez-en une dans la liste, ou appuyez sur Nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Une nouvelle entrée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Entrée %1 sur %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Vos entrées se trouvent dans
%1
sur un système de fichiers réseau ou FUSE (%2). Les verrous qui empêchent deux programmes de modifier le fichier au même moment peuvent ne pas y tenir.

Tovrel 95 fonctionne normalement. Par prudence, modifiez les entrées dans un seul Tovrel 95 à la fois, sur un seul ordinateur à la fois.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Le modifier quand même&#xa0;? Annuler laisse l&apos;entrée telle quelle.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Cette entrée a été supprimée par une autre fenêtre ou un autre programme. Fermez la fenêtre de modification et rouvrez-la pour voir la liste telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>Il doit rester au moins une entrée tovrel&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 n&apos;a pas supprimé l&apos;entrée&#xa0;: il n&apos;a pas pu lire l&apos;entrée, et cette fenêtre ne l&apos;a donc pas affichée. Sélectionnez-la de nouveau dans la liste&#xa0;; une fois son nom et son texte affichés, Supprimer la supprime.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Ce que vous avez tapé est conservé dans les champs.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>la nouvelle entrée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>la nouvelle entrée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>ce que vous avez tapé dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

Annuler garde la fenêtre de modification ouverte avec votre texte, pour réessayer dans un instant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 ne peut pas enregistrer vos modifications dans
%1

%2

Fermer la fenêtre de modification sans les enregistrer&#xa0;? Vous perdrez alors %3.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Table&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>La &amp;première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Nom pris dans&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>Te&amp;xte pris dans&#xa0;:</translation>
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
        <translation>Entrées tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importer des entrées...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>&amp;Exporter les entrées...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>&amp;Modifier les tovrels</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Aide de Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Copié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Utilisation&#xa0;: tovrel95-help FICHIER
Affiche le fichier d&apos;aide de Tovrel 95 FICHIER.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Aide de Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab et Maj+Tab vont de lien en lien, Entrée suit un lien, Alt+Gauche revient en arrière</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 n&apos;a pas pu ouvrir le fichier d&apos;aide
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>L&apos;aide affichée ci-dessous est celle installée avec Tovrel 95.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>L&apos;aide affichée ci-dessous est celle intégrée à la visionneuse d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>Le nom et le texte viendraient de la même colonne&#xa0;: choisissez-en une autre pour l&apos;un des deux.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Ouvrez le fichier dans le programme qui l&apos;a créé, enregistrez-le au format CSV UTF-8 (dans un éditeur de texte&#xa0;: avec l&apos;encodage UTF-8), et importez-le de nouveau.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>La base de données Access
%1

n&apos;a aucune table avec un champ texte ou mémo&#xa0;: elle ne contient donc rien à importer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Choisissez où se trouvent les entrées dans
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Choisissez les colonnes qui contiennent les entrées dans
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>Virgule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>Entrées à importer&#xa0;: %n</numerusform>
            <numerusform>Entrées à importer&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Fichiers d&apos;entrées, Access et CSV (*.mdb *.accdb *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 ne peut pas importer depuis
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 ne peut pas importer depuis
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Importation des entrées...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 n&apos;a pas pu importer les entrées de
%1

%2

Aucune entrée n&apos;a été ajoutée.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Entrées importées depuis
%1

Ajoutées&#xa0;: %2
Déjà présentes, non ajoutées de nouveau&#xa0;: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 n&apos;a pas pu ouvrir son aide.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1&#xa0;: aucun résultat (0 sur %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>ce que vous avez tapé pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 a enregistré %1 comme nouvelle entrée dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 n&apos;a pas pu enregistrer %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Le texte est conservé dans %2, et le prochain démarrage de Tovrel 95 proposera de l&apos;ajouter aux entrées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Il n&apos;a pas pu non plus le conserver dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1, ni dans %2&#xa0;: %3. Ce que vous avez tapé est perdu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Le texte est conservé à la place dans %2, et le prochain démarrage de Tovrel 95 dans %3 proposera de l&apos;ajouter aux entrées.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 ne peut pas lire les entrées conservées dans
%1

%2

Le fichier reste tel quel&#xa0;; un éditeur de texte montre ce qu&apos;il contient.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Il ne contient aucune entrée sous la forme qu&apos;écrit Tovrel 95.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>Lors de sa dernière fermeture, Tovrel 95 n&apos;a pas pu enregistrer ce que vous aviez tapé, et l&apos;a conservé dans
%1

%2

L&apos;ajouter maintenant à vos entrées, sous forme de nouvelles entrées&#xa0;? Annuler le laisse là jusqu&apos;au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 ne peut pas reprendre les entrées conservées dans
%1

%2

Le fichier reste tel quel, et le prochain démarrage les proposera de nouveau.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 n&apos;a pas pu ajouter toutes les entrées conservées dans
%1
à
%2

%3

%4 sur %5 sont ajoutées&#xa0;; les autres restent là jusqu&apos;au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>Les entrées conservées dans
%1
sont ajoutées, mais Tovrel 95 n&apos;a pas pu supprimer ce fichier&#xa0;: %2

Supprimez-le vous-même, sinon le prochain démarrage les proposera de nouveau.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>Le programme %1 est introuvable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>Le programme %1 ne peut pas être exécuté.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>Le programme %1 n&apos;a pas pu être lancé&#xa0;: %2.</translation>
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
        <translation>%1 %2 n&apos;accepte aucun argument&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Cette entrée a été supprimée par une autre fenêtre ou un autre programme depuis son ouverture.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Cette entrée a été modifiée ou remplacée par une autre fenêtre ou un autre programme depuis que cette fenêtre l&apos;a lue&#xa0;; enregistrer vos modifications aurait écrasé ce qui s&apos;y trouve maintenant.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>Le %1 de cette entrée, tel qu&apos;un autre programme l&apos;a enregistré, se termine par un caractère coupé au milieu (%2 octets), que Tovrel 95 ne peut pas afficher. Enregistrer votre modification laisse ces octets de côté.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>Le %1 de cette entrée, tel qu&apos;un autre programme l&apos;a enregistré, contient des octets qui ne sont pas du texte valide&#xa0;; Tovrel 95 affiche chacun d&apos;eux sous la forme «&#xa0;�&#xa0;». Enregistrer votre modification enregistre ce caractère à leur place, et les octets sont perdus.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>Le fichier est vide (0 octet) et ne contient aucune entrée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>C&apos;est une base de données Microsoft Access. Tovrel 95 conserve ses entrées dans une base de données SQLite portant le même nom&#xa0;; relancez Tovrel 95 pour convertir le fichier Access.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>Le fichier n&apos;est pas une base de données SQLite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>Le fichier est endommagé&#xa0;: il se termine à l&apos;intérieur de son propre en-tête.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>Le fichier n&apos;existe pas et ne peut pas être créé dans son dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>Le fichier n&apos;existe pas et ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>Le fichier n&apos;existe pas et ne peut pas être créé dans son dossier.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>La base de données n&apos;a pas de table %1&#xa0;: elle ne contient donc aucune entrée tovrel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>Il manque le champ %2 à la table %1.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Un autre programme a mis un autre fichier à sa place depuis que Tovrel 95 l&apos;a ouvert, comme le fait un client de synchronisation quand il apporte une copie venant d&apos;un autre ordinateur. Rien n&apos;a été écrit dans aucun des deux fichiers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Le fichier a été supprimé, renommé ou remplacé depuis que Tovrel 95 l&apos;a ouvert.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>Le fichier a refusé la modification&#xa0;: une règle enregistrée dans le fichier lui-même (un déclencheur) maintient cette entrée telle qu&apos;elle est.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>Le fichier ne garderait pas le %1 tel que vous l&apos;avez tapé&#xa0;: son champ %2 transforme un texte qui ressemble à un nombre en ce nombre, si bien que «&#xa0;%3&#xa0;» reviendrait sous la forme «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>Le fichier ne garderait pas le %1 tel que vous l&apos;avez tapé&#xa0;: une règle enregistrée dans le fichier lui-même modifie ce qui est enregistré dans son champ %2.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Cette entrée a été modifiée ou remplacée par une autre fenêtre ou un autre programme depuis que cette fenêtre l&apos;a lue&#xa0;; ce qui s&apos;y trouve maintenant est peut-être une autre entrée.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>C&apos;est la dernière entrée du fichier&#xa0;: une autre fenêtre ou un autre programme a supprimé les autres.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>Il n&apos;y a pas d&apos;entrée à la position %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>L&apos;entrée n&apos;est pas là.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» a été supprimée par une autre fenêtre ou un autre programme depuis la lecture de la liste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>La ligne «&#xa0;%1&#xa0;» ne désigne plus l&apos;entrée qui occupe sa place&#xa0;: une autre fenêtre ou un autre programme a modifié le fichier depuis la lecture de la liste.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Une autre fenêtre ou un autre programme a modifié le fichier depuis la lecture de la liste&#xa0;: la ligne «&#xa0;%1&#xa0;» ne désigne donc peut-être plus l&apos;entrée qu&apos;elle désignait alors.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>C&apos;est un lien symbolique.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Un autre processus le garde verrouillé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Un autre processus ne cesse de le remplacer.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>Le dossier qui contient le fichier ne permet pas à Tovrel 95 d&apos;y écrire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>Le système de fichiers qui contient le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>Le disque est plein pour vous&#xa0;: votre quota de disque est épuisé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 ne peut pas utiliser le fichier des entrées
%1

%2

Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 n&apos;a pas pu lire une entrée de
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 n&apos;a pas pu enregistrer vos modifications dans
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 n&apos;a pas enregistré vos modifications dans
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 n&apos;a pas supprimé l&apos;entrée de
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 n&apos;a rien copié de
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 peut afficher les entrées de
%1
mais ne peut pas y enregistrer de modifications.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>Le dossier qui contenait le fichier a été supprimé ou renommé.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>Le fichier exige une valeur dans un champ que Tovrel 95 ne remplit pas (%1)&#xa0;: il n&apos;accepte donc aucune nouvelle entrée de Tovrel 95.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Une autre fenêtre ou un autre programme utilise le fichier et ne l&apos;a pas libéré dans les 3 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>Le fichier ou son dossier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>L&apos;accès au fichier n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>Le fichier ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>Le fichier est endommagé (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>Le disque n&apos;a pas pu lire ou écrire le fichier (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>Le fichier est devenu plus gros que ce que son système de fichiers accepte.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Ce que vous avez tapé est conservé dans les champs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

Ce que vous avez tapé est conservé dans les champs. Nouveau le garde comme nouvelle entrée&#xa0;; Supprimer l&apos;abandonne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

Ce que vous avez tapé est conservé dans les champs, et l&apos;entrée garde ce qui y était enregistré. Nouveau garde votre texte comme nouvelle entrée&#xa0;; Supprimer abandonne votre texte et ne supprime rien du fichier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

Ce que vous avez tapé est conservé dans les champs&#xa0;; l&apos;entrée du fichier est telle qu&apos;elle était.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

La liste n&apos;était plus à jour. Elle affiche maintenant les entrées telles que le fichier les contient&#xa0;; le presse-papiers n&apos;a pas changé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Nom et Texte ne peuvent pas être modifiés pour le moment. Un double-clic sur un nom dans la fenêtre principale copie toujours son texte.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 n&apos;a pas supprimé l&apos;entrée de
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Fermez la fenêtre de modification et rouvrez-la pour voir l&apos;entrée telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Tovrel 95 va maintenant se fermer.</translation>
    </message>
</context>
</TS>
