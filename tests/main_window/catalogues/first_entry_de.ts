<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Forms</name>
    <message>
        <source>Welcome to Tovrel 95</source>
        <translation>Willkommen bei Tovrel 95</translation>
    </message>
    <message>
        <source>This is your first tovrel entry.

Double-click a name in the main window and its text is on the clipboard: paste it into any e-mail with Ctrl+V.

Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or remove them (Remove). Press F1 for help.</source>
        <translation>Dies ist Ihr erster Textbaustein.

Doppelklick kopiert.</translation>
    </message>
</context>
</TS>
