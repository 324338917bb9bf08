<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Castellà</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Català</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Gallec</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Basc</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portuguès</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Anglès</translation>
    </message>
</context>
</TS>
