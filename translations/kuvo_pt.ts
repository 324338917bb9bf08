<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Castelhano</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Inglês</translation>
    </message>
</context>
</TS>
