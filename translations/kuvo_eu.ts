<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Gaztelania</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Katalana</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galiziera</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Euskara</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugesa</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Ingelesa</translation>
    </message>
</context>
</TS>
