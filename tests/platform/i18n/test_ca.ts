<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
<context>
    <name>TestForm</name>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>IDS_96</comment>
        <translation>Esborrar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>IDS_97</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <comment>IDS_10</comment>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <comment>IDS_11</comment>
        <translation>Nova</translation>
    </message>
</context>
<context>
    <name>LanguageSubForm</name>
    <message>
        <source>Proveedores</source>
        <translation>Proveïdors</translation>
    </message>
</context>
</TS>
