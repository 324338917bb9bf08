<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es_ES">
<context>
    <name></name>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Concedidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Empleadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incentivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Precios Hora: OP = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>€, AY = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>€, PE = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BotonesEdicion</name>
    <message>
        <source>Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopiaFormato</name>
    <message>
        <source>El archivo no es una copia de proyecto válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que indica su índice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede restaurar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto es mayor de lo admitido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopiaSeguridad</name>
    <message>
        <source>Copia de seguridad (*.sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia de seguridad (*.dump)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los ficheros (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las copias de seguridad solo se pueden guardar y restaurar en el equipo que guarda los datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay otros usuarios conectados a la base de datos. Para restaurar una copia todos los demás deben salir del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurando la copia de seguridad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido restaurar la copia de seguridad; los datos no han cambiado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprobando la copia de seguridad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no es una copia de seguridad válida de los datos del programa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Copia de Seguridad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia no se puede guardar sobre los archivos de la propia base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardando la copia de seguridad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la copia de seguridad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de seguridad se ha guardado en:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar Copia de Seguridad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sustituirán todos los datos actuales por los de la copia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los cambios hechos después de guardarla se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de seguridad se ha restaurado. Se han cerrado los módulos abiertos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna copia de los datos de una versión anterior.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sustituirán todos los datos actuales por la copia guardada el %1, antes de actualizar los datos a la versión %2. Los cambios hechos después se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se han restaurado los datos del %1. Salga del programa y vuelva a iniciarlo: al iniciarse pondrá estos datos al día con esta versión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este puesto llega por la red al servidor %1:%2. Haga la copia en el equipo del servidor, cuyo ADS.INI nombra 127.0.0.1, localhost o la carpeta del socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este puesto usa los datos de la carpeta %1, que no es la suya. Haga la copia en el equipo que guarda esa carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopiaTabla</name>
    <message>
        <source>No se ha podido escribir la copia del proyecto (tabla %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto está dañada (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto contiene lo que una copia no tiene (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un número infinito o indefinido, que ningún campo puede guardar, en la columna %1 de la tabla %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de la tabla %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriteriosListado</name>
    <message>
        <source>Fichas. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Proyectos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Aceptados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos En ejecución.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Finalizados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Presupuestados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> De </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicarProyecto</name>
    <message>
        <source>El proyecto que desea duplicar no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicando archivos del proyecto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicando proyecto (cambio de moneda)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditarDatosEmpresa</name>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido guardar los datos del usuario en la configuración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido guardar los datos de la empresa en la base de datos; los demás puestos seguirán viendo los anteriores.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EliminarProyecto</name>
    <message>
        <source>Este proyecto tiene certificaciones asociadas. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto tiene stocks asociados. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún proyecto seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto está siendo utilizado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... y %1 más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos eliminados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos no eliminados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnviarCorreo</name>
    <message>
        <source>Estas direcciones no son direcciones de correo válidas y no se incluyen en el mensaje:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EstructuraLineas</name>
    <message>
        <source>Nuevo Capítulo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo Anexo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Unidad de Obra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Unidad de Obra Anexa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de la Partida...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de la Partida Anexa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar unidades de obra en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar un capítulo no anexo en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar un capítulo sobre una primera unidad de obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar un capítulo sobre una primera línea de operación. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea borrar la linea seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es la única operación del capítulo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es la única operación de la unidad de obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminando la Operación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede borrar la primera Ud. de Obra si esta contiene partidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede borrar el capítulo si este contiene datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El presupuesto no admite más de %1 capítulos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El capítulo %1 no admite más de %2 unidades de obra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La unidad de obra %1.%2 no admite más de %3 líneas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El capítulo %1 no admite más de %2 líneas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EstructuraPresupuesto</name>
    <message>
        <source>El presupuesto ya tiene %1 capítulos: no admite más.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El capítulo %1 ya tiene %2 unidades de obra: no admite más.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de la Partida...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo Anexo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad de Obra Anexa...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaxPages</name>
    <message>
        <source>No hay páginas que escribir en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe la carpeta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo %1 no es un documento de fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo %1 está dañado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>No se puede exportar a %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede exportar: falta el nombre del fichero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no existe la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardarOperacion</name>
    <message>
        <source>ADVERTENCIA: KUVO no se hace responsable de los</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cambios efectuados por parte del usuario en rendimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de mano de obra, materiales, precios y textos descriptivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la operación actual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar partida en el archivo usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto no tiene operaciones para guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden guardar partidas anexas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La operación ya existe. ¿Quiere sobreescribir la operación? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En caso contrario se creara un código de operación nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partida de Usuario Guardada en el Archivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardasEstructura</name>
    <message>
        <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede numerar un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede numerar un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InformePresupuesto</name>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma Contratada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma Contratante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineasComunes</name>
    <message>
        <source>El código «%1» tiene más de %2 caracteres. Acórtelo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listado</name>
    <message>
        <source>TOTAL PROYECTO: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PiezasEditorRapido</name>
    <message>
        <source>Cargando proyecto... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partida Certificada!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición con valor cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio unitario con valor cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido localizar el capítulo o unidad de obra </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay líneas de presupuesto definidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe definir líneas de operación antes de realizar el presupuesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanificacionEditor</name>
    <message>
        <source>No hay líneas de presupuesto definidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe definir líneas de operación antes de realizar el planning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta opción está disponible solamente para capítulos no anexos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando Planning...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReestructuraPresupuesto</name>
    <message>
        <source>El proyecto no tiene operaciones para borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea borrar toda la operacion?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistroFactura</name>
    <message>
        <source>Abonos por devoluciones de ventas</source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingresos por obras en curso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingresos por obras terminadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingresos por prestación de servicios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros ingresos de gestión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingresos financieros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente: </source>
        <comment>IDS_90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nro. Abono: </source>
        <comment>IDS_78</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nra. Fra.: </source>
        <comment>IDS_74</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <comment>IDS_143</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistroFacturaProv</name>
    <message>
        <source>Abonos por devoluciones de compras</source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compras de materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compras de materias primas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compras de otros aprovisionamientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trabajos realizados por otras empresas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos de investigación y desarrollo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrendamientos y cánones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reparaciones y conservaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicios profesionales independientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primas de seguros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicios bancarios y similares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publicidad, propaganda y relac. públicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suministros (Agua, gas, electricidad, etc...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros servicios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impuestos sobre beneficios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros tributos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución de impuestos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intereses de deudas a largo plazo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intereses de deudas a corto plazo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intereses por descuento de efectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descuentos por pronto pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros gastos financieros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prov.: </source>
        <comment>IDS_94</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su Fra.: </source>
        <comment>IDS_80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobro. Abono: </source>
        <comment>IDS_147</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pago. Fra.: </source>
        <comment>IDS_143</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobro. Prov.: </source>
        <comment>IDS_164</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pago. Prov.: </source>
        <comment>IDS_159</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <comment>IDS_197</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReglasProyecto</name>
    <message>
        <source>Este proyecto tiene certificaciones asociadas. No puede modificar el cliente del mismo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir el CÓDIGO del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir la DESCRIPCIÓN del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los M2 CONSTRUIDOS no pueden ser inferiores a cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir la MONEDA del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar el Tipo de Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la propiedad cliente asociada al proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReguladorPrecios</name>
    <message>
        <source>Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de las que la usan (%2). No se ha cambiado ningún precio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RutaExpansion</name>
    <message>
        <source>La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La descomposición de «%1» pasa de %2 líneas. No se ha calculado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubcuentasMaestros</name>
    <message>
        <source>No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El número de cuenta seleccionado ya existe. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un proveedor que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este proveedor. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen albaranes asociados a este proveedor. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen pedidos asociados a este proveedor. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El número de cuenta seleccionado ya existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un cliente que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este cliente. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen proyectos asociados a este cliente. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un obrero que tenga fichas de control de presencia asignadas. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar el número de cuenta de un banco que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este banco. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un banco que tenga proyectos guardados anteriormente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen facturas asociadas a este banco. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos asociados a este banco. No puede eliminarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo número. Vuelva a intentarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El número de cuenta debe tener siete cifras y empezar por %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConveniMObraRpt</name>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROVINCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONVENIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos Directos e Indirectos (G.D. + G.I.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 1 a 5..........................  7%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 5 a 10........................  7%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 10 a 25.......................  9%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 25 a 50.......................  9%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 50 a 100..................... 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 100 a 250................... 12%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 250 a 500................... 14%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 500 a 750................... 12%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 750 a 1000................. 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USUARIO........................    %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repercusión Gastos Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIETAS (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA DIETA (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KILOMETRAJE (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTIGUEDAD (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Hora Coste + Gastos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL GASTOS (hora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL CONVENIO (hora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL G.D.+ G.I. (hora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.HORA CONVENIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.HORA USUARIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIVEL-TARIFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORAS DE PRESENCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.BASE + P. S/D/FEST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUS CONVENIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUS ASISTENCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUS EXTRA SALARIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUS RESP. ESPECIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAGA JUNIO - NAVIDAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACACIONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.- TOTAL S.BASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEMNIZACIONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUS TRANSPORTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESGASTE HERRAMIENTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROPA DE TRABAJO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.- TOTAL VARIOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEGURIDAD SOCIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEGURO ACCIDENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESEMPLEO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FONDO GARANTIA SOCIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMACION PROFESIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COBERTURA IMPREVISTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.- TOTAL COTIZACION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDBKUVO</name>
    <message>
        <source>Datos de la Empresa</source>
        <comment>IDS_307</comment>
        <translation>Enpresaren Datuak</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Sartu erabiltzailearen datuak.</translation>
    </message>
    <message>
        <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido localizar el registro. </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el nº copias que desea imprimir.</source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de Copias:</source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la opción que desea eliminar.</source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En este momento no es posible realizar la operación seleccionada.</source>
        <comment>IDS_91</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
        <comment>IDS_92</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.</source>
        <comment>IDS_93</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha perdido la conexión con el servidor.</source>
        <comment>IDS_94</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La aplicación se cerrará para evitar la posible corrupción de datos.</source>
        <comment>IDS_95</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede establecerse una conexión con el servidor.</source>
        <comment>IDS_96</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compruebe las conexiones de red de ambos equipos.</source>
        <comment>IDS_97</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partida Certificada!!!</source>
        <comment>IDS_98</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <comment>IDS_99</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición con valor cero</source>
        <comment>IDS_101</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio unitario con valor cero</source>
        <comment>IDS_102</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de obra con valor cero</source>
        <comment>IDS_103</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de querer borrar toda la certificación actual?</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <comment>IDS_106</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sema.</source>
        <comment>IDS_107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meses</source>
        <comment>IDS_108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas</source>
        <comment>IDS_109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.I.F.</source>
        <comment>IDS_309</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuario</source>
        <comment>IDS_310</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <comment>IDS_311</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <comment>IDS_312</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <comment>IDS_313</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <comment>IDS_314</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <comment>IDS_323</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la opción que desea realizar.</source>
        <comment>IDS_324</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el listado que desea exportar.</source>
        <comment>IDS_328</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el listado que desea imprimir.</source>
        <comment>IDS_329</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones:</source>
        <comment>IDS_330</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opción:</source>
        <comment>IDS_331</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero </source>
        <comment>IDS_404</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a exportar ya existe.</source>
        <comment>IDS_405</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere reemplazarlo?</source>
        <comment>IDS_406</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuestado</source>
        <comment>IDS_1122</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptado</source>
        <comment>IDS_1123</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En Ejecución</source>
        <comment>IDS_1124</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <comment>IDS_1125</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDadesProyMaterialsRpt</name>
    <message>
        <source>Presupuesto / Anexos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDadesProyMedMatRpt</name>
    <message>
        <source>Precio/Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRECIO UNITARIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% REPERCUSIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%G.Grles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Bfo.Ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDadesProyMedicioBaseRpt</name>
    <message>
        <source>CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observaciones: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De acuerdo con lo establecido en la Ley Orgánica 15/1999, los datos personales facilitados voluntariamente en el presente documento serán incorporados y/o actualizados en un fichero automatizado titularidad de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, con la finalidad de ejecutar la gestion de clientes. En cualquier momento, podrá ejercitar sus derechos de acceso, rectificación, cancelación y oposición, dirigiendo un escrito a la dirección antes indicada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFList_Perfil</name>
    <message>
        <source>Ficha de Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PROYECTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROYECTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema Construcción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquitecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arq. Técnico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2 CONSTRUIDOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora/OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora/AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora/PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNI/NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. Móvil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLIENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormArchivos</name>
    <message>
        <source>No se puede escribir el archivo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algunos caracteres no caben en el archivo de combinación y se han escrito como &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormArchivosClientes</name>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormArchivosFicha</name>
    <message>
        <source>Debidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormArchivosObreros</name>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormArchivosProveedores</name>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persona de Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.Movil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivos</name>
    <message>
        <source>Ficha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers.Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfonos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco/Caja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Envío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos Entrega:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector: __________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº S.S:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salario + Pluses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seg. Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Nómina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.H. Extra. Día laborable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.H. Extra. Día festivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosBancos</name>
    <message>
        <source>Bancos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosBancosFicha</name>
    <message>
        <source>Ficha de Banco</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosClientes</name>
    <message>
        <source>Clientes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosClientesFicha</name>
    <message>
        <source>Ficha de Cliente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosObreros</name>
    <message>
        <source>Fichas de Obreros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosObrerosFicha</name>
    <message>
        <source>Ficha de Obrero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosProveedores</name>
    <message>
        <source>Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListArchivosProveedoresFicha</name>
    <message>
        <source>Ficha de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListDirecciones</name>
    <message>
        <source>Etiquetas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListEnvios</name>
    <message>
        <source>Destinatario:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormListFichaProyectoBuscar</name>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuestado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En Ejecución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterios de selección: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Proyectos </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Aceptados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos En Ejecución. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Finalizados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos Presupuestados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrm_Menu</name>
    <message>
        <source>No hay proyectos Kuvo definidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay proyectos Rápidos definidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay proyectos FIEBDC definidos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKuvoSimpleRpt</name>
    <message>
        <source>PROPIEDAD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMaterialsFormInforme</name>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPtoFIEBDCCostesRpt</name>
    <message>
        <source>PROPIEDAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSendFax</name>
    <message>
        <source>No se puede imprimir en la impresora seleccionada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del programa y elíjalo con «Configurar FaxModem».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar FaxModem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el programa con el que se envían los faxes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraspasoPreciosHora</name>
    <message>
        <source>No se han podido asignar los nuevos precios a las partidas del proyecto; no se ha cambiado ninguna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado ninguna. Los nuevos precios hora quedan guardados en el proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha modificado los precios de Mano de Obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere asignar estos precios a las partidas del proyecto?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxBook</name>
    <message>
        <source>No se ha podido escribir el libro %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::app::Programa</name>
    <message>
        <source>KUVO Construcción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvo Demo ya está ejecutándose en el ordenador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede ejecutar una instancia del programa en una misma sesión. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::AccionesMedicion</name>
    <message>
        <source>Nueva Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Nivel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Nivel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::ImprimirCifras</name>
    <message>
        <source>Imprimir Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Cliente sin Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Ciego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Descompuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Pliego de Condiciones Técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Tabla de Descuentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Coste M.Obra / Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición Descompuesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Abreviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Totales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos por Página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales con Letras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Ley LOPD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/Ud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo.Ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G.Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste M. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste + Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.P Var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.+Var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rend. Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Gtos.Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Gtos. Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Bfo.Ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descuentos y Precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de Compensaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descuento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gtos.Vbles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra/Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de Descuentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Códigos Asociados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::PanelFormula</name>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca la fórmula en la línea de la medición</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::PiezasEditor</name>
    <message>
        <source>La partida elegida a %1 queda a %2 por los reguladores del presupuesto o los precios hora del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::Regular_Presupuesto</name>
    <message>
        <source>Las partidas elegidas suman 0: no hay importe que repartir para llegar a %1. El presupuesto no se ha modificado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TFormMediciones</name>
    <message>
        <source>Mediciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Iguales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Medición:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea borrar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea copiar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediciones copiadas en memoria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay mediciones copiadas en memoria...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea pegar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fórmula introducida no es correcta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
        <comment>IDS_265</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizando mediciones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido guardar las mediciones; la partida conserva las que tenía.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TFormNomenclator</name>
    <message>
        <source>Nomenclátor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar características cuya identificación contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Característica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Operaciones Disponibles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, prueba a buscarlo en singular. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TFrm_Duplicar</name>
    <message>
        <source>La operación que desea duplicar no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los niveles o cotas que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo/a Nivel / Cota al final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo/a Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Nivel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicando operación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TFrm_PtoKuvoManoObra</name>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendimientos de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rend./H.   Precio/H.     Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TFrm_Rendimiento</name>
    <message>
        <source>Presupuesto KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerar Partidas por Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerar Partidas por U.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir nuevo material a la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar material o mano de obra de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla Acero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbol de Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenclator de Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar Capítulo/U.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como nueva partida de usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de obra de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación  (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación  (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Unidad de Obra Anexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Unidad de Obra Anexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar detalle de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esconder detalle de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de materiales y mano de obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendtos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.O.+ %CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste M.Obra + Porcentaje Regulador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat. + %CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Material + Porcentaje Regulador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.           Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes Descompuestos de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Coste Integro de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%B.Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Bfo Regulador de la Ficha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Coste Regulado de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Gtos. Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Gastos Generales del Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%B.Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Bfo Industrial del Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Presupto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Presupuestado al Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste M. Obra + Porcentaje Regulador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando proyecto... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay líneas de presupuesto definidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha localizado el registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha producido una desincronización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido localizar el capítulo o unidad de obra </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando Costes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar el material seleccionado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar la mano de obra seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La operación no contiene acero para calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A. Hormigón Pref./Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B. Hormigón Prefabricado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C. Acero Ferrallado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D. Todo Elaborado/Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertando Operación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando Capítulo Anexo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminando la Operación... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumerando Partidas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TOperacionsDm</name>
    <message>
        <source>No se pueden modificar directamente las mediciones descompuestas.</source>
        <comment>IDS_264</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
        <comment>IDS_265</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TPrestoForm</name>
    <message>
        <source>Pliego de Condiciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliego Condiciones Técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra / Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendimientos Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste + Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gtos.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.P Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precios Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.+%C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el coeficiente regulador deseado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo.Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TPresupAjustForm</name>
    <message>
        <source>Regular Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los datos para regular el presupuesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Regulador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2 Construidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repercutir diferencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma regular el valor del presupuesto?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TPresupDm</name>
    <message>
        <source>Generando Pliego Condiciones Técnicas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliego Condiciones Técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayudante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peón</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TPresupSelecTipoNumForm</name>
    <message>
        <source>Numeración del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione las opciones que dispone para ordenar el presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la numeración que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la composición del presupuesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos y Partidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos, Unidades de Obra y Partidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el formato de la numeración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud. de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejemplo de Numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato de %1 «%2» ocupa más de %3 caracteres. Acorte los textos de delante o de detrás de la numeración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número sin ceros: 1, 2, 3 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos cifras: 01, 02, 03 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres cifras: 001, 002, 003 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro cifras: 0001, 0002 ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::TSelectTitulsPartidesForm</name>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el Capítulo o Unidad de Obra que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrupar Por Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrupar Por Ud. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets::cifras::VistaCifras</name>
    <message>
        <source>Presupuesto del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar / Desactivar Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar Coeficientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeficiente regulador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::ImprimirPresupFIEBDC</name>
    <message>
        <source>Imprimir Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Cliente sin Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Ciego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Descompuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Tabla de Descuentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Coste M.Obra, Maq. y Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste M. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Maquinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Maq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra/Maq./Mat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::ImprimirPresupRapido</name>
    <message>
        <source>Imprimir Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Cliente sin Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Presupuesto Ciego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Tabla de Descuentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Coste M.Obra / Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Gtos.Gral.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Estimadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra/Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsDm</name>
    <message>
        <source>Ud.Obra </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Materiales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Registros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el componente cuyo precio desea cambiar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El precio unitario no puede ser negativo. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otro usuario está modificando una línea o un componente de este presupuesto. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido cambiar el precio: %1. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsForm</name>
    <message>
        <source>Costes del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra Completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo el Material Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Ud. Base Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo el Capítulo Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Ud. de Obra Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Operación Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar / Desactivar Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar coeficiente y precio unitario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los cambios que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº / Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Cob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.+ %C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad y Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desglose del Material por Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Operaciones de la mano de obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Operaciones del material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrando Costes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsión de Compras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TGrupOperacionsUsuariForm</name>
    <message>
        <source>Seleccionar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el capítulo donde desea guardar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden borrar grupos con operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el grupo de operaciones?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un capítulo donde guardar la operación.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPanelDescompuesto</name>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de mano de obra, maquinaria y materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de obra de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir auxiliar de obra a la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medios auxiliares de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar línea de descompuesto de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%B.Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%B.Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Gtos. Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Presupto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.O.+ %CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat. + %CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maq.+ %CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Med.Auxi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esconder detalle de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar detalle de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto de la operación (Auxiliar de Obra)</source>
        <comment>IDS_2001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto de la operación</source>
        <comment>IDS_2000</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido añadir la línea al descompuesto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliar de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medios Auxiliares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se deben eliminar primero las líneas que componen este auxiliar de obra.</source>
        <comment>IDS_799</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar la mano de obra seleccionada?</source>
        <comment>IDS_710</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar la maquinaria seleccionada?</source>
        <comment>IDS_720</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar el material seleccionado?</source>
        <comment>IDS_730</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar el auxiliar de obra seleccionado?</source>
        <comment>IDS_735</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar los medios auxiliares seleccionados?</source>
        <comment>IDS_740</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma borrar la línea seleccionada?</source>
        <comment>IDS_700</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido borrar la línea del descompuesto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la operación en la base de usuario: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación almacenada.</source>
        <comment>IDS_445</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCDm</name>
    <message>
        <source>No se ha podido recalcular el precio de la partida con su descompuesto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden modificar directamente las mediciones descompuestas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de precio/unidad no pueden ser negativos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCForm</name>
    <message>
        <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto FIEBDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Operación al final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Capítulo al Final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Unidad de Obra al final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Capítulo Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación en la Posición Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Nuevo Capitulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Nueva Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra la linea Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establecer sistema de numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCPresupDm</name>
    <message>
        <source>Costes Indirectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPresupRapidDm</name>
    <message>
        <source>No se pueden modificar directamente las mediciones descompuestas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TPresupRapidForm</name>
    <message>
        <source>Presupuesto RAPIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Operación al Final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Capítulo al Final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Unidad de Obra al final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Operación al final del Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir Capítulo Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación en la Posición Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Nuevo Capitulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Nueva Unidad de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación (Árbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borra la línea Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establecer sistema de numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2 Construidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel / Cota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición con valor cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capitulo Anexo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capitulo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El precio de la operación elegida («%1») no es un número: no se ha añadido la línea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación almacenada.</source>
        <comment>IDS_445</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la operación: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TVistaPresupFIEBDCForm</name>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra, Maquinaria y Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Maquinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste + Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gtos.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. M. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Maq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.P Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el Coeficiente Regulador:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Maq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medios Auxiliares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Med. Aux.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidDm</name>
    <message>
        <source>No se puede regular un presupuesto de importe cero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidForm</name>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes M.Obra / Mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Estimadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos Generales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste+Vbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gtos.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP (59%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY (15%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE (26%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Gtos. Grales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste M. Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precios Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el coeficiente regulador deseado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo.Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Gtos.Grales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar cambios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna linea seleccionada para aplicar las modificaciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::DialogoMedicionCertificada</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar Medición Descompuesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca la medición que quiere certificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizando mediciones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Medición:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::InformesCertificacion</name>
    <message>
        <source>Imprimir Certificación Actual</source>
        <comment>IDS_527</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Certificación Comparativa</source>
        <comment>IDS_528</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Certificación Anterior</source>
        <comment>IDS_529</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Certificación Acumulada</source>
        <comment>IDS_530</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Certificación A Origen</source>
        <comment>IDS_535</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Estado Comparativo</source>
        <comment>IDS_531</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición Descompuesta</source>
        <comment>IDS_532</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Abreviado</source>
        <comment>IDS_533</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Repaso</source>
        <comment>IDS_534</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Proforma</source>
        <comment>IDS_540</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Rectificativa</source>
        <comment>IDS_542</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Totales</source>
        <comment>IDS_536</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Nº de Certificación</source>
        <comment>IDS_539</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales con Letras</source>
        <comment>IDS_541</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin Medición (sólo Certificación Actual)</source>
        <comment>IDS_99</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Ley LOPD</source>
        <comment>IDS_100</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma de las Partes</source>
        <comment>IDS_537</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma de los Facultativos</source>
        <comment>IDS_538</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado Comparativo</source>
        <comment>IDS_552</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>IDS_216</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <comment>IDS_210</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/Ud</source>
        <comment>IDS_213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <comment>IDS_220</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificado</source>
        <comment>IDS_467</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%   </source>
        <comment>IDS_241</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendiente</source>
        <comment>IDS_232</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acumuladas</source>
        <comment>IDS_376</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteriores</source>
        <comment>IDS_310</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación</source>
        <comment>IDS_244</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <comment>IDS_221</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Ud</source>
        <comment>IDS_225</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <comment>IDS_515</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <comment>IDS_519</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <comment>IDS_701</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::PiezasCertificacion</name>
    <message>
        <source>Valor</source>
        <comment>IDS_153</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% G.G.</source>
        <comment>IDS_161</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% B.Ind.</source>
        <comment>IDS_160</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Valor</source>
        <comment>IDS_98</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Certificación</source>
        <comment>IDS_166</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Certif.</source>
        <comment>IDS_167</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Antici.</source>
        <comment>IDS_173</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Reten</source>
        <comment>IDS_180</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <comment>IDS_185</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto.</source>
        <comment>IDS_192</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Importe</source>
        <comment>IDS_196</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <comment>IDS_202</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Factura</source>
        <comment>IDS_206</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Abono: </source>
        <comment>IDS_557</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura Rectificativa: </source>
        <comment>IDS_543</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura: </source>
        <comment>IDS_556</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Repaso</source>
        <comment>IDS_534</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Proforma</source>
        <comment>IDS_540</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación: </source>
        <comment>IDS_550</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <comment>IDS_558</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimientos:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertHistForm</name>
    <message>
        <source>Historial de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Certif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición Descompuesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Iguales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial de la Operación: %1</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertifDetallExtresRpt</name>
    <message>
        <source>Observaciones:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertifDetallExtresSinPtoRpt</name>
    <message>
        <source>Observaciones: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertifDetallRpt</name>
    <message>
        <source>Certificación</source>
        <comment>IDS_001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación a Origen</source>
        <comment>IDS_002</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertifResumRpt</name>
    <message>
        <source>Certificaciones Realizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROPIEDAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G. Grles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo. Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cob.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NºCertif.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipo</source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retención</source>
        <comment>IDS_33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación sin Presupuesto</source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Pendiente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Cobrado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <comment>IDS_29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioCalcExtresForm</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Presupuesto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cálculo del Anticipo del Proyecto.</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cálculo de la Retención del Proyecto.</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Anticipo</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Retención</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioCoincidentForm</name>
    <message>
        <source>Operación Existente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta Operación ya esta incluida en la Certificación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición Resultante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incrementar Medición certificada con la Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar la Medición certificada por la Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dejar la Medición Actual sin Cambios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar a todas las operaciones Seleccionadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la Acción que desea realizar:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioDm</name>
    <message>
        <source>No puede modificar una certificación que ya ha sido registrada. </source>
        <comment>IDS_277</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para poder realizar la modificación debe anular el registro de la misma. </source>
        <comment>IDS_278</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido borrar los extras que quedaban de una certificación borrada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioForm</name>
    <message>
        <source>Certificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar Anticipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar sin Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar Partidas Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar Certificación o Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se permite certificar un presupuesto sin partidas.</source>
        <comment>IDS_108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Certificación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observaciones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Anticipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Dto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Ver Certificación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Operaciones no Certificadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disponible próximamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acumuladas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteriores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%G.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Bfo Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%B.Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Antici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Reten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativa</source>
        <comment>IDS_105</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <comment>IDS_106</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acumulada</source>
        <comment>IDS_107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Origen</source>
        <comment>IDS_109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recopilando información Proyecto...</source>
        <comment>IDS_123</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación o Factura correspondiente al Anticipo del Proyecto.</source>
        <comment>IDS_114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación o Factura correspondiente a la Retención del Proyecto.</source>
        <comment>IDS_116</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cálculo del Anticipo.</source>
        <comment>IDS_115</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cálculo de la Retención.</source>
        <comment>IDS_117</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  /  Factura:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrada. Anular registro...</source>
        <comment>IDS_75</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdte. de registro. Vencimientos...</source>
        <comment>IDS_74</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de crear una nueva certificación, debe tener registradas todas </source>
        <comment>IDS_96</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las certificaciones anteriores. Pulse el botón Pdte. de registro. </source>
        <comment>IDS_97</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación Anticipo</source>
        <comment>IDS_83</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación Retención</source>
        <comment>IDS_85</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación sin Presupuesto</source>
        <comment>IDS_86</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar una certificación registrada.</source>
        <comment>IDS_101</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para modificar la certificación debe anular el registro de la misma antes. </source>
        <comment>IDS_102</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar una certificación registrada.</source>
        <comment>IDS_110</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para eliminar la certificación debe anular el registro de la misma antes. </source>
        <comment>IDS_111</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Operaciones Seleccionadas</source>
        <comment>IDS_112</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Toda la Certificación</source>
        <comment>IDS_113</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminando Operaciones Seleccionadas...</source>
        <comment>IDS_321</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminando Toda la Certificación...</source>
        <comment>IDS_322</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se permite certificar una factura con importe cero.</source>
        <comment>IDS_400</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente incorrecto. Error en datos. Contacte con soporte técnico</source>
        <comment>IDS_589</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede anular el registro de esta factura. </source>
        <comment>IDS_602</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen certificaciones posteriores realizadas. </source>
        <comment>IDS_603</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede anular el registro de factura de la certificación. Hay vencimientos pagados. </source>
        <comment>IDS_607</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de IVA y/o IRPF. No puede anular el registro de la factura. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el registro de la factura. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de anular la factura asociada? </source>
        <comment>IDS_608</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioNouForm</name>
    <message>
        <source>Nueva Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema Certificación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto con Medición</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto Precio Unitario</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen dos Sistemas de Certificación:

1º.- Presupuesto Precio Unitario:
      Permite introducir mediciones para poder multiplicarlas por un precio unitario.

2º.- Presupuesto con Medición:
       Permite certificar las mediciones introducidas en el presupuesto.</source>
        <comment>IDS_200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Certificación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los datos de la certificación.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioPendentForm</name>
    <message>
        <source>Certificar Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Historial de la Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>por Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>por Med. Descompuesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>por Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>por Porcentaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(100%) Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca la Medición a Certificar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar Descompuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el Importe a Certificar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el Porcentaje a Certificar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificar (100%) Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo Pendientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haciendo clic sobre las operaciones y manteniendo 
pulsada la tecla Shift o Ctrl puede seleccionar varias 
operaciones para certificar conjuntamente.</source>
        <comment>IDS_200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la forma que desee Certificar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto: %1 Operaciones</source>
        <comment>IDS_80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Operaciones</source>
        <comment>IDS_44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud. Obra %1: %2 Operaciones</source>
        <comment>IDS_67</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca la cantidad que quiere certificar.</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existen partidas pendientes de certificar. </source>
        <comment>IDS_82</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificando Operaciones...</source>
        <comment>IDS_83</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado Comparativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Ud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TCertificacioResumForm</name>
    <message>
        <source>Resumen Certificaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificaciones realizadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimientos del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Certif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G.Grles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo Ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Dto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Iva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <comment>IDS_267</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos del vencimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importes de vencimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Vto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Cobrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobros</source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimientos del proyecto</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimientos del proyecto </source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFormCertMediciones</name>
    <message>
        <source>Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Iguales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFormCertMedicionesPUni</name>
    <message>
        <source>Certificación Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Iguales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea borrar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea copiar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediciones copiadas en memoria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay mediciones copiadas en memoria...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea pegar la medición?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fórmula introducida no es correcta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFormCertOpcion</name>
    <message>
        <source>Opción de la Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opción 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opción 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El total de la Retención se resta antes de la base imponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El total de la Retención se resta al total de la factura con el IVA Incluido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la forma de calcular la Retención</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFormCertVerMediciones</name>
    <message>
        <source>Mediciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediciones Descompuestas de la Operación Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/Iguales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Medición:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFormCertifFacturasFicha</name>
    <message>
        <source>Consultando abono a cliente...</source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando factura a cliente... </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrando certificación... </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de factura a cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha de la factura a cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Abono</source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total abono</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Vencimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cree un nuevo código de cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de vencimientos</source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificación nº </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Factura nº </source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> / </source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nº de vencimientos debe estar comprendido entre 1 y 3. </source>
        <comment>IDS_148</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el dato de cliente. </source>
        <comment>IDS_47</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
        <comment>IDS_48</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El porcentaje de IVA debe estar entre 0 y 100.</source>
        <comment>IDS_49</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la referencia de factura. </source>
        <comment>IDS_50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay fechas incorrectas en la lista de vencimientos. </source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
        <comment>IDS_52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
        <comment>IDS_55</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
        <comment>IDS_56</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede crear una factura con la fecha indicada. </source>
        <comment>IDS_57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::certification::TFrmSelOpSinPto</name>
    <message>
        <source>Seleccionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Abreviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Repaso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Proforma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura Rectificativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Totales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Nº de Certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales con Letras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin Medición (sólo Certificación Actual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Ley LOPD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma de las Partes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma de los Facultativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione las Opciones que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::DatosEntregados</name>
    <message>
        <source>%1, línea %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no se puede leer (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: la tabla %2 no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la columna «%1» no es de la tabla %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la columna «%1» aparece dos veces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la columna «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hay %1 campos y la línea %2 nombra %3 columnas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la columna %1 tiene una secuencia de escape no válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un valor válido de la columna %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el texto de la columna %1 contiene el carácter de la clave (código %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila está marcada como del usuario (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no tiene la línea de las columnas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la operación «%1» no está en BD_UOPER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el material «%1» no está en BD_MATERIALES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no cabe en la columna %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no se puede copiar a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no es una tabla de la base de precios.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::Dialogos</name>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::Funciones</name>
    <message>
        <source>«%1» no es un valor numérico válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::Lineas</name>
    <message numerus="yes">
        <source>: %n Operaciones</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Presupuesto: %n Operaciones</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ud.Obra </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::RejillaVencimientos</name>
    <message>
        <source>Fecha de Vto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagado?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>Acerca de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema de organización y planificación de obras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Febrero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su reproducción o distribución, total o parcial, sin la autorización de su fabricante.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI y las conexiones de red de ambos equipos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI y la contraseña en Kuvo.secrets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el administrador debe concedérselo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los cambios que no se hayan guardado se han perdido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo tiene %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de querer borrar toda la certificación actual?</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TEscollirForm</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormHerramientasDesactivar</name>
    <message>
        <source>Desactivar partes del programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione las partes del programa que desea desactivar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguimiento de Obras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguimiento Económico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compruebe la Contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave maestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todavía no hay clave maestra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFormImpresionConfig</name>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impresora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca nº de página o un rango de páginas (i.e 3-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de copias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El rango de páginas introducido no es correcto. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFrmSetDirBD</name>
    <message>
        <source>Configurar Multiusuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure el programa para un entorno Multiusuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar el directorio de datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el Origen de Datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos los ficheros (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El origen de datos es el fichero KUVODIC.sqlite de la carpeta de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos no puede estar en una carpeta de red. Para trabajar entre varios puestos, use un servidor PostgreSQL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el origen de datos en ADS.INI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nuevo origen de datos se usará la próxima vez que se inicie el programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el Origen de Datos (KUVODIC.sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFrm_Acero</name>
    <message>
        <source>&apos;%1&apos; no es un valor numérico válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECCION UTIL DE ACERO  (Según nº de Barras en cm2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec. cm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Barras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diam.mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ML+Esperas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Despunte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total ML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Kg/Ud .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barras 6 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Kgs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diam.</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K/Ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUVO Construcción</source>
        <comment>IDS_63</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca la longitud de las barras (ML)</source>
        <comment>IDS_62</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFrm_Fuentes</name>
    <message>
        <source>No se encuentra %1.
Haga doble clic para elegir una imagen JPG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Escriba aquí el pie de página para los listados. Linea 1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Escriba aquí el pie de página para los listados. Linea 2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar Pie de Página, Logo de Empresa y  Logo de Recibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo de Empresa y Pie de página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo de Recibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Márgenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 250x150 píxeles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aqui el pie de página para todos los listados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Línea 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Línea 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar Logo Empresa, Recibo y Pie de Página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 100x300 píxeles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margen Superior (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margen Inferior (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga doble clic para elegir el logo de la empresa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido guardar los márgenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir imagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen JPG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer la imagen %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el logo en %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFrm_Menu</name>
    <message>
        <source>Guardar Copia de Seguridad ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar Copia de Seguridad ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Bancos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir de Kuvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto FIEBDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto RÁPIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificaciones de Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumen de Facturas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsión y Propuesta de Compras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedidos a Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facturas de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movimientos de Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks en Obra o Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Presencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impreso Presencia Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Incentivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo Económico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Vencimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Pagos a Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuenta de Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuentas Corrientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuentas IVA e IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrato de CompraVenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrato de Construcción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrato de Cooperativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ley de Colegios Profesionales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ley de Contratación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ley Ordenación de la Edificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ley Seguridad y Salud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliego Condiciones Generales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo Pliego de Condiciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo Seguridad y Salud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de Acero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar Pie de Página y Logos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar FaxModem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar Impresora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar País, Moneda y Precios...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castellano</source>
        <translation type="unfinished">Gaztelania</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation type="unfinished">Katalana</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation type="unfinished">Euskara</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation type="unfinished">Galiziera</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation type="unfinished">Ingelesa</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation type="unfinished">Portugesa</translation>
    </message>
    <message>
        <source>Configurar Multiusuario...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar partes del Programa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importación Bases de Datos (.bc3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar Datos Versión Anterior...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de KUVO ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encuentra el archivo LogoEmpresa.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encuentra el archivo LogoRecibo.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cálculo Presupuestario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ertificaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ompras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lmacenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seguimiento de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;guimiento Económico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;tratos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leyes y Normativas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar &amp;Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impreso de Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Perfil de Proyectos Vacio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto esta siendo utilizado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe un diagrama de Gantt para el proyecto actual. Debe generarlo primero. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha seleccionado ningún módem o no se encontro ningun módem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> compatible con la norma 1, 2 o 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El manual no está disponible. Puede descargarlo en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha encontrado el archivo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe rellenar todos los datos del campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor introducido es inferior al mínimo previsto o superior al máximo previsto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor introducido no es una fecha válida.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TFrm_Preview</name>
    <message>
        <source>Documentos Acrobat Reader (pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentos HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Fax </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Preliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primera página del listado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultima página del listado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom para aumentar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom para alejar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página Completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom al 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancho de ventana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Listado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar Listado por email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar Listado por Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar listado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda el Fax para adjuntar a otro envío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fichero Texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir Vista Preliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando Informe, Espere por favor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impresión </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista: +Zoom Página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista: -Zoom Página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista: Página Completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista: Página 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista: Ancho de Ventana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimiendo el listado...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichero adjunto en formato Pdf. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puede descargar el visor gratuitamente en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportando el listado...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el listado como documento de fax: el servicio de fax no está disponible en esta instalación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado guardado en «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TTipForm</name>
    <message>
        <source>Sabia que ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Sabia que ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mostrar más ayudas al iniciar el programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no tiene los campos id y Texto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden mostrar las ayudas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TfProgressDialog</name>
    <message>
        <source>Procesando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::TfSendFax</name>
    <message>
        <source>Introduzca los datos necesarios para el envio del fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asunto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjuntar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjuntar Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilizar portada en el fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir resguardo de fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para Revisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciclar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar fax para envio posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para revisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe actividad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hojas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ha introducido el numero de fax.</source>
        <comment>IDS_31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El número de fax sólo puede contener los caracteres &apos;0&apos;-&apos;9&apos;, &apos;+&apos;, &apos;,&apos;, &apos;\&apos;, &apos;/&apos;, &apos;.&apos;, &apos;-&apos;, &apos;(&apos;, &apos;)&apos;.</source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado: </source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fax se envío correctamente.</source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos Fax (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página </source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <comment>IDS_42</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::core::ToolsFile</name>
    <message>
        <source>«%1» no es una parte del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe el fichero %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::db::Backup</name>
    <message>
        <source>No se encuentra el archivo de la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el archivo de la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> y %1 más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia contiene elementos que los datos de este programa nunca tienen: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo de la copia no se puede abrir como base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no es una copia de la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de la base de datos está dañada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo es una base de datos, pero no una copia de los datos de este programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vista %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disparador %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabla virtual %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columna no declarada %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabla no declarada %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la restauración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido restaurar la base de datos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos está en uso y no se puede restaurar ahora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una carpeta privada para las herramientas de la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay un archivo privado de contraseña para las herramientas de la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no se puede iniciar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>función %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procedimiento %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disparador de eventos %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regla %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extensión %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esquema %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permiso %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>objeto grande %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secuencia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comentario %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de la base de datos está incompleta o dañada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia contiene una instrucción que los datos de este programa nunca tienen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos no se puede copiar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir la copia de la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido completar la copia de la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pg_dump ha fallado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia de la base de datos no se puede poner en su sitio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una carpeta privada para la comprobación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos no está conectada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de datos no se puede restaurar dentro de una transacción.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::db::Dataset</name>
    <message>
        <source>Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos actuales: revíselos antes de cambiarlos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::db::KeylessDataset</name>
    <message>
        <source>Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::db::SqlDataset</name>
    <message>
        <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::Listado</name>
    <message>
        <source>Comparativo de Mano de Obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL CAPITULO: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormHorasTareas</name>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver en pantalla únicamente el capítulo seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver detalle de los trabajos realizados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver detalle de trabajos realizados...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormListControlIncentivos</name>
    <message>
        <source>Control de incentivos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Incentivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterio de selección: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL CAPITULO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL PROYECTO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormListSegObEvolucionObraConsumos</name>
    <message>
        <source>Comparativo de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Consumido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productividad e Incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas perdidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormListSegObEvolucionObraIncidencias</name>
    <message>
        <source>Incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Consumido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productividad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas perdidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormListSegObImpresoPersonal</name>
    <message>
        <source>CONTROL PERSONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría: ___________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trabajador: ________________________________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF: ________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E/S AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E/S PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NºHoras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Faltas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTALES:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vº.Bº. Jefe de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vº.Bº. Facultativo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormPresenciaBuscar</name>
    <message>
        <source>&lt; Todos los obreros &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los proyectos &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todas las referencias &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Fichas de Presencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí los criterios de selección que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un obrero concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar una referencia concreta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjunto de Fichas de Presencia. Fecha Inicial y Final...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe escoger un criterio de selección como mínimo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas no es correcto: la fecha final no puede ser anterior a la inicial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrero: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Todos los proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Todas las referencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Referencia: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormPresenciaControl</name>
    <message>
        <source>Obrero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P. Hora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P. H. Extra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse este botón para modificar la ficha del obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de obrero y proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Presencia (Diu. o Noc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Extras (Lab. o Fest.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faltas de asistencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P. Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. HE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los obreros. Todos los proyectos. Todas las referencias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de Presencia. De %1 a %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existen fichas de presencia para modificar en el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiere borrar la ficha de presencia seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido borrar la ficha de presencia: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormPresenciaFicha</name>
    <message>
        <source>Accidente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enfermedad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festividad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justificada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin justificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Presencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diu. / Noc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ent./Sal. HE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab. / Fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº H. Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P. H. Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplazamientos y viajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº H. Viajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absentismo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Falta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº H. Falta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha de presencia del obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de presencia creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando Fichas de Presencia...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando Ficha de Presencia...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando Ficha de Presencia...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar los datos de obrero, proyecto y referencia de proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Como mínimo, una de las cifras de horas debe tener un valor superior a cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de horas no permiten valores negativos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor del precio hora debe ser mayor o igual a cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la ficha de presencia: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormPresenciaIncentivos</name>
    <message>
        <source>Preparando cifras de incentivos... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los incentivos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de incentivos. Todos los capítulos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de incentivos. Capítulo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precios hora: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incentivo = Horas ahorradas * 0.7 * Precio Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Concedidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Empleadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Ahorradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incentivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormSegObEvolucionObra</name>
    <message>
        <source>Obteniendo cifras de Mano de Obra... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto actual no tiene un diagrama de Gantt asociado. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe generarlo antes de poder analizar la Mano de Obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo de Mano de Obra. Todos los capítulos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo de Mano de Obra. Capítulo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga click aquí para ver o modificar incidencias y/o el estado del capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas y Días Previstos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas y Días Empleados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo Consumido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productividad e Incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Perdidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad de trabajo: Muy Buena (v &gt;= 85 color verde), Buena (85 &gt; v &gt;= 75 amarillo), Deficiente (75 &gt; v rojo)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormSegObEvolucionObraFicha</name>
    <message>
        <source>Editando incidencias y estado de finalización... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando incidencias y estado de finalización... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información relacionada con las incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absentismo (ABS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paro por falta de material (PFM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambios de unidad de trabajo (CUT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperas de asignación de trabajo (EAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta de suministro eléctrico (FSE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paro por inclemencias del tiempo (PIT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Horas Perdidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarea Finalizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v &lt; 75).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarea no localizada. No se pueden mostrar las incidencias. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede indicar valores negativos en ninguno de los apartados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido guardar las incidencias: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::followup::TFormSegObEvolucionObraListados</name>
    <message>
        <source>Listados de Comparativo de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el listado que desee visualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativo de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::gantt::TimeBar</name>
    <message>
        <source>Años y meses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meses y semanas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meses y dias.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::i18n::Language</name>
    <message>
        <source>Castellano</source>
        <translation>Gaztelania</translation>
    </message>
    <message>
        <source>Catalán</source>
        <translation>Katalana</translation>
    </message>
    <message>
        <source>Gallego</source>
        <translation>Galiziera</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Euskara</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugesa</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Ingelesa</translation>
    </message>
</context>
<context>
    <name>kuvo::office::DataPacket</name>
    <message>
        <source>está vacío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no contiene ningún elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un paquete de datos (el elemento raíz es «%1»)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las filas llegan antes que la lista de campos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tiene la sección METADATA con la lista de campos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El paquete de datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un campo no tiene nombre (attrname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lista de campos está vacía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fila %1, campo «%2»: «%3» no es un valor de tipo %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encuentra el archivo «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir el archivo «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el archivo «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una fila no está bien formada</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::office::Workbook</name>
    <message>
        <source>El libro «%1» tiene más de %2 celdas: no se puede leer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::GeneracionPlan</name>
    <message>
        <source>Duración mínima de la OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración prevista de la OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración máxima de la OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar un nº de obreros o un nº de días y calcular la planificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antes de visualizar el gráfico de las tareas a realizar. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando diagrama de Gantt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido generar el planning; el planning anterior se conserva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos filas (capítulos o unidades de obra) y genérelo de nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este capítulo no está contemplado. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormDesplazarCapUObra</name>
    <message>
        <source>Nueva fecha de inicio de capítulo o unidad de obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione una nueva fecha de inicio </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva fecha de inicio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplazar todos los capítulos con fecha de inicio igual o mayor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con esta opción, el proceso recalculará también la fecha de inicio de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>todas las tareas posteriores a la que se le aplica el cambio de fecha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO desplazar los capítulos con fecha de inicio igual o mayor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ha seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormDiagramaGantt</name>
    <message>
        <source>La fecha final debe ser superior a la inicial. </source>
        <comment>IDS_120</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Año&quot; yyyy</source>
        <comment>IDS_130</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. </source>
        <comment>IDS_288</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio: </source>
        <comment>IDS_90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final: </source>
        <comment>IDS_92</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrama de Gantt</source>
        <comment>IDS_60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar la fecha de inicio del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplazar en el tiempo un capítulo completo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver solamente el capitulo seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar información de recursos humanos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver detalle de los trabajos realizados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalizar la escala temporal de visualización del diagrama de Gantt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver detalle de trabajos realizados...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definida por el usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <comment>IDS_61</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <comment>IDS_300</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <comment>IDS_301</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <comment>IDS_302</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
        <comment>IDS_54</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nº de proyecto no puede ser cero.</source>
        <comment>IDS_57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración máxima de la OBRA</source>
        <comment>IDS_98</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración prevista de la OBRA</source>
        <comment>IDS_97</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración mínima de la OBRA</source>
        <comment>IDS_96</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias prev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias reales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El filtrado puede hacerse sólo sobre tareas con desglose asociado.</source>
        <comment>IDS_212</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede filtrar por capítulos. </source>
        <comment>IDS_213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Ay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Pe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.</source>
        <comment>IDS_176</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad de obra: </source>
        <comment>IDS_177</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo: </source>
        <comment>IDS_179</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la fecha inicial de la Unidad de Obra</source>
        <comment>IDS_178</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la fecha inicial del Capítulo</source>
        <comment>IDS_180</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva fecha de inicio de proyecto. </source>
        <comment>IDS_169</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
        <comment>IDS_242</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
        <comment>IDS_156</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>IDS_165</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo lectura: el diagrama está en uso en otro puesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo lectura: con la vista «%1» no se pueden modificar las tareas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormEscalaTemporal</name>
    <message>
        <source>&quot;Año&quot; yyyy</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala temporal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la escala temporal deseada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar por:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y por:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejemplo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Años</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormImprimirGantt</name>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impresora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo de páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de copias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por ejemplo: 1-3, 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lo ancho:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lo alto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de páginas no es válido: indique páginas de la 1 a la %1, como 1-3, 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando listado...</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido imprimir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichero PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentos Acrobat Reader (pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormPresenciaTrabajos</name>
    <message>
        <source>Fichas de Presencia de los Trabajos Realizados...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Empleadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichas de presencia de los trabajos realizados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparativa de los tiempos previstos y reales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desviación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Inicio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Final:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL DÍAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Totales de Operario:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Totales de Ayudante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas Totales de Peón:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL HORAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas las fichas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Operario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Ayudante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Peón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> días</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormTipoPlanificacion</name>
    <message>
        <source>Planificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de Inicio de Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación Automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo predecesor, según el orden habitual de ejecución de la obra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación Lineal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el diagrama de Gantt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TFormTipoPlanificacionRapido</name>
    <message>
        <source>&lt;Seleccione el capítulo KUVO asociado&gt;</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el tipo de planificación deseado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos seleccionar esta opción.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la nomenclatura propia de KUVO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la opción recomendada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si quiere establecer el orden de ejecución de las tareas personalmente, puede realizarlo mediante esta opción.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo USUARIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la relación para todos los capítulos. </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TSelectPreuMobraForm</name>
    <message>
        <source>El precio por hora no puede ser negativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precios de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Operario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Ayudante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Peón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si no introduce precios para cada tipo de obrero, Kuvo NO podrá </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calcular valores estimativos de la planificación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere utilizar estos precios?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido pasar los precios a las líneas del presupuesto; el presupuesto no ha cambiado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TVistaPlanificacion</name>
    <message>
        <source>Planificación, Recursos Humanos y Contratación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar / Desactivar Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generar Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera y muestra en pantalla el gráfico de planificación asociado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo en </source>
        <comment>IDS_97</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días Corregidos a Velocidad 75 y 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Obreros Velocidad 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Obreros Velocidad 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TML 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TML 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificar por Categorías</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificar por nº Obreros:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificar por Días:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular por Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular por Nº de Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular por Total Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contratación de Obreros según la Velocidad de Trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de obreros Vel. 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de obreros Vel. 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días V75 / V100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrando Planificación...</source>
        <comment>IDS_98</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días proyecto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad </source>
        <comment>IDS_456</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 se han establecido según el método BEDAUX (Horas centesimal).</source>
        <comment>IDS_457</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Planificación</source>
        <comment>IDS_445</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir Recursos Humanos</source>
        <comment>IDS_446</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto Abreviado</source>
        <comment>IDS_447</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursos Humanos</source>
        <comment>IDS_449</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planificación</source>
        <comment>IDS_448</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Días Corregidos a Velocidad 75 y 100</source>
        <comment>IDS_413</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TML75</source>
        <comment>IDS_429</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TML100</source>
        <comment>IDS_434</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <comment>IDS_439</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Nº Obreros Velocidad 75</source>
        <comment>IDS_334</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>         Nº Obreros Velocidad 100</source>
        <comment>IDS_366</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>IDS_359</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plantilla </source>
        <comment>IDS_451</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::planning::TVistaPlanigRapidForm</name>
    <message>
        <source>Precios/Hora Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.M.L. = Tiempo Mas Largo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::DesgloseKuvo</name>
    <message>
        <source>Operario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayudante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peón</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::DialogoBuscar</name>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::FuentesManoObra</name>
    <message>
        <source>Mano de Obra de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::FuentesMateriales</name>
    <message>
        <source>Materiales de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales KUVO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::ImportadorBc3</name>
    <message>
        <source>El número «%1» no se puede leer; cuenta 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto sin código: no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los conceptos de tipo 4 y 5 se importan sin clasificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto repetido: sustituye al de la línea %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definición paramétrica sin código de familia: no se guarda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero «%1» lleva una ruta: no se copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero «%1» no está junto al fichero importado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La medición no corresponde a ninguna línea de la descomposición de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descomposición cíclica (%1): la línea de %2 no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede copiar «%1» en %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero no empieza por un registro ~V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código sin «#» sería el de otro concepto: se conserva «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registros ~%1 omitidos: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero pasa de 512 MB: no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir el fichero %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto no tiene texto, y cortado en el resumen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La descomposición se repite: sustituye a la de la línea %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El texto se repite: sustituye al de la línea %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace que sale de ella): no se copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal: no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::LectorBc3</name>
    <message>
        <source>El fichero ocupa más de %1 MB; no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero declara el juego de caracteres «%1», que el formato no prevé (850, 437 o ANSI); se lee como UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El juego de caracteres «%1» no se admite: ha de ser 850, 437 o ANSI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero termina dentro de un registro: está cortado y no se importa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde aquí hay bytes que no son UTF-8 válido; esos caracteres se muestran como «�».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero declara el juego de caracteres «%1», pero está escrito en UTF-8; se lee como UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde aquí hay texto que parece UTF-8, pero el resto del fichero no lo es; se lee como %1 y esos caracteres pueden verse mal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay un «~» que no va seguido de la letra de un registro; se salta hasta el siguiente registro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al registro ~%1 le falta el separador «|» tras su letra; no se lee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El registro ~%1 no tiene campos; no se lee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El registro ~%1 no termina en «|»; lo que sigue a su último «|» no se lee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y %1 más como «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero no tiene registro ~V: no es un fichero FIEBDC-3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se saltan los %1 bytes que preceden al registro ~V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El registro ~%1 lleva %2 bytes nulos (NUL); se quitan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::Materiales</name>
    <message>
        <source>Debe indicar la familia del material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La familia %1 no tiene más códigos libres: no se puede añadir el material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No quedan códigos libres para una familia nueva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido crear la familia: otros usuarios han ocupado cada nuevo código. Vuelva a intentarlo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::MenuMateriales</name>
    <message>
        <source>Contraer Todo el Árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Material Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar el material seleccionado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta familia contiene materiales. No se puede eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar la familia seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir una descripción de familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe una familia con esta descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familia no localizada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Guardado en la Base de Materiales de Usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el material en la Base de Materiales de Usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar Materiales Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TCalcParser</name>
    <message>
        <source>Error en número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de parámetros incorrecto en la función ROUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de parámetros incorrecto en la función ATAN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de parámetros incorrecto en la función ATOF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de parámetros incorrecto en la función FTOA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error en función. Falta paréntesis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error en primer operando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error en Potenciación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de expresión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable no definida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error evaluando fórmula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>División por cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desbordamiento en operación de coma flotante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un número de opción.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormArbolMOBuscar</name>
    <message>
        <source>Seleccione la mano de obra que desee con doble clic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha encontrado mano de obra con el texto introducido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormArbolMatBuscar</name>
    <message>
        <source>Seleccione el material que desee con doble clic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha encontrado ningún material con el texto introducido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormListPrecios</name>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción del material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Cob.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de la mano de obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormListadosPrecios</name>
    <message>
        <source>Listados de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales de la Familia Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Materiales Clasificados por Familias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listados de Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra de la Familia Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toda la Mano de Obra Clasificada por Familias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el listado que desee visualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familia :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrupados por Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando el listado...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormMOListados</name>
    <message>
        <source>Mano de Obra de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de Mano de Obra de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de Mano de Obra de</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormMaterialesFicha</name>
    <message>
        <source>Debe indicar los datos de referencia, proveedor y descripción. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El precio debe ser superior a cero. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando nuevas fichas de material... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de material... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver ficha de material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Información de la ficha de material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los datos de la ficha de material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Cob.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de referencias de proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material según el proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir nueva referencia de proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar la referencia de proveedor seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar la referencia de proveedor seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga doble clic para asignar una imagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampliar Imagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Características</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de material creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor del precio debe ser mayor o igual a cero. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la familia a la que pertenece el material. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El material se ha guardado, pero su imagen no se ha podido escribir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movimiento de almacén. No puede eliminarla. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen JPG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormMaterialesIndirectos</name>
    <message>
        <source>Archivo de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de material a seleccionar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> materiales seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormMaterialesListados</name>
    <message>
        <source>Materiales Kuvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de Materiales Kuvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de Materiales de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de Materiales de</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFormSeleccionFamilia</name>
    <message>
        <source>Selección de Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar familias que contengan la palabra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la familia que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrmImportarBDFIEBDCDM</name>
    <message>
        <source>Base de datos de usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCOMPUESTOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANO DE OBRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAQUINARIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATERIALES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUXILIARES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulo sin descripción</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrmImportarFIEBDC</name>
    <message>
        <source>Importación de Bases de Datos (.bc3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importación de Bases de Datos en Formato (.bc3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases de Datos Importadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar Base de Datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Base de Datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases de datos FIEBDC (*.bc3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importando %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha importado la base de datos:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importación cancelada: no se ha guardado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de datos importada sin incidencias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea Eliminar la Base de Datos Seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminando Base de Datos ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha eliminado la base de datos:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importada el</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conceptos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero «%1» ya se importó el %2 en la base «%3». ¿Desea importarlo otra vez?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrmIncidenciasBc3</name>
    <message>
        <source>Incidencias de la importación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Información</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha importado la base de datos: el fichero tiene errores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar incidencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libro de Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incidencias encontradas en el fichero:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
    <message>
        <source>Base de Datos KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de Datos de Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RÁPIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de seleccionar la operación pulse el botón &quot;Paramétrica&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe ninguna base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Árbol de Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraer todo el árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramétrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Descompuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliego de Condiciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto de la operación (Auxiliar de Obra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto de la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando árbol para primer uso...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este capítulo contiene operaciones. No se puede eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar el capítulo seleccionado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Operación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha producido un error de refresco al intentar crear la operación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar la operación seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando descompuesto de la operación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar partidas de usuario...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar partidas de usuario...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar operaciones rápidas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar operaciones rápidas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %1: %n Operaciones</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
    <message>
        <source>No existe ninguna base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Árbol Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraer todo el Árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de Datos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Mano de Obra Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando árbol para primer uso...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1: %2 Registros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar la mano de obra seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta familia contiene mano de obra. No se puede eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar la familia seleccionada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir una descripción de familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe una familia con esta descripción.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familia no localizada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra Guardada en la Base de Mano de Obra de Usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra».</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %1: %n Registros</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
    <message>
        <source>Árbol de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es el número de un proveedor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe ninguna base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraer todo el árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de Datos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramétrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Descompuesto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales Disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando árbol para primer uso...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de seleccionar el material pulse el botón &quot;Paramétrica&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto del material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descompuesto del material (Auxiliar de Obra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando descompuesto del material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar Materiales en Archivo de Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos Excel (*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %1: %n Materiales</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_ArbolGeneralMaterialesImportarExcel</name>
    <message>
        <source>No pudo realizarse la importación del fichero .xls. Contacte con el soporte técnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tel.: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Seleccione la columna a IMPORTAR asociada&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAMILIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIDAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATERIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRECIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% COB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar Fichero Excel (.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columnas Asociadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el nombre de la base de materiales a importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione las columnas asociadas de los materiales que desea importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columnas Definidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es obligatorio asociar la columna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es obligatorio introducir un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este nombre ya se ha utilizado para otra base de precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importando fichero (.xls) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importación cancelada: no se ha guardado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTACIÓN FINALIZADA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TFrm_GuardarZZZ</name>
    <message>
        <source>No se puede crear una carpeta temporal: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el archivo «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Operaciones Modificadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nuevas Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nuevos Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Materiales de las Operaciones Modificados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nuevos Materiales de las Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado de la importación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se han encontrado datos a importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido completar la operación: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Partidas Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de Partidas (*zzz.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar Partidas Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de Kuvo (*zzz.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de Partidas (*.ouq.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de Kuvo (*.ouq.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filas no importadas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oper.xml, fila %1 («%2»): es una operación entregada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rend.xml, fila %1 («%2», «%3»): su operación es entregada</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::THojaPrecios</name>
    <message>
        <source>Escriba los precios nuevos y pulse «Regular precios».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir sin regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Precio ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulación cancelada: no se ha cambiado ningún precio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TOperacionParametrica</name>
    <message>
        <source>Las listas de la definición pasan de %1 elementos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TPtoFIEBDCArbolBuscarForm</name>
    <message>
        <source>Seleccione la operación que desee con doble clic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha encontrado ninguna operación con el texto introducido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TPtoFIEBDCGuardarOperFrm</name>
    <message>
        <source>Seleccionar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el capítulo donde desea guardar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar Capítulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden borrar capítulos con operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Borrar el capítulo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TPtoFIEBDCParametricaFrm</name>
    <message>
        <source>Paramétricas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione las opciones que desee para la operación paramétrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinación no permitida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error evaluando las opciones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TVistaDescompuesto</name>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción de materiales, mano de obra y maquinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::pricedb::TablasOperaciones</name>
    <message>
        <source>Nuevo...</source>
        <comment>IDS_131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo..</source>
        <comment>IDS_179</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivos</name>
    <message>
        <source>Datos principales de contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persona de contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de Localización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Província / País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia / País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros datos de contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envíos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinar Carta Muestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinar Fax Muestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinar Etiquetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinar Documento Personalizado ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hacer e-mailing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registros seleccionados: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar la ficha seleccionada? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de selección está vacía. No hay nada que imprimir. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosBancos</name>
    <message>
        <source>Archivo de Bancos. Todos los Bancos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de banco para consultar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de banco para modificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de banco para eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna dirección de correo en la lista de bancos seleccionados. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosBancosBuscar</name>
    <message>
        <source>Selección de Bancos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Bancos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bancos que contienen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el nombre. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en la población. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el NIF. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosBancosFicha</name>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha del banco...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Província / País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí las notas referentes al banco...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de banco creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando ficha de banco... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de banco... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de bancos... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el nombre del banco. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosBancosListados</name>
    <message>
        <source>Listados de Bancos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha del Banco Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Bancos Seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosBuscar</name>
    <message>
        <source>Introduzca aquí los criterios de selección que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar por:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca un fragmento de texto a localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientes</name>
    <message>
        <source>Archivo de Clientes. Todos los Clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de cliente para consultar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de cliente para modificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de cliente para eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna dirección de correo en la lista de clientes seleccionados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Clientes. Todos los clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Clientes. Tipo: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesBuscar</name>
    <message>
        <source>Selección de Clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los clientes &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los clientes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clientes que contienen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clientes que contienen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el nombre. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en la población. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el NIF. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesFicha</name>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha de cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia / País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de Facturación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí los datos de facturación del cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% R. E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Envío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información del historial para este cliente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de cliente creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Sin clasificar &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando ficha de cliente... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de cliente... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de clientes... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el nombre del cliente. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesListados</name>
    <message>
        <source>Listados de Clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha del Cliente Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Clientes Seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosClientesTipos</name>
    <message>
        <source>Tipos de Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introducción de Tipos de Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código ya existe. Introduzca un código distinto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el código del tipo de cliente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido añadir un tipo de cliente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden borrar los Tipos que tienen Clientes asignados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar el tipo de cliente actual?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosDialogo</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosFicha</name>
    <message>
        <source>Ficha...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosListados</name>
    <message>
        <source>Seleccione el listado que desee visualizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosObreros</name>
    <message>
        <source>Archivo de Obreros. Todos los obreros </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Sólo Operarios </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Sólo Ayudantes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Sólo Peones </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Sólo Otros </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Sólo Inactivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. Todos los Obreros. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de obrero para consultar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de obrero para modificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de obrero para eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna dirección de correo en la lista de obreros seleccionados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayudantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosObrerosBuscar</name>
    <message>
        <source>Selección de Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los obreros &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayudantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Seg. Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Obreros. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los obreros </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo Operarios </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo Ayudantes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo Peones </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo Otros </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que contienen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el nombre. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en la población. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el NIF. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el Nº Seg. Social. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosObrerosFicha</name>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha del obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Seg. Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información de coste para este obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salario Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus D.TR &gt; 20% SMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prorrata Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% S.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IRPF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Nómina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.S. Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coste Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Laborable Diurna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nocturna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Extra Día Laborable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información del historial para este obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de obrero creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando ficha de obrero... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de obrero... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de obreros... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el nombre del obrero y el NIF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El salario base debe ser superior a cero. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a cero. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosObrerosListados</name>
    <message>
        <source>Listados de Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha del Obrero Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Obreros Seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosProveedores</name>
    <message>
        <source>Archivo de Proveedores. Todos los Proveedores. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de proveedor para consultar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de proveedor para modificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una ficha de proveedor para eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ninguna dirección de correo en la lista de proveedores seleccionados. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Proveedores. Todos los proveedores. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Proveedores. Tipo: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosProveedoresBuscar</name>
    <message>
        <source>Selección de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los proveedores &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Proveedores. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los proveedores. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedores que contienen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el nombre. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en la población. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en el NIF. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosProveedoresFicha</name>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia / País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de Facturación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí los datos de facturación del proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Envío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información del historial para este proveedor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de proveedor creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Sin clasificar &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando ficha de proveedor... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de proveedor... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de proveedores... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el nombre del proveedor. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosProveedoresListados</name>
    <message>
        <source>Listados de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha del Proveedor Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Proveedores Seleccionados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormArchivosProveedoresTipos</name>
    <message>
        <source>Tipos de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introducción de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden borrar los Tipos que tienen Proveedores asignados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar el dato seleccionado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormFichaProyectoBuscar</name>
    <message>
        <source>&lt; Todos los clientes &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todas las obras &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí los criterios de selección que desee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar los Proyectos con Fecha en el Intervalo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un cliente concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe escoger un criterio de selección como mínimo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas no es correcto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormRegulaConvenioYMateriales</name>
    <message>
        <source>Configuración de país, moneda y bancos de precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios para sus proximos proyectos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País Principal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moneda Referencia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor de Cambio (Paridad):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Reg. Precios de M.Obra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Reg. Precios de Materiales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar país y moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir el valor de cambio de los precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea regular los precios de m.obra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea regular los precios de materiales?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionBanco</name>
    <message>
        <source>Selección de Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la cuenta de banco o caja que desee con doble click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionCliente</name>
    <message>
        <source>Selección de Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el cliente que desee con doble click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar clientes cuyo nombre contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionMaestro</name>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionObrero</name>
    <message>
        <source>Selección de Obrero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el obrero que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar obreros cuyo nombre contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionProveedor</name>
    <message>
        <source>Selección de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el proveedor que desee con doble click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar proveedores cuyo nombre contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionProyecto</name>
    <message>
        <source>Selección de proyecto </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de proyecto KUVO </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de proyecto RÁPIDO </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de proyecto FIEBDC </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de proyecto KUVO o FIEBDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el proyecto que desee con doble click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar proyectos cuya descripción contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¡¡ Este proyecto está en uso !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto esta siendo utilizado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFormSeleccionRefProyecto</name>
    <message>
        <source>Seleccione la referencia del proyecto, según el Diagrama de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt generado (Capítulos, Unidades de Obra y Operaciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Referencia. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto seleccionado no existe. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El Diagrama de Gantt del proyecto no tiene capítulos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nivel de referencia pedido no es válido. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo puede imputar materiales consumidos a las Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo puede imputar horas de trabajo a las Unidades de Obra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo puede imputar materiales consumidos a las Partidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo puede imputar horas de trabajo a las Operaciones. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Copiar</name>
    <message>
        <source>No se puede crear la carpeta de trabajo de la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay espacio libre suficiente en el disco para restaurar la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar copia del proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contraseña de copias de esta instalación no abre la copia.
Contraseña de la copia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia anterior no se ha modificado; la nueva está en: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún proyecto seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede generar la contraseña de las copias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer ni guardar la contraseña de las copias en el archivo de claves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido escribir la copia del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia de Proyecto no valida. Error Comprimiendo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo de datos y el de índice de la copia deben ser distintos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPIA DEL PROYECTO FINALIZADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pueden leer los archivos de la copia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta copia del proyecto se hizo con una versión anterior del programa y no lleva suma de comprobación: no se puede comprobar que su archivo de datos esté intacto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea restaurarla de todos modos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL PROYECTO QUE VA A RESTAURAR YA EXISTE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se restaurará una copia del mismo, con sólo los datos de presupuesto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea restaurarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto Restaurado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia contiene archivos que no son de una copia de proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contraseña no abre la copia del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el archivo de la copia.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Fases</name>
    <message>
        <source>Duplicar Proyecto/Fases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta pantalla permite duplicar el proyecto actual para crear una nueva fase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Código:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir el proyecto y la descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún proyecto seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código del proyecto introducido ya existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea realizar la duplicación del proyecto?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Imprimir</name>
    <message>
        <source>KUVO Construcción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando Listado, Espere por favor...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Monedas</name>
    <message>
        <source>Cambio de Monedas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta pantalla permite duplicar el proyecto actual con el cambio de moneda que haya seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Código:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moneda de Cambio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor de Cambio (Paridad):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Seguro de Cambio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalencia Monedas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> unidades de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir el proyecto, descripción, moneda, valor y seguro de cambio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir el valor de cambio de la moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir un valor positivo en el cambio de la moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe introducir un valor positivo en el seguro de cambio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún proyecto seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código del proyecto introducido ya existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea realizar el cambio de moneda del proyecto?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Observaciones</name>
    <message>
        <source>Observaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí las observaciones del presupuesto. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Paises</name>
    <message>
        <source>Paises y Monedas Internacionales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el pais y su valor de cambio con la moneda de referencia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguro Cambio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>país...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moneda...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar una pais del archivo general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar el pais actual?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>Presupuestado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En Ejecución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos los Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuestados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto FIEBDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto RÁPIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto ha sido duplicado correctamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio de moneda realizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos Generales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí la información general para este proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sist.Constructivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquitecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arq. Técnico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2 Construidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moneda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presupuesto a Realizar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado del Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Gtos. G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Bfo. Ind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA/IGIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Retención</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Anticipos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Contable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar Empresa Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Obreros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%G.D.+ G.I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Hora Coste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dietas (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2 Dietas (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometraje (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antigüedad (dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Gastos (hora):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Convenio (hora):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total G.D.+ G.I.(hora):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.Hora Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.Hora Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel -Tarifa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Presencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.Base + P.P.S/D/Fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Asistencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Extra Salarial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Resp. Especial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paga Junio - Navidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indemnizaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Transporte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desg. Herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropa de Trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguridad Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguro Accidente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desempleo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo Garantía Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formación Profesional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobertura Imprevista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Total S.Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Total Varios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Total Cotización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí todos los gastos y costes de preparación para este proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financiación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguros de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos Varios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acometidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honorarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arq. Director</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jefe de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vigilante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacenero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vallas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Señalización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andamios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vestuarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instalaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vestuarios / Sanitarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocinas / Comedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oficinas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botiquin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tr. Motorizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grúas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montacargas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Gastos del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coef.Reguladores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca aquí los porcentajes para regular los valores del presupuesto del proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acondicionamiento Terreno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cimentaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estructuras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubiertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fachadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revestimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbanización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jardinería</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asilamientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piscinas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobiliario y Decoración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albañileria y Varios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Bfo. Regulador (Bfo Interno que no ve el cliente):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Generals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Imprimir Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione los proyectos que desee ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click para seleccionar un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar Proyecto (Fases)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio de Moneda Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Seleccione]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastos Generales que se muestran al cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bfo Externo que se muestra al cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad que se devuelve en cada certificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos Principales del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de la Propiedad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el proyecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia de proyecto (*.kv2 *.KV2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar Copia del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe una copia con ese nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea reemplazarla?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardando proyecto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar Copia del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta un archivo de la copia del proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurando Proyecto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar el proyecto actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere eliminar el proyecto definitivamente?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrando Proyecto Actual de los Archivos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proyecto ha sido eliminado totalmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún proyecto seleccionado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los proyectos seleccionados se eliminarán de la Base de Datos del programa, pudiendo restaurarlos cuando lo necesite. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUVO, le ofrece tres sistemas de presupuestar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1º.- Presupuesto KUVO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Rendimientos y precios incluidos en el programa. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2º.- Presupuesto FIEBDC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Base de precios de la construcción (formato .bc3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3º.- Presupuesto RÁPIDO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Precios globalizados a elección del usuario. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este proyecto está siendo utilizado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Precios</name>
    <message>
        <source>Convertir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse el boton convertir si desea grabar los nuevos precios en el archivo principal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Precios M.Obra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Provincias en Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Precios Materiales...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Materiales en Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma guardar los nuevos precios de m.obra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recálculo de precios de convenio realizado. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma guardar los nuevos precios de materiales?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recálculo de precios de materiales realizado. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Realizando el Cambio de Precio de M.Obra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proceso Finalizado, Precios de M.Obra Actualizados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Realizando el Cambio de Precio de Materiales...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proceso Finalizado, Precios de Materiales Actualizados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Cambio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio AY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Cambio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Zonas</name>
    <message>
        <source>Configuración M.Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar una provincia del archivo general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminar la provincia y el convenio actual?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel - Tarifa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas de Presencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.Base + P. S/D/Fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Convenio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Asistencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Extra Salarial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Resp. Especial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paga Junio - Navidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Total S.Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indemnizaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus Transporte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desgaste Herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropa de Trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Total Varios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguridad Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguro Accidente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desempleo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo Garantía Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formación Profesional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobertura Imprevista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Total Cotización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Convenio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TMaterialsDm</name>
    <message>
        <source>No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de líneas. No se ha modificado nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione los materiales que desee modificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código %1 no es una categoría de mano de obra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El precio por hora no se modifica por operaciones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TMaterialsForm</name>
    <message>
        <source>Costes del Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra Completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar coeficiente y precio unitario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes de Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costes Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca los cambios que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Cob.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.+ %C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio/M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº / Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Cob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Rep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Teórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desglose del Material por Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant. + %C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar a Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano de Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad + Cobertura o Rotura y Precios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad y Precio Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Operaciones del material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Operaciones de la mano de obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo el Material Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Ud. Base Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo el Capítulo Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Ud. de Obra Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver sólo la Operación Seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrando Costes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca el precio por hora de la mano de obra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulando Presupuesto ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.Obra </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Materiales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant.+%C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsión de Compras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormAlmacenes</name>
    <message>
        <source>Archivo de Almacenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección y teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existen almacenes para modificar en el archivo.</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un almacén que tenga proyectos guardados anteriormente. </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un almacén que tenga stocks asociados. </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo de almacenes está vacío.</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiere eliminar el almacén seleccionado?</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormAlmacenesFicha</name>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Población</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Província</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí los detalles de la ficha de almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de almacén creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de almacén...</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando ficha de almacén...</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultado ficha de almacén...</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar código y descripción de almacén. </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código de almacén no permite espacios en blanco. </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El código de almacén debe tener 4 caracteres. </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe otro almacén con el mismo código en la base de datos.</source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasFacturas</name>
    <message>
        <source>Facturas de proveedores. De </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Todos los proveedores. Todos los proyectos.</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva Factura...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo Abono...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totales:</source>
        <comment>IDS_267</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de factura, proveedor y proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto y cifras de factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Iva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una factura para consultar.</source>
        <comment>IDS_23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de factura o abono indicada pertenece a un trimestre del cual </source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar una factura con la fecha indicada. </source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar una factura con la fecha indicada. </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos pagados de este abono. No puede eliminarlo. </source>
        <comment>IDS_27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos pagados de esta factura. No puede eliminarla. </source>
        <comment>IDS_26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una factura para modificar.</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar una factura o abono para eliminar.</source>
        <comment>IDS_24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar el abono seleccionado? </source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar la factura seleccionada? </source>
        <comment>IDS_33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido eliminar la factura. No se ha borrado nada. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasFacturasBuscar</name>
    <message>
        <source>&lt; Todos los proveedores &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todas las obras &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Facturas de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un proveedor concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un proyecto concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe escoger un criterio de selección como mínimo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas no es correcto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facturas de proveedores entre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> y </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facturas de proveedores. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proyecto: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasFacturasFicha</name>
    <message>
        <source>Creando fichas de facturas de proveedor... </source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando fichas de abonos de proveedor... </source>
        <comment>IDS_44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando abono de proveedor... </source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editando factura de proveedor... </source>
        <comment>IDS_21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando abono de proveedor... </source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultando factura de proveedor... </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Abono</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc. de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Abono</source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant. Pagada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuenta de Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant. Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Vencimientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un proveedor concreto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un proyecto, opcionalmente, al que asociar la factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la cuenta con la que se realiza el pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cree un nuevo código de cuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de abono creada</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha de factura creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de Vencimientos</source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nº de vencimientos debe estar comprendido entre 1 y 100. </source>
        <comment>IDS_200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
        <comment>IDS_60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar una factura con la fecha indicada. </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
        <comment>IDS_59</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede crear una factura con la fecha indicada. </source>
        <comment>IDS_61</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el dato de proveedor. </source>
        <comment>IDS_50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. </source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
        <comment>IDS_52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los porcentajes de IVA e IRPF deben estar entre 0 y 100.</source>
        <comment>IDS_53</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la referencia de factura. </source>
        <comment>IDS_54</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay fechas incorrectas en la lista de vencimientos. </source>
        <comment>IDS_55</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
        <comment>IDS_56</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otro puesto ha eliminado esta factura. No se ha grabado nada. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasFacturasListados</name>
    <message>
        <source>Listados de Facturas de Proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Facturas Seleccionadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Facturas. Acumulados por Proveedor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Facturas. Modelo 347.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasPedidos</name>
    <message>
        <source>Pedido a servir en obra</source>
        <comment>IDS_29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido a servir en almacén</source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido: </source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor: </source>
        <comment>IDS_31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén: </source>
        <comment>IDS_33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedidos a proveedores. De </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generar Albarán...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha, fecha de entrega y tipo de pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen del Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino del Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un pedido para consultar.</source>
        <comment>IDS_39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? </source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido cerrar el pedido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un pedido para modificar.</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este pedido está parcialmente servido. No puede modificar las líneas del mismo. </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un pedido para eliminar.</source>
        <comment>IDS_40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este pedido está parcialmente servido. No puede eliminarlo. </source>
        <comment>IDS_42</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este pedido está parcialmente servido y cerrado. No puede eliminarlo. </source>
        <comment>IDS_46</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar el pedido seleccionado? </source>
        <comment>IDS_47</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido eliminar el pedido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido eliminado</source>
        <comment>IDS_50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un pedido para poder generar el albarán.</source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El pedido seleccionado no está pendiente. </source>
        <comment>IDS_52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
        <comment>IDS_28</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasPedidosBuscar</name>
    <message>
        <source>&lt; Todos los proveedores &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Pedidos a Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar los Pedidos con Fecha en el Intervalo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar los Pedidos con Fecha de Entrega en el Intervalo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A servir en obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A servir en almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los tipos de pedido &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los almacenes &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todas las obras &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe escoger un criterio de selección como mínimo. </source>
        <comment>IDS_15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas no es correcto.</source>
        <comment>IDS_16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas de entrega no es correcto.</source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> y </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. </source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedidos a proveedor entre </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedidos a proveedor. </source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de entrega entre </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de pedido: </source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor: </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Almacén de destino: </source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proyecto de destino: </source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasPedidosFicha</name>
    <message>
        <source>Ud.</source>
        <comment>IDS_85</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
        <comment>IDS_86</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el material asociado a la línea.</source>
        <comment>IDS_133</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cantidad pedida debe ser superior a cero</source>
        <comment>IDS_134</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
        <comment>IDS_135</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los descuentos no pueden ser superiores a 100. </source>
        <comment>IDS_136</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido a proveedor a servir en almacén</source>
        <comment>IDS_77</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido a proveedor a servir en obra</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - (Pendiente) </source>
        <comment>IDS_52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor:</source>
        <comment>IDS_78</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Pedido:</source>
        <comment>IDS_80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén:</source>
        <comment>IDS_82</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra:</source>
        <comment>IDS_79</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Entrega:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Pedido a Realizar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a servir en obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a servir en almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant. Pdte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdte.?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. </source>
        <comment>IDS_215</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar un proveedor antes de mostrar las referencias existentes del mismo</source>
        <comment>IDS_221</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
        <comment>IDS_195</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido crear el material de la línea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el proveedor al que hace el pedido.</source>
        <comment>IDS_87</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el destino del material.</source>
        <comment>IDS_88</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de materiales está vacía. </source>
        <comment>IDS_89</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alguna de las líneas introducidas tiene precio cero. </source>
        <comment>IDS_90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
        <comment>IDS_91</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posterior, no le proporcionarán información correcta. </source>
        <comment>IDS_92</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere indicar los precios que faltan? </source>
        <comment>IDS_93</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido guardar el pedido. Inténtelo de nuevo. </source>
        <comment>IDS_131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación finalizada correctamente. Pedido nº </source>
        <comment>IDS_127</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> modificado. </source>
        <comment>IDS_130</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> creado. </source>
        <comment>IDS_128</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido inexistente. </source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando materiales...</source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasRecepciones</name>
    <message>
        <source>Proveedor: </source>
        <comment>IDS_26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <comment>IDS_27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén: </source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán entregado en obra</source>
        <comment>IDS_25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán entregado en almacén</source>
        <comment>IDS_28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución a proveedor desde obra</source>
        <comment>IDS_31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución a proveedor desde almacén</source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes de proveedores. De </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipos de Albaranes que puede Realizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha y tipo de albarán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Albarán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen del Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino del Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un albarán para modificar.</source>
        <comment>IDS_400</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. </source>
        <comment>IDS_401</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe seleccionar un albarán para eliminar.</source>
        <comment>IDS_37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. </source>
        <comment>IDS_402</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al eliminar una devolución se aumentará el stock de los materiales </source>
        <comment>IDS_42</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incluídos en la misma. </source>
        <comment>IDS_43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de querer eliminar la devolución seleccionada?</source>
        <comment>IDS_44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al eliminar un albarán se rebajará el stock de los materiales </source>
        <comment>IDS_38</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incluídos en el mismo y se aumentará el pendiente de recibir </source>
        <comment>IDS_39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>del pedido asociado, si lo hubiera. </source>
        <comment>IDS_40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de querer eliminar el albarán seleccionado?</source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es posible eliminar este albarán. Se producirían stocks negativos.</source>
        <comment>IDS_53</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido eliminar el albarán.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución eliminada. Stocks actualizados.</source>
        <comment>IDS_82</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán eliminado. Stocks actualizados.</source>
        <comment>IDS_81</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
        <comment>IDS_24</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasRecepcionesBuscar</name>
    <message>
        <source>&lt; Todas las obras &gt;</source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los almacenes &gt;</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los proveedores &gt;</source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selección de Albaranes de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a almacén </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De obra a proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De almacén a proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Todos los tipos de albarán &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe escoger un criterio de selección como mínimo. </source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El intervalo de fechas no es correcto.</source>
        <comment>IDS_19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. </source>
        <comment>IDS_20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. </source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes entre </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> y </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes. </source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de albarán: </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor de origen: </source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto de origen: </source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén de origen: </source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proveedor de destino: </source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Proyecto de destino: </source>
        <comment>IDS_15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Almacén de destino: </source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasRecepcionesFicha</name>
    <message>
        <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
        <comment>IDS_105</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el material asociado a la línea.</source>
        <comment>IDS_209</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cifra de stock no puede contener un valor negativo. </source>
        <comment>IDS_210</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cantidad debe ser superior a cero</source>
        <comment>IDS_211</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
        <comment>IDS_212</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los descuentos no pueden ser superiores a 100. </source>
        <comment>IDS_213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando albarán desde pedido. Albarán de material entregado en almacén.</source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generando albarán desde pedido. Albarán de material entregado en obra.</source>
        <comment>IDS_15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes de Material Entregados en Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes de material entregados en obra</source>
        <comment>IDS_87</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albaranes de material entregados en almacén</source>
        <comment>IDS_88</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devoluciones de material a proveedor desde obra</source>
        <comment>IDS_89</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devoluciones de material a proveedor desde almacén</source>
        <comment>IDS_90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán Pagado</source>
        <comment>IDS_94</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor:</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obra:</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén:</source>
        <comment>IDS_20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De proveedor a almacén </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De obra a proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De almacén a proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Pedido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NºAlbarán:</source>
        <comment>IDS_93</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán Pagado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de materiales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>IDS_45</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. </source>
        <comment>IDS_300</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la devolución. </source>
        <comment>IDS_340</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar un proveedor antes de seleccionar referencias del mismo.</source>
        <comment>IDS_348</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar la obra antes de mostrar el stock existente de la misma.</source>
        <comment>IDS_349</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
        <comment>IDS_279</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido crear el material de la línea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar un nº de albarán. </source>
        <comment>IDS_108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el origen del material.</source>
        <comment>IDS_109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe indicar el destino del material.</source>
        <comment>IDS_110</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lista de materiales está vacía. </source>
        <comment>IDS_111</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alguna de las líneas introducidas tiene precio cero. </source>
        <comment>IDS_112</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
        <comment>IDS_113</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posterior, no le proporcionarán información correcta. </source>
        <comment>IDS_114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere indicar los precios que faltan? </source>
        <comment>IDS_115</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock insuficiente para realizar la devolución de alguno de los materiales. No puede realizarse el movimiento. </source>
        <comment>IDS_119</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación finalizada correctamente. Stocks actualizados. </source>
        <comment>IDS_205</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando lineas pendientes del pedido...</source>
        <comment>IDS_23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movimiento inexistente. </source>
        <comment>IDS_56</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando materiales...</source>
        <comment>IDS_67</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipos de Albaranes que puede Realizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks existentes en </source>
        <comment>IDS_360</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasRecepcionesFichaInfo</name>
    <message>
        <source>Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar </source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>también el módulo de movimientos de almacén para registrar </source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con este tipo de movimiento podrá registrar las devoluciones de material </source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las devoluciones de material a proveedor que se vayan produciendo. </source>
        <comment>IDS_16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con este tipo de albarán podrá registrar las entregas de material de </source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sus proveedores directamente a obra. </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las entradas de material que se vayan produciendo en las distintas </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obras.</source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con este tipo de movimiento podrá registrar las entregas de material de </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sus proveedores en uno de sus almacenes. </source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las entradas de material que se vayan produciendo en los distintos </source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>almacenes.</source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de una de sus obras a proveedor.</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de uno de sus almacenes a proveedor. </source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipos de Albaranes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el tipo de albarán para visualizar una breve descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Descripción del Tipo de Albarán </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De Proveedor a Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De Proveedor a Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De Obra a Proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De Almacén a Proveedor (Devoluciones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormComprasRecepcionesListados</name>
    <message>
        <source>Listados de Albaranes de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de Albaranes Seleccionados </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficha del Albarán Seleccionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichas Albaranes Seleccionados (Ref. Material)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichas Albaranes Seleccionados (Cod. Proyecto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumen por Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListFacturasRelacion</name>
    <message>
        <source>Facturas de proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Factura</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListFacturasRelacionAcum</name>
    <message>
        <source>Facturas de proveedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Modelo 347.</source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Datos acumulados por proveedor. </source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Cta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facturación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total IRPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListMatProveedor</name>
    <message>
        <source>Proveedor: </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListRecepcionesFicha</name>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor: </source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto: </source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén: </source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán: </source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán entregado en almacén</source>
        <comment>IDS_7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución a proveedor desde obra</source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devolución a proveedor desde almacén</source>
        <comment>IDS_19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán entregado en obra</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pedido nº: </source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: </source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListRecepcionesRelacion</name>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relación de albaranes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de movimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListRecepcionesResumenProyectos</name>
    <message>
        <source>Resumen de Proyectos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormListRecepcionesTodos</name>
    <message>
        <source>Ficha de albaranes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albarán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormSeleccionAlmacen</name>
    <message>
        <source>Selección de Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el almacén que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormSeleccionMaterialRefProv</name>
    <message>
        <source>Selección de Material con Idéntica Referencia de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el material que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormSeleccionPedidosProv</name>
    <message>
        <source>Selección de Pedido Pendiente de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione el pedido que desee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormSeleccionRefProv</name>
    <message>
        <source>Selección de Referencia de Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar referencias del proveedor cuya descripción de material contenga...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Dto2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido eliminar la referencia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::purchasing::TFormSeleccionStock</name>
    <message>
        <source>Selección de Stock de Almacén u Obra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar materiales cuya descripción contenga ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Proveedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::report::Export</name>
    <message>
        <source>No se puede escribir el fichero «%1»: la carpeta «%2» no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el fichero «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el fichero «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha indicado el fichero al que exportar el listado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::report::Expression</name>
    <message>
        <source>Expresión «%1», posición %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdadero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la expresión es demasiado larga (más de %1 caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la expresión está vacía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sobra «%1» tras la expresión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la expresión anida más de %1 niveles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>número mal escrito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la comilla que cierra el texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta el nombre del campo tras «.»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>punto fuera de lugar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carácter no válido «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta %1 al final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba %1 en lugar de «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba un número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se puede comparar un número con un texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dos comparaciones seguidas necesitan paréntesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«)»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta un operando al final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba un operando en lugar de «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>función desconocida «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba una condición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«,»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una suma no puede contener otra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la máscara ha de ser un texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta «(» tras %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campo sin enlazar «%1»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::report::Layout</name>
    <message>
        <source>El elemento «%1» muestra el campo «%2», que su conjunto de datos no tiene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El conjunto de datos del informe no está abierto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede imprimir en la impresora «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::report::Report</name>
    <message>
        <source>Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::sys::IniFile</name>
    <message>
        <source>La clave «%1» de la sección «%2» no se puede escribir en «%3».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el fichero «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::sys::InstanceGuard</name>
    <message>
        <source>No hay carpeta de ejecución del usuario para el control de instancia única.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir el fichero de instancia única «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede bloquear el fichero de instancia única «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::sys::Secrets</name>
    <message>
        <source>No se puede leer el fichero de claves «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el fichero de claves «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre de clave «%1» no es válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave «%1» no puede contener saltos de línea.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::sys::Settings</name>
    <message>
        <source>El nombre de valor «%1» de la configuración no es válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor «%1» de la configuración no es un texto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor «%1» de la configuración no es un número entero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor «%1» de la configuración no es un indicador (0 o 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar la configuración en «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::ui::DataGrid</name>
    <message>
        <source>¿Desea eliminar el registro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvo::ui::ListRefresh</name>
    <message>
        <source>Actualizar</source>
        <translation>Eguneratu</translation>
    </message>
</context>
<context>
    <name>kuvo::ui::TypedNumber</name>
    <message>
        <source>«%1» no se puede leer como un número. Escríbalo, por ejemplo, como 1234,5 o 1.234,5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está fuera de los valores admitidos, de %2 a %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
