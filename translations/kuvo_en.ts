<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>English</translation>
    </message>
</context>
</TS>
