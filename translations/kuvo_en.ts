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
<context>
    <name>TDBKUVO</name>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_2</comment>
        <translation>KUVO Construction</translation>
    </message>
    <message>
        <source>Días</source>
        <comment>IDS_106</comment>
        <translation>Days</translation>
    </message>
    <message>
        <source>Sema.</source>
        <comment>IDS_107</comment>
        <translation>Week</translation>
    </message>
    <message>
        <source>Meses</source>
        <comment>IDS_108</comment>
        <translation>Months</translation>
    </message>
    <message>
        <source>Horas</source>
        <comment>IDS_109</comment>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Company Data</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Enter the user&apos;s details.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation>KUVO Construction 2014v1</translation>
    </message>
</context>
<context>
    <name>TFormArchivosClientes</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Pho.Movil</translation>
    </message>
</context>
<context>
    <name>TFormArchivosProveedores</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.: </translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Person Contact</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Phone Móvil</translation>
    </message>
</context>
<context>
    <name>TFormArchivosObreros</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.: </translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Pho. Movil</translation>
    </message>
</context>
<context>
    <name>TFormListEnvios</name>
    <message>
        <source>Destinatario:</source>
        <translation>Recipient:</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>WARNING: You have chosen to delete these projects:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Do you confirm that you want to delete them? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>Deleting the selected projects from the files...</translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>... y %1 más</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation>Projects deleted: %1</translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation>Projects not deleted: %1</translation>
    </message>
</context>
</TS>
