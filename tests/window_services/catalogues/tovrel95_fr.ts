<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TranslationsTest</name>
    <message>
        <source>Stock text</source>
        <translation>Texte type</translation>
    </message>
</context>
</TS>
