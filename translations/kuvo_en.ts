<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
    <context>
        <name />
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Granted Hours</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hours Used</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentives</translation>
        </message>
        <message>
            <source>OP </source>
            <translation>SK </translation>
        </message>
        <message>
            <source>AY </source>
            <translation>HE </translation>
        </message>
        <message>
            <source>PE </source>
            <translation>LA </translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation> Hourly Rates: SK = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation>€, HE = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation>€, LA = </translation>
        </message>
    </context>
    <context>
        <name>BotonesEdicion</name>
        <message>
            <source>Nueva</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CopiaFormato</name>
        <message>
            <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
            <translation>The project copy is damaged: its data file does not match the checksum in its index.</translation>
        </message>
        <message>
            <source>El archivo no es una copia de proyecto válida.</source>
            <translation>The file is not a valid project copy.</translation>
        </message>
        <message>
            <source>La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que indica su índice.</source>
            <translation>The project copy is incomplete or damaged: the data file is not the size stated in its index.</translation>
        </message>
        <message>
            <source>La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede restaurar.</source>
            <translation>The project copy is in the old .adt table format, which this version cannot restore.</translation>
        </message>
        <message>
            <source>La copia del proyecto es mayor de lo admitido.</source>
            <translation>The project copy is larger than allowed.</translation>
        </message>
    </context>
    <context>
        <name>CopiaSeguridad</name>
        <message>
            <source>Copia de seguridad (*.sqlite)</source>
            <translation>Backup (*.sqlite)</translation>
        </message>
        <message>
            <source>Copia de seguridad (*.dump)</source>
            <translation>Backup (*.dump)</translation>
        </message>
        <message>
            <source>Todos los ficheros (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>There is no connection to the database.</translation>
        </message>
        <message>
            <source>Las copias de seguridad solo se pueden guardar y restaurar en el equipo que guarda los datos.</source>
            <translation>Backups can only be saved and restored on the computer that holds the data.</translation>
        </message>
        <message>
            <source>Hay otros usuarios conectados a la base de datos. Para restaurar una copia todos los demás deben salir del programa.</source>
            <translation>There are other users connected to the database. To restore a backup, all the others must exit the program.</translation>
        </message>
        <message>
            <source>Restaurando la copia de seguridad...</source>
            <translation>Restoring the backup...</translation>
        </message>
        <message>
            <source>No se ha podido restaurar la copia de seguridad; los datos no han cambiado.</source>
            <translation>The backup could not be restored; the data has not changed.</translation>
        </message>
        <message>
            <source>Comprobando la copia de seguridad...</source>
            <translation>Checking the backup...</translation>
        </message>
        <message>
            <source>El archivo no es una copia de seguridad válida de los datos del programa:</source>
            <translation>The file is not a valid backup of the program data:</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad</source>
            <translation>Save Backup</translation>
        </message>
        <message>
            <source>La copia no se puede guardar sobre los archivos de la propia base de datos.</source>
            <translation>The backup cannot be saved over the database's own files.</translation>
        </message>
        <message>
            <source>Guardando la copia de seguridad...</source>
            <translation>Saving the backup...</translation>
        </message>
        <message>
            <source>No se ha podido guardar la copia de seguridad.</source>
            <translation>The backup could not be saved.</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha guardado en:</source>
            <translation>The backup has been saved in:</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad</source>
            <translation>Restore Backup</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por los de la copia:</source>
            <translation>All the current data will be replaced by the data in the backup:</translation>
        </message>
        <message>
            <source>Los cambios hechos después de guardarla se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Changes made after it was saved will be lost and the open modules will be closed. Do you want to continue?</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha restaurado. Se han cerrado los módulos abiertos.</source>
            <translation>The backup has been restored. The open modules have been closed.</translation>
        </message>
        <message>
            <source>No hay ninguna copia de los datos de una versión anterior.</source>
            <translation>There is no copy of the data from a previous version.</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por la copia guardada el %1, antes de actualizar los datos a la versión %2. Los cambios hechos después se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>All the current data will be replaced by the copy saved on %1, before the data was updated to version %2. Changes made afterwards will be lost and the open modules will be closed. Do you want to continue?</translation>
        </message>
        <message>
            <source>Se han restaurado los datos del %1. Salga del programa y vuelva a iniciarlo: al iniciarse pondrá estos datos al día con esta versión.</source>
            <translation>The data of %1 has been restored. Exit the program and start it again: on starting, it will bring this data up to date with this version.</translation>
        </message>
        <message>
            <source>Este puesto llega por la red al servidor %1:%2. Haga la copia en el equipo del servidor, cuyo ADS.INI nombra 127.0.0.1, localhost o la carpeta del socket.</source>
            <translation>This workstation reaches the server %1:%2 over the network. Make the backup on the server's computer, whose ADS.INI names 127.0.0.1, localhost or the socket folder.</translation>
        </message>
        <message>
            <source>Este puesto usa los datos de la carpeta %1, que no es la suya. Haga la copia en el equipo que guarda esa carpeta.</source>
            <translation>This workstation uses the data in the folder %1, which is not its own. Make the backup on the computer that holds that folder.</translation>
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
        <message>
            <source>No se ha podido escribir la copia del proyecto (tabla %1).</source>
            <translation>The project copy could not be written (table %1).</translation>
        </message>
        <message>
            <source>La copia del proyecto está dañada (%1).</source>
            <translation>The project copy is damaged (%1).</translation>
        </message>
        <message>
            <source>La copia del proyecto contiene lo que una copia no tiene (%1).</source>
            <translation>The project copy contains something a copy does not have (%1).</translation>
        </message>
    </context>
    <context>
        <name>CriteriosListado</name>
        <message>
            <source>Fichas. </source>
            <translation>Records. </translation>
        </message>
        <message>
            <source>Todos los Proyectos. </source>
            <translation>All Projects. </translation>
        </message>
        <message>
            <source>Proyectos Aceptados.</source>
            <translation>Accepted Projects.</translation>
        </message>
        <message>
            <source>Proyectos En ejecución.</source>
            <translation>Projects In Execution.</translation>
        </message>
        <message>
            <source>Proyectos Finalizados.</source>
            <translation>Finalized Projects.</translation>
        </message>
        <message>
            <source>Proyectos Presupuestados.</source>
            <translation>Budgeted Projects.</translation>
        </message>
        <message>
            <source> De </source>
            <translation> From </translation>
        </message>
        <message>
            <source> a </source>
            <translation> to </translation>
        </message>
        <message>
            <source>Todos los Clientes. </source>
            <translation>All Customers. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Customer: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
    </context>
    <context>
        <name>DuplicarProyecto</name>
        <message>
            <source>El proyecto que desea duplicar no existe.</source>
            <translation>The project you want to duplicate does not exist.</translation>
        </message>
        <message>
            <source>Duplicando archivos del proyecto...</source>
            <translation>Duplicating project files...</translation>
        </message>
        <message>
            <source>Duplicando proyecto (cambio de moneda)...</source>
            <translation>Duplicating project (currency change)...</translation>
        </message>
    </context>
    <context>
        <name>EditarDatosEmpresa</name>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>There is no connection to the database.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos del usuario en la configuración.</source>
            <translation>The user details could not be saved in the settings.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos de la empresa en la base de datos; los demás puestos seguirán viendo los anteriores.</source>
            <translation>The company details could not be saved in the database; the other workstations will still see the previous ones.</translation>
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
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede eliminarlo. </source>
            <translation>This project has linked progress certificates. You cannot delete it. </translation>
        </message>
        <message>
            <source>Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. </source>
            <translation>This project has linked supplier orders. You cannot delete it. </translation>
        </message>
        <message>
            <source>Este proyecto tiene stocks asociados. No puede eliminarlo. </source>
            <translation>This project has linked stock. You cannot delete it. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. </source>
            <translation>This project has linked customer invoices. You cannot delete it. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. </source>
            <translation>This project has linked supplier invoices. You cannot delete it. </translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No project is selected.</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>This project is being used by another user.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>There is no connection to the database.</translation>
        </message>
    </context>
    <context>
        <name>EnviarCorreo</name>
        <message>
            <source>Estas direcciones no son direcciones de correo válidas y no se incluyen en el mensaje:</source>
            <translation>These addresses are not valid e-mail addresses and are not included in the message:</translation>
        </message>
    </context>
    <context>
        <name>EstructuraLineas</name>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>New Chapter...</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo...</source>
            <translation>New Annex Chapter...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra...</source>
            <translation>New Work Unit...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa...</source>
            <translation>New Annex Work Unit...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Line Description...</translation>
        </message>
        <message>
            <source>Descripción de la Partida Anexa...</source>
            <translation>Annex Line Description...</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert chapters in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert chapters in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert work units in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert work units in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert a non-annex chapter in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert a non-annex chapter in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera unidad de obra. </source>
            <translation>You cannot insert a chapter on a first work unit. </translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera línea de operación. </source>
            <translation>You cannot insert a chapter on a first operation line. </translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert a non-annex work unit in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert a non-annex work unit in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert a non-annex operation in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert a non-annex operation in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la linea seleccionada?</source>
            <translation>Do you confirm you want to delete the selected line?</translation>
        </message>
        <message>
            <source>Es la única operación del capítulo. </source>
            <translation>It is the only operation of the chapter. </translation>
        </message>
        <message>
            <source>Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? </source>
            <translation>The whole chapter will be deleted. Do you want to delete the whole chapter? </translation>
        </message>
        <message>
            <source>Es la única operación de la unidad de obra. </source>
            <translation>It is the only operation of the work unit. </translation>
        </message>
        <message>
            <source>Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? </source>
            <translation>The whole work unit will be deleted. Do you want to delete the whole work unit? </translation>
        </message>
        <message>
            <source>Eliminando la Operación...</source>
            <translation>Deleting the Operation...</translation>
        </message>
        <message>
            <source>No se puede borrar la primera Ud. de Obra si esta contiene partidas.</source>
            <translation>The first work unit cannot be deleted while it holds items.</translation>
        </message>
        <message>
            <source>No se puede borrar el capítulo si este contiene datos.</source>
            <translation>The chapter cannot be deleted while it holds data.</translation>
        </message>
        <message>
            <source>El presupuesto no admite más de %1 capítulos.</source>
            <translation>The budget takes no more than %1 chapters.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 unidades de obra.</source>
            <translation>Chapter %1 takes no more than %2 work units.</translation>
        </message>
        <message>
            <source>La unidad de obra %1.%2 no admite más de %3 líneas.</source>
            <translation>Work unit %1.%2 takes no more than %3 lines.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 líneas.</source>
            <translation>Chapter %1 takes no more than %2 lines.</translation>
        </message>
    </context>
    <context>
        <name>EstructuraPresupuesto</name>
        <message>
            <source>Capítulo Anexo...</source>
            <translation>Annex Chapter...</translation>
        </message>
        <message>
            <source>Unidad de Obra Anexa...</source>
            <translation>Annex Work Unit...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Line Description...</translation>
        </message>
        <message>
            <source>El presupuesto ya tiene %1 capítulos: no admite más.</source>
            <translation>The budget already has %1 chapters: it takes no more.</translation>
        </message>
        <message>
            <source>El capítulo %1 ya tiene %2 unidades de obra: no admite más.</source>
            <translation>Chapter %1 already has %2 work units: it takes no more.</translation>
        </message>
    </context>
    <context>
        <name>FaxPages</name>
        <message>
            <source>No hay páginas que escribir en %1</source>
            <translation>There are no pages to write to %1</translation>
        </message>
        <message>
            <source>No existe la carpeta %1</source>
            <translation>The folder %1 does not exist</translation>
        </message>
        <message>
            <source>No se puede escribir %1</source>
            <translation>%1 cannot be written</translation>
        </message>
        <message>
            <source>El archivo %1 no es un documento de fax</source>
            <translation>The file %1 is not a fax document</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado</source>
            <translation>The file %1 is damaged</translation>
        </message>
    </context>
    <context>
        <name>GridExport</name>
        <message>
            <source>No se puede exportar a %1: %2</source>
            <translation>Cannot export to %1: %2</translation>
        </message>
        <message>
            <source>No se puede exportar: falta el nombre del fichero.</source>
            <translation>Cannot export: the file name is missing.</translation>
        </message>
        <message>
            <source>no existe la carpeta %1.</source>
            <translation>the folder %1 does not exist.</translation>
        </message>
        <message>
            <source>es una carpeta.</source>
            <translation>it is a folder.</translation>
        </message>
    </context>
    <context>
        <name>GuardarOperacion</name>
        <message>
            <source>Proyecto no tiene operaciones para guardar</source>
            <translation>The project has no operations to save</translation>
        </message>
        <message>
            <source>No se pueden guardar partidas anexas.</source>
            <translation>Annex items cannot be saved.</translation>
        </message>
        <message>
            <source>Guardar partida</source>
            <translation>Save item</translation>
        </message>
        <message>
            <source>Guardar partida en el archivo usuario</source>
            <translation>Save the item in the user file</translation>
        </message>
        <message>
            <source>ADVERTENCIA: KUVO no se hace responsable de los</source>
            <translation>WARNING: KUVO takes no responsibility for the</translation>
        </message>
        <message>
            <source>cambios efectuados por parte del usuario en rendimientos</source>
            <translation>changes made by the user to the yields</translation>
        </message>
        <message>
            <source>de mano de obra, materiales, precios y textos descriptivos</source>
            <translation>of labour, materials, prices and descriptive texts</translation>
        </message>
        <message>
            <source>de la operación actual.</source>
            <translation>of the current operation.</translation>
        </message>
        <message>
            <source>La operación ya existe. ¿Quiere sobreescribir la operación? </source>
            <translation>The operation already exists. Do you want to overwrite the operation? </translation>
        </message>
        <message>
            <source>En caso contrario se creara un código de operación nuevo.</source>
            <translation>Otherwise a new operation code will be created.</translation>
        </message>
        <message>
            <source>Partida de Usuario Guardada en el Archivo</source>
            <translation>User item saved in the file</translation>
        </message>
    </context>
    <context>
        <name>GuardasEstructura</name>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert chapters, work units or operations in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con partidas certificadas.</source>
            <translation>You cannot number a project with certified items.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>You cannot delete chapters, work units or operations in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert chapters, work units or operations in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot number a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot delete chapters, work units or operations in a project with attendance records assigned.</translation>
        </message>
    </context>
    <context>
        <name>InformePresupuesto</name>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>WORKS</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>Tax ID:</translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Payment terms:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Payment doc.:</translation>
        </message>
        <message>
            <source>Firma Contratada</source>
            <translation>Contractor's signature</translation>
        </message>
        <message>
            <source>Firma Contratante</source>
            <translation>Client's signature</translation>
        </message>
        <message>
            <source>Ref:</source>
            <translation>Ref:</translation>
        </message>
        <message>
            <source>Ref: </source>
            <translation>Ref: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Tel. </source>
            <translation>Tel. </translation>
        </message>
        <message>
            <source>Fax. </source>
            <translation>Fax. </translation>
        </message>
        <message>
            <source>E-mail: </source>
            <translation>E-mail: </translation>
        </message>
    </context>
    <context>
        <name>LineasComunes</name>
        <message>
            <source>El código «%1» tiene más de %2 caracteres. Acórtelo.</source>
            <translation>The code “%1” is longer than %2 characters. Shorten it.</translation>
        </message>
    </context>
    <context>
        <name>Listado</name>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>PROJECT TOTAL: </translation>
        </message>
    </context>
    <context>
        <name>PiezasEditorRapido</name>
        <message>
            <source>Cargando proyecto... </source>
            <translation>Loading project... </translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <translation>Item Certified!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Measurement with zero value</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <translation>Unit price with zero value</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>The chapter or work unit could not be found </translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>There are no budget lines defined.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el presupuesto.</source>
            <translation>You must define operation lines before making the budget.</translation>
        </message>
        <message>
            <source>Generando Presupuesto...</source>
            <translation>Generating Budget...</translation>
        </message>
    </context>
    <context>
        <name>PlanificacionEditor</name>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>There are no budget lines defined.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el planning.</source>
            <translation>Define operation lines before making the planning.</translation>
        </message>
        <message>
            <source>Esta opción está disponible solamente para capítulos no anexos.</source>
            <translation>This option is only available for chapters that are not annexes.</translation>
        </message>
        <message>
            <source>Generando Planning...</source>
            <translation>Generating the planning...</translation>
        </message>
    </context>
    <context>
        <name>ReestructuraPresupuesto</name>
        <message>
            <source>El proyecto no tiene operaciones para borrar</source>
            <translation>The project has no operations to delete</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar toda la operacion?</source>
            <translation>Do you confirm you want to delete the whole operation?</translation>
        </message>
    </context>
    <context>
        <name>RegistroFactura</name>
        <message>
            <source>Abonos por devoluciones de ventas</source>
            <comment>IDS_14</comment>
            <translation>Credit notes for sales returns</translation>
        </message>
        <message>
            <source>Ingresos por obras en curso</source>
            <translation>Revenue from work in progress</translation>
        </message>
        <message>
            <source>Ingresos por obras terminadas</source>
            <translation>Revenue from finished work</translation>
        </message>
        <message>
            <source>Ingresos por prestación de servicios</source>
            <translation>Revenue from services</translation>
        </message>
        <message>
            <source>Otros ingresos de gestión</source>
            <translation>Other operating revenue</translation>
        </message>
        <message>
            <source>Ingresos financieros</source>
            <translation>Financial revenue</translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_90</comment>
            <translation>Customer: </translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Nro. Abono: </source>
            <comment>IDS_78</comment>
            <translation>Credit note no.: </translation>
        </message>
        <message>
            <source>Nra. Fra.: </source>
            <comment>IDS_74</comment>
            <translation>Our invoice: </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_143</comment>
            <translation> of </translation>
        </message>
    </context>
    <context>
        <name>RegistroFacturaProv</name>
        <message>
            <source>Abonos por devoluciones de compras</source>
            <comment>IDS_6</comment>
            <translation>Credit notes for purchase returns</translation>
        </message>
        <message>
            <source>Compras de materiales</source>
            <translation>Purchases of materials</translation>
        </message>
        <message>
            <source>Compras de materias primas</source>
            <translation>Purchases of raw materials</translation>
        </message>
        <message>
            <source>Compras de otros aprovisionamientos</source>
            <translation>Purchases of other supplies</translation>
        </message>
        <message>
            <source>Trabajos realizados por otras empresas</source>
            <translation>Work done by other companies</translation>
        </message>
        <message>
            <source>Gastos de investigación y desarrollo</source>
            <translation>Research and development expenses</translation>
        </message>
        <message>
            <source>Arrendamientos y cánones</source>
            <translation>Leases and royalties</translation>
        </message>
        <message>
            <source>Reparaciones y conservaciones</source>
            <translation>Repairs and maintenance</translation>
        </message>
        <message>
            <source>Servicios profesionales independientes</source>
            <translation>Independent professional services</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transport</translation>
        </message>
        <message>
            <source>Primas de seguros</source>
            <translation>Insurance premiums</translation>
        </message>
        <message>
            <source>Servicios bancarios y similares</source>
            <translation>Banking and similar services</translation>
        </message>
        <message>
            <source>Publicidad, propaganda y relac. públicas</source>
            <translation>Advertising, promotion and public relations</translation>
        </message>
        <message>
            <source>Suministros (Agua, gas, electricidad, etc...)</source>
            <translation>Utilities (water, gas, electricity, etc...)</translation>
        </message>
        <message>
            <source>Otros servicios</source>
            <translation>Other services</translation>
        </message>
        <message>
            <source>Impuestos sobre beneficios</source>
            <translation>Income taxes</translation>
        </message>
        <message>
            <source>Otros tributos</source>
            <translation>Other taxes</translation>
        </message>
        <message>
            <source>Devolución de impuestos</source>
            <translation>Tax refunds</translation>
        </message>
        <message>
            <source>Intereses de deudas a largo plazo</source>
            <translation>Interest on long-term debts</translation>
        </message>
        <message>
            <source>Intereses de deudas a corto plazo</source>
            <translation>Interest on short-term debts</translation>
        </message>
        <message>
            <source>Intereses por descuento de efectos</source>
            <translation>Interest on bill discounting</translation>
        </message>
        <message>
            <source>Descuentos por pronto pago</source>
            <translation>Early payment discounts</translation>
        </message>
        <message>
            <source>Otros gastos financieros</source>
            <translation>Other financial expenses</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_9</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Prov.: </source>
            <comment>IDS_94</comment>
            <translation>Supp.: </translation>
        </message>
        <message>
            <source>Su Fra.: </source>
            <comment>IDS_80</comment>
            <translation>Their Inv.: </translation>
        </message>
        <message>
            <source>Cobro. Abono: </source>
            <comment>IDS_147</comment>
            <translation>Receipt. Credit note: </translation>
        </message>
        <message>
            <source>Pago. Fra.: </source>
            <comment>IDS_143</comment>
            <translation>Payment. Inv.: </translation>
        </message>
        <message>
            <source>Cobro. Prov.: </source>
            <comment>IDS_164</comment>
            <translation>Receipt. Supp.: </translation>
        </message>
        <message>
            <source>Pago. Prov.: </source>
            <comment>IDS_159</comment>
            <translation>Payment. Supp.: </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_197</comment>
            <translation> of </translation>
        </message>
    </context>
    <context>
        <name>ReglasProyecto</name>
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede modificar el cliente del mismo. </source>
            <translation>This project has linked progress certificates. You cannot change its customer. </translation>
        </message>
        <message>
            <source>Debe introducir el CÓDIGO del proyecto</source>
            <translation>You must enter the project CODE</translation>
        </message>
        <message>
            <source>Debe introducir la DESCRIPCIÓN del proyecto</source>
            <translation>You must enter the project DESCRIPTION</translation>
        </message>
        <message>
            <source>Los M2 CONSTRUIDOS no pueden ser inferiores a cero</source>
            <translation>BUILT M2 cannot be less than zero</translation>
        </message>
        <message>
            <source>Debe introducir la MONEDA del proyecto</source>
            <translation>You must enter the project CURRENCY</translation>
        </message>
        <message>
            <source>Debe seleccionar el Tipo de Presupuesto</source>
            <translation>You must select the Budget Type</translation>
        </message>
        <message>
            <source>Debe indicar la propiedad cliente asociada al proyecto</source>
            <translation>You must specify the owner (customer) linked to the project</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>The project could not be saved: other users have taken every new key. Please try again.</translation>
        </message>
    </context>
    <context>
        <name>ReguladorPrecios</name>
        <message>
            <source>Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de las que la usan (%2). No se ha cambiado ningún precio.</source>
            <translation>The prices were not adjusted: item «%1» contains itself through the items that use it (%2). No price was changed.</translation>
        </message>
        <message>
            <source>Los precios no se han regulado: las partidas que usan «%1» pasan de %2 niveles (llegan a «%3»). No se ha cambiado ningún precio.</source>
            <translation type="vanished">The prices were not adjusted: the items that use «%1» go beyond %2 levels (they reach «%3»). No price was changed.</translation>
        </message>
    </context>
    <context>
        <name>RutaExpansion</name>
        <message>
            <source>La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.</source>
            <translation>The breakdown of «%1» contains itself again (%2). It has not been calculated.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.</source>
            <translation>The breakdown of «%1» has more than %2 levels (it reaches «%3»). It has not been calculated.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» pasa de %2 líneas. No se ha calculado.</source>
            <translation>The breakdown of «%1» has more than %2 lines. It has not been calculated.</translation>
        </message>
    </context>
    <context>
        <name>SubcuentasMaestros</name>
        <message>
            <source>No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot change the account number of a supplier that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>There are invoices linked to this supplier. You cannot change its account number. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>There are delivery notes linked to this supplier. You cannot change its account number. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>There are orders linked to this supplier. You cannot change its account number. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe. </source>
            <translation>The selected account number already exists. </translation>
        </message>
        <message>
            <source>No puede eliminar un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot delete a supplier that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede eliminarlo. </source>
            <translation>There are invoices linked to this supplier. You cannot delete it. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede eliminarlo. </source>
            <translation>There are delivery notes linked to this supplier. You cannot delete it. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede eliminarlo. </source>
            <translation>There are orders linked to this supplier. You cannot delete it. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot change the account number of a customer that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. </source>
            <translation>There are invoices linked to this customer. You cannot change its account number. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. </source>
            <translation>There are projects linked to this customer. You cannot change its account number. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe.</source>
            <translation>The selected account number already exists.</translation>
        </message>
        <message>
            <source>No puede eliminar un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot delete a customer that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede eliminarlo. </source>
            <translation>There are invoices linked to this customer. You cannot delete it. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede eliminarlo. </source>
            <translation>There are projects linked to this customer. You cannot delete it. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot change the account number of a worker who has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. </source>
            <translation>There are staff payments linked to this worker. You cannot change their account number. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. </source>
            <translation>You cannot delete a worker who has staff payment records assigned. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de control de presencia asignadas. </source>
            <translation>You cannot delete a worker who has time and attendance records assigned. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. </source>
            <translation>You cannot delete a worker who belongs to previously saved projects. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un banco que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot change the account number of a bank that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede modificar su número de cuenta. </source>
            <translation>There are invoices linked to this bank. You cannot change its account number. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. </source>
            <translation>There are due payments linked to this bank. You cannot change its account number. </translation>
        </message>
        <message>
            <source>No puede eliminar un banco que tenga proyectos guardados anteriormente. </source>
            <translation>You cannot delete a bank that has previously saved projects. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede eliminarlo. </source>
            <translation>There are invoices linked to this bank. You cannot delete it. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede eliminarlo. </source>
            <translation>There are due payments linked to this bank. You cannot delete it. </translation>
        </message>
        <message>
            <source>No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.</source>
            <translation>There are no free account numbers left between %1 and %2. The record cannot be created.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo número. Vuelva a intentarlo.</source>
            <translation>The record could not be saved: other users have taken every new number. Please try again.</translation>
        </message>
        <message>
            <source>El número de cuenta debe tener siete cifras y empezar por %1.</source>
            <translation>The account number must have seven digits and begin with %1.</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>This record is being modified by another user.</translation>
        </message>
    </context>
    <context>
        <name>TConveniMObraRpt</name>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Labour Agreement</translation>
        </message>
        <message>
            <source>Coste Hora</source>
            <translation>Hourly Cost</translation>
        </message>
        <message>
            <source>PAIS</source>
            <translation>COUNTRY</translation>
        </message>
        <message>
            <source>PROVINCIA</source>
            <translation>PROVINCE</translation>
        </message>
        <message>
            <source>CONVENIO</source>
            <translation>LABOUR AGREEMENT</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Gastos Directos e Indirectos (G.D. + G.I.)</source>
            <translation>Direct and Indirect Costs (D.C. + I.C.)</translation>
        </message>
        <message>
            <source>De 1 a 5..........................  7%</source>
            <translation>From 1 to 5.......................  7%</translation>
        </message>
        <message>
            <source>De 5 a 10........................  7%</source>
            <translation>From 5 to 10.....................  7%</translation>
        </message>
        <message>
            <source>De 10 a 25.......................  9%</source>
            <translation>From 10 to 25....................  9%</translation>
        </message>
        <message>
            <source>De 25 a 50.......................  9%</source>
            <translation>From 25 to 50....................  9%</translation>
        </message>
        <message>
            <source>De 50 a 100..................... 10%</source>
            <translation>From 50 to 100.................. 10%</translation>
        </message>
        <message>
            <source>De 100 a 250................... 12%</source>
            <translation>From 100 to 250................ 12%</translation>
        </message>
        <message>
            <source>De 250 a 500................... 14%</source>
            <translation>From 250 to 500................ 14%</translation>
        </message>
        <message>
            <source>De 500 a 750................... 12%</source>
            <translation>From 500 to 750................ 12%</translation>
        </message>
        <message>
            <source>De 750 a 1000................. 10%</source>
            <translation>From 750 to 1000.............. 10%</translation>
        </message>
        <message>
            <source>USUARIO........................    %</source>
            <translation>USER...........................    %</translation>
        </message>
        <message>
            <source>Repercusión Gastos Variables</source>
            <translation>Variable Expenses Allocation</translation>
        </message>
        <message>
            <source>DIETAS (dia)</source>
            <translation>SUBSISTENCE (day)</translation>
        </message>
        <message>
            <source>MEDIA DIETA (dia)</source>
            <translation>HALF SUBSISTENCE (day)</translation>
        </message>
        <message>
            <source>KILOMETRAJE (dia)</source>
            <translation>MILEAGE (day)</translation>
        </message>
        <message>
            <source>ANTIGUEDAD (dia)</source>
            <translation>SENIORITY (day)</translation>
        </message>
        <message>
            <source>Total Hora Coste + Gastos</source>
            <translation>Total Hourly Cost + Expenses</translation>
        </message>
        <message>
            <source>TOTAL GASTOS (hora)</source>
            <translation>TOTAL EXPENSES (hour)</translation>
        </message>
        <message>
            <source>TOTAL CONVENIO (hora)</source>
            <translation>TOTAL AGREEMENT (hour)</translation>
        </message>
        <message>
            <source>TOTAL G.D.+ G.I. (hora)</source>
            <translation>TOTAL D.C.+ I.C. (hour)</translation>
        </message>
        <message>
            <source>P.HORA CONVENIO</source>
            <translation>AGREEMENT H.RATE</translation>
        </message>
        <message>
            <source>P.HORA USUARIO</source>
            <translation>USER H.RATE</translation>
        </message>
        <message>
            <source>NIVEL-TARIFA</source>
            <translation>LEVEL-RATE</translation>
        </message>
        <message>
            <source>HORAS DE PRESENCIA</source>
            <translation>ATTENDANCE HOURS</translation>
        </message>
        <message>
            <source>S.BASE + P. S/D/FEST.</source>
            <translation>BASE PAY + SAT/SUN/HOL.</translation>
        </message>
        <message>
            <source>PLUS CONVENIO</source>
            <translation>AGREEMENT ALLOWANCE</translation>
        </message>
        <message>
            <source>PLUS ASISTENCIA</source>
            <translation>ATTENDANCE ALLOWANCE</translation>
        </message>
        <message>
            <source>PLUS EXTRA SALARIAL</source>
            <translation>NON-SALARY ALLOWANCE</translation>
        </message>
        <message>
            <source>PLUS RESP. ESPECIAL</source>
            <translation>SPECIAL RESP. ALLOWANCE</translation>
        </message>
        <message>
            <source>PAGA JUNIO - NAVIDAD</source>
            <translation>JUNE - CHRISTMAS BONUS</translation>
        </message>
        <message>
            <source>VACACIONES</source>
            <translation>HOLIDAYS</translation>
        </message>
        <message>
            <source>1.- TOTAL S.BASE</source>
            <translation>1.- TOTAL BASE PAY</translation>
        </message>
        <message>
            <source>INDEMNIZACIONES</source>
            <translation>SEVERANCE PAY</translation>
        </message>
        <message>
            <source>PLUS TRANSPORTE</source>
            <translation>TRANSPORT ALLOWANCE</translation>
        </message>
        <message>
            <source>DESGASTE HERRAMIENTAS</source>
            <translation>TOOL WEAR</translation>
        </message>
        <message>
            <source>ROPA DE TRABAJO</source>
            <translation>WORK CLOTHING</translation>
        </message>
        <message>
            <source>2.- TOTAL VARIOS</source>
            <translation>2.- TOTAL SUNDRIES</translation>
        </message>
        <message>
            <source>SEGURIDAD SOCIAL</source>
            <translation>SOCIAL SECURITY</translation>
        </message>
        <message>
            <source>SEGURO ACCIDENTE</source>
            <translation>ACCIDENT INSURANCE</translation>
        </message>
        <message>
            <source>DESEMPLEO</source>
            <translation>UNEMPLOYMENT</translation>
        </message>
        <message>
            <source>FONDO GARANTIA SOCIAL</source>
            <translation>WAGE GUARANTEE FUND</translation>
        </message>
        <message>
            <source>FORMACION PROFESIONAL</source>
            <translation>VOCATIONAL TRAINING</translation>
        </message>
        <message>
            <source>COBERTURA IMPREVISTA</source>
            <translation>CONTINGENCY COVER</translation>
        </message>
        <message>
            <source>3.- TOTAL COTIZACION</source>
            <translation>3.- TOTAL CONTRIBUTIONS</translation>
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
            <translation>Enter the user's details.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>There are no free codes left for new user operations.</translation>
        </message>
        <message>
            <source>No se ha podido localizar el registro. </source>
            <comment>IDS_0</comment>
            <translation>The record could not be found. </translation>
        </message>
        <message>
            <source>Introduzca el nº copias que desea imprimir.</source>
            <comment>IDS_17</comment>
            <translation>Enter the number of copies you want to print.</translation>
        </message>
        <message>
            <source>Número de Copias:</source>
            <comment>IDS_18</comment>
            <translation>Number of Copies:</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea eliminar.</source>
            <comment>IDS_22</comment>
            <translation>Select the option you want to delete.</translation>
        </message>
        <message>
            <source>En este momento no es posible realizar la operación seleccionada.</source>
            <comment>IDS_91</comment>
            <translation>The selected operation cannot be carried out at the moment.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_92</comment>
            <translation>The entry could not be saved. Please try again. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.</source>
            <comment>IDS_93</comment>
            <translation>The selected project is in use. Select a project other than the current one.</translation>
        </message>
        <message>
            <source>Se ha perdido la conexión con el servidor.</source>
            <comment>IDS_94</comment>
            <translation>The connection to the server has been lost.</translation>
        </message>
        <message>
            <source>La aplicación se cerrará para evitar la posible corrupción de datos.</source>
            <comment>IDS_95</comment>
            <translation>The application will close to prevent possible data corruption.</translation>
        </message>
        <message>
            <source>No puede establecerse una conexión con el servidor.</source>
            <comment>IDS_96</comment>
            <translation>A connection to the server cannot be established.</translation>
        </message>
        <message>
            <source>Compruebe las conexiones de red de ambos equipos.</source>
            <comment>IDS_97</comment>
            <translation>Check the network connections of both computers.</translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <comment>IDS_98</comment>
            <translation>Item Certified!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <comment>IDS_101</comment>
            <translation>Measurement with zero value</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <comment>IDS_102</comment>
            <translation>Unit price with zero value</translation>
        </message>
        <message>
            <source>Mano de obra con valor cero</source>
            <comment>IDS_103</comment>
            <translation>Labour with zero value</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Are you sure you want to delete the whole current progress certificate?</translation>
        </message>
        <message>
            <source>N.I.F.</source>
            <comment>IDS_309</comment>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Usuario</source>
            <comment>IDS_310</comment>
            <translation>User</translation>
        </message>
        <message>
            <source>Empresa</source>
            <comment>IDS_311</comment>
            <translation>Company</translation>
        </message>
        <message>
            <source>Seleccionar</source>
            <comment>IDS_323</comment>
            <translation>Select</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea realizar.</source>
            <comment>IDS_324</comment>
            <translation>Select the option you want to carry out.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea exportar.</source>
            <comment>IDS_328</comment>
            <translation>Select the report you want to export.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea imprimir.</source>
            <comment>IDS_329</comment>
            <translation>Select the report you want to print.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <comment>IDS_330</comment>
            <translation>Options:</translation>
        </message>
        <message>
            <source>Opción:</source>
            <comment>IDS_331</comment>
            <translation>Option:</translation>
        </message>
        <message>
            <source>El fichero </source>
            <comment>IDS_404</comment>
            <translation>The file </translation>
        </message>
        <message>
            <source> a exportar ya existe.</source>
            <comment>IDS_405</comment>
            <translation> to export already exists.</translation>
        </message>
        <message>
            <source>¿Quiere reemplazarlo?</source>
            <comment>IDS_406</comment>
            <translation>Do you want to replace it?</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <comment>IDS_1122</comment>
            <translation>Budgeted</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <comment>IDS_1123</comment>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <comment>IDS_1124</comment>
            <translation>In Execution</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <comment>IDS_1125</comment>
            <translation>Finalized</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <comment>IDS_99</comment>
            <translation>This record is being modified by another user.</translation>
        </message>
        <message>
            <source>Dirección</source>
            <comment>IDS_312</comment>
            <translation>Address</translation>
        </message>
        <message>
            <source>Población</source>
            <comment>IDS_313</comment>
            <translation>Town</translation>
        </message>
        <message>
            <source>Provincia</source>
            <comment>IDS_314</comment>
            <translation>Province</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMaterialsRpt</name>
        <message>
            <source>Presupuesto / Anexos</source>
            <translation>Budget / Annexes</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMedMatRpt</name>
        <message>
            <source>Precio/Ud.</source>
            <translation>Price/Unit</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Rendimientos</source>
            <translation>Yields</translation>
        </message>
        <message>
            <source>PRECIO UNITARIO</source>
            <translation>UNIT PRICE</translation>
        </message>
        <message>
            <source>% REPERCUSIÓN</source>
            <translation>% SHARE</translation>
        </message>
        <message>
            <source>Total: </source>
            <translation>Total: </translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation>T.Value</translation>
        </message>
        <message>
            <source>%G.Grles</source>
            <translation>%Overheads</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Ind.Profit</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Budget</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMedicioBaseRpt</name>
        <message>
            <source>CLIENTE</source>
            <translation>CUSTOMER</translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>No. </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/l</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Parcial</source>
            <translation>Subtotal</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source>Observaciones: </source>
            <translation>Remarks: </translation>
        </message>
        <message>
            <source>De acuerdo con lo establecido en la Ley Orgánica 15/1999, los datos personales facilitados voluntariamente en el presente documento serán incorporados y/o actualizados en un fichero automatizado titularidad de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, con la finalidad de ejecutar la gestion de clientes. En cualquier momento, podrá ejercitar sus derechos de acceso, rectificación, cancelación y oposición, dirigiendo un escrito a la dirección antes indicada.</source>
            <translation>In accordance with Organic Law 15/1999, the personal data voluntarily provided in this document will be entered and/or updated in an automated file owned by _$$EMPRESA$$_ with registered office at _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, for the purpose of customer management. At any time you may exercise your rights of access, rectification, cancellation and objection by writing to the address above.</translation>
        </message>
    </context>
    <context>
        <name>TFList_Perfil</name>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Project Record</translation>
        </message>
        <message>
            <source> PROYECTO</source>
            <translation> PROJECT</translation>
        </message>
        <message>
            <source>PROYECTO</source>
            <translation>PROJECT</translation>
        </message>
        <message>
            <source>Sistema Construcción</source>
            <translation>Construction System</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Architect</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Tech. Architect</translation>
        </message>
        <message>
            <source>País</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Labour Agreement</translation>
        </message>
        <message>
            <source>M2 CONSTRUIDOS</source>
            <translation>BUILT M2</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Precio Hora/OP</source>
            <translation>Hourly Rate/OP</translation>
        </message>
        <message>
            <source>Precio Hora/AY</source>
            <translation>Hourly Rate/AY</translation>
        </message>
        <message>
            <source>Precio Hora/PE</source>
            <translation>Hourly Rate/PE</translation>
        </message>
        <message>
            <source>DNI/NIF</source>
            <translation>ID/Tax ID</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Tel. Móvil</source>
            <translation>Mobile</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source> OBRA</source>
            <translation> SITE</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>SITE</translation>
        </message>
        <message>
            <source> CLIENTE</source>
            <translation> CUSTOMER</translation>
        </message>
        <message>
            <source>CLIENTE</source>
            <translation>CUSTOMER</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivos</name>
        <message>
            <source>No se puede escribir el archivo </source>
            <translation>Cannot write the file </translation>
        </message>
        <message>
            <source>Algunos caracteres no caben en el archivo de combinación y se han escrito como "?".</source>
            <translation>Some characters do not fit in the merge file and have been written as "?".</translation>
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
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivosFicha</name>
        <message>
            <source>Debidos</source>
            <translation>Due</translation>
        </message>
        <message>
            <source>Pagados</source>
            <translation>Paid</translation>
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
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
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
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivos</name>
        <message>
            <source>Ficha:</source>
            <translation>Record:</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Pers.Contacto</source>
            <translation>Contact Person</translation>
        </message>
        <message>
            <source>Teléfonos</source>
            <translation>Telephones</translation>
        </message>
        <message>
            <source>Fax:</source>
            <translation>Fax:</translation>
        </message>
        <message>
            <source>Banco/Caja</source>
            <translation>Bank/Savings Bank</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Delivery Method</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Carriage</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Payment Doc.</translation>
        </message>
        <message>
            <source>Datos Entrega:</source>
            <translation>Delivery Details:</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Sector: __________</source>
            <translation>Sector: __________</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Nº S.S:</source>
            <translation>Soc. Sec. No:</translation>
        </message>
        <message>
            <source>Salario + Pluses</source>
            <translation>Salary + Allowances</translation>
        </message>
        <message>
            <source>Seg. Social</source>
            <translation>Soc. Security</translation>
        </message>
        <message>
            <source>IRPF</source>
            <translation>Income Tax</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Payroll</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Hourly Rate</translation>
        </message>
        <message>
            <source>P.H. Extra. Día laborable</source>
            <translation>Overtime Rate Working Day</translation>
        </message>
        <message>
            <source>Doc. de pago</source>
            <translation>Payment doc.</translation>
        </message>
        <message>
            <source>P.H. Extra. Día festivo</source>
            <translation>Overtime Rate Holiday</translation>
        </message>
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
            <translation>Town</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Province</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosBancos</name>
        <message>
            <source>Bancos</source>
            <translation>Banks</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosBancosFicha</name>
        <message>
            <source>Ficha de Banco</source>
            <translation>Bank Record</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientes</name>
        <message>
            <source>Clientes</source>
            <translation>Customers</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientesFicha</name>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Customer Record</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObreros</name>
        <message>
            <source>Fichas de Obreros</source>
            <translation>Worker Records</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObrerosFicha</name>
        <message>
            <source>Ficha de Obrero</source>
            <translation>Worker Record</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedores</name>
        <message>
            <source>Proveedores</source>
            <translation>Suppliers</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedoresFicha</name>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Supplier Record</translation>
        </message>
    </context>
    <context>
        <name>TFormListDirecciones</name>
        <message>
            <source>Etiquetas</source>
            <translation>Labels</translation>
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
        <name>TFormListFichaProyectoBuscar</name>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Projects</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Owner</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Budgeted</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>In Execution</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalized</translation>
        </message>
        <message>
            <source>Criterios de selección: </source>
            <translation>Selection criteria: </translation>
        </message>
        <message>
            <source>Todos los Proyectos </source>
            <translation>All Projects </translation>
        </message>
        <message>
            <source>Proyectos Aceptados. </source>
            <translation>Accepted Projects. </translation>
        </message>
        <message>
            <source>Proyectos En Ejecución. </source>
            <translation>Projects In Execution. </translation>
        </message>
        <message>
            <source>Proyectos Finalizados. </source>
            <translation>Finalized Projects. </translation>
        </message>
        <message>
            <source>Proyectos Presupuestados. </source>
            <translation>Budgeted Projects. </translation>
        </message>
        <message>
            <source>De </source>
            <translation>From </translation>
        </message>
        <message>
            <source> a </source>
            <translation> to </translation>
        </message>
        <message>
            <source>Todos los Clientes. </source>
            <translation>All Customers. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Customer: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
    </context>
    <context>
        <name>TFrm_Menu</name>
        <message>
            <source>No hay proyectos Kuvo definidos</source>
            <translation>No Kuvo projects defined</translation>
        </message>
        <message>
            <source>No hay proyectos Rápidos definidos</source>
            <translation>No Quick projects defined</translation>
        </message>
        <message>
            <source>No hay proyectos FIEBDC definidos</source>
            <translation>No FIEBDC projects defined</translation>
        </message>
    </context>
    <context>
        <name>TKuvoSimpleRpt</name>
        <message>
            <source>PROPIEDAD</source>
            <translation>OWNER</translation>
        </message>
    </context>
    <context>
        <name>TMaterialsFormInforme</name>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>No. </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source>Total Proyecto</source>
            <translation>Project Total</translation>
        </message>
    </context>
    <context>
        <name>TPtoFIEBDCCostesRpt</name>
        <message>
            <source>Cant</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>PROPIEDAD</source>
            <translation>OWNER</translation>
        </message>
    </context>
    <context>
        <name>TfSendFax</name>
        <message>
            <source>No se puede imprimir en la impresora seleccionada.</source>
            <translation>Cannot print on the selected printer.</translation>
        </message>
        <message>
            <source>No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del programa y elíjalo con «Configurar FaxModem».</source>
            <translation>No fax program has been configured. Specify it in the «Fax.ini» file in the program folder and choose it with «Set up FaxModem».</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Set up FaxModem</translation>
        </message>
        <message>
            <source>Seleccione el programa con el que se envían los faxes:</source>
            <translation>Select the program used to send faxes:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TraspasoPreciosHora</name>
        <message>
            <source>No se han podido asignar los nuevos precios a las partidas del proyecto; no se ha cambiado ninguna.</source>
            <translation>The new prices could not be assigned to the project items; none has been changed.</translation>
        </message>
        <message>
            <source>Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado ninguna. Los nuevos precios hora quedan guardados en el proyecto.</source>
            <translation>The items of this budget type cannot be changed yet; none has been changed. The new hourly rates remain saved in the project.</translation>
        </message>
        <message>
            <source>Ha modificado los precios de Mano de Obra. </source>
            <translation>You have changed the Labour prices. </translation>
        </message>
        <message>
            <source>¿Quiere asignar estos precios a las partidas del proyecto?</source>
            <translation>Do you want to assign these prices to the project items?</translation>
        </message>
        <message>
            <source>Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.</source>
            <translation>Only the items whose prices match those of the original profile will be changed.</translation>
        </message>
    </context>
    <context>
        <name>XlsxBook</name>
        <message>
            <source>No se ha podido escribir el libro %1: %2</source>
            <translation>The workbook %1 could not be written: %2</translation>
        </message>
    </context>
    <context>
        <name>kuvo::app::Programa</name>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construction</translation>
        </message>
        <message>
            <source>Kuvo Demo ya está ejecutándose en el ordenador.</source>
            <translation>Kuvo Demo is already running on this computer.</translation>
        </message>
        <message>
            <source>Sólo puede ejecutar una instancia del programa en una misma sesión. </source>
            <translation>Only one instance of the program can run in a session. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::AccionesMedicion</name>
        <message>
            <source>Nueva Medición</source>
            <translation>New Measurement</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation>New Level</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation>Insert Measurement</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation>Insert Level</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation>Delete Measurement</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation>Copy Measurement</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation>Paste Measurement</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation>Calculator</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::ImprimirCifras</name>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Print Customer Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Print Customer Budget without Measurements</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Print Internal Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Print Blind Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Print Decomposed Budget</translation>
        </message>
        <message>
            <source>Imprimir Pliego de Condiciones Técnicas</source>
            <translation>Print Technical Specifications</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Print Discount Table</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Print Labour / Mat. Cost</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Print Labour Cost</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Detailed Measurements</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Abbreviated Text</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Turn Off Totals</translation>
        </message>
        <message>
            <source>Capítulos por Página</source>
            <translation>Chapters per Page</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totals in Words</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Print Data Protection Clause</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Labour/Mat. Costs</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Labour Costs</translation>
        </message>
        <message>
            <source>Tabla de Descuentos</source>
            <translation>Discount Table</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Price M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Alloc.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <translation>Price/Unit</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Var.</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation>T.Value</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation>Ind.Prof</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%Al</translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Materials Cost</translation>
        </message>
        <message>
            <source>Mat.</source>
            <translation>Mat.</translation>
        </message>
        <message>
            <source>T.Mat.</source>
            <translation>T.Mat.</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Cost + Variable</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
        </message>
        <message>
            <source>P.P Var</source>
            <translation>Var.Shr</translation>
        </message>
        <message>
            <source>C.+Var</source>
            <translation>C.+Var</translation>
        </message>
        <message>
            <source>Rend. Mano de Obra</source>
            <translation>Labour Yields</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AY</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>%Gtos.Grles.</source>
            <translation>%Overh.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Overh.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Ind.Prof</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Budget</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>Descuentos y Precios</source>
            <translation>Discounts and Prices</translation>
        </message>
        <message>
            <source>Tabla de Compensaciones</source>
            <translation>Compensation Table</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Descuento</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>Mano Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Gtos.Vbles.</source>
            <translation>Var.Exp.</translation>
        </message>
        <message>
            <source>Compensación</source>
            <translation>Compensation</translation>
        </message>
        <message>
            <source>Medición: </source>
            <translation>Measurement: </translation>
        </message>
        <message>
            <source>Códigos Asociados</source>
            <translation>Associated Codes</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation>Price/Unit</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation>T. Budget</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PanelFormula</name>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation>Enter the formula on the measurement line</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PiezasEditor</name>
        <message>
            <source>La partida elegida a %1 queda a %2 por los reguladores del presupuesto o los precios hora del proyecto.</source>
            <translation>The item picked at %1 stands at %2 through the budget's regulators or the project's hour prices.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::Regular_Presupuesto</name>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Adjusting Budget...</translation>
        </message>
        <message>
            <source>Las partidas elegidas suman 0: no hay importe que repartir para llegar a %1. El presupuesto no se ha modificado.</source>
            <translation>The chosen items add up to 0: there is no amount to share out to reach %1. The budget has not been changed.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Measurements</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation type="vanished">New Measurement</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">New Level</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Insert Measurement</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Insert Level</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Delete Measurement</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copy Measurement</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Paste Measurement</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation type="vanished">Calculator</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation type="vanished">Calculate</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>Equal P.</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Measurement:</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation type="vanished">Enter the formula on the measurement line</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Do you confirm you want to delete the measurement?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Do you confirm you want to copy the measurement?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Measurements copied to memory.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>There are no measurements copied to memory...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Do you confirm you want to paste the measurement?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>The formula entered is not correct.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Updating measurements...</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Quantity and unit price cannot be negative. </translation>
        </message>
        <message>
            <source>No se han podido guardar las mediciones; la partida conserva las que tenía.</source>
            <translation>The measurements could not be saved; the line keeps the ones it had.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormNomenclator</name>
        <message>
            <source>Nomenclátor</source>
            <translation>Nomenclator</translation>
        </message>
        <message>
            <source>Mostrar características cuya identificación contenga...</source>
            <translation>Show characteristics whose identification contains...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Unidad Base</source>
            <translation>Base Unit</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Chapter</translation>
        </message>
        <message>
            <source>Unidad de Obra</source>
            <translation>Work Unit</translation>
        </message>
        <message>
            <source>Característica</source>
            <translation>Characteristic</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Type</translation>
        </message>
        <message>
            <source> Operaciones Disponibles </source>
            <translation> Available Operations </translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, prueba a buscarlo en singular. </source>
            <translation>No match was found. If you entered a term in the plural, try searching for it in the singular. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_Duplicar</name>
        <message>
            <source>Duplicar</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Introduzca los niveles o cotas que desee.</source>
            <translation>Enter the levels or heights you want.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Level / Height</translation>
        </message>
        <message>
            <source>Selec.</source>
            <translation>Sel.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota al final</source>
            <translation>New Level / Height at the end</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota</source>
            <translation>New Level / Height</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Borrar Nivel / Cota</source>
            <translation>Delete Level / Height</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nuevo Nivel...</source>
            <translation>New Level...</translation>
        </message>
        <message>
            <source>Duplicando operación...</source>
            <translation>Duplicating operation...</translation>
        </message>
        <message>
            <source>No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.</source>
            <translation>The operation could not be duplicated at level «%1»; the copies already made are kept.</translation>
        </message>
        <message>
            <source>La operación que desea duplicar no existe.</source>
            <translation>The operation you want to duplicate does not exist.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_PtoKuvoManoObra</name>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Rendimientos de Mano de Obra</source>
            <translation>Labour Yields</translation>
        </message>
        <message>
            <source>Rend./H.   Precio/H.     Total</source>
            <translation>Yield/H.   Price/H.     Total</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_Rendimiento</name>
        <message>
            <source>% C</source>
            <translation>% W</translation>
        </message>
        <message>
            <source>%B.Ind.</source>
            <translation>%Ind.Prof.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%Reg.Prof.</translation>
        </message>
        <message>
            <source>%Bfo Industrial del Perfil</source>
            <translation>%Industrial Profit of the Profile</translation>
        </message>
        <message>
            <source>%Bfo Regulador de la Ficha</source>
            <translation>%Regulating Profit of the Record</translation>
        </message>
        <message>
            <source>%Gastos Generales del Perfil</source>
            <translation>%Overheads of the Profile</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Overheads</translation>
        </message>
        <message>
            <source>Arbol de Operaciones</source>
            <translation>Operations Tree</translation>
        </message>
        <message>
            <source>Añadir nuevo material a la operación</source>
            <translation>Add a new material to the operation</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Move Operation Down</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Buscar Capítulo/U.Obra</source>
            <translation>Find Chapter/Work Unit</translation>
        </message>
        <message>
            <source>C</source>
            <translation>C</translation>
        </message>
        <message>
            <source>C.</source>
            <translation>C.</translation>
        </message>
        <message>
            <source>Cargando proyecto... </source>
            <translation>Loading project... </translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a particular project</translation>
        </message>
        <message>
            <source>Coste M. Obra + Porcentaje Regulador</source>
            <translation>Labour Cost + Regulating Percentage</translation>
        </message>
        <message>
            <source>Coste M.Obra + Porcentaje Regulador</source>
            <translation>Labour Cost + Regulating Percentage</translation>
        </message>
        <message>
            <source>Coste Material + Porcentaje Regulador</source>
            <translation>Material Cost + Regulating Percentage</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costs</translation>
        </message>
        <message>
            <source>Costes Descompuestos de la Operación</source>
            <translation>Broken-down Costs of the Operation</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Project Costs</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Breakdown of the operation</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Descripción de materiales y mano de obra</source>
            <translation>Description of materials and labour</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicate Operation</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Delete Operation</translation>
        </message>
        <message>
            <source>Eliminar material o mano de obra de la operación</source>
            <translation>Remove material or labour from the operation</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Hide the operation's detail</translation>
        </message>
        <message>
            <source>Generando Costes...</source>
            <translation>Generating Costs...</translation>
        </message>
        <message>
            <source>Guardar como nueva partida de usuario</source>
            <translation>Save as a new user item</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Insert Operation</translation>
        </message>
        <message>
            <source>Insertar Operación  (Árbol)</source>
            <translation>Insert Operation  (Tree)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Insert User Operation</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra Anexa</source>
            <translation>Insert Annex Work Unit</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>Lab.+ %RC</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Labour of the operation</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %RC</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Measurement of the Operation</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Show the operation's detail</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Level / Height</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>There are no budget lines defined.</translation>
        </message>
        <message>
            <source>No se ha localizado el registro</source>
            <translation>The record was not found</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>The chapter or work unit could not be found </translation>
        </message>
        <message>
            <source>Nomenclator de Operaciones</source>
            <translation>Operations Nomenclature</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>New Operation</translation>
        </message>
        <message>
            <source>Nueva Operación  (Árbol)</source>
            <translation>New Operation  (Tree)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>New User Operation</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa</source>
            <translation>New Annex Work Unit</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>New Annex Chapter</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numbering</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Numerar Partidas por Capítulo</source>
            <translation>Number Items by Chapter</translation>
        </message>
        <message>
            <source>Numerar Partidas por U.Obra</source>
            <translation>Number Items by Work Unit</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planning</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Project Planning</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Precio Ud.           Total</source>
            <translation>Unit Price           Total</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>KUVO Budget</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Project Budget</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Rendtos</source>
            <translation>Yields</translation>
        </message>
        <message>
            <source>Se ha producido una desincronización</source>
            <translation>The lines are out of step</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Move Operation Up</translation>
        </message>
        <message>
            <source>T. Presupuestado al Cliente</source>
            <translation>Total Budgeted to the Customer</translation>
        </message>
        <message>
            <source>T.Coste</source>
            <translation>T.Cost</translation>
        </message>
        <message>
            <source>T.Coste Integro de la Operación</source>
            <translation>Full Total Cost of the Operation</translation>
        </message>
        <message>
            <source>T.Coste Regulado de la Operación</source>
            <translation>Regulated Total Cost of the Operation</translation>
        </message>
        <message>
            <source>T.Presupto</source>
            <translation>T.Budget</translation>
        </message>
        <message>
            <source>Tabla Acero</source>
            <translation>Steel Table</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Options:</translation>
        </message>
        <message>
            <source>A. Hormigón Pref./Obra</source>
            <translation>A. Precast/site concrete</translation>
        </message>
        <message>
            <source>B. Hormigón Prefabricado</source>
            <translation>B. Precast concrete</translation>
        </message>
        <message>
            <source>C. Acero Ferrallado</source>
            <translation>C. Bent reinforcing steel</translation>
        </message>
        <message>
            <source>D. Todo Elaborado/Obra</source>
            <translation>D. All made on site</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <translation>Delete the selected material?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <translation>Delete the selected labour?</translation>
        </message>
        <message>
            <source>La operación no contiene acero para calcular</source>
            <translation>The operation contains no steel to calculate</translation>
        </message>
        <message>
            <source>Insertando Operación...</source>
            <translation>Inserting operation...</translation>
        </message>
        <message>
            <source>Creando Capítulo Anexo...</source>
            <translation>Creating annex chapter...</translation>
        </message>
        <message>
            <source>Eliminando la Operación... </source>
            <translation>Deleting the Operation... </translation>
        </message>
        <message>
            <source>Renumerando Partidas...</source>
            <translation>Renumbering Items...</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>Calculating Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TOperacionsDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <comment>IDS_264</comment>
            <translation>Decomposed measurements cannot be changed directly.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Quantity and unit price cannot be negative. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <comment>IDS_104</comment>
            <translation>Regulating Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPrestoForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Project Budget</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">View:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation type="vanished">Base Units</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operations</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filter</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Print</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Specifications</translation>
        </message>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Technical Specifications</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Alloc</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Qty+%W</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Export to Html</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Enable / Disable Filter</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Change Coefficients</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Adjustment coefficient</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Labour / Mat. Costs</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Customer Budget</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Alloc.</translation>
        </message>
        <message>
            <source>Rendimientos Mano de Obra</source>
            <translation>Labour Yields</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Materials Cost</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Cost + Variables</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Var.</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Adj. Profit</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Ind. Profit</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AY</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>Coste/M2</source>
            <translation>Cost/M2</translation>
        </message>
        <message>
            <source>T. M.Obra</source>
            <translation>T. Labour</translation>
        </message>
        <message>
            <source>T. Material</source>
            <translation>T. Material</translation>
        </message>
        <message>
            <source>P.P Vbles</source>
            <translation>Var. Share</translation>
        </message>
        <message>
            <source>Costes+Vbles</source>
            <translation>Costs+Var.</translation>
        </message>
        <message>
            <source>Rendimientos</source>
            <translation>Yields</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Hourly Rates</translation>
        </message>
        <message>
            <source>Costes M.Obra</source>
            <translation>Labour Costs</translation>
        </message>
        <message>
            <source>%C</source>
            <translation>%C</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Enter the adjustment coefficient you want</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Adj.Profit</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>Calculating Budget...</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Showing Budget...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Adjusting Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupAjustForm</name>
        <message>
            <source>Regular Presupuesto</source>
            <translation>Adjust Budget</translation>
        </message>
        <message>
            <source>Introduzca los datos para regular el presupuesto.</source>
            <translation>Enter the figures to adjust the budget.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Price per m²</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Propuesto</source>
            <translation>Proposed</translation>
        </message>
        <message>
            <source>% Regulador</source>
            <translation>% Adjustment</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>Built m²</translation>
        </message>
        <message>
            <source>Repercutir diferencia</source>
            <translation>Pass the difference on</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>¿Confirma regular el valor del presupuesto?</source>
            <translation>Do you confirm adjusting the budget's value?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupDm</name>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Technical Specifications</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Generando Pliego Condiciones Técnicas...</source>
            <translation>Generating Technical Specifications...</translation>
        </message>
        <message>
            <source>Operario</source>
            <translation>Operative</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Assistant</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Labourer</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupSelecTipoNumForm</name>
        <message>
            <source>Numeración del Presupuesto</source>
            <translation>Budget Numbering</translation>
        </message>
        <message>
            <source>Seleccione las opciones que dispone para ordenar el presupuesto</source>
            <translation>Choose the options available to order the budget</translation>
        </message>
        <message>
            <source>Seleccione la numeración que desee.</source>
            <translation>Choose the numbering you want.</translation>
        </message>
        <message>
            <source>Automática</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Seleccione la composición del presupuesto.</source>
            <translation>Choose how the budget is made up.</translation>
        </message>
        <message>
            <source>Capítulos y Partidas</source>
            <translation>Chapters and Lines</translation>
        </message>
        <message>
            <source>Capítulos, Unidades de Obra y Partidas</source>
            <translation>Chapters, Work Units and Lines</translation>
        </message>
        <message>
            <source>Seleccione el formato de la numeración.</source>
            <translation>Choose the numbering format.</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Chapter</translation>
        </message>
        <message>
            <source>Ud. de Obra</source>
            <translation>Work Unit</translation>
        </message>
        <message>
            <source>Partida</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>If you want some text to appear before the number, type it here.</translation>
        </message>
        <message>
            <source>Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda.</source>
            <translation>If you want the numbers to have a fixed length, choose the matching format.</translation>
        </message>
        <message>
            <source>Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>If you want some text to appear after the number, type it here.</translation>
        </message>
        <message>
            <source>Ejemplo de Numeración</source>
            <translation>Numbering Sample</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Capítulo %1</source>
            <translation>Chapter %1</translation>
        </message>
        <message>
            <source>El formato de %1 «%2» ocupa más de %3 caracteres. Acorte los textos de delante o de detrás de la numeración.</source>
            <translation>The %1 format “%2” takes more than %3 characters. Shorten the texts before or after the number.</translation>
        </message>
        <message>
            <source>Número sin ceros: 1, 2, 3 ...</source>
            <translation>Number without zeros: 1, 2, 3 ...</translation>
        </message>
        <message>
            <source>Dos cifras: 01, 02, 03 ...</source>
            <translation>Two digits: 01, 02, 03 ...</translation>
        </message>
        <message>
            <source>Tres cifras: 001, 002, 003 ...</source>
            <translation>Three digits: 001, 002, 003 ...</translation>
        </message>
        <message>
            <source>Cuatro cifras: 0001, 0002 ...</source>
            <translation>Four digits: 0001, 0002 ...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TSelectTitulsPartidesForm</name>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Seleccione el Capítulo o Unidad de Obra que desee.</source>
            <translation>Select the chapter or work unit you want.</translation>
        </message>
        <message>
            <source>Agrupar Por Capítulo</source>
            <translation>Group by chapter</translation>
        </message>
        <message>
            <source>Agrupar Por Ud. Obra</source>
            <translation>Group by work unit</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::cifras::VistaCifras</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Project Budget</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation>Showing Budget...</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Base Units</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Enable / Disable Filter</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation>Change Coefficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation>Adjustment coefficient</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::ImprimirPresupFIEBDC</name>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>C.+Vbles</source>
            <translation>C.+Var.</translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Machinery Cost</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Materials Cost</translation>
        </message>
        <message>
            <source>Costes M.Obra/Maq./Mat.</source>
            <translation>Labour/Mach./Mat. Costs</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra, Maq. y Materiales</source>
            <translation>Print Labour, Mach. and Materials Cost</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Print Blind Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Print Customer Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Print Customer Budget without Measurements</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Print Decomposed Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Print Internal Budget</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Print Discount Table</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Maq.</source>
            <translation>Mach.</translation>
        </message>
        <message>
            <source>Mat.</source>
            <translation>Mat.</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>T.Maq.</source>
            <translation>T.Mach.</translation>
        </message>
        <message>
            <source>T.Mat.</source>
            <translation>T.Mat.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Cost</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::ImprimirPresupRapido</name>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Print Customer Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Print Customer Budget without Measurements</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Print Internal Budget</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Print Blind Budget</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Print Discount Table</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Print Labour / Mat. Cost</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Print Labour Cost</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation type="vanished">Price M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation type="vanished">%Alloc.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation type="vanished">Measurement</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation type="vanished">Price/Unit</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation type="vanished">Cost+Var.</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation type="vanished">%CR</translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation type="vanished">T.Value</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation type="vanished">Overh.</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation type="vanished">Ind.Prof</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%Al</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Gtos.Gral.</source>
            <translation>T.Overh.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Estimated Hours</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AY</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>%Gtos.Grles.</source>
            <translation type="vanished">%Overh.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation type="vanished">%Overh.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation type="vanished">%Ind.Prof</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation type="vanished">Total Amount</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation type="vanished">% VAT/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation type="vanished">T.Budget</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation type="vanished">T. Budget</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation type="vanished">Price/M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Labour/Mat. Costs</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Labour Costs</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsDm</name>
        <message>
            <source>Ud.Obra </source>
            <translation>Work Unit </translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operation </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>No</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materials.</translation>
        </message>
        <message>
            <source> Registros.</source>
            <translation> Records.</translation>
        </message>
        <message>
            <source>Seleccione el componente cuyo precio desea cambiar.</source>
            <translation>Select the component whose price you want to change.</translation>
        </message>
        <message>
            <source>El precio unitario no puede ser negativo. No se ha modificado nada.</source>
            <translation>The unit price cannot be negative. Nothing has been changed.</translation>
        </message>
        <message>
            <source>No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha modificado nada.</source>
            <translation>The price cannot be changed: the FIEBDC line module is missing. Nothing has been changed.</translation>
        </message>
        <message>
            <source>Otro usuario está modificando una línea o un componente de este presupuesto. No se ha modificado nada.</source>
            <translation>Another user is changing a line or a component of this budget. Nothing has been changed.</translation>
        </message>
        <message>
            <source>No se ha podido cambiar el precio: %1. No se ha modificado nada.</source>
            <translation>The price could not be changed: %1. Nothing has been changed.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Project Costs</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Complete Works</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Base Units</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>View only the Selected Material</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>View only the Selected Base Unit</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>View only the Selected Chapter</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>View only the Selected Work Unit</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>View only the Selected Operation</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Enable / Disable Filter</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Change coefficient and unit price</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Material Costs</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Labour Costs</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Enter the changes you want</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>No. / Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Alloc</translation>
        </message>
        <message>
            <source>%Cob</source>
            <translation>%Waste</translation>
        </message>
        <message>
            <source>Cant.+ %C</source>
            <translation>Qty+ %W</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantity and Unit Price</translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Material Breakdown by Operation</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Meas.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>View Operations of the labour</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>View Operations of the material</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>Showing Costs...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Adjusting Budget ...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Previsión de Compras</source>
            <translation>Purchase Forecast</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TGrupOperacionsUsuariForm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Select Chapter</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Select the chapter to save into:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>New Chapter</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Insert Chapter</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Delete Chapter</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No se pueden borrar grupos con operaciones</source>
            <translation>Groups holding operations cannot be deleted</translation>
        </message>
        <message>
            <source>Borrar el grupo de operaciones?</source>
            <translation>Delete the group of operations?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>You are editing a record. Do you want to save the changes to the current record?</translation>
        </message>
        <message>
            <source>Seleccione un capítulo donde guardar la operación.</source>
            <translation>Select a chapter to save the operation into.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPanelDescompuesto</name>
        <message>
            <source>%B.Ind.</source>
            <translation>%Ind.Prof.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%Reg.Prof.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Overh.</translation>
        </message>
        <message>
            <source>%Med.Auxi.</source>
            <translation>%Aux.Means</translation>
        </message>
        <message>
            <source>Auxiliar de Obra</source>
            <translation>Auxiliary Item</translation>
        </message>
        <message>
            <source>Añadir auxiliar de obra a la operación</source>
            <translation>Add an auxiliary item to the operation</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <comment>IDS_2001</comment>
            <translation>Breakdown of the operation (Auxiliary Item)</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <comment>IDS_2000</comment>
            <translation>Breakdown of the operation</translation>
        </message>
        <message>
            <source>Descripción de mano de obra, maquinaria y materiales</source>
            <translation>Description of labour, machinery and materials</translation>
        </message>
        <message>
            <source>Eliminar línea de descompuesto de la operación</source>
            <translation>Delete the breakdown line of the operation</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Hide the operation's detail</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>Lab.+ %RC</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Labour of the operation</translation>
        </message>
        <message>
            <source>Maq.+ %CR</source>
            <translation>Mach.+ %RC</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %RC</translation>
        </message>
        <message>
            <source>Material de la operación</source>
            <translation>Material of the operation</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Auxiliary Means</translation>
        </message>
        <message>
            <source>Medios auxiliares de la operación</source>
            <translation>Auxiliary means of the operation</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Show the operation's detail</translation>
        </message>
        <message>
            <source>No se ha podido añadir la línea al descompuesto: %1</source>
            <translation>The line could not be added to the breakdown: %1</translation>
        </message>
        <message>
            <source>No se ha podido borrar la línea del descompuesto: %1</source>
            <translation>The breakdown line could not be deleted: %1</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación en la base de usuario: %1</source>
            <translation>The operation could not be saved in the user base: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operation stored.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Yield</translation>
        </message>
        <message>
            <source>Se deben eliminar primero las líneas que componen este auxiliar de obra.</source>
            <comment>IDS_799</comment>
            <translation>The lines that make up this auxiliary item must be deleted first.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Cost</translation>
        </message>
        <message>
            <source>Total Presupto</source>
            <translation>Total Budget</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>¿Confirma borrar el auxiliar de obra seleccionado?</source>
            <comment>IDS_735</comment>
            <translation>Delete the selected auxiliary item?</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <comment>IDS_730</comment>
            <translation>Delete the selected material?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la línea seleccionada?</source>
            <comment>IDS_700</comment>
            <translation>Delete the selected line?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <comment>IDS_710</comment>
            <translation>Delete the selected labour?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la maquinaria seleccionada?</source>
            <comment>IDS_720</comment>
            <translation>Delete the selected machinery?</translation>
        </message>
        <message>
            <source>¿Confirma borrar los medios auxiliares seleccionados?</source>
            <comment>IDS_740</comment>
            <translation>Delete the selected auxiliary means?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Decomposed measurements cannot be changed directly.</translation>
        </message>
        <message>
            <source>Los datos de precio/unidad no pueden ser negativos. </source>
            <translation>Unit price data cannot be negative. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Adjusting Budget...</translation>
        </message>
        <message>
            <source>No se ha podido recalcular el precio de la partida con su descompuesto: %1</source>
            <translation>The item's price could not be recalculated from its breakdown: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>FIEBDC Budget</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Add operation at the end of the budget</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>New Chapter</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Add chapter at the end of the budget</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>New work unit</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Add work unit at the end of the budget</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>New operation (tree)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>New User Operation</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>New Annex Chapter</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Add annex chapter</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Insert operation at the current position</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Insert Chapter</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Insert new chapter</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Insert work unit</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Insert new work unit</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Insert operation (tree)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Insert User Operation</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Borra la linea Seleccionada</source>
            <translation>Deletes the selected line</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Set numbering system</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costs</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Project Costs</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Project Budget</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planning</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Project Planning</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Measurement of the Operation</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Move Operation Up</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Move Operation Down</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicate Operation</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Save operation</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a particular project</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Level / Height</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">There are no budget lines defined.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert chapters in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert chapters in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert a non-annex operation in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert a non-annex operation in a project with attendance records assigned.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCPresupDm</name>
        <message>
            <source>Costes Indirectos</source>
            <translation>Indirect Costs</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Adjusting Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Decomposed measurements cannot be changed directly.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <translation>Quantity and unit price cannot be negative. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulating Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidForm</name>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>New Chapter</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>New User Operation</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>New Annex Chapter</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Insert Chapter</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Insert User Operation</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Project Budget</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planning</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Project Planning</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Measurement of the Operation</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Move Operation Up</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Move Operation Down</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicate Operation</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a particular project</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>Built m²</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Price M2</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Level / Height</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Measurement with zero value</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">There are no budget lines defined.</translation>
        </message>
        <message>
            <source>Presupuesto RAPIDO</source>
            <translation>QUICK Budget</translation>
        </message>
        <message>
            <source>Añadir Operación al Final del Presupuesto</source>
            <translation>Add operation at the end of the budget</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Add chapter at the end of the budget</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>New work unit</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Add work unit at the end of the budget</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>New operation (tree)</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Add operation at the end of the budget</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Add annex chapter</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Insert operation at the current position</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Insert new chapter</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Insert work unit</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Insert new work unit</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Insert operation (tree)</translation>
        </message>
        <message>
            <source>Borra la línea Seleccionada</source>
            <translation>Deletes the selected line</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Set numbering system</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Save operation</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>You cannot insert a non-annex operation in a project with certified items.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>You cannot insert a non-annex operation in a project with attendance records assigned.</translation>
        </message>
        <message>
            <source>Nuevo Capitulo Anexo...</source>
            <translation>New Annex Chapter...</translation>
        </message>
        <message>
            <source>Nuevo Capitulo...</source>
            <translation>New Chapter...</translation>
        </message>
        <message>
            <source>El precio de la operación elegida («%1») no es un número: no se ha añadido la línea.</source>
            <translation>The price of the chosen operation («%1») is not a number: no line was added.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación: %1</source>
            <translation>The operation could not be saved: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operation stored.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Project Budget</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">View:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operations</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filter</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Enable / Disable Filter</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Change Coefficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Print</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Adjustment coefficient</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Costes M.Obra, Maquinaria y Materiales</source>
            <translation>Labour, Machinery and Materials Costs</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Customer Budget</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Alloc.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Machinery Cost</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Materials Cost</translation>
        </message>
        <message>
            <source>Coste Total</source>
            <translation>Total Cost</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Cost + Variable</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Var.</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Adj. Profit</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Ind. Profit</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Alloc</translation>
        </message>
        <message>
            <source>M. Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>T. M. Obra</source>
            <translation>T. Labour</translation>
        </message>
        <message>
            <source>Maq.</source>
            <translation>Mach.</translation>
        </message>
        <message>
            <source>T. Maq.</source>
            <translation>T. Mach.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>T. Material</source>
            <translation>T. Material</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
        </message>
        <message>
            <source>P.P Vbles</source>
            <translation>Var. Share</translation>
        </message>
        <message>
            <source>Costes+Vbles</source>
            <translation>Costs+Var.</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Machinery</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Export to Html</translation>
        </message>
        <message>
            <source>Introduzca el Coeficiente Regulador:</source>
            <translation>Enter the Adjustment Coefficient:</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Maq.</source>
            <translation>T.Mach.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Showing Budget...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Auxiliary Means</translation>
        </message>
        <message>
            <source>T. Med. Aux.</source>
            <translation>T. Aux. M.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidDm</name>
        <message>
            <source>No se puede regular un presupuesto de importe cero.</source>
            <translation>A budget amounting to zero cannot be regulated.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Project Budget</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">View:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filter</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Enable / Disable Filter</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Change Coefficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Print</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Adjustment coefficient</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Labour / Mat. Costs</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Internal Budget</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Customer Budget</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Alloc.</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Estimated Hours</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Materials Cost</translation>
        </message>
        <message>
            <source>Gastos Generales</source>
            <translation>Overheads</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Var.</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Adj. Profit</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Ind. Profit</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Alloc</translation>
        </message>
        <message>
            <source>OP (59%)</source>
            <translation>OP (59%)</translation>
        </message>
        <message>
            <source>AY (15%)</source>
            <translation>AY (15%)</translation>
        </message>
        <message>
            <source>PE (26%)</source>
            <translation>PE (26%)</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Coste/M2</source>
            <translation>Cost/M2</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AY</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.Labour</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Gtos. Grales.</source>
            <translation>T.Overheads</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Labour Cost</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Hourly Rates</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Export to Html</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Enter the adjustment coefficient you want</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Adj.Profit</translation>
        </message>
        <message>
            <source>T.Gtos.Grales.</source>
            <translation>T.Overheads</translation>
        </message>
        <message>
            <source>Aplicar cambios</source>
            <translation>Apply changes</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Showing Budget...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>No hay ninguna linea seleccionada para aplicar las modificaciones.</source>
            <translation>No line is selected to apply the changes to.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Adjusting Budget...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::DialogoMedicionCertificada</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Certificar Medición Descompuesta</source>
            <translation>Certify Itemised Measurement</translation>
        </message>
        <message>
            <source>Introduzca la medición que quiere certificar.</source>
            <translation>Enter the measurement you want to certify.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Updating measurements...</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Measurement:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::InformesCertificacion</name>
        <message>
            <source>Imprimir Certificación Actual</source>
            <comment>IDS_527</comment>
            <translation>Print Current Certification</translation>
        </message>
        <message>
            <source>Imprimir Certificación Comparativa</source>
            <comment>IDS_528</comment>
            <translation>Print Comparative Certification</translation>
        </message>
        <message>
            <source>Imprimir Certificación Anterior</source>
            <comment>IDS_529</comment>
            <translation>Print Previous Certification</translation>
        </message>
        <message>
            <source>Imprimir Certificación Acumulada</source>
            <comment>IDS_530</comment>
            <translation>Print Accumulated Certification</translation>
        </message>
        <message>
            <source>Imprimir Certificación A Origen</source>
            <comment>IDS_535</comment>
            <translation>Print Certification To Date</translation>
        </message>
        <message>
            <source>Imprimir Estado Comparativo</source>
            <comment>IDS_531</comment>
            <translation>Print Comparative Statement</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <comment>IDS_532</comment>
            <translation>Itemised Measurement</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_533</comment>
            <translation>Abbreviated Text</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Review Invoice</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Pro Forma Invoice</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <comment>IDS_542</comment>
            <translation>Corrective Invoice</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <comment>IDS_536</comment>
            <translation>Disable Totals</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <comment>IDS_539</comment>
            <translation>Disable Certification No.</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <comment>IDS_541</comment>
            <translation>Totals in Words</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <comment>IDS_99</comment>
            <translation>Without Measurement (Current Certification only)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <comment>IDS_100</comment>
            <translation>Print Data Protection Clause</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <comment>IDS_537</comment>
            <translation>Signatures of the Parties</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <comment>IDS_538</comment>
            <translation>Signatures of the Architects</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <comment>IDS_552</comment>
            <translation>Comparative Statement</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_216</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Medición</source>
            <comment>IDS_210</comment>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <comment>IDS_213</comment>
            <translation>Price/Unit</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <comment>IDS_220</comment>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Certificado</source>
            <comment>IDS_467</comment>
            <translation>Certified</translation>
        </message>
        <message>
            <source>%   </source>
            <comment>IDS_241</comment>
            <translation>%   </translation>
        </message>
        <message>
            <source>Pendiente</source>
            <comment>IDS_232</comment>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <comment>IDS_376</comment>
            <translation>Accumulated</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <comment>IDS_310</comment>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Certificación</source>
            <comment>IDS_244</comment>
            <translation>Certification</translation>
        </message>
        <message>
            <source>Med.</source>
            <comment>IDS_221</comment>
            <translation>Qty.</translation>
        </message>
        <message>
            <source>P/Ud</source>
            <comment>IDS_225</comment>
            <translation>P/Unit</translation>
        </message>
        <message>
            <source>Código</source>
            <comment>IDS_515</comment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descripción</source>
            <comment>IDS_519</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Nº</source>
            <comment>IDS_701</comment>
            <translation>No.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::ListadoFacturasClientes</name>
        <message>
            <source>Facturas a clientes</source>
            <translation>Customer invoices</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::PiezasCertificacion</name>
        <message>
            <source>Valor</source>
            <comment>IDS_153</comment>
            <translation>Value</translation>
        </message>
        <message>
            <source>% G.G.</source>
            <comment>IDS_161</comment>
            <translation>% O.H.</translation>
        </message>
        <message>
            <source>% B.Ind.</source>
            <comment>IDS_160</comment>
            <translation>% Ind.P.</translation>
        </message>
        <message>
            <source>T. Valor</source>
            <comment>IDS_98</comment>
            <translation>T. Value</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <comment>IDS_166</comment>
            <translation>T.Certification</translation>
        </message>
        <message>
            <source>T.Certif.</source>
            <comment>IDS_167</comment>
            <translation>T.Certif.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <comment>IDS_173</comment>
            <translation>% Adv.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <comment>IDS_180</comment>
            <translation>% Ret.</translation>
        </message>
        <message>
            <source>Importe</source>
            <comment>IDS_185</comment>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <comment>IDS_192</comment>
            <translation>% Disc.</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <comment>IDS_196</comment>
            <translation>T.Amount</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <comment>IDS_202</comment>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <comment>IDS_206</comment>
            <translation>T. Invoice</translation>
        </message>
        <message>
            <source>Nº Abono: </source>
            <comment>IDS_557</comment>
            <translation>Credit Note No.: </translation>
        </message>
        <message>
            <source>Nº Factura Rectificativa: </source>
            <comment>IDS_543</comment>
            <translation>Corrective Invoice No.: </translation>
        </message>
        <message>
            <source>Nº Factura: </source>
            <comment>IDS_556</comment>
            <translation>Invoice No.: </translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Review Invoice</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Pro Forma Invoice</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <comment>IDS_550</comment>
            <translation>Certification: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_558</comment>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Payment Method:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Payment Document:</translation>
        </message>
        <message>
            <source>Vencimientos:</source>
            <translation>Due Dates:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertHistForm</name>
        <message>
            <source>Historial de la Operación</source>
            <translation>Operation History</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numbering</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certified</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>Cert. No.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice no.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Detailed Measurements</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>Equal P.</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Historial de la Operación: %1</source>
            <comment>IDS_1</comment>
            <translation>Operation History: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresRpt</name>
        <message>
            <source>Observaciones:</source>
            <translation>Remarks:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresSinPtoRpt</name>
        <message>
            <source>Observaciones: </source>
            <translation>Remarks: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallRpt</name>
        <message>
            <source>Certificación</source>
            <comment>IDS_001</comment>
            <translation>Certification</translation>
        </message>
        <message>
            <source>Certificación a Origen</source>
            <comment>IDS_002</comment>
            <translation>Certification To Date</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifResumRpt</name>
        <message>
            <source>Certificaciones Realizadas</source>
            <translation>Certifications Made</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>WORKS</translation>
        </message>
        <message>
            <source>PROPIEDAD</source>
            <translation>OWNER</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>Tax ID:</translation>
        </message>
        <message>
            <source>T. Valor</source>
            <translation>T. Value</translation>
        </message>
        <message>
            <source>G. Grles.</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Ind. Prof.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Anticipos</source>
            <translation>Advances</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retention</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certified</translation>
        </message>
        <message>
            <source>Dto</source>
            <translation>Disc.</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. Amount</translation>
        </message>
        <message>
            <source>IVA/IGIC</source>
            <translation>VAT/IGIC</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Cob.</source>
            <translation>Coll.</translation>
        </message>
        <message>
            <source>NºCertif.:</source>
            <translation>Certif.No.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Invoice No.:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <comment>IDS_32</comment>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Retención</source>
            <comment>IDS_33</comment>
            <translation>Retention</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_34</comment>
            <translation>Certification without Budget</translation>
        </message>
        <message>
            <source>T.Pendiente:</source>
            <translation>T.Pending:</translation>
        </message>
        <message>
            <source>T. Cobrado:</source>
            <translation>T. Collected:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_30</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_29</comment>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Tel. </source>
            <translation>Tel. </translation>
        </message>
        <message>
            <source>Fax. </source>
            <translation>Fax. </translation>
        </message>
        <message>
            <source>E-mail: </source>
            <translation>E-mail: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCalcExtresForm</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Total Presupuesto:</source>
            <translation>Budget Total:</translation>
        </message>
        <message>
            <source>Importe:</source>
            <translation>Amount:</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo del Proyecto.</source>
            <comment>IDS_0</comment>
            <translation>Project Advance Calculation.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención del Proyecto.</source>
            <comment>IDS_2</comment>
            <translation>Project Retention Calculation.</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <comment>IDS_1</comment>
            <translation>% Advance</translation>
        </message>
        <message>
            <source>% Retención</source>
            <comment>IDS_3</comment>
            <translation>% Retention</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCoincidentForm</name>
        <message>
            <source>Operación Existente</source>
            <translation>Existing Operation</translation>
        </message>
        <message>
            <source>Esta Operación ya esta incluida en la Certificación.</source>
            <translation>This Operation is already included in the Certification.</translation>
        </message>
        <message>
            <source>Medición Actual</source>
            <translation>Current Measurement</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation>New Measurement</translation>
        </message>
        <message>
            <source>Medición Resultante</source>
            <translation>Resulting Measurement</translation>
        </message>
        <message>
            <source>Incrementar Medición certificada con la Nueva</source>
            <translation>Add the New Measurement to the certified one</translation>
        </message>
        <message>
            <source>Reemplazar la Medición certificada por la Nueva</source>
            <translation>Replace the certified Measurement with the New one</translation>
        </message>
        <message>
            <source>Dejar la Medición Actual sin Cambios</source>
            <translation>Leave the Current Measurement unchanged</translation>
        </message>
        <message>
            <source>Aplicar a todas las operaciones Seleccionadas</source>
            <translation>Apply to all Selected operations</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Seleccione la Acción que desea realizar:</source>
            <translation>Choose the Action to take:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioDm</name>
        <message>
            <source>No puede modificar una certificación que ya ha sido registrada. </source>
            <comment>IDS_277</comment>
            <translation>You cannot change a certification that has already been registered. </translation>
        </message>
        <message>
            <source>Para poder realizar la modificación debe anular el registro de la misma. </source>
            <comment>IDS_278</comment>
            <translation>To change it you must first cancel its registration. </translation>
        </message>
        <message>
            <source>No se han podido borrar los extras que quedaban de una certificación borrada: %1</source>
            <translation>The extras left by a deleted certification could not be removed: %1</translation>
        </message>
        <message>
            <source>El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?</source>
            <translation>Invoice no. %1 is already held by the registered certification %2 of project %3. Do you want to save it anyway?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioForm</name>
        <message>
            <source>Certificar</source>
            <translation>Certify</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a particular project</translation>
        </message>
        <message>
            <source>Nueva Certificación</source>
            <translation>New Certification</translation>
        </message>
        <message>
            <source>Certificar Anticipo</source>
            <translation>Certify Advance</translation>
        </message>
        <message>
            <source>Certificar Retención</source>
            <translation>Certify Retention</translation>
        </message>
        <message>
            <source>Certificar sin Presupuesto</source>
            <translation>Certify without Budget</translation>
        </message>
        <message>
            <source>Nueva</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Certificar Partidas Presupuesto</source>
            <translation>Certify Budget Items</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Borrar Certificación o Operaciones</source>
            <translation>Delete Certification or Operations</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Operation History</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Imprimir Certificación</source>
            <translation>Print Certification</translation>
        </message>
        <message>
            <source>Recibos</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <source>Resumen</source>
            <translation>Summary</translation>
        </message>
        <message>
            <source>Ver factura</source>
            <translation>View invoice</translation>
        </message>
        <message>
            <source>No se permite certificar un presupuesto sin partidas.</source>
            <comment>IDS_108</comment>
            <translation>A budget without items cannot be certified.</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>Certification No.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Invoice No.:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Payment terms:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Payment doc.:</translation>
        </message>
        <message>
            <source>Observaciones:</source>
            <translation>Remarks:</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <translation>% Advance</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retention</translation>
        </message>
        <message>
            <source>%Dto</source>
            <translation>%Disc</translation>
        </message>
        <message>
            <source>   Ver Certificación:</source>
            <translation>   View Certification:</translation>
        </message>
        <message>
            <source>Ver Operaciones no Certificadas</source>
            <translation>Show Uncertified Operations</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Disponible próximamente</source>
            <translation>Available soon</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <translation>Accumulated</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Certificación</source>
            <translation>Certification</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio Ud</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>%G.G.</source>
            <translation>%O.H.</translation>
        </message>
        <message>
            <source>% Bfo Ind.</source>
            <translation>% Ind. Profit</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <translation>T.Certification</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <translation>% Disc.</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Invoice Total</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>%B.Ind.</source>
            <translation>%Ind.Prof.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <translation>% Adv.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% VAT</translation>
        </message>
        <message>
            <source>Actual</source>
            <comment>IDS_104</comment>
            <translation>Current</translation>
        </message>
        <message>
            <source>Comparativa</source>
            <comment>IDS_105</comment>
            <translation>Comparative</translation>
        </message>
        <message>
            <source>Anterior</source>
            <comment>IDS_106</comment>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Acumulada</source>
            <comment>IDS_107</comment>
            <translation>Accumulated</translation>
        </message>
        <message>
            <source>A Origen</source>
            <comment>IDS_109</comment>
            <translation>To Date</translation>
        </message>
        <message>
            <source>Recopilando información Proyecto...</source>
            <comment>IDS_123</comment>
            <translation>Gathering project information...</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente al Anticipo del Proyecto.</source>
            <comment>IDS_114</comment>
            <translation>Certification or Invoice for the Project's Advance.</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente a la Retención del Proyecto.</source>
            <comment>IDS_116</comment>
            <translation>Certification or Invoice for the Project's Retention.</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo.</source>
            <comment>IDS_115</comment>
            <translation>Advance Calculation.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención.</source>
            <comment>IDS_117</comment>
            <translation>Retention Calculation.</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <translation>Certification: </translation>
        </message>
        <message>
            <source>  /  Factura:  </source>
            <translation>  /  Invoice:  </translation>
        </message>
        <message>
            <source>Registrada. Anular registro...</source>
            <comment>IDS_75</comment>
            <translation>Registered. Undo registration...</translation>
        </message>
        <message>
            <source>Pdte. de registro. Vencimientos...</source>
            <comment>IDS_74</comment>
            <translation>Registration pending. Due dates...</translation>
        </message>
        <message>
            <source>Antes de crear una nueva certificación, debe tener registradas todas </source>
            <comment>IDS_96</comment>
            <translation>Before creating a new certification, all earlier certifications </translation>
        </message>
        <message>
            <source>las certificaciones anteriores. Pulse el botón Pdte. de registro. </source>
            <comment>IDS_97</comment>
            <translation>must be registered. Press the Registration pending button. </translation>
        </message>
        <message>
            <source>Certificación Anticipo</source>
            <comment>IDS_83</comment>
            <translation>Advance Certification</translation>
        </message>
        <message>
            <source>Certificación Retención</source>
            <comment>IDS_85</comment>
            <translation>Retention Certification</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_86</comment>
            <translation>Certification without Budget</translation>
        </message>
        <message>
            <source>No puede modificar una certificación registrada.</source>
            <comment>IDS_101</comment>
            <translation>A registered certification cannot be changed.</translation>
        </message>
        <message>
            <source>Para modificar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_102</comment>
            <translation>To change the certification, undo its registration first. </translation>
        </message>
        <message>
            <source>No puede eliminar una certificación registrada.</source>
            <comment>IDS_110</comment>
            <translation>A registered certification cannot be deleted.</translation>
        </message>
        <message>
            <source>Para eliminar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_111</comment>
            <translation>To delete the certification, undo its registration first. </translation>
        </message>
        <message>
            <source>Eliminar Operaciones Seleccionadas</source>
            <comment>IDS_112</comment>
            <translation>Delete Selected Operations</translation>
        </message>
        <message>
            <source>Eliminar Toda la Certificación</source>
            <comment>IDS_113</comment>
            <translation>Delete the Whole Certification</translation>
        </message>
        <message>
            <source>Eliminando Operaciones Seleccionadas...</source>
            <comment>IDS_321</comment>
            <translation>Deleting Selected Operations...</translation>
        </message>
        <message>
            <source>Eliminando Toda la Certificación...</source>
            <comment>IDS_322</comment>
            <translation>Deleting the Whole Certification...</translation>
        </message>
        <message>
            <source>No se permite certificar una factura con importe cero.</source>
            <comment>IDS_400</comment>
            <translation>An invoice with a zero amount cannot be certified.</translation>
        </message>
        <message>
            <source>Cliente incorrecto. Error en datos. Contacte con soporte técnico</source>
            <comment>IDS_589</comment>
            <translation>Wrong customer. Data error. Contact technical support</translation>
        </message>
        <message>
            <source>No puede anular el registro de esta factura. </source>
            <comment>IDS_602</comment>
            <translation>The registration of this invoice cannot be undone. </translation>
        </message>
        <message>
            <source>Existen certificaciones posteriores realizadas. </source>
            <comment>IDS_603</comment>
            <translation>Later certifications exist. </translation>
        </message>
        <message>
            <source>No puede anular el registro de factura de la certificación. Hay vencimientos pagados. </source>
            <comment>IDS_607</comment>
            <translation>The invoice registration of the certification cannot be undone. Some due dates are paid. </translation>
        </message>
        <message>
            <source>La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de IVA y/o IRPF. No puede anular el registro de la factura. </source>
            <translation>The invoice date falls in a quarter whose VAT and/or IRPF settlement has been made. The invoice registration cannot be undone. </translation>
        </message>
        <message>
            <source>Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el registro de la factura. </source>
            <translation>A due date of the invoice is in use by another user. The invoice registration cannot be undone. </translation>
        </message>
        <message>
            <source>¿Está seguro de anular la factura asociada? </source>
            <comment>IDS_608</comment>
            <translation>Are you sure you want to cancel the associated invoice? </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioNouForm</name>
        <message>
            <source>Nueva Certificación</source>
            <translation>New Certification</translation>
        </message>
        <message>
            <source>Sistema Certificación:</source>
            <translation>Certification System:</translation>
        </message>
        <message>
            <source>Presupuesto con Medición</source>
            <comment>IDS_0</comment>
            <translation>Budget with Measurement</translation>
        </message>
        <message>
            <source>Presupuesto Precio Unitario</source>
            <comment>IDS_1</comment>
            <translation>Unit Price Budget</translation>
        </message>
        <message>
            <source>Existen dos Sistemas de Certificación:

1º.- Presupuesto Precio Unitario:
      Permite introducir mediciones para poder multiplicarlas por un precio unitario.

2º.- Presupuesto con Medición:
       Permite certificar las mediciones introducidas en el presupuesto.</source>
            <comment>IDS_200</comment>
            <translation>There are two Certification Systems:

1.- Unit Price Budget:
      Lets you enter measurements to multiply by a unit price.

2.- Budget with Measurement:
       Lets you certify the measurements entered in the budget.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>Certification No.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Invoice No.:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Introduzca los datos de la certificación.</source>
            <translation>Enter the certification details.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioPendentForm</name>
        <message>
            <source>Certificar Presupuesto</source>
            <translation>Certify Budget</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Operation History</translation>
        </message>
        <message>
            <source>Ver Historial de la Operación</source>
            <translation>View Operation History</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>por Medición</source>
            <translation>by Measurement</translation>
        </message>
        <message>
            <source>por Med. Descompuesta</source>
            <translation>by Detailed Meas.</translation>
        </message>
        <message>
            <source>por Importe</source>
            <translation>by Amount</translation>
        </message>
        <message>
            <source>por Porcentaje</source>
            <translation>by Percentage</translation>
        </message>
        <message>
            <source>(100%) Pendiente</source>
            <translation>(100%) Pending</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Introduzca la Medición a Certificar:</source>
            <translation>Enter the Measurement to Certify:</translation>
        </message>
        <message>
            <source>Certificar Descompuesto</source>
            <translation>Certify Detailed</translation>
        </message>
        <message>
            <source>Introduzca el Importe a Certificar:</source>
            <translation>Enter the Amount to Certify:</translation>
        </message>
        <message>
            <source>Introduzca el Porcentaje a Certificar:</source>
            <translation>Enter the Percentage to Certify:</translation>
        </message>
        <message>
            <source>Certificar (100%) Pendiente</source>
            <translation>Certify (100%) Pending</translation>
        </message>
        <message>
            <source>Ver sólo Pendientes. </source>
            <translation>Show Pending only. </translation>
        </message>
        <message>
            <source>Haciendo clic sobre las operaciones y manteniendo 
pulsada la tecla Shift o Ctrl puede seleccionar varias 
operaciones para certificar conjuntamente.</source>
            <comment>IDS_200</comment>
            <translation>Clicking on the operations while holding 
down Shift or Ctrl selects several 
operations to certify together.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certified</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Show:</translation>
        </message>
        <message>
            <source>Seleccione la forma que desee Certificar:</source>
            <translation>Choose how to Certify:</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_80</comment>
            <translation>Budget: %1 Operations</translation>
        </message>
        <message>
            <source>%1: %2 Operaciones</source>
            <comment>IDS_44</comment>
            <translation>%1: %2 Operations</translation>
        </message>
        <message>
            <source>Ud. Obra %1: %2 Operaciones</source>
            <comment>IDS_67</comment>
            <translation>Work Unit %1: %2 Operations</translation>
        </message>
        <message>
            <source>Introduzca la cantidad que quiere certificar.</source>
            <comment>IDS_0</comment>
            <translation>Enter the quantity to certify.</translation>
        </message>
        <message>
            <source>No existen partidas pendientes de certificar. </source>
            <comment>IDS_82</comment>
            <translation>There are no lines left to certify. </translation>
        </message>
        <message>
            <source>Certificando Operaciones...</source>
            <comment>IDS_83</comment>
            <translation>Certifying Operations...</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <translation>Comparative Statement</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Qty.</translation>
        </message>
        <message>
            <source>%   </source>
            <translation>%   </translation>
        </message>
        <message>
            <source>P/Ud</source>
            <translation>U/Price</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioResumForm</name>
        <message>
            <source>Resumen Certificaciones</source>
            <translation>Certifications Summary</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Certificaciones realizadas</source>
            <translation>Certifications Made</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <translation>Project Due Dates</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numbering</translation>
        </message>
        <message>
            <source>Importes</source>
            <translation>Amounts</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>Certif. No.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice No.</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>G.Grles</source>
            <translation>Overh.</translation>
        </message>
        <message>
            <source>Bfo Ind</source>
            <translation>Ind Prof</translation>
        </message>
        <message>
            <source>T. Certificación</source>
            <translation>T. Certification</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retention</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Valor Dto</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Valor Iva</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Invoice Total</translation>
        </message>
        <message>
            <source>Cob</source>
            <translation>Coll</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Datos del vencimiento</source>
            <translation>Due Date Details</translation>
        </message>
        <message>
            <source>Importes de vencimiento</source>
            <translation>Due Date Amounts</translation>
        </message>
        <message>
            <source>A Pagar</source>
            <translation>Payable</translation>
        </message>
        <message>
            <source>Fecha Vto.</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Fecha Factura</source>
            <translation>Invoice Date</translation>
        </message>
        <message>
            <source>Ref. Factura</source>
            <translation>Invoice Ref.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Doc. Pago</source>
            <translation>Payment Doc.</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>A Cobrar</source>
            <translation>Receivable</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Paid?</translation>
        </message>
        <message>
            <source>Cobros</source>
            <comment>IDS_8</comment>
            <translation>Collections</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <comment>IDS_10</comment>
            <translation>Project Due Dates</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto </source>
            <comment>IDS_11</comment>
            <translation>Project Due Dates </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertMediciones</name>
        <message>
            <source>Pendiente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Current</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>Equal P.</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertMedicionesPUni</name>
        <message>
            <source>Nueva Medición</source>
            <translation type="vanished">New Measurement</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">New Level</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Insert Measurement</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Insert Level</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Delete Measurement</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copy Measurement</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Paste Measurement</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation type="vanished">Calculator</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation type="vanished">Calculate</translation>
        </message>
        <message>
            <source>Certificación Actual</source>
            <translation>Current Certification</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>Equal P.</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Do you confirm you want to delete the measurement?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Do you confirm you want to copy the measurement?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Measurements copied to memory.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>There are no measurements copied to memory...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Do you confirm you want to paste the measurement?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>The formula entered is not correct.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertOpcion</name>
        <message>
            <source>Opción de la Retención</source>
            <translation>Retention Option</translation>
        </message>
        <message>
            <source>Opción 1</source>
            <translation>Option 1</translation>
        </message>
        <message>
            <source>Opción 2</source>
            <translation>Option 2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>El total de la Retención se resta antes de la base imponible.</source>
            <translation>The Retention total is deducted before the tax base.</translation>
        </message>
        <message>
            <source>El total de la Retención se resta al total de la factura con el IVA Incluido.</source>
            <translation>The Retention total is deducted from the invoice total with VAT Included.</translation>
        </message>
        <message>
            <source>Seleccione la forma de calcular la Retención</source>
            <translation>Choose how the Retention is calculated</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertVerMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Measurements</translation>
        </message>
        <message>
            <source>Mediciones Descompuestas de la Operación Seleccionada</source>
            <translation>Detailed Measurements of the Selected Operation</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>Equal P.</translation>
        </message>
        <message>
            <source>Largo </source>
            <translation>Length </translation>
        </message>
        <message>
            <source>Alto </source>
            <translation>Height </translation>
        </message>
        <message>
            <source>Ancho </source>
            <translation>Width </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Measurement Total:</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturas</name>
        <message>
            <source>Certificación nº </source>
            <translation>Certification no. </translation>
        </message>
        <message>
            <source>Factura nº </source>
            <translation>Invoice no. </translation>
        </message>
        <message>
            <source>Resumen de facturas. De </source>
            <comment>IDS_0</comment>
            <translation>Invoice summary. From </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> to </translation>
        </message>
        <message>
            <source>. Todos los clientes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. All customers. All projects.</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Datos de factura, cliente y proyecto</source>
            <translation>Invoice, customer and project data</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Invoice description and figures</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice No.</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% VAT</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>Total VAT</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Invoice total</translation>
        </message>
        <message>
            <source>Reg.</source>
            <translation>Reg.</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para consultar.</source>
            <comment>IDS_19</comment>
            <translation>You must select an invoice or credit note to view.</translation>
        </message>
        <message>
            <source>La factura ya no existe.</source>
            <translation>The invoice no longer exists.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_18</comment>
            <translation>The result list is empty. There is nothing to print.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; All customers &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas a Clientes</source>
            <translation>Customer Invoice Selection</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Select the Invoices Dated in the Interval...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Customer:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Kind:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Select a particular customer</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Select a particular project</translation>
        </message>
        <message>
            <source>Facturas Registradas</source>
            <translation>Registered Invoices</translation>
        </message>
        <message>
            <source>Facturas Pendientes de Registrar</source>
            <translation>Invoices Still to Register</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de Facturas &gt;</source>
            <translation>&lt; All kinds of Invoices &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_8</comment>
            <translation>You must choose at least one selection criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_9</comment>
            <translation>The date interval is not correct.</translation>
        </message>
        <message>
            <source>Resumen de facturas entre </source>
            <comment>IDS_0</comment>
            <translation>Invoice summary between </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Resumen de facturas. </source>
            <comment>IDS_3</comment>
            <translation>Invoice summary. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_5</comment>
            <translation>Customer: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <comment>IDS_7</comment>
            <translation> Project: </translation>
        </message>
        <message>
            <source>Tipo de Factura: </source>
            <comment>IDS_10</comment>
            <translation>Invoice kind: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasFicha</name>
        <message>
            <source>Consultando abono a cliente...</source>
            <comment>IDS_11</comment>
            <translation>Viewing customer credit note...</translation>
        </message>
        <message>
            <source>Consultando factura a cliente... </source>
            <comment>IDS_10</comment>
            <translation>Viewing customer invoice... </translation>
        </message>
        <message>
            <source>Registrando certificación... </source>
            <comment>IDS_1</comment>
            <translation>Registering certification... </translation>
        </message>
        <message>
            <source>Ficha de factura a cliente</source>
            <translation>Customer invoice record</translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>General Details</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura a cliente</source>
            <translation>Type here the details of the customer invoice record</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Type here how the invoice will be paid</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_12</comment>
            <translation>Credit note no.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice no.</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Payment Doc.</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% VAT</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total VAT</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% Income Tax</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total Income Tax</translation>
        </message>
        <message>
            <source>Total abono</source>
            <comment>IDS_13</comment>
            <translation>Credit note total</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Invoice total</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>No. of due dates</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Create a new account code</translation>
        </message>
        <message>
            <source>Lista de vencimientos</source>
            <comment>IDS_18</comment>
            <translation>Due dates</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_2</comment>
            <translation>Due dates. (Type a number of due dates and press Tab)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Certificación nº </source>
            <comment>IDS_6</comment>
            <translation>Certification no. </translation>
        </message>
        <message>
            <source> - Factura nº </source>
            <comment>IDS_7</comment>
            <translation> - Invoice no. </translation>
        </message>
        <message>
            <source> / </source>
            <comment>IDS_8</comment>
            <translation> / </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 3. </source>
            <comment>IDS_148</comment>
            <translation>The number of due dates must be between 1 and 3. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de cliente. </source>
            <comment>IDS_47</comment>
            <translation>You must give the customer. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_48</comment>
            <translation>Numbers cannot be below zero. </translation>
        </message>
        <message>
            <source>El porcentaje de IVA debe estar entre 0 y 100.</source>
            <comment>IDS_49</comment>
            <translation>The VAT percentage must be between 0 and 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_50</comment>
            <translation>You must give the invoice reference. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_51</comment>
            <translation>There are wrong dates in the due dates. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_52</comment>
            <translation>The due dates do not add up to the amount pending payment. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_55</comment>
            <translation>The invoice date given falls in a quarter for which </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_56</comment>
            <translation>the VAT and/or income tax settlement has already been made. </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_57</comment>
            <translation>You cannot create an invoice with that date. </translation>
        </message>
        <message>
            <source>Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. </source>
            <translation>Another workstation has already registered this certification. The invoice was not saved. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>The invoice could not be saved: other workstations were saving invoices at the same time. Please try again. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>The invoice could not be saved. Nothing was written. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasListados</name>
        <message>
            <source>Listados de Facturas a Clientes</source>
            <translation>Customer Invoice Listings</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the listing you want to view</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>List of Selected Invoices</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Acumulados por Cliente</source>
            <translation>List of Registered Invoices. Totals per Customer</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Modelo 347.</source>
            <translation>List of Registered Invoices. Form 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormListCertifFacturasRelacion</name>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%VAT</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total VAT</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Invoice Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormListCertifFacturasRelacionAcum</name>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Form 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por cliente. </source>
            <comment>IDS_17</comment>
            <translation> Totals per customer. </translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Cuenta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Invoiced</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total VAT</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFrmSelOpSinPto</name>
        <message>
            <source>Seleccionar</source>
            <translation>Select</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Short Text</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <translation>Review Invoice</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <translation>Pro Forma Invoice</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <translation>Corrective Invoice</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Hide Totals</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <translation>Hide Certification No.</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totals in Words</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <translation>Without Measurement (current Certification only)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Print Data Protection Notice</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <translation>Signature of the Parties</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <translation>Signature of the Engineers</translation>
        </message>
        <message>
            <source>Seleccione las Opciones que desee</source>
            <translation>Choose the Options you want</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::DatosEntregados</name>
        <message>
            <source>%1, línea %2: %3</source>
            <translation>%1, line %2: %3</translation>
        </message>
        <message>
            <source>%1: la tabla %2 no existe.</source>
            <translation>%1: table %2 does not exist.</translation>
        </message>
        <message>
            <source>%1: no es una tabla de la base de precios.</source>
            <translation>%1: is not a table of the price database.</translation>
        </message>
        <message>
            <source>%1: no se puede copiar a %2.</source>
            <translation>%1: cannot be copied to %2.</translation>
        </message>
        <message>
            <source>%1: no se puede leer (%2).</source>
            <translation>%1: cannot be read (%2).</translation>
        </message>
        <message>
            <source>%1: no tiene la línea de las columnas.</source>
            <translation>%1: has no line of column names.</translation>
        </message>
        <message>
            <source>el material «%1» no está en BD_MATERIALES.</source>
            <translation>material «%1» is not in BD_MATERIALES.</translation>
        </message>
        <message>
            <source>el texto de la columna %1 contiene el carácter de la clave (código %2).</source>
            <translation>the text of column %1 holds the key character (code %2).</translation>
        </message>
        <message>
            <source>falta la columna «%1».</source>
            <translation>column «%1» is missing.</translation>
        </message>
        <message>
            <source>hay %1 campos y la línea %2 nombra %3 columnas.</source>
            <translation>there are %1 fields and line %2 names %3 columns.</translation>
        </message>
        <message>
            <source>la columna %1 tiene una secuencia de escape no válida.</source>
            <translation>column %1 holds an invalid escape sequence.</translation>
        </message>
        <message>
            <source>la columna «%1» aparece dos veces.</source>
            <translation>column «%1» appears twice.</translation>
        </message>
        <message>
            <source>la columna «%1» no es de la tabla %2.</source>
            <translation>column «%1» is not a column of table %2.</translation>
        </message>
        <message>
            <source>la operación «%1» no está en BD_UOPER.</source>
            <translation>operation «%1» is not in BD_UOPER.</translation>
        </message>
        <message>
            <source>«%1» no cabe en la columna %2.</source>
            <translation>«%1» does not fit in column %2.</translation>
        </message>
        <message>
            <source>«%1» no es un valor válido de la columna %2.</source>
            <translation>«%1» is not a valid value of column %2.</translation>
        </message>
        <message>
            <source>la fila está marcada como del usuario (%1).</source>
            <translation>the row is marked as the user's (%1).</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Dialogos</name>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Funciones</name>
        <message>
            <source>«%1» no es un valor numérico válido.</source>
            <translation>«%1» is not a valid numeric value.</translation>
        </message>
        <message>
            <source>La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.</source>
            <translation>The key «ClaveDatosEntregados» of «%1» is not a code from 1 to 31.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Lineas</name>
        <message numerus="yes">
            <source>: %n Operaciones</source>
            <translation>
                <numerusform>: %n Operation</numerusform>
                <numerusform>: %n Operations</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Presupuesto: %n Operaciones</source>
            <translation>
                <numerusform>Budget: %n Operation</numerusform>
                <numerusform>Budget: %n Operations</numerusform>
            </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Work unit </translation>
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
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>You are editing a record. Do you want to save the changes to the current record?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::RejillaVencimientos</name>
        <message>
            <source>Fecha de Vto</source>
            <translation>Due date</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Paid?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TAboutForm</name>
        <message>
            <source>KUVO Construcción 2014v1</source>
            <translation>KUVO Construction 2014v1</translation>
        </message>
        <message>
            <source>Acerca de </source>
            <translation>About </translation>
        </message>
        <message>
            <source>Sistema de organización y planificación de obras</source>
            <translation>Construction works organisation and planning system</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>(Febrero)</source>
            <translation>(February)</translation>
        </message>
        <message>
            <source>Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su reproducción o distribución, total o parcial, sin la autorización de su fabricante.</source>
            <translation>This program is protected by intellectual property laws. Its reproduction or distribution, in whole or in part, without the manufacturer's authorisation is prohibited.</translation>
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
        <message>
            <source>No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI y las conexiones de red de ambos equipos.</source>
            <translation>The server %1 cannot be reached: check that it is running, its address and port in ADS.INI and the network connections of both computers.</translation>
        </message>
        <message>
            <source>El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI y la contraseña en Kuvo.secrets.</source>
            <translation>The server %1 refused the user «%2» or its password: check the user in ADS.INI and the password in Kuvo.secrets.</translation>
        </message>
        <message>
            <source>El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.</source>
            <translation>The server %1 has no database «%2»: check its name in ADS.INI.</translation>
        </message>
        <message>
            <source>El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el administrador debe concedérselo.</source>
            <translation>The user «%1» has no permission on the database «%2» of the server %3: the administrator must grant it.</translation>
        </message>
        <message>
            <source>Detalle: %1</source>
            <translation>Detail: %1</translation>
        </message>
        <message>
            <source>Los cambios que no se hayan guardado se han perdido.</source>
            <translation>Changes that had not been saved are lost.</translation>
        </message>
        <message>
            <source>Lo tiene %1.</source>
            <translation>Held by %1.</translation>
        </message>
        <message>
            <source>Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga.</source>
            <translation>Another workstation has this project open: it cannot be recalculated or regulated while it does.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Are you sure you want to delete the whole current progress certificate?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TEscollirForm</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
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
        <message>
            <source>Desactivar partes del programa</source>
            <translation>Disable parts of the program</translation>
        </message>
        <message>
            <source>Seleccione las partes del programa que desea desactivar.</source>
            <translation>Select the parts of the program you want to disable.</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Repita</source>
            <translation>Repeat</translation>
        </message>
        <message>
            <source>Certificaciones</source>
            <translation>Progress Certificates</translation>
        </message>
        <message>
            <source>Compras</source>
            <translation>Purchasing</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Warehouses</translation>
        </message>
        <message>
            <source>Seguimiento de Obras</source>
            <translation>Site Monitoring</translation>
        </message>
        <message>
            <source>Seguimiento Económico</source>
            <translation>Financial Monitoring</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Compruebe la Contraseña</source>
            <translation>Check the Password</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFormImpresionConfig</name>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Impresora</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Properties</translation>
        </message>
        <message>
            <source>Páginas</source>
            <translation>Pages</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Pages:</translation>
        </message>
        <message>
            <source>Introduzca nº de página o un rango de páginas (i.e 3-10)</source>
            <translation>Enter a page number or a page range (e.g. 3-10)</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>Nº de copias:</source>
            <translation>No. of copies:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>El rango de páginas introducido no es correcto. </source>
            <translation>The page range entered is not correct. </translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Properties</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrmSetDirBD</name>
        <message>
            <source>Configurar Multiusuario</source>
            <translation>Multi-user Setup</translation>
        </message>
        <message>
            <source>Configure el programa para un entorno Multiusuario.</source>
            <translation>Set up the program for a Multi-user environment.</translation>
        </message>
        <message>
            <source>Cambiar el directorio de datos</source>
            <translation>Change the data folder</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos</source>
            <translation>Select the Data Source</translation>
        </message>
        <message>
            <source>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos los ficheros (*)</source>
            <translation>Kuvo database (KUVODIC.sqlite KUVODIC.ADD);;All files (*)</translation>
        </message>
        <message>
            <source>El origen de datos es el fichero KUVODIC.sqlite de la carpeta de datos.</source>
            <translation>The data source is the KUVODIC.sqlite file in the data folder.</translation>
        </message>
        <message>
            <source>La base de datos no puede estar en una carpeta de red. Para trabajar entre varios puestos, use un servidor PostgreSQL.</source>
            <translation>The database cannot be in a network folder. To work across several workstations, use a PostgreSQL server.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el origen de datos en ADS.INI.</source>
            <translation>The data source could not be saved in ADS.INI.</translation>
        </message>
        <message>
            <source>El nuevo origen de datos se usará la próxima vez que se inicie el programa.</source>
            <translation>The new data source will be used the next time the program is started.</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos (KUVODIC.sqlite)</source>
            <translation>Select the Data Source (KUVODIC.sqlite)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Acero</name>
        <message>
            <source>'%1' no es un valor numérico válido</source>
            <translation>'%1' is not a valid numeric value</translation>
        </message>
        <message>
            <source>'%1' no es un valor entero válido</source>
            <translation>'%1' is not a valid integer value</translation>
        </message>
        <message>
            <source>SECCION UTIL DE ACERO  (Según nº de Barras en cm2)</source>
            <translation>EFFECTIVE STEEL SECTION  (By No. of Bars in cm2)</translation>
        </message>
        <message>
            <source>Sec. cm2</source>
            <translation>Sect. cm2</translation>
        </message>
        <message>
            <source>Nº Barras</source>
            <translation>No. Bars</translation>
        </message>
        <message>
            <source>Diam.mm</source>
            <translation>Dia.mm</translation>
        </message>
        <message>
            <source>Acero:</source>
            <translation>Steel:</translation>
        </message>
        <message>
            <source>ML+Esperas</source>
            <translation>LM+Starters</translation>
        </message>
        <message>
            <source>%Despunte</source>
            <translation>%Offcuts</translation>
        </message>
        <message>
            <source>Total ML</source>
            <translation>Total LM</translation>
        </message>
        <message>
            <source>Total Kg/Ud .</source>
            <translation>Total Kg/Unit .</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Barras 6 m.</source>
            <translation>6 m Bars.</translation>
        </message>
        <message>
            <source>Total Kgs.</source>
            <translation>Total Kgs.</translation>
        </message>
        <message>
            <source>Diam.</source>
            <comment>IDS_0</comment>
            <translation>Dia.</translation>
        </message>
        <message>
            <source>K/Ml</source>
            <translation>K/LM</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Introduzca la longitud de las barras (ML)</source>
            <comment>IDS_62</comment>
            <translation>Enter the length of the bars (LM)</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <comment>IDS_63</comment>
            <translation>KUVO Construction</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Fuentes</name>
        <message>
            <source>No se encuentra %1.
Haga doble clic para elegir una imagen JPG.</source>
            <translation>%1 cannot be found.
Double-click to choose a JPG image.</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 1&gt;</source>
            <translation>&lt;Type the footer for the reports here. Line 1&gt;</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 2&gt;</source>
            <translation>&lt;Type the footer for the reports here. Line 2&gt;</translation>
        </message>
        <message>
            <source>Configurar Pie de Página, Logo de Empresa y  Logo de Recibo</source>
            <translation>Set up Footer, Company Logo and  Receipt Logo</translation>
        </message>
        <message>
            <source>Logo de Empresa y Pie de página</source>
            <translation>Company Logo and Footer</translation>
        </message>
        <message>
            <source>Logo de Recibo</source>
            <translation>Receipt Logo</translation>
        </message>
        <message>
            <source>Márgenes</source>
            <translation>Margins</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 250x150 píxeles.</source>
            <translation>Double-click the logo to choose a JPG file.

The logo must be 250x150 pixels.</translation>
        </message>
        <message>
            <source>Escriba aqui el pie de página para todos los listados:</source>
            <translation>Type the footer for all reports here:</translation>
        </message>
        <message>
            <source>Línea 1</source>
            <translation>Line 1</translation>
        </message>
        <message>
            <source>Línea 2</source>
            <translation>Line 2</translation>
        </message>
        <message>
            <source>Desactivar Logo Empresa, Recibo y Pie de Página</source>
            <translation>Disable Company Logo, Receipt and Footer</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 100x300 píxeles.</source>
            <translation>Double-click the logo to choose a JPG file.

The logo must be 100x300 pixels.</translation>
        </message>
        <message>
            <source>Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones.</source>
            <translation>Enter the margins you want for printing budgets and progress certificates.</translation>
        </message>
        <message>
            <source>Margen Superior (mm)</source>
            <translation>Top Margin (mm)</translation>
        </message>
        <message>
            <source>Margen Inferior (mm)</source>
            <translation>Bottom Margin (mm)</translation>
        </message>
        <message>
            <source>Haga doble clic para elegir el logo de la empresa.</source>
            <translation>Double-click to choose the company logo.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No se han podido guardar los márgenes.</source>
            <translation>The margins could not be saved.</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Abrir imagen</source>
            <translation>Open image</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>JPG image (*.jpg)</translation>
        </message>
        <message>
            <source>No se puede leer la imagen %1.</source>
            <translation>The image %1 cannot be read.</translation>
        </message>
        <message>
            <source>No se puede guardar el logo en %1.</source>
            <translation>The logo cannot be saved in %1.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Menu</name>
        <message>
            <source>No se encuentra el archivo LogoEmpresa.jpg</source>
            <translation>The file LogoEmpresa.jpg cannot be found</translation>
        </message>
        <message>
            <source>No se encuentra el archivo LogoRecibo.jpg</source>
            <translation>The file LogoRecibo.jpg cannot be found</translation>
        </message>
        <message>
            <source>Impreso de Personal</source>
            <translation>Staff Form</translation>
        </message>
        <message>
            <source>Archivo de Perfil de Proyectos Vacio</source>
            <translation>Project Profile File Empty</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>This project is being used by another user.</translation>
        </message>
        <message>
            <source>No existe un diagrama de Gantt para el proyecto actual. Debe generarlo primero. </source>
            <translation>There is no Gantt chart for the current project. You must generate it first. </translation>
        </message>
        <message>
            <source>Configurar Impresora</source>
            <translation>Printer Setup</translation>
        </message>
        <message>
            <source>No se ha seleccionado ningún módem o no se encontro ningun módem </source>
            <translation>No modem has been selected or no modem was found </translation>
        </message>
        <message>
            <source> compatible con la norma 1, 2 o 2.0</source>
            <translation> compatible with class 1, 2 or 2.0</translation>
        </message>
        <message>
            <source>El manual no está disponible. Puede descargarlo en </source>
            <translation>The manual is not available. You can download it from </translation>
        </message>
        <message>
            <source>No se ha encontrado el archivo </source>
            <translation>Could not find the file </translation>
        </message>
        <message>
            <source>Debe rellenar todos los datos del campo.</source>
            <translation>You must fill in all the data in the field.</translation>
        </message>
        <message>
            <source>El valor introducido es inferior al mínimo previsto o superior al máximo previsto.</source>
            <translation>The value entered is below the expected minimum or above the expected maximum.</translation>
        </message>
        <message>
            <source>El valor introducido no es una fecha válida.</source>
            <translation>The value entered is not a valid date.</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad ...</source>
            <translation>Save Backup ...</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad ...</source>
            <translation>Restore Backup ...</translation>
        </message>
        <message>
            <source>Archivo de Obreros</source>
            <translation>Worker File</translation>
        </message>
        <message>
            <source>Archivo de Clientes</source>
            <translation>Customer File</translation>
        </message>
        <message>
            <source>Archivo de Proveedores</source>
            <translation>Supplier File</translation>
        </message>
        <message>
            <source>Archivo de Bancos</source>
            <translation>Bank File</translation>
        </message>
        <message>
            <source>Salir de Kuvo</source>
            <translation>Exit Kuvo</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Project Record</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>KUVO Budget</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>FIEBDC Budget</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>QUICK Budget</translation>
        </message>
        <message>
            <source>Certificaciones de Proyectos</source>
            <translation>Project Progress Certificates</translation>
        </message>
        <message>
            <source>Resumen de Facturas</source>
            <translation>Invoice Summary</translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <translation>Purchase Forecast and Proposal</translation>
        </message>
        <message>
            <source>Pedidos a Proveedores</source>
            <translation>Supplier Orders</translation>
        </message>
        <message>
            <source>Albaranes de Proveedores</source>
            <translation>Supplier Delivery Notes</translation>
        </message>
        <message>
            <source>Facturas de Proveedores</source>
            <translation>Supplier Invoices</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Warehouses</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Movimientos de Almacén</source>
            <translation>Warehouse Movements</translation>
        </message>
        <message>
            <source>Stocks en Obra o Almacén</source>
            <translation>Stock on Site or in Warehouse</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Time and Attendance</translation>
        </message>
        <message>
            <source>Impreso Presencia Personal</source>
            <translation>Staff Attendance Form</translation>
        </message>
        <message>
            <source>Control de Planning</source>
            <translation>Planning Control</translation>
        </message>
        <message>
            <source>Control de Incentivos</source>
            <translation>Incentive Control</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Labour Comparison</translation>
        </message>
        <message>
            <source>Comparativo de Materiales</source>
            <translation>Materials Comparison</translation>
        </message>
        <message>
            <source>Comparativo Económico</source>
            <translation>Financial Comparison</translation>
        </message>
        <message>
            <source>Control de Vencimientos</source>
            <translation>Due Payments Control</translation>
        </message>
        <message>
            <source>Control de Pagos a Personal</source>
            <translation>Staff Payments Control</translation>
        </message>
        <message>
            <source>Cuenta de Resultados</source>
            <translation>Profit and Loss Account</translation>
        </message>
        <message>
            <source>Cuentas Corrientes</source>
            <translation>Current Accounts</translation>
        </message>
        <message>
            <source>Cuentas IVA e IRPF</source>
            <translation>VAT and Income Tax Accounts</translation>
        </message>
        <message>
            <source>Contrato de CompraVenta</source>
            <translation>Sale and Purchase Contract</translation>
        </message>
        <message>
            <source>Contrato de Construcción</source>
            <translation>Construction Contract</translation>
        </message>
        <message>
            <source>Contrato de Cooperativa</source>
            <translation>Cooperative Contract</translation>
        </message>
        <message>
            <source>Ley de Colegios Profesionales</source>
            <translation>Professional Associations Act</translation>
        </message>
        <message>
            <source>Ley de Contratación</source>
            <translation>Public Procurement Act</translation>
        </message>
        <message>
            <source>Ley Ordenación de la Edificación</source>
            <translation>Building Regulation Act</translation>
        </message>
        <message>
            <source>Ley Seguridad y Salud</source>
            <translation>Health and Safety Act</translation>
        </message>
        <message>
            <source>Pliego Condiciones Generales</source>
            <translation>General Specifications</translation>
        </message>
        <message>
            <source>Modelo Pliego de Condiciones</source>
            <translation>Specifications Template</translation>
        </message>
        <message>
            <source>Modelo Seguridad y Salud</source>
            <translation>Health and Safety Template</translation>
        </message>
        <message>
            <source>Tabla de Acero</source>
            <translation>Steel Table</translation>
        </message>
        <message>
            <source>Configurar Pie de Página y Logos</source>
            <translation>Set up Footer and Logos</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Set up FaxModem</translation>
        </message>
        <message>
            <source>Configurar País, Moneda y Precios...</source>
            <translation>Set up Country, Currency and Prices...</translation>
        </message>
        <message>
            <source>Castellano</source>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>Catalán</source>
            <translation>Catalan</translation>
        </message>
        <message>
            <source>Euskera</source>
            <translation>Basque</translation>
        </message>
        <message>
            <source>Gallego</source>
            <translation>Galician</translation>
        </message>
        <message>
            <source>Inglés</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Portugués</source>
            <translation>Portuguese</translation>
        </message>
        <message>
            <source>Configurar Multiusuario...</source>
            <translation>Multi-user Setup...</translation>
        </message>
        <message>
            <source>Desactivar partes del Programa...</source>
            <translation>Disable Parts of the Program...</translation>
        </message>
        <message>
            <source>Importación Bases de Datos (.bc3)</source>
            <translation>Database Import (.bc3)</translation>
        </message>
        <message>
            <source>Restaurar Datos Versión Anterior...</source>
            <translation>Restore Previous Version Data...</translation>
        </message>
        <message>
            <source>Manual de Usuario</source>
            <translation>User Manual</translation>
        </message>
        <message>
            <source>Sabia que...</source>
            <translation>Did you know...</translation>
        </message>
        <message>
            <source>Acerca de KUVO ...</source>
            <translation>About KUVO ...</translation>
        </message>
        <message>
            <source>&amp;Archivos</source>
            <translation>&amp;Files</translation>
        </message>
        <message>
            <source>&amp;Cálculo Presupuestario</source>
            <translation>&amp;Budget Calculation</translation>
        </message>
        <message>
            <source>C&amp;ertificaciones</source>
            <translation>C&amp;ertificates</translation>
        </message>
        <message>
            <source>C&amp;ompras</source>
            <translation>P&amp;urchasing</translation>
        </message>
        <message>
            <source>A&amp;lmacenes</source>
            <translation>&amp;Warehouses</translation>
        </message>
        <message>
            <source>&amp;Seguimiento de Obra</source>
            <translation>&amp;Site Monitoring</translation>
        </message>
        <message>
            <source>Se&amp;guimiento Económico</source>
            <translation>Fi&amp;nancial Monitoring</translation>
        </message>
        <message>
            <source>&amp;Herramientas</source>
            <translation>&amp;Tools</translation>
        </message>
        <message>
            <source>Con&amp;tratos</source>
            <translation>Con&amp;tracts</translation>
        </message>
        <message>
            <source>&amp;Leyes y Normativas</source>
            <translation>&amp;Laws and Regulations</translation>
        </message>
        <message>
            <source>Configurar &amp;Idioma</source>
            <translation>Set &amp;Language</translation>
        </message>
        <message>
            <source>A&amp;yuda</source>
            <translation>&amp;Help</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Preview</name>
        <message>
            <source>Vista Preliminar</source>
            <translation>Print Preview</translation>
        </message>
        <message>
            <source>Primera página del listado</source>
            <translation>First page of the report</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>Página siguiente</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>Ultima página del listado</source>
            <translation>Last page of the report</translation>
        </message>
        <message>
            <source>Zoom para aumentar</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom para alejar</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Página Completa</source>
            <translation>Whole Page</translation>
        </message>
        <message>
            <source>Zoom al 100%</source>
            <translation>Zoom to 100%</translation>
        </message>
        <message>
            <source>Ancho de ventana</source>
            <translation>Window width</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Imprimir Listado</source>
            <translation>Print Report</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Enviar Listado por email</source>
            <translation>Send Report by e-mail</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Enviar Listado por Fax</source>
            <translation>Send Report by Fax</translation>
        </message>
        <message>
            <source>Exportar a Pdf</source>
            <translation>Export to Pdf</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Exportar a Texto</source>
            <translation>Export to Text</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Guardar listado</source>
            <translation>Save report</translation>
        </message>
        <message>
            <source>Guardar Fichero Fax</source>
            <translation>Save Fax File</translation>
        </message>
        <message>
            <source>Guarda el Fax para adjuntar a otro envío</source>
            <translation>Saves the Fax to attach to another transmission</translation>
        </message>
        <message>
            <source>Guardar Fichero Pdf</source>
            <translation>Save Pdf File</translation>
        </message>
        <message>
            <source>Guardar Fichero Excel</source>
            <translation>Save Excel File</translation>
        </message>
        <message>
            <source>Guardar Fichero Html</source>
            <translation>Save Html File</translation>
        </message>
        <message>
            <source>Guardar Fichero Texto</source>
            <translation>Save Text File</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Salir Vista Preliminar</source>
            <translation>Exit Print Preview</translation>
        </message>
        <message>
            <source>Generando Informe, Espere por favor...</source>
            <translation>Generating Report, Please wait...</translation>
        </message>
        <message>
            <source>Página: </source>
            <translation>Page: </translation>
        </message>
        <message>
            <source> de </source>
            <translation> of </translation>
        </message>
        <message>
            <source>Impresión </source>
            <translation>Print </translation>
        </message>
        <message>
            <source>Vista: +Zoom Página</source>
            <translation>View: +Zoom Page</translation>
        </message>
        <message>
            <source>Vista: -Zoom Página</source>
            <translation>View: -Zoom Page</translation>
        </message>
        <message>
            <source>Vista: Página Completa</source>
            <translation>View: Whole Page</translation>
        </message>
        <message>
            <source>Vista: Página 100%</source>
            <translation>View: Page 100%</translation>
        </message>
        <message>
            <source>Vista: Ancho de Ventana</source>
            <translation>View: Window Width</translation>
        </message>
        <message>
            <source>Imprimiendo el listado...</source>
            <translation>Printing the report...</translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>No e-mail service was found installed on the system.</translation>
        </message>
        <message>
            <source>Fichero adjunto en formato Pdf. </source>
            <translation>Attached file in Pdf format. </translation>
        </message>
        <message>
            <source>Puede descargar el visor gratuitamente en </source>
            <translation>You can download the viewer free of charge from </translation>
        </message>
        <message>
            <source>Exportando el listado...</source>
            <translation>Exporting the report...</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>No se puede guardar el listado como documento de fax: el servicio de fax no está disponible en esta instalación.</source>
            <translation>The report cannot be saved as a fax document: the fax service is not available in this installation.</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Acrobat Reader Documents (pdf)</translation>
        </message>
        <message>
            <source>Documentos HTML</source>
            <translation>HTML Documents</translation>
        </message>
        <message>
            <source>Microsoft Excel</source>
            <translation>Microsoft Excel</translation>
        </message>
        <message>
            <source>Imagen JPEG</source>
            <translation>JPEG Image</translation>
        </message>
        <message>
            <source>Metafile</source>
            <translation>Metafile</translation>
        </message>
        <message>
            <source>Windows Metafile</source>
            <translation>Windows Metafile</translation>
        </message>
        <message>
            <source>Documento de texto</source>
            <translation>Text document</translation>
        </message>
        <message>
            <source>Imagen BMP</source>
            <translation>BMP Image</translation>
        </message>
        <message>
            <source>Documento de Fax </source>
            <translation>Fax Document </translation>
        </message>
        <message>
            <source>Listado guardado en «%1».</source>
            <translation>Listing saved in “%1”.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TTipForm</name>
        <message>
            <source>Sabia que ...</source>
            <translation>Did you know ...</translation>
        </message>
        <message>
            <source>   Sabia que ...</source>
            <translation>   Did you know ...</translation>
        </message>
        <message>
            <source>No mostrar más ayudas al iniciar el programa</source>
            <translation>Do not show tips when the program starts</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>«%1» no tiene los campos id y Texto.</source>
            <translation>«%1» does not have the id and Texto fields.</translation>
        </message>
        <message>
            <source>No se pueden mostrar las ayudas.</source>
            <translation>The tips cannot be shown.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfProgressDialog</name>
        <message>
            <source>Procesando...</source>
            <translation>Processing...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfSendFax</name>
        <message>
            <source>Introduzca los datos necesarios para el envio del fax</source>
            <translation>Enter the details needed to send the fax</translation>
        </message>
        <message>
            <source>Comunicado:</source>
            <translation>Message:</translation>
        </message>
        <message>
            <source>Enviar Fax</source>
            <translation>Send Fax</translation>
        </message>
        <message>
            <source>Datos Fax</source>
            <translation>Fax Details</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Adjuntar</source>
            <translation>Attach</translation>
        </message>
        <message>
            <source>Adjuntar Fax</source>
            <translation>Attach Fax</translation>
        </message>
        <message>
            <source>Utilizar portada en el fax</source>
            <translation>Use a cover sheet on the fax</translation>
        </message>
        <message>
            <source>Imprimir resguardo de fax</source>
            <translation>Print fax receipt</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urgent</translation>
        </message>
        <message>
            <source>Para Revisar</source>
            <translation>For Review</translation>
        </message>
        <message>
            <source>Comentarios</source>
            <translation>Please Comment</translation>
        </message>
        <message>
            <source>Responder</source>
            <translation>Please Reply</translation>
        </message>
        <message>
            <source>Reciclar</source>
            <translation>Please Recycle</translation>
        </message>
        <message>
            <source>Enviar</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Portada</source>
            <translation>Cover Sheet</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Guardar fax para envio posterior</source>
            <translation>Save fax to send later</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Para:</source>
            <translation>To:</translation>
        </message>
        <message>
            <source>de:</source>
            <translation>from:</translation>
        </message>
        <message>
            <source>Fax:</source>
            <translation>Fax:</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Pages:</translation>
        </message>
        <message>
            <source>Teléfono:</source>
            <translation>Telephone:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Asunto:</source>
            <translation>Subject:</translation>
        </message>
        <message>
            <source>Informe actividad</source>
            <translation>Activity report</translation>
        </message>
        <message>
            <source>Hora:</source>
            <translation>Time:</translation>
        </message>
        <message>
            <source>No ha introducido el numero de fax.</source>
            <comment>IDS_31</comment>
            <translation>You have not entered the fax number.</translation>
        </message>
        <message>
            <source>El número de fax sólo puede contener los caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</source>
            <comment>IDS_32</comment>
            <translation>The fax number can only contain the characters '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</translation>
        </message>
        <message>
            <source>Finalizado: </source>
            <comment>IDS_18</comment>
            <translation>Finished: </translation>
        </message>
        <message>
            <source>El fax se envío correctamente.</source>
            <comment>IDS_17</comment>
            <translation>The fax was sent successfully.</translation>
        </message>
        <message>
            <source>Guardar Fax</source>
            <translation>Save Fax</translation>
        </message>
        <message>
            <source>Archivos Fax (*.tif)</source>
            <translation>Fax files (*.tif)</translation>
        </message>
        <message>
            <source>Página </source>
            <comment>IDS_41</comment>
            <translation>Page </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_42</comment>
            <translation> of </translation>
        </message>
        <message>
            <source>De:</source>
            <translation>From:</translation>
        </message>
        <message>
            <source>Telf:</source>
            <translation>Tel:</translation>
        </message>
        <message>
            <source>Para revisar</source>
            <translation>For review</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Hojas</source>
            <translation>Sheets</translation>
        </message>
        <message>
            <source>Duración</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>Identificación</source>
            <translation>Identification</translation>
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
            <translation>The copy holds things this program's data never has: %1.</translation>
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
            <translation>The file is a database, but not a copy of this program's data.</translation>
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
            <translation>The copy holds a statement this program's data never has: %1</translation>
        </message>
        <message>
            <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
            <translation>The file is a database copy, but not of this program's data.</translation>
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
        <name>kuvo::db::Dataset</name>
        <message>
            <source>Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos actuales: revíselos antes de cambiarlos.</source>
            <translation>Another user changed this record while it was shown. Its current data are shown now: check them before changing them.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::KeylessDataset</name>
        <message>
            <source>Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista.</source>
            <translation>Another user has changed or deleted this record. Open the list again.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::SqlDataset</name>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>The record you are trying to access has been deleted or changed by another user. Please try again. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::Listado</name>
        <message>
            <source>Comparativo de Mano de Obra. </source>
            <translation>Labour Comparison. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Capítulo:</source>
            <translation>Chapter:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>CHAPTER TOTAL: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormHorasTareas</name>
        <message>
            <source>Filtrar</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Ver en pantalla únicamente el capítulo seleccionado</source>
            <translation>Show only the selected chapter on screen</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Show the detail of the work done</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a specific project</translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Show the detail of the work done...</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlIncentivos</name>
        <message>
            <source>Control de Incentivos</source>
            <translation>Incentive Control</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Control de incentivos. </source>
            <translation>Incentive control. </translation>
        </message>
        <message>
            <source>Criterio de selección: </source>
            <translation>Selection criteria: </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation type="vanished"> Hourly Rates: SK = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation type="vanished">€, HE = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation type="vanished">€, LA = </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation type="vanished">Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation type="vanished">Operation</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation type="vanished">Granted Hours</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation type="vanished">Hours Used</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation type="vanished">Incentives</translation>
        </message>
        <message>
            <source>OP </source>
            <translation type="vanished">SK </translation>
        </message>
        <message>
            <source>AY </source>
            <translation type="vanished">HE </translation>
        </message>
        <message>
            <source>PE </source>
            <translation type="vanished">LA </translation>
        </message>
        <message>
            <source>Total </source>
            <translation type="vanished">Total </translation>
        </message>
        <message>
            <source>Capítulo:</source>
            <translation>Chapter:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>CHAPTER TOTAL: </translation>
        </message>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>PROJECT TOTAL: </translation>
        </message>
        <message>
            <source>* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora</source>
            <translation>* Incentives = (Granted Hours - Hours Used) * 0.7 * Hourly rate</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresencia</name>
        <message>
            <source>Horas de Presencia</source>
            <translation>Attendance Hours</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Overtime</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totals</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Attendance Control</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>H. Falta</source>
            <translation>Abs. H.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresenciaObrero</name>
        <message>
            <source>TOTAL OBRERO:</source>
            <translation>WORKER TOTAL:</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <comment>IDS_0</comment>
            <translation>Worker: </translation>
        </message>
        <message>
            <source>Categoría: </source>
            <comment>IDS_1</comment>
            <translation>Category: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresenciaProyecto</name>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>PROJECT TOTAL:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Project: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresencia</name>
        <message>
            <source>Resumen de Presencia</source>
            <translation>Attendance Summary</translation>
        </message>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>PROJECT TOTAL:</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>H. Extras</source>
            <translation>Overtime</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>T.Horas</source>
            <translation>T.Hours</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <translation>T.Amount</translation>
        </message>
        <message>
            <source>H. Falta</source>
            <translation>Abs. H.</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Project: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaProyecto</name>
        <message>
            <source>Obrero</source>
            <translation>Worker</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaReferencias</name>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraConsumos</name>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Labour Comparison</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Planned</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Used</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Productivity and Incidents</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Done?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Hours lost</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Yes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraIncidencias</name>
        <message>
            <source>Incidencias</source>
            <translation>Incidents</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Used</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>Productividad</source>
            <translation>Productivity</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Done?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Hours lost</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Yes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObImpresoPersonal</name>
        <message>
            <source>CONTROL PERSONAL</source>
            <translation>STAFF CONTROL</translation>
        </message>
        <message>
            <source>Control de Personal</source>
            <translation>Staff Control</translation>
        </message>
        <message>
            <source>Categoría: ___________</source>
            <translation>Category: ___________</translation>
        </message>
        <message>
            <source>Trabajador: ________________________________________</source>
            <translation>Worker: ________________________________________</translation>
        </message>
        <message>
            <source>NIF: ________________</source>
            <translation>Tax ID: ________________</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>E/S AM</source>
            <translation>In/Out AM</translation>
        </message>
        <message>
            <source>E/S PM</source>
            <translation>In/Out PM</translation>
        </message>
        <message>
            <source>NºHoras</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>P.Hora</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>H.Extras</source>
            <translation>Overtime</translation>
        </message>
        <message>
            <source>T.Faltas</source>
            <translation>Absences</translation>
        </message>
        <message>
            <source>TOTALES:</source>
            <translation>TOTALS:</translation>
        </message>
        <message>
            <source>Vº.Bº. Jefe de Obra</source>
            <translation>Approved Site Manager</translation>
        </message>
        <message>
            <source>Vº.Bº. Facultativo</source>
            <translation>Approved Supervisor</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaBuscar</name>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; All workers &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proyectos &gt;</source>
            <translation>&lt; All projects &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las referencias &gt;</source>
            <translation>&lt; All references &gt;</translation>
        </message>
        <message>
            <source>Selección de Fichas de Presencia</source>
            <translation>Attendance card selection</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Enter here the selection criteria you want.</translation>
        </message>
        <message>
            <source>Obrero:</source>
            <translation>Worker:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <translation>Reference:</translation>
        </message>
        <message>
            <source>Click para seleccionar un obrero concreto</source>
            <translation>Click to select a particular worker</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a particular project</translation>
        </message>
        <message>
            <source>Click para seleccionar una referencia concreta</source>
            <translation>Click to select a particular reference</translation>
        </message>
        <message>
            <source>Conjunto de Fichas de Presencia. Fecha Inicial y Final...</source>
            <translation>Set of attendance cards. First and last date...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>The selected project has no Gantt chart.</translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto</source>
            <translation>You must select a project</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo.</source>
            <translation>You must choose at least one selection criterion.</translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto: la fecha final no puede ser anterior a la inicial.</source>
            <translation>The date interval is not correct: the last date cannot be earlier than the first.</translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>All workers</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <translation>Worker: </translation>
        </message>
        <message>
            <source>. Todos los proyectos</source>
            <translation>. All projects</translation>
        </message>
        <message>
            <source>. Proyecto: </source>
            <translation>. Project: </translation>
        </message>
        <message>
            <source>. Todas las referencias</source>
            <translation>. All references</translation>
        </message>
        <message>
            <source>. Referencia: </source>
            <translation>. Reference: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaControl</name>
        <message>
            <source>Obrero:</source>
            <translation>Worker:</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>Tax ID:</translation>
        </message>
        <message>
            <source>P. Hora:</source>
            <translation>Rate:</translation>
        </message>
        <message>
            <source>P. H. Extra:</source>
            <translation>OT rate:</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Pulse este botón para modificar la ficha del obrero</source>
            <translation>Press this button to modify the worker's record</translation>
        </message>
        <message>
            <source>Ficha</source>
            <translation>Card</translation>
        </message>
        <message>
            <source>Descripción de obrero y proyecto</source>
            <translation>Worker and project</translation>
        </message>
        <message>
            <source>Horas de Presencia (Diu. o Noc.)</source>
            <translation>Hours present (Day or Night)</translation>
        </message>
        <message>
            <source>Horas Extras (Lab. o Fest.)</source>
            <translation>Overtime (Working day or Holiday)</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totals</translation>
        </message>
        <message>
            <source>Faltas de asistencia</source>
            <translation>Absences</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>In/Out AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>In/Out PM</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>D/N</source>
            <translation>D/N</translation>
        </message>
        <message>
            <source>P. Hora</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>In/Out OT</translation>
        </message>
        <message>
            <source>L/F</source>
            <translation>W/H</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>Total hrs</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>Total amount</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Todos los obreros. Todos los proyectos. Todas las referencias.</source>
            <translation>All workers. All projects. All references.</translation>
        </message>
        <message>
            <source>Control de Presencia. De %1 a %2. %3</source>
            <translation>Attendance Control. From %1 to %2. %3</translation>
        </message>
        <message>
            <source>No existen fichas de presencia para modificar en el archivo.</source>
            <translation>There are no attendance cards to modify.</translation>
        </message>
        <message>
            <source>Quiere borrar la ficha de presencia seleccionada?</source>
            <translation>Do you want to delete the selected attendance card?</translation>
        </message>
        <message>
            <source>No se ha podido borrar la ficha de presencia: %1</source>
            <translation>The attendance card could not be deleted: %1</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <translation>The list of results is empty. There is nothing to print.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaFicha</name>
        <message>
            <source>Accidente</source>
            <translation>Accident</translation>
        </message>
        <message>
            <source>Enfermedad</source>
            <translation>Illness</translation>
        </message>
        <message>
            <source>Festividad</source>
            <translation>Holiday</translation>
        </message>
        <message>
            <source>Justificada</source>
            <translation>Justified</translation>
        </message>
        <message>
            <source>Sin justificar</source>
            <translation>Unjustified</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Horas Presencia</source>
            <translation>Hours present</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>In/Out AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>In/Out PM</translation>
        </message>
        <message>
            <source>Diu. / Noc.</source>
            <translation>Day / Night</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Hourly rate</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Overtime</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>In/Out OT</translation>
        </message>
        <message>
            <source>Lab. / Fest.</source>
            <translation>Work. / Hol.</translation>
        </message>
        <message>
            <source>Nº H. Extras</source>
            <translation>Overtime hrs</translation>
        </message>
        <message>
            <source>P. H. Extra</source>
            <translation>OT rate</translation>
        </message>
        <message>
            <source>Desplazamientos y viajes</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>Nº H. Viajes</source>
            <translation>Travel hrs</translation>
        </message>
        <message>
            <source>Absentismo</source>
            <translation>Absenteeism</translation>
        </message>
        <message>
            <source>Tipo de Falta</source>
            <translation>Absence kind</translation>
        </message>
        <message>
            <source>Nº H. Falta</source>
            <translation>Absence hrs</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de presencia del obrero</source>
            <translation>Type here the worker's attendance card</translation>
        </message>
        <message>
            <source>Seleccionar obrero</source>
            <translation>Select worker</translation>
        </message>
        <message>
            <source>Seleccionar proyecto</source>
            <translation>Select project</translation>
        </message>
        <message>
            <source>Seleccionar referencia</source>
            <translation>Select reference</translation>
        </message>
        <message>
            <source>Ficha de presencia creada</source>
            <translation>Attendance card created</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Creando Fichas de Presencia...</source>
            <translation>Creating attendance cards...</translation>
        </message>
        <message>
            <source>Editando Ficha de Presencia...</source>
            <translation>Editing attendance card...</translation>
        </message>
        <message>
            <source>Consultando Ficha de Presencia...</source>
            <translation>Viewing attendance card...</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>The selected project has no Gantt chart.</translation>
        </message>
        <message>
            <source>Debe indicar los datos de obrero, proyecto y referencia de proyecto.</source>
            <translation>You must give the worker, the project and the project reference.</translation>
        </message>
        <message>
            <source>Como mínimo, una de las cifras de horas debe tener un valor superior a cero.</source>
            <translation>At least one of the hour figures must be greater than zero.</translation>
        </message>
        <message>
            <source>Los datos de horas no permiten valores negativos.</source>
            <translation>Hour figures cannot be negative.</translation>
        </message>
        <message>
            <source>El valor del precio hora debe ser mayor o igual a cero.</source>
            <translation>The hourly price must be zero or more.</translation>
        </message>
        <message>
            <source>Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.</source>
            <translation>An attendance card with this date, worker, project and reference already exists.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha de presencia: %1</source>
            <translation>The attendance card could not be saved: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaIncentivos</name>
        <message>
            <source>Preparando cifras de incentivos... </source>
            <translation>Preparing incentive figures... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los incentivos. </source>
            <translation>The current project has no Gantt chart. Generate it before analysing the incentives. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>You can only select projects that have a Gantt chart. </translation>
        </message>
        <message>
            <source>Control de incentivos. Todos los capítulos. </source>
            <translation>Incentive control. All chapters. </translation>
        </message>
        <message>
            <source>Control de incentivos. Capítulo: </source>
            <translation>Incentive control. Chapter: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>There are no tasks whose work done can be shown. </translation>
        </message>
        <message>
            <source>Precios hora: </source>
            <translation>Hourly rates: </translation>
        </message>
        <message>
            <source>OP = </source>
            <translation>SK = </translation>
        </message>
        <message>
            <source>AY = </source>
            <translation>HE = </translation>
        </message>
        <message>
            <source>PE = </source>
            <translation>LA = </translation>
        </message>
        <message>
            <source>Incentivo = Horas ahorradas * 0.7 * Precio Hora</source>
            <translation>Incentive = Hours saved * 0.7 * Hourly Rate</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Granted Hours</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hours Used</translation>
        </message>
        <message>
            <source>Horas Ahorradas</source>
            <translation>Hours Saved</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentives</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>SK</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>HE</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>LA</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Hours</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaListados</name>
        <message>
            <source>Listados de Presencia</source>
            <translation>Attendance Listings</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the listing you want to view</translation>
        </message>
        <message>
            <source>Control de Presencia por Obrero</source>
            <translation>Attendance Control by Worker</translation>
        </message>
        <message>
            <source>Control de Presencia por Proyecto</source>
            <translation>Attendance Control by Project</translation>
        </message>
        <message>
            <source>Resumen por Proyecto</source>
            <translation>Summary by Project</translation>
        </message>
        <message>
            <source>Resumen por Referencias</source>
            <translation>Summary by References</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Options:</translation>
        </message>
        <message>
            <source>Semanal</source>
            <comment>IDS_8</comment>
            <translation>Weekly</translation>
        </message>
        <message>
            <source>Quincenal</source>
            <comment>IDS_18</comment>
            <translation>Fortnightly</translation>
        </message>
        <message>
            <source>Mensual</source>
            <comment>IDS_13</comment>
            <translation>Monthly</translation>
        </message>
        <message>
            <source>Referencias</source>
            <comment>IDS_31</comment>
            <translation>References</translation>
        </message>
        <message>
            <source>Imprimir Observaciones</source>
            <translation>Print Remarks</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Control de Presencia.</source>
            <comment>IDS_6</comment>
            <translation>Attendance Control.</translation>
        </message>
        <message>
            <source>Criterio de selección:</source>
            <comment>IDS_7</comment>
            <translation>Selection criteria:</translation>
        </message>
        <message>
            <source>Semana:</source>
            <comment>IDS_9</comment>
            <translation>Week:</translation>
        </message>
        <message>
            <source>Total Semana:</source>
            <comment>IDS_12</comment>
            <translation>Week Total:</translation>
        </message>
        <message>
            <source>Quincena:</source>
            <comment>IDS_19</comment>
            <translation>Fortnight:</translation>
        </message>
        <message>
            <source>Total Quincena:</source>
            <comment>IDS_22</comment>
            <translation>Fortnight Total:</translation>
        </message>
        <message>
            <source>Mes:</source>
            <comment>IDS_14</comment>
            <translation>Month:</translation>
        </message>
        <message>
            <source>Total Mes:</source>
            <comment>IDS_17</comment>
            <translation>Month Total:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_33</comment>
            <translation>Reference:</translation>
        </message>
        <message>
            <source>Total Referencia:</source>
            <comment>IDS_34</comment>
            <translation>Reference Total:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObra</name>
        <message>
            <source>Obteniendo cifras de Mano de Obra... </source>
            <translation>Getting labour figures... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. </source>
            <translation>The current project has no Gantt chart. </translation>
        </message>
        <message>
            <source>Debe generarlo antes de poder analizar la Mano de Obra. </source>
            <translation>Generate it before analysing the labour. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>You can only select projects that have a Gantt chart. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Todos los capítulos. </source>
            <translation>Labour Comparison. All chapters. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Capítulo: </source>
            <translation>Labour Comparison. Chapter: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>There are no tasks whose work done can be shown. </translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidents</translation>
        </message>
        <message>
            <source>Haga click aquí para ver o modificar incidencias y/o el estado del capítulo</source>
            <translation>Click here to view or change the incidents and/or the chapter's state</translation>
        </message>
        <message>
            <source>Horas y Días Previstos</source>
            <translation>Planned Hours and Days</translation>
        </message>
        <message>
            <source>Horas y Días Empleados</source>
            <translation>Hours and Days Used</translation>
        </message>
        <message>
            <source>Tiempo Consumido</source>
            <translation>Time Used</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Productivity and Incidents</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>SK</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>HE</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>LA</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Hours</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>% Horas</source>
            <translation>% Hours</translation>
        </message>
        <message>
            <source>% Días</source>
            <translation>% Days</translation>
        </message>
        <message>
            <source>Finalizado?</source>
            <translation>Finished?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>T. Perdidas</source>
            <translation>T. Lost</translation>
        </message>
        <message>
            <source>Velocidad de trabajo: Muy Buena (v &gt;= 85 color verde), Buena (85 &gt; v &gt;= 75 amarillo), Deficiente (75 &gt; v rojo)</source>
            <translation>Work speed: Very Good (v &gt;= 85 green), Good (85 &gt; v &gt;= 75 yellow), Deficient (75 &gt; v red)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraFicha</name>
        <message>
            <source>Editando incidencias y estado de finalización... </source>
            <translation>Editing incidents and finished state... </translation>
        </message>
        <message>
            <source>Consultando incidencias y estado de finalización... </source>
            <translation>Viewing incidents and finished state... </translation>
        </message>
        <message>
            <source>Escriba aquí la información relacionada con las incidencias</source>
            <translation>Type here the information about the incidents</translation>
        </message>
        <message>
            <source>Nº de Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Absentismo (ABS)</source>
            <translation>Absenteeism (ABS)</translation>
        </message>
        <message>
            <source>Paro por falta de material (PFM)</source>
            <translation>Stop for lack of material (PFM)</translation>
        </message>
        <message>
            <source>Cambios de unidad de trabajo (CUT)</source>
            <translation>Work unit changes (CUT)</translation>
        </message>
        <message>
            <source>Esperas de asignación de trabajo (EAT)</source>
            <translation>Waiting for work assignment (EAT)</translation>
        </message>
        <message>
            <source>Falta de suministro eléctrico (FSE)</source>
            <translation>Power supply failure (FSE)</translation>
        </message>
        <message>
            <source>Paro por inclemencias del tiempo (PIT)</source>
            <translation>Stop for bad weather (PIT)</translation>
        </message>
        <message>
            <source>Total Horas Perdidas</source>
            <translation>Total Hours Lost</translation>
        </message>
        <message>
            <source>Tarea Finalizada</source>
            <translation>Task Finished</translation>
        </message>
        <message>
            <source>Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v &lt; 75).</source>
            <translation>Marking a task finished gives its work speed, which tells whether the labour yield is good (v = 100), normal (v = 75) or deficient (v &lt; 75).</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tarea no localizada. No se pueden mostrar las incidencias. </source>
            <translation>Task not found. The incidents cannot be shown. </translation>
        </message>
        <message>
            <source>No puede indicar valores negativos en ninguno de los apartados. </source>
            <translation>None of the figures may be negative. </translation>
        </message>
        <message>
            <source>No se han podido guardar las incidencias: %1</source>
            <translation>The incidents could not be saved: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraListados</name>
        <message>
            <source>Listados de Comparativo de Mano de Obra</source>
            <translation>Labour Comparison Listings</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the listing to view</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Labour Comparison</translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidents</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::gantt::TimeBar</name>
        <message>
            <source>Años y meses.</source>
            <translation>Years and months.</translation>
        </message>
        <message>
            <source>Meses y semanas.</source>
            <translation>Months and weeks.</translation>
        </message>
        <message>
            <source>Meses y dias.</source>
            <translation>Months and days.</translation>
        </message>
    </context>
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
        <name>kuvo::office::DataPacket</name>
        <message>
            <source>está vacío</source>
            <translation>is empty</translation>
        </message>
        <message>
            <source>no contiene ningún elemento</source>
            <translation>contains no elements</translation>
        </message>
        <message>
            <source>no es un paquete de datos (el elemento raíz es «%1»)</source>
            <translation>is not a data packet (the root element is «%1»)</translation>
        </message>
        <message>
            <source>las filas llegan antes que la lista de campos</source>
            <translation>the rows come before the list of fields</translation>
        </message>
        <message>
            <source>no tiene la sección METADATA con la lista de campos</source>
            <translation>does not have the METADATA section with the list of fields</translation>
        </message>
        <message>
            <source>El paquete de datos</source>
            <translation>The data packet</translation>
        </message>
        <message>
            <source>, línea %1</source>
            <translation>, line %1</translation>
        </message>
        <message>
            <source>un campo no tiene nombre (attrname)</source>
            <translation>a field has no name (attrname)</translation>
        </message>
        <message>
            <source>la lista de campos está vacía</source>
            <translation>the list of fields is empty</translation>
        </message>
        <message>
            <source>fila %1, campo «%2»: «%3» no es un valor de tipo %4</source>
            <translation>row %1, field «%2»: «%3» is not a value of type %4</translation>
        </message>
        <message>
            <source>No se encuentra el archivo «%1».</source>
            <translation>The file «%1» cannot be found.</translation>
        </message>
        <message>
            <source>No se puede abrir el archivo «%1»: %2.</source>
            <translation>The file «%1» cannot be opened: %2.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>The file “%1” cannot be written: %2.</translation>
        </message>
        <message>
            <source>una fila no está bien formada</source>
            <translation>a row is not well formed</translation>
        </message>
    </context>
    <context>
        <name>kuvo::office::Workbook</name>
        <message>
            <source>El libro «%1» tiene más de %2 celdas: no se puede leer.</source>
            <translation>The workbook «%1» has more than %2 cells: it cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::GeneracionPlan</name>
        <message>
            <source>Duración mínima de la OBRA</source>
            <translation>Minimum duration of the WORKS</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <translation>Planned duration of the WORKS</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <translation>Maximum duration of the WORKS</translation>
        </message>
        <message>
            <source>Debe indicar un nº de obreros o un nº de días y calcular la planificación</source>
            <translation>Enter a number of workers or a number of days and calculate the planning</translation>
        </message>
        <message>
            <source>antes de visualizar el gráfico de las tareas a realizar. </source>
            <translation>before viewing the chart of the tasks to carry out. </translation>
        </message>
        <message>
            <source>Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? </source>
            <translation>A Gantt chart of this project already exists. Do you want to generate it again? </translation>
        </message>
        <message>
            <source>Generando diagrama de Gantt...</source>
            <translation>Generating Gantt chart...</translation>
        </message>
        <message>
            <source>No se ha podido generar el planning; el planning anterior se conserva.</source>
            <translation>The plan could not be generated; the previous plan is kept.</translation>
        </message>
        <message>
            <source>El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos filas (capítulos o unidades de obra) y genérelo de nuevo.</source>
            <translation>The plan would need %1 tasks and a plan holds at most %2. Show a level with fewer rows (chapters or work units) and generate it again.</translation>
        </message>
        <message>
            <source>Este capítulo no está contemplado. </source>
            <translation>This chapter is not provided for. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDesplazarCapUObra</name>
        <message>
            <source>Nueva fecha de inicio de capítulo o unidad de obra</source>
            <translation>New start date of chapter or work unit</translation>
        </message>
        <message>
            <source>Seleccione una nueva fecha de inicio </source>
            <translation>Select a new start date </translation>
        </message>
        <message>
            <source>Nueva fecha de inicio:</source>
            <translation>New start date:</translation>
        </message>
        <message>
            <source>Desplazar todos los capítulos con fecha de inicio igual o mayor</source>
            <translation>Shift every chapter starting on or after that date</translation>
        </message>
        <message>
            <source>Con esta opción, el proceso recalculará también la fecha de inicio de</source>
            <translation>With this option the process also recalculates the start date of</translation>
        </message>
        <message>
            <source>todas las tareas posteriores a la que se le aplica el cambio de fecha.</source>
            <translation>every task after the one whose date is changed.</translation>
        </message>
        <message>
            <source>NO desplazar los capítulos con fecha de inicio igual o mayor</source>
            <translation>Do NOT shift the chapters starting on or after that date</translation>
        </message>
        <message>
            <source>Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que</source>
            <translation>Only the start date of the chapter or work unit you</translation>
        </message>
        <message>
            <source>ha seleccionado.</source>
            <translation>selected will change.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDiagramaGantt</name>
        <message>
            <source>Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. </source>
            <comment>IDS_288</comment>
            <translation>The duration lines change automatically. You cannot change them by hand. </translation>
        </message>
        <message>
            <source>ID: </source>
            <translation>ID: </translation>
        </message>
        <message>
            <source>Inicio: </source>
            <comment>IDS_90</comment>
            <translation>Start: </translation>
        </message>
        <message>
            <source>Final: </source>
            <comment>IDS_92</comment>
            <translation>End: </translation>
        </message>
        <message>
            <source>Diagrama de Gantt</source>
            <comment>IDS_60</comment>
            <translation>Gantt chart</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Show:</translation>
        </message>
        <message>
            <source>Escala:</source>
            <translation>Scale:</translation>
        </message>
        <message>
            <source>Cambiar la fecha de inicio del proyecto</source>
            <translation>Change the project start date</translation>
        </message>
        <message>
            <source>Desplazar en el tiempo un capítulo completo</source>
            <translation>Shift a whole chapter in time</translation>
        </message>
        <message>
            <source>Ver solamente el capitulo seleccionado</source>
            <translation>Show only the selected chapter</translation>
        </message>
        <message>
            <source>Mostrar información de recursos humanos</source>
            <translation>Show the human resources</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to choose a project</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Show the work done in detail</translation>
        </message>
        <message>
            <source>Personalizar la escala temporal de visualización del diagrama de Gantt</source>
            <translation>Customise the time scale of the Gantt chart</translation>
        </message>
        <message>
            <source>Definida por el usuario.</source>
            <translation>User defined.</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_61</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Capítulos</source>
            <comment>IDS_300</comment>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <comment>IDS_301</comment>
            <translation>Work units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <comment>IDS_302</comment>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_54</comment>
            <translation>Attendance Year %1 Hours = %2 Hours x 365 Calendar Days</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_55</comment>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>El nº de proyecto no puede ser cero.</source>
            <comment>IDS_57</comment>
            <translation>The project number cannot be zero.</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <comment>IDS_98</comment>
            <translation>Maximum duration of the WORKS</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <comment>IDS_97</comment>
            <translation>Planned duration of the WORKS</translation>
        </message>
        <message>
            <source>Duración mínima de la OBRA</source>
            <comment>IDS_96</comment>
            <translation>Minimum duration of the WORKS</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Dias prev.</source>
            <translation>Planned days</translation>
        </message>
        <message>
            <source>Inicio</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Dias reales</source>
            <translation>Actual days</translation>
        </message>
        <message>
            <source>El filtrado puede hacerse sólo sobre tareas con desglose asociado.</source>
            <comment>IDS_212</comment>
            <translation>Only tasks that have a breakdown can be filtered on.</translation>
        </message>
        <message>
            <source>Sólo puede filtrar por capítulos. </source>
            <comment>IDS_213</comment>
            <translation>You can filter on chapters only. </translation>
        </message>
        <message>
            <source>Nº Op</source>
            <translation>No. Sk</translation>
        </message>
        <message>
            <source>Nº Ay</source>
            <translation>No. He</translation>
        </message>
        <message>
            <source>Nº Pe</source>
            <translation>No. La</translation>
        </message>
        <message>
            <source>La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.</source>
            <comment>IDS_176</comment>
            <translation>You can move the selected task directly on the chart or in the list.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <comment>IDS_242</comment>
            <translation>You can only choose projects that have a Gantt chart. </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <comment>IDS_156</comment>
            <translation>There are no tasks whose work done could be shown. </translation>
        </message>
        <message>
            <source>La fecha final debe ser superior a la inicial. </source>
            <comment>IDS_120</comment>
            <translation>The end date must be later than the start date. </translation>
        </message>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_130</comment>
            <translation>"Year" yyyy</translation>
        </message>
        <message>
            <source>Unidad de obra: </source>
            <comment>IDS_177</comment>
            <translation>Work unit: </translation>
        </message>
        <message>
            <source>Capítulo: </source>
            <comment>IDS_179</comment>
            <translation>Chapter: </translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial de la Unidad de Obra</source>
            <comment>IDS_178</comment>
            <translation>Choose the start date of the work unit</translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial del Capítulo</source>
            <comment>IDS_180</comment>
            <translation>Choose the start date of the chapter</translation>
        </message>
        <message>
            <source>Nueva fecha de inicio de proyecto. </source>
            <comment>IDS_169</comment>
            <translation>New project start date. </translation>
        </message>
        <message>
            <source>, </source>
            <comment>IDS_165</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Show the work done in detail...</translation>
        </message>
        <message>
            <source>Sólo lectura: el diagrama está en uso en otro puesto.</source>
            <translation>Read only: the chart is in use at another workstation.</translation>
        </message>
        <message>
            <source>Sólo lectura: con la vista «%1» no se pueden modificar las tareas.</source>
            <translation>Read only: the tasks cannot be changed in the view «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormEscalaTemporal</name>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_0</comment>
            <translation>"Year" yyyy</translation>
        </message>
        <message>
            <source>Escala temporal</source>
            <translation>Time scale</translation>
        </message>
        <message>
            <source>Seleccione la escala temporal deseada</source>
            <translation>Select the time scale you want</translation>
        </message>
        <message>
            <source>Mostrar por:</source>
            <translation>Show by:</translation>
        </message>
        <message>
            <source>y por:</source>
            <translation>and by:</translation>
        </message>
        <message>
            <source>Anchura:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Ejemplo:</source>
            <translation>Sample:</translation>
        </message>
        <message>
            <source>Años</source>
            <translation>Years</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Months</translation>
        </message>
        <message>
            <source>Semanas</source>
            <translation>Weeks</translation>
        </message>
        <message>
            <source>Dias</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormImprimirGantt</name>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Impresora</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>Intervalo de páginas</source>
            <translation>Page range</translation>
        </message>
        <message>
            <source>Número de páginas</source>
            <translation>Number of pages</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Properties</translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Properties</translation>
        </message>
        <message>
            <source>Número de copias:</source>
            <translation>Number of copies:</translation>
        </message>
        <message>
            <source>Intercalar</source>
            <translation>Collate</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Pages:</translation>
        </message>
        <message>
            <source>Por ejemplo: 1-3, 5</source>
            <translation>For example: 1-3, 5</translation>
        </message>
        <message>
            <source>Lista</source>
            <translation>List</translation>
        </message>
        <message>
            <source>Gantt</source>
            <translation>Gantt</translation>
        </message>
        <message>
            <source>A lo ancho:</source>
            <translation>Across:</translation>
        </message>
        <message>
            <source>A lo alto:</source>
            <translation>Down:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Vista previa...</source>
            <translation>Preview...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>El intervalo de páginas no es válido: indique páginas de la 1 a la %1, como 1-3, 5.</source>
            <translation>The page range is not valid: give pages from 1 to %1, such as 1-3, 5.</translation>
        </message>
        <message>
            <source>Preparando listado...</source>
            <comment>IDS_0</comment>
            <translation>Preparing listing...</translation>
        </message>
        <message>
            <source>No se ha podido imprimir: %1</source>
            <translation>Could not print: %1</translation>
        </message>
        <message>
            <source>Fichero PDF</source>
            <translation>PDF file</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Acrobat Reader Documents (pdf)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormPresenciaTrabajos</name>
        <message>
            <source>Fichas de Presencia de los Trabajos Realizados...</source>
            <translation>Attendance Cards of the Work Done...</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hours Spent</translation>
        </message>
        <message>
            <source>Fichas de presencia de los trabajos realizados</source>
            <translation>Attendance cards of the work done</translation>
        </message>
        <message>
            <source>Comparativa de los tiempos previstos y reales</source>
            <translation>Planned and actual times compared</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Planned</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Desviación</source>
            <translation>Deviation</translation>
        </message>
        <message>
            <source>Fecha Inicio:</source>
            <translation>Start Date:</translation>
        </message>
        <message>
            <source>Fecha Final:</source>
            <translation>End Date:</translation>
        </message>
        <message>
            <source>TOTAL DÍAS:</source>
            <translation>TOTAL DAYS:</translation>
        </message>
        <message>
            <source>Horas Totales de Operario:</source>
            <translation>Total Skilled Worker Hours:</translation>
        </message>
        <message>
            <source>Horas Totales de Ayudante:</source>
            <translation>Total Helper Hours:</translation>
        </message>
        <message>
            <source>Horas Totales de Peón:</source>
            <translation>Total Labourer Hours:</translation>
        </message>
        <message>
            <source>TOTAL HORAS:</source>
            <translation>TOTAL HOURS:</translation>
        </message>
        <message>
            <source>Todas las fichas</source>
            <translation>All cards</translation>
        </message>
        <message>
            <source>Horas de Operario</source>
            <translation>Skilled Worker Hours</translation>
        </message>
        <message>
            <source>Horas de Ayudante</source>
            <translation>Helper Hours</translation>
        </message>
        <message>
            <source>Horas de Peón</source>
            <translation>Labourer Hours</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source> días</source>
            <comment>IDS_1</comment>
            <translation> days</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacion</name>
        <message>
            <source>Planificar</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Fecha de Inicio de Proyecto:</source>
            <translation>Project Start Date:</translation>
        </message>
        <message>
            <source>Planificación Automática</source>
            <translation>Automatic Planning</translation>
        </message>
        <message>
            <source>Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo predecesor, según el orden habitual de ejecución de la obra.</source>
            <translation>Each chapter starts when the given part of its preceding chapter has elapsed, in the usual order of building work.</translation>
        </message>
        <message>
            <source>Planificación Lineal</source>
            <translation>Linear Planning</translation>
        </message>
        <message>
            <source>Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto.</source>
            <translation>The chapters are carried out one after another, in the order of the budget.</translation>
        </message>
        <message>
            <source>Planificación Manual</source>
            <translation>Manual Planning</translation>
        </message>
        <message>
            <source>Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el diagrama de Gantt.</source>
            <translation>Every chapter starts on the project start day; they are then adjusted in the Gantt chart.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacionRapido</name>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Seleccione el tipo de planificación deseado</source>
            <translation>Select the planning type you want</translation>
        </message>
        <message>
            <source>Capítulo USUARIO</source>
            <translation>USER chapter</translation>
        </message>
        <message>
            <source>Capítulo KUVO</source>
            <translation>KUVO chapter</translation>
        </message>
        <message>
            <source>&lt;Seleccione el capítulo KUVO asociado&gt;</source>
            <comment>IDS_0</comment>
            <translation>&lt;Select the associated KUVO chapter&gt;</translation>
        </message>
        <message>
            <source>Debe indicar la relación para todos los capítulos. </source>
            <comment>IDS_1</comment>
            <translation>You must give the relation for every chapter. </translation>
        </message>
        <message>
            <source>Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos seleccionar esta opción.</source>
            <translation>With this option KUVO plans automatically from a system of priorities and preset precedences between chapters. If you can enlarge the workforce as the different jobs overlap, we recommend this option.</translation>
        </message>
        <message>
            <source>Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la nomenclatura propia de KUVO.</source>
            <translation>This type of planning needs each chapter you defined to be associated with KUVO's own nomenclature.</translation>
        </message>
        <message>
            <source>Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la opción recomendada.</source>
            <translation>If the project will be carried out without any change in the workforce, this is the recommended option.</translation>
        </message>
        <message>
            <source>Si quiere establecer el orden de ejecución de las tareas personalmente, puede realizarlo mediante esta opción.</source>
            <translation>If you want to set the order in which the tasks are carried out yourself, you can do so with this option.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TSelectPreuMobraForm</name>
        <message>
            <source>Precios de Mano de Obra</source>
            <translation>Labour Prices</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Enter here the information for calculating the project's cost price per hour.</translation>
        </message>
        <message>
            <source>Precio Hora Operario</source>
            <translation>Skilled Worker Hour Price</translation>
        </message>
        <message>
            <source>Precio Hora Ayudante</source>
            <translation>Helper Hour Price</translation>
        </message>
        <message>
            <source>Precio Hora Peón</source>
            <translation>Labourer Hour Price</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>El precio por hora no puede ser negativo.</source>
            <translation>The hour price cannot be negative.</translation>
        </message>
        <message>
            <source>Si no introduce precios para cada tipo de obrero, Kuvo NO podrá </source>
            <translation>Unless you enter prices for every kind of worker, Kuvo will NOT be able to </translation>
        </message>
        <message>
            <source>calcular valores estimativos de la planificación.</source>
            <translation>calculate estimated planning figures.</translation>
        </message>
        <message>
            <source>¿Quiere utilizar estos precios?</source>
            <translation>Do you want to use these prices?</translation>
        </message>
        <message>
            <source>No se han podido pasar los precios a las líneas del presupuesto; el presupuesto no ha cambiado.</source>
            <translation>The prices could not be passed to the budget lines; the budget has not changed.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanificacion</name>
        <message>
            <source>Planificación, Recursos Humanos y Contratación</source>
            <translation>Planning, Human Resources and Hiring</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Base Units</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Turn Filter On / Off</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Generar Planning</source>
            <translation>Generate Plan</translation>
        </message>
        <message>
            <source>Genera y muestra en pantalla el gráfico de planificación asociado</source>
            <translation>Generates and shows the associated planning chart</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Tiempo en </source>
            <comment>IDS_97</comment>
            <translation>Time in </translation>
        </message>
        <message>
            <source>Días Corregidos a Velocidad 75 y 100</source>
            <translation>Days Corrected to Speed 75 and 100</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 75</source>
            <translation>No. Workers Speed 75</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 100</source>
            <translation>No. Workers Speed 100</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>T.M.L.</source>
            <translation>L.T.</translation>
        </message>
        <message>
            <source>TML 75</source>
            <translation>LT 75</translation>
        </message>
        <message>
            <source>TML 100</source>
            <translation>LT 100</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Share</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planning</translation>
        </message>
        <message>
            <source>Planificar por Categorías</source>
            <translation>Plan by Categories</translation>
        </message>
        <message>
            <source>Planificar por nº Obreros:</source>
            <translation>Plan by No. of Workers:</translation>
        </message>
        <message>
            <source>Planificar por Días:</source>
            <translation>Plan by Days:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>Calcular por Categoria</source>
            <translation>Calculate by Category</translation>
        </message>
        <message>
            <source>Calcular por Nº de Obreros</source>
            <translation>Calculate by No. of Workers</translation>
        </message>
        <message>
            <source>Calcular por Total Días</source>
            <translation>Calculate by Total Days</translation>
        </message>
        <message>
            <source>Contratación de Obreros según la Velocidad de Trabajo</source>
            <translation>Hiring of Workers by Working Speed</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 75</source>
            <translation>No. of workers Sp. 75</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 100</source>
            <translation>No. of workers Sp. 100</translation>
        </message>
        <message>
            <source>Días V75 / V100</source>
            <translation>Days S75 / S100</translation>
        </message>
        <message>
            <source>Mostrando Planificación...</source>
            <comment>IDS_98</comment>
            <translation>Showing Planning...</translation>
        </message>
        <message>
            <source>Días proyecto: %1</source>
            <translation>Project days: %1</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_0</comment>
            <translation>Attendance Year %1 Hours = %2 Hours x 365 Calendar Days</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_332</comment>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad </source>
            <comment>IDS_456</comment>
            <translation>The granted times (L.T.) at speed 75 and the optimum ones at speed </translation>
        </message>
        <message>
            <source>100 se han establecido según el método BEDAUX (Horas centesimal).</source>
            <comment>IDS_457</comment>
            <translation>100 follow the BEDAUX method (centesimal hours).</translation>
        </message>
        <message>
            <source>Imprimir Planificación</source>
            <comment>IDS_445</comment>
            <translation>Print Planning</translation>
        </message>
        <message>
            <source>Imprimir Recursos Humanos</source>
            <comment>IDS_446</comment>
            <translation>Print Human Resources</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_447</comment>
            <translation>Short Text</translation>
        </message>
        <message>
            <source>Recursos Humanos</source>
            <comment>IDS_449</comment>
            <translation>Human Resources</translation>
        </message>
        <message>
            <source>Planificación</source>
            <comment>IDS_448</comment>
            <translation>Planning</translation>
        </message>
        <message>
            <source>       Días Corregidos a Velocidad 75 y 100</source>
            <comment>IDS_413</comment>
            <translation>       Days Corrected to Speed 75 and 100</translation>
        </message>
        <message>
            <source>TML75</source>
            <comment>IDS_429</comment>
            <translation>LT75</translation>
        </message>
        <message>
            <source>TML100</source>
            <comment>IDS_434</comment>
            <translation>LT100</translation>
        </message>
        <message>
            <source>%R</source>
            <comment>IDS_439</comment>
            <translation>%S</translation>
        </message>
        <message>
            <source>          Nº Obreros Velocidad 75</source>
            <comment>IDS_334</comment>
            <translation>          No. Workers Speed 75</translation>
        </message>
        <message>
            <source>         Nº Obreros Velocidad 100</source>
            <comment>IDS_366</comment>
            <translation>         No. Workers Speed 100</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_359</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.</source>
            <translation>The crews could not be calculated; the budget has not changed.</translation>
        </message>
        <message>
            <source>Plantilla </source>
            <comment>IDS_451</comment>
            <translation>Workforce </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanigRapidForm</name>
        <message>
            <source>Precios/Hora Obreros</source>
            <translation>Workers' Hourly Rates</translation>
        </message>
        <message>
            <source>T.M.L. = Tiempo Mas Largo</source>
            <translation>T.M.L. = Longest Time</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DesgloseKuvo</name>
        <message>
            <source>Operario</source>
            <translation>Operative</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Assistant</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Labourer</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DialogoBuscar</name>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesManoObra</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>User Labour</translation>
        </message>
        <message>
            <source>Mano de Obra KUVO</source>
            <translation>KUVO Labour</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesMateriales</name>
        <message>
            <source>Materiales de Usuario</source>
            <translation>User Materials</translation>
        </message>
        <message>
            <source>Materiales KUVO</source>
            <translation>KUVO Materials</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::ImportadorBc3</name>
        <message>
            <source>El número «%1» no se puede leer; cuenta 0.</source>
            <translation>The number «%1» cannot be read; it counts as 0.</translation>
        </message>
        <message>
            <source>El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0.</source>
            <translation>The concept is not defined (~C); its lines keep price 0 and type 0.</translation>
        </message>
        <message>
            <source>Concepto sin código: no se importa.</source>
            <translation>Concept without a code: not imported.</translation>
        </message>
        <message>
            <source>Los conceptos de tipo 4 y 5 se importan sin clasificar.</source>
            <translation>Concepts of type 4 and 5 are imported unclassified.</translation>
        </message>
        <message>
            <source>Concepto repetido: sustituye al de la línea %1.</source>
            <translation>Repeated concept: it replaces the one on line %1.</translation>
        </message>
        <message>
            <source>El concepto ya está en el capítulo %1; se queda en él.</source>
            <translation type="vanished">The concept is already in chapter %1; it stays there.</translation>
        </message>
        <message>
            <source>Definición paramétrica sin código de familia: no se guarda.</source>
            <translation>Parametric definition without a family code: not stored.</translation>
        </message>
        <message>
            <source>El fichero «%1» lleva una ruta: no se copia.</source>
            <translation>The file «%1» carries a path: it is not copied.</translation>
        </message>
        <message>
            <source>El fichero «%1» no está junto al fichero importado.</source>
            <translation>The file «%1» is not beside the imported file.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con el rendimiento de la descomposición (%2).</source>
            <translation type="vanished">The measurement (%1) does not match the yield of the decomposition (%2).</translation>
        </message>
        <message>
            <source>La medición no corresponde a ninguna línea de la descomposición de %1.</source>
            <translation>The measurement matches no line of the decomposition of %1.</translation>
        </message>
        <message>
            <source>Descomposición cíclica (%1): la línea de %2 no se importa.</source>
            <translation>Cyclic decomposition (%1): the line of %2 is not imported.</translation>
        </message>
        <message>
            <source>No se puede copiar «%1» en %2.</source>
            <translation>Cannot copy «%1» into %2.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V.</source>
            <translation>The file does not start with a ~V record.</translation>
        </message>
        <message>
            <source>El código sin «#» sería el de otro concepto: se conserva «%1».</source>
            <translation>Without «#» the code would be another concept's: «%1» is kept.</translation>
        </message>
        <message>
            <source>Registros ~%1 omitidos: %2.</source>
            <translation>~%1 records skipped: %2.</translation>
        </message>
        <message>
            <source>El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero.</source>
            <translation>The file has no root concept (##): the base takes it from the file name.</translation>
        </message>
        <message>
            <source>El fichero pasa de 512 MB: no se importa.</source>
            <translation>The file is larger than 512 MB: it is not imported.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero %1: %2</source>
            <translation>Cannot open the file %1: %2</translation>
        </message>
        <message>
            <source>El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto no tiene texto, y cortado en el resumen.</source>
            <translation>The summary is longer than %1 characters: it is kept whole in the description when the concept has no text, and cut in the summary.</translation>
        </message>
        <message>
            <source>La descomposición se repite: sustituye a la de la línea %1.</source>
            <translation>The decomposition is repeated: it replaces the one on line %1.</translation>
        </message>
        <message>
            <source>El texto se repite: sustituye al de la línea %1.</source>
            <translation>The text is repeated: it replaces the one on line %1.</translation>
        </message>
        <message>
            <source>El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.</source>
            <translation>The specifications give sections as RTF or HTML files (%1), which are not imported.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace que sale de ella): no se copia.</source>
            <translation>«%1» is not a regular file of the imported file's folder (or it is a link that leads out of it): it is not copied.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).</source>
            <translation>The measurement (%1) does not match the quantity in the decomposition of %2 (%3).</translation>
        </message>
        <message>
            <source>Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.</source>
            <translation>Imported %1 concepts (%2 chapters, %3 unclassified, %4 labour, %5 machinery and %6 materials), %7 decompositions with %8 lines, %9 texts and %10 files copied; %11 incidents.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal: no se importa.</source>
            <translation>«%1» is not a regular file: it is not imported.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::LectorBc3</name>
        <message>
            <source>El fichero ocupa más de %1 MB; no se importa.</source>
            <translation>The file takes more than %1 MB; it is not imported.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V: no es un fichero FIEBDC-3.</source>
            <translation type="vanished">The file does not start with a ~V record: it is not a FIEBDC-3 file.</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», que el formato no prevé (850, 437 o ANSI); se lee como UTF-8.</source>
            <translation>The file declares the character set "%1", which the format does not provide for (850, 437 or ANSI); it is read as UTF-8.</translation>
        </message>
        <message>
            <source>El juego de caracteres «%1» no se admite: ha de ser 850, 437 o ANSI.</source>
            <translation>The character set "%1" is not supported: it must be 850, 437 or ANSI.</translation>
        </message>
        <message>
            <source>El fichero termina dentro de un registro: está cortado y no se importa.</source>
            <translation>The file ends inside a record: it is truncated and is not imported.</translation>
        </message>
        <message>
            <source>Desde aquí hay bytes que no son UTF-8 válido; esos caracteres se muestran como «�».</source>
            <translation>From here on there are bytes that are not valid UTF-8; those characters show as "�".</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», pero está escrito en UTF-8; se lee como UTF-8.</source>
            <translation>The file declares the character set "%1", but it is written in UTF-8; it is read as UTF-8.</translation>
        </message>
        <message>
            <source>Desde aquí hay texto que parece UTF-8, pero el resto del fichero no lo es; se lee como %1 y esos caracteres pueden verse mal.</source>
            <translation>From here on there is text that looks like UTF-8, but the rest of the file is not; it is read as %1 and those characters may show wrongly.</translation>
        </message>
        <message>
            <source>Hay un «~» que no va seguido de la letra de un registro; se salta hasta el siguiente registro.</source>
            <translation>There is a "~" not followed by the letter of a record; it is skipped up to the next record.</translation>
        </message>
        <message>
            <source>Al registro ~%1 le falta el separador «|» tras su letra; no se lee.</source>
            <translation>The ~%1 record lacks the "|" separator after its letter; it is not read.</translation>
        </message>
        <message>
            <source>El registro ~%1 no tiene campos; no se lee.</source>
            <translation>The ~%1 record has no fields; it is not read.</translation>
        </message>
        <message>
            <source>El registro ~%1 no termina en «|»; lo que sigue a su último «|» no se lee.</source>
            <translation>The ~%1 record does not end with "|"; what follows its last "|" is not read.</translation>
        </message>
        <message>
            <source>y %1 más como «%2»</source>
            <translation>and %1 more like «%2»</translation>
        </message>
        <message>
            <source>El fichero no tiene registro ~V: no es un fichero FIEBDC-3.</source>
            <translation>The file has no ~V record: it is not a FIEBDC-3 file.</translation>
        </message>
        <message>
            <source>Se saltan los %1 bytes que preceden al registro ~V.</source>
            <translation>The %1 bytes before the ~V record are skipped.</translation>
        </message>
        <message>
            <source>El registro ~%1 lleva %2 bytes nulos (NUL); se quitan.</source>
            <translation>The ~%1 record holds %2 null bytes (NUL); they are removed.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::Materiales</name>
        <message>
            <source>Debe indicar la familia del material.</source>
            <translation>The material's family must be given.</translation>
        </message>
        <message>
            <source>La familia %1 no tiene más códigos libres: no se puede añadir el material.</source>
            <translation>Family %1 has no free codes left: the material cannot be added.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para una familia nueva.</source>
            <translation>There are no free codes left for a new family.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>The material could not be saved: other users have taken every new key. Please try again.</translation>
        </message>
        <message>
            <source>No se ha podido crear la familia: otros usuarios han ocupado cada nuevo código. Vuelva a intentarlo.</source>
            <translation>The family could not be created: other users have taken every new code. Please try again.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::MenuMateriales</name>
        <message>
            <source>Contraer Todo el Árbol</source>
            <translation>Collapse the Whole Tree</translation>
        </message>
        <message>
            <source>Ver Material</source>
            <translation>View Material</translation>
        </message>
        <message>
            <source>Nuevo Material</source>
            <translation>New Material</translation>
        </message>
        <message>
            <source>Modificar Material</source>
            <translation>Edit Material</translation>
        </message>
        <message>
            <source>Eliminar Material</source>
            <translation>Delete Material</translation>
        </message>
        <message>
            <source>Nueva Familia</source>
            <translation>New Family</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Rename Family</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Delete Family</translation>
        </message>
        <message>
            <source>Guardar Material Usuario</source>
            <translation>Save as User Material</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el material seleccionado?</source>
            <translation>Do you confirm that you want to delete the selected material?</translation>
        </message>
        <message>
            <source>Esta familia contiene materiales. No se puede eliminar.</source>
            <translation>This family contains materials. It cannot be deleted.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Do you confirm that you want to delete the selected family?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>You must enter a family description</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción</source>
            <translation>A family with this description already exists</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Family not found.</translation>
        </message>
        <message>
            <source>Material Guardado en la Base de Materiales de Usuario.</source>
            <translation>Material saved in the User Materials Database.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material en la Base de Materiales de Usuario.</source>
            <translation>The material could not be saved in the User Materials Database.</translation>
        </message>
        <message>
            <source>Importar Materiales Excel</source>
            <translation>Import Excel Materials</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TCalcParser</name>
        <message>
            <source>Error en número.</source>
            <translation>Error in number.</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ROUND</source>
            <translation>Wrong number of parameters in function ROUND</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATAN2</source>
            <translation>Wrong number of parameters in function ATAN2</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATOF</source>
            <translation>Wrong number of parameters in function ATOF</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función FTOA</source>
            <translation>Wrong number of parameters in function FTOA</translation>
        </message>
        <message>
            <source>Error en función. Falta paréntesis.</source>
            <translation>Error in function. Missing parenthesis.</translation>
        </message>
        <message>
            <source>Error en primer operando.</source>
            <translation>Error in first operand.</translation>
        </message>
        <message>
            <source>Error en Potenciación.</source>
            <translation>Error in exponentiation.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error de expresión.</source>
            <translation>Expression error.</translation>
        </message>
        <message>
            <source>Variable no definida.</source>
            <translation>Undefined variable.</translation>
        </message>
        <message>
            <source>Error evaluando fórmula.</source>
            <translation>Error evaluating formula.</translation>
        </message>
        <message>
            <source>División por cero.</source>
            <translation>Division by zero.</translation>
        </message>
        <message>
            <source>Operación de coma flotante no válida.</source>
            <translation>Invalid floating point operation.</translation>
        </message>
        <message>
            <source>Desbordamiento en operación de coma flotante.</source>
            <translation>Floating point overflow.</translation>
        </message>
        <message>
            <source>«%1» no es un número de opción.</source>
            <translation>«%1» is not an option number.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMOBuscar</name>
        <message>
            <source>Seleccione la mano de obra que desee con doble clic.</source>
            <translation>Double-click the labour you want.</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>No se ha encontrado mano de obra con el texto introducido.</source>
            <translation>No labour was found with the text entered.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMatBuscar</name>
        <message>
            <source>Seleccione el material que desee con doble clic.</source>
            <translation>Double-click the material you want.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>No se ha encontrado ningún material con el texto introducido.</source>
            <translation>No material was found with the text entered.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormListPrecios</name>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Bd</source>
            <translation>DB</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción del material</source>
            <translation>Material description</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cov.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Descripción de la mano de obra</source>
            <translation>Labour description</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormListadosPrecios</name>
        <message>
            <source>Listados de Materiales</source>
            <translation>Materials Reports</translation>
        </message>
        <message>
            <source>Materiales de la Familia Seleccionada</source>
            <translation>Materials of the Selected Family</translation>
        </message>
        <message>
            <source>Todos los Materiales Clasificados por Familias</source>
            <translation>All Materials Sorted by Family</translation>
        </message>
        <message>
            <source>Listados de Mano de Obra</source>
            <translation>Labour Reports</translation>
        </message>
        <message>
            <source>Mano de Obra de la Familia Seleccionada</source>
            <translation>Labour of the Selected Family</translation>
        </message>
        <message>
            <source>Toda la Mano de Obra Clasificada por Familias</source>
            <translation>All Labour Sorted by Family</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the report you want to view</translation>
        </message>
        <message>
            <source>Familia :</source>
            <translation>Family :</translation>
        </message>
        <message>
            <source>Agrupados por Familia</source>
            <translation>Grouped by Family</translation>
        </message>
        <message>
            <source>Preparando el listado...</source>
            <translation>Preparing the report...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMOListados</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>User Labour</translation>
        </message>
        <message>
            <source>Mano de Obra de</source>
            <translation>Labour of</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de Usuario</source>
            <translation>User Labour Report</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de</source>
            <translation>Labour Report of</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesFicha</name>
        <message>
            <source>% Cob.</source>
            <translation>% Waste</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Disc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Disc2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ampliar Imagen</source>
            <translation>Enlarge Picture</translation>
        </message>
        <message>
            <source>Añadir nueva referencia de proveedor</source>
            <translation>Add a new supplier reference</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Características</source>
            <translation>Features</translation>
        </message>
        <message>
            <source>Creando nuevas fichas de material... </source>
            <translation>Creating new material records... </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Debe indicar la familia a la que pertenece el material. </source>
            <translation>You must state the family the material belongs to. </translation>
        </message>
        <message>
            <source>Debe indicar los datos de referencia, proveedor y descripción. </source>
            <translation>You must state the reference, the supplier and the description. </translation>
        </message>
        <message>
            <source>Editando ficha de material... </source>
            <translation>Editing material record... </translation>
        </message>
        <message>
            <source>El material se ha guardado, pero su imagen no se ha podido escribir: %1</source>
            <translation>The material was saved, but its picture could not be written: %1</translation>
        </message>
        <message>
            <source>El precio debe ser superior a cero. </source>
            <translation>The price must be greater than zero. </translation>
        </message>
        <message>
            <source>El valor del precio debe ser mayor o igual a cero. </source>
            <translation>The price must be zero or more. </translation>
        </message>
        <message>
            <source>Eliminar la referencia de proveedor seleccionada</source>
            <translation>Delete the selected supplier reference</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Family</translation>
        </message>
        <message>
            <source>Ficha de Material</source>
            <translation>Material Record</translation>
        </message>
        <message>
            <source>Ficha de material creada</source>
            <translation>Material record created</translation>
        </message>
        <message>
            <source>Haga doble clic para asignar una imagen</source>
            <translation>Double-click to assign a picture</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>JPG picture (*.jpg)</translation>
        </message>
        <message>
            <source>Información de la ficha de material</source>
            <translation>Material record information</translation>
        </message>
        <message>
            <source>Introduzca los datos de la ficha de material.</source>
            <translation>Enter the data of the material record.</translation>
        </message>
        <message>
            <source>La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o </source>
            <translation>The reference you are trying to delete has been used in a purchase order, a delivery or </translation>
        </message>
        <message>
            <source>Lista de referencias de proveedor</source>
            <translation>Supplier references</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material as the supplier names it</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Modificar la referencia de proveedor seleccionada</source>
            <translation>Change the selected supplier reference</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Ver ficha de material...</source>
            <translation>View material record...</translation>
        </message>
        <message>
            <source>movimiento de almacén. No puede eliminarla. </source>
            <translation>a stock movement. It cannot be deleted. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesIndirectos</name>
        <message>
            <source>Archivo de Materiales</source>
            <translation>Materials File</translation>
        </message>
        <message>
            <source>Tipo de material a seleccionar:</source>
            <translation>Kind of material to select:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>% C.</source>
            <translation>% Adj.</translation>
        </message>
        <message>
            <source> materiales seleccionados</source>
            <translation> materials selected</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesListados</name>
        <message>
            <source>Materiales Kuvo</source>
            <translation>Kuvo Materials</translation>
        </message>
        <message>
            <source>Listado de Materiales Kuvo</source>
            <translation>Kuvo Materials Report</translation>
        </message>
        <message>
            <source>Materiales de Usuario</source>
            <translation>User Materials</translation>
        </message>
        <message>
            <source>Listado de Materiales de Usuario</source>
            <translation>User Materials Report</translation>
        </message>
        <message>
            <source>Materiales de</source>
            <translation>Materials of</translation>
        </message>
        <message>
            <source>Listado de Materiales de</source>
            <translation>Materials Report of</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormSeleccionFamilia</name>
        <message>
            <source>Selección de Familia</source>
            <translation>Family Selection</translation>
        </message>
        <message>
            <source>Mostrar familias que contengan la palabra...</source>
            <translation>Show families containing the word...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Seleccione la familia que desee</source>
            <translation>Select the family you want</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Family</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarBDFIEBDCDM</name>
        <message>
            <source>Base de datos de usuario</source>
            <translation>User database</translation>
        </message>
        <message>
            <source>DESCOMPUESTOS</source>
            <translation>COMPOUND ITEMS</translation>
        </message>
        <message>
            <source>MANO DE OBRA</source>
            <translation>LABOUR</translation>
        </message>
        <message>
            <source>MAQUINARIA</source>
            <translation>MACHINERY</translation>
        </message>
        <message>
            <source>MATERIALES</source>
            <translation>MATERIALS</translation>
        </message>
        <message>
            <source>AUXILIARES</source>
            <translation>AUXILIARY ITEMS</translation>
        </message>
        <message>
            <source>Capítulo sin descripción</source>
            <translation>Chapter without description</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarFIEBDC</name>
        <message>
            <source>Importación de Bases de Datos (.bc3)</source>
            <translation>Database Import (.bc3)</translation>
        </message>
        <message>
            <source>Importación de Bases de Datos en Formato (.bc3)</source>
            <translation>Import of Databases in (.bc3) Format</translation>
        </message>
        <message>
            <source>Bases de Datos Importadas</source>
            <translation>Imported Databases</translation>
        </message>
        <message>
            <source>Importar Base de Datos</source>
            <translation>Import Database</translation>
        </message>
        <message>
            <source>Eliminar Base de Datos</source>
            <translation>Delete Database</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Bases de datos FIEBDC (*.bc3)</source>
            <translation>FIEBDC databases (*.bc3)</translation>
        </message>
        <message>
            <source>Importando %1 ...</source>
            <translation>Importing %1 ...</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos:
%1</source>
            <translation>The database was not imported:
%1</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Import cancelled: nothing was saved.</translation>
        </message>
        <message>
            <source>Base de datos importada sin incidencias.</source>
            <translation>Database imported without incidents.</translation>
        </message>
        <message>
            <source>¿Desea Eliminar la Base de Datos Seleccionada?</source>
            <translation>Do you want to Delete the Selected Database?</translation>
        </message>
        <message>
            <source>Eliminando Base de Datos ...</source>
            <translation>Deleting Database ...</translation>
        </message>
        <message>
            <source>No se ha eliminado la base de datos:
%1</source>
            <translation>The database was not deleted:
%1</translation>
        </message>
        <message>
            <source>Fichero</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Importada el</source>
            <translation>Imported on</translation>
        </message>
        <message>
            <source>Conceptos</source>
            <translation>Concepts</translation>
        </message>
        <message>
            <source>Líneas</source>
            <translation>Lines</translation>
        </message>
        <message>
            <source>El fichero «%1» ya se importó el %2 en la base «%3». ¿Desea importarlo otra vez?</source>
            <translation>The file «%1» was already imported on %2 into the base «%3». Do you want to import it again?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmIncidenciasBc3</name>
        <message>
            <source>Incidencias de la importación</source>
            <translation>Import incidents</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Aviso</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Información</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos: el fichero tiene errores.</source>
            <translation>The database was not imported: the file has errors.</translation>
        </message>
        <message>
            <source>Base de datos importada. Incidencias encontradas en el fichero:</source>
            <translation type="vanished">Database imported. Incidents found in the file:</translation>
        </message>
        <message>
            <source>Línea</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Record</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Exportar incidencias</source>
            <translation>Export incidents</translation>
        </message>
        <message>
            <source>Libro de Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</source>
            <translation>Excel workbook (*.xlsx);;Web page (*.html);;Text (*.txt)</translation>
        </message>
        <message>
            <source>Incidencias encontradas en el fichero:</source>
            <translation>Incidents found in the file:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
        <message>
            <source>Árbol de Operaciones</source>
            <translation>Operations Tree</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Collapse the whole tree</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Parametric</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>View Breakdown</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Specifications</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Breakdown of the operation</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <translation>Breakdown of the operation (Auxiliary Item)</translation>
        </message>
        <message>
            <source>Base de Datos de Usuario</source>
            <translation>User Database</translation>
        </message>
        <message>
            <source>Base de Datos KUVO</source>
            <translation>KUVO Database</translation>
        </message>
        <message>
            <source>RÁPIDO</source>
            <translation>QUICK</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>There is no database.</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Loading the tree for first use...</translation>
        </message>
        <message>
            <source> %1: %2 Operaciones</source>
            <translation type="vanished"> %1: %2 Operations</translation>
        </message>
        <message>
            <source>Antes de seleccionar la operación pulse el botón "Paramétrica".</source>
            <translation>Before selecting the operation press the "Parametric" button.</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>New Chapter</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Insert Chapter</translation>
        </message>
        <message>
            <source>Eliminar Capítulo</source>
            <translation>Delete Chapter</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>New Operation</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Insert Operation</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Delete Operation</translation>
        </message>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>New Chapter...</translation>
        </message>
        <message>
            <source>Nueva Operación...</source>
            <translation>New Operation...</translation>
        </message>
        <message>
            <source>Este capítulo contiene operaciones. No se puede eliminar.</source>
            <translation>This chapter contains operations. It cannot be deleted.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el capítulo seleccionado?</source>
            <translation>Do you confirm that you want to delete the selected chapter?</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la operación seleccionada?</source>
            <translation>Do you confirm that you want to delete the selected operation?</translation>
        </message>
        <message>
            <source>Se ha producido un error de refresco al intentar crear la operación.</source>
            <translation>A refresh error occurred while trying to create the operation.</translation>
        </message>
        <message>
            <source>Calculando descompuesto de la operación...</source>
            <translation>Calculating the breakdown of the operation...</translation>
        </message>
        <message>
            <source>Exportar partidas de usuario...</source>
            <translation>Export user items...</translation>
        </message>
        <message>
            <source>Importar partidas de usuario...</source>
            <translation>Import user items...</translation>
        </message>
        <message>
            <source>Exportar operaciones rápidas...</source>
            <translation>Export quick operations...</translation>
        </message>
        <message>
            <source>Importar operaciones rápidas...</source>
            <translation>Import quick operations...</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Operaciones</source>
            <translation>
                <numerusform> %1: %n Operation</numerusform>
                <numerusform> %1: %n Operations</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>There is no database.</translation>
        </message>
        <message>
            <source>Árbol Mano de Obra</source>
            <translation>Labour Tree</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Contraer todo el Árbol</source>
            <translation>Collapse the Whole Tree</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Database:</translation>
        </message>
        <message>
            <source>Buscar:</source>
            <translation>Search:</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Nueva Mano de Obra</source>
            <translation>New Labour</translation>
        </message>
        <message>
            <source>Modificar Mano de Obra</source>
            <translation>Modify Labour</translation>
        </message>
        <message>
            <source>Eliminar Mano de Obra</source>
            <translation>Delete Labour</translation>
        </message>
        <message>
            <source>Nueva Familia</source>
            <translation>New Family</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Rename Family</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Delete Family</translation>
        </message>
        <message>
            <source>Guardar Mano de Obra Usuario</source>
            <translation>Save as User Labour</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Loading the tree for first use...</translation>
        </message>
        <message>
            <source> %1: %2 Registros</source>
            <translation> %1: %2 Records</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la mano de obra seleccionada?</source>
            <translation>Do you confirm that you want to delete the selected labour?</translation>
        </message>
        <message>
            <source>Esta familia contiene mano de obra. No se puede eliminar.</source>
            <translation>This family contains labour. It cannot be deleted.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Do you confirm that you want to delete the selected family?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>You must enter a family description</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción.</source>
            <translation>A family with this description already exists.</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Family not found.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario.</source>
            <translation>The labour could not be saved in the User Labour Database.</translation>
        </message>
        <message>
            <source>Mano de Obra Guardada en la Base de Mano de Obra de Usuario.</source>
            <translation>Labour saved in the User Labour Database.</translation>
        </message>
        <message>
            <source>Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra».</source>
            <translation>No hour prices: they are set in the “Project Record”, page “Labour”.</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Registros</source>
            <translation>
                <numerusform> %1: %n Record</numerusform>
                <numerusform> %1: %n Records</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
        <message>
            <source>Árbol de Materiales</source>
            <translation>Materials Tree</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Collapse the whole tree</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Database:</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Parametric</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>View Breakdown</translation>
        </message>
        <message>
            <source>Materiales Disponibles</source>
            <translation>Available Materials</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>% C</source>
            <translation>% Adj.</translation>
        </message>
        <message>
            <source> %1: %2 Materiales</source>
            <translation type="vanished"> %1: %2 Materials</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Loading the tree for its first use...</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>There is no database.</translation>
        </message>
        <message>
            <source>Antes de seleccionar el material pulse el botón "Paramétrica".</source>
            <translation>Before selecting the material press the "Parametric" button.</translation>
        </message>
        <message>
            <source>«%1» no es el número de un proveedor.</source>
            <translation>“%1” is not a supplier number.</translation>
        </message>
        <message>
            <source>Descompuesto del material</source>
            <translation>Breakdown of the material</translation>
        </message>
        <message>
            <source>Descompuesto del material (Auxiliar de Obra)</source>
            <translation>Breakdown of the material (Auxiliary Item)</translation>
        </message>
        <message>
            <source>Calculando descompuesto del material...</source>
            <translation>Calculating the breakdown of the material...</translation>
        </message>
        <message>
            <source>Buscar:  </source>
            <translation>Search:  </translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Importar Materiales en Archivo de Excel</source>
            <translation>Import Materials from an Excel File</translation>
        </message>
        <message>
            <source>Archivos Excel (*.xls *.xlsx)</source>
            <translation>Excel files (*.xls *.xlsx)</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Materiales</source>
            <translation>
                <numerusform> %1: %n Material</numerusform>
                <numerusform> %1: %n Materials</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMaterialesImportarExcel</name>
        <message>
            <source>No pudo realizarse la importación del fichero .xls. Contacte con el soporte técnico.</source>
            <translation>The .xls file could not be imported. Contact technical support.</translation>
        </message>
        <message>
            <source> Tel.: </source>
            <translation> Tel.: </translation>
        </message>
        <message>
            <source>&lt;Seleccione la columna a IMPORTAR asociada&gt;</source>
            <translation>&lt;Select the column to IMPORT&gt;</translation>
        </message>
        <message>
            <source>Importar Fichero Excel (.xls)</source>
            <translation>Import Excel File (.xls)</translation>
        </message>
        <message>
            <source>Columnas Asociadas</source>
            <translation>Mapped Columns</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Introduzca el nombre de la base de materiales a importar</source>
            <translation>Enter the name of the materials base to import</translation>
        </message>
        <message>
            <source>Seleccione las columnas asociadas de los materiales que desea importar</source>
            <translation>Select the columns that hold the materials you want to import</translation>
        </message>
        <message>
            <source>Columnas Definidas</source>
            <translation>Defined Columns</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nombre de Archivo</source>
            <translation>File Name</translation>
        </message>
        <message>
            <source>Es obligatorio asociar la columna</source>
            <translation>A column must be chosen for</translation>
        </message>
        <message>
            <source>Es obligatorio introducir un nombre</source>
            <translation>A name must be entered</translation>
        </message>
        <message>
            <source>Este nombre ya se ha utilizado para otra base de precios</source>
            <translation>This name is already used by another price base</translation>
        </message>
        <message>
            <source>Importando fichero (.xls) ...</source>
            <translation>Importing file (.xls) ...</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Import cancelled: nothing has been saved.</translation>
        </message>
        <message>
            <source>IMPORTACIÓN FINALIZADA</source>
            <translation>IMPORT COMPLETED</translation>
        </message>
        <message>
            <source>CÓDIGO</source>
            <translation>CODE</translation>
        </message>
        <message>
            <source>FAMILIA</source>
            <translation>FAMILY</translation>
        </message>
        <message>
            <source>UNIDAD</source>
            <translation>UNIT</translation>
        </message>
        <message>
            <source>MATERIAL</source>
            <translation>MATERIAL</translation>
        </message>
        <message>
            <source>PRECIO</source>
            <translation>PRICE</translation>
        </message>
        <message>
            <source>% COB.</source>
            <translation>% WASTE</translation>
        </message>
        <message>
            <source>Fila</source>
            <translation>Row</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_GuardarZZZ</name>
        <message>
            <source> Operaciones Modificadas</source>
            <translation> Modified Operations</translation>
        </message>
        <message>
            <source> Nuevas Operaciones</source>
            <translation> New Operations</translation>
        </message>
        <message>
            <source> Nuevos Materiales</source>
            <translation> New Materials</translation>
        </message>
        <message>
            <source> Materiales de las Operaciones Modificados</source>
            <translation> Modified Operation Materials</translation>
        </message>
        <message>
            <source> Nuevos Materiales de las Operaciones</source>
            <translation> New Operation Materials</translation>
        </message>
        <message>
            <source>Resultado de la importación:</source>
            <translation>Import result:</translation>
        </message>
        <message>
            <source>No se han encontrado datos a importar</source>
            <translation>No data to import was found</translation>
        </message>
        <message>
            <source>El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)</source>
            <translation>The selected file caused an error and cannot be imported.(Error:#20012)</translation>
        </message>
        <message>
            <source>No se puede crear una carpeta temporal: %1.</source>
            <translation>A temporary folder cannot be created: %1.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>The file “%1” cannot be written: %2.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>There are no free codes left for new user operations.</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación: %1</source>
            <translation>The operation could not be completed: %1</translation>
        </message>
        <message>
            <source>Guardar Partidas Usuario</source>
            <translation>Save User Items</translation>
        </message>
        <message>
            <source>Restaurar Partidas Usuario</source>
            <translation>Restore User Items</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*zzz.zip)</source>
            <translation>Item files (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*zzz.zip)</source>
            <translation>Kuvo files (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*.ouq.zip)</source>
            <translation>Item files (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*.ouq.zip)</source>
            <translation>Kuvo files (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Filas no importadas:</source>
            <translation>Rows not imported:</translation>
        </message>
        <message>
            <source>Oper.xml, fila %1 («%2»): es una operación entregada</source>
            <translation>Oper.xml, row %1 («%2»): it is a delivered operation</translation>
        </message>
        <message>
            <source>Rend.xml, fila %1 («%2», «%3»): su operación es entregada</source>
            <translation>Rend.xml, row %1 («%2», «%3»): its operation is a delivered one</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::THojaPrecios</name>
        <message>
            <source>Escriba los precios nuevos y pulse «Regular precios».</source>
            <translation>Type the new prices and press «Adjust prices».</translation>
        </message>
        <message>
            <source>Regular precios</source>
            <translation>Adjust prices</translation>
        </message>
        <message>
            <source>Salir sin regular</source>
            <translation>Leave without adjusting</translation>
        </message>
        <message>
            <source>Regulando Precio ...</source>
            <translation>Adjusting price ...</translation>
        </message>
        <message>
            <source>Regulación cancelada: no se ha cambiado ningún precio.</source>
            <translation>Adjustment cancelled: no price has been changed.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TOperacionParametrica</name>
        <message>
            <source>Las listas de la definición pasan de %1 elementos.</source>
            <translation>The lists of the definition exceed %1 elements.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCArbolBuscarForm</name>
        <message>
            <source>Seleccione la operación que desee con doble clic.</source>
            <translation>Double-click the operation you want.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna operación con el texto introducido.</source>
            <translation>No operation was found with the text entered.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCGuardarOperFrm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Select Chapter</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Select the chapter to save into:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>New Chapter</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Insert Chapter</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Delete Chapter</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No se pueden borrar capítulos con operaciones</source>
            <translation>Chapters holding operations cannot be deleted</translation>
        </message>
        <message>
            <source>¿Borrar el capítulo?</source>
            <translation>Delete the chapter?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCParametricaFrm</name>
        <message>
            <source>Paramétricas</source>
            <translation>Parametric items</translation>
        </message>
        <message>
            <source>Seleccione las opciones que desee para la operación paramétrica</source>
            <translation>Select the options you want for the parametric item</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Combinación no permitida</source>
            <translation>Combination not allowed</translation>
        </message>
        <message>
            <source>Error evaluando las opciones.</source>
            <translation>Error evaluating the options.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TVistaDescompuesto</name>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción de materiales, mano de obra y maquinaria</source>
            <translation>Description of materials, labour and machinery</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Yield</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>% C</source>
            <translation>% Adj.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TablasOperaciones</name>
        <message>
            <source>Nuevo...</source>
            <comment>IDS_131</comment>
            <translation>New...</translation>
        </message>
        <message>
            <source>Nuevo..</source>
            <comment>IDS_179</comment>
            <translation>New..</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivos</name>
        <message>
            <source>Datos principales de contacto</source>
            <translation>Main contact details</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Persona de contacto</source>
            <translation>Contact person</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Datos de Localización</source>
            <translation>Location Details</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Province / Country</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Province / Country</translation>
        </message>
        <message>
            <source>Otros datos de contacto</source>
            <translation>Other contact details</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telephone 2</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Etiquetas</source>
            <translation>Labels</translation>
        </message>
        <message>
            <source>Envíos</source>
            <translation>Mailings</translation>
        </message>
        <message>
            <source>Tipos</source>
            <translation>Types</translation>
        </message>
        <message>
            <source>Combinar</source>
            <translation>Merge</translation>
        </message>
        <message>
            <source>Combinar Carta Muestra</source>
            <translation>Merge Sample Letter</translation>
        </message>
        <message>
            <source>Combinar Fax Muestra</source>
            <translation>Merge Sample Fax</translation>
        </message>
        <message>
            <source>Combinar Etiquetas</source>
            <translation>Merge Labels</translation>
        </message>
        <message>
            <source>Combinar Documento Personalizado ...</source>
            <translation>Merge Custom Document ...</translation>
        </message>
        <message>
            <source>Exportar a Excel...</source>
            <translation>Export to Excel...</translation>
        </message>
        <message>
            <source>Exportar a HTML...</source>
            <translation>Export to HTML...</translation>
        </message>
        <message>
            <source>Hacer e-mailing...</source>
            <translation>Send bulk e-mail...</translation>
        </message>
        <message>
            <source>Registros seleccionados: </source>
            <translation>Selected records: </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la ficha seleccionada? </source>
            <translation>Are you sure you want to delete the selected record? </translation>
        </message>
        <message>
            <source>La lista de selección está vacía. No hay nada que imprimir. </source>
            <translation>The selection list is empty. There is nothing to print. </translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>No e-mail service was found installed on the system.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>This record is being modified by another user.</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Category</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancos</name>
        <message>
            <source>Archivo de Bancos. Todos los Bancos. </source>
            <translation>Bank File. All Banks. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para consultar.</source>
            <translation>You must select a bank record to view.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para modificar.</source>
            <translation>You must select a bank record to edit.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para eliminar.</source>
            <translation>You must select a bank record to delete.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de bancos seleccionados. </source>
            <translation>There is no e-mail address in the list of selected banks. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosBuscar</name>
        <message>
            <source>Selección de Bancos</source>
            <translation>Bank Selection</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Archivo de Bancos. </source>
            <translation>Bank File. </translation>
        </message>
        <message>
            <source>Bancos que contienen </source>
            <translation>Banks containing </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> in the name. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> in the town. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> in the tax ID. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>General Details</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del banco...</source>
            <translation>Type the information about the bank record here...</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Contact Person</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Province / Country</translation>
        </message>
        <message>
            <source>Tel.2</source>
            <translation>Tel.2</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí las notas referentes al banco...</source>
            <translation>Type the notes about the bank here...</translation>
        </message>
        <message>
            <source>Ficha de banco creada</source>
            <translation>Bank record created</translation>
        </message>
        <message>
            <source>Ficha de Banco</source>
            <translation>Bank Record</translation>
        </message>
        <message>
            <source>Consultando ficha de banco... </source>
            <translation>Viewing bank record... </translation>
        </message>
        <message>
            <source>Editando ficha de banco... </source>
            <translation>Editing bank record... </translation>
        </message>
        <message>
            <source>Creando fichas de bancos... </source>
            <translation>Creating bank records... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del banco. </source>
            <translation>You must enter the name of the bank. </translation>
        </message>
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
            <translation>Town</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosListados</name>
        <message>
            <source>Listados de Bancos</source>
            <translation>Bank Reports</translation>
        </message>
        <message>
            <source>Ficha del Banco Seleccionado</source>
            <translation>Selected Bank Record</translation>
        </message>
        <message>
            <source>Relación de Bancos Seleccionados</source>
            <translation>List of Selected Banks</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBuscar</name>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Enter the selection criteria you want here.</translation>
        </message>
        <message>
            <source>Buscar por:</source>
            <translation>Search by:</translation>
        </message>
        <message>
            <source>Descripción:</source>
            <translation>Description:</translation>
        </message>
        <message>
            <source>Introduzca un fragmento de texto a localizar</source>
            <translation>Enter a piece of text to find</translation>
        </message>
        <message>
            <source>Tipo: </source>
            <translation>Type: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientes</name>
        <message>
            <source>Archivo de Clientes. Todos los Clientes. </source>
            <translation>Customer File. All Customers. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para consultar.</source>
            <translation>You must select a customer record to view.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para modificar.</source>
            <translation>You must select a customer record to edit.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para eliminar.</source>
            <translation>You must select a customer record to delete.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de clientes seleccionados. </source>
            <translation>There is no e-mail address in the list of selected customers. </translation>
        </message>
        <message>
            <source>Todos los clientes</source>
            <translation>All customers</translation>
        </message>
        <message>
            <source>Archivo de Clientes. Todos los clientes. </source>
            <translation>Customer File. All customers. </translation>
        </message>
        <message>
            <source>Archivo de Clientes. Tipo: </source>
            <translation>Customer File. Type: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesBuscar</name>
        <message>
            <source>Selección de Clientes</source>
            <translation>Customer Selection</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; All customers &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Archivo de Clientes. </source>
            <translation>Customer File. </translation>
        </message>
        <message>
            <source>Todos los clientes. </source>
            <translation>All customers. </translation>
        </message>
        <message>
            <source>Clientes que contienen </source>
            <translation>Customers containing </translation>
        </message>
        <message>
            <source>clientes que contienen </source>
            <translation>customers containing </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> in the name. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> in the town. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> in the tax ID. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>General Details</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de cliente</source>
            <translation>Type the information about the customer record here</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Contact Person</translation>
        </message>
        <message>
            <source>Plano</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Province / Country</translation>
        </message>
        <message>
            <source>Tel.2</source>
            <translation>Tel.2</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Datos de Facturación</source>
            <translation>Invoicing Details</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del cliente</source>
            <translation>Type the customer's invoicing details here</translation>
        </message>
        <message>
            <source>% Dto Cliente</source>
            <translation>% Cust. Disc.</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>% R. E.</source>
            <translation>% E. S.</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% Income Tax</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Payment Document</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Delivery Method</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este cliente.</source>
            <translation>Type the history information for this customer here.</translation>
        </message>
        <message>
            <source>Ficha de cliente creada</source>
            <translation>Customer record created</translation>
        </message>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Customer Record</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Unclassified &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de cliente... </source>
            <translation>Viewing customer record... </translation>
        </message>
        <message>
            <source>Editando ficha de cliente... </source>
            <translation>Editing customer record... </translation>
        </message>
        <message>
            <source>Creando fichas de clientes... </source>
            <translation>Creating customer records... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del cliente. </source>
            <translation>You must enter the name of the customer. </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.: </translation>
        </message>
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
            <translation>Town</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Carriage</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesListados</name>
        <message>
            <source>Listados de Clientes</source>
            <translation>Customer Reports</translation>
        </message>
        <message>
            <source>Ficha del Cliente Seleccionado</source>
            <translation>Selected Customer Record</translation>
        </message>
        <message>
            <source>Relación de Clientes Seleccionados</source>
            <translation>List of Selected Customers</translation>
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
        <message>
            <source>Tipos de Cliente</source>
            <translation>Customer Types</translation>
        </message>
        <message>
            <source>Introducción de Tipos de Cliente</source>
            <translation>Customer Types Entry</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Nuevo...</source>
            <translation>New...</translation>
        </message>
        <message>
            <source>El código ya existe. Introduzca un código distinto.</source>
            <translation>The code already exists. Enter a different code.</translation>
        </message>
        <message>
            <source>Debe indicar el código del tipo de cliente.</source>
            <translation>You must enter the code of the customer type.</translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Clientes asignados</source>
            <translation>Types that have Customers assigned cannot be deleted</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el tipo de cliente actual?</source>
            <translation>Do you confirm that you want to delete the current customer type?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosDialogo</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosFicha</name>
        <message>
            <source>Ficha...</source>
            <translation>Record...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>The record you are trying to access has been deleted or changed by another user. Please try again. </translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>This record is being modified by another user.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosListados</name>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the report you want to view</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObreros</name>
        <message>
            <source>Archivo de Obreros. Todos los obreros </source>
            <translation>Worker File. All workers </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Operarios </source>
            <translation>Worker File. Operatives Only </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Ayudantes </source>
            <translation>Worker File. Assistants Only </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Peones </source>
            <translation>Worker File. Labourers Only </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Otros </source>
            <translation>Worker File. Others Only </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Inactivos</source>
            <translation>Worker File. Inactive Only</translation>
        </message>
        <message>
            <source>Archivo de Obreros. Todos los Obreros. </source>
            <translation>Worker File. All Workers. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para consultar.</source>
            <translation>You must select a worker record to view.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para modificar.</source>
            <translation>You must select a worker record to edit.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para eliminar.</source>
            <translation>You must select a worker record to delete.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de obreros seleccionados. </source>
            <translation>There is no e-mail address in the list of selected workers. </translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>All workers</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operatives</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Assistants</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Labourers</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Others</translation>
        </message>
        <message>
            <source>Inactivos</source>
            <translation>Inactive</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosBuscar</name>
        <message>
            <source>Selección de Obreros</source>
            <translation>Worker Selection</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; All workers &gt;</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operatives</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Assistants</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Labourers</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Others</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>Soc. Sec. No.</translation>
        </message>
        <message>
            <source>Archivo de Obreros. </source>
            <translation>Worker File. </translation>
        </message>
        <message>
            <source>Todos los obreros </source>
            <translation>All workers </translation>
        </message>
        <message>
            <source>Sólo Operarios </source>
            <translation>Operatives Only </translation>
        </message>
        <message>
            <source>Sólo Ayudantes </source>
            <translation>Assistants Only </translation>
        </message>
        <message>
            <source>Sólo Peones </source>
            <translation>Labourers Only </translation>
        </message>
        <message>
            <source>Sólo Otros </source>
            <translation>Others Only </translation>
        </message>
        <message>
            <source>que contienen </source>
            <translation>containing </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> in the name. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> in the town. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> in the tax ID. </translation>
        </message>
        <message>
            <source> en el Nº Seg. Social. </source>
            <translation> in the Soc. Sec. No. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>General Details</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del obrero</source>
            <translation>Type the information about the worker record here</translation>
        </message>
        <message>
            <source>Activo</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>Soc. Sec. No.</translation>
        </message>
        <message>
            <source>Provincia </source>
            <translation>Province </translation>
        </message>
        <message>
            <source>Tel.2</source>
            <translation>Tel.2</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Payment Document</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
        </message>
        <message>
            <source>Escriba aquí la información de coste para este obrero</source>
            <translation>Type the cost information for this worker here</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Salario Base</source>
            <translation>Base Salary</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Agreement Allowance</translation>
        </message>
        <message>
            <source>Pluses</source>
            <translation>Allowances</translation>
        </message>
        <message>
            <source>Plus D.TR &gt; 20% SMI</source>
            <translation>D.TR Allowance &gt; 20% SMI</translation>
        </message>
        <message>
            <source>Prorrata Extras</source>
            <translation>Pro Rata Bonuses</translation>
        </message>
        <message>
            <source>% S.S.</source>
            <translation>% S.S.</translation>
        </message>
        <message>
            <source>% IRPF.</source>
            <translation>% Income Tax.</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Payroll</translation>
        </message>
        <message>
            <source>S.S. Empresa</source>
            <translation>Company S.S.</translation>
        </message>
        <message>
            <source>Total Coste Empresa</source>
            <translation>Total Company Cost</translation>
        </message>
        <message>
            <source>Precio Hora Laborable Diurna</source>
            <translation>Hourly Rate Working Day (Daytime)</translation>
        </message>
        <message>
            <source>Nocturna</source>
            <translation>Night-time</translation>
        </message>
        <message>
            <source>Precio Hora Extra Día Laborable</source>
            <translation>Overtime Hourly Rate Working Day</translation>
        </message>
        <message>
            <source>Festivo</source>
            <translation>Holiday</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este obrero</source>
            <translation>Type the history information for this worker here</translation>
        </message>
        <message>
            <source>Ficha de obrero creada</source>
            <translation>Worker record created</translation>
        </message>
        <message>
            <source>Ficha de obrero</source>
            <translation>Worker record</translation>
        </message>
        <message>
            <source>Consultando ficha de obrero... </source>
            <translation>Viewing worker record... </translation>
        </message>
        <message>
            <source>Editando ficha de obrero... </source>
            <translation>Editing worker record... </translation>
        </message>
        <message>
            <source>Creando fichas de obreros... </source>
            <translation>Creating worker records... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del obrero y el NIF.</source>
            <translation>You must enter the name of the worker and the Tax ID.</translation>
        </message>
        <message>
            <source>El salario base debe ser superior a cero. </source>
            <translation>The base salary must be greater than zero. </translation>
        </message>
        <message>
            <source>Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a cero. </source>
            <translation>Allowances, social security cost, income tax and overtime hourly rates cannot be less than zero. </translation>
        </message>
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
            <translation>Town</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Days</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosListados</name>
        <message>
            <source>Listados de Obreros</source>
            <translation>Worker Reports</translation>
        </message>
        <message>
            <source>Ficha del Obrero Seleccionado</source>
            <translation>Selected Worker Record</translation>
        </message>
        <message>
            <source>Relación de Obreros Seleccionados</source>
            <translation>List of Selected Workers</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedores</name>
        <message>
            <source>Archivo de Proveedores. Todos los Proveedores. </source>
            <translation>Supplier File. All Suppliers. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para consultar.</source>
            <translation>You must select a supplier record to view.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para modificar.</source>
            <translation>You must select a supplier record to edit.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para eliminar.</source>
            <translation>You must select a supplier record to delete.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de proveedores seleccionados. </source>
            <translation>There is no e-mail address in the list of selected suppliers. </translation>
        </message>
        <message>
            <source>Todos los proveedores</source>
            <translation>All suppliers</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Todos los proveedores. </source>
            <translation>Supplier File. All suppliers. </translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Tipo: </source>
            <translation>Supplier File. Type: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresBuscar</name>
        <message>
            <source>Selección de Proveedores</source>
            <translation>Supplier Selection</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; All suppliers &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. </source>
            <translation>Supplier File. </translation>
        </message>
        <message>
            <source>Todos los proveedores. </source>
            <translation>All suppliers. </translation>
        </message>
        <message>
            <source>Proveedores que contienen </source>
            <translation>Suppliers containing </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> in the name. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> in the town. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> in the tax ID. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>General Details</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Type the information about the supplier invoice record here</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Contact Person</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Province / Country</translation>
        </message>
        <message>
            <source>Contacto</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telephone 2</translation>
        </message>
        <message>
            <source>Teléfono 3</source>
            <translation>Telephone 3</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Datos de Facturación</source>
            <translation>Invoicing Details</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del proveedor</source>
            <translation>Type the supplier's invoicing details here</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Payment Document</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Delivery Method</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este proveedor.</source>
            <translation>Type the history information for this supplier here.</translation>
        </message>
        <message>
            <source>Ficha de proveedor creada</source>
            <translation>Supplier record created</translation>
        </message>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Supplier Record</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Unclassified &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de proveedor... </source>
            <translation>Viewing supplier record... </translation>
        </message>
        <message>
            <source>Editando ficha de proveedor... </source>
            <translation>Editing supplier record... </translation>
        </message>
        <message>
            <source>Creando fichas de proveedores... </source>
            <translation>Creating supplier records... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del proveedor. </source>
            <translation>You must enter the name of the supplier. </translation>
        </message>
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
            <translation>Town</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Carriage</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresListados</name>
        <message>
            <source>Listados de Proveedores</source>
            <translation>Supplier Reports</translation>
        </message>
        <message>
            <source>Ficha del Proveedor Seleccionado</source>
            <translation>Selected Supplier Record</translation>
        </message>
        <message>
            <source>Relación de Proveedores Seleccionados</source>
            <translation>List of Selected Suppliers</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresTipos</name>
        <message>
            <source>Tipos de Proveedores</source>
            <translation>Supplier Types</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Introducción de </source>
            <translation>Entry of </translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Proveedores asignados</source>
            <translation>Types that have Suppliers assigned cannot be deleted</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el dato seleccionado?</source>
            <translation>Do you confirm that you want to delete the selected item?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>You are editing a record. Do you want to save the changes to the current record?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormFichaProyectoBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; All customers &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Selección de Proyectos</source>
            <translation>Project Selection</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Enter the selection criteria you want here.</translation>
        </message>
        <message>
            <source>Seleccionar los Proyectos con Fecha en el Intervalo...</source>
            <translation>Select the Projects with a Date in the Range...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Customer:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Select a specific customer</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Select a specific project</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>You must choose at least one selection criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>The date range is not correct.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormRegulaConvenioYMateriales</name>
        <message>
            <source>Configuración de país, moneda y bancos de precios</source>
            <translation>Country, currency and price database settings</translation>
        </message>
        <message>
            <source>Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios para sus proximos proyectos.</source>
            <translation>This screen lets you set the country, the source currency and the price databases for your next projects.</translation>
        </message>
        <message>
            <source>País Principal:</source>
            <translation>Main Country:</translation>
        </message>
        <message>
            <source>Moneda Referencia:</source>
            <translation>Reference Currency:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Exchange Rate (Parity):</translation>
        </message>
        <message>
            <source>% Reg. Precios de M.Obra:</source>
            <translation>% Labour Price Adj.:</translation>
        </message>
        <message>
            <source>% Reg. Precios de Materiales:</source>
            <translation>% Material Price Adj.:</translation>
        </message>
        <message>
            <source>Seleccionar país y moneda</source>
            <translation>Select country and currency</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de los precios</source>
            <translation>You must enter the exchange rate for the prices</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de m.obra?</source>
            <translation>Do you confirm that you want to adjust the labour prices?</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de materiales?</source>
            <translation>Do you confirm that you want to adjust the material prices?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionBanco</name>
        <message>
            <source>Selección de Banco</source>
            <translation>Bank Selection</translation>
        </message>
        <message>
            <source>Seleccione la cuenta de banco o caja que desee con doble click</source>
            <translation>Double-click the bank or cash account you want</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionCliente</name>
        <message>
            <source>Selección de Cliente</source>
            <translation>Customer Selection</translation>
        </message>
        <message>
            <source>Seleccione el cliente que desee con doble click</source>
            <translation>Double-click the customer you want</translation>
        </message>
        <message>
            <source>Mostrar clientes cuyo nombre contenga...</source>
            <translation>Show customers whose name contains...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionMaestro</name>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionObrero</name>
        <message>
            <source>Selección de Obrero</source>
            <translation>Worker Selection</translation>
        </message>
        <message>
            <source>Seleccione el obrero que desee</source>
            <translation>Select the worker you want</translation>
        </message>
        <message>
            <source>Mostrar obreros cuyo nombre contenga...</source>
            <translation>Show workers whose name contains...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Category</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProveedor</name>
        <message>
            <source>Selección de Proveedor</source>
            <translation>Supplier Selection</translation>
        </message>
        <message>
            <source>Seleccione el proveedor que desee con doble click</source>
            <translation>Double-click the supplier you want</translation>
        </message>
        <message>
            <source>Mostrar proveedores cuyo nombre contenga...</source>
            <translation>Show suppliers whose name contains...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProyecto</name>
        <message>
            <source>Selección de proyecto </source>
            <translation>Project selection </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO </source>
            <translation>KUVO project selection </translation>
        </message>
        <message>
            <source>Selección de proyecto RÁPIDO </source>
            <translation>QUICK project selection </translation>
        </message>
        <message>
            <source>Selección de proyecto FIEBDC </source>
            <translation>FIEBDC project selection </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO o FIEBDC</source>
            <translation>KUVO or FIEBDC project selection</translation>
        </message>
        <message>
            <source>Selección de Proyecto</source>
            <translation>Project Selection</translation>
        </message>
        <message>
            <source>Seleccione el proyecto que desee con doble click</source>
            <translation>Double-click the project you want</translation>
        </message>
        <message>
            <source>Mostrar proyectos cuya descripción contenga...</source>
            <translation>Show projects whose description contains...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>¡¡ Este proyecto está en uso !!</source>
            <translation>!! This project is in use !!</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>This project is being used by another user.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionRefProyecto</name>
        <message>
            <source>Seleccione la referencia del proyecto, según el Diagrama de</source>
            <translation>Select the project reference, according to the generated</translation>
        </message>
        <message>
            <source>Gantt generado (Capítulos, Unidades de Obra y Operaciones)</source>
            <translation>Gantt Chart (Chapters, Work Units and Operations)</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Selección de Referencia. </source>
            <translation>Reference Selection. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado no existe. </source>
            <translation>The selected project does not exist. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Project: </translation>
        </message>
        <message>
            <source>El Diagrama de Gantt del proyecto no tiene capítulos. </source>
            <translation>The project's Gantt Chart has no chapters. </translation>
        </message>
        <message>
            <source>El nivel de referencia pedido no es válido. </source>
            <translation>The reference level requested is not valid. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Unidades de Obra</source>
            <translation>You can only allocate consumed materials to Work Units</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Unidades de Obra. </source>
            <translation>You can only allocate working hours to Work Units. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Partidas</source>
            <translation>You can only allocate consumed materials to Items</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Operaciones. </source>
            <translation>You can only allocate working hours to Operations. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Unidades de Obra</source>
            <translation>You can only select Work Units</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Operaciones</source>
            <translation>You can only select Operations</translation>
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
        <message>
            <source>No se puede crear la carpeta de trabajo de la copia.</source>
            <translation>The working folder for the copy cannot be created.</translation>
        </message>
        <message>
            <source>No hay espacio libre suficiente en el disco para restaurar la copia.</source>
            <translation>There is not enough free disk space to restore the copy.</translation>
        </message>
        <message>
            <source>No se puede escribir en la carpeta %1.</source>
            <translation>Cannot write to the folder %1.</translation>
        </message>
        <message>
            <source>Restaurar copia del proyecto</source>
            <translation>Restore project copy</translation>
        </message>
        <message>
            <source>La contraseña de copias de esta instalación no abre la copia.
Contraseña de la copia:</source>
            <translation>The copy password of this installation does not open the copy.
Copy password:</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación con la copia del proyecto: %1</source>
            <translation>The operation with the project copy could not be completed: %1</translation>
        </message>
        <message>
            <source>La copia anterior no se ha modificado; la nueva está en: %1</source>
            <translation>The previous copy has not been changed; the new one is in: %1</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No project is selected.</translation>
        </message>
        <message>
            <source>No se puede leer ni guardar la contraseña de las copias en el archivo de claves.</source>
            <translation>The copy password cannot be read from or saved to the key file.</translation>
        </message>
        <message>
            <source>No se ha podido escribir la copia del proyecto.</source>
            <translation>The project copy could not be written.</translation>
        </message>
        <message>
            <source>Copia de Proyecto no valida. Error Comprimiendo. </source>
            <translation>Invalid Project Copy. Compression Error. </translation>
        </message>
        <message>
            <source>El archivo de datos y el de índice de la copia deben ser distintos.</source>
            <translation>The data file and the index file of the copy must be different.</translation>
        </message>
        <message>
            <source>COPIA DEL PROYECTO FINALIZADA</source>
            <translation>PROJECT COPY COMPLETED</translation>
        </message>
        <message>
            <source>No se pueden leer los archivos de la copia.</source>
            <translation>The copy files cannot be read.</translation>
        </message>
        <message>
            <source>EL PROYECTO QUE VA A RESTAURAR YA EXISTE.</source>
            <translation>THE PROJECT YOU ARE GOING TO RESTORE ALREADY EXISTS.</translation>
        </message>
        <message>
            <source>Se restaurará una copia del mismo, con sólo los datos de presupuesto.</source>
            <translation>A copy of it will be restored, with the budget data only.</translation>
        </message>
        <message>
            <source>¿Confirma que desea restaurarlo?</source>
            <translation>Do you confirm that you want to restore it?</translation>
        </message>
        <message>
            <source>Proyecto Restaurado.</source>
            <translation>Project Restored.</translation>
        </message>
        <message>
            <source>La copia contiene archivos que no son de una copia de proyecto.</source>
            <translation>The copy contains files that do not belong to a project copy.</translation>
        </message>
        <message>
            <source>La contraseña no abre la copia del proyecto.</source>
            <translation>The password does not open the project copy.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>There is no connection to the database.</translation>
        </message>
        <message>
            <source>No se puede leer el archivo de la copia.</source>
            <translation>The copy file cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Fases</name>
        <message>
            <source>Duplicar Proyecto/Fases</source>
            <translation>Duplicate Project/Phases</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual para crear una nueva fase.</source>
            <translation>This screen lets you duplicate the current project to create a new phase.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>New Code:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>New Project:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe introducir el proyecto y la descripción</source>
            <translation>You must enter the project and the description</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No project is selected.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>The project code entered already exists.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar la duplicación del proyecto?</source>
            <translation>Do you confirm that you want to duplicate the project?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Imprimir</name>
        <message>
            <source>Preparando Listado, Espere por favor...</source>
            <translation>Preparing Report, Please wait...</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construction</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Monedas</name>
        <message>
            <source>Cambio de Monedas</source>
            <translation>Currency Exchange</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual con el cambio de moneda que haya seleccionado.</source>
            <translation>This screen lets you duplicate the current project with the currency change you have selected.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>New Code:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>New Project:</translation>
        </message>
        <message>
            <source>Moneda de Cambio:</source>
            <translation>Exchange Currency:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Exchange Rate (Parity):</translation>
        </message>
        <message>
            <source>% Seguro de Cambio:</source>
            <translation>% Exchange Hedge:</translation>
        </message>
        <message>
            <source>Equivalencia Monedas</source>
            <translation>Currency Equivalence</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source> unidades de </source>
            <translation> units of </translation>
        </message>
        <message>
            <source>Debe introducir el proyecto, descripción, moneda, valor y seguro de cambio</source>
            <translation>You must enter the project, description, currency, rate and exchange hedge</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de la moneda</source>
            <translation>You must enter the exchange rate of the currency</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el cambio de la moneda</source>
            <translation>You must enter a positive value for the currency exchange rate</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el seguro de cambio</source>
            <translation>You must enter a positive value for the exchange hedge</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No project is selected.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>The project code entered already exists.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar el cambio de moneda del proyecto?</source>
            <translation>Do you confirm that you want to change the project's currency?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Observaciones</name>
        <message>
            <source>Observaciones</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Escriba aquí las observaciones del presupuesto. </source>
            <translation>Type the remarks for the budget here. </translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Paises</name>
        <message>
            <source>Paises y Monedas Internacionales</source>
            <translation>International Countries and Currencies</translation>
        </message>
        <message>
            <source>Seleccione el pais y su valor de cambio con la moneda de referencia.</source>
            <translation>Select the country and its exchange rate against the reference currency.</translation>
        </message>
        <message>
            <source>País</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Cambio Actual</source>
            <translation>Current Rate</translation>
        </message>
        <message>
            <source>Seguro Cambio</source>
            <translation>Exch. Hedge</translation>
        </message>
        <message>
            <source>país...</source>
            <translation>country...</translation>
        </message>
        <message>
            <source>moneda...</source>
            <translation>currency...</translation>
        </message>
        <message>
            <source>No puede eliminar una pais del archivo general</source>
            <translation>You cannot delete a country from the general file</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el pais actual?</source>
            <translation>Do you confirm that you want to delete the current country?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Perfil</name>
        <message>
            <source>¿Confirma que desea eliminarlos? </source>
            <translation>Do you confirm that you want to delete them? </translation>
        </message>
        <message>
            <source>Borrando Proyectos Seleccionados de los Archivos...</source>
            <translation>Deleting the selected projects from the files...</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Budgeted</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>In Execution</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalized</translation>
        </message>
        <message>
            <source>Todos los Proyectos</source>
            <translation>All Projects</translation>
        </message>
        <message>
            <source>Presupuestados</source>
            <translation>Budgeted</translation>
        </message>
        <message>
            <source>Aceptados</source>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>Finalizados</source>
            <translation>Finalized</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>KUVO Budget</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>FIEBDC Budget</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>QUICK Budget</translation>
        </message>
        <message>
            <source>Movil</source>
            <translation>Mobile</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>El proyecto ha sido duplicado correctamente.</source>
            <translation>The project has been duplicated successfully.</translation>
        </message>
        <message>
            <source>Cambio de moneda realizado</source>
            <translation>Currency change completed</translation>
        </message>
        <message>
            <source>Datos Generales</source>
            <translation>General Data</translation>
        </message>
        <message>
            <source>Introduzca aquí la información general para este proyecto.</source>
            <translation>Enter the general information for this project here.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Sist.Constructivo</source>
            <translation>Constr. System</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Architect</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Tech. Architect</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>Built M2</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>N/Ref.</source>
            <translation>Our Ref.</translation>
        </message>
        <message>
            <source>S/Ref.</source>
            <translation>Your Ref.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Payment Doc.</translation>
        </message>
        <message>
            <source>Presupuesto a Realizar:</source>
            <translation>Budget to Prepare:</translation>
        </message>
        <message>
            <source>Estado del Proyecto:</source>
            <translation>Project Status:</translation>
        </message>
        <message>
            <source>% Gtos. G.</source>
            <translation>% Overheads</translation>
        </message>
        <message>
            <source>% Bfo. Ind.</source>
            <translation>% Ind. Profit</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% VAT/IGIC</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retention</translation>
        </message>
        <message>
            <source>% Anticipos</source>
            <translation>% Advances</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Owner</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>Tax ID</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Ledger No.</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Seleccionar Empresa Cliente</source>
            <translation>Select Customer Company</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account No.</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Enter the information for calculating the project's hourly cost rate here.</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Nº Obreros</source>
            <translation>No. Workers</translation>
        </message>
        <message>
            <source>%G.D.+ G.I.</source>
            <translation>%D.C.+ I.C.</translation>
        </message>
        <message>
            <source>%Usuario</source>
            <translation>%User</translation>
        </message>
        <message>
            <source>Precio Hora Coste</source>
            <translation>Hourly Cost Rate</translation>
        </message>
        <message>
            <source>Dietas (dia)</source>
            <translation>Subsistence (day)</translation>
        </message>
        <message>
            <source>1/2 Dietas (dia)</source>
            <translation>1/2 Subsistence (day)</translation>
        </message>
        <message>
            <source>Kilometraje (dia)</source>
            <translation>Mileage (day)</translation>
        </message>
        <message>
            <source>Antigüedad (dia)</source>
            <translation>Seniority (day)</translation>
        </message>
        <message>
            <source>Total Gastos (hora):</source>
            <translation>Total Expenses (hour):</translation>
        </message>
        <message>
            <source>Total Convenio (hora):</source>
            <translation>Total Agreement (hour):</translation>
        </message>
        <message>
            <source>Total G.D.+ G.I.(hora):</source>
            <translation>Total D.C.+ I.C.(hour):</translation>
        </message>
        <message>
            <source>P.Hora Convenio</source>
            <translation>Agreement H.Rate</translation>
        </message>
        <message>
            <source>P.Hora Usuario</source>
            <translation>User H.Rate</translation>
        </message>
        <message>
            <source>Nivel -Tarifa</source>
            <translation>Level -Rate</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Attendance Hours</translation>
        </message>
        <message>
            <source>S.Base + P.P.S/D/Fest.</source>
            <translation>Base Pay + P.R. Sat/Sun/Hol.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Agreement Allowance</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Attendance Allowance</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Non-Salary Allowance</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Special Resp. Allowance</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>June - Christmas Bonus</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Holidays</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Severance Pay</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Transport Allowance</translation>
        </message>
        <message>
            <source>Desg. Herramientas</source>
            <translation>Tool Wear</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Work Clothing</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Social Security</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Accident Insurance</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Unemployment</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Wage Guarantee Fund</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Vocational Training</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Contingency Cover</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total Base Pay</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Sundries</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Contributions</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Agreement</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Labour Agreement</translation>
        </message>
        <message>
            <source>Gastos Variables</source>
            <translation>Variable Expenses</translation>
        </message>
        <message>
            <source>Introduzca aquí todos los gastos y costes de preparación para este proyecto.</source>
            <translation>Enter all the expenses and preparation costs for this project here.</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costs</translation>
        </message>
        <message>
            <source>Visados</source>
            <translation>Endorsements</translation>
        </message>
        <message>
            <source>Permisos</source>
            <translation>Permits</translation>
        </message>
        <message>
            <source>Financiación</source>
            <translation>Financing</translation>
        </message>
        <message>
            <source>Seguros de Obra</source>
            <translation>Site Insurance</translation>
        </message>
        <message>
            <source>Gastos Varios</source>
            <translation>Sundry Expenses</translation>
        </message>
        <message>
            <source>Acometidas</source>
            <translation>Service Connections</translation>
        </message>
        <message>
            <source>Agua</source>
            <translation>Water</translation>
        </message>
        <message>
            <source>Gas</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Electricidad</source>
            <translation>Electricity</translation>
        </message>
        <message>
            <source>Comunicaciones</source>
            <translation>Telecoms</translation>
        </message>
        <message>
            <source>Honorarios</source>
            <translation>Fees</translation>
        </message>
        <message>
            <source>Arq. Director</source>
            <translation>Supervising Arch.</translation>
        </message>
        <message>
            <source>Jefe de Obra</source>
            <translation>Site Manager</translation>
        </message>
        <message>
            <source>Administración</source>
            <translation>Administration</translation>
        </message>
        <message>
            <source>Vigilante</source>
            <translation>Security Guard</translation>
        </message>
        <message>
            <source>Almacenero</source>
            <translation>Storekeeper</translation>
        </message>
        <message>
            <source>Protección</source>
            <translation>Protection</translation>
        </message>
        <message>
            <source>Vallas</source>
            <translation>Hoardings</translation>
        </message>
        <message>
            <source>Señalización</source>
            <translation>Signage</translation>
        </message>
        <message>
            <source>Andamios</source>
            <translation>Scaffolding</translation>
        </message>
        <message>
            <source>Vestuarios</source>
            <translation>Changing Rooms</translation>
        </message>
        <message>
            <source>Instalaciones</source>
            <translation>Facilities</translation>
        </message>
        <message>
            <source>Vestuarios / Sanitarios</source>
            <translation>Changing Rooms / Toilets</translation>
        </message>
        <message>
            <source>Cocinas / Comedores</source>
            <translation>Kitchens / Canteens</translation>
        </message>
        <message>
            <source>Oficinas</source>
            <translation>Offices</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Warehouses</translation>
        </message>
        <message>
            <source>Botiquin</source>
            <translation>First Aid Kit</translation>
        </message>
        <message>
            <source>Silos</source>
            <translation>Silos</translation>
        </message>
        <message>
            <source>Tr. Motorizado</source>
            <translation>Motor. Transport</translation>
        </message>
        <message>
            <source>Grúas</source>
            <translation>Cranes</translation>
        </message>
        <message>
            <source>Elevadores</source>
            <translation>Hoists</translation>
        </message>
        <message>
            <source>Montacargas</source>
            <translation>Goods Lifts</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Machinery</translation>
        </message>
        <message>
            <source>Total Gastos del Proyecto</source>
            <translation>Total Project Expenses</translation>
        </message>
        <message>
            <source>Coef.Reguladores</source>
            <translation>Adj. Coefficients</translation>
        </message>
        <message>
            <source>Introduzca aquí los porcentajes para regular los valores del presupuesto del proyecto.</source>
            <translation>Enter the percentages for adjusting the values of the project budget here.</translation>
        </message>
        <message>
            <source>Acondicionamiento Terreno</source>
            <translation>Site Preparation</translation>
        </message>
        <message>
            <source>Cimentaciones</source>
            <translation>Foundations</translation>
        </message>
        <message>
            <source>Estructuras</source>
            <translation>Structures</translation>
        </message>
        <message>
            <source>Cubiertas</source>
            <translation>Roofs</translation>
        </message>
        <message>
            <source>Fachadas</source>
            <translation>Façades</translation>
        </message>
        <message>
            <source>Particiones</source>
            <translation>Partitions</translation>
        </message>
        <message>
            <source>Revestimientos</source>
            <translation>Finishes</translation>
        </message>
        <message>
            <source>Urbanización</source>
            <translation>External Works</translation>
        </message>
        <message>
            <source>Jardinería</source>
            <translation>Landscaping</translation>
        </message>
        <message>
            <source>Asilamientos</source>
            <translation>Insulation</translation>
        </message>
        <message>
            <source>Piscinas</source>
            <translation>Swimming Pools</translation>
        </message>
        <message>
            <source>Mobiliario y Decoración</source>
            <translation>Furniture and Decoration</translation>
        </message>
        <message>
            <source>Albañileria y Varios</source>
            <translation>Masonry and Sundries</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>% Bfo. Regulador (Bfo Interno que no ve el cliente):</source>
            <translation>% Adjusting Profit (Internal Profit the customer does not see):</translation>
        </message>
        <message>
            <source>%Mo</source>
            <translation>%Lab</translation>
        </message>
        <message>
            <source>%Mat</source>
            <translation>%Mat</translation>
        </message>
        <message>
            <source>%Generals</source>
            <translation>%General</translation>
        </message>
        <message>
            <source> Imprimir Convenio</source>
            <translation> Print Labour Agreement</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Seleccione los proyectos que desee ver:</source>
            <translation>Select the projects you want to see:</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Project Record</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Click to select a specific project</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nuevo Proyecto</source>
            <translation>New Project</translation>
        </message>
        <message>
            <source>Duplicar Proyecto (Fases)</source>
            <translation>Duplicate Project (Phases)</translation>
        </message>
        <message>
            <source>Cambio de Moneda Proyecto</source>
            <translation>Project Currency Change</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Restaurar</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>[Seleccione]</source>
            <translation>[Select]</translation>
        </message>
        <message>
            <source>Gastos Generales que se muestran al cliente</source>
            <translation>Overheads shown to the customer</translation>
        </message>
        <message>
            <source>Bfo Externo que se muestra al cliente</source>
            <translation>External Profit shown to the customer</translation>
        </message>
        <message>
            <source>Cantidad que se devuelve en cada certificación</source>
            <translation>Amount repaid in each progress certificate</translation>
        </message>
        <message>
            <source>Datos Principales del Proyecto</source>
            <translation>Main Project Details</translation>
        </message>
        <message>
            <source>Datos de la Propiedad</source>
            <translation>Owner Details</translation>
        </message>
        <message>
            <source>S</source>
            <translation>S</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto.</source>
            <translation>The project could not be saved.</translation>
        </message>
        <message>
            <source>Copia de proyecto (*.kv2 *.KV2)</source>
            <translation>Project copy (*.kv2 *.KV2)</translation>
        </message>
        <message>
            <source>Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)</source>
            <translation>Project copy in data and index files (*.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Guardar Copia del Proyecto</source>
            <translation>Save Project Copy</translation>
        </message>
        <message>
            <source>Ya existe una copia con ese nombre:</source>
            <translation>A copy with that name already exists:</translation>
        </message>
        <message>
            <source>¿Desea reemplazarla?</source>
            <translation>Do you want to replace it?</translation>
        </message>
        <message>
            <source>Guardando proyecto...</source>
            <translation>Saving project...</translation>
        </message>
        <message>
            <source>Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)</source>
            <translation>Project copies (*.kv2 *.KV2 *.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Restaurar Copia del Proyecto</source>
            <translation>Restore Project Copy</translation>
        </message>
        <message>
            <source>Falta un archivo de la copia del proyecto:</source>
            <translation>A file of the project copy is missing:</translation>
        </message>
        <message>
            <source>Restaurando Proyecto...</source>
            <translation>Restoring Project...</translation>
        </message>
        <message>
            <source>ATENCIÓN: Ha seleccionado eliminar el proyecto actual</source>
            <translation>WARNING: You have chosen to delete the current project</translation>
        </message>
        <message>
            <source>¿Quiere eliminar el proyecto definitivamente?</source>
            <translation>Do you want to delete the project permanently?</translation>
        </message>
        <message>
            <source>Borrando Proyecto Actual de los Archivos...</source>
            <translation>Deleting Current Project from the Files...</translation>
        </message>
        <message>
            <source>El proyecto ha sido eliminado totalmente</source>
            <translation>The project has been completely deleted</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No project is selected.</translation>
        </message>
        <message>
            <source>KUVO, le ofrece tres sistemas de presupuestar:</source>
            <translation>KUVO offers you three ways of budgeting:</translation>
        </message>
        <message>
            <source>1º.- Presupuesto KUVO: </source>
            <translation>1st.- KUVO Budget: </translation>
        </message>
        <message>
            <source>     Rendimientos y precios incluidos en el programa. </source>
            <translation>     Outputs and prices included in the program. </translation>
        </message>
        <message>
            <source>2º.- Presupuesto FIEBDC:</source>
            <translation>2nd.- FIEBDC Budget:</translation>
        </message>
        <message>
            <source>     Base de precios de la construcción (formato .bc3).</source>
            <translation>     Construction price database (.bc3 format).</translation>
        </message>
        <message>
            <source>3º.- Presupuesto RÁPIDO: </source>
            <translation>3rd.- QUICK Budget: </translation>
        </message>
        <message>
            <source>     Precios globalizados a elección del usuario. </source>
            <translation>     Lump-sum prices chosen by the user. </translation>
        </message>
        <message>
            <source>Fichas</source>
            <translation>Records</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>This project is being used by another user.</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Projects</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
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
            <source>Los proyectos seleccionados se eliminarán de la Base de Datos del programa, pudiendo restaurarlos cuando lo necesite. </source>
            <translation>The selected projects will be removed from the program's database; you can restore them whenever you need to. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Precios</name>
        <message>
            <source>Convertir</source>
            <translation>Convert</translation>
        </message>
        <message>
            <source>Pulse el boton convertir si desea grabar los nuevos precios en el archivo principal.</source>
            <translation>Press the convert button if you want to save the new prices in the main file.</translation>
        </message>
        <message>
            <source>Regular Precios M.Obra...</source>
            <translation>Adjust Labour Prices...</translation>
        </message>
        <message>
            <source> Provincias en Archivo</source>
            <translation> Provinces on File</translation>
        </message>
        <message>
            <source>Regular Precios Materiales...</source>
            <translation>Adjust Material Prices...</translation>
        </message>
        <message>
            <source> Materiales en Archivo</source>
            <translation> Materials on File</translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de m.obra?</source>
            <translation>Do you confirm saving the new labour prices?</translation>
        </message>
        <message>
            <source>Recálculo de precios de convenio realizado. </source>
            <translation>Labour agreement prices recalculated. </translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de materiales?</source>
            <translation>Do you confirm saving the new material prices?</translation>
        </message>
        <message>
            <source>Recálculo de precios de materiales realizado. </source>
            <translation>Material prices recalculated. </translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de M.Obra...</source>
            <translation> Changing the Labour Prices...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de M.Obra Actualizados.</source>
            <translation> Process Completed, Labour Prices Updated.</translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de Materiales...</source>
            <translation> Changing the Material Prices...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de Materiales Actualizados.</source>
            <translation> Process Completed, Material Prices Updated.</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>Precio OP</source>
            <translation>OP Rate</translation>
        </message>
        <message>
            <source>Precio AY</source>
            <translation>AY Rate</translation>
        </message>
        <message>
            <source>Precio PE</source>
            <translation>PE Rate</translation>
        </message>
        <message>
            <source>Valor Cambio</source>
            <translation>Exch. Rate</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>Cambio OP</source>
            <translation>New OP</translation>
        </message>
        <message>
            <source>Cambio AY</source>
            <translation>New AY</translation>
        </message>
        <message>
            <source>Cambio PE</source>
            <translation>New PE</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Precio Actual</source>
            <translation>Current Price</translation>
        </message>
        <message>
            <source>Precio Cambio</source>
            <translation>New Price</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Zonas</name>
        <message>
            <source>Configuración M.Obra</source>
            <translation>Labour Setup</translation>
        </message>
        <message>
            <source>País</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Labour Agreement</translation>
        </message>
        <message>
            <source>Provincias</source>
            <translation>Provinces</translation>
        </message>
        <message>
            <source>Nueva...</source>
            <translation>New...</translation>
        </message>
        <message>
            <source>No puede eliminar una provincia del archivo general</source>
            <translation>You cannot delete a province from the general file</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la provincia y el convenio actual?</source>
            <translation>Do you confirm that you want to delete the current province and labour agreement?</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>This record is being modified by another user.</translation>
        </message>
        <message>
            <source>Nivel - Tarifa</source>
            <translation>Level - Rate</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Attendance Hours</translation>
        </message>
        <message>
            <source>S.Base + P. S/D/Fest.</source>
            <translation>Base Pay + Sat/Sun/Hol.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Agreement Allowance</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Attendance Allowance</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Non-Salary Allowance</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Special Resp. Allowance</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>June - Christmas Bonus</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Holidays</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total Base Pay</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Severance Pay</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Transport Allowance</translation>
        </message>
        <message>
            <source>Desgaste Herramientas</source>
            <translation>Tool Wear</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Work Clothing</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Sundries</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Social Security</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Accident Insurance</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Unemployment</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Wage Guarantee Fund</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Vocational Training</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Contingency Cover</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Contributions</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Agreement</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsDm</name>
        <message>
            <source>No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de líneas. No se ha modificado nada.</source>
            <translation>The budget cannot be adjusted: its budget type has no lines module. Nothing has been changed.</translation>
        </message>
        <message>
            <source>Seleccione los materiales que desee modificar.</source>
            <translation>Select the materials you want to change.</translation>
        </message>
        <message>
            <source>El código %1 no es una categoría de mano de obra.</source>
            <translation>Code %1 is not a labour category.</translation>
        </message>
        <message>
            <source>El precio por hora no se modifica por operaciones.</source>
            <translation>The hourly rate is not changed by operations.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Project Costs</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Complete Works</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Base Units</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Chapters</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Work Units</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operations</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Change coefficient and unit price</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Material Costs</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Labour Costs</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Enter the changes you want</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Waste</translation>
        </message>
        <message>
            <source>Cant.+ %C</source>
            <translation>Qty+ %W</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Price/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>No. / Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>%Cob</source>
            <translation>%Waste</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Alloc</translation>
        </message>
        <message>
            <source>Total Teórico</source>
            <translation>Theoretical Total</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Material Breakdown by Operation</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Meas.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Cant. + %C</source>
            <translation>Qty + %W</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Export to Html</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Labour</translation>
        </message>
        <message>
            <source>Cantidad + Cobertura o Rotura y Precios</source>
            <translation>Quantity + Waste or Breakage and Prices</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantity and Unit Price</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>View Operations of the material</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>View Operations of the labour</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>View only the Selected Material</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>View only the Selected Base Unit</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>View only the Selected Chapter</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>View only the Selected Work Unit</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>View only the Selected Operation</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>Showing Costs...</translation>
        </message>
        <message>
            <source>Introduzca el precio por hora de la mano de obra.</source>
            <translation>Enter the hourly rate for labour.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Adjusting Budget ...</translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operation </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Work Unit </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>No</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materials.</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Budget: %1 Operations</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Qty+%W</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>Previsión de Compras</source>
            <translation>Purchase Forecast</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::ElegirListadoCompras</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::InfoTipos</name>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenes</name>
        <message>
            <source>Archivo de Almacenes</source>
            <translation>Warehouse File</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>Dirección y teléfono</source>
            <translation>Address and phone</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>No existen almacenes para modificar en el archivo.</source>
            <comment>IDS_0</comment>
            <translation>There are no warehouses to edit in the file.</translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga proyectos guardados anteriormente. </source>
            <comment>IDS_6</comment>
            <translation>You cannot delete a warehouse that has projects saved before. </translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga stocks asociados. </source>
            <comment>IDS_5</comment>
            <translation>You cannot delete a warehouse that has stock linked to it. </translation>
        </message>
        <message>
            <source>El archivo de almacenes está vacío.</source>
            <comment>IDS_2</comment>
            <translation>The warehouse file is empty.</translation>
        </message>
        <message>
            <source>Quiere eliminar el almacén seleccionado?</source>
            <comment>IDS_3</comment>
            <translation>Do you want to delete the selected warehouse?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStock</name>
        <message>
            <source>Almacén: </source>
            <comment>IDS_72</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_34</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_40</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_33</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_38</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Alb.: </source>
            <comment>IDS_32</comment>
            <translation>D.N.: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_31</comment>
            <translation>Delivery note delivered to site</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_35</comment>
            <translation>Delivery note delivered to warehouse</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_55</comment>
            <translation>Return to supplier from site</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_59</comment>
            <translation>Return to supplier from warehouse</translation>
        </message>
        <message>
            <source>Consultas de stock</source>
            <comment>IDS_0</comment>
            <translation>Stock queries</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Movimientos de stock</source>
            <translation>Stock movements</translation>
        </message>
        <message>
            <source>Ver histórico de compras del material</source>
            <translation>Show the material's purchase history</translation>
        </message>
        <message>
            <source>Lugar</source>
            <translation>Place</translation>
        </message>
        <message>
            <source>Detalle de stock</source>
            <translation>Stock detail</translation>
        </message>
        <message>
            <source>Almacén o proyecto</source>
            <translation>Warehouse or project</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Average Cost</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Purchase history</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Delivery note</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Date and movement type</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Movement type</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Delivery note / Ref.</translation>
        </message>
        <message>
            <source>Origen del material</source>
            <translation>Material's origin</translation>
        </message>
        <message>
            <source>Destino del material</source>
            <translation>Material's destination</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_29</comment>
            <translation> records selected. </translation>
        </message>
        <message>
            <source>. Material: </source>
            <comment>IDS_27</comment>
            <translation>. Material: </translation>
        </message>
        <message>
            <source>No hay seleccionado ningún material del cual ver los movimientos. </source>
            <comment>IDS_74</comment>
            <translation>No material is selected to show the movements of. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_30</comment>
            <translation>The results list is empty. There is nothing to print. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStockBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; All warehouses &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_4</comment>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Selección de Stock y Movimientos de Stock</source>
            <translation>Stock and Stock Movement Selection</translation>
        </message>
        <message>
            <source>Movimientos de stock. Fecha Inicial y Final...</source>
            <translation>Stock movements. First and Last Date...</translation>
        </message>
        <message>
            <source>Lugar:</source>
            <translation>Place:</translation>
        </message>
        <message>
            <source>Material:</source>
            <translation>Material:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>&lt; Todos los materiales &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; All materials &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. Lugar o material. </source>
            <comment>IDS_10</comment>
            <translation>You must choose at least one criterion. Place or material. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_11</comment>
            <translation>The date range is not correct.</translation>
        </message>
        <message>
            <source>Movimientos de stock entre </source>
            <comment>IDS_0</comment>
            <translation>Stock movements between </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>Consultas de stock. </source>
            <comment>IDS_3</comment>
            <translation>Stock queries. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_7</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Material: </source>
            <comment>IDS_9</comment>
            <translation>Material: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStockListados</name>
        <message>
            <source>Listados de Stocks</source>
            <translation>Stock Listings</translation>
        </message>
        <message>
            <source>Relación de Stocks Seleccionados</source>
            <translation>List of Selected Stock</translation>
        </message>
        <message>
            <source>Relación de Movimientos de Stock Seleccionados</source>
            <translation>List of Selected Stock Movements</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesFicha</name>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Província</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí los detalles de la ficha de almacén</source>
            <translation>Type the details of the warehouse record here</translation>
        </message>
        <message>
            <source>Ficha de almacén creada</source>
            <translation>Warehouse record created</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Creando fichas de almacén...</source>
            <comment>IDS_0</comment>
            <translation>Creating warehouse records...</translation>
        </message>
        <message>
            <source>Editando ficha de almacén...</source>
            <comment>IDS_2</comment>
            <translation>Editing warehouse record...</translation>
        </message>
        <message>
            <source>Consultado ficha de almacén...</source>
            <comment>IDS_3</comment>
            <translation>Viewing warehouse record...</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>The record you are trying to access has been deleted or changed by another user. Please try again. </translation>
        </message>
        <message>
            <source>Debe indicar código y descripción de almacén. </source>
            <comment>IDS_4</comment>
            <translation>You must give the warehouse's code and description. </translation>
        </message>
        <message>
            <source>El código de almacén no permite espacios en blanco. </source>
            <comment>IDS_5</comment>
            <translation>The warehouse code cannot contain blanks. </translation>
        </message>
        <message>
            <source>El código de almacén debe tener 4 caracteres. </source>
            <comment>IDS_6</comment>
            <translation>The warehouse code must be 4 characters long. </translation>
        </message>
        <message>
            <source>Ya existe otro almacén con el mismo código en la base de datos.</source>
            <comment>IDS_7</comment>
            <translation>Another warehouse with the same code already exists in the database.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; All warehouses &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Selección de Movimientos de Almacén</source>
            <translation>Warehouse Movement Selection</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Enter here the selection criteria you want.</translation>
        </message>
        <message>
            <source>Conjunto de Movimientos de Almacén. Fecha Inicial y Final...</source>
            <translation>Set of Warehouse Movements. First and Last Date...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origin:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destination:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>Seleccione el origen del material</source>
            <translation>Choose the material's origin</translation>
        </message>
        <message>
            <source>Seleccione el destino del material</source>
            <translation>Choose the material's destination</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>Site to warehouse (Surplus material)</translation>
        </message>
        <message>
            <source>De almacén a obra</source>
            <translation>Warehouse to site</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>Warehouse to warehouse (Movements between warehouses)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>Site to site (Movements between sites)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Warehouse correction</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Site correction</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de movimiento &gt;</source>
            <translation>&lt; All movement types &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_14</comment>
            <translation>You must choose at least one selection criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_15</comment>
            <translation>The date range is not correct.</translation>
        </message>
        <message>
            <source>Movimientos de almacén entre </source>
            <comment>IDS_0</comment>
            <translation>Warehouse movements between </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>Movimientos de almacén. </source>
            <comment>IDS_3</comment>
            <translation>Warehouse movements. </translation>
        </message>
        <message>
            <source>Tipo de movimiento: </source>
            <comment>IDS_4</comment>
            <translation>Movement type: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_7</comment>
            <translation>Origin project: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_9</comment>
            <translation>Origin warehouse: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_11</comment>
            <translation> Destination project: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_13</comment>
            <translation> Destination warehouse: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosFichaInfo</name>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material </source>
            <comment>IDS_0</comment>
            <translation>With this movement type you can record the deliveries of material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar movimientos de material </source>
            <comment>IDS_9</comment>
            <translation>With this movement type you can record movements of material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá regularizar el stock existente en </source>
            <comment>IDS_13</comment>
            <translation>With this movement type you can correct the stock held in </translation>
        </message>
        <message>
            <source>La pantalla le muestra el stock actual del material y deberá indicar </source>
            <comment>IDS_15</comment>
            <translation>The screen shows the material's current stock and you must enter </translation>
        </message>
        <message>
            <source>cual es el stock correcto.</source>
            <comment>IDS_16</comment>
            <translation>what the correct stock is.</translation>
        </message>
        <message>
            <source>procedentes de un almacén y con destino a una de sus obras. </source>
            <comment>IDS_1</comment>
            <translation>from a warehouse to one of your sites. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá nutrir el almacén propio de la obra </source>
            <comment>IDS_2</comment>
            <translation>This movement lets you stock the site's own store </translation>
        </message>
        <message>
            <source>en el que posteriormente podrá registrar el consumo de los mismos </source>
            <comment>IDS_3</comment>
            <translation>where you can later record their consumption </translation>
        </message>
        <message>
            <source>mediante el módulo de Control de Materiales Consumidos. </source>
            <comment>IDS_4</comment>
            <translation>through the Consumed Materials module. </translation>
        </message>
        <message>
            <source>sobrante procedentes de una obra y con destino a uno de sus almacenes. </source>
            <comment>IDS_6</comment>
            <translation>left over from a site to one of your warehouses. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá recuperar el material sobrante de una </source>
            <comment>IDS_7</comment>
            <translation>This movement lets you recover the surplus material of a </translation>
        </message>
        <message>
            <source>obra y registrar la entrada del mismo en uno de sus almacenes.</source>
            <comment>IDS_8</comment>
            <translation>site and record its arrival in one of your warehouses.</translation>
        </message>
        <message>
            <source>entre dos almacenes distintos. </source>
            <comment>IDS_10</comment>
            <translation>between two different warehouses. </translation>
        </message>
        <message>
            <source>entre dos obras distintas. </source>
            <comment>IDS_12</comment>
            <translation>between two different sites. </translation>
        </message>
        <message>
            <source>cualquiera de sus almacenes. </source>
            <comment>IDS_14</comment>
            <translation>any of your warehouses. </translation>
        </message>
        <message>
            <source>cualquiera de sus obras. </source>
            <comment>IDS_18</comment>
            <translation>any of your sites. </translation>
        </message>
        <message>
            <source>Tipos de Movimiento</source>
            <translation>Movement Types</translation>
        </message>
        <message>
            <source>Seleccione el tipo de movimiento para visualizar una breve descripción</source>
            <translation>Choose a movement type to see a short description</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Movimiento </source>
            <translation> Description of the Movement Type </translation>
        </message>
        <message>
            <source>De Almacén a Obra</source>
            <translation>Warehouse to Site</translation>
        </message>
        <message>
            <source>De Obra a Almacén (Material sobrante)</source>
            <translation>Site to Warehouse (Surplus material)</translation>
        </message>
        <message>
            <source>De Almacén a Almacén</source>
            <translation>Warehouse to Warehouse</translation>
        </message>
        <message>
            <source>De Obra a Obra</source>
            <translation>Site to Site</translation>
        </message>
        <message>
            <source>Regularización en Almacén</source>
            <translation>Warehouse Correction</translation>
        </message>
        <message>
            <source>Regularización en Obra</source>
            <translation>Site Correction</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosLista</name>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_24</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_25</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_23</comment>
            <translation>Surplus material from site</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_26</comment>
            <translation>Supply from warehouse to site</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_29</comment>
            <translation>Movement between warehouses</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_32</comment>
            <translation>Movement between sites</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_35</comment>
            <translation>Warehouse stock correction</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_38</comment>
            <translation>Site stock correction</translation>
        </message>
        <message>
            <source>Movimientos de Almacén. De </source>
            <comment>IDS_0</comment>
            <translation>Warehouse Movements. From </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> to </translation>
        </message>
        <message>
            <source>. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. All warehouses. All projects.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Warehouse Movement Types you can Make</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Date and movement type</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de Movimiento</source>
            <translation>Movement Type</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Material Origin</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Material Destination</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>You must select a stock movement to view it.</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para modificarlo.</source>
            <comment>IDS_6</comment>
            <translation>You must select a warehouse movement to modify it.</translation>
        </message>
        <message>
            <source>No puede modificar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>You cannot modify a warehouse movement that belongs to previously saved projects. </translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para eliminarlo.</source>
            <comment>IDS_5</comment>
            <translation>You must select a warehouse movement to delete it.</translation>
        </message>
        <message>
            <source>No puede eliminar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>You cannot delete a warehouse movement that belongs to previously saved projects. </translation>
        </message>
        <message>
            <source>Al eliminar un Movimiento de Almacén se recalculará el stock de los materiales </source>
            <comment>IDS_7</comment>
            <translation>Deleting a Warehouse Movement recalculates the stock of the materials </translation>
        </message>
        <message>
            <source>incluidos en el mismo como si éste no se hubiera producido.</source>
            <comment>IDS_7</comment>
            <translation>it includes as if it had never been made.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el Movimiento de Almacén seleccionado?</source>
            <comment>IDS_7</comment>
            <translation>Are you sure you want to delete the selected Warehouse Movement?</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>The results list is empty. There is nothing to print. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosListados</name>
        <message>
            <source>Listados de Movimientos de Almacén</source>
            <translation>Warehouse Movement Listings</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Select the listing to view</translation>
        </message>
        <message>
            <source>Relación de Movimientos Seleccionados</source>
            <translation>List of Selected Movements</translation>
        </message>
        <message>
            <source>Ficha del Movimiento Seleccionado</source>
            <translation>Selected Movement Record</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturas</name>
        <message>
            <source>Facturas de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Supplier invoices. From </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> to </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. All suppliers. All projects.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nueva Factura...</source>
            <translation>New invoice...</translation>
        </message>
        <message>
            <source>Nuevo Abono...</source>
            <translation>New credit note...</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Datos de factura, proveedor y proyecto</source>
            <translation>Invoice, supplier and project</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Description and figures of the invoice</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account no.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice no.</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% VAT</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>VAT total</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% withholding</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Withholding total</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Invoice total</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para consultar.</source>
            <comment>IDS_23</comment>
            <translation>You must choose an invoice to view.</translation>
        </message>
        <message>
            <source>La fecha de factura o abono indicada pertenece a un trimestre del cual </source>
            <comment>IDS_30</comment>
            <translation>The invoice or credit note date falls in a quarter for which </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>The date of this invoice or credit note falls in a quarter for which </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_9</comment>
            <translation>the VAT and/or withholding settlement has already been made. </translation>
        </message>
        <message>
            <source>No puede eliminar una factura con la fecha indicada. </source>
            <comment>IDS_32</comment>
            <translation>You cannot delete an invoice with that date. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>You cannot modify an invoice with that date. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Due dates of this invoice are paid. You cannot modify it. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de este abono. No puede eliminarlo. </source>
            <comment>IDS_27</comment>
            <translation>Due dates of this credit note are paid. You cannot delete it. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede eliminarla. </source>
            <comment>IDS_26</comment>
            <translation>Due dates of this invoice are paid. You cannot delete it. </translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para modificar.</source>
            <comment>IDS_3</comment>
            <translation>You must choose an invoice to modify.</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para eliminar.</source>
            <comment>IDS_24</comment>
            <translation>You must choose an invoice or credit note to delete.</translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el abono seleccionado? </source>
            <comment>IDS_34</comment>
            <translation>Are you sure you want to delete the chosen credit note? </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la factura seleccionada? </source>
            <comment>IDS_33</comment>
            <translation>Are you sure you want to delete the chosen invoice? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar la factura. No se ha borrado nada. </source>
            <translation>The invoice could not be deleted. Nothing was removed. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>The list of results is empty. There is nothing to print. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; All suppliers &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas de Proveedores</source>
            <translation>Choose supplier invoices</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Choose the invoices dated in the interval...</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <translation>Supplier:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Choose a particular supplier</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Choose a particular project</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>You must choose at least one criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>The date interval is not right.</translation>
        </message>
        <message>
            <source>Facturas de proveedores entre </source>
            <translation>Supplier invoices between </translation>
        </message>
        <message>
            <source> y </source>
            <translation> and </translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Facturas de proveedores. </source>
            <translation>Supplier invoices. </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <translation> Project: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasFicha</name>
        <message>
            <source>Creando fichas de facturas de proveedor... </source>
            <comment>IDS_41</comment>
            <translation>Creating supplier invoice records... </translation>
        </message>
        <message>
            <source>Creando fichas de abonos de proveedor... </source>
            <comment>IDS_44</comment>
            <translation>Creating supplier credit note records... </translation>
        </message>
        <message>
            <source>Editando abono de proveedor... </source>
            <comment>IDS_22</comment>
            <translation>Editing supplier credit note... </translation>
        </message>
        <message>
            <source>Editando factura de proveedor... </source>
            <comment>IDS_21</comment>
            <translation>Editing supplier invoice... </translation>
        </message>
        <message>
            <source>Consultando abono de proveedor... </source>
            <comment>IDS_2</comment>
            <translation>Viewing supplier credit note... </translation>
        </message>
        <message>
            <source>Consultando factura de proveedor... </source>
            <comment>IDS_1</comment>
            <translation>Viewing supplier invoice... </translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Payment terms</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Type here the details of the supplier invoice</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Type here how the invoice will be paid</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_4</comment>
            <translation>Credit note no.</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Invoice no.</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Account no.</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Payment doc.</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% VAT</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>VAT total</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% withholding</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Withholding total</translation>
        </message>
        <message>
            <source>Total Abono</source>
            <comment>IDS_5</comment>
            <translation>Credit note total</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Invoice total</translation>
        </message>
        <message>
            <source>Cant. Pagada</source>
            <translation>Amount paid</translation>
        </message>
        <message>
            <source>Cuenta de Pago</source>
            <translation>Payment account</translation>
        </message>
        <message>
            <source>Cant. Pendiente</source>
            <translation>Amount pending</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>No. of due dates</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Choose a particular supplier</translation>
        </message>
        <message>
            <source>Seleccione un proyecto, opcionalmente, al que asociar la factura</source>
            <translation>Optionally choose a project to link the invoice to</translation>
        </message>
        <message>
            <source>Seleccione la cuenta con la que se realiza el pago</source>
            <translation>Choose the account the payment is made from</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Create a new account code</translation>
        </message>
        <message>
            <source>Ficha de abono creada</source>
            <comment>IDS_3</comment>
            <translation>Credit note record created</translation>
        </message>
        <message>
            <source>Ficha de factura creada</source>
            <translation>Invoice record created</translation>
        </message>
        <message>
            <source>Lista de Vencimientos</source>
            <comment>IDS_12</comment>
            <translation>Due dates</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_32</comment>
            <translation>Due dates. (Type a number of due dates and press Tab)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_9</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 100. </source>
            <comment>IDS_200</comment>
            <translation>The number of due dates must be between 1 and 100. </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>The date of this invoice or credit note falls in a quarter for which </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_60</comment>
            <translation>the VAT and/or withholding settlement has already been made. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>You cannot modify an invoice with that date. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_59</comment>
            <translation>The invoice date given falls in a quarter for which </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_61</comment>
            <translation>You cannot create an invoice with that date. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de proveedor. </source>
            <comment>IDS_50</comment>
            <translation>You must give the supplier. </translation>
        </message>
        <message>
            <source>Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. </source>
            <comment>IDS_51</comment>
            <translation>You must give the bank or cash account of the initial payment. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_52</comment>
            <translation>Figures cannot be below zero. </translation>
        </message>
        <message>
            <source>Los porcentajes de IVA e IRPF deben estar entre 0 y 100.</source>
            <comment>IDS_53</comment>
            <translation>The VAT and withholding percentages must be between 0 and 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_54</comment>
            <translation>You must give the invoice reference. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_55</comment>
            <translation>There are wrong dates in the list of due dates. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_56</comment>
            <translation>The due dates' amounts do not add up to the amount pending payment. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Due dates of this invoice are paid. You cannot modify it. </translation>
        </message>
        <message>
            <source>Otro puesto ha eliminado esta factura. No se ha grabado nada. </source>
            <translation>Another workstation deleted this invoice. Nothing was saved. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>The invoice could not be saved: other workstations were saving invoices at the same time. Please try again. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>The invoice could not be saved. Nothing was written. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasListados</name>
        <message>
            <source>Listados de Facturas de Proveedores</source>
            <translation>Supplier invoice listings</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>List of the chosen invoices</translation>
        </message>
        <message>
            <source>Relación de Facturas. Acumulados por Proveedor.</source>
            <translation>List of invoices. Totals per supplier.</translation>
        </message>
        <message>
            <source>Relación de Facturas. Modelo 347.</source>
            <translation>List of invoices. Form 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_22</comment>
            <translation>The list of results is empty. There is nothing to print.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidos</name>
        <message>
            <source>Pedido a servir en obra</source>
            <comment>IDS_29</comment>
            <translation>Order for delivery to site</translation>
        </message>
        <message>
            <source>Pedido a servir en almacén</source>
            <comment>IDS_34</comment>
            <translation>Order for delivery to warehouse</translation>
        </message>
        <message>
            <source>Pedido: </source>
            <comment>IDS_30</comment>
            <translation>Order: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_31</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_33</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_32</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Pedidos a proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Supplier orders. From </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> to </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. All suppliers. All warehouses. All projects.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Generar Albarán...</source>
            <translation>Generate Delivery Note...</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Fecha, fecha de entrega y tipo de pedido</source>
            <translation>Date, delivery date and order type</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Delivery</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Order type</translation>
        </message>
        <message>
            <source>Pdte?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Nº de Pedido</source>
            <translation>Order No.</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Material Origin</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Material Destination</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para consultar.</source>
            <comment>IDS_39</comment>
            <translation>You must select an order to view.</translation>
        </message>
        <message>
            <source>¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? </source>
            <comment>IDS_7</comment>
            <translation>Do you want to close the order and cancel what is still to be received? </translation>
        </message>
        <message>
            <source>No se ha podido cerrar el pedido.</source>
            <translation>The order could not be closed.</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para modificar.</source>
            <comment>IDS_4</comment>
            <translation>You must select an order to edit.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede modificar las líneas del mismo. </source>
            <comment>IDS_6</comment>
            <translation>This order is partly delivered. You cannot change its lines. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. </source>
            <comment>IDS_10</comment>
            <translation>This order is partly delivered and closed. You cannot change its lines. </translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para eliminar.</source>
            <comment>IDS_40</comment>
            <translation>You must select an order to delete.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede eliminarlo. </source>
            <comment>IDS_42</comment>
            <translation>This order is partly delivered. You cannot delete it. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede eliminarlo. </source>
            <comment>IDS_46</comment>
            <translation>This order is partly delivered and closed. You cannot delete it. </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el pedido seleccionado? </source>
            <comment>IDS_47</comment>
            <translation>Are you sure you want to delete the selected order? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar el pedido.</source>
            <translation>The order could not be deleted.</translation>
        </message>
        <message>
            <source>Pedido eliminado</source>
            <comment>IDS_50</comment>
            <translation>Order deleted</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para poder generar el albarán.</source>
            <comment>IDS_51</comment>
            <translation>You must select an order to generate the delivery note.</translation>
        </message>
        <message>
            <source>El pedido seleccionado no está pendiente. </source>
            <comment>IDS_52</comment>
            <translation>The selected order is not pending. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_28</comment>
            <translation>The results list is empty. There is nothing to print. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; All suppliers &gt;</translation>
        </message>
        <message>
            <source>Selección de Pedidos a Proveedor</source>
            <translation>Supplier Order Selection</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha en el Intervalo...</source>
            <translation>Select the Orders with a Date in the Range...</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha de Entrega en el Intervalo...</source>
            <translation>Select the Orders with a Delivery Date in the Range...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origin:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destination:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>A servir en obra</source>
            <translation>For delivery to site</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <translation>For delivery to warehouse</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de pedido &gt;</source>
            <translation>&lt; All order types &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <translation>&lt; All warehouses &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_15</comment>
            <translation>You must choose at least one selection criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_16</comment>
            <translation>The date range is not correct.</translation>
        </message>
        <message>
            <source>El intervalo de fechas de entrega no es correcto.</source>
            <comment>IDS_17</comment>
            <translation>The delivery date range is not correct.</translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Pedidos a proveedor entre </source>
            <comment>IDS_0</comment>
            <translation>Supplier orders between </translation>
        </message>
        <message>
            <source>Pedidos a proveedor. </source>
            <comment>IDS_3</comment>
            <translation>Supplier orders. </translation>
        </message>
        <message>
            <source>Fecha de entrega entre </source>
            <comment>IDS_4</comment>
            <translation>Delivery date between </translation>
        </message>
        <message>
            <source>Tipo de pedido: </source>
            <comment>IDS_7</comment>
            <translation>Order type: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_10</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_14</comment>
            <translation> Destination warehouse: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_12</comment>
            <translation> Destination project: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosFicha</name>
        <message>
            <source>Ud.</source>
            <comment>IDS_85</comment>
            <translation>Unit</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_86</comment>
            <translation>&lt;Type a family or description and press Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_133</comment>
            <translation>You must give the material of the line.</translation>
        </message>
        <message>
            <source>La cantidad pedida debe ser superior a cero</source>
            <comment>IDS_134</comment>
            <translation>The quantity ordered must be greater than zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_135</comment>
            <translation>Quantity, Price and discounts cannot hold values below zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_136</comment>
            <translation>Discounts cannot be greater than 100. </translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en almacén</source>
            <comment>IDS_77</comment>
            <translation>Purchase order to be delivered at a warehouse</translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en obra</source>
            <comment>IDS_1</comment>
            <translation>Purchase order to be delivered on site</translation>
        </message>
        <message>
            <source> - (Pendiente) </source>
            <comment>IDS_52</comment>
            <translation> - (Pending) </translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_78</comment>
            <translation>Supplier:</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <comment>IDS_80</comment>
            <translation>Order No.:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_82</comment>
            <translation>Warehouse:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_79</comment>
            <translation>Site:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Fecha Entrega:</source>
            <translation>Delivery Date:</translation>
        </message>
        <message>
            <source>Tipo de Pedido a Realizar:</source>
            <translation>Kind of Order:</translation>
        </message>
        <message>
            <source>De proveedor a servir en obra</source>
            <translation>From a supplier, delivered on site</translation>
        </message>
        <message>
            <source>De proveedor a servir en almacén</source>
            <translation>From a supplier, delivered at a warehouse</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>List of materials</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Cant. Pdte.</source>
            <translation>Qty. Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Disc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>New line</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Change line</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Delete line</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_41</comment>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. </source>
            <comment>IDS_215</comment>
            <translation>You cannot change the supplier once the order holds references of it. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de mostrar las referencias existentes del mismo</source>
            <comment>IDS_221</comment>
            <translation>You must choose a supplier before its references can be shown</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_195</comment>
            <translation>You must choose the supplier before typing a reference.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>The line's material could not be created.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor al que hace el pedido.</source>
            <comment>IDS_87</comment>
            <translation>You must give the supplier of the order.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_88</comment>
            <translation>You must give where the material goes.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_89</comment>
            <translation>The list of materials is empty. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_90</comment>
            <translation>Some of the lines have a zero price. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_91</comment>
            <translation>Without every price, the cost control and the stock valuation </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_92</comment>
            <translation>that follow will not give you right figures. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_93</comment>
            <translation>Do you want to give the missing prices? </translation>
        </message>
        <message>
            <source>No se ha podido guardar el pedido. Inténtelo de nuevo. </source>
            <comment>IDS_131</comment>
            <translation>The order could not be saved. Please try again. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Pedido nº </source>
            <comment>IDS_127</comment>
            <translation>Done. Order no. </translation>
        </message>
        <message>
            <source> modificado. </source>
            <comment>IDS_130</comment>
            <translation> changed. </translation>
        </message>
        <message>
            <source> creado. </source>
            <comment>IDS_128</comment>
            <translation> created. </translation>
        </message>
        <message>
            <source>Pedido inexistente. </source>
            <comment>IDS_11</comment>
            <translation>No such order. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_22</comment>
            <translation>Loading materials...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosListados</name>
        <message>
            <source>Listados de Pedidos a Proveedor</source>
            <translation>Supplier Order Listings</translation>
        </message>
        <message>
            <source>Relación de Pedidos Seleccionados</source>
            <translation>List of Selected Orders</translation>
        </message>
        <message>
            <source>Relación de Pedidos Pendientes</source>
            <translation>List of Pending Orders</translation>
        </message>
        <message>
            <source>Ficha del Pedido Seleccionado</source>
            <translation>Sheet of the Selected Order</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation type="vanished">OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPropuestaFichaInfo</name>
        <message>
            <source>Modo de Utilización de la Propuesta de Compras</source>
            <translation>How to Use the Purchase Proposal</translation>
        </message>
        <message>
            <source>La previsión de compras muestra los materiales del presupuesto del proyecto, con la cantidad y el precio previstos, el stock disponible en la obra y lo consumido en ella.</source>
            <translation>The purchase forecast shows the materials of the project's budget, with the planned quantity and price, the stock available at the site and what the site has consumed.</translation>
        </message>
        <message>
            <source>Bajo la lista puede ver, para el material seleccionado, cuatro listas de consulta: el histórico de compras, los pedidos pendientes de recibir, el stock existente en cada almacén y obra, y las referencias de proveedor. Haga doble click sobre una línea del histórico, de los pedidos pendientes o de las referencias para asignar su proveedor y su precio a la propuesta.</source>
            <translation>Under the list you can see, for the selected material, four lists: the purchase history, the orders still to be received, the stock in each warehouse and site, and the supplier references. Double-click a line of the history, of the pending orders or of the references to give its supplier and price to the proposal.</translation>
        </message>
        <message>
            <source>Indique en cada material la cantidad a pedir, el precio, los descuentos y el proveedor. "Generar Pedidos..." crea un pedido para cada uno de los proveedores asignados, a servir en la obra, con las líneas que tengan una cantidad.</source>
            <translation>Enter for each material the quantity to order, the price, the discounts and the supplier. "Generate Orders..." creates one order for each supplier given, to be delivered at the site, with the lines that have a quantity.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepciones</name>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_26</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_27</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_30</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_25</comment>
            <translation>Delivery note delivered to site</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_28</comment>
            <translation>Delivery note delivered to warehouse</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_31</comment>
            <translation>Return to supplier from site</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_34</comment>
            <translation>Return to supplier from warehouse</translation>
        </message>
        <message>
            <source>Albaranes de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Supplier delivery notes. From </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> to </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. All suppliers. All warehouses. All projects.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Delivery Note Types You Can Enter</translation>
        </message>
        <message>
            <source>Fecha y tipo de albarán</source>
            <translation>Date and note type</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de Albarán</source>
            <translation>Note Type</translation>
        </message>
        <message>
            <source>Pagado</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Delivery note</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Material Origin</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Material Destination</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>You must select a stock movement to view it.</translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para modificar.</source>
            <comment>IDS_400</comment>
            <translation>You must select a delivery note to edit.</translation>
        </message>
        <message>
            <source>No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>You cannot edit a delivery note that belongs to previously stored projects. </translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para eliminar.</source>
            <comment>IDS_37</comment>
            <translation>You must select a delivery note to delete.</translation>
        </message>
        <message>
            <source>No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>You cannot delete a delivery note that belongs to previously stored projects. </translation>
        </message>
        <message>
            <source>Al eliminar una devolución se aumentará el stock de los materiales </source>
            <comment>IDS_42</comment>
            <translation>Deleting a return raises the stock of the materials </translation>
        </message>
        <message>
            <source>incluídos en la misma. </source>
            <comment>IDS_43</comment>
            <translation>it holds. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar la devolución seleccionada?</source>
            <comment>IDS_44</comment>
            <translation>Are you sure you want to delete the selected return?</translation>
        </message>
        <message>
            <source>Al eliminar un albarán se rebajará el stock de los materiales </source>
            <comment>IDS_38</comment>
            <translation>Deleting a delivery note lowers the stock of the materials </translation>
        </message>
        <message>
            <source>incluídos en el mismo y se aumentará el pendiente de recibir </source>
            <comment>IDS_39</comment>
            <translation>it holds and raises what is still to be received </translation>
        </message>
        <message>
            <source>del pedido asociado, si lo hubiera. </source>
            <comment>IDS_40</comment>
            <translation>of the linked order, if any. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el albarán seleccionado?</source>
            <comment>IDS_41</comment>
            <translation>Are you sure you want to delete the selected delivery note?</translation>
        </message>
        <message>
            <source>No es posible eliminar este albarán. Se producirían stocks negativos.</source>
            <comment>IDS_53</comment>
            <translation>This delivery note cannot be deleted. Stock would go negative.</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el albarán.</source>
            <translation>The delivery note could not be deleted.</translation>
        </message>
        <message>
            <source>Devolución eliminada. Stocks actualizados.</source>
            <comment>IDS_82</comment>
            <translation>Return deleted. Stock updated.</translation>
        </message>
        <message>
            <source>Albarán eliminado. Stocks actualizados.</source>
            <comment>IDS_81</comment>
            <translation>Delivery note deleted. Stock updated.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_24</comment>
            <translation>The results list is empty. There is nothing to print. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesBuscar</name>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; All sites &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_10</comment>
            <translation>&lt; All warehouses &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; All suppliers &gt;</translation>
        </message>
        <message>
            <source>Selección de Albaranes de Proveedor</source>
            <translation>Supplier Delivery Note Selection</translation>
        </message>
        <message>
            <source>Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final...</source>
            <translation>Delivery Notes to Select. Start and End Date...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origin:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destination:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>From supplier to site</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>From supplier to warehouse </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>From site to supplier (Returns)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>From warehouse to supplier (Returns)</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de albarán &gt;</source>
            <translation>&lt; All note types &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_18</comment>
            <translation>You must choose at least one selection criterion. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_19</comment>
            <translation>The date range is not correct.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. </source>
            <comment>IDS_20</comment>
            <translation>You can only choose a supplier as origin or as destination, never both. </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Albaranes entre </source>
            <comment>IDS_0</comment>
            <translation>Delivery notes between </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>Albaranes. </source>
            <comment>IDS_3</comment>
            <translation>Delivery notes. </translation>
        </message>
        <message>
            <source>Tipo de albarán: </source>
            <comment>IDS_4</comment>
            <translation>Note type: </translation>
        </message>
        <message>
            <source>Proveedor de origen: </source>
            <comment>IDS_7</comment>
            <translation>Origin supplier: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_9</comment>
            <translation>Origin project: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_11</comment>
            <translation>Origin warehouse: </translation>
        </message>
        <message>
            <source> Proveedor de destino: </source>
            <comment>IDS_13</comment>
            <translation> Destination supplier: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_15</comment>
            <translation> Destination project: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_17</comment>
            <translation> Destination warehouse: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFicha</name>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_105</comment>
            <translation>&lt;Type a family or description and press Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_209</comment>
            <translation>You must give the material of the line.</translation>
        </message>
        <message>
            <source>La cifra de stock no puede contener un valor negativo. </source>
            <comment>IDS_210</comment>
            <translation>The stock figure cannot be negative. </translation>
        </message>
        <message>
            <source>La cantidad debe ser superior a cero</source>
            <comment>IDS_211</comment>
            <translation>The quantity must be greater than zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_212</comment>
            <translation>Quantity, Price and discounts cannot hold values below zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_213</comment>
            <translation>Discounts cannot be greater than 100. </translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_104</comment>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en almacén.</source>
            <comment>IDS_22</comment>
            <translation>Generating delivery note from order. Delivery note of material delivered to warehouse.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en obra.</source>
            <comment>IDS_15</comment>
            <translation>Generating delivery note from order. Delivery note of material delivered to site.</translation>
        </message>
        <message>
            <source>Albaranes de Material Entregados en Obra</source>
            <translation>Delivery Notes of Material Delivered to Site</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en obra</source>
            <comment>IDS_87</comment>
            <translation>Delivery notes of material delivered to site</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en almacén</source>
            <comment>IDS_88</comment>
            <translation>Delivery notes of material delivered to warehouse</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde obra</source>
            <comment>IDS_89</comment>
            <translation>Material returns to supplier from site</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde almacén</source>
            <comment>IDS_90</comment>
            <translation>Material returns to supplier from warehouse</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <comment>IDS_94</comment>
            <translation>Delivery Note Paid</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_10</comment>
            <translation>Supplier:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_13</comment>
            <translation>Site:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_20</comment>
            <translation>Warehouse:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>From supplier to site</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>From supplier to warehouse </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>From site to supplier (Returns)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>From warehouse to supplier (Returns)</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <translation>Order No.:</translation>
        </message>
        <message>
            <source>NºAlbarán:</source>
            <comment>IDS_93</comment>
            <translation>Note No.:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <translation>Delivery Note Paid</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>List of materials</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Disc.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Disc.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>New line</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Change line</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Delete line</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_45</comment>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. </source>
            <comment>IDS_300</comment>
            <translation>You cannot change the supplier once you have entered references of theirs in the delivery note. </translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la devolución. </source>
            <comment>IDS_340</comment>
            <translation>You cannot change the supplier once you have entered references of theirs in the return. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de seleccionar referencias del mismo.</source>
            <comment>IDS_348</comment>
            <translation>You must give a supplier before choosing references of theirs.</translation>
        </message>
        <message>
            <source>Debe indicar la obra antes de mostrar el stock existente de la misma.</source>
            <comment>IDS_349</comment>
            <translation>You must give the site before showing its existing stock.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_279</comment>
            <translation>You must choose the supplier before typing a reference.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>The line's material could not be created.</translation>
        </message>
        <message>
            <source>Debe indicar un nº de albarán. </source>
            <comment>IDS_108</comment>
            <translation>You must give a delivery note number. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_109</comment>
            <translation>You must give the origin of the material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_110</comment>
            <translation>You must give where the material goes.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_111</comment>
            <translation>The list of materials is empty. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_112</comment>
            <translation>Some of the lines have a zero price. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_113</comment>
            <translation>Without every price, the cost control and the stock valuation </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_114</comment>
            <translation>that follow will not give you right figures. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_115</comment>
            <translation>Do you want to give the missing prices? </translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la devolución de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_119</comment>
            <translation>Not enough stock to return some of the materials. The movement cannot be made. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_205</comment>
            <translation>Operation completed successfully. Stock updated. </translation>
        </message>
        <message>
            <source>Cargando lineas pendientes del pedido...</source>
            <comment>IDS_23</comment>
            <translation>Loading the order's pending lines...</translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_56</comment>
            <translation>The movement does not exist. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_67</comment>
            <translation>Loading materials...</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Delivery Note Types You Can Enter</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_360</comment>
            <translation>Stock held at </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFichaInfo</name>
        <message>
            <source>Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar </source>
            <comment>IDS_2</comment>
            <translation>If you do not use the supplier orders module you can also use </translation>
        </message>
        <message>
            <source>también el módulo de movimientos de almacén para registrar </source>
            <comment>IDS_3</comment>
            <translation>the warehouse movements module to record </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las devoluciones de material </source>
            <comment>IDS_12</comment>
            <translation>With this kind of movement you can record returns of material </translation>
        </message>
        <message>
            <source>las devoluciones de material a proveedor que se vayan produciendo. </source>
            <comment>IDS_16</comment>
            <translation>the returns of material to suppliers as they happen. </translation>
        </message>
        <message>
            <source>Con este tipo de albarán podrá registrar las entregas de material de </source>
            <comment>IDS_0</comment>
            <translation>With this kind of delivery note you can record deliveries of material from </translation>
        </message>
        <message>
            <source>sus proveedores directamente a obra. </source>
            <comment>IDS_1</comment>
            <translation>your suppliers straight to a site. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en las distintas </source>
            <comment>IDS_4</comment>
            <translation>the material arriving at the various </translation>
        </message>
        <message>
            <source>obras.</source>
            <comment>IDS_5</comment>
            <translation>sites.</translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material de </source>
            <comment>IDS_6</comment>
            <translation>With this kind of movement you can record deliveries of material from </translation>
        </message>
        <message>
            <source>sus proveedores en uno de sus almacenes. </source>
            <comment>IDS_7</comment>
            <translation>your suppliers to one of your warehouses. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en los distintos </source>
            <comment>IDS_10</comment>
            <translation>the material arriving at the various </translation>
        </message>
        <message>
            <source>almacenes.</source>
            <comment>IDS_11</comment>
            <translation>warehouses.</translation>
        </message>
        <message>
            <source>de una de sus obras a proveedor.</source>
            <comment>IDS_13</comment>
            <translation>from one of your sites to a supplier.</translation>
        </message>
        <message>
            <source>de uno de sus almacenes a proveedor. </source>
            <comment>IDS_18</comment>
            <translation>from one of your warehouses to a supplier. </translation>
        </message>
        <message>
            <source>Tipos de Albaranes</source>
            <translation>Delivery Note Types</translation>
        </message>
        <message>
            <source>Seleccione el tipo de albarán para visualizar una breve descripción</source>
            <translation>Choose a delivery note type to see a short description</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Albarán </source>
            <translation> Delivery Note Type Description </translation>
        </message>
        <message>
            <source>De Proveedor a Obra</source>
            <translation>From Supplier to Site</translation>
        </message>
        <message>
            <source>De Proveedor a Almacén</source>
            <translation>From Supplier to Warehouse</translation>
        </message>
        <message>
            <source>De Obra a Proveedor (Devoluciones)</source>
            <translation>From Site to Supplier (Returns)</translation>
        </message>
        <message>
            <source>De Almacén a Proveedor (Devoluciones)</source>
            <translation>From Warehouse to Supplier (Returns)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesListados</name>
        <message>
            <source>Listados de Albaranes de Proveedor</source>
            <translation>Supplier Delivery Note Listings</translation>
        </message>
        <message>
            <source>Relación de Albaranes Seleccionados </source>
            <translation>List of Selected Delivery Notes </translation>
        </message>
        <message>
            <source>Ficha del Albarán Seleccionado</source>
            <translation>Sheet of the Selected Delivery Note</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Ref. Material)</source>
            <translation>Selected Delivery Note Sheets (Material Ref.)</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Cod. Proyecto)</source>
            <translation>Selected Delivery Note Sheets (Project Code)</translation>
        </message>
        <message>
            <source>Resumen por Proyectos</source>
            <translation>Summary by Project</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListConsultasStock</name>
        <message>
            <source>Almacén / Proyecto</source>
            <translation>Warehouse / Project</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Coste medio</source>
            <translation>Average cost</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Movement type</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Delivery note / Ref.</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Relación de stocks</source>
            <translation>List of stock</translation>
        </message>
        <message>
            <source>Relación de movimientos de stock</source>
            <translation>List of stock movements</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacion</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Supplier invoices</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Acc. no.</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%VAT</translation>
        </message>
        <message>
            <source>T. IVA</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>%IRPF</source>
            <translation>%W/H</translation>
        </message>
        <message>
            <source>T. IRPF</source>
            <translation>W/H</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacionAcum</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Supplier invoices</translation>
        </message>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Form 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por proveedor. </source>
            <comment>IDS_17</comment>
            <translation> Totals per supplier. </translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Acc. no.</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Invoiced</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>VAT total</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Withholding total</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListMatProveedor</name>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_4</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_6</comment>
            <translation>Date: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListMovsAlmacenFicha</name>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Current stock</translation>
        </message>
        <message>
            <source>Stock correcto</source>
            <translation>Correct stock</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation type="vanished">Project: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_8</comment>
            <translation type="vanished">Warehouse: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_10</comment>
            <translation type="vanished">Surplus material from site</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_15</comment>
            <translation type="vanished">Supply from warehouse to site</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_20</comment>
            <translation type="vanished">Movement between warehouses</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_25</comment>
            <translation type="vanished">Movement between sites</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_40</comment>
            <translation type="vanished">Warehouse stock correction</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_44</comment>
            <translation type="vanished">Site stock correction</translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_11</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_4</comment>
            <translation>Date: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListMovsAlmacenRelacion</name>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Movement type</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Movimientos de almacén</source>
            <translation>Warehouse movements</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosFicha</name>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_0</comment>
            <translation>Order no.: </translation>
        </message>
        <message>
            <source>Lugar de entrega:</source>
            <translation>Delivery place:</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_3</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_11</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_4</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_5</comment>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Fecha de entrega: </source>
            <comment>IDS_6</comment>
            <translation>Delivery date: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosPendientes</name>
        <message>
            <source>Almacen: </source>
            <comment>IDS_4</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Pedidos pendientes</source>
            <translation>Pending orders</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Order type</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Order no.</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Delivery</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosRelacion</name>
        <message>
            <source>A servir en obra</source>
            <comment>IDS_0</comment>
            <translation>For delivery to site</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <comment>IDS_7</comment>
            <translation>For delivery to warehouse</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_1</comment>
            <translation>Order no.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_2</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Si</source>
            <comment>IDS_5</comment>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <comment>IDS_6</comment>
            <translation>No</translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_4</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Pedidos a proveedor</source>
            <translation>Supplier orders</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Order type</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Order no.</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Delivery</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPrevisionCompras</name>
        <message>
            <source>Propuesta de compras</source>
            <translation>Purchase proposal</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesFicha</name>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_4</comment>
            <translation>Supplier: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Project: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_12</comment>
            <translation>Warehouse: </translation>
        </message>
        <message>
            <source>Albarán: </source>
            <comment>IDS_1</comment>
            <translation>Delivery note: </translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_7</comment>
            <translation>Delivery note delivered to warehouse</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_14</comment>
            <translation>Return to supplier from site</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_19</comment>
            <translation>Return to supplier from warehouse</translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_0</comment>
            <translation>Delivery note delivered to site</translation>
        </message>
        <message>
            <source> - Pedido nº: </source>
            <comment>IDS_3</comment>
            <translation> - Order no.: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_6</comment>
            <translation>Date: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesRelacion</name>
        <message>
            <source>Si</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Relación de albaranes</source>
            <translation>Delivery note list</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Movement type</translation>
        </message>
        <message>
            <source>Pag.</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Delivery note</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesResumenProyectos</name>
        <message>
            <source>Resumen de Proyectos</source>
            <translation>Project Summary</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesTodos</name>
        <message>
            <source>Ficha de albaranes</source>
            <translation>Delivery note sheets</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Prove.</source>
            <translation>Supp.</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Delivery note</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormMovimientosAlmacenFicha</name>
        <message>
            <source>Debe indicar una referencia. </source>
            <comment>IDS_59</comment>
            <translation>You must enter a reference. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_61</comment>
            <translation>You must enter the origin of the material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_62</comment>
            <translation>You must enter the destination of the material.</translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser la misma obra. </source>
            <comment>IDS_63</comment>
            <translation>The origin and destination of the material cannot be the same site. </translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser el mismo almacén. </source>
            <comment>IDS_64</comment>
            <translation>The origin and destination of the material cannot be the same warehouse. </translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_65</comment>
            <translation>The list of materials is empty. </translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_11</comment>
            <translation>The movement does not exist. </translation>
        </message>
        <message>
            <source>Entrega de material sobrante a almacén</source>
            <comment>IDS_34</comment>
            <translation>Surplus material returned to a warehouse</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_35</comment>
            <translation>Supply from warehouse to site</translation>
        </message>
        <message>
            <source>Movimientos entre almacenes</source>
            <comment>IDS_36</comment>
            <translation>Movements between warehouses</translation>
        </message>
        <message>
            <source>Movimientos entre obras</source>
            <comment>IDS_37</comment>
            <translation>Movements between sites</translation>
        </message>
        <message>
            <source>Regularización de stocks de almacén</source>
            <comment>IDS_38</comment>
            <translation>Warehouse stock correction</translation>
        </message>
        <message>
            <source>Regularización de stocks en obra</source>
            <comment>IDS_39</comment>
            <translation>Site stock correction</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_40</comment>
            <translation>Site:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_41</comment>
            <translation>Warehouse:</translation>
        </message>
        <message>
            <source>Alm. Origen:</source>
            <comment>IDS_46</comment>
            <translation>Orig. Whse.:</translation>
        </message>
        <message>
            <source>Alm. Destino:</source>
            <comment>IDS_47</comment>
            <translation>Dest. Whse.:</translation>
        </message>
        <message>
            <source>Obra Origen:</source>
            <comment>IDS_49</comment>
            <translation>Orig. Site:</translation>
        </message>
        <message>
            <source>Obra Destino:</source>
            <comment>IDS_50</comment>
            <translation>Dest. Site:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>Site to warehouse (Surplus material)</translation>
        </message>
        <message>
            <source>De almacén a obra (Suministro a obra)</source>
            <translation>Warehouse to site (Supply to site)</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>Warehouse to warehouse (Movements between warehouses)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>Site to site (Movements between sites)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Warehouse correction</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Site correction</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_42</comment>
            <translation>Reference:</translation>
        </message>
        <message>
            <source>Introduzca la referencia del documento o nº de albarán del proveedor</source>
            <translation>Enter the document's reference or the supplier's delivery note number</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Seleccionar el origen del material</source>
            <translation>Choose the material's origin</translation>
        </message>
        <message>
            <source>Seleccionar el destino del material</source>
            <translation>Choose the material's destination</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>List of materials</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Disc.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Disc.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Stock Actual</source>
            <translation>Current Stock</translation>
        </message>
        <message>
            <source>Stock Correcto</source>
            <translation>Correct Stock</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>New line</translation>
        </message>
        <message>
            <source>Añadir nueva línea de material</source>
            <translation>Add a new material line</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Change line</translation>
        </message>
        <message>
            <source>Modificar la línea de material seleccionada</source>
            <translation>Modify the selected material line</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Delete line</translation>
        </message>
        <message>
            <source>Eliminar la línea de material seleccionada</source>
            <translation>Delete the selected material line</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Warehouse Movement Types you can Make</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Imprimir listado del documento</source>
            <translation>Print the document</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_0</comment>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_174</comment>
            <translation>Unit</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_57</comment>
            <translation>&lt;Type a family or description and press Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el almacén o el proyecto desde el cual hará el movimiento de stock.</source>
            <comment>IDS_166</comment>
            <translation>You must enter the warehouse or project the stock movement starts from.</translation>
        </message>
        <message>
            <source>No existe ningún material con esta descripción o familia. </source>
            <comment>IDS_173</comment>
            <translation>No material has this description or family. </translation>
        </message>
        <message>
            <source>Debe indicar un almacén u obra de origen antes de mostrar las existencias del mismo</source>
            <comment>IDS_242</comment>
            <translation>You must enter an origin warehouse or site before its stock can be shown</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_243</comment>
            <translation>Stock held at </translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_162</comment>
            <translation>You must give the material of the line.</translation>
        </message>
        <message>
            <source>Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_165</comment>
            <translation>Price and discounts cannot be below zero. </translation>
        </message>
        <message>
            <source>Cargando stocks del almacén...</source>
            <comment>IDS_208</comment>
            <translation>Loading the warehouse's stock...</translation>
        </message>
        <message>
            <source>Cargando stocks del proyecto...</source>
            <comment>IDS_224</comment>
            <translation>Loading the project's stock...</translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la entrega de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_69</comment>
            <translation>Not enough stock to deliver some of the materials. The movement cannot be made. </translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_161</comment>
            <translation>The entry could not be saved. Please try again. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_160</comment>
            <translation>Operation completed successfully. Stock updated. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_18</comment>
            <translation>Loading materials...</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el movimiento.</source>
            <translation>The movement could not be deleted.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaCompras</name>
        <message>
            <source>Cantidad y precio no pueden ser inferiores a cero. </source>
            <comment>IDS_41</comment>
            <translation>Quantity and price cannot be below zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_42</comment>
            <translation>Discounts cannot be greater than 100. </translation>
        </message>
        <message>
            <source>Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. </source>
            <comment>IDS_43</comment>
            <translation>If you enter a quantity to order, you must also enter the supplier. </translation>
        </message>
        <message>
            <source>Esta línea corresponde a la descripción de un capítulo. No puede modificarse. </source>
            <comment>IDS_40</comment>
            <translation>This line is a chapter's description. It cannot be changed. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <comment>IDS_0</comment>
            <translation>Purchase Forecast and Proposal</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Generar pedidos...</source>
            <translation>Generate orders...</translation>
        </message>
        <message>
            <source>Modo de utilización</source>
            <translation>How to use</translation>
        </message>
        <message>
            <source>Ver histórico de compras,  pedidos pendientes de recibir, stock existente y referencias de proveedor del material</source>
            <translation>Show purchase history,  orders to be received, stock on hand and supplier references of the material</translation>
        </message>
        <message>
            <source>Previsión de compras</source>
            <translation>Purchase forecast</translation>
        </message>
        <message>
            <source>Stocks en obra</source>
            <translation>Site stock</translation>
        </message>
        <message>
            <source>Introduzca los datos para generar pedidos</source>
            <translation>Enter the data to generate orders</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Disponible</source>
            <translation>Available</translation>
        </message>
        <message>
            <source>Consumido</source>
            <translation>Consumed</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Disc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Disc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Descripción del material del proveedor</source>
            <translation>Supplier's material description</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Purchase history</translation>
        </message>
        <message>
            <source>Pedidos Pendientes de Recibir</source>
            <translation>Orders to Be Received</translation>
        </message>
        <message>
            <source>Stock Existente</source>
            <translation>Stock on Hand</translation>
        </message>
        <message>
            <source>Referencias de Proveedor</source>
            <translation>Supplier References</translation>
        </message>
        <message>
            <source>Haga doble click sobre una de las líneas para asignar los datos de proveedor y precio a la propuesta de compras</source>
            <translation>Double-click one of the lines to give its supplier and price to the purchase proposal</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Delivery note</translation>
        </message>
        <message>
            <source>Fecha entrega</source>
            <translation>Delivery date</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Cant. Pedida</source>
            <translation>Qty. Ordered</translation>
        </message>
        <message>
            <source>Cant. Recibida</source>
            <translation>Qty. Received</translation>
        </message>
        <message>
            <source>Almacén / Obra</source>
            <translation>Warehouse / Site</translation>
        </message>
        <message>
            <source>Stock Disponible</source>
            <translation>Available Stock</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Average Cost</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>BdMat</source>
            <translation>MatDB</translation>
        </message>
        <message>
            <source>CodMat</source>
            <translation>MatCode</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material as the supplier names it</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_37</comment>
            <translation> records selected. </translation>
        </message>
        <message>
            <source>Generando previsión de compras...</source>
            <comment>IDS_100</comment>
            <translation>Generating purchase forecast...</translation>
        </message>
        <message>
            <source>No se ha podido generar la previsión de compras.</source>
            <translation>The purchase forecast could not be generated.</translation>
        </message>
        <message>
            <source>Debe seleccionar un presupuesto para poder imprimir la propuesta de compras. </source>
            <comment>IDS_38</comment>
            <translation>You must select a budget to print the purchase proposal. </translation>
        </message>
        <message>
            <source>No ha asociado ningún proveedor a ninguna de las líneas. </source>
            <comment>IDS_39</comment>
            <translation>You have not given a supplier to any of the lines. </translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto para poder generar pedidos en base a la previsión de compras.</source>
            <comment>IDS_44</comment>
            <translation>You must select a project to generate orders from the purchase forecast.</translation>
        </message>
        <message>
            <source>A continuación se generará un pedido para cada uno de los proveedores </source>
            <comment>IDS_45</comment>
            <translation>An order will now be generated for each of the suppliers </translation>
        </message>
        <message>
            <source>que se hayan asignado en la lista de previsión de compras. </source>
            <comment>IDS_46</comment>
            <translation>given in the purchase forecast list. </translation>
        </message>
        <message>
            <source>¿Está seguro de realizar el proceso de generación? </source>
            <comment>IDS_47</comment>
            <translation>Are you sure you want to run the generation? </translation>
        </message>
        <message>
            <source>No ha asignado proveedores a ninguna de las líneas de la lista de previsión </source>
            <comment>IDS_48</comment>
            <translation>You have not given a supplier to any line of the forecast list </translation>
        </message>
        <message>
            <source>¿Quiere imprimir la previsión antes de generar los pedidos?</source>
            <comment>IDS_49</comment>
            <translation>Do you want to print the forecast before generating the orders?</translation>
        </message>
        <message>
            <source>Pedido nº </source>
            <comment>IDS_80</comment>
            <translation>Order no. </translation>
        </message>
        <message>
            <source> generado. </source>
            <comment>IDS_81</comment>
            <translation> generated. </translation>
        </message>
        <message>
            <source>No se ha podido generar el pedido del proveedor: </source>
            <translation>The order of this supplier could not be generated: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaComprasBuscar</name>
        <message>
            <source>Criterios de la Propuesta</source>
            <translation>Proposal Criteria</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Project:</translation>
        </message>
        <message>
            <source>Agrupar los Materiales...</source>
            <translation>Group the Materials...</translation>
        </message>
        <message>
            <source>Globalmente, todo el proyecto</source>
            <translation>Overall, the whole project</translation>
        </message>
        <message>
            <source>Por capítulos</source>
            <translation>By chapters</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Debe escoger un proyecto para poder realizar la propuesta. </source>
            <comment>IDS_2</comment>
            <translation>You must choose a project to make the proposal. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de compras. Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Purchase Forecast and Proposal. Project: </translation>
        </message>
        <message>
            <source>. Materiales agrupados </source>
            <comment>IDS_1</comment>
            <translation>. Materials grouped </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionAlmacen</name>
        <message>
            <source>Selección de Almacén</source>
            <translation>Warehouse Selection</translation>
        </message>
        <message>
            <source>Seleccione el almacén que desee</source>
            <translation>Select the warehouse you want</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionMaterialRefProv</name>
        <message>
            <source>Selección de Material con Idéntica Referencia de Proveedor</source>
            <translation>Choose a Material with the Same Supplier Reference</translation>
        </message>
        <message>
            <source>Seleccione el material que desee</source>
            <translation>Choose the material you want</translation>
        </message>
        <message>
            <source>%Dto1</source>
            <translation>%Disc1</translation>
        </message>
        <message>
            <source>%Dto2</source>
            <translation>%Disc2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionPedidosProv</name>
        <message>
            <source>Selección de Pedido Pendiente de Proveedor</source>
            <translation>Choose a Supplier's Pending Order</translation>
        </message>
        <message>
            <source>Seleccione el pedido que desee</source>
            <translation>Choose the order you want</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Order no.</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Fecha de entrega</source>
            <translation>Delivery date</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionRefProv</name>
        <message>
            <source>Selección de Referencia de Proveedor</source>
            <translation>Choose a Supplier Reference</translation>
        </message>
        <message>
            <source>Mostrar referencias del proveedor cuya descripción de material contenga...</source>
            <translation>Show the supplier's references whose material description contains...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Disc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Disc2</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No se ha podido eliminar la referencia.</source>
            <translation>The reference could not be deleted.</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionStock</name>
        <message>
            <source>Selección de Stock de Almacén u Obra</source>
            <translation>Warehouse or Site Stock Selection</translation>
        </message>
        <message>
            <source>Mostrar materiales cuya descripción contenga ...</source>
            <translation>Show materials whose description contains ...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Supplier Ref.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Current stock</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Export</name>
        <message>
            <source>No se puede escribir el fichero «%1»: la carpeta «%2» no existe.</source>
            <translation>Cannot write the file «%1»: the folder «%2» does not exist.</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1»: %2</source>
            <translation>Cannot write the file «%1»: %2</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Cannot write the file «%1».</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>No se ha indicado el fichero al que exportar el listado.</source>
            <translation>The file to export the report to has not been specified.</translation>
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
        <message>
            <source>campo desconocido «%1»</source>
            <translation>unknown field «%1»</translation>
        </message>
        <message>
            <source>Expresión «%1», posición %2: %3</source>
            <translation>Expression «%1», position %2: %3</translation>
        </message>
        <message>
            <source>Verdadero</source>
            <translation>True</translation>
        </message>
        <message>
            <source>Falso</source>
            <translation>False</translation>
        </message>
        <message>
            <source>la expresión está vacía</source>
            <translation>the expression is empty</translation>
        </message>
        <message>
            <source>sobra «%1» tras la expresión</source>
            <translation>unexpected «%1» after the expression</translation>
        </message>
        <message>
            <source>número mal escrito</source>
            <translation>badly written number</translation>
        </message>
        <message>
            <source>falta la comilla que cierra el texto</source>
            <translation>the closing quote of the text is missing</translation>
        </message>
        <message>
            <source>falta el nombre del campo tras «.»</source>
            <translation>the field name is missing after «.»</translation>
        </message>
        <message>
            <source>punto fuera de lugar</source>
            <translation>misplaced dot</translation>
        </message>
        <message>
            <source>carácter no válido «%1»</source>
            <translation>invalid character «%1»</translation>
        </message>
        <message>
            <source>falta %1 al final</source>
            <translation>%1 missing at the end</translation>
        </message>
        <message>
            <source>se esperaba %1 en lugar de «%2»</source>
            <translation>%1 was expected instead of «%2»</translation>
        </message>
        <message>
            <source>se esperaba un número</source>
            <translation>a number was expected</translation>
        </message>
        <message>
            <source>no se puede comparar un número con un texto</source>
            <translation>a number cannot be compared with a text</translation>
        </message>
        <message>
            <source>dos comparaciones seguidas necesitan paréntesis</source>
            <translation>two comparisons in a row need brackets</translation>
        </message>
        <message>
            <source>«)»</source>
            <translation>«)»</translation>
        </message>
        <message>
            <source>falta un operando al final</source>
            <translation>an operand is missing at the end</translation>
        </message>
        <message>
            <source>se esperaba un operando en lugar de «%1»</source>
            <translation>an operand was expected instead of «%1»</translation>
        </message>
        <message>
            <source>función desconocida «%1»</source>
            <translation>unknown function «%1»</translation>
        </message>
        <message>
            <source>se esperaba una condición</source>
            <translation>a condition was expected</translation>
        </message>
        <message>
            <source>«,»</source>
            <translation>«,»</translation>
        </message>
        <message>
            <source>una suma no puede contener otra</source>
            <translation>a sum cannot contain another</translation>
        </message>
        <message>
            <source>la máscara ha de ser un texto</source>
            <translation>the mask must be a text</translation>
        </message>
        <message>
            <source>falta «(» tras %1</source>
            <translation>«(» missing after %1</translation>
        </message>
        <message>
            <source>campo sin enlazar «%1»</source>
            <translation>unbound field «%1»</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Layout</name>
        <message>
            <source>El elemento «%1» muestra el campo «%2», que su conjunto de datos no tiene.</source>
            <translation>The element «%1» shows the field «%2», which its dataset does not have.</translation>
        </message>
        <message>
            <source>El conjunto de datos del informe no está abierto.</source>
            <translation>The report dataset is not open.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Printing</name>
        <message>
            <source>No hay ninguna impresora instalada.</source>
            <translation>No printer is installed.</translation>
        </message>
        <message>
            <source>No se puede imprimir en la impresora «%1».</source>
            <translation>Cannot print on the printer «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Report</name>
        <message>
            <source>Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda.</source>
            <translation>Group, sub-detail and child bands are created with their group, their sub-detail or their band.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::IniFile</name>
        <message>
            <source>La clave «%1» de la sección «%2» no se puede escribir en «%3».</source>
            <translation>The key «%1» in section «%2» cannot be written to «%3».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Cannot write the file «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::InstanceGuard</name>
        <message>
            <source>No hay carpeta de ejecución del usuario para el control de instancia única.</source>
            <translation>There is no user runtime folder for the single-instance check.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero de instancia única «%1»: %2.</source>
            <translation>Cannot open the single-instance file «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede bloquear el fichero de instancia única «%1»: %2.</source>
            <translation>Cannot lock the single-instance file «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Secrets</name>
        <message>
            <source>El nombre de clave «%1» no es válido.</source>
            <translation>The key name «%1» is not valid.</translation>
        </message>
        <message>
            <source>La clave «%1» no puede contener saltos de línea.</source>
            <translation>The key «%1» cannot contain line breaks.</translation>
        </message>
        <message>
            <source>No se puede leer el fichero de claves «%1».</source>
            <translation>Cannot read the key file «%1».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero de claves «%1».</source>
            <translation>Cannot write the key file «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Settings</name>
        <message>
            <source>El valor «%1» de la configuración no es un texto.</source>
            <translation>The value «%1» in the settings is not a text.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un número entero.</source>
            <translation>The value «%1» in the settings is not an integer.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un indicador (0 o 1).</source>
            <translation>The value «%1» in the settings is not a flag (0 or 1).</translation>
        </message>
        <message>
            <source>No se puede guardar la configuración en «%1».</source>
            <translation>Cannot save the settings in «%1».</translation>
        </message>
        <message>
            <source>El nombre de valor «%1» de la configuración no es válido.</source>
            <translation>The value name «%1» in the settings is not valid.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::DataGrid</name>
        <message>
            <source>¿Desea eliminar el registro?</source>
            <translation>Do you want to delete the record?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Yes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::ListRefresh</name>
        <message>
            <source>Actualizar</source>
            <translation>Refresh</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::TypedNumber</name>
        <message>
            <source>«%1» no se puede leer como un número. Escríbalo, por ejemplo, como 1234,5 o 1.234,5.</source>
            <translation>“%1” cannot be read as a number. Type it, for example, as 1234,5 or 1.234,5.</translation>
        </message>
        <message>
            <source>%1 está fuera de los valores admitidos, de %2 a %3.</source>
            <translation>%1 is outside the accepted values, from %2 to %3.</translation>
        </message>
    </context>
</TS>
