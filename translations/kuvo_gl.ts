<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Castelán</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Éuscaro</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Inglés</translation>
    </message>
</context>
<context>
    <name>TDBKUVO</name>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_2</comment>
        <translation>KUVO Construción</translation>
    </message>
    <message>
        <source>Días</source>
        <comment>IDS_106</comment>
        <translation>Días</translation>
    </message>
    <message>
        <source>Sema.</source>
        <comment>IDS_107</comment>
        <translation>Sema.</translation>
    </message>
    <message>
        <source>Meses</source>
        <comment>IDS_108</comment>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Horas</source>
        <comment>IDS_109</comment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Datos da Empresa</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Introduza os datos do usuario.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation>KUVO Construción 2014v1</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persoa de Contacto</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Poboación</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Movil</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persoa de Contacto</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Poboación</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Movil</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Persoa de Contacto</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>Poboación</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Movil</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation>Non se puido gardar o bloqueo da parte do programa en %1.</translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation>Non hai conexión coa base de datos.</translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation>Non se puido gardar o pé de páxina na base de datos; as listaxes seguen co anterior.</translation>
    </message>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation>O programa arrinca coa orixe de datos predeterminada (%1).</translation>
    </message>
</context>
<context>
    <name>kuvo::core::ToolsFile</name>
    <message>
        <source>«%1» no es una parte del programa.</source>
        <translation>«%1» non é unha parte do programa.</translation>
    </message>
    <message>
        <source>No existe el fichero %1.</source>
        <translation>Non existe o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormHerramientasDesactivar</name>
    <message>
        <source>Clave maestra</source>
        <translation>Clave mestra</translation>
    </message>
    <message>
        <source>Todavía no hay clave maestra.</source>
        <translation>Aínda non hai clave mestra.</translation>
    </message>
    <message>
        <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
        <translation>A clave mestra abre calquera parte desactivada, aínda que se esqueza o seu contrasinal. Escríbaa dúas veces.</translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation>A clave mestra non pode quedar baleira.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>Non hai ningunha impresora instalada.</translation>
    </message>
</context>
</TS>
