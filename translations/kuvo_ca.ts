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
<context>
    <name>TDBKUVO</name>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_2</comment>
        <translation>KUVO Construcció</translation>
    </message>
    <message>
        <source>Días</source>
        <comment>IDS_106</comment>
        <translation>Dies</translation>
    </message>
    <message>
        <source>Sema.</source>
        <comment>IDS_107</comment>
        <translation>Setma.</translation>
    </message>
    <message>
        <source>Meses</source>
        <comment>IDS_108</comment>
        <translation>Mesos</translation>
    </message>
    <message>
        <source>Horas</source>
        <comment>IDS_109</comment>
        <translation>Hores</translation>
    </message>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Dades de l&apos;Empresa</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Introduïu les dades de l&apos;usuari.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation>KUVO Construcció 2014v1</translation>
    </message>
</context>
<context>
    <name>TFormArchivosClientes</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persona de Contacte</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Població</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telèfon</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Mòbil</translation>
    </message>
</context>
<context>
    <name>TFormArchivosProveedores</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persona de Contacte</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Població</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telèfon</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Mòbil</translation>
    </message>
</context>
<context>
    <name>TFormArchivosObreros</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persona de Contacte</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Població</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telèfon</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Mòbil</translation>
    </message>
</context>
<context>
    <name>TFormListEnvios</name>
    <message>
        <source>Destinatario:</source>
        <translation>Destinatari</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>ATENCIÓ: Heu seleccionat eliminar aquests projectes:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Confirmeu que voleu eliminar-los? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>Esborrant els projectes seleccionats dels arxius...</translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>... y %1 más</source>
        <translation>... i %1 més</translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation>Projectes eliminats: %1</translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation>Projectes no eliminats: %1</translation>
    </message>
</context>
</TS>
