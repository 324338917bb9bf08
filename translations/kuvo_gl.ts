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
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>ATENCIÓN: Seleccionou eliminar estes proxectos:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Confirma que desexa eliminalos? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>Borrando os proxectos seleccionados dos arquivos...</translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>... y %1 más</source>
        <translation>... e %1 máis</translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation>Proxectos eliminados: %1</translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation>Proxectos non eliminados: %1</translation>
    </message>
</context>
</TS>
