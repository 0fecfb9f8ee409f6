<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TranslationsTest</name>
    <message>
        <source>Stock text</source>
        <translation>常用文本</translation>
    </message>
</context>
</TS>
