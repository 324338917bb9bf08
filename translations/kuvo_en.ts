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
    <message>
        <source>Sobres</source>
        <translation>Envelopes</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesTipos</name>
    <message>
        <source>No se ha podido añadir un tipo de cliente.</source>
        <translation>A customer type could not be added.</translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation>This record is being modified by another user.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Expression</name>
    <message>
        <source>la expresión es demasiado larga (más de %1 caracteres)</source>
        <translation>the expression is too long (more than %1 characters)</translation>
    </message>
    <message>
        <source>la expresión anida más de %1 niveles</source>
        <translation>the expression nests more than %1 levels</translation>
    </message>
</context>
<context>
    <name>CopiaFormato</name>
    <message>
        <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
        <translation>The project copy is damaged: its data file does not match the checksum in its index.</translation>
    </message>
</context>
<context>
    <name>CopiaTabla</name>
    <message>
        <source>La copia del proyecto tiene un número infinito o indefinido, que ningún campo puede guardar, en la columna %1 de la tabla %2.</source>
        <translation>The project copy holds an infinite or undefined number, which no field can hold, in column %1 of table %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de la tabla %2.</source>
        <translation>The project copy holds text that is not valid UTF-8 in column %1 of table %2.</translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.</source>
        <translation>The project copy holds an invalid value in column %1 of table %2.</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Copiar</name>
    <message>
        <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
        <translation>There is not enough memory to complete the operation on the project copy. Nothing has been changed.</translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto.</source>
        <translation>The operation on the project copy could not be completed.</translation>
    </message>
    <message>
        <source>No se puede generar la contraseña de las copias.</source>
        <translation>The copy password cannot be generated.</translation>
    </message>
    <message>
        <source>Esta copia del proyecto se hizo con una versión anterior del programa y no lleva suma de comprobación: no se puede comprobar que su archivo de datos esté intacto.</source>
        <translation>This project copy was made with an earlier version of the program and carries no checksum: its data file cannot be checked to be intact.</translation>
    </message>
    <message>
        <source>¿Desea restaurarla de todos modos?</source>
        <translation>Do you want to restore it anyway?</translation>
    </message>
</context>
<context>
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation>Could not open “%1” with the program the desktop associates with it.</translation>
    </message>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation>The file was saved in “%1”, but it could not be opened with the program the desktop associates with it.</translation>
    </message>
</context>
<context>
    <name>kuvo::db::Backup</name>
    <message>
        <source>No se encuentra el archivo de la copia.</source>
        <translation>The copy file cannot be found.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo de la copia.</source>
        <translation>The copy file cannot be read.</translation>
    </message>
    <message>
        <source> y %1 más</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>La copia contiene elementos que los datos de este programa nunca tienen: %1.</source>
        <translation>The copy holds things this program&apos;s data never has: %1.</translation>
    </message>
    <message>
        <source>El archivo de la copia no se puede abrir como base de datos.</source>
        <translation>The copy file cannot be opened as a database.</translation>
    </message>
    <message>
        <source>El archivo no es una copia de la base de datos.</source>
        <translation>The file is not a copy of the database.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está dañada.</source>
        <translation>The copy of the database is damaged.</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta.</source>
        <translation>The copy of the database is incomplete.</translation>
    </message>
    <message>
        <source>El archivo es una base de datos, pero no una copia de los datos de este programa.</source>
        <translation>The file is a database, but not a copy of this program&apos;s data.</translation>
    </message>
    <message>
        <source>vista %1</source>
        <translation>view %1</translation>
    </message>
    <message>
        <source>disparador %1</source>
        <translation>trigger %1</translation>
    </message>
    <message>
        <source>tabla virtual %1</source>
        <translation>virtual table %1</translation>
    </message>
    <message>
        <source>columna no declarada %1</source>
        <translation>undeclared column %1</translation>
    </message>
    <message>
        <source>tabla no declarada %1</source>
        <translation>undeclared table %1</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar.</source>
        <translation>The database cannot be restored.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la restauración.</source>
        <translation>No private folder for the restore.</translation>
    </message>
    <message>
        <source>No se ha podido restaurar la base de datos: %1</source>
        <translation>The database could not be restored: %1</translation>
    </message>
    <message>
        <source>La base de datos está en uso y no se puede restaurar ahora.</source>
        <translation>The database is in use and cannot be restored now.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para las herramientas de la base de datos.</source>
        <translation>No private folder for the database tools.</translation>
    </message>
    <message>
        <source>No hay un archivo privado de contraseña para las herramientas de la base de datos.</source>
        <translation>No private password file for the database tools.</translation>
    </message>
    <message>
        <source>%1 no se puede iniciar.</source>
        <translation>%1 cannot be started.</translation>
    </message>
    <message>
        <source>función %1</source>
        <translation>function %1</translation>
    </message>
    <message>
        <source>procedimiento %1</source>
        <translation>procedure %1</translation>
    </message>
    <message>
        <source>disparador de eventos %1</source>
        <translation>event trigger %1</translation>
    </message>
    <message>
        <source>regla %1</source>
        <translation>rule %1</translation>
    </message>
    <message>
        <source>extensión %1</source>
        <translation>extension %1</translation>
    </message>
    <message>
        <source>esquema %1</source>
        <translation>schema %1</translation>
    </message>
    <message>
        <source>permiso %1</source>
        <translation>grant %1</translation>
    </message>
    <message>
        <source>objeto grande %1</source>
        <translation>large object %1</translation>
    </message>
    <message>
        <source>secuencia %1</source>
        <translation>sequence %1</translation>
    </message>
    <message>
        <source>comentario %1</source>
        <translation>comment %1</translation>
    </message>
    <message>
        <source>tipo %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta o dañada.</source>
        <translation>The copy of the database is incomplete or damaged.</translation>
    </message>
    <message>
        <source>La copia contiene una instrucción que los datos de este programa nunca tienen: %1</source>
        <translation>The copy holds a statement this program&apos;s data never has: %1</translation>
    </message>
    <message>
        <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
        <translation>The file is a database copy, but not of this program&apos;s data.</translation>
    </message>
    <message>
        <source>La base de datos no se puede copiar.</source>
        <translation>The database cannot be copied.</translation>
    </message>
    <message>
        <source>No se puede escribir la copia de la base de datos.</source>
        <translation>The copy of the database cannot be written.</translation>
    </message>
    <message>
        <source>No se ha podido completar la copia de la base de datos.</source>
        <translation>The copy of the database could not be completed.</translation>
    </message>
    <message>
        <source>pg_dump ha fallado: %1</source>
        <translation>pg_dump failed: %1</translation>
    </message>
    <message>
        <source>La copia de la base de datos no se puede poner en su sitio.</source>
        <translation>The copy of the database cannot be put in its place.</translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la comprobación.</source>
        <translation>No private folder for the check.</translation>
    </message>
    <message>
        <source>La base de datos no está conectada.</source>
        <translation>The database is not connected.</translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar dentro de una transacción.</source>
        <translation>The database cannot be restored inside a transaction.</translation>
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
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>WARNING: You have chosen to delete these projects:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Do you confirm that you want to delete them? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>Deleting the selected projects from the files...</translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>... y %1 más</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation>Projects deleted: %1</translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation>Projects not deleted: %1</translation>
    </message>
</context>
</TS>
