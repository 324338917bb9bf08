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
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation>Não foi possível guardar o bloqueio da parte do programa em %1.</translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation>Não há ligação à base de dados.</translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation>Não foi possível guardar o rodapé na base de dados; as listagens continuam com o anterior.</translation>
    </message>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation>O programa arranca com a origem de dados predefinida (%1).</translation>
    </message>
</context>
<context>
    <name>kuvo::core::ToolsFile</name>
    <message>
        <source>«%1» no es una parte del programa.</source>
        <translation>«%1» não é uma parte do programa.</translation>
    </message>
    <message>
        <source>No existe el fichero %1.</source>
        <translation>O ficheiro %1 não existe.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormHerramientasDesactivar</name>
    <message>
        <source>Clave maestra</source>
        <translation>Palavra-passe mestra</translation>
    </message>
    <message>
        <source>Todavía no hay clave maestra.</source>
        <translation>Ainda não há palavra-passe mestra.</translation>
    </message>
    <message>
        <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
        <translation>A palavra-passe mestra abre qualquer parte desativada, mesmo que se esqueça a sua palavra-passe. Escreva-a duas vezes.</translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation>A palavra-passe mestra não pode ficar vazia.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>Não há nenhuma impressora instalada.</translation>
    </message>
</context>
</TS>
