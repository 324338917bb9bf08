<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>kuvo::core::Lineas</name>
    <message numerus="yes">
        <source>: %n Operaciones</source>
        <translation>
            <numerusform>: %n Operación</numerusform>
            <numerusform>: %n Operaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Presupuesto: %n Operaciones</source>
        <translation>
            <numerusform>Presupuesto: %n Operación</numerusform>
            <numerusform>Presupuesto: %n Operaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
    <message numerus="yes">
        <source> %1: %n Operaciones</source>
        <translation>
            <numerusform> %1: %n Operación</numerusform>
            <numerusform> %1: %n Operaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
    <message numerus="yes">
        <source> %1: %n Registros</source>
        <translation>
            <numerusform> %1: %n Registro</numerusform>
            <numerusform> %1: %n Registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
    <message numerus="yes">
        <source> %1: %n Materiales</source>
        <translation>
            <numerusform> %1: %n Material</numerusform>
            <numerusform> %1: %n Materiales</numerusform>
        </translation>
    </message>
</context>
</TS>
