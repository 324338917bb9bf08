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
    <name>TFormListEnvios</name>
    <message>
        <source>Sobres</source>
        <translation>Sobres</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesTipos</name>
    <message>
        <source>No se ha podido añadir un tipo de cliente.</source>
        <translation>Non se puido engadir un tipo de cliente.</translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation>Este rexistro está a ser modificado por outro usuario.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Expression</name>
    <message>
        <source>la expresión es demasiado larga (más de %1 caracteres)</source>
        <translation>a expresión é longa de máis (máis de %1 caracteres)</translation>
    </message>
    <message>
        <source>la expresión anida más de %1 niveles</source>
        <translation>a expresión aniña máis de %1 niveis</translation>
    </message>
</context>
<context>
    <name>CopiaFormato</name>
    <message>
        <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
        <translation>A copia do proxecto está danada: o seu ficheiro de datos non coincide coa suma de comprobación do seu índice.</translation>
    </message>
</context>
<context>
    <name>CopiaTabla</name>
    <message>
        <source>La copia del proyecto tiene un número infinito o indefinido, que ningún campo puede guardar, en la columna %1 de la tabla %2.</source>
        <translation>A copia do proxecto ten un número infinito ou indefinido, que ningún campo pode gardar, na columna %1 da táboa %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de la tabla %2.</source>
        <translation>A copia do proxecto ten un texto que non é UTF-8 válido na columna %1 da táboa %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.</source>
        <translation>A copia do proxecto ten un valor non válido na columna %1 da táboa %2.</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Copiar</name>
    <message>
        <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
        <translation>Non hai memoria suficiente para completar a operación coa copia do proxecto. Non se modificou nada.</translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto.</source>
        <translation>Non se puido completar a operación coa copia do proxecto.</translation>
    </message>
    <message>
        <source>No se puede generar la contraseña de las copias.</source>
        <translation>Non se pode xerar o contrasinal das copias.</translation>
    </message>
    <message>
        <source>Esta copia del proyecto se hizo con una versión anterior del programa y no lleva suma de comprobación: no se puede comprobar que su archivo de datos esté intacto.</source>
        <translation>Esta copia do proxecto fíxose cunha versión anterior do programa e non leva suma de comprobación: non se pode comprobar que o seu ficheiro de datos estea intacto.</translation>
    </message>
    <message>
        <source>¿Desea restaurarla de todos modos?</source>
        <translation>Desexa restaurala de todos os xeitos?</translation>
    </message>
</context>
<context>
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation>Non se puido abrir «%1» co programa que o escritorio lle asocia.</translation>
    </message>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation>O arquivo gardouse en «%1», pero non se puido abrir co programa que o escritorio lle asocia.</translation>
    </message>
</context>
<context>
    <name>kuvo::db::Backup</name>
    <message>
        <source>No se encuentra el archivo de la copia.</source>
        <translation>Non se atopa o ficheiro da copia.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo de la copia.</source>
        <translation>Non se pode ler o ficheiro da copia.</translation>
    </message>
    <message>
        <source> y %1 más</source>
        <translation> e %1 máis</translation>
    </message>
    <message>
        <source>La copia contiene elementos que los datos de este programa nunca tienen: %1.</source>
        <translation>A copia contén elementos que os datos deste programa nunca teñen: %1.</translation>
    </message>
    <message>
        <source>El archivo de la copia no se puede abrir como base de datos.</source>
        <translation>O ficheiro da copia non se pode abrir como base de datos.</translation>
    </message>
    <message>
        <source>El archivo no es una copia de la base de datos.</source>
        <translation>O ficheiro non é unha copia da base de datos.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está dañada.</source>
        <translation>A copia da base de datos está danada.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta.</source>
        <translation>A copia da base de datos está incompleta.</translation>
    </message>
    <message>
        <source>El archivo es una base de datos, pero no una copia de los datos de este programa.</source>
        <translation>O ficheiro é unha base de datos, pero non unha copia dos datos deste programa.</translation>
    </message>
    <message>
        <source>vista %1</source>
        <translation>vista %1</translation>
    </message>
    <message>
        <source>disparador %1</source>
        <translation>disparador %1</translation>
    </message>
    <message>
        <source>tabla virtual %1</source>
        <translation>táboa virtual %1</translation>
    </message>
    <message>
        <source>columna no declarada %1</source>
        <translation>columna non declarada %1</translation>
    </message>
    <message>
        <source>tabla no declarada %1</source>
        <translation>táboa non declarada %1</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar.</source>
        <translation>A base de datos non se pode restaurar.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la restauración.</source>
        <translation>Non hai un cartafol privado para a restauración.</translation>
    </message>
    <message>
        <source>No se ha podido restaurar la base de datos: %1</source>
        <translation>Non se puido restaurar a base de datos: %1</translation>
    </message>
    <message>
        <source>La base de datos está en uso y no se puede restaurar ahora.</source>
        <translation>A base de datos está en uso e agora non se pode restaurar.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para las herramientas de la base de datos.</source>
        <translation>Non hai un cartafol privado para as ferramentas da base de datos.</translation>
    </message>
    <message>
        <source>No hay un archivo privado de contraseña para las herramientas de la base de datos.</source>
        <translation>Non hai un ficheiro privado de contrasinal para as ferramentas da base de datos.</translation>
    </message>
    <message>
        <source>%1 no se puede iniciar.</source>
        <translation>%1 non se pode iniciar.</translation>
    </message>
    <message>
        <source>función %1</source>
        <translation>función %1</translation>
    </message>
    <message>
        <source>procedimiento %1</source>
        <translation>procedemento %1</translation>
    </message>
    <message>
        <source>disparador de eventos %1</source>
        <translation>disparador de eventos %1</translation>
    </message>
    <message>
        <source>regla %1</source>
        <translation>regra %1</translation>
    </message>
    <message>
        <source>extensión %1</source>
        <translation>extensión %1</translation>
    </message>
    <message>
        <source>esquema %1</source>
        <translation>esquema %1</translation>
    </message>
    <message>
        <source>permiso %1</source>
        <translation>permiso %1</translation>
    </message>
    <message>
        <source>objeto grande %1</source>
        <translation>obxecto grande %1</translation>
    </message>
    <message>
        <source>secuencia %1</source>
        <translation>secuencia %1</translation>
    </message>
    <message>
        <source>comentario %1</source>
        <translation>comentario %1</translation>
    </message>
    <message>
        <source>tipo %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta o dañada.</source>
        <translation>A copia da base de datos está incompleta ou danada.</translation>
    </message>
    <message>
        <source>La copia contiene una instrucción que los datos de este programa nunca tienen: %1</source>
        <translation>A copia contén unha instrución que os datos deste programa nunca teñen: %1</translation>
    </message>
    <message>
        <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
        <translation>O ficheiro é unha copia dunha base de datos, pero non dos datos deste programa.</translation>
    </message>
    <message>
        <source>La base de datos no se puede copiar.</source>
        <translation>A base de datos non se pode copiar.</translation>
    </message>
    <message>
        <source>No se puede escribir la copia de la base de datos.</source>
        <translation>Non se pode escribir a copia da base de datos.</translation>
    </message>
    <message>
        <source>No se ha podido completar la copia de la base de datos.</source>
        <translation>Non se puido completar a copia da base de datos.</translation>
    </message>
    <message>
        <source>pg_dump ha fallado: %1</source>
        <translation>pg_dump fallou: %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos no se puede poner en su sitio.</source>
        <translation>A copia da base de datos non se pode pór no seu sitio.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la comprobación.</source>
        <translation>Non hai un cartafol privado para a comprobación.</translation>
    </message>
    <message>
        <source>La base de datos no está conectada.</source>
        <translation>A base de datos non está conectada.</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar dentro de una transacción.</source>
        <translation>A base de datos non se pode restaurar dentro dunha transacción.</translation>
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
