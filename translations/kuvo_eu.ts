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
<context>
    <name>TDBKUVO</name>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Enpresaren Datuak</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Sartu erabiltzailearen datuak.</translation>
    </message>
</context>
</TS>
