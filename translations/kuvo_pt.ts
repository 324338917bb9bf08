<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es_ES">
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Castelhano</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Inglês</translation>
    </message>
</context>
<context>
    <name>TDBKUVO</name>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_2</comment>
        <translation>KUVO Construção</translation>
    </message>
    <message>
        <source>Días</source>
        <comment>IDS_106</comment>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Sema.</source>
        <comment>IDS_107</comment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Meses</source>
        <comment>IDS_108</comment>
        <translation>Meses </translation>
    </message>
    <message>
        <source>Horas</source>
        <comment>IDS_109</comment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Dados da Empresa</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Introduza os dados do utilizador.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation>KUVO Construção 2014v1</translation>
    </message>
</context>
<context>
    <name>TFormArchivosClientes</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.: </translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Pessoa de Contato</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>População</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Móvel </translation>
    </message>
</context>
<context>
    <name>TFormArchivosProveedores</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.: </translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Pessoa de Contato</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>População</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Móvel </translation>
    </message>
</context>
<context>
    <name>TFormArchivosObreros</name>
    <message>
        <source>Ref.</source>
        <translation>Ref.: </translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation>Pessoa de Contato</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Población</source>
        <translation>População</translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation>Tel.Móvel </translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>ATENÇÃO: Selecionou eliminar estes projetos:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Confirma que deseja eliminá-los? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>A apagar os projetos selecionados dos ficheiros...</translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>... y %1 más</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation>Projetos eliminados: %1</translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation>Projetos não eliminados: %1</translation>
    </message>
</context>
</TS>
