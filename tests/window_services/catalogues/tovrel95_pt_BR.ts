<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TranslationsTest</name>
    <message>
        <source>Stock text</source>
        <translation>Texto pronto</translation>
    </message>
</context>
</TS>
