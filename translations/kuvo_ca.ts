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
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation>No s&apos;ha pogut obrir «%1» amb el programa que l&apos;escriptori hi associa.</translation>
    </message>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation>L&apos;arxiu s&apos;ha desat a «%1», però no s&apos;ha pogut obrir amb el programa que l&apos;escriptori hi associa.</translation>
    </message>
</context>
</TS>
