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
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation>Não foi possível abrir «%1» com o programa que o ambiente de trabalho lhe associa.</translation>
    </message>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation>O ficheiro foi guardado em «%1», mas não foi possível abri-lo com o programa que o ambiente de trabalho lhe associa.</translation>
    </message>
</context>
</TS>
