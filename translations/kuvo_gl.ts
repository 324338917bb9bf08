<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Castelán</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Éuscaro</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Inglés</translation>
    </message>
</context>
</TS>
