<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessConversion</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="+179"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.%3

Tovrel 95 will now close.</source>
        <translation>O Tovrel 95 não pode usar o arquivo de entradas
%1

%2

O arquivo não foi alterado.%3

O Tovrel 95 será fechado agora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Try again in a moment.</source>
        <translation>

Tente novamente em instantes.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The entry file
%1

is a Microsoft Access database, the kind of file earlier versions of Tovrel 95 kept their entries in.

Tovrel 95 can copy its %2 into a new email.mdb and keep the Access file beside it, unchanged, as %3.

Choose OK to copy the entries, or Cancel to close Tovrel 95 and leave the file as it is.</source>
        <translation>O arquivo de entradas
%1

é um banco de dados do Microsoft Access, o tipo de arquivo em que as versões anteriores do Tovrel 95 guardavam suas entradas.

O Tovrel 95 pode copiar o conteúdo dele (%2) para um email.mdb novo e manter o arquivo do Access ao lado, sem alterações, como %3.

Escolha OK para copiar as entradas, ou Cancelar para fechar o Tovrel 95 e deixar o arquivo como está.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copying the entries of the Access database...</source>
        <translation>Copiando as entradas do banco de dados do Access...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The entries of the Access database have been copied into
%1

%2</source>
        <translation>As entradas do banco de dados do Access foram copiadas para
%1

%2</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <location filename="../../access_reader/access_entry_table.cpp" line="+23"/>
        <source>This is a Microsoft Access database. It has no table Main, so it holds no tovrel entries.%1</source>
        <translation>Este é um banco de dados do Microsoft Access. Ele não tem a tabela Main, então não contém entradas do Tovrel.%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a Microsoft Access database. Its table Main has no text field %1.</source>
        <translation>Este é um banco de dados do Microsoft Access. A tabela Main dele não tem o campo de texto %1.</translation>
    </message>
    <message>
        <location filename="../../access_reader/access_file.cpp" line="+78"/>
        <source>the file is cut short: it ends after %1 bytes, before the end of what it holds, as when a copy or a download did not finish. Copy it again from where it came from.</source>
        <translation>o arquivo está incompleto: ele termina depois de %1 bytes, antes do fim do que contém, como quando uma cópia ou um download não terminou. Copie-o de novo de onde ele veio.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its list of tables is damaged: %1</source>
        <translation>a lista de tabelas dele está danificada: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its definition cannot be read.</source>
        <translation>a definição dele não pode ser lida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list of its pages cannot be read.</source>
        <translation>a lista de páginas dele não pode ser lida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its fields cannot be read.</source>
        <translation>os campos dele não podem ser lidos.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it lacks the fields Id, Name, Type and Flags.</source>
        <translation>ele não tem os campos Id, Name, Type e Flags.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name of object %1 cannot be read.</source>
        <translation>o nome do objeto %1 não pode ser lido.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>its first page is damaged: it gives the version of the format as %1, but the file is laid out as %2.</source>
        <translation>a primeira página dele está danificada: ela indica a versão do formato como %1, mas o arquivo está organizado como %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Jet 4 or later</source>
        <translation>Jet 4 ou posterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page that should define its list of tables holds something else.</source>
        <translation>a página que deveria definir a lista de tabelas dele contém outra coisa.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>The file cannot be read: %1.</source>
        <translation>O arquivo não pode ser lido: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a Microsoft Access database.</source>
        <translation>O arquivo não é um banco de dados do Microsoft Access.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This Microsoft Access database is encrypted with a password (Access 2007 and later encrypt a database that has one), and Tovrel 95 cannot read encrypted files. Open it in Access and remove the password (File &gt; Info &gt; Decrypt Database), then import it again; or export its table from Access to a CSV file and import that.</source>
        <translation>Este banco de dados do Microsoft Access é criptografado com uma senha (o Access 2007 e posteriores criptografam um banco de dados que tem senha), e o Tovrel 95 não consegue ler arquivos criptografados. Abra-o no Access e remova a senha (Arquivo &gt; Informações &gt; Descriptografar Banco de Dados), depois importe-o de novo; ou exporte a tabela dele do Access para um arquivo CSV e importe esse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This is a Microsoft Access database. It cannot be read: %1</source>
        <translation>Este é um banco de dados do Microsoft Access. Ele não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its first page is damaged or of an unknown version.</source>
        <translation>a primeira página dele está danificada ou é de uma versão desconhecida.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Access database is protected by a password.</source>
        <translation>O banco de dados do Access é protegido por senha.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is not the one of this Access database. Passwords tell capital letters from small ones.</source>
        <translation>A senha não é a deste banco de dados do Access. As senhas diferenciam maiúsculas de minúsculas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its text is in code page %1, which this system cannot convert.</source>
        <translation>o texto dele está na página de código %1, que este sistema não consegue converter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the definition of table %1 is damaged.</source>
        <translation>a definição da tabela %1 está danificada.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> Its list of tables is damaged: %1 of the objects it counts cannot be found, and the table may be among them.</source>
        <translation> A lista de tabelas dele está danificada: %1 dos objetos que ela conta não podem ser encontrados, e a tabela pode estar entre eles.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file is not open.</source>
        <translation>O arquivo não está aberto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database has no table %1.%2</source>
        <translation>O banco de dados não tem a tabela %1.%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The definition of table %1 is damaged.</source>
        <translation>A definição da tabela %1 está danificada.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table %1 has no text field %2.</source>
        <translation>A tabela %1 não tem o campo de texto %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is damaged: the list of pages of table %1 cannot be read.</source>
        <translation>O arquivo está danificado: a lista de páginas da tabela %1 não pode ser lida.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry %1 of table %2 is damaged and cannot be read.</source>
        <translation>A entrada %1 da tabela %2 está danificada e não pode ser lida.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is damaged: only %1 of the %2 entries of table %3 could be read.</source>
        <translation>O arquivo está danificado: só %1 das %2 entradas da tabela %3 puderam ser lidas.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="desktop_words_tool.cpp" line="+37"/>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Textos prontos para e-mail, a um clique duplo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tovrel 95 keeps the texts you write again and again in your e-mail: greetings, standard answers, signatures, directions. Its main window lists their names; double-click one, or select it and press Enter, and its text is on the clipboard, ready to paste into a message in any mail program.</source>
        <translation>O Tovrel 95 guarda os textos que você escreve repetidas vezes nos seus e-mails: saudações, respostas padrão, assinaturas, instruções de como chegar. A janela principal lista os nomes deles; clique duas vezes em um, ou selecione-o e pressione Enter, e o texto dele estará na área de transferência, pronto para ser colado em uma mensagem de qualquer programa de e-mail.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second window maintains the collection: select an entry to change its name and text, add a new one, store your changes or remove an entry, with Cut, Copy and Paste for both fields.</source>
        <translation>Uma segunda janela mantém a coleção: selecione uma entrada para alterar o nome e o texto dela, adicione uma nova, armazene suas alterações ou remova uma entrada, com Recortar, Copiar e Colar nos dois campos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings and no account: the entries live in one SQLite file, email.mdb</source>
        <translation>Sem configurações e sem conta: as entradas ficam em um único arquivo SQLite, email.mdb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Started from the desktop&apos;s menu, it works in a data folder of your own</source>
        <translation>Iniciado pelo menu da área de trabalho, ele trabalha em uma pasta de dados sua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a part of a name to narrow the list to the entries that contain it</source>
        <translation>Digite uma parte de um nome para reduzir a lista às entradas que a contêm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries kept in a Microsoft Access file are converted or imported, every character exact</source>
        <translation>Entradas guardadas em um arquivo do Microsoft Access são convertidas ou importadas, com cada caractere exato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1 opens its help in every window</source>
        <translation>F1 abre a ajuda em todas as janelas</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../../transfer/csv_file.cpp" line="+269"/>
        <location line="+45"/>
        <source>The file cannot be read: %1.</source>
        <translation>O arquivo não pode ser lido: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file ends in the middle of a character, on line %1: it is cut short.</source>
        <translation>O arquivo termina no meio de um caractere, na linha %1: ele está incompleto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends inside a field in quotes: a closing quote is missing.</source>
        <translation>O arquivo termina dentro de um campo entre aspas: falta uma aspa de fechamento.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Line %1 is not UTF-8 text, and the file has no byte order mark of UTF-16.</source>
        <translation>A linha %1 não é texto UTF-8, e o arquivo não tem marca de ordem de bytes de UTF-16.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1 holds half of a UTF-16 surrogate pair, which is no character.</source>
        <translation>A linha %1 contém metade de um par substituto UTF-16, que não é caractere nenhum.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The file holds no entries.</source>
        <translation>O arquivo não contém entradas.</translation>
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
        <translation>Textos prontos para e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Guarde seus textos prontos para e-mail e copie um com um clique duplo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by: each ends in a semicolon, and none holds one. English ones may stay beside yours.</extracomment>
        <translation>e-mail;email;mail;correio;mensagem;texto;modelo;trecho;assinatura;área de transferência;resposta;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../window_services/display_check.cpp" line="+43"/>
        <source>Tovrel 95 needs a graphical desktop session (X11 or Wayland).</source>
        <translation>O Tovrel 95 precisa de uma sessão de área de trabalho gráfica (X11 ou Wayland).</translation>
    </message>
</context>
<context>
    <name>EntryExport</name>
    <message numerus="yes">
        <location filename="../../transfer/entry_export.cpp" line="+336"/>
        <source>%n of the entries hold bytes that are not UTF-8 text, which a CSV file cannot keep; the first is &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n das entradas contém bytes que não são texto UTF-8, que um arquivo CSV não consegue manter; é a entrada &quot;%1&quot;.</numerusform>
            <numerusform>%n das entradas contêm bytes que não são texto UTF-8, que um arquivo CSV não consegue manter; a primeira é &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the entry file in use; the entries cannot be exported onto it.</source>
        <translation>Este é o arquivo de entradas em uso; as entradas não podem ser exportadas sobre ele.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No file can be made in its folder: %1.</source>
        <translation>Nenhum arquivo pode ser criado na pasta dele: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A file of this name has appeared meanwhile; it is left as it is.</source>
        <translation>Nesse meio-tempo apareceu um arquivo com este nome; ele é deixado como está.</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <location filename="../../transfer/entry_import.cpp" line="+140"/>
        <source>The Access file cannot be kept as %1: %2.</source>
        <translation>O arquivo do Access não pode ser mantido como %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every name for keeping the Access file is taken.</source>
        <translation>Todos os nomes para manter o arquivo do Access já estão em uso.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The new entry file cannot be made in the folder of the Access file: %1.</source>
        <translation>O novo arquivo de entradas não pode ser criado na pasta do arquivo do Access: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying the entries into a new file failed: %1</source>
        <translation>A cópia das entradas para um arquivo novo falhou: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The new entry file cannot take the name of the Access file: %1.</source>
        <translation>O novo arquivo de entradas não pode receber o nome do arquivo do Access: %1.</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <location filename="../../transfer/entry_source.cpp" line="+159"/>
        <source>The database has no table %1.%2</source>
        <translation>O banco de dados não tem a tabela %1.%2</translation>
    </message>
</context>
<context>
    <name>EntryTransfer</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-168"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 character of the Access file&apos;s text was half of a UTF-16 pair, which is no character; it is stored as �, the replacement character.</source>
        <translation>1 caractere do texto do arquivo do Access era metade de um par UTF-16, que não é caractere nenhum; ele é armazenado como �, o caractere de substituição.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n characters of the Access file&apos;s text were half of a UTF-16 pair, which is no character; each is stored as �, the replacement character.</source>
        <translation>
            <numerusform>%n caractere do texto do arquivo do Access era metade de um par UTF-16, que não é caractere nenhum; ele é armazenado como �, o caractere de substituição.</numerusform>
            <numerusform>%n caracteres do texto do arquivo do Access eram metade de um par UTF-16, que não é caractere nenhum; cada um é armazenado como �, o caractere de substituição.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The Microsoft Access database
%1

is protected by a database password. Type the password to read its entries.</source>
        <translation>O banco de dados do Microsoft Access
%1

é protegido por uma senha de banco de dados. Digite a senha para ler as entradas dele.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password typed is not the password of the Microsoft Access database
%1

Passwords tell capital letters from small ones. Type it again, or choose Cancel.</source>
        <translation>A senha digitada não é a senha do banco de dados do Microsoft Access
%1

As senhas diferenciam maiúsculas de minúsculas. Digite-a de novo ou escolha Cancelar.</translation>
    </message>
</context>
<context>
    <name>ExportEntries</name>
    <message>
        <location line="+421"/>
        <source>Tovrel 95 entry files (*.mdb)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is</extracomment>
        <translation>Arquivos de entradas do Tovrel 95 (*.mdb)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files, UTF-8 (*.csv)</source>
        <translation>Arquivos CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Entries</source>
        <translation>Exportar entradas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>

It is a link to %1, which does not exist. The link itself is replaced; nothing is written where it points.</source>
        <translation>

É um link para %1, que não existe. O próprio link é substituído; nada é gravado no lugar para onde ele aponta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.%2

Do you want to replace it?</source>
        <translation>%1 já existe.%2

Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting entries...</source>
        <translation>Exportando entradas...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 hold characters that a CSV file cannot keep: their names or texts hold bytes that are not UTF-8 text, as another program may have stored them. The first is &quot;%2&quot;.

Choose OK to export them with those bytes replaced by �, the replacement character, or Cancel to export nothing. Export as a Tovrel 95 entry file (.mdb) keeps every byte as it is.</source>
        <translation>Entradas com caracteres que um arquivo CSV não consegue manter: %1. Os nomes ou textos delas contêm bytes que não são texto UTF-8, como outro programa pode tê-los armazenado. A primeira é &quot;%2&quot;.

Escolha OK para exportá-las com esses bytes substituídos por �, o caractere de substituição, ou Cancelar para não exportar nada. Exportar como arquivo de entradas do Tovrel 95 (.mdb) mantém cada byte como está.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not export the entries to
%1

%2

No file has been written.</source>
        <translation>O Tovrel 95 não conseguiu exportar as entradas para
%1

%2

Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

In %1, bytes that are not UTF-8 text were written as �.</source>
        <translation>

Em %1, os bytes que não são texto UTF-8 foram gravados como �.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries exported to
%1

Exported: %2%3</source>
        <translation>Entradas exportadas para
%1

Exportadas: %2%3</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <location filename="../../main_window/forms.cpp" line="+23"/>
        <source>Welcome to Tovrel 95</source>
        <translation>Bem-vindo ao Tovrel 95</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Esta é a sua primeira entrada do Tovrel.

Clique duas vezes em um nome na janela principal e o texto dele estará na área de transferência: cole-o em qualquer e-mail com Ctrl+V.

Escolha Editar Tovrels para adicionar suas próprias entradas (Novo), alterá-las (Salvar) ou removê-las (Remover). Pressione F1 para ver a ajuda.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>

The main window shows only with its list. Close Tovrel 95 now? Cancel keeps the edit window open until the list can be read.</source>
        <translation>

A janela principal só aparece com a lista dela. Fechar o Tovrel 95 agora? Cancelar mantém a janela de edição aberta até que a lista possa ser lida.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Beside your entries there is a copy of them that a sync client left when the entries were changed on two computers at once:
%1

Import its entries now? Entries you already have are not added again. Once they are in, you can delete the copy; Tovrel 95 never deletes or renames it, and asks again at the next start while it is there.</source>
        <translation>Ao lado das suas entradas há uma cópia delas deixada por um cliente de sincronização quando as entradas foram alteradas em dois computadores ao mesmo tempo:
%1

Importar as entradas dela agora? As entradas que você já tem não são adicionadas de novo. Depois que elas estiverem dentro, você pode excluir a cópia; o Tovrel 95 nunca a exclui nem a renomeia, e pergunta de novo no próximo início enquanto ela estiver lá.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../frm_about.ui"/>
        <source>Tovrel 95 - About</source>
        <translation>Tovrel 95 - Sobre</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 - e-mail texts, one double-click away</source>
        <translation>Tovrel 95 - textos de e-mail a um clique duplo</translation>
    </message>
    <message>
        <location/>
        <source>Made for Linux desktops with Qt 6, such as Debian 12 and later.</source>
        <translation>Feito para áreas de trabalho Linux com Qt 6, como o Debian 12 e posteriores.</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95, version 1.0</source>
        <translation>Tovrel 95, versão 1.0</translation>
    </message>
    <message>
        <location/>
        <source>Written in C++ with Qt and SQLite</source>
        <translation>Escrito em C++ com Qt e SQLite</translation>
    </message>
    <message>
        <location/>
        <source>Your entries stay in email.mdb in</source>
        <translation>Suas entradas ficam em email.mdb na</translation>
    </message>
    <message>
        <location/>
        <source>the folder it starts in. F1 for help.</source>
        <translation>pasta em que ele inicia. F1: ajuda.</translation>
    </message>
    <message>
        <location/>
        <source>Entry file in use:</source>
        <translation>Arquivo de entradas em uso:</translation>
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
        <translation>Janela de edição: adicionar, alterar e remover entradas do Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed, closes the edit window and shows the main window</source>
        <translation>Armazena o que você digitou, fecha a janela de edição e mostra a janela principal</translation>
    </message>
    <message>
        <location/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location/>
        <source>Begins a new entry: type its name and text</source>
        <translation>Começa uma nova entrada: digite o nome e o texto dela</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location/>
        <source>Removes the entry being edited, after asking; the last entry always stays</source>
        <translation>Remove a entrada em edição, depois de perguntar; a última entrada sempre fica</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save Changes</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location/>
        <source>Stores what you typed and keeps the entry open</source>
        <translation>Armazena o que você digitou e mantém a entrada aberta</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel entries</source>
        <translation>Entradas do Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <location/>
        <source>Text:</source>
        <extracomment>The label of the field of the entry&apos;s text (the words pasted into an e-mail), not of its name</extracomment>
        <translation>Texto:</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <extracomment>What a screen reader calls the field of the entry&apos;s text (the words pasted into an e-mail)</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <location/>
        <source>Paste</source>
        <extracomment>The command of the Edit menu</extracomment>
        <translation>Colar</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <extracomment>The command of the Help menu that opens the help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location filename="../../edit_window/frm_edit.cpp" line="+142"/>
        <source>No entry is being edited: select one in the list, or press New.</source>
        <translation>Nenhuma entrada está sendo editada: selecione uma na lista ou pressione Novo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new entry</source>
        <translation>Uma nova entrada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry %1 of %2</source>
        <extracomment>Told to a screen reader with the fields: the entry&apos;s place %1 in the list of %2</extracomment>
        <translation>Entrada %1 de %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your entries are in
%1
on a network or FUSE file system (%2). There the locks that keep two programs from changing the file at the same moment may not hold.

Tovrel 95 works as usual. To be safe, change the entries in one Tovrel 95 at a time, on one computer at a time.</source>
        <translation>Suas entradas estão em
%1
em um sistema de arquivos de rede ou FUSE (%2). Ali os bloqueios que impedem dois programas de alterar o arquivo ao mesmo tempo podem não funcionar.

O Tovrel 95 funciona como de costume. Por segurança, altere as entradas em um Tovrel 95 de cada vez, em um computador de cada vez.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>

Change it anyway? Cancel leaves the entry as it is.</source>
        <translation>

Alterar mesmo assim? Cancelar deixa a entrada como está.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>This entry has been removed by another window or program. Close the edit window and open it again to see the list as it is now.</source>
        <translation>Outra janela ou outro programa removeu esta entrada. Feche a janela de edição e abra-a de novo para ver a lista como ela está agora.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You must have at least one tovrel entry!</source>
        <translation>É preciso ter pelo menos uma entrada do Tovrel!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry: it could not read the entry, so this window has not shown it. Select it in the list again; once its name and text show, Remove removes it.</source>
        <translation>O Tovrel 95 não removeu a entrada: não conseguiu ler a entrada, então esta janela não a mostrou. Selecione-a de novo na lista; quando o nome e o texto dela aparecerem, Remover a remove.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

O que você digitou fica nos campos.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>the new entry</source>
        <translation>a nova entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the new entry &quot;%1&quot;</source>
        <translation>a nova entrada &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you typed into &quot;%1&quot;</source>
        <translation>o que você digitou em &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Cancel keeps the edit window open with your text, to try again in a moment.</source>
        <translation>

Cancelar mantém a janela de edição aberta com o seu texto, para tentar de novo em instantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 cannot store your changes in
%1

%2

Close the edit window without storing them? Then %3 is lost.%4</source>
        <translation>O Tovrel 95 não pode armazenar suas alterações em
%1

%2

Fechar a janela de edição sem armazená-las? Nesse caso, %3 se perde.%4</translation>
    </message>
</context>
<context>
    <name>FrmImportFields</name>
    <message>
        <location filename="../frm_import_fields.ui"/>
        <source>Import Entries</source>
        <translation>Importar entradas</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Table:</source>
        <translation>&amp;Tabela:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Separator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;First row holds the column names</source>
        <translation>A &amp;primeira linha contém os nomes das colunas</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name from:</source>
        <translation>&amp;Nome vem de:</translation>
    </message>
    <message>
        <location/>
        <source>Te&amp;xt from:</source>
        <translation>Te&amp;xto vem de:</translation>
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
        <translation>Entradas do Tovrel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importar entradas...</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Export Entries...</source>
        <translation>E&amp;xportar entradas...</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>The command of the File menu that ends the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tovrels</source>
        <translation>&amp;Editar Tovrels</translation>
    </message>
    <message>
        <location/>
        <source>Tovrel 95 Help</source>
        <translation>Ajuda do Tovrel 95</translation>
    </message>
    <message>
        <location/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location filename="../../main_window/frm_main.cpp" line="+145"/>
        <source>Copied: %1</source>
        <extracomment>Said in the strip under the list once a double-click has copied the entry named %1</extracomment>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../../help_about/viewer/main.cpp" line="+25"/>
        <source>Usage: tovrel95-help FILE
Shows the Tovrel 95 help file FILE.
</source>
        <translation>Uso: tovrel95-help ARQUIVO
Mostra ARQUIVO, um arquivo de ajuda do Tovrel 95.
</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <location filename="../../help_about/viewer/help_viewer_window.cpp" line="+29"/>
        <source>No file name was given.</source>
        <translation>Nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file cannot be read: %1.</source>
        <translation>O arquivo não pode ser lido: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 Help</source>
        <translation>Ajuda do Tovrel 95</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back (Alt+Left)</source>
        <translation>Voltar (Alt+Seta para a esquerda)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward (Alt+Right)</source>
        <translation>Avançar (Alt+Seta para a direita)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back</source>
        <translation>Tab e Shift+Tab vão de link em link, Enter segue um, Alt+Seta para a esquerda volta</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tovrel 95 could not open the help file
%1
%2
%3</source>
        <translation>O Tovrel 95 não conseguiu abrir o arquivo de ajuda
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help installed with Tovrel 95.</source>
        <translation>Abaixo é mostrada a ajuda instalada com o Tovrel 95.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown below is the help built into the help viewer.</source>
        <translation>Abaixo é mostrada a ajuda embutida no visualizador de ajuda.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <location filename="../../main_window/entry_transfer_dialogs.cpp" line="-348"/>
        <source>Name and text are to come from the same column: choose another for one of them.</source>
        <translation>O nome e o texto viriam da mesma coluna: escolha outra para um deles.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open the file in the program that made it, save it as CSV UTF-8 (in a text editor: with the encoding UTF-8), and import it again.</source>
        <translation>Abra o arquivo no programa que o criou, salve-o como CSV UTF-8 (em um editor de texto: com a codificação UTF-8) e importe-o de novo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The Access database
%1

has no table with a text or memo field, so it holds nothing to import.</source>
        <translation>O banco de dados do Access
%1

não tem nenhuma tabela com um campo de texto ou de memorando, então não contém nada para importar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose where the entries are in
%1</source>
        <translation>Escolha onde estão as entradas em
%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose the columns that hold the entries in
%1</source>
        <translation>Escolha as colunas que contêm as entradas em
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <extracomment>The characters that may separate the fields of a CSV file: &quot;Tab&quot; is the tab character</extracomment>
        <translation>Vírgula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Entries to import: %n</source>
        <translation>
            <numerusform>Entradas a importar: %n</numerusform>
            <numerusform>Entradas a importar: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Entries</source>
        <translation>Importar entradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry, Access and CSV files (*.mdb *.accdb *.csv);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: the patterns in brackets and the ;; between two filters stay as they are</extracomment>
        <translation>Arquivos de entradas, do Access e CSV (*.mdb *.accdb *.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tovrel 95 cannot import from
%1

%2%3</source>
        <translation>O Tovrel 95 não pode importar de
%1

%2%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tovrel 95 cannot import from
%1

%2</source>
        <translation>O Tovrel 95 não pode importar de
%1

%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Importing entries...</source>
        <translation>Importando entradas...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tovrel 95 could not import the entries of
%1

%2

No entry has been added.%3</source>
        <translation>O Tovrel 95 não conseguiu importar as entradas de
%1

%2

Nenhuma entrada foi adicionada.%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries imported from
%1

Added: %2
Already there, not added again: %3%4</source>
        <translation>Entradas importadas de
%1

Adicionadas: %2
Já existiam, não adicionadas de novo: %3%4</translation>
    </message>
</context>
<context>
    <name>LaunchHelp</name>
    <message>
        <location filename="../../help_about/launch_help.cpp" line="+29"/>
        <source>Tovrel 95 could not open its help.

%1</source>
        <translation>O Tovrel 95 não conseguiu abrir a ajuda.

%1</translation>
    </message>
</context>
<context>
    <name>ListFind</name>
    <message>
        <location filename="../../main_window/list_find.cpp" line="+363"/>
        <source>%1: no match (0 of %2)</source>
        <translation>%1: nenhuma correspondência (0 de %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../window_services/password_box.cpp" line="+46"/>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../main_window/program_end.cpp" line="+60"/>
        <source>what you typed for &quot;%1&quot;</source>
        <translation>o que você digitou para &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 stored %1 as a new entry in %2: %3</source>
        <translation>O Tovrel 95 armazenou %1 como uma nova entrada em %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tovrel 95 could not store %1 in %2: %3</source>
        <translation>O Tovrel 95 não conseguiu armazenar %1 em %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 It is kept in %2, and the next start of Tovrel 95 offers to add it to the entries.</source>
        <translation>%1 Ele fica guardado em %2, e o próximo início do Tovrel 95 oferece adicioná-lo às entradas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Nor could it keep it in %2: %3</source>
        <translation>%1 Também não conseguiu guardá-lo em %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, or in %2: %3. What you typed is lost.</source>
        <translation>%1, nem em %2: %3. O que você digitou foi perdido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. It is kept in %2 instead, and the next start of Tovrel 95 in %3 offers to add it to the entries.</source>
        <translation>%1. Em vez disso, ele fica guardado em %2, e o próximo início do Tovrel 95 em %3 oferece adicioná-lo às entradas.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tovrel 95 cannot read the entries kept in
%1

%2

The file stays as it is; a text editor shows what is in it.</source>
        <translation>O Tovrel 95 não consegue ler as entradas guardadas em
%1

%2

O arquivo fica como está; um editor de texto mostra o que há nele.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds no entry in the form Tovrel 95 writes.</source>
        <translation>Ele não contém nenhuma entrada no formato que o Tovrel 95 grava.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When Tovrel 95 last ended, it could not store what you had typed, and kept it in
%1

%2

Add it to your entries now, as new entries? Cancel leaves it there until the next start.</source>
        <translation>Da última vez que o Tovrel 95 terminou, ele não conseguiu armazenar o que você tinha digitado, e guardou isso em
%1

%2

Adicionar isso às suas entradas agora, como entradas novas? Cancelar deixa isso lá até o próximo início.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot take the entries kept in
%1

%2

The file stays as it is, and the next start offers them again.</source>
        <translation>O Tovrel 95 não consegue incorporar as entradas guardadas em
%1

%2

O arquivo fica como está, e o próximo início as oferece de novo.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tovrel 95 could not add all the entries kept in
%1
to
%2

%3

%4 of the %5 are added; the others stay there until the next start.</source>
        <translation>O Tovrel 95 não conseguiu adicionar todas as entradas guardadas em
%1
a
%2

%3

%4 das %5 foram adicionadas; as outras ficam lá até o próximo início.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The entries kept in
%1
are added, but Tovrel 95 could not remove that file: %2

Remove it yourself, or the next start offers them again.</source>
        <translation>As entradas guardadas em
%1
foram adicionadas, mas o Tovrel 95 não conseguiu remover esse arquivo: %2

Remova-o você mesmo, ou o próximo início as oferecerá de novo.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../../window_services/program_start.cpp" line="+33"/>
        <source>The program %1 was not found.</source>
        <translation>O programa %1 não foi encontrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program %1 cannot be run.</source>
        <translation>O programa %1 não pode ser executado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The program %1 could not be started: %2.</source>
        <translation>O programa %1 não pôde ser iniciado: %2.</translation>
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
        <translation>%1 %2 não aceita argumentos: %3</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <location filename="../../store/current_entry.cpp" line="+11"/>
        <source>name</source>
        <extracomment>The field of an entry named in &quot;The %1 of this entry ...&quot; and &quot;would not keep the %1&quot;</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This entry has been removed by another window or program since it was opened.</source>
        <translation>Outra janela ou outro programa removeu esta entrada desde que ela foi aberta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; storing your changes would have overwritten what is there now.</source>
        <translation>Outra janela ou outro programa alterou ou substituiu esta entrada desde que esta janela a leu; armazenar suas alterações teria sobrescrito o que está lá agora.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 of this entry, as another program stored it, ends in a character cut off in the middle (%2 bytes), which Tovrel 95 cannot show. Storing your change leaves those bytes out.</source>
        <translation>O %1 desta entrada, como outro programa o armazenou, termina em um caractere cortado ao meio (%2 bytes), que o Tovrel 95 não consegue mostrar. Armazenar a sua alteração deixa esses bytes de fora.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The %1 of this entry, as another program stored it, holds bytes that are not valid text; Tovrel 95 shows each of them as &quot;�&quot;. Storing your change stores that character in their place, and the bytes are lost.</source>
        <translation>O %1 desta entrada, como outro programa o armazenou, contém bytes que não são texto válido; o Tovrel 95 mostra cada um deles como &quot;�&quot;. Armazenar a sua alteração armazena esse caractere no lugar deles, e os bytes são perdidos.</translation>
    </message>
    <message>
        <location filename="../../store/entry_file.cpp" line="+34"/>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read: %1.</source>
        <translation>O arquivo não pode ser lido: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty (0 bytes) and holds no entries.</source>
        <translation>O arquivo está vazio (0 bytes) e não contém entradas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite database under the same name; start Tovrel 95 again to convert the Access file.</source>
        <translation>Este é um banco de dados do Microsoft Access. O Tovrel 95 guarda suas entradas em um banco de dados SQLite com o mesmo nome; inicie o Tovrel 95 de novo para converter o arquivo do Access.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../store/store_error.cpp" line="+190"/>
        <source>The file is not an SQLite database.</source>
        <translation>O arquivo não é um banco de dados SQLite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: it ends inside its own header.</source>
        <translation>O arquivo está danificado: ele termina dentro do próprio cabeçalho.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The file does not exist and cannot be created in its folder: %1.</source>
        <translation>O arquivo não existe e não pode ser criado na pasta dele: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file does not exist and cannot be created: %1</source>
        <translation>O arquivo não existe e não pode ser criado: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file does not exist and cannot be created in its folder.</source>
        <translation>O arquivo não existe e não pode ser criado na pasta dele.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The database has no table %1, so it holds no tovrel entries.</source>
        <translation>O banco de dados não tem a tabela %1, então não contém entradas do Tovrel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table %1 lacks the field %2.</source>
        <translation>A tabela %1 não tem o campo %2.</translation>
    </message>
    <message>
        <location filename="../../store/entry_writer.cpp" line="+67"/>
        <source>Another program has put another file in its place since Tovrel 95 opened it, as a sync client does when it brings a copy from another computer. Nothing has been written to either file.</source>
        <translation>Outro programa colocou outro arquivo no lugar dele desde que o Tovrel 95 o abriu, como faz um cliente de sincronização quando traz uma cópia de outro computador. Nada foi gravado em nenhum dos dois arquivos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../store/store_error.cpp" line="-33"/>
        <source>The file has been deleted, renamed or replaced since Tovrel 95 opened it.</source>
        <translation>O arquivo foi excluído, renomeado ou substituído desde que o Tovrel 95 o abriu.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The file refused the change: a rule stored in the file itself (a trigger) keeps this entry as it is.</source>
        <translation>O arquivo recusou a alteração: uma regra armazenada no próprio arquivo (um gatilho) mantém esta entrada como está.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file would not keep the %1 as you typed it: its field %2 turns a text that looks like a number into that number, so &quot;%3&quot; would read back as &quot;%4&quot;.</source>
        <translation>O arquivo não manteria o %1 como você o digitou: o campo %2 dele transforma um texto que parece um número nesse número, então &quot;%3&quot; seria lido de volta como &quot;%4&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file would not keep the %1 as you typed it: a rule stored in the file itself changes what is stored in its field %2.</source>
        <translation>O arquivo não manteria o %1 como você o digitou: uma regra armazenada no próprio arquivo altera o que é armazenado no campo %2 dele.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This entry has been changed or replaced by another window or program since this window read it; what is there now may be another entry.</source>
        <translation>Outra janela ou outro programa alterou ou substituiu esta entrada desde que esta janela a leu; o que está lá agora pode ser outra entrada.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>It is the last entry in the file: another window or program has removed the others.</source>
        <translation>É a última entrada do arquivo: outra janela ou outro programa removeu as outras.</translation>
    </message>
    <message>
        <location filename="../../store/recordset.cpp" line="+112"/>
        <source>There is no entry at position %1.</source>
        <translation>Não há nenhuma entrada na posição %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The entry is not there.</source>
        <translation>A entrada não está lá.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The entry &quot;%1&quot; has been removed by another window or program since the list was read.</source>
        <translation>Outra janela ou outro programa removeu a entrada &quot;%1&quot; desde que a lista foi lida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line &quot;%1&quot; no longer names the entry in its place: another window or program has changed the file since the list was read.</source>
        <translation>A linha &quot;%1&quot; não cita mais a entrada que está no lugar dela: outra janela ou outro programa alterou o arquivo desde que a lista foi lida.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another window or program has changed the file since the list was read, so the line &quot;%1&quot; may no longer name the entry it named then.</source>
        <translation>Outra janela ou outro programa alterou o arquivo desde que a lista foi lida, então a linha &quot;%1&quot; pode não citar mais a entrada que citava antes.</translation>
    </message>
    <message>
        <location filename="../../store/recovery_file.cpp" line="+85"/>
        <source>It is a symbolic link.</source>
        <translation>É um link simbólico.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It belongs to another user.</source>
        <translation>Ele pertence a outro usuário.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a plain file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Another process keeps it locked.</source>
        <translation>Outro processo o mantém bloqueado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another process keeps replacing it.</source>
        <translation>Outro processo continua substituindo-o.</translation>
    </message>
    <message>
        <location filename="../../store/store_error.cpp" line="-138"/>
        <source>The folder that holds the file does not let Tovrel 95 write in it.</source>
        <translation>A pasta que contém o arquivo não permite que o Tovrel 95 grave nela.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+84"/>
        <source>The file system that holds the file is read-only.</source>
        <translation>O sistema de arquivos que contém o arquivo é somente leitura.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full for you: your disk quota is used up.</source>
        <translation>O disco está cheio para você: a sua cota de disco se esgotou.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tovrel 95 cannot use the entry file
%1

%2

The file has not been changed.</source>
        <translation>O Tovrel 95 não pode usar o arquivo de entradas
%1

%2

O arquivo não foi alterado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not read an entry from
%1

%2</source>
        <translation>O Tovrel 95 não conseguiu ler uma entrada de
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tovrel 95 could not store your changes in
%1

%2</source>
        <translation>O Tovrel 95 não conseguiu armazenar suas alterações em
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not store your changes in
%1

%2</source>
        <translation>O Tovrel 95 não armazenou suas alterações em
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>O Tovrel 95 não removeu a entrada de
%1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tovrel 95 copied nothing from
%1

%2</source>
        <translation>O Tovrel 95 não copiou nada de
%1

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tovrel 95 can show the entries of
%1
but cannot store changes in it.

%2</source>
        <translation>O Tovrel 95 pode mostrar as entradas de
%1
mas não pode armazenar alterações nele.

%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Tente novamente em instantes.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder that held the file has been deleted or renamed.</source>
        <translation>A pasta que continha o arquivo foi excluída ou renomeada.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file needs a value in a field that Tovrel 95 does not fill in (%1), so it takes no new entry from Tovrel 95.</source>
        <translation>O arquivo exige um valor em um campo que o Tovrel 95 não preenche (%1), então não aceita nenhuma entrada nova do Tovrel 95.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Another window or program is using the file and did not let go of it within 3 seconds.</source>
        <translation>Outra janela ou outro programa está usando o arquivo e não o liberou em 3 segundos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file or its folder is read-only.</source>
        <translation>O arquivo ou a pasta dele é somente leitura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>Access to the file is not permitted.</source>
        <translation>O acesso ao arquivo não é permitido.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The file cannot be opened (%1).</source>
        <translation>O arquivo não pode ser aberto (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is damaged (%1).</source>
        <translation>O arquivo está danificado (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <source>The disk could not read or write the file (%1).</source>
        <translation>O disco não conseguiu ler ou gravar o arquivo (%1).</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The file has grown larger than its file system takes.</source>
        <translation>O arquivo ficou maior do que o sistema de arquivos dele aceita.</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <location filename="../../window_store/store_report.cpp" line="+14"/>
        <source>

Try again in a moment.</source>
        <translation>

Tente novamente em instantes.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>

What you typed is kept in the fields.</source>
        <translation>

O que você digitou fica nos campos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

What you typed is kept in the fields. New keeps it as a new entry; Remove discards it.</source>
        <translation>

O que você digitou fica nos campos. Novo o guarda como uma nova entrada; Remover o descarta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

What you typed is kept in the fields, and the entry keeps what was stored there. New keeps your text as a new entry; Remove discards your text and removes nothing from the file.</source>
        <translation>

O que você digitou fica nos campos, e a entrada mantém o que estava armazenado nela. Novo guarda o seu texto como uma nova entrada; Remover descarta o seu texto e não remove nada do arquivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

What you typed is kept in the fields; the entry in the file is as it was.</source>
        <translation>

O que você digitou fica nos campos; a entrada no arquivo está como estava.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

The list was out of date. It now shows the entries as the file holds them; the clipboard is unchanged.</source>
        <translation>

A lista estava desatualizada. Agora ela mostra as entradas como o arquivo as contém; a área de transferência não foi alterada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Name and Text cannot be changed now. Double-clicking a name in the main window still copies its text.</source>
        <translation>

Nome e Texto não podem ser alterados agora. Clicar duas vezes em um nome na janela principal ainda copia o texto dele.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tovrel 95 did not remove the entry from
%1

%2</source>
        <translation>O Tovrel 95 não removeu a entrada de
%1

%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Close the edit window and open it again to see the entry as it is now.</source>
        <translation>

Feche a janela de edição e abra-a de novo para ver a entrada como ela está agora.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Tovrel 95 will now close.</source>
        <translation>

O Tovrel 95 será fechado agora.</translation>
    </message>
</context>
</TS>
