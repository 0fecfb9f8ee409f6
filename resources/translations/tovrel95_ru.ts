<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 не может использовать файл записей
%1

%2

Файл не изменён.%3

Сейчас Tovrel 95 закроется.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>Файл записей
%1

является базой данных Microsoft Access — в таких файлах хранили записи прежние версии Tovrel 95.

Tovrel 95 может скопировать из него %2 в новый email.mdb и сохранить рядом с ним файл Access без изменений под именем %3.

Нажмите OK, чтобы скопировать записи, или «Отмена», чтобы закрыть Tovrel 95 и оставить файл как есть.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Копирование записей базы данных Access...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>Записи базы данных Access скопированы в
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>Это база данных Microsoft Access. В ней нет таблицы Main, поэтому в ней нет записей Tovrel.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>Это база данных Microsoft Access. В её таблице Main нет текстового поля %1.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>файл обрезан: он заканчивается после %1 байт, раньше конца своего содержимого, как бывает, когда копирование или загрузка не завершились. Скопируйте его снова оттуда, откуда он взят.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>её список таблиц повреждён: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>её определение не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>список её страниц не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>её поля не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>в ней нет полей Id, Name, Type и Flags.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>имя объекта %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>её первая страница повреждена: в ней указана версия формата %1, но файл устроен как %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 или новее</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>страница, которая должна определять её список таблиц, содержит что-то другое.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>Файл не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>Файл не является базой данных Microsoft Access.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Эта база данных Microsoft Access зашифрована паролем (Access 2007 и более поздние версии шифруют базу данных, у которой есть пароль), а Tovrel 95 не умеет читать зашифрованные файлы. Откройте её в Access и снимите пароль (Файл &gt; Сведения &gt; Расшифровать базу данных), затем импортируйте её снова либо экспортируйте её таблицу из Access в файл CSV и импортируйте его.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>Это база данных Microsoft Access. Её не удаётся прочитать: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>её первая страница повреждена или имеет неизвестную версию.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>База данных Access защищена паролем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>Это не пароль этой базы данных Access. В паролях различаются прописные и строчные буквы.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>её текст в кодовой странице %1, которую эта система не может преобразовать.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>определение таблицы %1 повреждено.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> Её список таблиц повреждён: часть перечисленных в нём объектов (%1) не удаётся найти, и таблица может быть среди них.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>Файл не открыт.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>В базе данных нет таблицы %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>Определение таблицы %1 повреждено.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>В таблице %1 нет текстового поля %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>Файл повреждён: список страниц таблицы %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>Запись %1 таблицы %2 повреждена, и её не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>Файл повреждён: удалось прочитать только %1 из %2 записей таблицы %3.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Готовые тексты для писем в один двойной щелчок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 хранит тексты, которые вы снова и снова пишете в письмах: приветствия, типовые ответы, подписи, схемы проезда. В главном окне перечислены их названия; дважды щёлкните одно из них или выделите его и нажмите Enter, и его текст окажется в буфере обмена, готовый для вставки в письмо в любой почтовой программе.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Во втором окне ведётся коллекция: выберите запись, чтобы изменить её название и текст, добавьте новую, сохраните изменения или удалите запись; в обоих полях работают «Вырезать», «Копировать» и «Вставить».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Без настроек и учётной записи: записи хранятся в одном файле SQLite, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>При запуске из меню рабочего стола программа работает в вашей собственной папке данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Наберите часть названия, чтобы оставить в списке только записи, которые её содержат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Записи из файла Microsoft Access преобразуются или импортируются с точностью до символа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 открывает справку в любом окне</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>Файл не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>Файл заканчивается посреди символа, в строке %1: он обрезан.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>Файл заканчивается внутри поля в кавычках: нет закрывающей кавычки.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>Строка %1 не является текстом UTF-8, а у файла нет метки порядка байтов UTF-16.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>Строка %1 содержит половину суррогатной пары UTF-16, которая не является символом.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>Файл не содержит записей.</translation>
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
        <translation>Готовые тексты для писем</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Храните готовые тексты для писем и копируйте их двойным щелчком</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>e-mail;email;mail;почта;письмо;текст;шаблон;заготовка;фрагмент;подпись;буфер обмена;ответ;text;template;snippet;signature;clipboard;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Для работы Tovrel 95 нужен графический сеанс рабочего стола (X11 или Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n запись содержит байты, не являющиеся текстом UTF-8, которые файл CSV не может сохранить; первая из них — «%1».</numerusform>
            <numerusform>%n записи содержат байты, не являющиеся текстом UTF-8, которые файл CSV не может сохранить; первая из них — «%1».</numerusform>
            <numerusform>%n записей содержат байты, не являющиеся текстом UTF-8, которые файл CSV не может сохранить; первая из них — «%1».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>Это используемый файл записей; экспортировать записи поверх него нельзя.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>В его папке нельзя создать файл: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>Тем временем появился файл с таким именем; он оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Файл Access нельзя сохранить как %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Все имена для сохранения файла Access заняты.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Новый файл записей нельзя создать в папке файла Access: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>Не удалось скопировать записи в новый файл: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>Новый файл записей не может получить имя файла Access: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>В базе данных нет таблицы %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 символ текста файла Access был половиной пары UTF-16, которая не является символом; он сохранён как �, символ замены.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n символ текста файла Access был половиной пары UTF-16, которая не является символом; каждый такой символ сохранён как �, символ замены.</numerusform>
            <numerusform>%n символа текста файла Access были половинами пар UTF-16, которые не являются символами; каждый из них сохранён как �, символ замены.</numerusform>
            <numerusform>%n символов текста файла Access были половинами пар UTF-16, которые не являются символами; каждый из них сохранён как �, символ замены.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>База данных Microsoft Access
%1

защищена паролем базы данных. Введите пароль, чтобы прочитать её записи.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>Введённый пароль не является паролем базы данных Microsoft Access
%1

В паролях различаются прописные и строчные буквы. Введите его снова или нажмите «Отмена».</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Файлы записей Tovrel 95 (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>Файлы CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Экспорт записей</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

Это ссылка на %1, а такого файла нет. Заменена будет сама ссылка; туда, куда она указывает, ничего не записывается.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 уже существует.%2

Заменить его?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Экспорт записей...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Записи с символами, которые файл CSV не может сохранить: %1. Их названия или тексты содержат байты, не являющиеся текстом UTF-8, — так их могла сохранить другая программа. Первая из них — «%2».

Нажмите OK, чтобы экспортировать их, заменив эти байты на �, символ замены, или «Отмена», чтобы ничего не экспортировать. Экспорт в файл записей Tovrel 95 (.mdb) сохраняет каждый байт как есть.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 не смог экспортировать записи в
%1

%2

Ни один файл не записан.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Записи, в которых байты, не являющиеся текстом UTF-8, записаны как �: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Записи экспортированы в
%1

Экспортировано: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Добро пожаловать в Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Это ваша первая запись Tovrel.

Дважды щёлкните название в главном окне, и его текст окажется в буфере обмена: вставьте его в любое письмо клавишами Ctrl+V.

Выберите «Правка записей», чтобы добавлять свои записи («Создать»), изменять их («Сохранить») или удалять («Удалить»). Нажмите F1, чтобы открыть справку.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

Главное окно показывается только со своим списком. Закрыть Tovrel 95 сейчас? «Отмена» оставляет окно редактирования открытым, пока список не удастся прочитать.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>Рядом с вашими записями есть их копия, оставленная клиентом синхронизации, когда записи были изменены на двух компьютерах одновременно:
%1

Импортировать её записи сейчас? Записи, которые у вас уже есть, повторно не добавляются. Когда они будут перенесены, копию можно удалить; Tovrel 95 никогда не удаляет и не переименовывает её и спрашивает снова при следующем запуске, пока она на месте.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Tovrel 95 — О программе</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 — тексты для писем в один двойной щелчок</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Создан для рабочих столов Linux с Qt 6, таких как Debian 12 и новее.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, версия 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Написан на C++ с использованием Qt и SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Записи хранятся в email.mdb</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>в папке запуска. F1 — справка.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Используемый файл записей:</translation>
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
        <translation>Окно редактирования: добавление, изменение и удаление записей Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Сохраняет введённое, закрывает окно редактирования и показывает главное окно</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Начинает новую запись: введите её название и текст</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Удаляет редактируемую запись после вопроса; последняя запись всегда остаётся</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Сохраняет введённое и оставляет запись открытой</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Записи Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>Текст:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>Текст</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Вставить</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Никакая запись не редактируется: выберите запись в списке или нажмите «Создать».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Запись %1 из %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Ваши записи находятся в
%1
в сетевой файловой системе или FUSE (%2). Там блокировки, которые не дают двум программам изменять файл в один и тот же момент, могут не действовать.

Tovrel 95 работает как обычно. Для надёжности изменяйте записи только в одном Tovrel 95 одновременно и только на одном компьютере одновременно.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Всё равно изменить? «Отмена» оставляет запись как есть.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Эта запись удалена другим окном или программой. Закройте окно редактирования и откройте его снова, чтобы увидеть список в его нынешнем виде.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>Должна остаться хотя бы одна запись!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 не удалил запись: не удалось прочитать запись, поэтому это окно её не показало. Выберите её в списке снова; когда её название и текст появятся, «Удалить» удалит её.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Введённое остаётся в полях.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>новая запись</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>новая запись «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>то, что вы ввели в «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

«Отмена» оставляет окно редактирования открытым с вашим текстом, чтобы чуть позже попробовать снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 не может сохранить ваши изменения в
%1

%2

Закрыть окно редактирования без сохранения? Тогда пропадёт %3.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Импорт записей</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Таблица:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>&amp;Разделитель:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Первая строка содержит названия столбцов</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Название из:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>Т&amp;екст из:</translation>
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
        <translation>Записи Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Импорт записей...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>&amp;Экспорт записей...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>&amp;Правка записей</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Справка Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Скопировано: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Использование: tovrel95-help ФАЙЛ
Показывает файл справки Tovrel 95 с именем ФАЙЛ.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Не указано имя файла.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>Файл не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Справка Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Назад (Alt+Стрелка влево)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Вперёд (Alt+Стрелка вправо)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab и Shift+Tab переходят от ссылки к ссылке, Enter открывает ссылку, Alt+Стрелка влево возвращает назад</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 не смог открыть файл справки
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>Ниже показана справка, установленная вместе с Tovrel 95.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>Ниже показана справка, встроенная в программу просмотра справки.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>Название и текст берутся из одного и того же столбца: выберите для одного из них другой.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Столбец %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Откройте файл в программе, которая его создала, сохраните его как CSV UTF-8 (в текстовом редакторе — в кодировке UTF-8) и импортируйте снова.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>В базе данных Access
%1

нет таблицы с текстовым полем или полем MEMO, поэтому импортировать из неё нечего.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Укажите, где находятся записи в
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Выберите столбцы, содержащие записи, в
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>Запятая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>Записей для импорта: %n</numerusform>
            <numerusform>Записей для импорта: %n</numerusform>
            <numerusform>Записей для импорта: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Импорт записей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Файлы записей, Access и CSV (*.mdb *.accdb *.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 не может импортировать из
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 не может импортировать из
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Импорт записей...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 не смог импортировать записи из
%1

%2

Ни одна запись не добавлена.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Записи импортированы из
%1

Добавлено: %2
Уже были, повторно не добавлены: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 не смог открыть справку.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: нет совпадений (0 из %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>ваш текст для «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 сохранил %1 как новую запись в %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 не смог сохранить %1 в %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Он сохранён в %2, и при следующем запуске Tovrel 95 предложит добавить его к записям.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Не удалось сохранить его и в %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1, а также в %2: %3. Введённое вами потеряно.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Вместо этого он сохранён в %2, и при следующем запуске Tovrel 95 в %3 предложит добавить его к записям.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 не может прочитать записи, сохранённые в
%1

%2

Файл остаётся как есть; его содержимое покажет текстовый редактор.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>В нём нет ни одной записи в том виде, в каком их записывает Tovrel 95.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>При последнем завершении Tovrel 95 не смог сохранить то, что вы ввели, и оставил это в
%1

%2

Добавить это к вашим записям сейчас как новые записи? «Отмена» оставляет это там до следующего запуска.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 не может принять записи, сохранённые в
%1

%2

Файл остаётся как есть, и при следующем запуске они будут предложены снова.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 не смог добавить все записи, сохранённые в
%1
в файл
%2

%3

Добавлено %4 из %5; остальные остаются там до следующего запуска.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>Записи, сохранённые в
%1
добавлены, но Tovrel 95 не смог удалить этот файл: %2

Удалите его сами, иначе при следующем запуске они будут предложены снова.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>Программа %1 не найдена.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>Программу %1 нельзя запустить.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>Не удалось запустить программу %1: %2.</translation>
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
        <translation>%1 %2 не принимает аргументов: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Эта запись удалена другим окном или программой с тех пор, как она была открыта.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Эта запись изменена или заменена другим окном или программой после того, как это окно её прочитало; сохранение ваших изменений перезаписало бы то, что там сейчас.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>Поле «%1» этой записи в том виде, в каком его сохранила другая программа, оканчивается символом, обрезанным посередине (байтов: %2), который Tovrel 95 не может показать. При сохранении вашего изменения эти байты будут отброшены.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>Поле «%1» этой записи в том виде, в каком его сохранила другая программа, содержит байты, не являющиеся допустимым текстом; Tovrel 95 показывает каждый из них как «�». При сохранении вашего изменения на их место будет записан этот символ, а байты будут потеряны.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>Файл не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>Файл пуст (0 байт) и не содержит записей.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>Это база данных Microsoft Access. Tovrel 95 хранит свои записи в базе данных SQLite под тем же именем; запустите Tovrel 95 снова, чтобы преобразовать файл Access.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>Файл не является базой данных SQLite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>Файл повреждён: он заканчивается внутри собственного заголовка.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>Файл не существует, и его нельзя создать в его папке: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>Файл не существует, и его нельзя создать: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>Файл не существует, и его нельзя создать в его папке.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>В базе данных нет таблицы %1, поэтому в ней нет записей Tovrel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>В таблице %1 нет поля %2.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>После того как Tovrel 95 открыл файл, другая программа поставила на его место другой файл, как это делает клиент синхронизации, когда приносит копию с другого компьютера. Ни в один из файлов ничего не записано.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Файл был удалён, переименован или заменён после того, как Tovrel 95 его открыл.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>Файл отклонил изменение: правило, хранящееся в самом файле (триггер), не даёт изменить эту запись.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>Файл не сохранил бы поле «%1» в том виде, в каком вы его ввели: его поле %2 превращает текст, похожий на число, в это число, так что «%3» прочиталось бы как «%4».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>Файл не сохранил бы поле «%1» в том виде, в каком вы его ввели: правило, хранящееся в самом файле, изменяет то, что записывается в его поле %2.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Эта запись изменена или заменена другим окном или программой после того, как это окно её прочитало; сейчас там может быть другая запись.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>Это последняя запись в файле: другое окно или программа удалила остальные.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>На позиции %1 нет записи.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>Этой записи там нет.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>Запись «%1» удалена другим окном или программой после чтения списка.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>Строка «%1» больше не обозначает запись на своём месте: другое окно или программа изменила файл после чтения списка.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Другое окно или программа изменила файл после чтения списка, поэтому строка «%1» может уже не обозначать ту запись, которую обозначала тогда.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>Это символическая ссылка.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Он принадлежит другому пользователю.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Другой процесс держит его заблокированным.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Другой процесс постоянно его заменяет.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>Папка, в которой находится файл, не позволяет Tovrel 95 записывать в неё.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>Файловая система, на которой находится файл, доступна только для чтения.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>Для вас на диске нет места: ваша дисковая квота исчерпана.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 не может использовать файл записей
%1

%2

Файл не изменён.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 не смог прочитать запись из
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 не смог сохранить ваши изменения в
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 не сохранил ваши изменения в
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 не удалил запись из
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 ничего не скопировал из
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 может показать записи из
%1
но не может сохранять в нём изменения.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>Папка, в которой был файл, удалена или переименована.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>Файлу нужно значение в поле, которое Tovrel 95 не заполняет (%1), поэтому он не принимает от Tovrel 95 новых записей.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Другое окно или программа использует файл и не освободила его в течение 3 секунд.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>Файл или его папка доступны только для чтения.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>Доступ к файлу запрещён.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>Файл не удаётся открыть (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>Файл повреждён (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>Ошибка диска при чтении или записи файла (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>Файл стал больше, чем допускает его файловая система.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

Введённое остаётся в полях.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

Введённое остаётся в полях. «Создать» сохраняет его как новую запись; «Удалить» отбрасывает его.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

Введённое остаётся в полях, а запись сохраняет то, что в ней было. «Создать» сохраняет ваш текст как новую запись; «Удалить» отбрасывает ваш текст и ничего не удаляет из файла.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

Введённое остаётся в полях; запись в файле осталась прежней.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

Список устарел. Теперь он показывает записи так, как они хранятся в файле; буфер обмена не изменился.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Поля «Название» и «Текст» сейчас изменить нельзя. Двойной щелчок по названию в главном окне по-прежнему копирует его текст.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 не удалил запись из
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Закройте окно редактирования и откройте его снова, чтобы увидеть запись в её нынешнем виде.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Сейчас Tovrel 95 закроется.</translation>
    </message>
</context>
</TS>
