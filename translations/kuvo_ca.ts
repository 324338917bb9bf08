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
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation>No s&apos;ha pogut desar el bloqueig de la part del programa a %1.</translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation>No hi ha connexió amb la base de dades.</translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation>No s&apos;ha pogut desar el peu de pàgina a la base de dades; els llistats continuen amb l&apos;anterior.</translation>
    </message>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation>El programa s&apos;inicia amb l&apos;origen de dades per defecte (%1).</translation>
    </message>
</context>
<context>
    <name>kuvo::core::ToolsFile</name>
    <message>
        <source>«%1» no es una parte del programa.</source>
        <translation>«%1» no és una part del programa.</translation>
    </message>
    <message>
        <source>No existe el fichero %1.</source>
        <translation>No existeix el fitxer %1.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormHerramientasDesactivar</name>
    <message>
        <source>Clave maestra</source>
        <translation>Clau mestra</translation>
    </message>
    <message>
        <source>Todavía no hay clave maestra.</source>
        <translation>Encara no hi ha clau mestra.</translation>
    </message>
    <message>
        <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
        <translation>La clau mestra obre qualsevol part desactivada, encara que se n&apos;oblidi la contrasenya. Escriviu-la dues vegades.</translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation>La clau mestra no pot quedar buida.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>No hi ha cap impressora instal·lada.</translation>
    </message>
</context>
</TS>
