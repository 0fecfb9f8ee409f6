<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TranslationsTest</name>
    <message>
        <source>Stock text</source>
        <translation>Textbaustein</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Keep your stock texts for e-mail and copy one with a double-click</source>
        <translation>Textbausteine für E-Mails &amp; einer mit Doppelklick kopiert</translation>
    </message>
    <message>
        <source>e-mail;email;mail;text;template;snippet;signature;clipboard;</source>
        <translation>E-Mail;Textbaustein;Vorlage;Signatur;Zwischenablage;</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Stock texts for e-mail, one double-click away</source>
        <translation>Textbausteine für E-Mails, einen Doppelklick entfernt</translation>
    </message>
    <message>
        <source>F1 opens its help in every window</source>
        <translation>F1 öffnet in jedem Fenster die Hilfe &lt;&amp;&gt;</translation>
    </message>
</context>
</TS>
