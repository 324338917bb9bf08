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
    <name>TFormListEnvios</name>
    <message>
        <source>Sobres</source>
        <translation>Envelopes</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesTipos</name>
    <message>
        <source>No se ha podido añadir un tipo de cliente.</source>
        <translation>Não foi possível adicionar um tipo de cliente.</translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation>Este registo está a ser modificado por outro utilizador.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Expression</name>
    <message>
        <source>la expresión es demasiado larga (más de %1 caracteres)</source>
        <translation>a expressão é demasiado longa (mais de %1 carateres)</translation>
    </message>
    <message>
        <source>la expresión anida más de %1 niveles</source>
        <translation>a expressão aninha mais de %1 níveis</translation>
    </message>
</context>
<context>
    <name>CopiaFormato</name>
    <message>
        <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
        <translation>A cópia do projeto está danificada: o seu ficheiro de dados não coincide com a soma de verificação do seu índice.</translation>
    </message>
</context>
<context>
    <name>CopiaTabla</name>
    <message>
        <source>La copia del proyecto tiene un número infinito o indefinido, que ningún campo puede guardar, en la columna %1 de la tabla %2.</source>
        <translation>A cópia do projeto tem um número infinito ou indefinido, que nenhum campo pode guardar, na coluna %1 da tabela %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de la tabla %2.</source>
        <translation>A cópia do projeto tem um texto que não é UTF-8 válido na coluna %1 da tabela %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.</source>
        <translation>A cópia do projeto tem um valor inválido na coluna %1 da tabela %2.</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Copiar</name>
    <message>
        <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
        <translation>Não há memória suficiente para concluir a operação com a cópia do projeto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto.</source>
        <translation>Não foi possível concluir a operação com a cópia do projeto.</translation>
    </message>
    <message>
        <source>No se puede generar la contraseña de las copias.</source>
        <translation>Não é possível gerar a palavra-passe das cópias.</translation>
    </message>
    <message>
        <source>Esta copia del proyecto se hizo con una versión anterior del programa y no lleva suma de comprobación: no se puede comprobar que su archivo de datos esté intacto.</source>
        <translation>Esta cópia do projeto foi feita com uma versão anterior do programa e não tem soma de verificação: não é possível verificar se o seu ficheiro de dados está intacto.</translation>
    </message>
    <message>
        <source>¿Desea restaurarla de todos modos?</source>
        <translation>Deseja restaurá-la mesmo assim?</translation>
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
<context>
    <name>kuvo::db::Backup</name>
    <message>
        <source>No se encuentra el archivo de la copia.</source>
        <translation>Não se encontra o ficheiro da cópia.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo de la copia.</source>
        <translation>Não é possível ler o ficheiro da cópia.</translation>
    </message>
    <message>
        <source> y %1 más</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>La copia contiene elementos que los datos de este programa nunca tienen: %1.</source>
        <translation>A cópia contém elementos que os dados deste programa nunca têm: %1.</translation>
    </message>
    <message>
        <source>El archivo de la copia no se puede abrir como base de datos.</source>
        <translation>O ficheiro da cópia não pode ser aberto como base de dados.</translation>
    </message>
    <message>
        <source>El archivo no es una copia de la base de datos.</source>
        <translation>O ficheiro não é uma cópia da base de dados.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está dañada.</source>
        <translation>A cópia da base de dados está danificada.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta.</source>
        <translation>A cópia da base de dados está incompleta.</translation>
    </message>
    <message>
        <source>El archivo es una base de datos, pero no una copia de los datos de este programa.</source>
        <translation>O ficheiro é uma base de dados, mas não uma cópia dos dados deste programa.</translation>
    </message>
    <message>
        <source>vista %1</source>
        <translation>vista %1</translation>
    </message>
    <message>
        <source>disparador %1</source>
        <translation>gatilho %1</translation>
    </message>
    <message>
        <source>tabla virtual %1</source>
        <translation>tabela virtual %1</translation>
    </message>
    <message>
        <source>columna no declarada %1</source>
        <translation>coluna não declarada %1</translation>
    </message>
    <message>
        <source>tabla no declarada %1</source>
        <translation>tabela não declarada %1</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar.</source>
        <translation>A base de dados não pode ser restaurada.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la restauración.</source>
        <translation>Não há uma pasta privada para a restauração.</translation>
    </message>
    <message>
        <source>No se ha podido restaurar la base de datos: %1</source>
        <translation>Não foi possível restaurar a base de dados: %1</translation>
    </message>
    <message>
        <source>La base de datos está en uso y no se puede restaurar ahora.</source>
        <translation>A base de dados está em uso e não pode ser restaurada agora.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para las herramientas de la base de datos.</source>
        <translation>Não há uma pasta privada para as ferramentas da base de dados.</translation>
    </message>
    <message>
        <source>No hay un archivo privado de contraseña para las herramientas de la base de datos.</source>
        <translation>Não há um ficheiro privado de palavra-passe para as ferramentas da base de dados.</translation>
    </message>
    <message>
        <source>%1 no se puede iniciar.</source>
        <translation>%1 não pode ser iniciado.</translation>
    </message>
    <message>
        <source>función %1</source>
        <translation>função %1</translation>
    </message>
    <message>
        <source>procedimiento %1</source>
        <translation>procedimento %1</translation>
    </message>
    <message>
        <source>disparador de eventos %1</source>
        <translation>gatilho de eventos %1</translation>
    </message>
    <message>
        <source>regla %1</source>
        <translation>regra %1</translation>
    </message>
    <message>
        <source>extensión %1</source>
        <translation>extensão %1</translation>
    </message>
    <message>
        <source>esquema %1</source>
        <translation>esquema %1</translation>
    </message>
    <message>
        <source>permiso %1</source>
        <translation>permissão %1</translation>
    </message>
    <message>
        <source>objeto grande %1</source>
        <translation>objeto grande %1</translation>
    </message>
    <message>
        <source>secuencia %1</source>
        <translation>sequência %1</translation>
    </message>
    <message>
        <source>comentario %1</source>
        <translation>comentário %1</translation>
    </message>
    <message>
        <source>tipo %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta o dañada.</source>
        <translation>A cópia da base de dados está incompleta ou danificada.</translation>
    </message>
    <message>
        <source>La copia contiene una instrucción que los datos de este programa nunca tienen: %1</source>
        <translation>A cópia contém uma instrução que os dados deste programa nunca têm: %1</translation>
    </message>
    <message>
        <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
        <translation>O ficheiro é uma cópia de uma base de dados, mas não dos dados deste programa.</translation>
    </message>
    <message>
        <source>La base de datos no se puede copiar.</source>
        <translation>A base de dados não pode ser copiada.</translation>
    </message>
    <message>
        <source>No se puede escribir la copia de la base de datos.</source>
        <translation>Não é possível escrever a cópia da base de dados.</translation>
    </message>
    <message>
        <source>No se ha podido completar la copia de la base de datos.</source>
        <translation>Não foi possível concluir a cópia da base de dados.</translation>
    </message>
    <message>
        <source>pg_dump ha fallado: %1</source>
        <translation>O pg_dump falhou: %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos no se puede poner en su sitio.</source>
        <translation>A cópia da base de dados não pode ser colocada no seu lugar.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la comprobación.</source>
        <translation>Não há uma pasta privada para a verificação.</translation>
    </message>
    <message>
        <source>La base de datos no está conectada.</source>
        <translation>A base de dados não está ligada.</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar dentro de una transacción.</source>
        <translation>A base de dados não pode ser restaurada dentro de uma transação.</translation>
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
