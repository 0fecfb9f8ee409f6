<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>Tovrel 95 は次のエントリファイルを使用できません:
%1

%2

ファイルは変更されていません。%3

Tovrel 95 を終了します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>エントリファイル
%1

は Microsoft Access データベースです。以前のバージョンの Tovrel 95 は、このような形式のファイルにエントリを保存していました。

Tovrel 95 は、その %2を新しい email.mdb にコピーし、Access ファイルを変更せずに %3 として同じフォルダーに残すことができます。

エントリをコピーするには [OK] を、Tovrel 95 を閉じてファイルをそのままにするには [キャンセル] を選んでください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Access データベースのエントリをコピーしています...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>Access データベースのエントリを次のファイルにコピーしました:
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>これは Microsoft Access データベースです。テーブル Main がないため、tovrel エントリは入っていません。%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>これは Microsoft Access データベースです。テーブル Main にテキスト型のフィールド %1 がありません。</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>ファイルが途中で切れています。内容の終わりに達する前に、%1 バイトで終わっています。コピーやダウンロードが完了しなかったときに起こることです。入手元からもう一度コピーしてください。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>テーブルの一覧が破損しています: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>その定義を読み取れません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>そのページの一覧を読み取れません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>そのフィールドを読み取れません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>フィールド Id、Name、Type、Flags がありません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>オブジェクト %1 の名前を読み取れません。</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>最初のページが破損しています: 形式のバージョンは %1 となっていますが、ファイルは %2 の構成になっています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 以降</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>テーブルの一覧を定義しているはずのページに、別のものが入っています。</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み取れません: %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>ファイルは Microsoft Access データベースではありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>この Microsoft Access データベースはパスワードで暗号化されています (Access 2007 以降では、パスワードが設定されたデータベースは暗号化されます)。Tovrel 95 は暗号化されたファイルを読むことができません。Access でファイルを開いてパスワードを解除し ([ファイル] &gt; [情報] &gt; [データベースの解読])、もう一度インポートしてください。または、Access からテーブルを CSV ファイルにエクスポートして、そのファイルをインポートしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>これは Microsoft Access データベースです。読み取ることができません: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>最初のページが破損しているか、不明なバージョンです。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>Access データベースはパスワードで保護されています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>パスワードがこの Access データベースのものではありません。パスワードでは大文字と小文字が区別されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>テキストがコードページ %1 で書かれていて、このシステムでは変換できません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>テーブル %1 の定義が破損しています。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> テーブルの一覧が破損しています: 一覧に数えられているオブジェクトのうち %1 個が見つからず、そのテーブルがその中に含まれている可能性があります。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>データベースにテーブル %1 がありません。%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>テーブル %1 の定義が破損しています。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>テーブル %1 にテキスト型のフィールド %2 がありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>ファイルが破損しています: テーブル %1 のページの一覧を読み取れません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>テーブル %2 のエントリ %1 が破損していて、読み取れません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>ファイルが破損しています: テーブル %3 の %2 件のエントリのうち、読み取れたのは %1 件だけです。</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>ダブルクリック 1 回で使えるメールの定型文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>Tovrel 95 は、メールで何度も書く文章を保管します。あいさつ、決まった回答、署名、道案内などです。メインウィンドウにはその名前が一覧で表示されます。名前をダブルクリックするか、選択して Enter キーを押すと、そのテキストがクリップボードに入り、どのメールプログラムでもメッセージに貼り付けられます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>2 つ目のウィンドウでコレクションを管理します。エントリを選択して名前とテキストを変更したり、新しいエントリを追加したり、変更を保存したり、エントリを削除したりできます。どちらのフィールドでも切り取り、コピー、貼り付けが使えます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>設定もアカウントも不要: エントリは 1 つの SQLite ファイル email.mdb に保存されます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>デスクトップのメニューから起動すると、自分専用のデータフォルダーで動作します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>名前の一部を入力すると、それを含むエントリだけに一覧が絞り込まれます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Microsoft Access ファイルに保存されたエントリを、すべての文字を正確に保ったまま変換またはインポートできます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>どのウィンドウでも F1 キーでヘルプが開きます</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み取れません: %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>ファイルが %1 行目の文字の途中で終わっています。途中で切れています。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>ファイルが引用符で囲まれたフィールドの中で終わっています。閉じる引用符がありません。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>%1 行目は UTF-8 テキストではなく、ファイルには UTF-16 のバイト順マークもありません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>%1 行目に UTF-16 サロゲートペアの片方だけがあり、文字として成り立ちません。</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>ファイルにエントリが入っていません。</translation>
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
        <translation>メール定型文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>メールの定型文を保管し、ダブルクリックでコピーします</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>e-mail;email;mail;メール;電子メール;定型文;テンプレート;テキスト;署名;スニペット;クリップボード;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>Tovrel 95 にはグラフィカルなデスクトップセッション (X11 または Wayland) が必要です。</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n 件のエントリに、CSV ファイルでは保持できない、UTF-8 テキストでないバイトが含まれています。最初のエントリは「%1」です。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>これは使用中のエントリファイルです。このファイルにエントリをエクスポートすることはできません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>そのフォルダーにファイルを作成できません: %1。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>その間にこの名前のファイルができました。そのファイルはそのままにしてあります。</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>Access ファイルを %1 として残すことができません: %2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Access ファイルを残すための名前がすべて使われています。</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>Access ファイルのフォルダーに新しいエントリファイルを作成できません: %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>新しいファイルへのエントリのコピーに失敗しました: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>新しいエントリファイルに Access ファイルの名前を付けることができません: %1。</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>データベースにテーブル %1 がありません。%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 件のエントリ</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n 件のエントリ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>Access ファイルのテキストのうち 1 文字が UTF-16 のペアの片方だけで、文字として成り立ちません。この文字は置換文字 � として保存されています。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>Access ファイルのテキストのうち %n 文字が UTF-16 のペアの片方だけで、文字として成り立ちません。それぞれ置換文字 � として保存されています。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>Microsoft Access データベース
%1

はデータベースパスワードで保護されています。エントリを読み込むにはパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>入力したパスワードは、次の Microsoft Access データベースのパスワードではありません:
%1

パスワードでは大文字と小文字が区別されます。もう一度入力するか、[キャンセル] を選んでください。</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Tovrel 95 エントリファイル (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>CSV ファイル、UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>エントリのエクスポート</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

これは存在しない %1 へのリンクです。リンクそのものが置き換えられ、リンク先には何も書き込まれません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 は既に存在します。%2

置き換えますか?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>エントリをエクスポートしています...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>%1に、CSV ファイルでは保持できない文字が含まれています。名前またはテキストに、ほかのプログラムが保存したと思われる、UTF-8 テキストでないバイトがあります。最初のエントリは「%2」です。

それらのバイトを置換文字 � に置き換えてエクスポートするには [OK] を、何もエクスポートしないには [キャンセル] を選んでください。Tovrel 95 エントリファイル (.mdb) としてエクスポートすれば、すべてのバイトがそのまま保たれます。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>Tovrel 95 は次のファイルにエントリをエクスポートできませんでした:
%1

%2

ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

%1 では、UTF-8 テキストでないバイトを � として書き出しました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>次のファイルにエントリをエクスポートしました:
%1

エクスポート: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Tovrel 95 へようこそ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>これは最初の tovrel エントリです。

メインウィンドウで名前をダブルクリックすると、そのテキストがクリップボードに入ります。Ctrl+V でどのメールにも貼り付けられます。

[Tovrel の編集] を選ぶと、自分のエントリを追加 ([新規])、変更 ([保存])、削除 ([削除]) できます。ヘルプは F1 キーで表示されます。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

メインウィンドウは一覧なしでは表示できません。Tovrel 95 を今すぐ閉じますか? [キャンセル] を選ぶと、一覧を読み込めるようになるまで編集ウィンドウが開いたままになります。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>エントリの隣に、同期クライアントが残したエントリのコピーがあります。2 台のコンピューターで同時にエントリが変更されたときに作られたものです:
%1

今すぐそのエントリをインポートしますか? 既にあるエントリは二重に追加されません。取り込んだあとは、コピーを削除してかまいません。Tovrel 95 がコピーを削除したり名前を変更したりすることはなく、コピーがある間は次回の起動時にもう一度確認します。</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Tovrel 95 - バージョン情報</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 - ダブルクリック 1 回で使えるメールの定型文</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Debian 12 以降など、Qt 6 を備えた Linux デスクトップ向けに作られています。</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95 バージョン 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>C++ で Qt と SQLite を使って作成</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>エントリは、起動したフォルダーの</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>email.mdb に保存されます。F1 でヘルプ。</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>使用中のエントリファイル:</translation>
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
        <translation>編集ウィンドウ: tovrel エントリの追加、変更、削除</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>入力した内容を保存し、編集ウィンドウを閉じてメインウィンドウを表示します</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>新しいエントリを始めます。名前とテキストを入力してください</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>確認のうえ、編集中のエントリを削除します。最後のエントリは常に残ります</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>入力した内容を保存し、エントリを開いたままにします</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Tovrel エントリ</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>テキスト:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>切り取り</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>編集中のエントリがありません。一覧でエントリを選択するか、[新規] を押してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>新しいエントリ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>%2 件中 %1 件目のエントリ</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>エントリは、ネットワークまたは FUSE ファイルシステム (%2) 上の次の場所にあります:
%1
そこでは、2 つのプログラムが同時にファイルを変更しないようにするためのロックが働かないことがあります。

Tovrel 95 は通常どおり動作します。安全のため、エントリの変更は一度に 1 つの Tovrel 95 で、1 台のコンピューターで行ってください。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

それでも変更しますか? [キャンセル] を選ぶと、エントリはそのまま残ります。</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>このエントリは、別のウィンドウまたはプログラムによって削除されました。現在の一覧を見るには、編集ウィンドウを閉じてもう一度開いてください。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>tovrel エントリは少なくとも 1 つ必要です。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>Tovrel 95 はエントリを削除しませんでした: エントリを読み取れなかったため、このウィンドウにはまだ表示されていません。一覧でもう一度選択してください。名前とテキストが表示されれば、[削除] で削除できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

入力した内容はフィールドに残っています。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>新しいエントリ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>新しいエントリ「%1」</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>「%1」に入力した内容</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

[キャンセル] を選ぶと、入力した内容を残したまま編集ウィンドウが開いたままになるので、少したってからもう一度試せます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>Tovrel 95 は変更内容を次のファイルに保存できません:
%1

%2

保存せずに編集ウィンドウを閉じますか? その場合、%3は失われます。%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>エントリのインポート</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>テーブル(&amp;T):</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>区切り文字(&amp;S):</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>1 行目は列名(&amp;F)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>名前の取得元(&amp;N):</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>テキストの取得元(&amp;X):</translation>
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
        <translation>Tovrel エントリ</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>エントリのインポート(&amp;I)...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>エントリのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>Tovrel の編集(&amp;E)</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Tovrel 95 ヘルプ</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>コピーしました: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>使い方: tovrel95-help FILE
Tovrel 95 のヘルプファイル FILE を表示します。
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み取れません: %1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Tovrel 95 ヘルプ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>戻る (Alt+←)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>進む (Alt+→)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>ヘルプ本文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab キーと Shift+Tab キーでリンクからリンクへ移動し、Enter キーでリンク先に進み、Alt+← で戻ります</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>Tovrel 95 はヘルプファイルを開けませんでした:
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>以下に表示しているのは、Tovrel 95 と一緒にインストールされたヘルプです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>以下に表示しているのは、ヘルプビューアーに組み込まれたヘルプです。</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>名前とテキストが同じ列から取られようとしています。どちらかに別の列を選んでください。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>列 %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>そのファイルを作成したプログラムで開き、CSV UTF-8 として保存し直して (テキストエディターではエンコード UTF-8 で保存して)、もう一度インポートしてください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>Access データベース
%1

には、テキスト型またはメモ型のフィールドを持つテーブルがないため、インポートするものがありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>次のファイルでエントリがある場所を選んでください:
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>次のファイルでエントリが入っている列を選んでください:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>カンマ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>インポートするエントリ: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>エントリのインポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>エントリ、Access、CSV ファイル (*.mdb *.accdb *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>Tovrel 95 は次のファイルからインポートできません:
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>Tovrel 95 は次のファイルからインポートできません:
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>エントリをインポートしています...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>Tovrel 95 は次のファイルのエントリをインポートできませんでした:
%1

%2

エントリは 1 つも追加されていません。%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>次のファイルからエントリをインポートしました:
%1

追加: %2
既にあるため追加しなかったもの: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>Tovrel 95 はヘルプを開けませんでした。

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: 一致なし (%2 件中 0 件)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %3 件中 %2 件</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>「%1」に入力した内容</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>Tovrel 95 は%1を新しいエントリとして %2 に保存しました: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>Tovrel 95 は%1を %2 に保存できませんでした: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 その内容は %2 に保管しました。次回 Tovrel 95 を起動したときに、エントリに追加するかどうかを確認します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 %2 にも保管できませんでした: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1 さらに %2 にも保管できませんでした: %3 入力した内容は失われました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1 代わりに %2 に保管しました。次回 %3 で Tovrel 95 を起動したときに、エントリに追加するかどうかを確認します。</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>Tovrel 95 は次のファイルに保管されたエントリを読み取れません:
%1

%2

ファイルはそのまま残ります。内容はテキストエディターで見ることができます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Tovrel 95 が書き込む形式のエントリが入っていません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>前回 Tovrel 95 が終了したとき、入力した内容を保存できなかったため、次のファイルに保管しました:
%1

%2

今すぐ新しいエントリとして追加しますか? [キャンセル] を選ぶと、次回の起動まで残しておきます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>Tovrel 95 は次のファイルに保管されたエントリを取り込めません:
%1

%2

ファイルはそのまま残り、次回の起動時にもう一度確認します。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>Tovrel 95 は、次のファイルに保管されたエントリの一部を追加できませんでした:
%1
追加先:
%2

%3

%5 件のうち %4 件を追加しました。残りは次回の起動までそのまま残ります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>次のファイルに保管されたエントリを追加しました:
%1
ただし、Tovrel 95 はそのファイルを削除できませんでした: %2

ご自身で削除してください。削除しないと、次回の起動時にもう一度確認されます。</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>プログラム %1 が見つかりません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>プログラム %1 を実行できません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>プログラム %1 を起動できませんでした: %2。</translation>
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
        <translation>%1 %2 には引数を指定できません: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>このエントリは、別のウィンドウまたはプログラムによって削除されました (開いたあと)。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>このエントリは、別のウィンドウまたはプログラムによって変更されたか置き換えられました (このウィンドウで読み込んだあと)。変更を保存すると、今そこにある内容が上書きされてしまうところでした。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>このエントリの%1は、ほかのプログラムが保存したもので、途中で切れた文字 (%2 バイト) で終わっています。Tovrel 95 はこの文字を表示できません。変更を保存すると、これらのバイトは除かれます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>このエントリの%1には、別のプログラムが保存した、有効なテキストではないバイトが含まれています。Tovrel 95 はそれぞれを「�」として表示します。変更を保存すると、それらのバイトの代わりにこの文字が保存され、元のバイトは失われます。</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み取れません: %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>ファイルは空 (0 バイト) で、エントリが入っていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>これは Microsoft Access データベースです。Tovrel 95 はエントリを同じ名前の SQLite データベースに保存します。Access ファイルを変換するには、Tovrel 95 をもう一度起動してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>ファイルは SQLite データベースではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>ファイルが破損しています: ヘッダーの途中で終わっています。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>ファイルが存在せず、そのフォルダーに作成することもできません: %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>ファイルが存在せず、作成することもできません: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>ファイルが存在せず、そのフォルダーに作成することもできません。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>データベースにテーブル %1 がないため、tovrel エントリは入っていません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>テーブル %1 にフィールド %2 がありません。</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Tovrel 95 がファイルを開いたあとで、ほかのプログラムが別のファイルをその場所に置きました。同期クライアントが別のコンピューターからコピーを持ってくるときに、このようなことが起こります。どちらのファイルにも何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>Tovrel 95 が開いたあとで、ファイルが削除されたか、名前が変更されたか、置き換えられました。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>ファイルが変更を拒否しました: ファイル自体に保存されている規則 (トリガー) によって、このエントリは変更できません。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>ファイルは%1を入力したとおりには保持できません: フィールド %2 が、数値のように見えるテキストを数値に変えてしまうため、「%3」は「%4」として読み戻されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>ファイルは%1を入力したとおりには保持できません: ファイル自体に保存されている規則が、フィールド %2 に保存される内容を変えてしまいます。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>このエントリは、別のウィンドウまたはプログラムによって変更されたか置き換えられました (このウィンドウで読み込んだあと)。今そこにあるのは別のエントリかもしれません。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>これはファイル内の最後のエントリです。ほかのエントリは、別のウィンドウまたはプログラムによって削除されました。</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>位置 %1 にエントリがありません。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>エントリがありません。</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>エントリ「%1」は、一覧を読み込んだあとで別のウィンドウまたはプログラムによって削除されました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>行「%1」は、もうその位置にあるエントリを指していません。一覧を読み込んだあとで、別のウィンドウまたはプログラムがファイルを変更しました。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>一覧を読み込んだあとで別のウィンドウまたはプログラムがファイルを変更したため、行「%1」は以前と同じエントリを指していない可能性があります。</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>シンボリックリンクです。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>ほかのユーザーのものです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>ほかのプロセスがロックしたままにしています。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>ほかのプロセスが置き換え続けています。</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>ファイルがあるフォルダーに、Tovrel 95 は書き込むことができません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>ファイルがあるファイルシステムは読み取り専用です。</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>ディスクの割り当て量 (クォータ) を使い切ったため、これ以上書き込めません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>Tovrel 95 は次のエントリファイルを使用できません:
%1

%2

ファイルは変更されていません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>Tovrel 95 は次のファイルからエントリを読み取れませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>Tovrel 95 は変更内容を次のファイルに保存できませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>Tovrel 95 は変更内容を次のファイルに保存しませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 は次のファイルからエントリを削除しませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>Tovrel 95 は次のファイルから何もコピーしませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>Tovrel 95 は次のファイルのエントリを表示できますが、変更を保存することはできません:
%1

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>ファイルは読み取り専用です。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>ファイルがあったフォルダーが削除されたか、名前が変更されました。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>このファイルでは、Tovrel 95 が値を入れないフィールド (%1) に値が必要なため、Tovrel 95 から新しいエントリを追加できません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>ほかのウィンドウまたはプログラムがファイルを使用していて、3 秒以内に解放しませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>ファイルまたはそのフォルダーは読み取り専用です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>ファイルへのアクセスが許可されていません。</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>ファイルを開けません (%1)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>ファイルが破損しています (%1)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>ディスクがファイルを読み書きできませんでした (%1)。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>ファイルが、ファイルシステムで扱える大きさを超えました。</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

入力した内容はフィールドに残っています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

入力した内容はフィールドに残っています。[新規] を押すと新しいエントリとして残り、[削除] を押すと破棄されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

入力した内容はフィールドに残っており、エントリには保存されていた内容がそのまま残っています。[新規] を押すとテキストが新しいエントリとして残ります。[削除] を押すとテキストは破棄され、ファイルからは何も削除されません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

入力した内容はフィールドに残っています。ファイル内のエントリは元のままです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

一覧が最新ではありませんでした。一覧には、ファイルに今あるとおりのエントリが表示されています。クリップボードは変わっていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

現在、名前とテキストは変更できません。メインウィンドウで名前をダブルクリックすると、これまでどおりテキストがコピーされます。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>Tovrel 95 は次のファイルからエントリを削除しませんでした:
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

現在のエントリを見るには、編集ウィンドウを閉じてもう一度開いてください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

Tovrel 95 を終了します。</translation>
    </message>
</context>
</TS>
