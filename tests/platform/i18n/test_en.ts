<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
<context>
    <name>TestForm</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
