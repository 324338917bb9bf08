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
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation>The lock of the program part could not be saved in %1.</translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation>There is no connection to the database.</translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation>The page footer could not be saved in the database; the listings keep the previous one.</translation>
    </message>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation>The program starts with the default data source (%1).</translation>
    </message>
</context>
<context>
    <name>kuvo::core::ToolsFile</name>
    <message>
        <source>«%1» no es una parte del programa.</source>
        <translation>“%1” is not a part of the program.</translation>
    </message>
    <message>
        <source>No existe el fichero %1.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormHerramientasDesactivar</name>
    <message>
        <source>Clave maestra</source>
        <translation>Master password</translation>
    </message>
    <message>
        <source>Todavía no hay clave maestra.</source>
        <translation>There is no master password yet.</translation>
    </message>
    <message>
        <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
        <translation>The master password opens any disabled part, even if its own password is forgotten. Type it twice.</translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation>The master password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>No printer is installed.</translation>
    </message>
</context>
</TS>
