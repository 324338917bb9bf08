<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es_ES">
    <context>
        <name />
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Empregadas</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentivos</translation>
        </message>
        <message>
            <source>OP </source>
            <translation>OP </translation>
        </message>
        <message>
            <source>AY </source>
            <translation>AX </translation>
        </message>
        <message>
            <source>PE </source>
            <translation>PE </translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation> Prezos Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation>€, AX = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation>€, PE = </translation>
        </message>
    </context>
    <context>
        <name>BotonesEdicion</name>
        <message>
            <source>Nueva</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CopiaFormato</name>
        <message>
            <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
            <translation>A copia do proxecto está danada: o seu ficheiro de datos non coincide coa suma de comprobación do seu índice.</translation>
        </message>
        <message>
            <source>El archivo no es una copia de proyecto válida.</source>
            <translation>O arquivo non é unha copia de proxecto válida.</translation>
        </message>
        <message>
            <source>La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que indica su índice.</source>
            <translation>A copia do proxecto está incompleta ou danada: o arquivo de datos non ten o tamaño que indica o seu índice.</translation>
        </message>
        <message>
            <source>La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede restaurar.</source>
            <translation>A copia do proxecto está no formato antigo de táboas .adt, que esta versión non pode restaurar.</translation>
        </message>
        <message>
            <source>La copia del proyecto es mayor de lo admitido.</source>
            <translation>A copia do proxecto é maior do admitido.</translation>
        </message>
    </context>
    <context>
        <name>CopiaSeguridad</name>
        <message>
            <source>Copia de seguridad (*.sqlite)</source>
            <translation>Copia de seguranza (*.sqlite)</translation>
        </message>
        <message>
            <source>Copia de seguridad (*.dump)</source>
            <translation>Copia de seguranza (*.dump)</translation>
        </message>
        <message>
            <source>Todos los ficheros (*)</source>
            <translation>Todos os ficheiros (*)</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Non hai conexión coa base de datos.</translation>
        </message>
        <message>
            <source>Las copias de seguridad solo se pueden guardar y restaurar en el equipo que guarda los datos.</source>
            <translation>As copias de seguranza só se poden gardar e restaurar no equipo que garda os datos.</translation>
        </message>
        <message>
            <source>Hay otros usuarios conectados a la base de datos. Para restaurar una copia todos los demás deben salir del programa.</source>
            <translation>Hai outros usuarios conectados á base de datos. Para restaurar unha copia todos os demais deben saír do programa.</translation>
        </message>
        <message>
            <source>Restaurando la copia de seguridad...</source>
            <translation>Restaurando a copia de seguranza...</translation>
        </message>
        <message>
            <source>No se ha podido restaurar la copia de seguridad; los datos no han cambiado.</source>
            <translation>Non se puido restaurar a copia de seguranza; os datos non cambiaron.</translation>
        </message>
        <message>
            <source>Comprobando la copia de seguridad...</source>
            <translation>Comprobando a copia de seguranza...</translation>
        </message>
        <message>
            <source>El archivo no es una copia de seguridad válida de los datos del programa:</source>
            <translation>O arquivo non é unha copia de seguranza válida dos datos do programa:</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad</source>
            <translation>Gardar Copia de Seguranza</translation>
        </message>
        <message>
            <source>La copia no se puede guardar sobre los archivos de la propia base de datos.</source>
            <translation>A copia non se pode gardar sobre os arquivos da propia base de datos.</translation>
        </message>
        <message>
            <source>Guardando la copia de seguridad...</source>
            <translation>Gardando a copia de seguranza...</translation>
        </message>
        <message>
            <source>No se ha podido guardar la copia de seguridad.</source>
            <translation>Non se puido gardar a copia de seguranza.</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha guardado en:</source>
            <translation>A copia de seguranza gardouse en:</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad</source>
            <translation>Restaurar Copia de Seguranza</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por los de la copia:</source>
            <translation>Substituiranse todos os datos actuais polos da copia:</translation>
        </message>
        <message>
            <source>Los cambios hechos después de guardarla se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Os cambios feitos despois de gardala perderanse e pecharanse os módulos abertos. ¿Desexa continuar?</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha restaurado. Se han cerrado los módulos abiertos.</source>
            <translation>A copia de seguranza restaurouse. Pecháronse os módulos abertos.</translation>
        </message>
        <message>
            <source>No hay ninguna copia de los datos de una versión anterior.</source>
            <translation>Non hai ningunha copia dos datos dunha versión anterior.</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por la copia guardada el %1, antes de actualizar los datos a la versión %2. Los cambios hechos después se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Substituiranse todos os datos actuais pola copia gardada o %1, antes de actualizar os datos á versión %2. Os cambios feitos despois perderanse e pecharanse os módulos abertos. ¿Desexa continuar?</translation>
        </message>
        <message>
            <source>Se han restaurado los datos del %1. Salga del programa y vuelva a iniciarlo: al iniciarse pondrá estos datos al día con esta versión.</source>
            <translation>Restauráronse os datos do %1. Saia do programa e volva inicialo: ao iniciarse poñerá estes datos ao día con esta versión.</translation>
        </message>
        <message>
            <source>Este puesto llega por la red al servidor %1:%2. Haga la copia en el equipo del servidor, cuyo ADS.INI nombra 127.0.0.1, localhost o la carpeta del socket.</source>
            <translation>Este posto chega pola rede ao servidor %1:%2. Faga a copia no equipo do servidor, cuxo ADS.INI nomea 127.0.0.1, localhost ou o cartafol do socket.</translation>
        </message>
        <message>
            <source>Este puesto usa los datos de la carpeta %1, que no es la suya. Haga la copia en el equipo que guarda esa carpeta.</source>
            <translation>Este posto usa os datos do cartafol %1, que non é o seu. Faga a copia no equipo que garda ese cartafol.</translation>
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
        <message>
            <source>No se ha podido escribir la copia del proyecto (tabla %1).</source>
            <translation>Non se puido escribir a copia do proxecto (táboa %1).</translation>
        </message>
        <message>
            <source>La copia del proyecto está dañada (%1).</source>
            <translation>A copia do proxecto está danada (%1).</translation>
        </message>
        <message>
            <source>La copia del proyecto contiene lo que una copia no tiene (%1).</source>
            <translation>A copia do proxecto contén o que unha copia non ten (%1).</translation>
        </message>
    </context>
    <context>
        <name>CriteriosListado</name>
        <message>
            <source>Fichas. </source>
            <translation>Fichas. </translation>
        </message>
        <message>
            <source>Todos los Proyectos. </source>
            <translation>Todos os Proxectos. </translation>
        </message>
        <message>
            <source>Proyectos Aceptados.</source>
            <translation>Proxectos Aceptados.</translation>
        </message>
        <message>
            <source>Proyectos En ejecución.</source>
            <translation>Proxectos En execución.</translation>
        </message>
        <message>
            <source>Proyectos Finalizados.</source>
            <translation>Proxectos Finalizados.</translation>
        </message>
        <message>
            <source>Proyectos Presupuestados.</source>
            <translation>Proxectos Orzados.</translation>
        </message>
        <message>
            <source> De </source>
            <translation> De </translation>
        </message>
        <message>
            <source> a </source>
            <translation> a </translation>
        </message>
        <message>
            <source>Todos los Clientes. </source>
            <translation>Todos os Clientes. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Cliente: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
    </context>
    <context>
        <name>DuplicarProyecto</name>
        <message>
            <source>El proyecto que desea duplicar no existe.</source>
            <translation>O proxecto que desexa duplicar non existe.</translation>
        </message>
        <message>
            <source>Duplicando archivos del proyecto...</source>
            <translation>Duplicando arquivos do proxecto...</translation>
        </message>
        <message>
            <source>Duplicando proyecto (cambio de moneda)...</source>
            <translation>Duplicando proxecto (cambio de moeda)...</translation>
        </message>
    </context>
    <context>
        <name>EditarDatosEmpresa</name>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Non hai conexión coa base de datos.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos del usuario en la configuración.</source>
            <translation>Non se puideron gardar os datos do usuario na configuración.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos de la empresa en la base de datos; los demás puestos seguirán viendo los anteriores.</source>
            <translation>Non se puideron gardar os datos da empresa na base de datos; os demais postos seguirán vendo os anteriores.</translation>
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
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede eliminarlo. </source>
            <translation>Este proxecto ten certificacións asociadas. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. </source>
            <translation>Este proxecto ten pedidos a provedor asociados. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Este proyecto tiene stocks asociados. No puede eliminarlo. </source>
            <translation>Este proxecto ten existencias asociadas. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. </source>
            <translation>Este proxecto ten facturas a cliente asociadas. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. </source>
            <translation>Este proxecto ten facturas de provedores asociadas. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Non hai ningún proxecto seleccionado.</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Este proxecto está a ser utilizado por outro usuario.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Non hai conexión coa base de datos.</translation>
        </message>
    </context>
    <context>
        <name>EnviarCorreo</name>
        <message>
            <source>Estas direcciones no son direcciones de correo válidas y no se incluyen en el mensaje:</source>
            <translation>Estes enderezos non son enderezos de correo válidos e non se inclúen na mensaxe:</translation>
        </message>
    </context>
    <context>
        <name>EstructuraLineas</name>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>Novo Capítulo...</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo...</source>
            <translation>Novo Capítulo Anexo...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra...</source>
            <translation>Nova Unidade de Obra...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa...</source>
            <translation>Nova Unidade de Obra Anexa...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Descrición da Partida...</translation>
        </message>
        <message>
            <source>Descripción de la Partida Anexa...</source>
            <translation>Descrición da Partida Anexa...</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir capítulos nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir capítulos nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir unidades de obra nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir unidades de obra nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir un capítulo non anexo nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir un capítulo non anexo nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera unidad de obra. </source>
            <translation>Non pode inserir un capítulo sobre unha primeira unidade de obra. </translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera línea de operación. </source>
            <translation>Non pode inserir un capítulo sobre unha primeira liña de operación. </translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir unha unidade de obra non anexa nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir unha unidade de obra non anexa nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la linea seleccionada?</source>
            <translation>Confirma que desexa borrar a liña seleccionada?</translation>
        </message>
        <message>
            <source>Es la única operación del capítulo. </source>
            <translation>É a única operación do capítulo. </translation>
        </message>
        <message>
            <source>Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? </source>
            <translation>Borrarase o capítulo completo. Quere borrar todo o capítulo? </translation>
        </message>
        <message>
            <source>Es la única operación de la unidad de obra. </source>
            <translation>É a única operación da unidade de obra. </translation>
        </message>
        <message>
            <source>Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? </source>
            <translation>Borrarase a unidade de obra completa. Quere borrar toda a unidade de obra? </translation>
        </message>
        <message>
            <source>Eliminando la Operación...</source>
            <translation>Eliminando a Operación...</translation>
        </message>
        <message>
            <source>No se puede borrar la primera Ud. de Obra si esta contiene partidas.</source>
            <translation>Non se pode borrar a primeira Ud. de Obra se contén partidas.</translation>
        </message>
        <message>
            <source>No se puede borrar el capítulo si este contiene datos.</source>
            <translation>Non se pode borrar o capítulo se contén datos.</translation>
        </message>
        <message>
            <source>El presupuesto no admite más de %1 capítulos.</source>
            <translation>O orzamento non admite máis de %1 capítulos.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 unidades de obra.</source>
            <translation>O capítulo %1 non admite máis de %2 unidades de obra.</translation>
        </message>
        <message>
            <source>La unidad de obra %1.%2 no admite más de %3 líneas.</source>
            <translation>A unidade de obra %1.%2 non admite máis de %3 liñas.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 líneas.</source>
            <translation>O capítulo %1 non admite máis de %2 liñas.</translation>
        </message>
    </context>
    <context>
        <name>EstructuraPresupuesto</name>
        <message>
            <source>Capítulo Anexo...</source>
            <translation>Capítulo Anexo...</translation>
        </message>
        <message>
            <source>Unidad de Obra Anexa...</source>
            <translation>Unidade de Obra Anexa...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Descrición da Partida...</translation>
        </message>
        <message>
            <source>El presupuesto ya tiene %1 capítulos: no admite más.</source>
            <translation>O orzamento xa ten %1 capítulos: non admite máis.</translation>
        </message>
        <message>
            <source>El capítulo %1 ya tiene %2 unidades de obra: no admite más.</source>
            <translation>O capítulo %1 xa ten %2 unidades de obra: non admite máis.</translation>
        </message>
    </context>
    <context>
        <name>FaxPages</name>
        <message>
            <source>No hay páginas que escribir en %1</source>
            <translation>Non hai páxinas que escribir en %1</translation>
        </message>
        <message>
            <source>No existe la carpeta %1</source>
            <translation>Non existe o cartafol %1</translation>
        </message>
        <message>
            <source>No se puede escribir %1</source>
            <translation>Non se pode escribir %1</translation>
        </message>
        <message>
            <source>El archivo %1 no es un documento de fax</source>
            <translation>O ficheiro %1 non é un documento de fax</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado</source>
            <translation>O ficheiro %1 está danado</translation>
        </message>
    </context>
    <context>
        <name>GridExport</name>
        <message>
            <source>No se puede exportar a %1: %2</source>
            <translation>Non se pode exportar a %1: %2</translation>
        </message>
        <message>
            <source>No se puede exportar: falta el nombre del fichero.</source>
            <translation>Non se pode exportar: falta o nome do ficheiro.</translation>
        </message>
        <message>
            <source>no existe la carpeta %1.</source>
            <translation>non existe o cartafol %1.</translation>
        </message>
        <message>
            <source>es una carpeta.</source>
            <translation>é un cartafol.</translation>
        </message>
    </context>
    <context>
        <name>GuardarOperacion</name>
        <message>
            <source>Proyecto no tiene operaciones para guardar</source>
            <translation>O proxecto non ten operacións para gardar</translation>
        </message>
        <message>
            <source>No se pueden guardar partidas anexas.</source>
            <translation>Non se poden gardar partidas anexas.</translation>
        </message>
        <message>
            <source>Guardar partida</source>
            <translation>Gardar partida</translation>
        </message>
        <message>
            <source>Guardar partida en el archivo usuario</source>
            <translation>Gardar a partida no arquivo de usuario</translation>
        </message>
        <message>
            <source>ADVERTENCIA: KUVO no se hace responsable de los</source>
            <translation>ADVERTENCIA: KUVO non se fai responsable dos</translation>
        </message>
        <message>
            <source>cambios efectuados por parte del usuario en rendimientos</source>
            <translation>cambios efectuados por parte do usuario en rendementos</translation>
        </message>
        <message>
            <source>de mano de obra, materiales, precios y textos descriptivos</source>
            <translation>de man de obra, materiais, prezos e textos descritivos</translation>
        </message>
        <message>
            <source>de la operación actual.</source>
            <translation>da operación actual.</translation>
        </message>
        <message>
            <source>La operación ya existe. ¿Quiere sobreescribir la operación? </source>
            <translation>A operación xa existe. Quere sobrescribir a operación? </translation>
        </message>
        <message>
            <source>En caso contrario se creara un código de operación nuevo.</source>
            <translation>En caso contrario crearase un código de operación novo.</translation>
        </message>
        <message>
            <source>Partida de Usuario Guardada en el Archivo</source>
            <translation>Partida de usuario gardada no arquivo</translation>
        </message>
    </context>
    <context>
        <name>GuardasEstructura</name>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir capítulos, unidades de obra nin operacións nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con partidas certificadas.</source>
            <translation>Non pode numerar un proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>Non pode eliminar capítulos, unidades de obra nin operacións nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir capítulos, unidades de obra nin operacións nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode numerar un proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode eliminar capítulos, unidades de obra nin operacións nun proxecto con fichas de presenza asignadas.</translation>
        </message>
    </context>
    <context>
        <name>InformePresupuesto</name>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>OBRA</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>NIF:</translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Forma de pagamento:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de pagamento:</translation>
        </message>
        <message>
            <source>Firma Contratada</source>
            <translation>Sinatura contratada</translation>
        </message>
        <message>
            <source>Firma Contratante</source>
            <translation>Sinatura contratante</translation>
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
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <translation>Data: </translation>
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
            <translation>Correo: </translation>
        </message>
    </context>
    <context>
        <name>LineasComunes</name>
        <message>
            <source>El código «%1» tiene más de %2 caracteres. Acórtelo.</source>
            <translation>O código «%1» ten máis de %2 caracteres. Acúrteo.</translation>
        </message>
    </context>
    <context>
        <name>Listado</name>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>TOTAL PROXECTO: </translation>
        </message>
    </context>
    <context>
        <name>PiezasEditorRapido</name>
        <message>
            <source>Cargando proyecto... </source>
            <translation>Cargando proxecto... </translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <translation>Partida Certificada!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Medición con valor cero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <translation>Prezo unitario con valor cero</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>Non se puido localizar o capítulo ou unidade de obra </translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Non hai liñas de orzamento definidas.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el presupuesto.</source>
            <translation>Debe definir liñas de operación antes de realizar o orzamento.</translation>
        </message>
        <message>
            <source>Generando Presupuesto...</source>
            <translation>Xerando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>PlanificacionEditor</name>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Non hai liñas de orzamento definidas.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el planning.</source>
            <translation>Debe definir liñas de operación antes de realizar a planificación.</translation>
        </message>
        <message>
            <source>Esta opción está disponible solamente para capítulos no anexos.</source>
            <translation>Esta opción só está dispoñible para capítulos non anexos.</translation>
        </message>
        <message>
            <source>Generando Planning...</source>
            <translation>Xerando a planificación...</translation>
        </message>
    </context>
    <context>
        <name>ReestructuraPresupuesto</name>
        <message>
            <source>El proyecto no tiene operaciones para borrar</source>
            <translation>O proxecto non ten operacións para borrar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar toda la operacion?</source>
            <translation>Confirma que desexa borrar toda a operación?</translation>
        </message>
    </context>
    <context>
        <name>RegistroFactura</name>
        <message>
            <source>Abonos por devoluciones de ventas</source>
            <comment>IDS_14</comment>
            <translation>Abonos por devolucións de vendas</translation>
        </message>
        <message>
            <source>Ingresos por obras en curso</source>
            <translation>Ingresos por obras en curso</translation>
        </message>
        <message>
            <source>Ingresos por obras terminadas</source>
            <translation>Ingresos por obras rematadas</translation>
        </message>
        <message>
            <source>Ingresos por prestación de servicios</source>
            <translation>Ingresos por prestación de servizos</translation>
        </message>
        <message>
            <source>Otros ingresos de gestión</source>
            <translation>Outros ingresos de xestión</translation>
        </message>
        <message>
            <source>Ingresos financieros</source>
            <translation>Ingresos financeiros</translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_90</comment>
            <translation>Cliente: </translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Nro. Abono: </source>
            <comment>IDS_78</comment>
            <translation>Núm. abono: </translation>
        </message>
        <message>
            <source>Nra. Fra.: </source>
            <comment>IDS_74</comment>
            <translation>Nosa fra.: </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_143</comment>
            <translation> de </translation>
        </message>
    </context>
    <context>
        <name>RegistroFacturaProv</name>
        <message>
            <source>Abonos por devoluciones de compras</source>
            <comment>IDS_6</comment>
            <translation>Abonos por devolucións de compras</translation>
        </message>
        <message>
            <source>Compras de materiales</source>
            <translation>Compras de materiais</translation>
        </message>
        <message>
            <source>Compras de materias primas</source>
            <translation>Compras de materias primas</translation>
        </message>
        <message>
            <source>Compras de otros aprovisionamientos</source>
            <translation>Compras doutros aprovisionamentos</translation>
        </message>
        <message>
            <source>Trabajos realizados por otras empresas</source>
            <translation>Traballos realizados por outras empresas</translation>
        </message>
        <message>
            <source>Gastos de investigación y desarrollo</source>
            <translation>Gastos de investigación e desenvolvemento</translation>
        </message>
        <message>
            <source>Arrendamientos y cánones</source>
            <translation>Arrendamentos e canons</translation>
        </message>
        <message>
            <source>Reparaciones y conservaciones</source>
            <translation>Reparacións e conservación</translation>
        </message>
        <message>
            <source>Servicios profesionales independientes</source>
            <translation>Servizos profesionais independentes</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transportes</translation>
        </message>
        <message>
            <source>Primas de seguros</source>
            <translation>Primas de seguros</translation>
        </message>
        <message>
            <source>Servicios bancarios y similares</source>
            <translation>Servizos bancarios e similares</translation>
        </message>
        <message>
            <source>Publicidad, propaganda y relac. públicas</source>
            <translation>Publicidade, propaganda e relac. públicas</translation>
        </message>
        <message>
            <source>Suministros (Agua, gas, electricidad, etc...)</source>
            <translation>Subministracións (auga, gas, electricidade, etc...)</translation>
        </message>
        <message>
            <source>Otros servicios</source>
            <translation>Outros servizos</translation>
        </message>
        <message>
            <source>Impuestos sobre beneficios</source>
            <translation>Impostos sobre beneficios</translation>
        </message>
        <message>
            <source>Otros tributos</source>
            <translation>Outros tributos</translation>
        </message>
        <message>
            <source>Devolución de impuestos</source>
            <translation>Devolución de impostos</translation>
        </message>
        <message>
            <source>Intereses de deudas a largo plazo</source>
            <translation>Xuros de débedas a longo prazo</translation>
        </message>
        <message>
            <source>Intereses de deudas a corto plazo</source>
            <translation>Xuros de débedas a curto prazo</translation>
        </message>
        <message>
            <source>Intereses por descuento de efectos</source>
            <translation>Xuros por desconto de efectos</translation>
        </message>
        <message>
            <source>Descuentos por pronto pago</source>
            <translation>Descontos por pronto pagamento</translation>
        </message>
        <message>
            <source>Otros gastos financieros</source>
            <translation>Outros gastos financeiros</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_9</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Prov.: </source>
            <comment>IDS_94</comment>
            <translation>Prov.: </translation>
        </message>
        <message>
            <source>Su Fra.: </source>
            <comment>IDS_80</comment>
            <translation>A súa Fra.: </translation>
        </message>
        <message>
            <source>Cobro. Abono: </source>
            <comment>IDS_147</comment>
            <translation>Cobro. Abono: </translation>
        </message>
        <message>
            <source>Pago. Fra.: </source>
            <comment>IDS_143</comment>
            <translation>Pagamento. Fra.: </translation>
        </message>
        <message>
            <source>Cobro. Prov.: </source>
            <comment>IDS_164</comment>
            <translation>Cobro. Prov.: </translation>
        </message>
        <message>
            <source>Pago. Prov.: </source>
            <comment>IDS_159</comment>
            <translation>Pagamento. Prov.: </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_197</comment>
            <translation> de </translation>
        </message>
    </context>
    <context>
        <name>ReglasProyecto</name>
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede modificar el cliente del mismo. </source>
            <translation>Este proxecto ten certificacións asociadas. Non pode modificar o seu cliente. </translation>
        </message>
        <message>
            <source>Debe introducir el CÓDIGO del proyecto</source>
            <translation>Debe introducir o CÓDIGO do proxecto</translation>
        </message>
        <message>
            <source>Debe introducir la DESCRIPCIÓN del proyecto</source>
            <translation>Debe introducir a DESCRICIÓN do proxecto</translation>
        </message>
        <message>
            <source>Los M2 CONSTRUIDOS no pueden ser inferiores a cero</source>
            <translation>Os M2 CONSTRUÍDOS non poden ser inferiores a cero</translation>
        </message>
        <message>
            <source>Debe introducir la MONEDA del proyecto</source>
            <translation>Debe introducir a MOEDA do proxecto</translation>
        </message>
        <message>
            <source>Debe seleccionar el Tipo de Presupuesto</source>
            <translation>Debe seleccionar o Tipo de Orzamento</translation>
        </message>
        <message>
            <source>Debe indicar la propiedad cliente asociada al proyecto</source>
            <translation>Debe indicar a propiedade cliente asociada ao proxecto</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>Non se puido gardar o proxecto: outros usuarios ocuparon cada nova clave. Volva intentalo.</translation>
        </message>
    </context>
    <context>
        <name>ReguladorPrecios</name>
        <message>
            <source>Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de las que la usan (%2). No se ha cambiado ningún precio.</source>
            <translation>Non se regularon os prezos: a partida «%1» contense a si mesma a través das que a usan (%2). Non se cambiou ningún prezo.</translation>
        </message>
        <message>
            <source>Los precios no se han regulado: las partidas que usan «%1» pasan de %2 niveles (llegan a «%3»). No se ha cambiado ningún precio.</source>
            <translation type="vanished">Non se regularon os prezos: as partidas que usan «%1» pasan de %2 niveis (chegan a «%3»). Non se cambiou ningún prezo.</translation>
        </message>
    </context>
    <context>
        <name>RutaExpansion</name>
        <message>
            <source>La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.</source>
            <translation>A descomposición de «%1» volve conterse a si mesma (%2). Non se calculou.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.</source>
            <translation>A descomposición de «%1» ten máis de %2 niveis (chega a «%3»). Non se calculou.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» pasa de %2 líneas. No se ha calculado.</source>
            <translation>A descomposición de «%1» pasa de %2 liñas. Non se calculou.</translation>
        </message>
    </context>
    <context>
        <name>SubcuentasMaestros</name>
        <message>
            <source>No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode modificar o número de conta dun provedor que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existen facturas asociadas a este provedor. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existen albarás asociados a este provedor. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existen pedidos asociados a este provedor. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe. </source>
            <translation>O número de conta seleccionado xa existe. </translation>
        </message>
        <message>
            <source>No puede eliminar un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode eliminar un provedor que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede eliminarlo. </source>
            <translation>Existen facturas asociadas a este provedor. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Existen albarás asociados a este provedor. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Existen pedidos asociados a este provedor. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode modificar o número de conta dun cliente que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Existen facturas asociadas a este cliente. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Existen proxectos asociados a este cliente. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe.</source>
            <translation>O número de conta seleccionado xa existe.</translation>
        </message>
        <message>
            <source>No puede eliminar un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode eliminar un cliente que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede eliminarlo. </source>
            <translation>Existen facturas asociadas a este cliente. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede eliminarlo. </source>
            <translation>Existen proxectos asociados a este cliente. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode modificar o número de conta dun obreiro que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. </source>
            <translation>Existen pagamentos a persoal asociados a este obreiro. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. </source>
            <translation>Non pode eliminar un obreiro que teña fichas de pagamentos a persoal asignadas. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de control de presencia asignadas. </source>
            <translation>Non pode eliminar un obreiro que teña fichas de control de presenza asignadas. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. </source>
            <translation>Non pode eliminar un obreiro que pertenza a proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un banco que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode modificar o número de conta dun banco que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede modificar su número de cuenta. </source>
            <translation>Existen facturas asociadas a este banco. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. </source>
            <translation>Existen vencementos asociados a este banco. Non pode modificar o seu número de conta. </translation>
        </message>
        <message>
            <source>No puede eliminar un banco que tenga proyectos guardados anteriormente. </source>
            <translation>Non pode eliminar un banco que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede eliminarlo. </source>
            <translation>Existen facturas asociadas a este banco. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede eliminarlo. </source>
            <translation>Existen vencementos asociados a este banco. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.</source>
            <translation>Non quedan números de conta libres entre %1 e %2. Non se pode crear a ficha.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo número. Vuelva a intentarlo.</source>
            <translation>Non se puido gardar a ficha: outros usuarios ocuparon cada novo número. Volva intentalo.</translation>
        </message>
        <message>
            <source>El número de cuenta debe tener siete cifras y empezar por %1.</source>
            <translation>O número de conta debe ter sete cifras e comezar por %1.</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este rexistro está a ser modificado por outro usuario.</translation>
        </message>
    </context>
    <context>
        <name>TConveniMObraRpt</name>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Convenio</translation>
        </message>
        <message>
            <source>Coste Hora</source>
            <translation>Custo Hora</translation>
        </message>
        <message>
            <source>PAIS</source>
            <translation>PAÍS</translation>
        </message>
        <message>
            <source>PROVINCIA</source>
            <translation>PROVINCIA</translation>
        </message>
        <message>
            <source>CONVENIO</source>
            <translation>CONVENIO</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Gastos Directos e Indirectos (G.D. + G.I.)</source>
            <translation>Gastos Directos e Indirectos (G.D. + G.I.)</translation>
        </message>
        <message>
            <source>De 1 a 5..........................  7%</source>
            <translation>De 1 a 5..........................  7%</translation>
        </message>
        <message>
            <source>De 5 a 10........................  7%</source>
            <translation>De 5 a 10........................  7%</translation>
        </message>
        <message>
            <source>De 10 a 25.......................  9%</source>
            <translation>De 10 a 25.......................  9%</translation>
        </message>
        <message>
            <source>De 25 a 50.......................  9%</source>
            <translation>De 25 a 50.......................  9%</translation>
        </message>
        <message>
            <source>De 50 a 100..................... 10%</source>
            <translation>De 50 a 100..................... 10%</translation>
        </message>
        <message>
            <source>De 100 a 250................... 12%</source>
            <translation>De 100 a 250................... 12%</translation>
        </message>
        <message>
            <source>De 250 a 500................... 14%</source>
            <translation>De 250 a 500................... 14%</translation>
        </message>
        <message>
            <source>De 500 a 750................... 12%</source>
            <translation>De 500 a 750................... 12%</translation>
        </message>
        <message>
            <source>De 750 a 1000................. 10%</source>
            <translation>De 750 a 1000................. 10%</translation>
        </message>
        <message>
            <source>USUARIO........................    %</source>
            <translation>USUARIO........................    %</translation>
        </message>
        <message>
            <source>Repercusión Gastos Variables</source>
            <translation>Repercusión Gastos Variables</translation>
        </message>
        <message>
            <source>DIETAS (dia)</source>
            <translation>DIETAS (día)</translation>
        </message>
        <message>
            <source>MEDIA DIETA (dia)</source>
            <translation>MEDIA DIETA (día)</translation>
        </message>
        <message>
            <source>KILOMETRAJE (dia)</source>
            <translation>QUILOMETRAXE (día)</translation>
        </message>
        <message>
            <source>ANTIGUEDAD (dia)</source>
            <translation>ANTIGÜIDADE (día)</translation>
        </message>
        <message>
            <source>Total Hora Coste + Gastos</source>
            <translation>Total Hora Custo + Gastos</translation>
        </message>
        <message>
            <source>TOTAL GASTOS (hora)</source>
            <translation>TOTAL GASTOS (hora)</translation>
        </message>
        <message>
            <source>TOTAL CONVENIO (hora)</source>
            <translation>TOTAL CONVENIO (hora)</translation>
        </message>
        <message>
            <source>TOTAL G.D.+ G.I. (hora)</source>
            <translation>TOTAL G.D.+ G.I. (hora)</translation>
        </message>
        <message>
            <source>P.HORA CONVENIO</source>
            <translation>P.HORA CONVENIO</translation>
        </message>
        <message>
            <source>P.HORA USUARIO</source>
            <translation>P.HORA USUARIO</translation>
        </message>
        <message>
            <source>NIVEL-TARIFA</source>
            <translation>NIVEL-TARIFA</translation>
        </message>
        <message>
            <source>HORAS DE PRESENCIA</source>
            <translation>HORAS DE PRESENZA</translation>
        </message>
        <message>
            <source>S.BASE + P. S/D/FEST.</source>
            <translation>S.BASE + P. S/D/FEST.</translation>
        </message>
        <message>
            <source>PLUS CONVENIO</source>
            <translation>PLUS CONVENIO</translation>
        </message>
        <message>
            <source>PLUS ASISTENCIA</source>
            <translation>PLUS ASISTENCIA</translation>
        </message>
        <message>
            <source>PLUS EXTRA SALARIAL</source>
            <translation>PLUS EXTRA SALARIAL</translation>
        </message>
        <message>
            <source>PLUS RESP. ESPECIAL</source>
            <translation>PLUS RESP. ESPECIAL</translation>
        </message>
        <message>
            <source>PAGA JUNIO - NAVIDAD</source>
            <translation>PAGA XUÑO - NADAL</translation>
        </message>
        <message>
            <source>VACACIONES</source>
            <translation>VACACIÓNS</translation>
        </message>
        <message>
            <source>1.- TOTAL S.BASE</source>
            <translation>1.- TOTAL S.BASE</translation>
        </message>
        <message>
            <source>INDEMNIZACIONES</source>
            <translation>INDEMNIZACIÓNS</translation>
        </message>
        <message>
            <source>PLUS TRANSPORTE</source>
            <translation>PLUS TRANSPORTE</translation>
        </message>
        <message>
            <source>DESGASTE HERRAMIENTAS</source>
            <translation>DESGASTE FERRAMENTAS</translation>
        </message>
        <message>
            <source>ROPA DE TRABAJO</source>
            <translation>ROUPA DE TRABALLO</translation>
        </message>
        <message>
            <source>2.- TOTAL VARIOS</source>
            <translation>2.- TOTAL VARIOS</translation>
        </message>
        <message>
            <source>SEGURIDAD SOCIAL</source>
            <translation>SEGURIDADE SOCIAL</translation>
        </message>
        <message>
            <source>SEGURO ACCIDENTE</source>
            <translation>SEGURO ACCIDENTE</translation>
        </message>
        <message>
            <source>DESEMPLEO</source>
            <translation>DESEMPREGO</translation>
        </message>
        <message>
            <source>FONDO GARANTIA SOCIAL</source>
            <translation>FONDO GARANTÍA SOCIAL</translation>
        </message>
        <message>
            <source>FORMACION PROFESIONAL</source>
            <translation>FORMACIÓN PROFESIONAL</translation>
        </message>
        <message>
            <source>COBERTURA IMPREVISTA</source>
            <translation>COBERTURA IMPREVISTA</translation>
        </message>
        <message>
            <source>3.- TOTAL COTIZACION</source>
            <translation>3.- TOTAL COTIZACIÓN</translation>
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
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>Non quedan códigos libres para novas operacións de usuario.</translation>
        </message>
        <message>
            <source>No se ha podido localizar el registro. </source>
            <comment>IDS_0</comment>
            <translation>Non se puido localizar o rexistro. </translation>
        </message>
        <message>
            <source>Introduzca el nº copias que desea imprimir.</source>
            <comment>IDS_17</comment>
            <translation>Introduza o n.º de copias que desexa imprimir.</translation>
        </message>
        <message>
            <source>Número de Copias:</source>
            <comment>IDS_18</comment>
            <translation>Número de Copias:</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea eliminar.</source>
            <comment>IDS_22</comment>
            <translation>Seleccione a opción que desexa eliminar.</translation>
        </message>
        <message>
            <source>En este momento no es posible realizar la operación seleccionada.</source>
            <comment>IDS_91</comment>
            <translation>Neste momento non é posible realizar a operación seleccionada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_92</comment>
            <translation>Non se puido gardar o movemento. Inténteo de novo. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.</source>
            <comment>IDS_93</comment>
            <translation>O proxecto seleccionado está en uso. Seleccione un proxecto distinto do actual.</translation>
        </message>
        <message>
            <source>Se ha perdido la conexión con el servidor.</source>
            <comment>IDS_94</comment>
            <translation>Perdeuse a conexión co servidor.</translation>
        </message>
        <message>
            <source>La aplicación se cerrará para evitar la posible corrupción de datos.</source>
            <comment>IDS_95</comment>
            <translation>A aplicación pecharase para evitar a posible corrupción de datos.</translation>
        </message>
        <message>
            <source>No puede establecerse una conexión con el servidor.</source>
            <comment>IDS_96</comment>
            <translation>Non se pode establecer unha conexión co servidor.</translation>
        </message>
        <message>
            <source>Compruebe las conexiones de red de ambos equipos.</source>
            <comment>IDS_97</comment>
            <translation>Comprobe as conexións de rede de ambos os equipos.</translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <comment>IDS_98</comment>
            <translation>Partida Certificada!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <comment>IDS_101</comment>
            <translation>Medición con valor cero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <comment>IDS_102</comment>
            <translation>Prezo unitario con valor cero</translation>
        </message>
        <message>
            <source>Mano de obra con valor cero</source>
            <comment>IDS_103</comment>
            <translation>Man de obra con valor cero</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>¿Seguro que quere borrar toda a certificación actual?</translation>
        </message>
        <message>
            <source>N.I.F.</source>
            <comment>IDS_309</comment>
            <translation>N.I.F.</translation>
        </message>
        <message>
            <source>Usuario</source>
            <comment>IDS_310</comment>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Empresa</source>
            <comment>IDS_311</comment>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Seleccionar</source>
            <comment>IDS_323</comment>
            <translation>Seleccionar</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea realizar.</source>
            <comment>IDS_324</comment>
            <translation>Seleccione a opción que desexa realizar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea exportar.</source>
            <comment>IDS_328</comment>
            <translation>Seleccione a listaxe que desexa exportar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea imprimir.</source>
            <comment>IDS_329</comment>
            <translation>Seleccione a listaxe que desexa imprimir.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <comment>IDS_330</comment>
            <translation>Opcións:</translation>
        </message>
        <message>
            <source>Opción:</source>
            <comment>IDS_331</comment>
            <translation>Opción:</translation>
        </message>
        <message>
            <source>El fichero </source>
            <comment>IDS_404</comment>
            <translation>O ficheiro </translation>
        </message>
        <message>
            <source> a exportar ya existe.</source>
            <comment>IDS_405</comment>
            <translation> que se vai exportar xa existe.</translation>
        </message>
        <message>
            <source>¿Quiere reemplazarlo?</source>
            <comment>IDS_406</comment>
            <translation>¿Quere substituílo?</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <comment>IDS_1122</comment>
            <translation>Orzado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <comment>IDS_1123</comment>
            <translation>Aceptado</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <comment>IDS_1124</comment>
            <translation>En Execución</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <comment>IDS_1125</comment>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <comment>IDS_99</comment>
            <translation>Este rexistro está a ser modificado por outro usuario.</translation>
        </message>
        <message>
            <source>Dirección</source>
            <comment>IDS_312</comment>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Población</source>
            <comment>IDS_313</comment>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>Provincia</source>
            <comment>IDS_314</comment>
            <translation>Provincia</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMaterialsRpt</name>
        <message>
            <source>Presupuesto / Anexos</source>
            <translation>Orzamento / Anexos</translation>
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
            <translation>Prezo/Ud.</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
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
            <translation>Rendementos</translation>
        </message>
        <message>
            <source>PRECIO UNITARIO</source>
            <translation>PREZO UNITARIO</translation>
        </message>
        <message>
            <source>% REPERCUSIÓN</source>
            <translation>% REPERCUSIÓN</translation>
        </message>
        <message>
            <source>Total: </source>
            <translation>Total: </translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation>T.Valor</translation>
        </message>
        <message>
            <source>%G.Grles</source>
            <translation>%Gtos.Xer.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Bfo.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Importe</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Orzamento</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMedicioBaseRpt</name>
        <message>
            <source>CLIENTE</source>
            <translation>CLIENTE</translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>Nº </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/l</source>
            <translation>P/i</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Parcial</source>
            <translation>Parcial</translation>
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
            <translation>Observacións: </translation>
        </message>
        <message>
            <source>De acuerdo con lo establecido en la Ley Orgánica 15/1999, los datos personales facilitados voluntariamente en el presente documento serán incorporados y/o actualizados en un fichero automatizado titularidad de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, con la finalidad de ejecutar la gestion de clientes. En cualquier momento, podrá ejercitar sus derechos de acceso, rectificación, cancelación y oposición, dirigiendo un escrito a la dirección antes indicada.</source>
            <translation>De acordo co establecido na Lei Orgánica 15/1999, os datos persoais facilitados voluntariamente no presente documento serán incorporados e/ou actualizados nun ficheiro automatizado titularidade de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, coa finalidade de executar a xestión de clientes. En calquera momento, poderá exercer os seus dereitos de acceso, rectificación, cancelación e oposición, dirixindo un escrito ao enderezo antes indicado.</translation>
        </message>
    </context>
    <context>
        <name>TFList_Perfil</name>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Proxecto</translation>
        </message>
        <message>
            <source> PROYECTO</source>
            <translation> PROXECTO</translation>
        </message>
        <message>
            <source>PROYECTO</source>
            <translation>PROXECTO</translation>
        </message>
        <message>
            <source>Sistema Construcción</source>
            <translation>Sistema Construción</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Arquitecto</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Arq. Técnico</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Convenio</translation>
        </message>
        <message>
            <source>M2 CONSTRUIDOS</source>
            <translation>M2 CONSTRUÍDOS</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moeda</translation>
        </message>
        <message>
            <source>Precio Hora/OP</source>
            <translation>Prezo Hora/OP</translation>
        </message>
        <message>
            <source>Precio Hora/AY</source>
            <translation>Prezo Hora/AX</translation>
        </message>
        <message>
            <source>Precio Hora/PE</source>
            <translation>Prezo Hora/PE</translation>
        </message>
        <message>
            <source>DNI/NIF</source>
            <translation>DNI/NIF</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Tel. Móvil</source>
            <translation>Tel. Móbil</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source> OBRA</source>
            <translation> OBRA</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>OBRA</translation>
        </message>
        <message>
            <source> CLIENTE</source>
            <translation> CLIENTE</translation>
        </message>
        <message>
            <source>CLIENTE</source>
            <translation>CLIENTE</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Provincia</translation>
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
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivos</name>
        <message>
            <source>No se puede escribir el archivo </source>
            <translation>Non se pode escribir o arquivo </translation>
        </message>
        <message>
            <source>Algunos caracteres no caben en el archivo de combinación y se han escrito como "?".</source>
            <translation>Algúns caracteres non caben no arquivo de combinación e escribíronse como "?".</translation>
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
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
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
            <translation>Correo-e</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivosFicha</name>
        <message>
            <source>Debidos</source>
            <translation>Debidos</translation>
        </message>
        <message>
            <source>Pagados</source>
            <translation>Pagados</translation>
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
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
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
            <translation>Correo-e</translation>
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
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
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
            <translation>Correo-e</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivos</name>
        <message>
            <source>Ficha:</source>
            <translation>Ficha:</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Pers.Contacto</source>
            <translation>Pers.Contacto</translation>
        </message>
        <message>
            <source>Teléfonos</source>
            <translation>Teléfonos</translation>
        </message>
        <message>
            <source>Fax:</source>
            <translation>Fax:</translation>
        </message>
        <message>
            <source>Banco/Caja</source>
            <translation>Banco/Caixa</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagamento</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma de Envío</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Portes</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de Pagamento</translation>
        </message>
        <message>
            <source>Datos Entrega:</source>
            <translation>Datos Entrega:</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Sector: __________</source>
            <translation>Sector: __________</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Nº S.S:</source>
            <translation>N.º S.S:</translation>
        </message>
        <message>
            <source>Salario + Pluses</source>
            <translation>Salario + Pluses</translation>
        </message>
        <message>
            <source>Seg. Social</source>
            <translation>Seg. Social</translation>
        </message>
        <message>
            <source>IRPF</source>
            <translation>IRPF</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Nómina</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Prezo Hora</translation>
        </message>
        <message>
            <source>P.H. Extra. Día laborable</source>
            <translation>P.H. Extra. Día laborable</translation>
        </message>
        <message>
            <source>Doc. de pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>P.H. Extra. Día festivo</source>
            <translation>P.H. Extra. Día festivo</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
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
    </context>
    <context>
        <name>TFormListArchivosBancos</name>
        <message>
            <source>Bancos</source>
            <translation>Bancos</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosBancosFicha</name>
        <message>
            <source>Ficha de Banco</source>
            <translation>Ficha de Banco</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientes</name>
        <message>
            <source>Clientes</source>
            <translation>Clientes</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientesFicha</name>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Ficha de Cliente</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObreros</name>
        <message>
            <source>Fichas de Obreros</source>
            <translation>Fichas de Obreiros</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObrerosFicha</name>
        <message>
            <source>Ficha de Obrero</source>
            <translation>Ficha de Obreiro</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedores</name>
        <message>
            <source>Proveedores</source>
            <translation>Provedores</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedoresFicha</name>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Ficha de Provedor</translation>
        </message>
    </context>
    <context>
        <name>TFormListDirecciones</name>
        <message>
            <source>Etiquetas</source>
            <translation>Etiquetas</translation>
        </message>
    </context>
    <context>
        <name>TFormListEnvios</name>
        <message>
            <source>Sobres</source>
            <translation>Sobres</translation>
        </message>
        <message>
            <source>Destinatario:</source>
            <translation>Destinatario:</translation>
        </message>
    </context>
    <context>
        <name>TFormListFichaProyectoBuscar</name>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Proxectos</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Propiedade</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Orzado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Aceptado</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>En Execución</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>Criterios de selección: </source>
            <translation>Criterios de selección: </translation>
        </message>
        <message>
            <source>Todos los Proyectos </source>
            <translation>Todos os Proxectos </translation>
        </message>
        <message>
            <source>Proyectos Aceptados. </source>
            <translation>Proxectos Aceptados. </translation>
        </message>
        <message>
            <source>Proyectos En Ejecución. </source>
            <translation>Proxectos En Execución. </translation>
        </message>
        <message>
            <source>Proyectos Finalizados. </source>
            <translation>Proxectos Finalizados. </translation>
        </message>
        <message>
            <source>Proyectos Presupuestados. </source>
            <translation>Proxectos Orzados. </translation>
        </message>
        <message>
            <source>De </source>
            <translation>De </translation>
        </message>
        <message>
            <source> a </source>
            <translation> a </translation>
        </message>
        <message>
            <source>Todos los Clientes. </source>
            <translation>Todos os Clientes. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Cliente: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
    </context>
    <context>
        <name>TFrm_Menu</name>
        <message>
            <source>No hay proyectos Kuvo definidos</source>
            <translation>Non hai proxectos Kuvo definidos</translation>
        </message>
        <message>
            <source>No hay proyectos Rápidos definidos</source>
            <translation>Non hai proxectos Rápidos definidos</translation>
        </message>
        <message>
            <source>No hay proyectos FIEBDC definidos</source>
            <translation>Non hai proxectos FIEBDC definidos</translation>
        </message>
    </context>
    <context>
        <name>TKuvoSimpleRpt</name>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPIEDADE</translation>
        </message>
    </context>
    <context>
        <name>TMaterialsFormInforme</name>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>N.º </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source>Total Proyecto</source>
            <translation>Total Proxecto</translation>
        </message>
    </context>
    <context>
        <name>TPtoFIEBDCCostesRpt</name>
        <message>
            <source>Cant</source>
            <translation>Cant</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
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
            <translation>PROPIEDADE</translation>
        </message>
    </context>
    <context>
        <name>TfSendFax</name>
        <message>
            <source>No se puede imprimir en la impresora seleccionada.</source>
            <translation>Non se pode imprimir na impresora seleccionada.</translation>
        </message>
        <message>
            <source>No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del programa y elíjalo con «Configurar FaxModem».</source>
            <translation>Non hai ningún programa de fax configurado. Indíqueo no arquivo «Fax.ini» do cartafol do programa e escóllao con «Configurar FaxModem».</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Seleccione el programa con el que se envían los faxes:</source>
            <translation>Seleccione o programa co que se envían os faxes:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TraspasoPreciosHora</name>
        <message>
            <source>No se han podido asignar los nuevos precios a las partidas del proyecto; no se ha cambiado ninguna.</source>
            <translation>Non se puideron asignar os novos prezos ás partidas do proxecto; non se cambiou ningunha.</translation>
        </message>
        <message>
            <source>Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado ninguna. Los nuevos precios hora quedan guardados en el proyecto.</source>
            <translation>As partidas deste tipo de orzamento aínda non se poden modificar; non se cambiou ningunha. Os novos prezos hora quedan gardados no proxecto.</translation>
        </message>
        <message>
            <source>Ha modificado los precios de Mano de Obra. </source>
            <translation>Modificou os prezos de Man de Obra. </translation>
        </message>
        <message>
            <source>¿Quiere asignar estos precios a las partidas del proyecto?</source>
            <translation>¿Quere asignar estes prezos ás partidas do proxecto?</translation>
        </message>
        <message>
            <source>Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.</source>
            <translation>Só se modificarán as partidas cuxos prezos coincidan cos do perfil orixinal.</translation>
        </message>
    </context>
    <context>
        <name>XlsxBook</name>
        <message>
            <source>No se ha podido escribir el libro %1: %2</source>
            <translation>Non se puido escribir o libro %1: %2</translation>
        </message>
    </context>
    <context>
        <name>kuvo::app::Programa</name>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construción</translation>
        </message>
        <message>
            <source>Kuvo Demo ya está ejecutándose en el ordenador.</source>
            <translation>Kuvo Demo xa se está a executar no ordenador.</translation>
        </message>
        <message>
            <source>Sólo puede ejecutar una instancia del programa en una misma sesión. </source>
            <translation>Só pode executar unha instancia do programa nunha mesma sesión. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::AccionesMedicion</name>
        <message>
            <source>Nueva Medición</source>
            <translation>Nova Medición</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation>Novo Nivel</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation>Inserir Medición</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation>Inserir Nivel</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation>Borrar Medición</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation>Copiar Medición</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation>Pegar Medición</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation>Calculadora</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::ImprimirCifras</name>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Orzamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orzamento Cliente sen Medición</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orzamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orzamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Orzamento Descomposto</translation>
        </message>
        <message>
            <source>Imprimir Pliego de Condiciones Técnicas</source>
            <translation>Imprimir Prego de Condicións Técnicas</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Táboa de Descontos</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Custo M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Custo Man de Obra</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Medición Descomposta</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Desactivar Totais</translation>
        </message>
        <message>
            <source>Capítulos por Página</source>
            <translation>Capítulos por Páxina</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totais con Letras</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Lei LOPD</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Custos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Man de Obra</translation>
        </message>
        <message>
            <source>Tabla de Descuentos</source>
            <translation>Táboa de Descontos</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Prezo M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <translation>Prezo/Ud</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Custo+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation>T.Valor</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation>Bfo.Ind</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation>G.Xerais</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Orzam.</translation>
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
            <source>Coste M. Obra</source>
            <translation>Custo M. Obra</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Custo Materiais</translation>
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
            <translation>Total Custo + Variables</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>P.P Var</source>
            <translation>P.P Var</translation>
        </message>
        <message>
            <source>C.+Var</source>
            <translation>C.+Var</translation>
        </message>
        <message>
            <source>Rend. Mano de Obra</source>
            <translation>Rend. Man de Obra</translation>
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
            <translation>Custo Man de Obra</translation>
        </message>
        <message>
            <source>%Gtos.Grles.</source>
            <translation>%Gtos.Xerais</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Gtos. Xerais</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Bfo.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Importe</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Orzamento</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>Descuentos y Precios</source>
            <translation>Descontos e Prezos</translation>
        </message>
        <message>
            <source>Tabla de Compensaciones</source>
            <translation>Táboa de Compensacións</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Descuento</source>
            <translation>Desconto</translation>
        </message>
        <message>
            <source>Mano Obra</source>
            <translation>Man Obra</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Gtos.Vbles.</source>
            <translation>Gtos.Vbles.</translation>
        </message>
        <message>
            <source>Compensación</source>
            <translation>Compensación</translation>
        </message>
        <message>
            <source>Medición: </source>
            <translation>Medición: </translation>
        </message>
        <message>
            <source>Códigos Asociados</source>
            <translation>Códigos Asociados</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation>Prezo/Ud.</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation>T. Orzamento</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PanelFormula</name>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation>Introduza a fórmula na liña da medición</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PiezasEditor</name>
        <message>
            <source>La partida elegida a %1 queda a %2 por los reguladores del presupuesto o los precios hora del proyecto.</source>
            <translation>A partida escollida a %1 queda a %2 polos reguladores do orzamento ou os prezos hora do proxecto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::Regular_Presupuesto</name>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
        <message>
            <source>Las partidas elegidas suman 0: no hay importe que repartir para llegar a %1. El presupuesto no se ha modificado.</source>
            <translation>As partidas escollidas suman 0: non hai importe que repartir para chegar a %1. O orzamento non se modificou.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Medicións</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation type="vanished">Nova Medición</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Novo Nivel</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Medición</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nivel</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Borrar Medición</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Medición</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Pegar Medición</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation type="vanished">Calculadora</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation type="vanished">Calcular</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medición:</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation type="vanished">Introduza a fórmula na liña da medición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirma que desexa borrar a medición?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirma que desexa copiar a medición?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Medicións copiadas en memoria.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>Non hai medicións copiadas en memoria...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirma que desexa pegar a medición?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>A fórmula introducida non é correcta.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Actualizando medicións...</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Os datos de Medición e prezo/unidade non poden ser negativos. </translation>
        </message>
        <message>
            <source>No se han podido guardar las mediciones; la partida conserva las que tenía.</source>
            <translation>Non se puideron gardar as medicións; a partida conserva as que tiña.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormNomenclator</name>
        <message>
            <source>Nomenclátor</source>
            <translation>Nomenclátor</translation>
        </message>
        <message>
            <source>Mostrar características cuya identificación contenga...</source>
            <translation>Mostrar características cuxa identificación conteña...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Unidad Base</source>
            <translation>Unidade Base</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Capítulo</translation>
        </message>
        <message>
            <source>Unidad de Obra</source>
            <translation>Unidade de Obra</translation>
        </message>
        <message>
            <source>Característica</source>
            <translation>Característica</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source> Operaciones Disponibles </source>
            <translation> Operacións Dispoñibles </translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, prueba a buscarlo en singular. </source>
            <translation>Non se atopou ningunha coincidencia. Se introduciu un concepto en plural, probe a buscalo en singular. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_Duplicar</name>
        <message>
            <source>Duplicar</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Introduzca los niveles o cotas que desee.</source>
            <translation>Introduza os niveis ou cotas que desexe.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivel / Cota</translation>
        </message>
        <message>
            <source>Selec.</source>
            <translation>Selec.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota al final</source>
            <translation>Novo Nivel / Cota ao final</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota</source>
            <translation>Novo Nivel / Cota</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Borrar Nivel / Cota</source>
            <translation>Borrar Nivel / Cota</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nuevo Nivel...</source>
            <translation>Novo Nivel...</translation>
        </message>
        <message>
            <source>Duplicando operación...</source>
            <translation>Duplicando operación...</translation>
        </message>
        <message>
            <source>No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.</source>
            <translation>Non se puido duplicar a operación no nivel «%1»; as copias xa feitas consérvanse.</translation>
        </message>
        <message>
            <source>La operación que desea duplicar no existe.</source>
            <translation>A operación que desexa duplicar non existe.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_PtoKuvoManoObra</name>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Rendimientos de Mano de Obra</source>
            <translation>Rendementos de Man de Obra</translation>
        </message>
        <message>
            <source>Rend./H.   Precio/H.     Total</source>
            <translation>Rend./H.   Prezo/H.     Total</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_Rendimiento</name>
        <message>
            <source>% C</source>
            <translation>% C</translation>
        </message>
        <message>
            <source>%B.Ind.</source>
            <translation>%B.Ind.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%B.Reg.</translation>
        </message>
        <message>
            <source>%Bfo Industrial del Perfil</source>
            <translation>%Beneficio Industrial do Perfil</translation>
        </message>
        <message>
            <source>%Bfo Regulador de la Ficha</source>
            <translation>%Beneficio Regulador da Ficha</translation>
        </message>
        <message>
            <source>%Gastos Generales del Perfil</source>
            <translation>%Gastos Xerais do Perfil</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Gtos. Xer.</translation>
        </message>
        <message>
            <source>Arbol de Operaciones</source>
            <translation>Árbore de Operacións</translation>
        </message>
        <message>
            <source>Añadir nuevo material a la operación</source>
            <translation>Engadir novo material á operación</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operación</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Buscar Capítulo/U.Obra</source>
            <translation>Buscar Capítulo/U.Obra</translation>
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
            <translation>Cargando proxecto... </translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Coste M. Obra + Porcentaje Regulador</source>
            <translation>Custo M. Obra + Porcentaxe Reguladora</translation>
        </message>
        <message>
            <source>Coste M.Obra + Porcentaje Regulador</source>
            <translation>Custo M.Obra + Porcentaxe Reguladora</translation>
        </message>
        <message>
            <source>Coste Material + Porcentaje Regulador</source>
            <translation>Custo Material + Porcentaxe Reguladora</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Costes Descompuestos de la Operación</source>
            <translation>Custos Descompostos da Operación</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Proxecto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Descomposto da operación</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Descripción de materiales y mano de obra</source>
            <translation>Descrición de materiais e man de obra</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operación</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operación</translation>
        </message>
        <message>
            <source>Eliminar material o mano de obra de la operación</source>
            <translation>Eliminar material ou man de obra da operación</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Agochar o detalle da operación</translation>
        </message>
        <message>
            <source>Generando Costes...</source>
            <translation>Xerando Custos...</translation>
        </message>
        <message>
            <source>Guardar como nueva partida de usuario</source>
            <translation>Gardar como nova partida de usuario</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operación</translation>
        </message>
        <message>
            <source>Insertar Operación  (Árbol)</source>
            <translation>Inserir Operación  (Árbore)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operación Usuario</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra Anexa</source>
            <translation>Inserir Unidade de Obra Anexa</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>M.O.+ %CR</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Man de obra da operación</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %CR</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medición da Operación</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Amosar o detalle da operación</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivel / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Non hai liñas de orzamento definidas.</translation>
        </message>
        <message>
            <source>No se ha localizado el registro</source>
            <translation>Non se localizou o rexistro</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>Non se puido localizar o capítulo ou unidade de obra </translation>
        </message>
        <message>
            <source>Nomenclator de Operaciones</source>
            <translation>Nomenclátor de Operacións</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>Nova Operación</translation>
        </message>
        <message>
            <source>Nueva Operación  (Árbol)</source>
            <translation>Nova Operación  (Árbore)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operación Usuario</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa</source>
            <translation>Nova Unidade de Obra Anexa</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Novo Capítulo Anexo</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeración</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Numerar Partidas por Capítulo</source>
            <translation>Numerar Partidas por Capítulo</translation>
        </message>
        <message>
            <source>Numerar Partidas por U.Obra</source>
            <translation>Numerar Partidas por U.Obra</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificación</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning do Proxecto</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Precio Ud.           Total</source>
            <translation>Prezo Ud.           Total</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orzamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Rendtos</source>
            <translation>Rendtos</translation>
        </message>
        <message>
            <source>Se ha producido una desincronización</source>
            <translation>Produciuse unha desincronización</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operación</translation>
        </message>
        <message>
            <source>T. Presupuestado al Cliente</source>
            <translation>T. Orzado ao Cliente</translation>
        </message>
        <message>
            <source>T.Coste</source>
            <translation>T.Custo</translation>
        </message>
        <message>
            <source>T.Coste Integro de la Operación</source>
            <translation>T.Custo Íntegro da Operación</translation>
        </message>
        <message>
            <source>T.Coste Regulado de la Operación</source>
            <translation>T.Custo Regulado da Operación</translation>
        </message>
        <message>
            <source>T.Presupto</source>
            <translation>T.Orzam.</translation>
        </message>
        <message>
            <source>Tabla Acero</source>
            <translation>Táboa Aceiro</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opcións:</translation>
        </message>
        <message>
            <source>A. Hormigón Pref./Obra</source>
            <translation>A. Formigón Pref./Obra</translation>
        </message>
        <message>
            <source>B. Hormigón Prefabricado</source>
            <translation>B. Formigón Prefabricado</translation>
        </message>
        <message>
            <source>C. Acero Ferrallado</source>
            <translation>C. Aceiro Ferrallado</translation>
        </message>
        <message>
            <source>D. Todo Elaborado/Obra</source>
            <translation>D. Todo Elaborado/Obra</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <translation>Confirma borrar o material seleccionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <translation>Confirma borrar a man de obra seleccionada?</translation>
        </message>
        <message>
            <source>La operación no contiene acero para calcular</source>
            <translation>A operación non contén aceiro para calcular</translation>
        </message>
        <message>
            <source>Insertando Operación...</source>
            <translation>Inserindo operación...</translation>
        </message>
        <message>
            <source>Creando Capítulo Anexo...</source>
            <translation>Creando capítulo anexo...</translation>
        </message>
        <message>
            <source>Eliminando la Operación... </source>
            <translation>Eliminando a Operación... </translation>
        </message>
        <message>
            <source>Renumerando Partidas...</source>
            <translation>Renumerando Partidas...</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>Calculando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TOperacionsDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <comment>IDS_264</comment>
            <translation>Non se poden modificar directamente as medicións descompostas.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Os datos de Medición e prezo/unidade non poden ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <comment>IDS_104</comment>
            <translation>Regulando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPrestoForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Ver:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation type="vanished">Unidades Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operacións</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Imprimir</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Prego de Condicións</translation>
        </message>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Prego de Condicións Técnicas</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totais: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Cant.+%C</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar a Html</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficientes</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficiente regulador</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Custos M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Man de Obra</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orzamento Cliente</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Rendimientos Mano de Obra</source>
            <translation>Rendementos Man de Obra</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Custo de Materiais</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Custo + Variables</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Custo+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfo. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Gtos.X.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfo. Ind.</translation>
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
            <translation>Custo/M2</translation>
        </message>
        <message>
            <source>T. M.Obra</source>
            <translation>T. M.Obra</translation>
        </message>
        <message>
            <source>T. Material</source>
            <translation>T. Material</translation>
        </message>
        <message>
            <source>P.P Vbles</source>
            <translation>P.P Vbles</translation>
        </message>
        <message>
            <source>Costes+Vbles</source>
            <translation>Custos+Vbles</translation>
        </message>
        <message>
            <source>Rendimientos</source>
            <translation>Rendementos</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Prezos Hora</translation>
        </message>
        <message>
            <source>Costes M.Obra</source>
            <translation>Custos M.Obra</translation>
        </message>
        <message>
            <source>%C</source>
            <translation>%C</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Introduza o coeficiente regulador desexado</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Bfo.Reg.</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>Calculando Orzamento...</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Amosando Orzamento...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupAjustForm</name>
        <message>
            <source>Regular Presupuesto</source>
            <translation>Regular Orzamento</translation>
        </message>
        <message>
            <source>Introduzca los datos para regular el presupuesto.</source>
            <translation>Introduza os datos para regular o orzamento.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Prezo M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Propuesto</source>
            <translation>Proposto</translation>
        </message>
        <message>
            <source>% Regulador</source>
            <translation>% Regulador</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construídos</translation>
        </message>
        <message>
            <source>Repercutir diferencia</source>
            <translation>Repercutir diferenza</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>¿Confirma regular el valor del presupuesto?</source>
            <translation>Confirma regular o valor do orzamento?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupDm</name>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Prego de Condicións Técnicas</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Generando Pliego Condiciones Técnicas...</source>
            <translation>Xerando Prego de Condicións Técnicas...</translation>
        </message>
        <message>
            <source>Operario</source>
            <translation>Operario</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Axudante</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Peón</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupSelecTipoNumForm</name>
        <message>
            <source>Numeración del Presupuesto</source>
            <translation>Numeración do Orzamento</translation>
        </message>
        <message>
            <source>Seleccione las opciones que dispone para ordenar el presupuesto</source>
            <translation>Seleccione as opcións que ten para ordenar o orzamento</translation>
        </message>
        <message>
            <source>Seleccione la numeración que desee.</source>
            <translation>Seleccione a numeración que desexe.</translation>
        </message>
        <message>
            <source>Automática</source>
            <translation>Automática</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Seleccione la composición del presupuesto.</source>
            <translation>Seleccione a composición do orzamento.</translation>
        </message>
        <message>
            <source>Capítulos y Partidas</source>
            <translation>Capítulos e Partidas</translation>
        </message>
        <message>
            <source>Capítulos, Unidades de Obra y Partidas</source>
            <translation>Capítulos, Unidades de Obra e Partidas</translation>
        </message>
        <message>
            <source>Seleccione el formato de la numeración.</source>
            <translation>Seleccione o formato da numeración.</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Capítulo</translation>
        </message>
        <message>
            <source>Ud. de Obra</source>
            <translation>Ud. de Obra</translation>
        </message>
        <message>
            <source>Partida</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Se quere que apareza algún texto diante da numeración, introdúzao aquí.</translation>
        </message>
        <message>
            <source>Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda.</source>
            <translation>Se quere que a numeración teña unha lonxitude fixa, seleccione o formato que corresponda.</translation>
        </message>
        <message>
            <source>Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Se quere que apareza algún texto detrás da numeración, introdúzao aquí.</translation>
        </message>
        <message>
            <source>Ejemplo de Numeración</source>
            <translation>Exemplo de Numeración</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Capítulo %1</source>
            <translation>Capítulo %1</translation>
        </message>
        <message>
            <source>El formato de %1 «%2» ocupa más de %3 caracteres. Acorte los textos de delante o de detrás de la numeración.</source>
            <translation>O formato de %1 «%2» ocupa máis de %3 caracteres. Acurte os textos de diante ou de detrás da numeración.</translation>
        </message>
        <message>
            <source>Número sin ceros: 1, 2, 3 ...</source>
            <translation>Número sen ceros: 1, 2, 3 ...</translation>
        </message>
        <message>
            <source>Dos cifras: 01, 02, 03 ...</source>
            <translation>Dúas cifras: 01, 02, 03 ...</translation>
        </message>
        <message>
            <source>Tres cifras: 001, 002, 003 ...</source>
            <translation>Tres cifras: 001, 002, 003 ...</translation>
        </message>
        <message>
            <source>Cuatro cifras: 0001, 0002 ...</source>
            <translation>Catro cifras: 0001, 0002 ...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TSelectTitulsPartidesForm</name>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Seleccione el Capítulo o Unidad de Obra que desee.</source>
            <translation>Seleccione o capítulo ou a unidade de obra que desexe.</translation>
        </message>
        <message>
            <source>Agrupar Por Capítulo</source>
            <translation>Agrupar por capítulo</translation>
        </message>
        <message>
            <source>Agrupar Por Ud. Obra</source>
            <translation>Agrupar por unidade de obra</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::cifras::VistaCifras</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation>Amosando Orzamento...</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unidades Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation>Modificar Coeficientes</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation>Coeficiente regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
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
            <translation>C.+Vbles</translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Custo M. Obra</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Custo Maquinaria</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Custo Materiais</translation>
        </message>
        <message>
            <source>Costes M.Obra/Maq./Mat.</source>
            <translation>Custos M.Obra/Maq./Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra, Maq. y Materiales</source>
            <translation>Imprimir Custo M.Obra, Maq. e Materiais</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orzamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Orzamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orzamento Cliente sen Medición</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Orzamento Descomposto</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orzamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Táboa de Descontos</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
        </message>
        <message>
            <source>Maq.</source>
            <translation>Maq.</translation>
        </message>
        <message>
            <source>Mat.</source>
            <translation>Mat.</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Maq.</source>
            <translation>T.Maq.</translation>
        </message>
        <message>
            <source>T.Mat.</source>
            <translation>T.Mat.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Custo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::ImprimirPresupRapido</name>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Orzamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orzamento Cliente sen Medición</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orzamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orzamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Táboa de Descontos</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Custo M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Custo Man de Obra</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation type="vanished">Prezo M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation type="vanished">%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation type="vanished">Medición</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation type="vanished">Prezo/Ud.</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation type="vanished">Custo+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation type="vanished">%CR</translation>
        </message>
        <message>
            <source>T.Valor</source>
            <translation type="vanished">T.Valor</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation type="vanished">G.Xerais</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation type="vanished">Bfo.Ind</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Orzam.</translation>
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
            <source>T.M.Obra</source>
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Gtos.Gral.</source>
            <translation>T.Gtos.Xerais</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Man de Obra</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Horas Estimadas</translation>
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
            <translation type="vanished">%Gtos.Xerais</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation type="vanished">%Gtos. Xerais</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation type="vanished">%Bfo.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation type="vanished">Total Importe</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation type="vanished">% IVE/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation type="vanished">T.Orzamento</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation type="vanished">T. Orzamento</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation type="vanished">Prezo/M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Custos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Man de Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsDm</name>
        <message>
            <source>Ud.Obra </source>
            <translation>Ud.Obra </translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operación </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sen</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materiais.</translation>
        </message>
        <message>
            <source> Registros.</source>
            <translation> Rexistros.</translation>
        </message>
        <message>
            <source>Seleccione el componente cuyo precio desea cambiar.</source>
            <translation>Seleccione o compoñente cuxo prezo desexa cambiar.</translation>
        </message>
        <message>
            <source>El precio unitario no puede ser negativo. No se ha modificado nada.</source>
            <translation>O prezo unitario non pode ser negativo. Non se modificou nada.</translation>
        </message>
        <message>
            <source>No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha modificado nada.</source>
            <translation>Non se pode cambiar o prezo: falta o módulo de liñas FIEBDC. Non se modificou nada.</translation>
        </message>
        <message>
            <source>Otro usuario está modificando una línea o un componente de este presupuesto. No se ha modificado nada.</source>
            <translation>Outro usuario está a modificar unha liña ou un compoñente deste orzamento. Non se modificou nada.</translation>
        </message>
        <message>
            <source>No se ha podido cambiar el precio: %1. No se ha modificado nada.</source>
            <translation>Non se puido cambiar o prezo: %1. Non se modificou nada.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Proxecto</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Obra Completa</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unidades Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Ver só o Material Seleccionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Ver só a Ud. Base Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Ver só o Capítulo Seleccionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Ver só a Ud. de Obra Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Ver só a Operación Seleccionada</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Modificar coeficiente e prezo unitario</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Custos de Materiais</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Man de Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduza os cambios que desexe</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>N.º / Cód.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
        </message>
        <message>
            <source>%Cob</source>
            <translation>%Cob</translation>
        </message>
        <message>
            <source>Cant.+ %C</source>
            <translation>Cant.+ %C</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Cantidade e Prezo Ud.</translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Desagregación do Material por Operación</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Med.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>Ver Operacións da man de obra</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Ver Operacións do material</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>Mostrando Custos...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Regulando Orzamento ...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Previsión de Compras</source>
            <translation>Previsión de Compras</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TGrupOperacionsUsuariForm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Seleccionar Capítulo</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Seleccione o capítulo onde desexa gardar:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítulo</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Borrar Capítulo</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se pueden borrar grupos con operaciones</source>
            <translation>Non se poden borrar grupos con operacións</translation>
        </message>
        <message>
            <source>Borrar el grupo de operaciones?</source>
            <translation>Borrar o grupo de operacións?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está editando un rexistro. ¿Quere gardar os cambios no rexistro actual?</translation>
        </message>
        <message>
            <source>Seleccione un capítulo donde guardar la operación.</source>
            <translation>Seleccione un capítulo onde gardar a operación.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPanelDescompuesto</name>
        <message>
            <source>%B.Ind.</source>
            <translation>%B.Ind.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%B.Reg.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Gtos. Xerais</translation>
        </message>
        <message>
            <source>%Med.Auxi.</source>
            <translation>%Med.Auxi.</translation>
        </message>
        <message>
            <source>Auxiliar de Obra</source>
            <translation>Auxiliar de Obra</translation>
        </message>
        <message>
            <source>Añadir auxiliar de obra a la operación</source>
            <translation>Engadir auxiliar de obra á operación</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <comment>IDS_2001</comment>
            <translation>Descomposto da operación (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <comment>IDS_2000</comment>
            <translation>Descomposto da operación</translation>
        </message>
        <message>
            <source>Descripción de mano de obra, maquinaria y materiales</source>
            <translation>Descrición de man de obra, maquinaria e materiais</translation>
        </message>
        <message>
            <source>Eliminar línea de descompuesto de la operación</source>
            <translation>Eliminar a liña de descomposto da operación</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Agochar o detalle da operación</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>M.O.+ %CR</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Man de obra da operación</translation>
        </message>
        <message>
            <source>Maq.+ %CR</source>
            <translation>Maq.+ %CR</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %CR</translation>
        </message>
        <message>
            <source>Material de la operación</source>
            <translation>Material da operación</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Medios Auxiliares</translation>
        </message>
        <message>
            <source>Medios auxiliares de la operación</source>
            <translation>Medios auxiliares da operación</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Amosar o detalle da operación</translation>
        </message>
        <message>
            <source>No se ha podido añadir la línea al descompuesto: %1</source>
            <translation>Non se puido engadir a liña ao descomposto: %1</translation>
        </message>
        <message>
            <source>No se ha podido borrar la línea del descompuesto: %1</source>
            <translation>Non se puido borrar a liña do descomposto: %1</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación en la base de usuario: %1</source>
            <translation>Non se puido gardar a operación na base de usuario: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operación almacenada.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rendto</translation>
        </message>
        <message>
            <source>Se deben eliminar primero las líneas que componen este auxiliar de obra.</source>
            <comment>IDS_799</comment>
            <translation>Primeiro débense eliminar as liñas que compoñen este auxiliar de obra.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Custo</translation>
        </message>
        <message>
            <source>Total Presupto</source>
            <translation>Total Orzamento</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>¿Confirma borrar el auxiliar de obra seleccionado?</source>
            <comment>IDS_735</comment>
            <translation>Confirma borrar o auxiliar de obra seleccionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <comment>IDS_730</comment>
            <translation>Confirma borrar o material seleccionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la línea seleccionada?</source>
            <comment>IDS_700</comment>
            <translation>Confirma borrar a liña seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <comment>IDS_710</comment>
            <translation>Confirma borrar a man de obra seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la maquinaria seleccionada?</source>
            <comment>IDS_720</comment>
            <translation>Confirma borrar a maquinaria seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar los medios auxiliares seleccionados?</source>
            <comment>IDS_740</comment>
            <translation>Confirma borrar os medios auxiliares seleccionados?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Non se poden modificar directamente as medicións descompostas.</translation>
        </message>
        <message>
            <source>Los datos de precio/unidad no pueden ser negativos. </source>
            <translation>Os datos de prezo/unidade non poden ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
        <message>
            <source>No se ha podido recalcular el precio de la partida con su descompuesto: %1</source>
            <translation>Non se puido recalcular o prezo da partida co seu descomposto: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orzamento FIEBDC</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Engadir operación ao final do orzamento</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Engadir capítulo ao final do orzamento</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unidade de obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Engadir unidade de obra ao final do orzamento</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operación (árbore)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operación Usuario</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Novo Capítulo Anexo</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Engadir capítulo anexo</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operación na posición actual</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítulo</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Inserir novo capítulo</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Inserir unidade de obra</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Inserir nova unidade de obra</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Inserir operación (árbore)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operación Usuario</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borra la linea Seleccionada</source>
            <translation>Borra a liña seleccionada</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Establecer sistema de numeración</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Proxecto</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificación</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning do Proxecto</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medición da Operación</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operación</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operación</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operación</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Gardar operación</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivel / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">Non hai liñas de orzamento definidas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir capítulos nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir capítulos nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con fichas de presenza asignadas.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCPresupDm</name>
        <message>
            <source>Costes Indirectos</source>
            <translation>Custos Indirectos</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Non se poden modificar directamente as medicións descompostas.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <translation>Os datos de Medición e prezo/unidade non poden ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidForm</name>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operación Usuario</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Novo Capítulo Anexo</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítulo</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operación Usuario</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificación</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning do Proxecto</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medición da Operación</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operación</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operación</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operación</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construídos</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Prezo M2</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivel / Cota</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Medición con valor cero</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">Non hai liñas de orzamento definidas.</translation>
        </message>
        <message>
            <source>Presupuesto RAPIDO</source>
            <translation>Orzamento RÁPIDO</translation>
        </message>
        <message>
            <source>Añadir Operación al Final del Presupuesto</source>
            <translation>Engadir operación ao final do orzamento</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Engadir capítulo ao final do orzamento</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unidade de obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Engadir unidade de obra ao final do orzamento</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operación (árbore)</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Engadir operación ao final do orzamento</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Engadir capítulo anexo</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operación na posición actual</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Inserir novo capítulo</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Inserir unidade de obra</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Inserir nova unidade de obra</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Inserir operación (árbore)</translation>
        </message>
        <message>
            <source>Borra la línea Seleccionada</source>
            <translation>Borra a liña seleccionada</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Establecer sistema de numeración</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Gardar operación</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Non pode inserir unha operación non anexa nun proxecto con fichas de presenza asignadas.</translation>
        </message>
        <message>
            <source>Nuevo Capitulo Anexo...</source>
            <translation>Novo Capítulo Anexo...</translation>
        </message>
        <message>
            <source>Nuevo Capitulo...</source>
            <translation>Novo Capítulo...</translation>
        </message>
        <message>
            <source>El precio de la operación elegida («%1») no es un número: no se ha añadido la línea.</source>
            <translation>O prezo da operación escollida («%1») non é un número: non se engadiu a liña.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación: %1</source>
            <translation>Non se puido gardar a operación: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operación almacenada.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Ver:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operacións</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficientes</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficiente regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Costes M.Obra, Maquinaria y Materiales</source>
            <translation>Custos M.Obra, Maquinaria e Materiais</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orzamento Cliente</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Man de Obra</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Custo Maquinaria</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Custo Materiais</translation>
        </message>
        <message>
            <source>Coste Total</source>
            <translation>Custo Total</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Custo + Variables</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Custo+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfo. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Gtos.X.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfo. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
        </message>
        <message>
            <source>M. Obra</source>
            <translation>M. Obra</translation>
        </message>
        <message>
            <source>T. M. Obra</source>
            <translation>T. M. Obra</translation>
        </message>
        <message>
            <source>Maq.</source>
            <translation>Maq.</translation>
        </message>
        <message>
            <source>T. Maq.</source>
            <translation>T. Maq.</translation>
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
            <translation>Custo</translation>
        </message>
        <message>
            <source>P.P Vbles</source>
            <translation>P.P Vbles</translation>
        </message>
        <message>
            <source>Costes+Vbles</source>
            <translation>Custos+Vbles</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totais: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Maquinaria</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar a Html</translation>
        </message>
        <message>
            <source>Introduzca el Coeficiente Regulador:</source>
            <translation>Introduza o Coeficiente Regulador:</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>T.M.Obra</source>
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Maq.</source>
            <translation>T.Maq.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Amosando Orzamento...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Medios Auxiliares</translation>
        </message>
        <message>
            <source>T. Med. Aux.</source>
            <translation>T. Med. Aux.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidDm</name>
        <message>
            <source>No se puede regular un presupuesto de importe cero.</source>
            <translation>Non se pode regular un orzamento de importe cero.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orzamento do Proxecto</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Ver:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficientes</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficiente regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Custos M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Man de Obra</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orzamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orzamento Cliente</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Horas Estimadas</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Custo de Materiais</translation>
        </message>
        <message>
            <source>Gastos Generales</source>
            <translation>Gastos Xerais</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Custo+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfo. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Gtos.X.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfo. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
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
            <translation>Custo/M2</translation>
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
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Gtos. Grales.</source>
            <translation>T.Gtos. Xerais</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totais: </translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Custo M. Obra</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Prezos Hora</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar a Html</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Introduza o coeficiente regulador desexado</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Bfo.Reg.</translation>
        </message>
        <message>
            <source>T.Gtos.Grales.</source>
            <translation>T.Gtos.Xerais</translation>
        </message>
        <message>
            <source>Aplicar cambios</source>
            <translation>Aplicar cambios</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Amosando Orzamento...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>No hay ninguna linea seleccionada para aplicar las modificaciones.</source>
            <translation>Non hai ningunha liña seleccionada para aplicar as modificacións.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orzamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::DialogoMedicionCertificada</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Certificar Medición Descompuesta</source>
            <translation>Certificar Medición Descomposta</translation>
        </message>
        <message>
            <source>Introduzca la medición que quiere certificar.</source>
            <translation>Introduza a medición que quere certificar.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Actualizando medicións...</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medición:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::InformesCertificacion</name>
        <message>
            <source>Imprimir Certificación Actual</source>
            <comment>IDS_527</comment>
            <translation>Imprimir Certificación Actual</translation>
        </message>
        <message>
            <source>Imprimir Certificación Comparativa</source>
            <comment>IDS_528</comment>
            <translation>Imprimir Certificación Comparativa</translation>
        </message>
        <message>
            <source>Imprimir Certificación Anterior</source>
            <comment>IDS_529</comment>
            <translation>Imprimir Certificación Anterior</translation>
        </message>
        <message>
            <source>Imprimir Certificación Acumulada</source>
            <comment>IDS_530</comment>
            <translation>Imprimir Certificación Acumulada</translation>
        </message>
        <message>
            <source>Imprimir Certificación A Origen</source>
            <comment>IDS_535</comment>
            <translation>Imprimir Certificación A Orixe</translation>
        </message>
        <message>
            <source>Imprimir Estado Comparativo</source>
            <comment>IDS_531</comment>
            <translation>Imprimir Estado Comparativo</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <comment>IDS_532</comment>
            <translation>Medición Descomposta</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_533</comment>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Factura Repaso</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Factura Proforma</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <comment>IDS_542</comment>
            <translation>Factura Rectificativa</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <comment>IDS_536</comment>
            <translation>Desactivar Totais</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <comment>IDS_539</comment>
            <translation>Desactivar Nº de Certificación</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <comment>IDS_541</comment>
            <translation>Totais con Letras</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <comment>IDS_99</comment>
            <translation>Sen Medición (só Certificación Actual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <comment>IDS_100</comment>
            <translation>Imprimir Lei LOPD</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <comment>IDS_537</comment>
            <translation>Sinatura das Partes</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <comment>IDS_538</comment>
            <translation>Sinatura dos Facultativos</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <comment>IDS_552</comment>
            <translation>Estado Comparativo</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_216</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Medición</source>
            <comment>IDS_210</comment>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <comment>IDS_213</comment>
            <translation>Prezo/Ud</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <comment>IDS_220</comment>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Certificado</source>
            <comment>IDS_467</comment>
            <translation>Certificado</translation>
        </message>
        <message>
            <source>%   </source>
            <comment>IDS_241</comment>
            <translation>%   </translation>
        </message>
        <message>
            <source>Pendiente</source>
            <comment>IDS_232</comment>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <comment>IDS_376</comment>
            <translation>Acumuladas</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <comment>IDS_310</comment>
            <translation>Anteriores</translation>
        </message>
        <message>
            <source>Certificación</source>
            <comment>IDS_244</comment>
            <translation>Certificación</translation>
        </message>
        <message>
            <source>Med.</source>
            <comment>IDS_221</comment>
            <translation>Med.</translation>
        </message>
        <message>
            <source>P/Ud</source>
            <comment>IDS_225</comment>
            <translation>P/Ud</translation>
        </message>
        <message>
            <source>Código</source>
            <comment>IDS_515</comment>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <comment>IDS_519</comment>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Nº</source>
            <comment>IDS_701</comment>
            <translation>Nº</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::ListadoFacturasClientes</name>
        <message>
            <source>Facturas a clientes</source>
            <translation>Facturas a clientes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::PiezasCertificacion</name>
        <message>
            <source>Valor</source>
            <comment>IDS_153</comment>
            <translation>Valor</translation>
        </message>
        <message>
            <source>% G.G.</source>
            <comment>IDS_161</comment>
            <translation>% G.X.</translation>
        </message>
        <message>
            <source>% B.Ind.</source>
            <comment>IDS_160</comment>
            <translation>% B.Ind.</translation>
        </message>
        <message>
            <source>T. Valor</source>
            <comment>IDS_98</comment>
            <translation>T. Valor</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <comment>IDS_166</comment>
            <translation>T.Certificación</translation>
        </message>
        <message>
            <source>T.Certif.</source>
            <comment>IDS_167</comment>
            <translation>T.Certif.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <comment>IDS_173</comment>
            <translation>% Antic.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <comment>IDS_180</comment>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>Importe</source>
            <comment>IDS_185</comment>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <comment>IDS_192</comment>
            <translation>% Dto.</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <comment>IDS_196</comment>
            <translation>T.Importe</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <comment>IDS_202</comment>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <comment>IDS_206</comment>
            <translation>T. Factura</translation>
        </message>
        <message>
            <source>Nº Abono: </source>
            <comment>IDS_557</comment>
            <translation>Nº Abono: </translation>
        </message>
        <message>
            <source>Nº Factura Rectificativa: </source>
            <comment>IDS_543</comment>
            <translation>Nº Factura Rectificativa: </translation>
        </message>
        <message>
            <source>Nº Factura: </source>
            <comment>IDS_556</comment>
            <translation>Nº Factura: </translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Factura Repaso</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Factura Proforma</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <comment>IDS_550</comment>
            <translation>Certificación: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_558</comment>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Forma de Pagamento:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de Pagamento:</translation>
        </message>
        <message>
            <source>Vencimientos:</source>
            <translation>Vencementos:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertHistForm</name>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial da Operación</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeración</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificado</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>N.º Certif</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>N.º Factura</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Medición Descomposta</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
        <message>
            <source>Historial de la Operación: %1</source>
            <comment>IDS_1</comment>
            <translation>Historial da Operación: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresRpt</name>
        <message>
            <source>Observaciones:</source>
            <translation>Observacións:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresSinPtoRpt</name>
        <message>
            <source>Observaciones: </source>
            <translation>Observacións: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallRpt</name>
        <message>
            <source>Certificación</source>
            <comment>IDS_001</comment>
            <translation>Certificación</translation>
        </message>
        <message>
            <source>Certificación a Origen</source>
            <comment>IDS_002</comment>
            <translation>Certificación a Orixe</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifResumRpt</name>
        <message>
            <source>Certificaciones Realizadas</source>
            <translation>Certificacións Realizadas</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>OBRA</translation>
        </message>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPIEDADE</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>NIF:</translation>
        </message>
        <message>
            <source>T. Valor</source>
            <translation>T. Valor</translation>
        </message>
        <message>
            <source>G. Grles.</source>
            <translation>G. Xer.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Benef. Ind.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Anticipos</source>
            <translation>Anticipos</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retención</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificado</translation>
        </message>
        <message>
            <source>Dto</source>
            <translation>Dto</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. Importe</translation>
        </message>
        <message>
            <source>IVA/IGIC</source>
            <translation>IVE/IGIC</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Cob.</source>
            <translation>Cob.</translation>
        </message>
        <message>
            <source>NºCertif.:</source>
            <translation>NºCertif.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Nº Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <comment>IDS_32</comment>
            <translation>Anticipo</translation>
        </message>
        <message>
            <source>Retención</source>
            <comment>IDS_33</comment>
            <translation>Retención</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_34</comment>
            <translation>Certificación sen Orzamento</translation>
        </message>
        <message>
            <source>T.Pendiente:</source>
            <translation>T.Pendente:</translation>
        </message>
        <message>
            <source>T. Cobrado:</source>
            <translation>T. Cobrado:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_30</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_29</comment>
            <translation>Data: </translation>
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
            <translation>Correo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCalcExtresForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Total Presupuesto:</source>
            <translation>Total Orzamento:</translation>
        </message>
        <message>
            <source>Importe:</source>
            <translation>Importe:</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo del Proyecto.</source>
            <comment>IDS_0</comment>
            <translation>Cálculo do Anticipo do Proxecto.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención del Proyecto.</source>
            <comment>IDS_2</comment>
            <translation>Cálculo da Retención do Proxecto.</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <comment>IDS_1</comment>
            <translation>% Anticipo</translation>
        </message>
        <message>
            <source>% Retención</source>
            <comment>IDS_3</comment>
            <translation>% Retención</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCoincidentForm</name>
        <message>
            <source>Operación Existente</source>
            <translation>Operación Existente</translation>
        </message>
        <message>
            <source>Esta Operación ya esta incluida en la Certificación.</source>
            <translation>Esta Operación xa está incluída na Certificación.</translation>
        </message>
        <message>
            <source>Medición Actual</source>
            <translation>Medición Actual</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation>Nova Medición</translation>
        </message>
        <message>
            <source>Medición Resultante</source>
            <translation>Medición Resultante</translation>
        </message>
        <message>
            <source>Incrementar Medición certificada con la Nueva</source>
            <translation>Incrementar a Medición certificada coa Nova</translation>
        </message>
        <message>
            <source>Reemplazar la Medición certificada por la Nueva</source>
            <translation>Substituír a Medición certificada pola Nova</translation>
        </message>
        <message>
            <source>Dejar la Medición Actual sin Cambios</source>
            <translation>Deixar a Medición Actual sen Cambios</translation>
        </message>
        <message>
            <source>Aplicar a todas las operaciones Seleccionadas</source>
            <translation>Aplicar a todas as operacións Seleccionadas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Seleccione la Acción que desea realizar:</source>
            <translation>Seleccione a Acción que desexa realizar:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioDm</name>
        <message>
            <source>No puede modificar una certificación que ya ha sido registrada. </source>
            <comment>IDS_277</comment>
            <translation>Non pode modificar unha certificación que xa foi rexistrada. </translation>
        </message>
        <message>
            <source>Para poder realizar la modificación debe anular el registro de la misma. </source>
            <comment>IDS_278</comment>
            <translation>Para poder realizar a modificación debe anular o rexistro dela. </translation>
        </message>
        <message>
            <source>No se han podido borrar los extras que quedaban de una certificación borrada: %1</source>
            <translation>Non se puideron borrar os extras que quedaban dunha certificación borrada: %1</translation>
        </message>
        <message>
            <source>El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?</source>
            <translation>O nº de factura %1 xa o ten a certificación rexistrada %2 do proxecto %3. Desexa gardala igualmente?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioForm</name>
        <message>
            <source>Certificar</source>
            <translation>Certificar</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificación</translation>
        </message>
        <message>
            <source>Certificar Anticipo</source>
            <translation>Certificar Anticipo</translation>
        </message>
        <message>
            <source>Certificar Retención</source>
            <translation>Certificar Retención</translation>
        </message>
        <message>
            <source>Certificar sin Presupuesto</source>
            <translation>Certificar sen Orzamento</translation>
        </message>
        <message>
            <source>Nueva</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Certificar Partidas Presupuesto</source>
            <translation>Certificar Partidas Orzamento</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borrar Certificación o Operaciones</source>
            <translation>Borrar Certificación ou Operacións</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial da Operación</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Certificación</source>
            <translation>Imprimir Certificación</translation>
        </message>
        <message>
            <source>Recibos</source>
            <translation>Recibos</translation>
        </message>
        <message>
            <source>Resumen</source>
            <translation>Resumo</translation>
        </message>
        <message>
            <source>Ver factura</source>
            <translation>Ver factura</translation>
        </message>
        <message>
            <source>No se permite certificar un presupuesto sin partidas.</source>
            <comment>IDS_108</comment>
            <translation>Non se permite certificar un orzamento sen partidas.</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>N.º Certificación:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>N.º Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Forma de pagamento:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de pagamento:</translation>
        </message>
        <message>
            <source>Observaciones:</source>
            <translation>Observacións:</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <translation>% Anticipo</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retención</translation>
        </message>
        <message>
            <source>%Dto</source>
            <translation>%Dto</translation>
        </message>
        <message>
            <source>   Ver Certificación:</source>
            <translation>   Ver Certificación:</translation>
        </message>
        <message>
            <source>Ver Operaciones no Certificadas</source>
            <translation>Ver Operacións non Certificadas</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Disponible próximamente</source>
            <translation>Dispoñible proximamente</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <translation>Acumuladas</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <translation>Anteriores</translation>
        </message>
        <message>
            <source>Certificación</source>
            <translation>Certificación</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio Ud</source>
            <translation>Prezo Ud</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>%G.G.</source>
            <translation>%G.X.</translation>
        </message>
        <message>
            <source>% Bfo Ind.</source>
            <translation>% Bfo Ind.</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <translation>T.Certificación</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <translation>% Dto.</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Importe</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total Factura</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>%B.Ind.</source>
            <translation>%B.Ind.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <translation>% Antici.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVE</translation>
        </message>
        <message>
            <source>Actual</source>
            <comment>IDS_104</comment>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Comparativa</source>
            <comment>IDS_105</comment>
            <translation>Comparativa</translation>
        </message>
        <message>
            <source>Anterior</source>
            <comment>IDS_106</comment>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Acumulada</source>
            <comment>IDS_107</comment>
            <translation>Acumulada</translation>
        </message>
        <message>
            <source>A Origen</source>
            <comment>IDS_109</comment>
            <translation>Á Orixe</translation>
        </message>
        <message>
            <source>Recopilando información Proyecto...</source>
            <comment>IDS_123</comment>
            <translation>Recompilando información Proxecto...</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente al Anticipo del Proyecto.</source>
            <comment>IDS_114</comment>
            <translation>Certificación ou Factura correspondente ao Anticipo do Proxecto.</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente a la Retención del Proyecto.</source>
            <comment>IDS_116</comment>
            <translation>Certificación ou Factura correspondente á Retención do Proxecto.</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo.</source>
            <comment>IDS_115</comment>
            <translation>Cálculo do Anticipo.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención.</source>
            <comment>IDS_117</comment>
            <translation>Cálculo da Retención.</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <translation>Certificación: </translation>
        </message>
        <message>
            <source>  /  Factura:  </source>
            <translation>  /  Factura:  </translation>
        </message>
        <message>
            <source>Registrada. Anular registro...</source>
            <comment>IDS_75</comment>
            <translation>Rexistrada. Anular rexistro...</translation>
        </message>
        <message>
            <source>Pdte. de registro. Vencimientos...</source>
            <comment>IDS_74</comment>
            <translation>Pdte. de rexistro. Vencementos...</translation>
        </message>
        <message>
            <source>Antes de crear una nueva certificación, debe tener registradas todas </source>
            <comment>IDS_96</comment>
            <translation>Antes de crear unha nova certificación, debe ter rexistradas todas </translation>
        </message>
        <message>
            <source>las certificaciones anteriores. Pulse el botón Pdte. de registro. </source>
            <comment>IDS_97</comment>
            <translation>as certificacións anteriores. Prema o botón Pdte. de rexistro. </translation>
        </message>
        <message>
            <source>Certificación Anticipo</source>
            <comment>IDS_83</comment>
            <translation>Certificación Anticipo</translation>
        </message>
        <message>
            <source>Certificación Retención</source>
            <comment>IDS_85</comment>
            <translation>Certificación Retención</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_86</comment>
            <translation>Certificación sen Orzamento</translation>
        </message>
        <message>
            <source>No puede modificar una certificación registrada.</source>
            <comment>IDS_101</comment>
            <translation>Non pode modificar unha certificación rexistrada.</translation>
        </message>
        <message>
            <source>Para modificar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_102</comment>
            <translation>Para modificar a certificación debe anular antes o seu rexistro. </translation>
        </message>
        <message>
            <source>No puede eliminar una certificación registrada.</source>
            <comment>IDS_110</comment>
            <translation>Non pode eliminar unha certificación rexistrada.</translation>
        </message>
        <message>
            <source>Para eliminar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_111</comment>
            <translation>Para eliminar a certificación debe anular antes o seu rexistro. </translation>
        </message>
        <message>
            <source>Eliminar Operaciones Seleccionadas</source>
            <comment>IDS_112</comment>
            <translation>Eliminar Operacións Seleccionadas</translation>
        </message>
        <message>
            <source>Eliminar Toda la Certificación</source>
            <comment>IDS_113</comment>
            <translation>Eliminar Toda a Certificación</translation>
        </message>
        <message>
            <source>Eliminando Operaciones Seleccionadas...</source>
            <comment>IDS_321</comment>
            <translation>Eliminando Operacións Seleccionadas...</translation>
        </message>
        <message>
            <source>Eliminando Toda la Certificación...</source>
            <comment>IDS_322</comment>
            <translation>Eliminando Toda a Certificación...</translation>
        </message>
        <message>
            <source>No se permite certificar una factura con importe cero.</source>
            <comment>IDS_400</comment>
            <translation>Non se permite certificar unha factura con importe cero.</translation>
        </message>
        <message>
            <source>Cliente incorrecto. Error en datos. Contacte con soporte técnico</source>
            <comment>IDS_589</comment>
            <translation>Cliente incorrecto. Erro nos datos. Contacte co soporte técnico</translation>
        </message>
        <message>
            <source>No puede anular el registro de esta factura. </source>
            <comment>IDS_602</comment>
            <translation>Non pode anular o rexistro desta factura. </translation>
        </message>
        <message>
            <source>Existen certificaciones posteriores realizadas. </source>
            <comment>IDS_603</comment>
            <translation>Existen certificacións posteriores realizadas. </translation>
        </message>
        <message>
            <source>No puede anular el registro de factura de la certificación. Hay vencimientos pagados. </source>
            <comment>IDS_607</comment>
            <translation>Non pode anular o rexistro de factura da certificación. Hai vencementos pagados. </translation>
        </message>
        <message>
            <source>La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de IVA y/o IRPF. No puede anular el registro de la factura. </source>
            <translation>A data da factura pertence a un trimestre do que xa se fixo a liquidación de IVE e/ou IRPF. Non pode anular o rexistro da factura. </translation>
        </message>
        <message>
            <source>Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el registro de la factura. </source>
            <translation>Outro usuario está a utilizar un vencemento da factura. Non pode anular o rexistro da factura. </translation>
        </message>
        <message>
            <source>¿Está seguro de anular la factura asociada? </source>
            <comment>IDS_608</comment>
            <translation>Está seguro de anular a factura asociada? </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioNouForm</name>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificación</translation>
        </message>
        <message>
            <source>Sistema Certificación:</source>
            <translation>Sistema Certificación:</translation>
        </message>
        <message>
            <source>Presupuesto con Medición</source>
            <comment>IDS_0</comment>
            <translation>Orzamento con Medición</translation>
        </message>
        <message>
            <source>Presupuesto Precio Unitario</source>
            <comment>IDS_1</comment>
            <translation>Orzamento Prezo Unitario</translation>
        </message>
        <message>
            <source>Existen dos Sistemas de Certificación:

1º.- Presupuesto Precio Unitario:
      Permite introducir mediciones para poder multiplicarlas por un precio unitario.

2º.- Presupuesto con Medición:
       Permite certificar las mediciones introducidas en el presupuesto.</source>
            <comment>IDS_200</comment>
            <translation>Hai dous Sistemas de Certificación:

1º.- Orzamento Prezo Unitario:
      Permite introducir medicións para multiplicalas por un prezo unitario.

2º.- Orzamento con Medición:
       Permite certificar as medicións introducidas no orzamento.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>N.º Certificación:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>N.º Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Introduzca los datos de la certificación.</source>
            <translation>Introduza os datos da certificación.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioPendentForm</name>
        <message>
            <source>Certificar Presupuesto</source>
            <translation>Certificar Orzamento</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial da Operación</translation>
        </message>
        <message>
            <source>Ver Historial de la Operación</source>
            <translation>Ver Historial da Operación</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>por Medición</source>
            <translation>por Medición</translation>
        </message>
        <message>
            <source>por Med. Descompuesta</source>
            <translation>por Med. Descomposta</translation>
        </message>
        <message>
            <source>por Importe</source>
            <translation>por Importe</translation>
        </message>
        <message>
            <source>por Porcentaje</source>
            <translation>por Porcentaxe</translation>
        </message>
        <message>
            <source>(100%) Pendiente</source>
            <translation>(100%) Pendente</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Introduzca la Medición a Certificar:</source>
            <translation>Introduza a Medición que se vai Certificar:</translation>
        </message>
        <message>
            <source>Certificar Descompuesto</source>
            <translation>Certificar Descomposto</translation>
        </message>
        <message>
            <source>Introduzca el Importe a Certificar:</source>
            <translation>Introduza o Importe que se vai Certificar:</translation>
        </message>
        <message>
            <source>Introduzca el Porcentaje a Certificar:</source>
            <translation>Introduza a Porcentaxe que se vai Certificar:</translation>
        </message>
        <message>
            <source>Certificar (100%) Pendiente</source>
            <translation>Certificar (100%) Pendente</translation>
        </message>
        <message>
            <source>Ver sólo Pendientes. </source>
            <translation>Ver só Pendentes. </translation>
        </message>
        <message>
            <source>Haciendo clic sobre las operaciones y manteniendo 
pulsada la tecla Shift o Ctrl puede seleccionar varias 
operaciones para certificar conjuntamente.</source>
            <comment>IDS_200</comment>
            <translation>Facendo clic sobre as operacións e mantendo 
premida a tecla Maiús ou Ctrl pode seleccionar varias 
operacións para certificalas conxuntamente.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orzamento</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificado</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Seleccione la forma que desee Certificar:</source>
            <translation>Seleccione a forma en que desexa Certificar:</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_80</comment>
            <translation>Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>%1: %2 Operaciones</source>
            <comment>IDS_44</comment>
            <translation>%1: %2 Operacións</translation>
        </message>
        <message>
            <source>Ud. Obra %1: %2 Operaciones</source>
            <comment>IDS_67</comment>
            <translation>Ud. Obra %1: %2 Operacións</translation>
        </message>
        <message>
            <source>Introduzca la cantidad que quiere certificar.</source>
            <comment>IDS_0</comment>
            <translation>Introduza a cantidade que quere certificar.</translation>
        </message>
        <message>
            <source>No existen partidas pendientes de certificar. </source>
            <comment>IDS_82</comment>
            <translation>Non hai partidas pendentes de certificar. </translation>
        </message>
        <message>
            <source>Certificando Operaciones...</source>
            <comment>IDS_83</comment>
            <translation>Certificando Operacións...</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <translation>Estado Comparativo</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Med.</translation>
        </message>
        <message>
            <source>%   </source>
            <translation>%   </translation>
        </message>
        <message>
            <source>P/Ud</source>
            <translation>P/Ud</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioResumForm</name>
        <message>
            <source>Resumen Certificaciones</source>
            <translation>Resumo Certificacións</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Recibo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Certificaciones realizadas</source>
            <translation>Certificacións realizadas</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <translation>Vencementos do proxecto</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeración</translation>
        </message>
        <message>
            <source>Importes</source>
            <translation>Importes</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>Nº Certif</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Nº Factura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>G.Grles</source>
            <translation>G.Xer</translation>
        </message>
        <message>
            <source>Bfo Ind</source>
            <translation>Benef Ind</translation>
        </message>
        <message>
            <source>T. Certificación</source>
            <translation>T. Certificación</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <translation>Anticipo</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retención</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Valor Dto</source>
            <translation>Valor Dto</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Importe</translation>
        </message>
        <message>
            <source>Valor Iva</source>
            <translation>Valor IVE</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Cob</source>
            <translation>Cob</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Datos del vencimiento</source>
            <translation>Datos do vencemento</translation>
        </message>
        <message>
            <source>Importes de vencimiento</source>
            <translation>Importes do vencemento</translation>
        </message>
        <message>
            <source>A Pagar</source>
            <translation>A Pagar</translation>
        </message>
        <message>
            <source>Fecha Vto.</source>
            <translation>Data Venc.</translation>
        </message>
        <message>
            <source>Fecha Factura</source>
            <translation>Data Factura</translation>
        </message>
        <message>
            <source>Ref. Factura</source>
            <translation>Ref. Factura</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Doc. Pago</source>
            <translation>Doc. Pagamento</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>A Cobrar</source>
            <translation>A Cobrar</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pagado?</translation>
        </message>
        <message>
            <source>Cobros</source>
            <comment>IDS_8</comment>
            <translation>Cobros</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <comment>IDS_10</comment>
            <translation>Vencementos do proxecto</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto </source>
            <comment>IDS_11</comment>
            <translation>Vencementos do proxecto </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertMediciones</name>
        <message>
            <source>Pendiente</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ancho</translation>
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
            <translation type="vanished">Nova Medición</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Novo Nivel</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Medición</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nivel</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Borrar Medición</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Medición</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Pegar Medición</translation>
        </message>
        <message>
            <source>Calculadora</source>
            <translation type="vanished">Calculadora</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation type="vanished">Calcular</translation>
        </message>
        <message>
            <source>Certificación Actual</source>
            <translation>Certificación Actual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirma que desexa borrar a medición?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirma que desexa copiar a medición?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Medicións copiadas en memoria.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>Non hai medicións copiadas en memoria...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirma que desexa pegar a medición?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>A fórmula introducida non é correcta.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertOpcion</name>
        <message>
            <source>Opción de la Retención</source>
            <translation>Opción da Retención</translation>
        </message>
        <message>
            <source>Opción 1</source>
            <translation>Opción 1</translation>
        </message>
        <message>
            <source>Opción 2</source>
            <translation>Opción 2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El total de la Retención se resta antes de la base imponible.</source>
            <translation>O total da Retención réstase antes da base impoñible.</translation>
        </message>
        <message>
            <source>El total de la Retención se resta al total de la factura con el IVA Incluido.</source>
            <translation>O total da Retención réstase do total da factura co IVE Incluído.</translation>
        </message>
        <message>
            <source>Seleccione la forma de calcular la Retención</source>
            <translation>Seleccione a forma de calcular a Retención</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertVerMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Medicións</translation>
        </message>
        <message>
            <source>Mediciones Descompuestas de la Operación Seleccionada</source>
            <translation>Medicións Descompostas da Operación Seleccionada</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo </source>
            <translation>Longo </translation>
        </message>
        <message>
            <source>Alto </source>
            <translation>Alto </translation>
        </message>
        <message>
            <source>Ancho </source>
            <translation>Ancho </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medición:</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturas</name>
        <message>
            <source>Certificación nº </source>
            <translation>Certificación nº </translation>
        </message>
        <message>
            <source>Factura nº </source>
            <translation>Factura nº </translation>
        </message>
        <message>
            <source>Resumen de facturas. De </source>
            <comment>IDS_0</comment>
            <translation>Resumo de facturas. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los clientes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os clientes. Todos os proxectos.</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Datos de factura, cliente y proyecto</source>
            <translation>Datos de factura, cliente e proxecto</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Concepto e cifras da factura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Conta</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Nº Factura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepto</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVE</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Reg.</source>
            <translation>Rex.</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para consultar.</source>
            <comment>IDS_19</comment>
            <translation>Debe seleccionar unha factura ou abono para consultar.</translation>
        </message>
        <message>
            <source>La factura ya no existe.</source>
            <translation>A factura xa non existe.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_18</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Todos os clientes &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas a Clientes</source>
            <translation>Selección de Facturas a Clientes</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Seleccionar as Facturas con Data no Intervalo...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Seleccione un cliente concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccione un proxecto concreto</translation>
        </message>
        <message>
            <source>Facturas Registradas</source>
            <translation>Facturas Rexistradas</translation>
        </message>
        <message>
            <source>Facturas Pendientes de Registrar</source>
            <translation>Facturas Pendentes de Rexistrar</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de Facturas &gt;</source>
            <translation>&lt; Todos os tipos de Facturas &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_8</comment>
            <translation>Debe escoller un criterio de selección como mínimo. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_9</comment>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>Resumen de facturas entre </source>
            <comment>IDS_0</comment>
            <translation>Resumo de facturas entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Resumen de facturas. </source>
            <comment>IDS_3</comment>
            <translation>Resumo de facturas. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_5</comment>
            <translation>Cliente: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <comment>IDS_7</comment>
            <translation> Proxecto: </translation>
        </message>
        <message>
            <source>Tipo de Factura: </source>
            <comment>IDS_10</comment>
            <translation>Tipo de Factura: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasFicha</name>
        <message>
            <source>Consultando abono a cliente...</source>
            <comment>IDS_11</comment>
            <translation>Consultando abono a cliente...</translation>
        </message>
        <message>
            <source>Consultando factura a cliente... </source>
            <comment>IDS_10</comment>
            <translation>Consultando factura a cliente... </translation>
        </message>
        <message>
            <source>Registrando certificación... </source>
            <comment>IDS_1</comment>
            <translation>Rexistrando certificación... </translation>
        </message>
        <message>
            <source>Ficha de factura a cliente</source>
            <translation>Ficha de factura a cliente</translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Ficha xeral</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagamento</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura a cliente</source>
            <translation>Escriba aquí a información sobre a ficha da factura a cliente</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escriba aquí a maneira en que se realizará o pagamento da factura</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_12</comment>
            <translation>Nº abono</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Nº factura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº conta</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepto</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVE</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% IRPF</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRPF</translation>
        </message>
        <message>
            <source>Total abono</source>
            <comment>IDS_13</comment>
            <translation>Total abono</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>Nº vencementos</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Cree un novo código de conta</translation>
        </message>
        <message>
            <source>Lista de vencimientos</source>
            <comment>IDS_18</comment>
            <translation>Lista de vencementos</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_2</comment>
            <translation>Lista de vencementos. (Introduza un nº de vencementos e prema o tabulador)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Certificación nº </source>
            <comment>IDS_6</comment>
            <translation>Certificación nº </translation>
        </message>
        <message>
            <source> - Factura nº </source>
            <comment>IDS_7</comment>
            <translation> - Factura nº </translation>
        </message>
        <message>
            <source> / </source>
            <comment>IDS_8</comment>
            <translation> / </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 3. </source>
            <comment>IDS_148</comment>
            <translation>O nº de vencementos debe estar comprendido entre 1 e 3. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de cliente. </source>
            <comment>IDS_47</comment>
            <translation>Debe indicar o dato de cliente. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_48</comment>
            <translation>As cifras numéricas non poden ser inferiores a cero. </translation>
        </message>
        <message>
            <source>El porcentaje de IVA debe estar entre 0 y 100.</source>
            <comment>IDS_49</comment>
            <translation>A porcentaxe de IVE debe estar entre 0 e 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_50</comment>
            <translation>Debe indicar a referencia de factura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_51</comment>
            <translation>Hai datas incorrectas na lista de vencementos. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_52</comment>
            <translation>A suma de importes dos vencementos non coincide coa cantidade pendente de pagamento. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_55</comment>
            <translation>A data de factura indicada pertence a un trimestre do cal </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_56</comment>
            <translation>xa se realizou a liquidación de IVE e/ou IRPF. </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_57</comment>
            <translation>Non pode crear unha factura coa data indicada. </translation>
        </message>
        <message>
            <source>Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. </source>
            <translation>Outro posto xa rexistrou esta certificación. Non se gravou a factura. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>Non se puido gravar a factura: outros postos estaban gravando facturas á vez. Volva intentalo. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>Non se puido gravar a factura. Non se escribiu nada. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasListados</name>
        <message>
            <source>Listados de Facturas a Clientes</source>
            <translation>Listaxes de Facturas a Clientes</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relación de Facturas Seleccionadas</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Acumulados por Cliente</source>
            <translation>Relación de Facturas Rexistradas. Acumulados por Cliente</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Modelo 347.</source>
            <translation>Relación de Facturas Rexistradas. Modelo 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormListCertifFacturasRelacion</name>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Conta</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%IVE</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total Factura</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormListCertifFacturasRelacionAcum</name>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Modelo 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por cliente. </source>
            <comment>IDS_17</comment>
            <translation> Datos acumulados por cliente. </translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Cuenta</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Facturación</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVE</translation>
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
            <translation>Seleccionar</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <translation>Factura Repaso</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <translation>Factura Proforma</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <translation>Factura Rectificativa</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Desactivar Totais</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <translation>Desactivar N.º de Certificación</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totais con Letras</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <translation>Sen Medición (só Certificación Actual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Lei LOPD</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <translation>Sinatura das Partes</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <translation>Sinatura dos Facultativos</translation>
        </message>
        <message>
            <source>Seleccione las Opciones que desee</source>
            <translation>Seleccione as Opcións que desexe</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::DatosEntregados</name>
        <message>
            <source>%1, línea %2: %3</source>
            <translation>%1, liña %2: %3</translation>
        </message>
        <message>
            <source>%1: la tabla %2 no existe.</source>
            <translation>%1: a táboa %2 non existe.</translation>
        </message>
        <message>
            <source>%1: no es una tabla de la base de precios.</source>
            <translation>%1: non é unha táboa da base de prezos.</translation>
        </message>
        <message>
            <source>%1: no se puede copiar a %2.</source>
            <translation>%1: non se pode copiar a %2.</translation>
        </message>
        <message>
            <source>%1: no se puede leer (%2).</source>
            <translation>%1: non se pode ler (%2).</translation>
        </message>
        <message>
            <source>%1: no tiene la línea de las columnas.</source>
            <translation>%1: non ten a liña das columnas.</translation>
        </message>
        <message>
            <source>el material «%1» no está en BD_MATERIALES.</source>
            <translation>o material «%1» non está en BD_MATERIALES.</translation>
        </message>
        <message>
            <source>el texto de la columna %1 contiene el carácter de la clave (código %2).</source>
            <translation>o texto da columna %1 contén o carácter da clave (código %2).</translation>
        </message>
        <message>
            <source>falta la columna «%1».</source>
            <translation>falta a columna «%1».</translation>
        </message>
        <message>
            <source>hay %1 campos y la línea %2 nombra %3 columnas.</source>
            <translation>hai %1 campos e a liña %2 nomea %3 columnas.</translation>
        </message>
        <message>
            <source>la columna %1 tiene una secuencia de escape no válida.</source>
            <translation>a columna %1 ten unha secuencia de escape non válida.</translation>
        </message>
        <message>
            <source>la columna «%1» aparece dos veces.</source>
            <translation>a columna «%1» aparece dúas veces.</translation>
        </message>
        <message>
            <source>la columna «%1» no es de la tabla %2.</source>
            <translation>a columna «%1» non é da táboa %2.</translation>
        </message>
        <message>
            <source>la operación «%1» no está en BD_UOPER.</source>
            <translation>a operación «%1» non está en BD_UOPER.</translation>
        </message>
        <message>
            <source>«%1» no cabe en la columna %2.</source>
            <translation>«%1» non cabe na columna %2.</translation>
        </message>
        <message>
            <source>«%1» no es un valor válido de la columna %2.</source>
            <translation>«%1» non é un valor válido da columna %2.</translation>
        </message>
        <message>
            <source>la fila está marcada como del usuario (%1).</source>
            <translation>a fila está marcada como do usuario (%1).</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Dialogos</name>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Funciones</name>
        <message>
            <source>«%1» no es un valor numérico válido.</source>
            <translation>«%1» non é un valor numérico válido.</translation>
        </message>
        <message>
            <source>La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.</source>
            <translation>A clave «ClaveDatosEntregados» de «%1» non é un código de 1 a 31.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Lineas</name>
        <message numerus="yes">
            <source>: %n Operaciones</source>
            <translation>
                <numerusform>: %n Operación</numerusform>
                <numerusform>: %n Operacións</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Presupuesto: %n Operaciones</source>
            <translation>
                <numerusform>Orzamento: %n Operación</numerusform>
                <numerusform>Orzamento: %n Operacións</numerusform>
            </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Ud.Obra </translation>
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
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está editando un rexistro. Quere gardar os cambios no rexistro actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::RejillaVencimientos</name>
        <message>
            <source>Fecha de Vto</source>
            <translation>Data de venc.</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pagado?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TAboutForm</name>
        <message>
            <source>KUVO Construcción 2014v1</source>
            <translation>KUVO Construción 2014v1</translation>
        </message>
        <message>
            <source>Acerca de </source>
            <translation>Acerca de </translation>
        </message>
        <message>
            <source>Sistema de organización y planificación de obras</source>
            <translation>Sistema de organización e planificación de obras</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>(Febrero)</source>
            <translation>(Febreiro)</translation>
        </message>
        <message>
            <source>Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su reproducción o distribución, total o parcial, sin la autorización de su fabricante.</source>
            <translation>Este programa está protexido polas leis de propiedade intelectual. Queda prohibida a súa reprodución ou distribución, total ou parcial, sen a autorización do seu fabricante.</translation>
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
        <message>
            <source>No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI y las conexiones de red de ambos equipos.</source>
            <translation>Non se chega ao servidor %1: comprobe que está en marcha, o seu enderezo e porto en ADS.INI e as conexións de rede de ambos os equipos.</translation>
        </message>
        <message>
            <source>El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI y la contraseña en Kuvo.secrets.</source>
            <translation>O servidor %1 rexeitou o usuario «%2» ou o seu contrasinal: revise o usuario en ADS.INI e o contrasinal en Kuvo.secrets.</translation>
        </message>
        <message>
            <source>El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.</source>
            <translation>O servidor %1 non ten a base de datos «%2»: revise o seu nome en ADS.INI.</translation>
        </message>
        <message>
            <source>El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el administrador debe concedérselo.</source>
            <translation>O usuario «%1» non ten permiso sobre a base de datos «%2» do servidor %3: o administrador debe concederllo.</translation>
        </message>
        <message>
            <source>Detalle: %1</source>
            <translation>Detalle: %1</translation>
        </message>
        <message>
            <source>Los cambios que no se hayan guardado se han perdido.</source>
            <translation>Os cambios que non se gardasen perdéronse.</translation>
        </message>
        <message>
            <source>Lo tiene %1.</source>
            <translation>Teno %1.</translation>
        </message>
        <message>
            <source>Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga.</source>
            <translation>Outro posto ten aberto este proxecto: non se pode recalcular nin regular mentres o teña.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>¿Seguro que quere borrar toda a certificación actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TEscollirForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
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
        <message>
            <source>Desactivar partes del programa</source>
            <translation>Desactivar partes do programa</translation>
        </message>
        <message>
            <source>Seleccione las partes del programa que desea desactivar.</source>
            <translation>Seleccione as partes do programa que desexa desactivar.</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Contrasinal</translation>
        </message>
        <message>
            <source>Repita</source>
            <translation>Repita</translation>
        </message>
        <message>
            <source>Certificaciones</source>
            <translation>Certificacións</translation>
        </message>
        <message>
            <source>Compras</source>
            <translation>Compras</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Almacéns</translation>
        </message>
        <message>
            <source>Seguimiento de Obras</source>
            <translation>Seguimento de Obras</translation>
        </message>
        <message>
            <source>Seguimiento Económico</source>
            <translation>Seguimento Económico</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Compruebe la Contraseña</source>
            <translation>Comprobe o Contrasinal</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFormImpresionConfig</name>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Impresora</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Propiedades</translation>
        </message>
        <message>
            <source>Páginas</source>
            <translation>Páxinas</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Páxinas:</translation>
        </message>
        <message>
            <source>Introduzca nº de página o un rango de páginas (i.e 3-10)</source>
            <translation>Introduza n.º de páxina ou un intervalo de páxinas (p. ex. 3-10)</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>Nº de copias:</source>
            <translation>N.º de copias:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El rango de páginas introducido no es correcto. </source>
            <translation>O intervalo de páxinas introducido non é correcto. </translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propiedades</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrmSetDirBD</name>
        <message>
            <source>Configurar Multiusuario</source>
            <translation>Configurar Multiusuario</translation>
        </message>
        <message>
            <source>Configure el programa para un entorno Multiusuario.</source>
            <translation>Configure o programa para un contorno Multiusuario.</translation>
        </message>
        <message>
            <source>Cambiar el directorio de datos</source>
            <translation>Cambiar o directorio de datos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos</source>
            <translation>Seleccione a Orixe de Datos</translation>
        </message>
        <message>
            <source>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos los ficheros (*)</source>
            <translation>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos os ficheiros (*)</translation>
        </message>
        <message>
            <source>El origen de datos es el fichero KUVODIC.sqlite de la carpeta de datos.</source>
            <translation>A orixe de datos é o ficheiro KUVODIC.sqlite do cartafol de datos.</translation>
        </message>
        <message>
            <source>La base de datos no puede estar en una carpeta de red. Para trabajar entre varios puestos, use un servidor PostgreSQL.</source>
            <translation>A base de datos non pode estar nun cartafol de rede. Para traballar entre varios postos, use un servidor PostgreSQL.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el origen de datos en ADS.INI.</source>
            <translation>Non se puido gardar a orixe de datos en ADS.INI.</translation>
        </message>
        <message>
            <source>El nuevo origen de datos se usará la próxima vez que se inicie el programa.</source>
            <translation>A nova orixe de datos usarase a próxima vez que se inicie o programa.</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos (KUVODIC.sqlite)</source>
            <translation>Seleccione a Orixe de Datos (KUVODIC.sqlite)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Acero</name>
        <message>
            <source>'%1' no es un valor numérico válido</source>
            <translation>'%1' non é un valor numérico válido</translation>
        </message>
        <message>
            <source>'%1' no es un valor entero válido</source>
            <translation>'%1' non é un valor enteiro válido</translation>
        </message>
        <message>
            <source>SECCION UTIL DE ACERO  (Según nº de Barras en cm2)</source>
            <translation>SECCIÓN ÚTIL DE ACEIRO  (Segundo n.º de Barras en cm2)</translation>
        </message>
        <message>
            <source>Sec. cm2</source>
            <translation>Sec. cm2</translation>
        </message>
        <message>
            <source>Nº Barras</source>
            <translation>N.º Barras</translation>
        </message>
        <message>
            <source>Diam.mm</source>
            <translation>Diám.mm</translation>
        </message>
        <message>
            <source>Acero:</source>
            <translation>Aceiro:</translation>
        </message>
        <message>
            <source>ML+Esperas</source>
            <translation>ML+Esperas</translation>
        </message>
        <message>
            <source>%Despunte</source>
            <translation>%Despunte</translation>
        </message>
        <message>
            <source>Total ML</source>
            <translation>Total ML</translation>
        </message>
        <message>
            <source>Total Kg/Ud .</source>
            <translation>Total Kg/Ud .</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medición</translation>
        </message>
        <message>
            <source>Barras 6 m.</source>
            <translation>Barras 6 m.</translation>
        </message>
        <message>
            <source>Total Kgs.</source>
            <translation>Total Kgs.</translation>
        </message>
        <message>
            <source>Diam.</source>
            <comment>IDS_0</comment>
            <translation>Diám.</translation>
        </message>
        <message>
            <source>K/Ml</source>
            <translation>K/Ml</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Introduzca la longitud de las barras (ML)</source>
            <comment>IDS_62</comment>
            <translation>Introduza a lonxitude das barras (ML)</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <comment>IDS_63</comment>
            <translation>KUVO Construción</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Fuentes</name>
        <message>
            <source>No se encuentra %1.
Haga doble clic para elegir una imagen JPG.</source>
            <translation>Non se atopa %1.
Faga dobre clic para escoller unha imaxe JPG.</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 1&gt;</source>
            <translation>&lt;Escriba aquí o pé de páxina para as listaxes. Liña 1&gt;</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 2&gt;</source>
            <translation>&lt;Escriba aquí o pé de páxina para as listaxes. Liña 2&gt;</translation>
        </message>
        <message>
            <source>Configurar Pie de Página, Logo de Empresa y  Logo de Recibo</source>
            <translation>Configurar Pé de Páxina, Logo de Empresa e  Logo de Recibo</translation>
        </message>
        <message>
            <source>Logo de Empresa y Pie de página</source>
            <translation>Logo de Empresa e Pé de páxina</translation>
        </message>
        <message>
            <source>Logo de Recibo</source>
            <translation>Logo de Recibo</translation>
        </message>
        <message>
            <source>Márgenes</source>
            <translation>Marxes</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 250x150 píxeles.</source>
            <translation>Faga dobre clic sobre o logo para escoller un arquivo JPG.

O logo debe medir 250x150 píxeles.</translation>
        </message>
        <message>
            <source>Escriba aqui el pie de página para todos los listados:</source>
            <translation>Escriba aquí o pé de páxina para todas as listaxes:</translation>
        </message>
        <message>
            <source>Línea 1</source>
            <translation>Liña 1</translation>
        </message>
        <message>
            <source>Línea 2</source>
            <translation>Liña 2</translation>
        </message>
        <message>
            <source>Desactivar Logo Empresa, Recibo y Pie de Página</source>
            <translation>Desactivar Logo Empresa, Recibo e Pé de Páxina</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 100x300 píxeles.</source>
            <translation>Faga dobre clic sobre o logo para escoller un arquivo JPG.

O logo debe medir 100x300 píxeles.</translation>
        </message>
        <message>
            <source>Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones.</source>
            <translation>Introduza as marxes que desexa para a impresión de orzamentos e certificacións.</translation>
        </message>
        <message>
            <source>Margen Superior (mm)</source>
            <translation>Marxe Superior (mm)</translation>
        </message>
        <message>
            <source>Margen Inferior (mm)</source>
            <translation>Marxe Inferior (mm)</translation>
        </message>
        <message>
            <source>Haga doble clic para elegir el logo de la empresa.</source>
            <translation>Faga dobre clic para escoller o logo da empresa.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se han podido guardar los márgenes.</source>
            <translation>Non se puideron gardar as marxes.</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Abrir imagen</source>
            <translation>Abrir imaxe</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imaxe JPG (*.jpg)</translation>
        </message>
        <message>
            <source>No se puede leer la imagen %1.</source>
            <translation>Non se pode ler a imaxe %1.</translation>
        </message>
        <message>
            <source>No se puede guardar el logo en %1.</source>
            <translation>Non se pode gardar o logo en %1.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Menu</name>
        <message>
            <source>No se encuentra el archivo LogoEmpresa.jpg</source>
            <translation>Non se atopa o arquivo LogoEmpresa.jpg</translation>
        </message>
        <message>
            <source>No se encuentra el archivo LogoRecibo.jpg</source>
            <translation>Non se atopa o arquivo LogoRecibo.jpg</translation>
        </message>
        <message>
            <source>Impreso de Personal</source>
            <translation>Impreso de Persoal</translation>
        </message>
        <message>
            <source>Archivo de Perfil de Proyectos Vacio</source>
            <translation>Arquivo de Perfil de Proxectos Baleiro</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Este proxecto está a ser utilizado por outro usuario.</translation>
        </message>
        <message>
            <source>No existe un diagrama de Gantt para el proyecto actual. Debe generarlo primero. </source>
            <translation>Non existe un diagrama de Gantt para o proxecto actual. Debe xeralo primeiro. </translation>
        </message>
        <message>
            <source>Configurar Impresora</source>
            <translation>Configurar Impresora</translation>
        </message>
        <message>
            <source>No se ha seleccionado ningún módem o no se encontro ningun módem </source>
            <translation>Non se seleccionou ningún módem ou non se atopou ningún módem </translation>
        </message>
        <message>
            <source> compatible con la norma 1, 2 o 2.0</source>
            <translation> compatible coa norma 1, 2 ou 2.0</translation>
        </message>
        <message>
            <source>El manual no está disponible. Puede descargarlo en </source>
            <translation>O manual non está dispoñible. Pode descargalo en </translation>
        </message>
        <message>
            <source>No se ha encontrado el archivo </source>
            <translation>Non se atopou o arquivo </translation>
        </message>
        <message>
            <source>Debe rellenar todos los datos del campo.</source>
            <translation>Debe encher todos os datos do campo.</translation>
        </message>
        <message>
            <source>El valor introducido es inferior al mínimo previsto o superior al máximo previsto.</source>
            <translation>O valor introducido é inferior ao mínimo previsto ou superior ao máximo previsto.</translation>
        </message>
        <message>
            <source>El valor introducido no es una fecha válida.</source>
            <translation>O valor introducido non é unha data válida.</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad ...</source>
            <translation>Gardar Copia de Seguranza ...</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad ...</source>
            <translation>Restaurar Copia de Seguranza ...</translation>
        </message>
        <message>
            <source>Archivo de Obreros</source>
            <translation>Arquivo de Obreiros</translation>
        </message>
        <message>
            <source>Archivo de Clientes</source>
            <translation>Arquivo de Clientes</translation>
        </message>
        <message>
            <source>Archivo de Proveedores</source>
            <translation>Arquivo de Provedores</translation>
        </message>
        <message>
            <source>Archivo de Bancos</source>
            <translation>Arquivo de Bancos</translation>
        </message>
        <message>
            <source>Salir de Kuvo</source>
            <translation>Saír de Kuvo</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Proxecto</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orzamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orzamento FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Orzamento RÁPIDO</translation>
        </message>
        <message>
            <source>Certificaciones de Proyectos</source>
            <translation>Certificacións de Proxectos</translation>
        </message>
        <message>
            <source>Resumen de Facturas</source>
            <translation>Resumo de Facturas</translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <translation>Previsión e Proposta de Compras</translation>
        </message>
        <message>
            <source>Pedidos a Proveedores</source>
            <translation>Pedidos a Provedores</translation>
        </message>
        <message>
            <source>Albaranes de Proveedores</source>
            <translation>Albarás de Provedores</translation>
        </message>
        <message>
            <source>Facturas de Proveedores</source>
            <translation>Facturas de Provedores</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Almacéns</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Movimientos de Almacén</source>
            <translation>Movementos de Almacén</translation>
        </message>
        <message>
            <source>Stocks en Obra o Almacén</source>
            <translation>Existencias en Obra ou Almacén</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Control de Presenza</translation>
        </message>
        <message>
            <source>Impreso Presencia Personal</source>
            <translation>Impreso Presenza Persoal</translation>
        </message>
        <message>
            <source>Control de Planning</source>
            <translation>Control de Planificación</translation>
        </message>
        <message>
            <source>Control de Incentivos</source>
            <translation>Control de Incentivos</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Man de Obra</translation>
        </message>
        <message>
            <source>Comparativo de Materiales</source>
            <translation>Comparativo de Materiais</translation>
        </message>
        <message>
            <source>Comparativo Económico</source>
            <translation>Comparativo Económico</translation>
        </message>
        <message>
            <source>Control de Vencimientos</source>
            <translation>Control de Vencementos</translation>
        </message>
        <message>
            <source>Control de Pagos a Personal</source>
            <translation>Control de Pagamentos a Persoal</translation>
        </message>
        <message>
            <source>Cuenta de Resultados</source>
            <translation>Conta de Resultados</translation>
        </message>
        <message>
            <source>Cuentas Corrientes</source>
            <translation>Contas Correntes</translation>
        </message>
        <message>
            <source>Cuentas IVA e IRPF</source>
            <translation>Contas IVE e IRPF</translation>
        </message>
        <message>
            <source>Contrato de CompraVenta</source>
            <translation>Contrato de Compravenda</translation>
        </message>
        <message>
            <source>Contrato de Construcción</source>
            <translation>Contrato de Construción</translation>
        </message>
        <message>
            <source>Contrato de Cooperativa</source>
            <translation>Contrato de Cooperativa</translation>
        </message>
        <message>
            <source>Ley de Colegios Profesionales</source>
            <translation>Lei de Colexios Profesionais</translation>
        </message>
        <message>
            <source>Ley de Contratación</source>
            <translation>Lei de Contratación</translation>
        </message>
        <message>
            <source>Ley Ordenación de la Edificación</source>
            <translation>Lei de Ordenación da Edificación</translation>
        </message>
        <message>
            <source>Ley Seguridad y Salud</source>
            <translation>Lei de Seguridade e Saúde</translation>
        </message>
        <message>
            <source>Pliego Condiciones Generales</source>
            <translation>Prego de Condicións Xerais</translation>
        </message>
        <message>
            <source>Modelo Pliego de Condiciones</source>
            <translation>Modelo de Prego de Condicións</translation>
        </message>
        <message>
            <source>Modelo Seguridad y Salud</source>
            <translation>Modelo de Seguridade e Saúde</translation>
        </message>
        <message>
            <source>Tabla de Acero</source>
            <translation>Táboa de Aceiro</translation>
        </message>
        <message>
            <source>Configurar Pie de Página y Logos</source>
            <translation>Configurar Pé de Páxina e Logotipos</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Configurar País, Moneda y Precios...</source>
            <translation>Configurar País, Moeda e Prezos...</translation>
        </message>
        <message>
            <source>Castellano</source>
            <translation>Castelán</translation>
        </message>
        <message>
            <source>Catalán</source>
            <translation>Catalán</translation>
        </message>
        <message>
            <source>Euskera</source>
            <translation>Éuscaro</translation>
        </message>
        <message>
            <source>Gallego</source>
            <translation>Galego</translation>
        </message>
        <message>
            <source>Inglés</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Portugués</source>
            <translation>Portugués</translation>
        </message>
        <message>
            <source>Configurar Multiusuario...</source>
            <translation>Configurar Multiusuario...</translation>
        </message>
        <message>
            <source>Desactivar partes del Programa...</source>
            <translation>Desactivar partes do Programa...</translation>
        </message>
        <message>
            <source>Importación Bases de Datos (.bc3)</source>
            <translation>Importación Bases de Datos (.bc3)</translation>
        </message>
        <message>
            <source>Restaurar Datos Versión Anterior...</source>
            <translation>Restaurar Datos Versión Anterior...</translation>
        </message>
        <message>
            <source>Manual de Usuario</source>
            <translation>Manual de Usuario</translation>
        </message>
        <message>
            <source>Sabia que...</source>
            <translation>Sabía que...</translation>
        </message>
        <message>
            <source>Acerca de KUVO ...</source>
            <translation>Acerca de KUVO ...</translation>
        </message>
        <message>
            <source>&amp;Archivos</source>
            <translation>&amp;Arquivos</translation>
        </message>
        <message>
            <source>&amp;Cálculo Presupuestario</source>
            <translation>&amp;Cálculo Orzamentario</translation>
        </message>
        <message>
            <source>C&amp;ertificaciones</source>
            <translation>C&amp;ertificacións</translation>
        </message>
        <message>
            <source>C&amp;ompras</source>
            <translation>C&amp;ompras</translation>
        </message>
        <message>
            <source>A&amp;lmacenes</source>
            <translation>A&amp;lmacéns</translation>
        </message>
        <message>
            <source>&amp;Seguimiento de Obra</source>
            <translation>&amp;Seguimento de Obra</translation>
        </message>
        <message>
            <source>Se&amp;guimiento Económico</source>
            <translation>Se&amp;guimento Económico</translation>
        </message>
        <message>
            <source>&amp;Herramientas</source>
            <translation>&amp;Ferramentas</translation>
        </message>
        <message>
            <source>Con&amp;tratos</source>
            <translation>Con&amp;tratos</translation>
        </message>
        <message>
            <source>&amp;Leyes y Normativas</source>
            <translation>&amp;Leis e Normativas</translation>
        </message>
        <message>
            <source>Configurar &amp;Idioma</source>
            <translation>Configurar &amp;Idioma</translation>
        </message>
        <message>
            <source>A&amp;yuda</source>
            <translation>A&amp;xuda</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Preview</name>
        <message>
            <source>Vista Preliminar</source>
            <translation>Vista Preliminar</translation>
        </message>
        <message>
            <source>Primera página del listado</source>
            <translation>Primeira páxina da listaxe</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Páxina anterior</translation>
        </message>
        <message>
            <source>Página siguiente</source>
            <translation>Páxina seguinte</translation>
        </message>
        <message>
            <source>Ultima página del listado</source>
            <translation>Última páxina da listaxe</translation>
        </message>
        <message>
            <source>Zoom para aumentar</source>
            <translation>Zoom para aumentar</translation>
        </message>
        <message>
            <source>Zoom para alejar</source>
            <translation>Zoom para afastar</translation>
        </message>
        <message>
            <source>Página Completa</source>
            <translation>Páxina Completa</translation>
        </message>
        <message>
            <source>Zoom al 100%</source>
            <translation>Zoom ao 100%</translation>
        </message>
        <message>
            <source>Ancho de ventana</source>
            <translation>Largura da xanela</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Listado</source>
            <translation>Imprimir Listaxe</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Enviar Listado por email</source>
            <translation>Enviar Listaxe por correo-e</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Enviar Listado por Fax</source>
            <translation>Enviar Listaxe por Fax</translation>
        </message>
        <message>
            <source>Exportar a Pdf</source>
            <translation>Exportar a Pdf</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Exportar a Texto</source>
            <translation>Exportar a Texto</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Guardar listado</source>
            <translation>Gardar listaxe</translation>
        </message>
        <message>
            <source>Guardar Fichero Fax</source>
            <translation>Gardar Ficheiro Fax</translation>
        </message>
        <message>
            <source>Guarda el Fax para adjuntar a otro envío</source>
            <translation>Garda o Fax para anexalo a outro envío</translation>
        </message>
        <message>
            <source>Guardar Fichero Pdf</source>
            <translation>Gardar Ficheiro Pdf</translation>
        </message>
        <message>
            <source>Guardar Fichero Excel</source>
            <translation>Gardar Ficheiro Excel</translation>
        </message>
        <message>
            <source>Guardar Fichero Html</source>
            <translation>Gardar Ficheiro Html</translation>
        </message>
        <message>
            <source>Guardar Fichero Texto</source>
            <translation>Gardar Ficheiro Texto</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Saír</translation>
        </message>
        <message>
            <source>Salir Vista Preliminar</source>
            <translation>Saír da Vista Preliminar</translation>
        </message>
        <message>
            <source>Generando Informe, Espere por favor...</source>
            <translation>Xerando Informe, Agarde por favor...</translation>
        </message>
        <message>
            <source>Página: </source>
            <translation>Páxina: </translation>
        </message>
        <message>
            <source> de </source>
            <translation> de </translation>
        </message>
        <message>
            <source>Impresión </source>
            <translation>Impresión </translation>
        </message>
        <message>
            <source>Vista: +Zoom Página</source>
            <translation>Vista: +Zoom Páxina</translation>
        </message>
        <message>
            <source>Vista: -Zoom Página</source>
            <translation>Vista: -Zoom Páxina</translation>
        </message>
        <message>
            <source>Vista: Página Completa</source>
            <translation>Vista: Páxina Completa</translation>
        </message>
        <message>
            <source>Vista: Página 100%</source>
            <translation>Vista: Páxina 100%</translation>
        </message>
        <message>
            <source>Vista: Ancho de Ventana</source>
            <translation>Vista: Largura da Xanela</translation>
        </message>
        <message>
            <source>Imprimiendo el listado...</source>
            <translation>Imprimindo a listaxe...</translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>Non se atopou ningún servizo de correo instalado no sistema.</translation>
        </message>
        <message>
            <source>Fichero adjunto en formato Pdf. </source>
            <translation>Ficheiro anexo en formato Pdf. </translation>
        </message>
        <message>
            <source>Puede descargar el visor gratuitamente en </source>
            <translation>Pode descargar o visor de balde en </translation>
        </message>
        <message>
            <source>Exportando el listado...</source>
            <translation>Exportando a listaxe...</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Gardar como</translation>
        </message>
        <message>
            <source>No se puede guardar el listado como documento de fax: el servicio de fax no está disponible en esta instalación.</source>
            <translation>Non se pode gardar a listaxe como documento de fax: o servizo de fax non está dispoñible nesta instalación.</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Documentos Acrobat Reader (pdf)</translation>
        </message>
        <message>
            <source>Documentos HTML</source>
            <translation>Documentos HTML</translation>
        </message>
        <message>
            <source>Microsoft Excel</source>
            <translation>Microsoft Excel</translation>
        </message>
        <message>
            <source>Imagen JPEG</source>
            <translation>Imaxe JPEG</translation>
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
            <translation>Documento de texto</translation>
        </message>
        <message>
            <source>Imagen BMP</source>
            <translation>Imaxe BMP</translation>
        </message>
        <message>
            <source>Documento de Fax </source>
            <translation>Documento de Fax </translation>
        </message>
        <message>
            <source>Listado guardado en «%1».</source>
            <translation>Listaxe gardada en «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TTipForm</name>
        <message>
            <source>Sabia que ...</source>
            <translation>Sabía que ...</translation>
        </message>
        <message>
            <source>   Sabia que ...</source>
            <translation>   Sabía que ...</translation>
        </message>
        <message>
            <source>No mostrar más ayudas al iniciar el programa</source>
            <translation>Non mostrar máis axudas ao iniciar o programa</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
        <message>
            <source>«%1» no tiene los campos id y Texto.</source>
            <translation>«%1» non ten os campos id e Texto.</translation>
        </message>
        <message>
            <source>No se pueden mostrar las ayudas.</source>
            <translation>Non se poden mostrar as axudas.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfProgressDialog</name>
        <message>
            <source>Procesando...</source>
            <translation>Procesando...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfSendFax</name>
        <message>
            <source>Introduzca los datos necesarios para el envio del fax</source>
            <translation>Introduza os datos necesarios para o envío do fax</translation>
        </message>
        <message>
            <source>Comunicado:</source>
            <translation>Comunicado:</translation>
        </message>
        <message>
            <source>Enviar Fax</source>
            <translation>Enviar Fax</translation>
        </message>
        <message>
            <source>Datos Fax</source>
            <translation>Datos Fax</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Vista Previa</translation>
        </message>
        <message>
            <source>Adjuntar</source>
            <translation>Anexar</translation>
        </message>
        <message>
            <source>Adjuntar Fax</source>
            <translation>Anexar Fax</translation>
        </message>
        <message>
            <source>Utilizar portada en el fax</source>
            <translation>Utilizar portada no fax</translation>
        </message>
        <message>
            <source>Imprimir resguardo de fax</source>
            <translation>Imprimir resgardo de fax</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urxente</translation>
        </message>
        <message>
            <source>Para Revisar</source>
            <translation>Para Revisar</translation>
        </message>
        <message>
            <source>Comentarios</source>
            <translation>Comentarios</translation>
        </message>
        <message>
            <source>Responder</source>
            <translation>Responder</translation>
        </message>
        <message>
            <source>Reciclar</source>
            <translation>Reciclar</translation>
        </message>
        <message>
            <source>Enviar</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Portada</source>
            <translation>Portada</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Guardar fax para envio posterior</source>
            <translation>Gardar fax para envío posterior</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Para:</source>
            <translation>Para:</translation>
        </message>
        <message>
            <source>de:</source>
            <translation>de:</translation>
        </message>
        <message>
            <source>Fax:</source>
            <translation>Fax:</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Páxinas:</translation>
        </message>
        <message>
            <source>Teléfono:</source>
            <translation>Teléfono:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Asunto:</source>
            <translation>Asunto:</translation>
        </message>
        <message>
            <source>Informe actividad</source>
            <translation>Informe actividade</translation>
        </message>
        <message>
            <source>Hora:</source>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>No ha introducido el numero de fax.</source>
            <comment>IDS_31</comment>
            <translation>Non introduciu o número de fax.</translation>
        </message>
        <message>
            <source>El número de fax sólo puede contener los caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</source>
            <comment>IDS_32</comment>
            <translation>O número de fax só pode conter os caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</translation>
        </message>
        <message>
            <source>Finalizado: </source>
            <comment>IDS_18</comment>
            <translation>Finalizado: </translation>
        </message>
        <message>
            <source>El fax se envío correctamente.</source>
            <comment>IDS_17</comment>
            <translation>O fax enviouse correctamente.</translation>
        </message>
        <message>
            <source>Guardar Fax</source>
            <translation>Gardar Fax</translation>
        </message>
        <message>
            <source>Archivos Fax (*.tif)</source>
            <translation>Arquivos Fax (*.tif)</translation>
        </message>
        <message>
            <source>Página </source>
            <comment>IDS_41</comment>
            <translation>Páxina </translation>
        </message>
        <message>
            <source> de </source>
            <comment>IDS_42</comment>
            <translation> de </translation>
        </message>
        <message>
            <source>De:</source>
            <translation>De:</translation>
        </message>
        <message>
            <source>Telf:</source>
            <translation>Tfno.:</translation>
        </message>
        <message>
            <source>Para revisar</source>
            <translation>Para revisar</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Hojas</source>
            <translation>Follas</translation>
        </message>
        <message>
            <source>Duración</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Identificación</source>
            <translation>Identificación</translation>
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
        <name>kuvo::db::Dataset</name>
        <message>
            <source>Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos actuales: revíselos antes de cambiarlos.</source>
            <translation>Outro usuario modificou este rexistro mentres se mostraba. Agora amósanse os seus datos actuais: revíseos antes de cambialos.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::KeylessDataset</name>
        <message>
            <source>Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista.</source>
            <translation>Outro usuario modificou ou eliminou este rexistro. Volva abrir a lista.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::SqlDataset</name>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha á que intenta acceder foi eliminada ou modificada por outro usuario. Probe de novo. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::Listado</name>
        <message>
            <source>Comparativo de Mano de Obra. </source>
            <translation>Comparativo de Man de Obra. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Capítulo:</source>
            <translation>Capítulo:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>TOTAL CAPÍTULO: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormHorasTareas</name>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Ver en pantalla únicamente el capítulo seleccionado</source>
            <translation>Ver en pantalla unicamente o capítulo seleccionado</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Ver o detalle dos traballos realizados</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Ver o detalle de traballos realizados...</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlIncentivos</name>
        <message>
            <source>Control de Incentivos</source>
            <translation>Control de Incentivos</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Control de incentivos. </source>
            <translation>Control de incentivos. </translation>
        </message>
        <message>
            <source>Criterio de selección: </source>
            <translation>Criterio de selección: </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation type="vanished"> Prezos Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation type="vanished">€, AX = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation type="vanished">€, PE = </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation type="vanished">Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation type="vanished">Operación</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation type="vanished">Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation type="vanished">Horas Empregadas</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation type="vanished">Incentivos</translation>
        </message>
        <message>
            <source>OP </source>
            <translation type="vanished">OP </translation>
        </message>
        <message>
            <source>AY </source>
            <translation type="vanished">AX </translation>
        </message>
        <message>
            <source>PE </source>
            <translation type="vanished">PE </translation>
        </message>
        <message>
            <source>Total </source>
            <translation type="vanished">Total </translation>
        </message>
        <message>
            <source>Capítulo:</source>
            <translation>Capítulo:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>TOTAL CAPÍTULO: </translation>
        </message>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>TOTAL PROXECTO: </translation>
        </message>
        <message>
            <source>* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora</source>
            <translation>* Incentivos = (Horas Concedidas - Horas Empregadas) * 0.7 * Prezo hora</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresencia</name>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presenza</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Horas Extras</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totais</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Control de Presenza</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obreiro</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viaxes</translation>
        </message>
        <message>
            <source>H. Falta</source>
            <translation>H. Falta</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresenciaObrero</name>
        <message>
            <source>TOTAL OBRERO:</source>
            <translation>TOTAL OBREIRO:</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <comment>IDS_0</comment>
            <translation>Obreiro: </translation>
        </message>
        <message>
            <source>Categoría: </source>
            <comment>IDS_1</comment>
            <translation>Categoría: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresenciaProyecto</name>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>TOTAL PROXECTO:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Proxecto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresencia</name>
        <message>
            <source>Resumen de Presencia</source>
            <translation>Resumo de Presenza</translation>
        </message>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>TOTAL PROXECTO:</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>H. Extras</source>
            <translation>H. Extras</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viaxes</translation>
        </message>
        <message>
            <source>T.Horas</source>
            <translation>T.Horas</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <translation>T.Importe</translation>
        </message>
        <message>
            <source>H. Falta</source>
            <translation>H. Falta</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Proxecto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaProyecto</name>
        <message>
            <source>Obrero</source>
            <translation>Obreiro</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaReferencias</name>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraConsumos</name>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Man de Obra</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Previsto</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Consumido</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Produtividade e Incidencias</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fin?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Horas perdidas</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Si</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraIncidencias</name>
        <message>
            <source>Incidencias</source>
            <translation>Incidencias</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Consumido</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Productividad</source>
            <translation>Produtividade</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fin?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Horas perdidas</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Si</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObImpresoPersonal</name>
        <message>
            <source>CONTROL PERSONAL</source>
            <translation>CONTROL PERSOAL</translation>
        </message>
        <message>
            <source>Control de Personal</source>
            <translation>Control de Persoal</translation>
        </message>
        <message>
            <source>Categoría: ___________</source>
            <translation>Categoría: ___________</translation>
        </message>
        <message>
            <source>Trabajador: ________________________________________</source>
            <translation>Traballador: ________________________________________</translation>
        </message>
        <message>
            <source>NIF: ________________</source>
            <translation>NIF: ________________</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>E/S AM</source>
            <translation>E/S AM</translation>
        </message>
        <message>
            <source>E/S PM</source>
            <translation>E/S PM</translation>
        </message>
        <message>
            <source>NºHoras</source>
            <translation>NºHoras</translation>
        </message>
        <message>
            <source>P.Hora</source>
            <translation>P.Hora</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>H.Extras</source>
            <translation>H.Extras</translation>
        </message>
        <message>
            <source>T.Faltas</source>
            <translation>T.Faltas</translation>
        </message>
        <message>
            <source>TOTALES:</source>
            <translation>TOTAIS:</translation>
        </message>
        <message>
            <source>Vº.Bº. Jefe de Obra</source>
            <translation>Visto e prace Xefe de Obra</translation>
        </message>
        <message>
            <source>Vº.Bº. Facultativo</source>
            <translation>Visto e prace Facultativo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaBuscar</name>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Todos os obreiros &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proyectos &gt;</source>
            <translation>&lt; Todos os proxectos &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las referencias &gt;</source>
            <translation>&lt; Todas as referencias &gt;</translation>
        </message>
        <message>
            <source>Selección de Fichas de Presencia</source>
            <translation>Selección de fichas de presenza</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aquí os criterios de selección que desexe.</translation>
        </message>
        <message>
            <source>Obrero:</source>
            <translation>Obreiro:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <translation>Referencia:</translation>
        </message>
        <message>
            <source>Click para seleccionar un obrero concreto</source>
            <translation>Prema para seleccionar un obreiro concreto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Click para seleccionar una referencia concreta</source>
            <translation>Prema para seleccionar unha referencia concreta</translation>
        </message>
        <message>
            <source>Conjunto de Fichas de Presencia. Fecha Inicial y Final...</source>
            <translation>Conxunto de fichas de presenza. Data inicial e final...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>O proxecto seleccionado non ten un diagrama de Gantt asociado.</translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto</source>
            <translation>Debe seleccionar un proxecto</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo.</source>
            <translation>Debe escoller un criterio de selección como mínimo.</translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto: la fecha final no puede ser anterior a la inicial.</source>
            <translation>O intervalo de datas non é correcto: a data final non pode ser anterior á inicial.</translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Todos os obreiros</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <translation>Obreiro: </translation>
        </message>
        <message>
            <source>. Todos los proyectos</source>
            <translation>. Todos os proxectos</translation>
        </message>
        <message>
            <source>. Proyecto: </source>
            <translation>. Proxecto: </translation>
        </message>
        <message>
            <source>. Todas las referencias</source>
            <translation>. Todas as referencias</translation>
        </message>
        <message>
            <source>. Referencia: </source>
            <translation>. Referencia: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaControl</name>
        <message>
            <source>Obrero:</source>
            <translation>Obreiro:</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Categoría:</translation>
        </message>
        <message>
            <source>NIF:</source>
            <translation>NIF:</translation>
        </message>
        <message>
            <source>P. Hora:</source>
            <translation>P. hora:</translation>
        </message>
        <message>
            <source>P. H. Extra:</source>
            <translation>P. H. extra:</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Pulse este botón para modificar la ficha del obrero</source>
            <translation>Prema este botón para modificar a ficha do obreiro</translation>
        </message>
        <message>
            <source>Ficha</source>
            <translation>Ficha</translation>
        </message>
        <message>
            <source>Descripción de obrero y proyecto</source>
            <translation>Descrición de obreiro e proxecto</translation>
        </message>
        <message>
            <source>Horas de Presencia (Diu. o Noc.)</source>
            <translation>Horas de presenza (Diur. ou Noct.)</translation>
        </message>
        <message>
            <source>Horas Extras (Lab. o Fest.)</source>
            <translation>Horas extras (Lab. ou Fest.)</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viaxes</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totais</translation>
        </message>
        <message>
            <source>Faltas de asistencia</source>
            <translation>Faltas de asistencia</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacións</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obreiro</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>Ent./Saí. AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>Ent./Saí. PM</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Nº horas</translation>
        </message>
        <message>
            <source>D/N</source>
            <translation>D/N</translation>
        </message>
        <message>
            <source>P. Hora</source>
            <translation>P. hora</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Saí. HE</translation>
        </message>
        <message>
            <source>L/F</source>
            <translation>L/F</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. horas</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. importe</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Todos los obreros. Todos los proyectos. Todas las referencias.</source>
            <translation>Todos os obreiros. Todos os proxectos. Todas as referencias.</translation>
        </message>
        <message>
            <source>Control de Presencia. De %1 a %2. %3</source>
            <translation>Control de Presenza. De %1 a %2. %3</translation>
        </message>
        <message>
            <source>No existen fichas de presencia para modificar en el archivo.</source>
            <translation>Non existen fichas de presenza para modificar no arquivo.</translation>
        </message>
        <message>
            <source>Quiere borrar la ficha de presencia seleccionada?</source>
            <translation>Quere borrar a ficha de presenza seleccionada?</translation>
        </message>
        <message>
            <source>No se ha podido borrar la ficha de presencia: %1</source>
            <translation>Non se puido borrar a ficha de presenza: %1</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaFicha</name>
        <message>
            <source>Accidente</source>
            <translation>Accidente</translation>
        </message>
        <message>
            <source>Enfermedad</source>
            <translation>Enfermidade</translation>
        </message>
        <message>
            <source>Festividad</source>
            <translation>Festividade</translation>
        </message>
        <message>
            <source>Justificada</source>
            <translation>Xustificada</translation>
        </message>
        <message>
            <source>Sin justificar</source>
            <translation>Sen xustificar</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obreiro</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Horas Presencia</source>
            <translation>Horas presenza</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>Ent./Saí. AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>Ent./Saí. PM</translation>
        </message>
        <message>
            <source>Diu. / Noc.</source>
            <translation>Diur. / Noct.</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Nº horas</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Prezo hora</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Horas extras</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Saí. HE</translation>
        </message>
        <message>
            <source>Lab. / Fest.</source>
            <translation>Lab. / Fest.</translation>
        </message>
        <message>
            <source>Nº H. Extras</source>
            <translation>Nº H. extras</translation>
        </message>
        <message>
            <source>P. H. Extra</source>
            <translation>P. H. extra</translation>
        </message>
        <message>
            <source>Desplazamientos y viajes</source>
            <translation>Desprazamentos e viaxes</translation>
        </message>
        <message>
            <source>Nº H. Viajes</source>
            <translation>Nº H. viaxes</translation>
        </message>
        <message>
            <source>Absentismo</source>
            <translation>Absentismo</translation>
        </message>
        <message>
            <source>Tipo de Falta</source>
            <translation>Tipo de falta</translation>
        </message>
        <message>
            <source>Nº H. Falta</source>
            <translation>Nº H. falta</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacións</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de presencia del obrero</source>
            <translation>Escriba aquí a información sobre a ficha de presenza do obreiro</translation>
        </message>
        <message>
            <source>Seleccionar obrero</source>
            <translation>Seleccionar obreiro</translation>
        </message>
        <message>
            <source>Seleccionar proyecto</source>
            <translation>Seleccionar proxecto</translation>
        </message>
        <message>
            <source>Seleccionar referencia</source>
            <translation>Seleccionar referencia</translation>
        </message>
        <message>
            <source>Ficha de presencia creada</source>
            <translation>Ficha de presenza creada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Creando Fichas de Presencia...</source>
            <translation>Creando fichas de presenza...</translation>
        </message>
        <message>
            <source>Editando Ficha de Presencia...</source>
            <translation>Editando ficha de presenza...</translation>
        </message>
        <message>
            <source>Consultando Ficha de Presencia...</source>
            <translation>Consultando ficha de presenza...</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>O proxecto seleccionado non ten un diagrama de Gantt asociado.</translation>
        </message>
        <message>
            <source>Debe indicar los datos de obrero, proyecto y referencia de proyecto.</source>
            <translation>Debe indicar os datos de obreiro, proxecto e referencia de proxecto.</translation>
        </message>
        <message>
            <source>Como mínimo, una de las cifras de horas debe tener un valor superior a cero.</source>
            <translation>Como mínimo, unha das cifras de horas debe ter un valor superior a cero.</translation>
        </message>
        <message>
            <source>Los datos de horas no permiten valores negativos.</source>
            <translation>Os datos de horas non permiten valores negativos.</translation>
        </message>
        <message>
            <source>El valor del precio hora debe ser mayor o igual a cero.</source>
            <translation>O valor do prezo hora debe ser maior ou igual a cero.</translation>
        </message>
        <message>
            <source>Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.</source>
            <translation>Xa existe unha ficha de presenza con estes datos de data, obreiro, proxecto e referencia.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha de presencia: %1</source>
            <translation>Non se puido gardar a ficha de presenza: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaIncentivos</name>
        <message>
            <source>Preparando cifras de incentivos... </source>
            <translation>Preparando cifras de incentivos... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los incentivos. </source>
            <translation>O proxecto actual non ten un diagrama de Gantt asociado. Debe xeralo antes de poder analizar os incentivos. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Só pode seleccionar aqueles proxectos que teñan un diagrama de Gantt asociado. </translation>
        </message>
        <message>
            <source>Control de incentivos. Todos los capítulos. </source>
            <translation>Control de incentivos. Todos os capítulos. </translation>
        </message>
        <message>
            <source>Control de incentivos. Capítulo: </source>
            <translation>Control de incentivos. Capítulo: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>Non hai tarefas das que ver o detalle de traballos realizados. </translation>
        </message>
        <message>
            <source>Precios hora: </source>
            <translation>Prezos hora: </translation>
        </message>
        <message>
            <source>OP = </source>
            <translation>OP = </translation>
        </message>
        <message>
            <source>AY = </source>
            <translation>AX = </translation>
        </message>
        <message>
            <source>PE = </source>
            <translation>PE = </translation>
        </message>
        <message>
            <source>Incentivo = Horas ahorradas * 0.7 * Precio Hora</source>
            <translation>Incentivo = Horas aforradas * 0.7 * Prezo Hora</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Empregadas</translation>
        </message>
        <message>
            <source>Horas Ahorradas</source>
            <translation>Horas Aforradas</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentivos</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AX</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Horas</translation>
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
            <translation>Listaxes de Presenza</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
        <message>
            <source>Control de Presencia por Obrero</source>
            <translation>Control de Presenza por Obreiro</translation>
        </message>
        <message>
            <source>Control de Presencia por Proyecto</source>
            <translation>Control de Presenza por Proxecto</translation>
        </message>
        <message>
            <source>Resumen por Proyecto</source>
            <translation>Resumo por Proxecto</translation>
        </message>
        <message>
            <source>Resumen por Referencias</source>
            <translation>Resumo por Referencias</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opcións:</translation>
        </message>
        <message>
            <source>Semanal</source>
            <comment>IDS_8</comment>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Quincenal</source>
            <comment>IDS_18</comment>
            <translation>Quincenal</translation>
        </message>
        <message>
            <source>Mensual</source>
            <comment>IDS_13</comment>
            <translation>Mensual</translation>
        </message>
        <message>
            <source>Referencias</source>
            <comment>IDS_31</comment>
            <translation>Referencias</translation>
        </message>
        <message>
            <source>Imprimir Observaciones</source>
            <translation>Imprimir Observacións</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Control de Presencia.</source>
            <comment>IDS_6</comment>
            <translation>Control de Presenza.</translation>
        </message>
        <message>
            <source>Criterio de selección:</source>
            <comment>IDS_7</comment>
            <translation>Criterio de selección:</translation>
        </message>
        <message>
            <source>Semana:</source>
            <comment>IDS_9</comment>
            <translation>Semana:</translation>
        </message>
        <message>
            <source>Total Semana:</source>
            <comment>IDS_12</comment>
            <translation>Total Semana:</translation>
        </message>
        <message>
            <source>Quincena:</source>
            <comment>IDS_19</comment>
            <translation>Quincena:</translation>
        </message>
        <message>
            <source>Total Quincena:</source>
            <comment>IDS_22</comment>
            <translation>Total Quincena:</translation>
        </message>
        <message>
            <source>Mes:</source>
            <comment>IDS_14</comment>
            <translation>Mes:</translation>
        </message>
        <message>
            <source>Total Mes:</source>
            <comment>IDS_17</comment>
            <translation>Total Mes:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_33</comment>
            <translation>Referencia:</translation>
        </message>
        <message>
            <source>Total Referencia:</source>
            <comment>IDS_34</comment>
            <translation>Total Referencia:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObra</name>
        <message>
            <source>Obteniendo cifras de Mano de Obra... </source>
            <translation>Obtendo cifras de Man de Obra... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. </source>
            <translation>O proxecto actual non ten un diagrama de Gantt asociado. </translation>
        </message>
        <message>
            <source>Debe generarlo antes de poder analizar la Mano de Obra. </source>
            <translation>Debe xeralo antes de poder analizar a Man de Obra. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Só pode seleccionar aqueles proxectos que teñan un diagrama de Gantt asociado. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Todos los capítulos. </source>
            <translation>Comparativo de Man de Obra. Todos os capítulos. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Capítulo: </source>
            <translation>Comparativo de Man de Obra. Capítulo: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>Non hai tarefas das que ver o detalle de traballos realizados. </translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidencias</translation>
        </message>
        <message>
            <source>Haga click aquí para ver o modificar incidencias y/o el estado del capítulo</source>
            <translation>Prema aquí para ver ou modificar incidencias e/ou o estado do capítulo</translation>
        </message>
        <message>
            <source>Horas y Días Previstos</source>
            <translation>Horas e Días Previstos</translation>
        </message>
        <message>
            <source>Horas y Días Empleados</source>
            <translation>Horas e Días Empregados</translation>
        </message>
        <message>
            <source>Tiempo Consumido</source>
            <translation>Tempo Consumido</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Produtividade e Incidencias</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AX</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Horas</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>% Horas</source>
            <translation>% Horas</translation>
        </message>
        <message>
            <source>% Días</source>
            <translation>% Días</translation>
        </message>
        <message>
            <source>Finalizado?</source>
            <translation>Finalizado?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>T. Perdidas</source>
            <translation>T. Perdidas</translation>
        </message>
        <message>
            <source>Velocidad de trabajo: Muy Buena (v &gt;= 85 color verde), Buena (85 &gt; v &gt;= 75 amarillo), Deficiente (75 &gt; v rojo)</source>
            <translation>Velocidade de traballo: Moi Boa (v &gt;= 85 cor verde), Boa (85 &gt; v &gt;= 75 amarelo), Deficiente (75 &gt; v vermello)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraFicha</name>
        <message>
            <source>Editando incidencias y estado de finalización... </source>
            <translation>Editando incidencias e estado de finalización... </translation>
        </message>
        <message>
            <source>Consultando incidencias y estado de finalización... </source>
            <translation>Consultando incidencias e estado de finalización... </translation>
        </message>
        <message>
            <source>Escriba aquí la información relacionada con las incidencias</source>
            <translation>Escriba aquí a información relacionada coas incidencias</translation>
        </message>
        <message>
            <source>Nº de Horas</source>
            <translation>Nº de Horas</translation>
        </message>
        <message>
            <source>Absentismo (ABS)</source>
            <translation>Absentismo (ABS)</translation>
        </message>
        <message>
            <source>Paro por falta de material (PFM)</source>
            <translation>Paro por falta de material (PFM)</translation>
        </message>
        <message>
            <source>Cambios de unidad de trabajo (CUT)</source>
            <translation>Cambios de unidade de traballo (CUT)</translation>
        </message>
        <message>
            <source>Esperas de asignación de trabajo (EAT)</source>
            <translation>Esperas de asignación de traballo (EAT)</translation>
        </message>
        <message>
            <source>Falta de suministro eléctrico (FSE)</source>
            <translation>Falta de subministración eléctrica (FSE)</translation>
        </message>
        <message>
            <source>Paro por inclemencias del tiempo (PIT)</source>
            <translation>Paro por inclemencias do tempo (PIT)</translation>
        </message>
        <message>
            <source>Total Horas Perdidas</source>
            <translation>Total Horas Perdidas</translation>
        </message>
        <message>
            <source>Tarea Finalizada</source>
            <translation>Tarefa Finalizada</translation>
        </message>
        <message>
            <source>Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v &lt; 75).</source>
            <translation>Marcar unha tarefa como finalizada dá a súa velocidade de traballo, que di se o rendemento da man de obra é bo (v = 100), normal (v = 75) ou deficiente (v &lt; 75).</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Tarea no localizada. No se pueden mostrar las incidencias. </source>
            <translation>Tarefa non localizada. Non se poden mostrar as incidencias. </translation>
        </message>
        <message>
            <source>No puede indicar valores negativos en ninguno de los apartados. </source>
            <translation>Non pode indicar valores negativos en ningún dos apartados. </translation>
        </message>
        <message>
            <source>No se han podido guardar las incidencias: %1</source>
            <translation>Non se puideron gardar as incidencias: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraListados</name>
        <message>
            <source>Listados de Comparativo de Mano de Obra</source>
            <translation>Listaxes de Comparativo de Man de Obra</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Man de Obra</translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidencias</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::gantt::TimeBar</name>
        <message>
            <source>Años y meses.</source>
            <translation>Anos e meses.</translation>
        </message>
        <message>
            <source>Meses y semanas.</source>
            <translation>Meses e semanas.</translation>
        </message>
        <message>
            <source>Meses y dias.</source>
            <translation>Meses e días.</translation>
        </message>
    </context>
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
        <name>kuvo::office::DataPacket</name>
        <message>
            <source>está vacío</source>
            <translation>está baleiro</translation>
        </message>
        <message>
            <source>no contiene ningún elemento</source>
            <translation>non contén ningún elemento</translation>
        </message>
        <message>
            <source>no es un paquete de datos (el elemento raíz es «%1»)</source>
            <translation>non é un paquete de datos (o elemento raíz é «%1»)</translation>
        </message>
        <message>
            <source>las filas llegan antes que la lista de campos</source>
            <translation>as filas chegan antes que a lista de campos</translation>
        </message>
        <message>
            <source>no tiene la sección METADATA con la lista de campos</source>
            <translation>non ten a sección METADATA coa lista de campos</translation>
        </message>
        <message>
            <source>El paquete de datos</source>
            <translation>O paquete de datos</translation>
        </message>
        <message>
            <source>, línea %1</source>
            <translation>, liña %1</translation>
        </message>
        <message>
            <source>un campo no tiene nombre (attrname)</source>
            <translation>un campo non ten nome (attrname)</translation>
        </message>
        <message>
            <source>la lista de campos está vacía</source>
            <translation>a lista de campos está baleira</translation>
        </message>
        <message>
            <source>fila %1, campo «%2»: «%3» no es un valor de tipo %4</source>
            <translation>fila %1, campo «%2»: «%3» non é un valor de tipo %4</translation>
        </message>
        <message>
            <source>No se encuentra el archivo «%1».</source>
            <translation>Non se atopa o arquivo «%1».</translation>
        </message>
        <message>
            <source>No se puede abrir el archivo «%1»: %2.</source>
            <translation>Non se pode abrir o arquivo «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>Non se pode escribir o ficheiro «%1»: %2.</translation>
        </message>
        <message>
            <source>una fila no está bien formada</source>
            <translation>unha fila non está ben formada</translation>
        </message>
    </context>
    <context>
        <name>kuvo::office::Workbook</name>
        <message>
            <source>El libro «%1» tiene más de %2 celdas: no se puede leer.</source>
            <translation>O libro «%1» ten máis de %2 celas: non se pode ler.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::GeneracionPlan</name>
        <message>
            <source>Duración mínima de la OBRA</source>
            <translation>Duración mínima da OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <translation>Duración prevista da OBRA</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <translation>Duración máxima da OBRA</translation>
        </message>
        <message>
            <source>Debe indicar un nº de obreros o un nº de días y calcular la planificación</source>
            <translation>Debe indicar un nº de obreiros ou un nº de días e calcular a planificación</translation>
        </message>
        <message>
            <source>antes de visualizar el gráfico de las tareas a realizar. </source>
            <translation>antes de visualizar o gráfico das tarefas que realizar. </translation>
        </message>
        <message>
            <source>Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? </source>
            <translation>Xa existe un diagrama de gantt deste proxecto. Quere xeralo de novo? </translation>
        </message>
        <message>
            <source>Generando diagrama de Gantt...</source>
            <translation>Xerando diagrama de Gantt...</translation>
        </message>
        <message>
            <source>No se ha podido generar el planning; el planning anterior se conserva.</source>
            <translation>Non se puido xerar o planning; consérvase o planning anterior.</translation>
        </message>
        <message>
            <source>El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos filas (capítulos o unidades de obra) y genérelo de nuevo.</source>
            <translation>O planning necesitaría %1 tarefas e un planning admite como máximo %2. Amose un nivel con menos filas (capítulos ou unidades de obra) e xéreo de novo.</translation>
        </message>
        <message>
            <source>Este capítulo no está contemplado. </source>
            <translation>Este capítulo non está contemplado. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDesplazarCapUObra</name>
        <message>
            <source>Nueva fecha de inicio de capítulo o unidad de obra</source>
            <translation>Nova data de inicio de capítulo ou unidade de obra</translation>
        </message>
        <message>
            <source>Seleccione una nueva fecha de inicio </source>
            <translation>Seleccione unha nova data de inicio </translation>
        </message>
        <message>
            <source>Nueva fecha de inicio:</source>
            <translation>Nova data de inicio:</translation>
        </message>
        <message>
            <source>Desplazar todos los capítulos con fecha de inicio igual o mayor</source>
            <translation>Desprazar todos os capítulos con data de inicio igual ou maior</translation>
        </message>
        <message>
            <source>Con esta opción, el proceso recalculará también la fecha de inicio de</source>
            <translation>Con esta opción, o proceso recalculará tamén a data de inicio de</translation>
        </message>
        <message>
            <source>todas las tareas posteriores a la que se le aplica el cambio de fecha.</source>
            <translation>todas as tarefas posteriores á que recibe o cambio de data.</translation>
        </message>
        <message>
            <source>NO desplazar los capítulos con fecha de inicio igual o mayor</source>
            <translation>NON desprazar os capítulos con data de inicio igual ou maior</translation>
        </message>
        <message>
            <source>Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que</source>
            <translation>Só se cambiará a data de inicio do capítulo ou unidade de obra que</translation>
        </message>
        <message>
            <source>ha seleccionado.</source>
            <translation>seleccionou.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDiagramaGantt</name>
        <message>
            <source>Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. </source>
            <comment>IDS_288</comment>
            <translation>As liñas de duración modifícanse automaticamente. Non pode modificalas manualmente. </translation>
        </message>
        <message>
            <source>ID: </source>
            <translation>ID: </translation>
        </message>
        <message>
            <source>Inicio: </source>
            <comment>IDS_90</comment>
            <translation>Inicio: </translation>
        </message>
        <message>
            <source>Final: </source>
            <comment>IDS_92</comment>
            <translation>Final: </translation>
        </message>
        <message>
            <source>Diagrama de Gantt</source>
            <comment>IDS_60</comment>
            <translation>Diagrama de Gantt</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Escala:</source>
            <translation>Escala:</translation>
        </message>
        <message>
            <source>Cambiar la fecha de inicio del proyecto</source>
            <translation>Cambiar a data de inicio do proxecto</translation>
        </message>
        <message>
            <source>Desplazar en el tiempo un capítulo completo</source>
            <translation>Desprazar no tempo un capítulo completo</translation>
        </message>
        <message>
            <source>Ver solamente el capitulo seleccionado</source>
            <translation>Ver só o capítulo seleccionado</translation>
        </message>
        <message>
            <source>Mostrar información de recursos humanos</source>
            <translation>Amosar información de recursos humanos</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Prema para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Ver detalle dos traballos realizados</translation>
        </message>
        <message>
            <source>Personalizar la escala temporal de visualización del diagrama de Gantt</source>
            <translation>Personalizar a escala temporal de visualización do diagrama de Gantt</translation>
        </message>
        <message>
            <source>Definida por el usuario.</source>
            <translation>Definida polo usuario.</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_61</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Capítulos</source>
            <comment>IDS_300</comment>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <comment>IDS_301</comment>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <comment>IDS_302</comment>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_54</comment>
            <translation>Presenza Ano %1 Horas = %2 Horas x 365 Días Naturais</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_55</comment>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>El nº de proyecto no puede ser cero.</source>
            <comment>IDS_57</comment>
            <translation>O nº de proxecto non pode ser cero.</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <comment>IDS_98</comment>
            <translation>Duración máxima da OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <comment>IDS_97</comment>
            <translation>Duración prevista da OBRA</translation>
        </message>
        <message>
            <source>Duración mínima de la OBRA</source>
            <comment>IDS_96</comment>
            <translation>Duración mínima da OBRA</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Dias prev.</source>
            <translation>Días prev.</translation>
        </message>
        <message>
            <source>Inicio</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Final</translation>
        </message>
        <message>
            <source>Dias reales</source>
            <translation>Días reais</translation>
        </message>
        <message>
            <source>El filtrado puede hacerse sólo sobre tareas con desglose asociado.</source>
            <comment>IDS_212</comment>
            <translation>O filtrado só pode facerse sobre tarefas con desagregación asociada.</translation>
        </message>
        <message>
            <source>Sólo puede filtrar por capítulos. </source>
            <comment>IDS_213</comment>
            <translation>Só pode filtrar por capítulos. </translation>
        </message>
        <message>
            <source>Nº Op</source>
            <translation>Nº Of</translation>
        </message>
        <message>
            <source>Nº Ay</source>
            <translation>Nº Ax</translation>
        </message>
        <message>
            <source>Nº Pe</source>
            <translation>Nº Pe</translation>
        </message>
        <message>
            <source>La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.</source>
            <comment>IDS_176</comment>
            <translation>A tarefa seleccionada pode desprazala directamente sobre o gráfico ou a lista de datos.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <comment>IDS_242</comment>
            <translation>Só pode seleccionar os proxectos que teñan un diagrama de Gantt asociado. </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <comment>IDS_156</comment>
            <translation>Non hai tarefas das que ver o detalle de traballos realizados. </translation>
        </message>
        <message>
            <source>La fecha final debe ser superior a la inicial. </source>
            <comment>IDS_120</comment>
            <translation>A data final debe ser posterior á inicial. </translation>
        </message>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_130</comment>
            <translation>"Ano" yyyy</translation>
        </message>
        <message>
            <source>Unidad de obra: </source>
            <comment>IDS_177</comment>
            <translation>Unidade de obra: </translation>
        </message>
        <message>
            <source>Capítulo: </source>
            <comment>IDS_179</comment>
            <translation>Capítulo: </translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial de la Unidad de Obra</source>
            <comment>IDS_178</comment>
            <translation>Seleccione a data inicial da Unidade de Obra</translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial del Capítulo</source>
            <comment>IDS_180</comment>
            <translation>Seleccione a data inicial do Capítulo</translation>
        </message>
        <message>
            <source>Nueva fecha de inicio de proyecto. </source>
            <comment>IDS_169</comment>
            <translation>Nova data de inicio de proxecto. </translation>
        </message>
        <message>
            <source>, </source>
            <comment>IDS_165</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Ver detalle de traballos realizados...</translation>
        </message>
        <message>
            <source>Sólo lectura: el diagrama está en uso en otro puesto.</source>
            <translation>Só lectura: o diagrama está en uso noutro posto.</translation>
        </message>
        <message>
            <source>Sólo lectura: con la vista «%1» no se pueden modificar las tareas.</source>
            <translation>Só lectura: coa vista «%1» non se poden modificar as tarefas.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormEscalaTemporal</name>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_0</comment>
            <translation>"Ano" yyyy</translation>
        </message>
        <message>
            <source>Escala temporal</source>
            <translation>Escala temporal</translation>
        </message>
        <message>
            <source>Seleccione la escala temporal deseada</source>
            <translation>Seleccione a escala temporal desexada</translation>
        </message>
        <message>
            <source>Mostrar por:</source>
            <translation>Amosar por:</translation>
        </message>
        <message>
            <source>y por:</source>
            <translation>e por:</translation>
        </message>
        <message>
            <source>Anchura:</source>
            <translation>Largura:</translation>
        </message>
        <message>
            <source>Ejemplo:</source>
            <translation>Exemplo:</translation>
        </message>
        <message>
            <source>Años</source>
            <translation>Anos</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>Semanas</source>
            <translation>Semanas</translation>
        </message>
        <message>
            <source>Dias</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormImprimirGantt</name>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Impresora</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>Intervalo de páginas</source>
            <translation>Intervalo de páxinas</translation>
        </message>
        <message>
            <source>Número de páginas</source>
            <translation>Número de páxinas</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Propiedades</translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Número de copias:</source>
            <translation>Número de copias:</translation>
        </message>
        <message>
            <source>Intercalar</source>
            <translation>Intercalar</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Páxinas:</translation>
        </message>
        <message>
            <source>Por ejemplo: 1-3, 5</source>
            <translation>Por exemplo: 1-3, 5</translation>
        </message>
        <message>
            <source>Lista</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>Gantt</source>
            <translation>Gantt</translation>
        </message>
        <message>
            <source>A lo ancho:</source>
            <translation>Ao longo:</translation>
        </message>
        <message>
            <source>A lo alto:</source>
            <translation>Ao alto:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Vista previa...</source>
            <translation>Vista previa...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El intervalo de páginas no es válido: indique páginas de la 1 a la %1, como 1-3, 5.</source>
            <translation>O intervalo de páxinas non é válido: indique páxinas da 1 á %1, como 1-3, 5.</translation>
        </message>
        <message>
            <source>Preparando listado...</source>
            <comment>IDS_0</comment>
            <translation>Preparando listaxe...</translation>
        </message>
        <message>
            <source>No se ha podido imprimir: %1</source>
            <translation>Non se puido imprimir: %1</translation>
        </message>
        <message>
            <source>Fichero PDF</source>
            <translation>Ficheiro PDF</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Gardar como</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Documentos Acrobat Reader (pdf)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormPresenciaTrabajos</name>
        <message>
            <source>Fichas de Presencia de los Trabajos Realizados...</source>
            <translation>Fichas de Presenza dos Traballos Realizados...</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Empregadas</translation>
        </message>
        <message>
            <source>Fichas de presencia de los trabajos realizados</source>
            <translation>Fichas de presenza dos traballos realizados</translation>
        </message>
        <message>
            <source>Comparativa de los tiempos previstos y reales</source>
            <translation>Comparativa dos tempos previstos e reais</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Previsto</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>Desviación</source>
            <translation>Desviación</translation>
        </message>
        <message>
            <source>Fecha Inicio:</source>
            <translation>Data Inicio:</translation>
        </message>
        <message>
            <source>Fecha Final:</source>
            <translation>Data Final:</translation>
        </message>
        <message>
            <source>TOTAL DÍAS:</source>
            <translation>TOTAL DÍAS:</translation>
        </message>
        <message>
            <source>Horas Totales de Operario:</source>
            <translation>Horas Totais de Operario:</translation>
        </message>
        <message>
            <source>Horas Totales de Ayudante:</source>
            <translation>Horas Totais de Axudante:</translation>
        </message>
        <message>
            <source>Horas Totales de Peón:</source>
            <translation>Horas Totais de Peón:</translation>
        </message>
        <message>
            <source>TOTAL HORAS:</source>
            <translation>TOTAL HORAS:</translation>
        </message>
        <message>
            <source>Todas las fichas</source>
            <translation>Todas as fichas</translation>
        </message>
        <message>
            <source>Horas de Operario</source>
            <translation>Horas de Operario</translation>
        </message>
        <message>
            <source>Horas de Ayudante</source>
            <translation>Horas de Axudante</translation>
        </message>
        <message>
            <source>Horas de Peón</source>
            <translation>Horas de Peón</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obreiro</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
        <message>
            <source> días</source>
            <comment>IDS_1</comment>
            <translation> días</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacion</name>
        <message>
            <source>Planificar</source>
            <translation>Planificar</translation>
        </message>
        <message>
            <source>Fecha de Inicio de Proyecto:</source>
            <translation>Data de Inicio do Proxecto:</translation>
        </message>
        <message>
            <source>Planificación Automática</source>
            <translation>Planificación Automática</translation>
        </message>
        <message>
            <source>Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo predecesor, según el orden habitual de ejecución de la obra.</source>
            <translation>Cada capítulo comeza cando transcorreu a parte indicada do seu capítulo predecesor, segundo a orde habitual de execución da obra.</translation>
        </message>
        <message>
            <source>Planificación Lineal</source>
            <translation>Planificación Lineal</translation>
        </message>
        <message>
            <source>Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto.</source>
            <translation>Os capítulos execútanse un detrás doutro, na orde do orzamento.</translation>
        </message>
        <message>
            <source>Planificación Manual</source>
            <translation>Planificación Manual</translation>
        </message>
        <message>
            <source>Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el diagrama de Gantt.</source>
            <translation>Todos os capítulos comezan o día de inicio do proxecto; despois axústanse no diagrama de Gantt.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacionRapido</name>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Seleccione el tipo de planificación deseado</source>
            <translation>Seleccione o tipo de planificación desexado</translation>
        </message>
        <message>
            <source>Capítulo USUARIO</source>
            <translation>Capítulo USUARIO</translation>
        </message>
        <message>
            <source>Capítulo KUVO</source>
            <translation>Capítulo KUVO</translation>
        </message>
        <message>
            <source>&lt;Seleccione el capítulo KUVO asociado&gt;</source>
            <comment>IDS_0</comment>
            <translation>&lt;Seleccione o capítulo KUVO asociado&gt;</translation>
        </message>
        <message>
            <source>Debe indicar la relación para todos los capítulos. </source>
            <comment>IDS_1</comment>
            <translation>Debe indicar a relación para todos os capítulos. </translation>
        </message>
        <message>
            <source>Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos seleccionar esta opción.</source>
            <translation>Con esta opción, KUVO realizará a planificación automaticamente en base a un sistema de prioridades e precedencias preestablecidas entre capítulos. Se ten a posibilidade de aumentar o cadro de obreiros, en función dos solapamentos dos distintos traballos que realizar, recomendámoslle seleccionar esta opción.</translation>
        </message>
        <message>
            <source>Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la nomenclatura propia de KUVO.</source>
            <translation>Para executar este tipo de planificación é necesario asociar cada capítulo definido por vostede coa nomenclatura propia de KUVO.</translation>
        </message>
        <message>
            <source>Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la opción recomendada.</source>
            <translation>Se o proxecto se realizará sen a posibilidade de variacións do cadro de persoal, esta é a opción recomendada.</translation>
        </message>
        <message>
            <source>Si quiere establecer el orden de ejecución de las tareas personalmente, puede realizarlo mediante esta opción.</source>
            <translation>Se quere establecer persoalmente a orde de execución das tarefas, pode facelo mediante esta opción.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TSelectPreuMobraForm</name>
        <message>
            <source>Precios de Mano de Obra</source>
            <translation>Prezos de Man de Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduza aquí a información para o cálculo do prezo hora custo do proxecto.</translation>
        </message>
        <message>
            <source>Precio Hora Operario</source>
            <translation>Prezo Hora Operario</translation>
        </message>
        <message>
            <source>Precio Hora Ayudante</source>
            <translation>Prezo Hora Axudante</translation>
        </message>
        <message>
            <source>Precio Hora Peón</source>
            <translation>Prezo Hora Peón</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El precio por hora no puede ser negativo.</source>
            <translation>O prezo por hora non pode ser negativo.</translation>
        </message>
        <message>
            <source>Si no introduce precios para cada tipo de obrero, Kuvo NO podrá </source>
            <translation>Se non introduce prezos para cada tipo de obreiro, Kuvo NON poderá </translation>
        </message>
        <message>
            <source>calcular valores estimativos de la planificación.</source>
            <translation>calcular valores estimativos da planificación.</translation>
        </message>
        <message>
            <source>¿Quiere utilizar estos precios?</source>
            <translation>Quere utilizar estes prezos?</translation>
        </message>
        <message>
            <source>No se han podido pasar los precios a las líneas del presupuesto; el presupuesto no ha cambiado.</source>
            <translation>Non se puideron pasar os prezos ás liñas do orzamento; o orzamento non cambiou.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanificacion</name>
        <message>
            <source>Planificación, Recursos Humanos y Contratación</source>
            <translation>Planificación, Recursos Humanos e Contratación</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unidades Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtro</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Axuda</translation>
        </message>
        <message>
            <source>Generar Planning</source>
            <translation>Xerar Planning</translation>
        </message>
        <message>
            <source>Genera y muestra en pantalla el gráfico de planificación asociado</source>
            <translation>Xera e amosa en pantalla o gráfico de planificación asociado</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Tiempo en </source>
            <comment>IDS_97</comment>
            <translation>Tempo en </translation>
        </message>
        <message>
            <source>Días Corregidos a Velocidad 75 y 100</source>
            <translation>Días Corrixidos a Velocidade 75 e 100</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 75</source>
            <translation>Nº Obreiros Velocidade 75</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 100</source>
            <translation>Nº Obreiros Velocidade 100</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>T.M.L.</source>
            <translation>T.M.L.</translation>
        </message>
        <message>
            <source>TML 75</source>
            <translation>TML 75</translation>
        </message>
        <message>
            <source>TML 100</source>
            <translation>TML 100</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificación</translation>
        </message>
        <message>
            <source>Planificar por Categorías</source>
            <translation>Planificar por Categorías</translation>
        </message>
        <message>
            <source>Planificar por nº Obreros:</source>
            <translation>Planificar por nº Obreiros:</translation>
        </message>
        <message>
            <source>Planificar por Días:</source>
            <translation>Planificar por Días:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Calcular por Categoria</source>
            <translation>Calcular por Categoría</translation>
        </message>
        <message>
            <source>Calcular por Nº de Obreros</source>
            <translation>Calcular por Nº de Obreiros</translation>
        </message>
        <message>
            <source>Calcular por Total Días</source>
            <translation>Calcular por Total Días</translation>
        </message>
        <message>
            <source>Contratación de Obreros según la Velocidad de Trabajo</source>
            <translation>Contratación de Obreiros segundo a Velocidade de Traballo</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 75</source>
            <translation>Nº de obreiros Vel. 75</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 100</source>
            <translation>Nº de obreiros Vel. 100</translation>
        </message>
        <message>
            <source>Días V75 / V100</source>
            <translation>Días V75 / V100</translation>
        </message>
        <message>
            <source>Mostrando Planificación...</source>
            <comment>IDS_98</comment>
            <translation>Amosando Planificación...</translation>
        </message>
        <message>
            <source>Días proyecto: %1</source>
            <translation>Días proxecto: %1</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_0</comment>
            <translation>Presenza Ano %1 Horas = %2 Horas x 365 Días Naturais</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_332</comment>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad </source>
            <comment>IDS_456</comment>
            <translation>Os tempos concedidos (T.M.L.) a velocidade 75 e óptimos a velocidade </translation>
        </message>
        <message>
            <source>100 se han establecido según el método BEDAUX (Horas centesimal).</source>
            <comment>IDS_457</comment>
            <translation>100 establecéronse segundo o método BEDAUX (Horas centesimais).</translation>
        </message>
        <message>
            <source>Imprimir Planificación</source>
            <comment>IDS_445</comment>
            <translation>Imprimir Planificación</translation>
        </message>
        <message>
            <source>Imprimir Recursos Humanos</source>
            <comment>IDS_446</comment>
            <translation>Imprimir Recursos Humanos</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_447</comment>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Recursos Humanos</source>
            <comment>IDS_449</comment>
            <translation>Recursos Humanos</translation>
        </message>
        <message>
            <source>Planificación</source>
            <comment>IDS_448</comment>
            <translation>Planificación</translation>
        </message>
        <message>
            <source>       Días Corregidos a Velocidad 75 y 100</source>
            <comment>IDS_413</comment>
            <translation>       Días Corrixidos a Velocidade 75 e 100</translation>
        </message>
        <message>
            <source>TML75</source>
            <comment>IDS_429</comment>
            <translation>TML75</translation>
        </message>
        <message>
            <source>TML100</source>
            <comment>IDS_434</comment>
            <translation>TML100</translation>
        </message>
        <message>
            <source>%R</source>
            <comment>IDS_439</comment>
            <translation>%R</translation>
        </message>
        <message>
            <source>          Nº Obreros Velocidad 75</source>
            <comment>IDS_334</comment>
            <translation>          Nº Obreiros Velocidade 75</translation>
        </message>
        <message>
            <source>         Nº Obreros Velocidad 100</source>
            <comment>IDS_366</comment>
            <translation>         Nº Obreiros Velocidade 100</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_359</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.</source>
            <translation>Non se puideron calcular as cuadrillas; o orzamento non cambiou.</translation>
        </message>
        <message>
            <source>Plantilla </source>
            <comment>IDS_451</comment>
            <translation>Persoal </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanigRapidForm</name>
        <message>
            <source>Precios/Hora Obreros</source>
            <translation>Prezos/Hora Obreiros</translation>
        </message>
        <message>
            <source>T.M.L. = Tiempo Mas Largo</source>
            <translation>T.M.L. = Tempo Máis Longo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DesgloseKuvo</name>
        <message>
            <source>Operario</source>
            <translation>Operario</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Axudante</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Peón</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DialogoBuscar</name>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesManoObra</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>Man de Obra de Usuario</translation>
        </message>
        <message>
            <source>Mano de Obra KUVO</source>
            <translation>Man de Obra KUVO</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesMateriales</name>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materiais de Usuario</translation>
        </message>
        <message>
            <source>Materiales KUVO</source>
            <translation>Materiais KUVO</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::ImportadorBc3</name>
        <message>
            <source>El número «%1» no se puede leer; cuenta 0.</source>
            <translation>O número «%1» non se pode ler; conta 0.</translation>
        </message>
        <message>
            <source>El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0.</source>
            <translation>O concepto non está definido (~C); as súas liñas quedan con prezo 0 e tipo 0.</translation>
        </message>
        <message>
            <source>Concepto sin código: no se importa.</source>
            <translation>Concepto sen código: non se importa.</translation>
        </message>
        <message>
            <source>Los conceptos de tipo 4 y 5 se importan sin clasificar.</source>
            <translation>Os conceptos de tipo 4 e 5 impórtanse sen clasificar.</translation>
        </message>
        <message>
            <source>Concepto repetido: sustituye al de la línea %1.</source>
            <translation>Concepto repetido: substitúe o da liña %1.</translation>
        </message>
        <message>
            <source>El concepto ya está en el capítulo %1; se queda en él.</source>
            <translation type="vanished">O concepto xa está no capítulo %1; queda nel.</translation>
        </message>
        <message>
            <source>Definición paramétrica sin código de familia: no se guarda.</source>
            <translation>Definición paramétrica sen código de familia: non se garda.</translation>
        </message>
        <message>
            <source>El fichero «%1» lleva una ruta: no se copia.</source>
            <translation>O ficheiro «%1» leva unha ruta: non se copia.</translation>
        </message>
        <message>
            <source>El fichero «%1» no está junto al fichero importado.</source>
            <translation>O ficheiro «%1» non está xunto ao ficheiro importado.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con el rendimiento de la descomposición (%2).</source>
            <translation type="vanished">A medición (%1) non coincide co rendemento da descomposición (%2).</translation>
        </message>
        <message>
            <source>La medición no corresponde a ninguna línea de la descomposición de %1.</source>
            <translation>A medición non corresponde a ningunha liña da descomposición de %1.</translation>
        </message>
        <message>
            <source>Descomposición cíclica (%1): la línea de %2 no se importa.</source>
            <translation>Descomposición cíclica (%1): a liña de %2 non se importa.</translation>
        </message>
        <message>
            <source>No se puede copiar «%1» en %2.</source>
            <translation>Non se pode copiar «%1» en %2.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V.</source>
            <translation>O ficheiro non comeza por un rexistro ~V.</translation>
        </message>
        <message>
            <source>El código sin «#» sería el de otro concepto: se conserva «%1».</source>
            <translation>O código sen «#» sería o doutro concepto: consérvase «%1».</translation>
        </message>
        <message>
            <source>Registros ~%1 omitidos: %2.</source>
            <translation>Rexistros ~%1 omitidos: %2.</translation>
        </message>
        <message>
            <source>El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero.</source>
            <translation>O ficheiro non ten concepto raíz (##): a base tómao do nome do ficheiro.</translation>
        </message>
        <message>
            <source>El fichero pasa de 512 MB: no se importa.</source>
            <translation>O ficheiro pasa de 512 MB: non se importa.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero %1: %2</source>
            <translation>Non se pode abrir o ficheiro %1: %2</translation>
        </message>
        <message>
            <source>El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto no tiene texto, y cortado en el resumen.</source>
            <translation>O resumo pasa de %1 caracteres: gárdase enteiro na descrición cando o concepto non ten texto, e cortado no resumo.</translation>
        </message>
        <message>
            <source>La descomposición se repite: sustituye a la de la línea %1.</source>
            <translation>A descomposición repítese: substitúe a da liña %1.</translation>
        </message>
        <message>
            <source>El texto se repite: sustituye al de la línea %1.</source>
            <translation>O texto repítese: substitúe o da liña %1.</translation>
        </message>
        <message>
            <source>El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.</source>
            <translation>O prego dá seccións en ficheiros RTF ou HTML (%1), que non se importan.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace que sale de ella): no se copia.</source>
            <translation>«%1» non é un ficheiro normal do cartafol do ficheiro importado (ou é unha ligazón que sae del): non se copia.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).</source>
            <translation>A medición (%1) non coincide coa cantidade da descomposición de %2 (%3).</translation>
        </message>
        <message>
            <source>Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.</source>
            <translation>Importados %1 conceptos (%2 capítulos, %3 sen clasificar, %4 de man de obra, %5 de maquinaria e %6 de materiais), %7 descomposicións con %8 liñas, %9 textos e %10 ficheiros copiados; %11 incidencias.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal: no se importa.</source>
            <translation>«%1» non é un ficheiro normal: non se importa.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::LectorBc3</name>
        <message>
            <source>El fichero ocupa más de %1 MB; no se importa.</source>
            <translation>O ficheiro ocupa máis de %1 MB; non se importa.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V: no es un fichero FIEBDC-3.</source>
            <translation type="vanished">O ficheiro non comeza por un rexistro ~V: non é un ficheiro FIEBDC-3.</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», que el formato no prevé (850, 437 o ANSI); se lee como UTF-8.</source>
            <translation>O ficheiro declara o xogo de caracteres «%1», que o formato non prevé (850, 437 ou ANSI); lese como UTF-8.</translation>
        </message>
        <message>
            <source>El juego de caracteres «%1» no se admite: ha de ser 850, 437 o ANSI.</source>
            <translation>O xogo de caracteres «%1» non se admite: ha de ser 850, 437 ou ANSI.</translation>
        </message>
        <message>
            <source>El fichero termina dentro de un registro: está cortado y no se importa.</source>
            <translation>O ficheiro remata dentro dun rexistro: está cortado e non se importa.</translation>
        </message>
        <message>
            <source>Desde aquí hay bytes que no son UTF-8 válido; esos caracteres se muestran como «�».</source>
            <translation>Desde aquí hai bytes que non son UTF-8 válido; eses caracteres móstranse como «�».</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», pero está escrito en UTF-8; se lee como UTF-8.</source>
            <translation>O ficheiro declara o xogo de caracteres «%1», pero está escrito en UTF-8; lese como UTF-8.</translation>
        </message>
        <message>
            <source>Desde aquí hay texto que parece UTF-8, pero el resto del fichero no lo es; se lee como %1 y esos caracteres pueden verse mal.</source>
            <translation>Desde aquí hai texto que parece UTF-8, pero o resto do ficheiro non o é; lese como %1 e eses caracteres poden verse mal.</translation>
        </message>
        <message>
            <source>Hay un «~» que no va seguido de la letra de un registro; se salta hasta el siguiente registro.</source>
            <translation>Hai un «~» que non vai seguido da letra dun rexistro; sáltase ata o seguinte rexistro.</translation>
        </message>
        <message>
            <source>Al registro ~%1 le falta el separador «|» tras su letra; no se lee.</source>
            <translation>Ao rexistro ~%1 fáltalle o separador «|» tras a súa letra; non se le.</translation>
        </message>
        <message>
            <source>El registro ~%1 no tiene campos; no se lee.</source>
            <translation>O rexistro ~%1 non ten campos; non se le.</translation>
        </message>
        <message>
            <source>El registro ~%1 no termina en «|»; lo que sigue a su último «|» no se lee.</source>
            <translation>O rexistro ~%1 non remata en «|»; o que segue ao seu último «|» non se le.</translation>
        </message>
        <message>
            <source>y %1 más como «%2»</source>
            <translation>e %1 máis coma «%2»</translation>
        </message>
        <message>
            <source>El fichero no tiene registro ~V: no es un fichero FIEBDC-3.</source>
            <translation>O ficheiro non ten rexistro ~V: non é un ficheiro FIEBDC-3.</translation>
        </message>
        <message>
            <source>Se saltan los %1 bytes que preceden al registro ~V.</source>
            <translation>Sáltanse os %1 bytes que preceden o rexistro ~V.</translation>
        </message>
        <message>
            <source>El registro ~%1 lleva %2 bytes nulos (NUL); se quitan.</source>
            <translation>O rexistro ~%1 leva %2 bytes nulos (NUL); quítanse.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::Materiales</name>
        <message>
            <source>Debe indicar la familia del material.</source>
            <translation>Debe indicar a familia do material.</translation>
        </message>
        <message>
            <source>La familia %1 no tiene más códigos libres: no se puede añadir el material.</source>
            <translation>A familia %1 non ten máis códigos libres: non se pode engadir o material.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para una familia nueva.</source>
            <translation>Non quedan códigos libres para unha familia nova.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>Non se puido gardar o material: outros usuarios ocuparon cada nova clave. Volva intentalo.</translation>
        </message>
        <message>
            <source>No se ha podido crear la familia: otros usuarios han ocupado cada nuevo código. Vuelva a intentarlo.</source>
            <translation>Non se puido crear a familia: outros usuarios ocuparon cada novo código. Volva intentalo.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::MenuMateriales</name>
        <message>
            <source>Contraer Todo el Árbol</source>
            <translation>Contraer Toda a Árbore</translation>
        </message>
        <message>
            <source>Ver Material</source>
            <translation>Ver Material</translation>
        </message>
        <message>
            <source>Nuevo Material</source>
            <translation>Novo Material</translation>
        </message>
        <message>
            <source>Modificar Material</source>
            <translation>Modificar Material</translation>
        </message>
        <message>
            <source>Eliminar Material</source>
            <translation>Eliminar Material</translation>
        </message>
        <message>
            <source>Nueva Familia</source>
            <translation>Nova Familia</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Modificar Familia</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Eliminar Familia</translation>
        </message>
        <message>
            <source>Guardar Material Usuario</source>
            <translation>Gardar Material de Usuario</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el material seleccionado?</source>
            <translation>Confirma que desexa eliminar o material seleccionado?</translation>
        </message>
        <message>
            <source>Esta familia contiene materiales. No se puede eliminar.</source>
            <translation>Esta familia contén materiais. Non se pode eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirma que desexa eliminar a familia seleccionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Debe introducir unha descrición de familia</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción</source>
            <translation>Xa existe unha familia con esta descrición</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Familia non localizada.</translation>
        </message>
        <message>
            <source>Material Guardado en la Base de Materiales de Usuario.</source>
            <translation>Material gardado na Base de Materiais de Usuario.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material en la Base de Materiales de Usuario.</source>
            <translation>Non se puido gardar o material na Base de Materiais de Usuario.</translation>
        </message>
        <message>
            <source>Importar Materiales Excel</source>
            <translation>Importar materiais Excel</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TCalcParser</name>
        <message>
            <source>Error en número.</source>
            <translation>Erro no número.</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ROUND</source>
            <translation>Número de parámetros incorrecto na función ROUND</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATAN2</source>
            <translation>Número de parámetros incorrecto na función ATAN2</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATOF</source>
            <translation>Número de parámetros incorrecto na función ATOF</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función FTOA</source>
            <translation>Número de parámetros incorrecto na función FTOA</translation>
        </message>
        <message>
            <source>Error en función. Falta paréntesis.</source>
            <translation>Erro en función. Falta paréntese.</translation>
        </message>
        <message>
            <source>Error en primer operando.</source>
            <translation>Erro no primeiro operando.</translation>
        </message>
        <message>
            <source>Error en Potenciación.</source>
            <translation>Erro na potenciación.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Error de expresión.</source>
            <translation>Erro de expresión.</translation>
        </message>
        <message>
            <source>Variable no definida.</source>
            <translation>Variable non definida.</translation>
        </message>
        <message>
            <source>Error evaluando fórmula.</source>
            <translation>Erro avaliando a fórmula.</translation>
        </message>
        <message>
            <source>División por cero.</source>
            <translation>División por cero.</translation>
        </message>
        <message>
            <source>Operación de coma flotante no válida.</source>
            <translation>Operación de coma flotante non válida.</translation>
        </message>
        <message>
            <source>Desbordamiento en operación de coma flotante.</source>
            <translation>Desbordamento en operación de coma flotante.</translation>
        </message>
        <message>
            <source>«%1» no es un número de opción.</source>
            <translation>«%1» non é un número de opción.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMOBuscar</name>
        <message>
            <source>Seleccione la mano de obra que desee con doble clic.</source>
            <translation>Seleccione a man de obra que desexe con dobre clic.</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>No se ha encontrado mano de obra con el texto introducido.</source>
            <translation>Non se atopou man de obra co texto introducido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMatBuscar</name>
        <message>
            <source>Seleccione el material que desee con doble clic.</source>
            <translation>Seleccione o material que desexe con dobre clic.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>No se ha encontrado ningún material con el texto introducido.</source>
            <translation>Non se atopou ningún material co texto introducido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormListPrecios</name>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Bd</source>
            <translation>Bd</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <source>Descripción del material</source>
            <translation>Descrición do material</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Descripción de la mano de obra</source>
            <translation>Descrición da man de obra</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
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
            <translation>Listaxes de Materiais</translation>
        </message>
        <message>
            <source>Materiales de la Familia Seleccionada</source>
            <translation>Materiais da Familia Seleccionada</translation>
        </message>
        <message>
            <source>Todos los Materiales Clasificados por Familias</source>
            <translation>Todos os Materiais Clasificados por Familias</translation>
        </message>
        <message>
            <source>Listados de Mano de Obra</source>
            <translation>Listaxes de Man de Obra</translation>
        </message>
        <message>
            <source>Mano de Obra de la Familia Seleccionada</source>
            <translation>Man de Obra da Familia Seleccionada</translation>
        </message>
        <message>
            <source>Toda la Mano de Obra Clasificada por Familias</source>
            <translation>Toda a Man de Obra Clasificada por Familias</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
        <message>
            <source>Familia :</source>
            <translation>Familia :</translation>
        </message>
        <message>
            <source>Agrupados por Familia</source>
            <translation>Agrupados por Familia</translation>
        </message>
        <message>
            <source>Preparando el listado...</source>
            <translation>Preparando a listaxe...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMOListados</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>Man de Obra de Usuario</translation>
        </message>
        <message>
            <source>Mano de Obra de</source>
            <translation>Man de Obra de</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de Usuario</source>
            <translation>Listaxe de Man de Obra de Usuario</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de</source>
            <translation>Listaxe de Man de Obra de</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesFicha</name>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Dto1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dto2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Ampliar Imagen</source>
            <translation>Ampliar imaxe</translation>
        </message>
        <message>
            <source>Añadir nueva referencia de proveedor</source>
            <translation>Engadir nova referencia de provedor</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Características</source>
            <translation>Características</translation>
        </message>
        <message>
            <source>Creando nuevas fichas de material... </source>
            <translation>Creando novas fichas de material... </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Debe indicar la familia a la que pertenece el material. </source>
            <translation>Debe indicar a familia á que pertence o material. </translation>
        </message>
        <message>
            <source>Debe indicar los datos de referencia, proveedor y descripción. </source>
            <translation>Debe indicar os datos de referencia, provedor e descrición. </translation>
        </message>
        <message>
            <source>Editando ficha de material... </source>
            <translation>Editando ficha de material... </translation>
        </message>
        <message>
            <source>El material se ha guardado, pero su imagen no se ha podido escribir: %1</source>
            <translation>O material gardouse, pero a súa imaxe non se puido escribir: %1</translation>
        </message>
        <message>
            <source>El precio debe ser superior a cero. </source>
            <translation>O prezo debe ser superior a cero. </translation>
        </message>
        <message>
            <source>El valor del precio debe ser mayor o igual a cero. </source>
            <translation>O valor do prezo debe ser maior ou igual a cero. </translation>
        </message>
        <message>
            <source>Eliminar la referencia de proveedor seleccionada</source>
            <translation>Eliminar a referencia de provedor seleccionada</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Familia</translation>
        </message>
        <message>
            <source>Ficha de Material</source>
            <translation>Ficha de Material</translation>
        </message>
        <message>
            <source>Ficha de material creada</source>
            <translation>Ficha de material creada</translation>
        </message>
        <message>
            <source>Haga doble clic para asignar una imagen</source>
            <translation>Faga dobre clic para asignar unha imaxe</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imaxe JPG (*.jpg)</translation>
        </message>
        <message>
            <source>Información de la ficha de material</source>
            <translation>Información da ficha de material</translation>
        </message>
        <message>
            <source>Introduzca los datos de la ficha de material.</source>
            <translation>Introduza os datos da ficha de material.</translation>
        </message>
        <message>
            <source>La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o </source>
            <translation>A referencia que intenta eliminar utilizouse nalgún pedido, recepción ou </translation>
        </message>
        <message>
            <source>Lista de referencias de proveedor</source>
            <translation>Lista de referencias de provedor</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segundo o provedor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Modificar la referencia de proveedor seleccionada</source>
            <translation>Modificar a referencia de provedor seleccionada</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <source>Ver ficha de material...</source>
            <translation>Ver ficha de material...</translation>
        </message>
        <message>
            <source>movimiento de almacén. No puede eliminarla. </source>
            <translation>movemento de almacén. Non pode eliminala. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesIndirectos</name>
        <message>
            <source>Archivo de Materiales</source>
            <translation>Arquivo de Materiais</translation>
        </message>
        <message>
            <source>Tipo de material a seleccionar:</source>
            <translation>Tipo de material para seleccionar:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>% C.</source>
            <translation>% C.</translation>
        </message>
        <message>
            <source> materiales seleccionados</source>
            <translation> materiais seleccionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesListados</name>
        <message>
            <source>Materiales Kuvo</source>
            <translation>Materiais Kuvo</translation>
        </message>
        <message>
            <source>Listado de Materiales Kuvo</source>
            <translation>Listaxe de Materiais Kuvo</translation>
        </message>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materiais de Usuario</translation>
        </message>
        <message>
            <source>Listado de Materiales de Usuario</source>
            <translation>Listaxe de Materiais de Usuario</translation>
        </message>
        <message>
            <source>Materiales de</source>
            <translation>Materiais de</translation>
        </message>
        <message>
            <source>Listado de Materiales de</source>
            <translation>Listaxe de Materiais de</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormSeleccionFamilia</name>
        <message>
            <source>Selección de Familia</source>
            <translation>Selección de Familia</translation>
        </message>
        <message>
            <source>Mostrar familias que contengan la palabra...</source>
            <translation>Amosar as familias que conteñan a palabra...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Amosar</translation>
        </message>
        <message>
            <source>Seleccione la familia que desee</source>
            <translation>Seleccione a familia que desexe</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Familia</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarBDFIEBDCDM</name>
        <message>
            <source>Base de datos de usuario</source>
            <translation>Base de datos de usuario</translation>
        </message>
        <message>
            <source>DESCOMPUESTOS</source>
            <translation>DESCOMPOSTOS</translation>
        </message>
        <message>
            <source>MANO DE OBRA</source>
            <translation>MAN DE OBRA</translation>
        </message>
        <message>
            <source>MAQUINARIA</source>
            <translation>MAQUINARIA</translation>
        </message>
        <message>
            <source>MATERIALES</source>
            <translation>MATERIAIS</translation>
        </message>
        <message>
            <source>AUXILIARES</source>
            <translation>AUXILIARES</translation>
        </message>
        <message>
            <source>Capítulo sin descripción</source>
            <translation>Capítulo sen descrición</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarFIEBDC</name>
        <message>
            <source>Importación de Bases de Datos (.bc3)</source>
            <translation>Importación de Bases de Datos (.bc3)</translation>
        </message>
        <message>
            <source>Importación de Bases de Datos en Formato (.bc3)</source>
            <translation>Importación de Bases de Datos en Formato (.bc3)</translation>
        </message>
        <message>
            <source>Bases de Datos Importadas</source>
            <translation>Bases de Datos Importadas</translation>
        </message>
        <message>
            <source>Importar Base de Datos</source>
            <translation>Importar Base de Datos</translation>
        </message>
        <message>
            <source>Eliminar Base de Datos</source>
            <translation>Eliminar Base de Datos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Bases de datos FIEBDC (*.bc3)</source>
            <translation>Bases de datos FIEBDC (*.bc3)</translation>
        </message>
        <message>
            <source>Importando %1 ...</source>
            <translation>Importando %1 ...</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos:
%1</source>
            <translation>Non se importou a base de datos:
%1</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importación cancelada: non se gardou nada.</translation>
        </message>
        <message>
            <source>Base de datos importada sin incidencias.</source>
            <translation>Base de datos importada sen incidencias.</translation>
        </message>
        <message>
            <source>¿Desea Eliminar la Base de Datos Seleccionada?</source>
            <translation>Desexa Eliminar a Base de Datos Seleccionada?</translation>
        </message>
        <message>
            <source>Eliminando Base de Datos ...</source>
            <translation>Eliminando Base de Datos ...</translation>
        </message>
        <message>
            <source>No se ha eliminado la base de datos:
%1</source>
            <translation>Non se eliminou a base de datos:
%1</translation>
        </message>
        <message>
            <source>Fichero</source>
            <translation>Ficheiro</translation>
        </message>
        <message>
            <source>Importada el</source>
            <translation>Importada o</translation>
        </message>
        <message>
            <source>Conceptos</source>
            <translation>Conceptos</translation>
        </message>
        <message>
            <source>Líneas</source>
            <translation>Liñas</translation>
        </message>
        <message>
            <source>El fichero «%1» ya se importó el %2 en la base «%3». ¿Desea importarlo otra vez?</source>
            <translation>O ficheiro «%1» xa se importou o %2 na base «%3». Desexa importalo outra vez?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmIncidenciasBc3</name>
        <message>
            <source>Incidencias de la importación</source>
            <translation>Incidencias da importación</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Aviso</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Información</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos: el fichero tiene errores.</source>
            <translation>Non se importou a base de datos: o ficheiro ten erros.</translation>
        </message>
        <message>
            <source>Base de datos importada. Incidencias encontradas en el fichero:</source>
            <translation type="vanished">Base de datos importada. Incidencias atopadas no ficheiro:</translation>
        </message>
        <message>
            <source>Línea</source>
            <translation>Liña</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Rexistro</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
        <message>
            <source>Exportar incidencias</source>
            <translation>Exportar incidencias</translation>
        </message>
        <message>
            <source>Libro de Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</source>
            <translation>Libro de Excel (*.xlsx);;Páxina web (*.html);;Texto (*.txt)</translation>
        </message>
        <message>
            <source>Incidencias encontradas en el fichero:</source>
            <translation>Incidencias atopadas no ficheiro:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
        <message>
            <source>Árbol de Operaciones</source>
            <translation>Árbore de Operacións</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Contraer toda a árbore</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcións</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>Ver Descomposto</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Prego de Condicións</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Descomposto da operación</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <translation>Descomposto da operación (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Base de Datos de Usuario</source>
            <translation>Base de Datos de Usuario</translation>
        </message>
        <message>
            <source>Base de Datos KUVO</source>
            <translation>Base de Datos KUVO</translation>
        </message>
        <message>
            <source>RÁPIDO</source>
            <translation>RÁPIDO</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Non existe ningunha base de datos.</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Cargando a árbore para o primeiro uso...</translation>
        </message>
        <message>
            <source> %1: %2 Operaciones</source>
            <translation type="vanished"> %1: %2 Operacións</translation>
        </message>
        <message>
            <source>Antes de seleccionar la operación pulse el botón "Paramétrica".</source>
            <translation>Antes de seleccionar a operación prema o botón "Paramétrica".</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítulo</translation>
        </message>
        <message>
            <source>Eliminar Capítulo</source>
            <translation>Eliminar Capítulo</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>Nova Operación</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operación</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operación</translation>
        </message>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>Novo Capítulo...</translation>
        </message>
        <message>
            <source>Nueva Operación...</source>
            <translation>Nova Operación...</translation>
        </message>
        <message>
            <source>Este capítulo contiene operaciones. No se puede eliminar.</source>
            <translation>Este capítulo contén operacións. Non se pode eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el capítulo seleccionado?</source>
            <translation>Confirma que desexa eliminar o capítulo seleccionado?</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la operación seleccionada?</source>
            <translation>Confirma que desexa eliminar a operación seleccionada?</translation>
        </message>
        <message>
            <source>Se ha producido un error de refresco al intentar crear la operación.</source>
            <translation>Produciuse un erro de actualización ao intentar crear a operación.</translation>
        </message>
        <message>
            <source>Calculando descompuesto de la operación...</source>
            <translation>Calculando o descomposto da operación...</translation>
        </message>
        <message>
            <source>Exportar partidas de usuario...</source>
            <translation>Exportar partidas de usuario...</translation>
        </message>
        <message>
            <source>Importar partidas de usuario...</source>
            <translation>Importar partidas de usuario...</translation>
        </message>
        <message>
            <source>Exportar operaciones rápidas...</source>
            <translation>Exportar operacións rápidas...</translation>
        </message>
        <message>
            <source>Importar operaciones rápidas...</source>
            <translation>Importar operacións rápidas...</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Operaciones</source>
            <translation>
                <numerusform> %1: %n Operación</numerusform>
                <numerusform> %1: %n Operacións</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Non existe ningunha base de datos.</translation>
        </message>
        <message>
            <source>Árbol Mano de Obra</source>
            <translation>Árbore de Man de Obra</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcións</translation>
        </message>
        <message>
            <source>Contraer todo el Árbol</source>
            <translation>Contraer toda a Árbore</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Datos:</translation>
        </message>
        <message>
            <source>Buscar:</source>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Nueva Mano de Obra</source>
            <translation>Nova Man de Obra</translation>
        </message>
        <message>
            <source>Modificar Mano de Obra</source>
            <translation>Modificar Man de Obra</translation>
        </message>
        <message>
            <source>Eliminar Mano de Obra</source>
            <translation>Eliminar Man de Obra</translation>
        </message>
        <message>
            <source>Nueva Familia</source>
            <translation>Nova Familia</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Modificar Familia</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Eliminar Familia</translation>
        </message>
        <message>
            <source>Guardar Mano de Obra Usuario</source>
            <translation>Gardar Man de Obra de Usuario</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Cargando a árbore para o primeiro uso...</translation>
        </message>
        <message>
            <source> %1: %2 Registros</source>
            <translation> %1: %2 Rexistros</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la mano de obra seleccionada?</source>
            <translation>Confirma que desexa eliminar a man de obra seleccionada?</translation>
        </message>
        <message>
            <source>Esta familia contiene mano de obra. No se puede eliminar.</source>
            <translation>Esta familia contén man de obra. Non se pode eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirma que desexa eliminar a familia seleccionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Debe introducir unha descrición de familia</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción.</source>
            <translation>Xa existe unha familia con esta descrición.</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Familia non localizada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario.</source>
            <translation>Non se puido gardar a man de obra na Base de Man de Obra de Usuario.</translation>
        </message>
        <message>
            <source>Mano de Obra Guardada en la Base de Mano de Obra de Usuario.</source>
            <translation>Man de obra gardada na Base de Man de Obra de Usuario.</translation>
        </message>
        <message>
            <source>Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra».</source>
            <translation>Sen prezos por hora: fíxanse na «Ficha de Proxecto», páxina «Man de Obra».</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Registros</source>
            <translation>
                <numerusform> %1: %n Rexistro</numerusform>
                <numerusform> %1: %n Rexistros</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
        <message>
            <source>Árbol de Materiales</source>
            <translation>Árbore de Materiais</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcións</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Contraer toda a árbore</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Datos:</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>Ver Descomposto</translation>
        </message>
        <message>
            <source>Materiales Disponibles</source>
            <translation>Materiais Dispoñibles</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>% C</source>
            <translation>% C</translation>
        </message>
        <message>
            <source> %1: %2 Materiales</source>
            <translation type="vanished"> %1: %2 Materiais</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Cargando a árbore para o primeiro uso...</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Non existe ningunha base de datos.</translation>
        </message>
        <message>
            <source>Antes de seleccionar el material pulse el botón "Paramétrica".</source>
            <translation>Antes de seleccionar o material prema o botón "Paramétrica".</translation>
        </message>
        <message>
            <source>«%1» no es el número de un proveedor.</source>
            <translation>«%1» non é o número dun provedor.</translation>
        </message>
        <message>
            <source>Descompuesto del material</source>
            <translation>Descomposto do material</translation>
        </message>
        <message>
            <source>Descompuesto del material (Auxiliar de Obra)</source>
            <translation>Descomposto do material (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Calculando descompuesto del material...</source>
            <translation>Calculando o descomposto do material...</translation>
        </message>
        <message>
            <source>Buscar:  </source>
            <translation>Buscar:  </translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Importar Materiales en Archivo de Excel</source>
            <translation>Importar materiais en ficheiro de Excel</translation>
        </message>
        <message>
            <source>Archivos Excel (*.xls *.xlsx)</source>
            <translation>Ficheiros Excel (*.xls *.xlsx)</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Materiales</source>
            <translation>
                <numerusform> %1: %n Material</numerusform>
                <numerusform> %1: %n Materiais</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMaterialesImportarExcel</name>
        <message>
            <source>No pudo realizarse la importación del fichero .xls. Contacte con el soporte técnico.</source>
            <translation>Non se puido realizar a importación do ficheiro .xls. Contacte co soporte técnico.</translation>
        </message>
        <message>
            <source> Tel.: </source>
            <translation> Tel.: </translation>
        </message>
        <message>
            <source>&lt;Seleccione la columna a IMPORTAR asociada&gt;</source>
            <translation>&lt;Seleccione a columna a IMPORTAR asociada&gt;</translation>
        </message>
        <message>
            <source>Importar Fichero Excel (.xls)</source>
            <translation>Importar ficheiro Excel (.xls)</translation>
        </message>
        <message>
            <source>Columnas Asociadas</source>
            <translation>Columnas asociadas</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Introduzca el nombre de la base de materiales a importar</source>
            <translation>Introduza o nome da base de materiais que se vai importar</translation>
        </message>
        <message>
            <source>Seleccione las columnas asociadas de los materiales que desea importar</source>
            <translation>Seleccione as columnas asociadas dos materiais que desexa importar</translation>
        </message>
        <message>
            <source>Columnas Definidas</source>
            <translation>Columnas definidas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nombre de Archivo</source>
            <translation>Nome de ficheiro</translation>
        </message>
        <message>
            <source>Es obligatorio asociar la columna</source>
            <translation>É obrigatorio asociar a columna</translation>
        </message>
        <message>
            <source>Es obligatorio introducir un nombre</source>
            <translation>É obrigatorio introducir un nome</translation>
        </message>
        <message>
            <source>Este nombre ya se ha utilizado para otra base de precios</source>
            <translation>Este nome xa se utilizou para outra base de prezos</translation>
        </message>
        <message>
            <source>Importando fichero (.xls) ...</source>
            <translation>Importando ficheiro (.xls) ...</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importación cancelada: non se gardou nada.</translation>
        </message>
        <message>
            <source>IMPORTACIÓN FINALIZADA</source>
            <translation>IMPORTACIÓN FINALIZADA</translation>
        </message>
        <message>
            <source>CÓDIGO</source>
            <translation>CÓDIGO</translation>
        </message>
        <message>
            <source>FAMILIA</source>
            <translation>FAMILIA</translation>
        </message>
        <message>
            <source>UNIDAD</source>
            <translation>UNIDADE</translation>
        </message>
        <message>
            <source>MATERIAL</source>
            <translation>MATERIAL</translation>
        </message>
        <message>
            <source>PRECIO</source>
            <translation>PREZO</translation>
        </message>
        <message>
            <source>% COB.</source>
            <translation>% COB.</translation>
        </message>
        <message>
            <source>Fila</source>
            <translation>Fila</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_GuardarZZZ</name>
        <message>
            <source> Operaciones Modificadas</source>
            <translation> Operacións Modificadas</translation>
        </message>
        <message>
            <source> Nuevas Operaciones</source>
            <translation> Novas Operacións</translation>
        </message>
        <message>
            <source> Nuevos Materiales</source>
            <translation> Novos Materiais</translation>
        </message>
        <message>
            <source> Materiales de las Operaciones Modificados</source>
            <translation> Materiais das Operacións Modificados</translation>
        </message>
        <message>
            <source> Nuevos Materiales de las Operaciones</source>
            <translation> Novos Materiais das Operacións</translation>
        </message>
        <message>
            <source>Resultado de la importación:</source>
            <translation>Resultado da importación:</translation>
        </message>
        <message>
            <source>No se han encontrado datos a importar</source>
            <translation>Non se atoparon datos para importar</translation>
        </message>
        <message>
            <source>El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)</source>
            <translation>O ficheiro seleccionado xerou un erro e non pode ser importado.(Erro:#20012)</translation>
        </message>
        <message>
            <source>No se puede crear una carpeta temporal: %1.</source>
            <translation>Non se pode crear un cartafol temporal: %1.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>Non se pode escribir o ficheiro «%1»: %2.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>Non quedan códigos libres para novas operacións de usuario.</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación: %1</source>
            <translation>Non se puido completar a operación: %1</translation>
        </message>
        <message>
            <source>Guardar Partidas Usuario</source>
            <translation>Gardar Partidas Usuario</translation>
        </message>
        <message>
            <source>Restaurar Partidas Usuario</source>
            <translation>Restaurar Partidas Usuario</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*zzz.zip)</source>
            <translation>Ficheiros de Partidas (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*zzz.zip)</source>
            <translation>Ficheiros de Kuvo (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*.ouq.zip)</source>
            <translation>Ficheiros de Partidas (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*.ouq.zip)</source>
            <translation>Ficheiros de Kuvo (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Filas no importadas:</source>
            <translation>Filas non importadas:</translation>
        </message>
        <message>
            <source>Oper.xml, fila %1 («%2»): es una operación entregada</source>
            <translation>Oper.xml, fila %1 («%2»): é unha operación entregada</translation>
        </message>
        <message>
            <source>Rend.xml, fila %1 («%2», «%3»): su operación es entregada</source>
            <translation>Rend.xml, fila %1 («%2», «%3»): a súa operación é entregada</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::THojaPrecios</name>
        <message>
            <source>Escriba los precios nuevos y pulse «Regular precios».</source>
            <translation>Escriba os prezos novos e prema «Regular prezos».</translation>
        </message>
        <message>
            <source>Regular precios</source>
            <translation>Regular prezos</translation>
        </message>
        <message>
            <source>Salir sin regular</source>
            <translation>Saír sen regular</translation>
        </message>
        <message>
            <source>Regulando Precio ...</source>
            <translation>Regulando prezo ...</translation>
        </message>
        <message>
            <source>Regulación cancelada: no se ha cambiado ningún precio.</source>
            <translation>Regulación cancelada: non se cambiou ningún prezo.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TOperacionParametrica</name>
        <message>
            <source>Las listas de la definición pasan de %1 elementos.</source>
            <translation>As listas da definición pasan de %1 elementos.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCArbolBuscarForm</name>
        <message>
            <source>Seleccione la operación que desee con doble clic.</source>
            <translation>Seleccione a operación que desexe con dobre clic.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna operación con el texto introducido.</source>
            <translation>Non se atopou ningunha operación co texto introducido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCGuardarOperFrm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Seleccionar Capítulo</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Seleccione o capítulo onde desexa gardar:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítulo</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Borrar Capítulo</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se pueden borrar capítulos con operaciones</source>
            <translation>Non se poden borrar capítulos con operacións</translation>
        </message>
        <message>
            <source>¿Borrar el capítulo?</source>
            <translation>Borrar o capítulo?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCParametricaFrm</name>
        <message>
            <source>Paramétricas</source>
            <translation>Paramétricas</translation>
        </message>
        <message>
            <source>Seleccione las opciones que desee para la operación paramétrica</source>
            <translation>Seleccione as opcións que desexe para a operación paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Combinación no permitida</source>
            <translation>Combinación non permitida</translation>
        </message>
        <message>
            <source>Error evaluando las opciones.</source>
            <translation>Erro ao avaliar as opcións.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TVistaDescompuesto</name>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción de materiales, mano de obra y maquinaria</source>
            <translation>Descrición de materiais, man de obra e maquinaria</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rendto</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>% C</source>
            <translation>% C</translation>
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
            <translation>Novo...</translation>
        </message>
        <message>
            <source>Nuevo..</source>
            <comment>IDS_179</comment>
            <translation>Novo..</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivos</name>
        <message>
            <source>Datos principales de contacto</source>
            <translation>Datos principais de contacto</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Persona de contacto</source>
            <translation>Persoa de contacto</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Datos de Localización</source>
            <translation>Datos de Localización</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Provincia / País</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Provincia / País</translation>
        </message>
        <message>
            <source>Otros datos de contacto</source>
            <translation>Outros datos de contacto</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Teléfono 2</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Etiquetas</source>
            <translation>Etiquetas</translation>
        </message>
        <message>
            <source>Envíos</source>
            <translation>Envíos</translation>
        </message>
        <message>
            <source>Tipos</source>
            <translation>Tipos</translation>
        </message>
        <message>
            <source>Combinar</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>Combinar Carta Muestra</source>
            <translation>Combinar Carta Mostra</translation>
        </message>
        <message>
            <source>Combinar Fax Muestra</source>
            <translation>Combinar Fax Mostra</translation>
        </message>
        <message>
            <source>Combinar Etiquetas</source>
            <translation>Combinar Etiquetas</translation>
        </message>
        <message>
            <source>Combinar Documento Personalizado ...</source>
            <translation>Combinar Documento Personalizado ...</translation>
        </message>
        <message>
            <source>Exportar a Excel...</source>
            <translation>Exportar a Excel...</translation>
        </message>
        <message>
            <source>Exportar a HTML...</source>
            <translation>Exportar a HTML...</translation>
        </message>
        <message>
            <source>Hacer e-mailing...</source>
            <translation>Facer envío masivo por correo-e...</translation>
        </message>
        <message>
            <source>Registros seleccionados: </source>
            <translation>Rexistros seleccionados: </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la ficha seleccionada? </source>
            <translation>¿Seguro que quere eliminar a ficha seleccionada? </translation>
        </message>
        <message>
            <source>La lista de selección está vacía. No hay nada que imprimir. </source>
            <translation>A lista de selección está baleira. Non hai nada que imprimir. </translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>Non se atopou ningún servizo de correo instalado no sistema.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Teléfono</translation>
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
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este rexistro está a ser modificado por outro usuario.</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoría</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancos</name>
        <message>
            <source>Archivo de Bancos. Todos los Bancos. </source>
            <translation>Arquivo de Bancos. Todos os Bancos. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para consultar.</source>
            <translation>Debe seleccionar unha ficha de banco para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para modificar.</source>
            <translation>Debe seleccionar unha ficha de banco para modificar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para eliminar.</source>
            <translation>Debe seleccionar unha ficha de banco para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de bancos seleccionados. </source>
            <translation>Non hai ningún enderezo de correo na lista de bancos seleccionados. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosBuscar</name>
        <message>
            <source>Selección de Bancos</source>
            <translation>Selección de Bancos</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Bancos. </source>
            <translation>Arquivo de Bancos. </translation>
        </message>
        <message>
            <source>Bancos que contienen </source>
            <translation>Bancos que conteñen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na poboación. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> no NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Ficha Xeral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del banco...</source>
            <translation>Escriba aquí a información sobre a ficha do banco...</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacto</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Provincia / País</translation>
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
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí las notas referentes al banco...</source>
            <translation>Escriba aquí as notas referentes ao banco...</translation>
        </message>
        <message>
            <source>Ficha de banco creada</source>
            <translation>Ficha de banco creada</translation>
        </message>
        <message>
            <source>Ficha de Banco</source>
            <translation>Ficha de Banco</translation>
        </message>
        <message>
            <source>Consultando ficha de banco... </source>
            <translation>Consultando ficha de banco... </translation>
        </message>
        <message>
            <source>Editando ficha de banco... </source>
            <translation>Editando ficha de banco... </translation>
        </message>
        <message>
            <source>Creando fichas de bancos... </source>
            <translation>Creando fichas de bancos... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del banco. </source>
            <translation>Debe indicar o nome do banco. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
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
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosListados</name>
        <message>
            <source>Listados de Bancos</source>
            <translation>Listaxes de Bancos</translation>
        </message>
        <message>
            <source>Ficha del Banco Seleccionado</source>
            <translation>Ficha do Banco Seleccionado</translation>
        </message>
        <message>
            <source>Relación de Bancos Seleccionados</source>
            <translation>Relación de Bancos Seleccionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBuscar</name>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aquí os criterios de selección que desexe.</translation>
        </message>
        <message>
            <source>Buscar por:</source>
            <translation>Buscar por:</translation>
        </message>
        <message>
            <source>Descripción:</source>
            <translation>Descrición:</translation>
        </message>
        <message>
            <source>Introduzca un fragmento de texto a localizar</source>
            <translation>Introduza un fragmento de texto para localizar</translation>
        </message>
        <message>
            <source>Tipo: </source>
            <translation>Tipo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientes</name>
        <message>
            <source>Archivo de Clientes. Todos los Clientes. </source>
            <translation>Arquivo de Clientes. Todos os Clientes. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para consultar.</source>
            <translation>Debe seleccionar unha ficha de cliente para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para modificar.</source>
            <translation>Debe seleccionar unha ficha de cliente para modificar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para eliminar.</source>
            <translation>Debe seleccionar unha ficha de cliente para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de clientes seleccionados. </source>
            <translation>Non hai ningún enderezo de correo na lista de clientes seleccionados. </translation>
        </message>
        <message>
            <source>Todos los clientes</source>
            <translation>Todos os clientes</translation>
        </message>
        <message>
            <source>Archivo de Clientes. Todos los clientes. </source>
            <translation>Arquivo de Clientes. Todos os clientes. </translation>
        </message>
        <message>
            <source>Archivo de Clientes. Tipo: </source>
            <translation>Arquivo de Clientes. Tipo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesBuscar</name>
        <message>
            <source>Selección de Clientes</source>
            <translation>Selección de Clientes</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Todos os clientes &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Clientes. </source>
            <translation>Arquivo de Clientes. </translation>
        </message>
        <message>
            <source>Todos los clientes. </source>
            <translation>Todos os clientes. </translation>
        </message>
        <message>
            <source>Clientes que contienen </source>
            <translation>Clientes que conteñen </translation>
        </message>
        <message>
            <source>clientes que contienen </source>
            <translation>clientes que conteñen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na poboación. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> no NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Ficha Xeral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de cliente</source>
            <translation>Escriba aquí a información sobre a ficha de cliente</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacto</translation>
        </message>
        <message>
            <source>Plano</source>
            <translation>Plano</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Provincia / País</translation>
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
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Datos de Facturación</source>
            <translation>Datos de Facturación</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del cliente</source>
            <translation>Escriba aquí os datos de facturación do cliente</translation>
        </message>
        <message>
            <source>% Dto Cliente</source>
            <translation>% Dto Cliente</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>% R. E.</source>
            <translation>% R. E.</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% IRPF</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagamento</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Documento de Pagamento</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma de Envío</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este cliente.</source>
            <translation>Escriba aquí a información do historial para este cliente.</translation>
        </message>
        <message>
            <source>Ficha de cliente creada</source>
            <translation>Ficha de cliente creada</translation>
        </message>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Ficha de Cliente</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sen clasificar &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de cliente... </source>
            <translation>Consultando ficha de cliente... </translation>
        </message>
        <message>
            <source>Editando ficha de cliente... </source>
            <translation>Editando ficha de cliente... </translation>
        </message>
        <message>
            <source>Creando fichas de clientes... </source>
            <translation>Creando fichas de clientes... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del cliente. </source>
            <translation>Debe indicar o nome do cliente. </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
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
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Portes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesListados</name>
        <message>
            <source>Listados de Clientes</source>
            <translation>Listaxes de Clientes</translation>
        </message>
        <message>
            <source>Ficha del Cliente Seleccionado</source>
            <translation>Ficha do Cliente Seleccionado</translation>
        </message>
        <message>
            <source>Relación de Clientes Seleccionados</source>
            <translation>Relación de Clientes Seleccionados</translation>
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
        <message>
            <source>Tipos de Cliente</source>
            <translation>Tipos de Cliente</translation>
        </message>
        <message>
            <source>Introducción de Tipos de Cliente</source>
            <translation>Introdución de Tipos de Cliente</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Pechar</translation>
        </message>
        <message>
            <source>Nuevo...</source>
            <translation>Novo...</translation>
        </message>
        <message>
            <source>El código ya existe. Introduzca un código distinto.</source>
            <translation>O código xa existe. Introduza un código distinto.</translation>
        </message>
        <message>
            <source>Debe indicar el código del tipo de cliente.</source>
            <translation>Debe indicar o código do tipo de cliente.</translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Clientes asignados</source>
            <translation>Non se poden borrar os Tipos que teñen Clientes asignados</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el tipo de cliente actual?</source>
            <translation>¿Confirma que desexa eliminar o tipo de cliente actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosDialogo</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosFicha</name>
        <message>
            <source>Ficha...</source>
            <translation>Ficha...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha á que intenta acceder foi eliminada ou modificada por outro usuario. Probe de novo. </translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este rexistro está a ser modificado por outro usuario.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosListados</name>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObreros</name>
        <message>
            <source>Archivo de Obreros. Todos los obreros </source>
            <translation>Arquivo de Obreiros. Todos os obreiros </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Operarios </source>
            <translation>Arquivo de Obreiros. Só Operarios </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Ayudantes </source>
            <translation>Arquivo de Obreiros. Só Axudantes </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Peones </source>
            <translation>Arquivo de Obreiros. Só Peóns </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Otros </source>
            <translation>Arquivo de Obreiros. Só Outros </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Inactivos</source>
            <translation>Arquivo de Obreiros. Só Inactivos</translation>
        </message>
        <message>
            <source>Archivo de Obreros. Todos los Obreros. </source>
            <translation>Arquivo de Obreiros. Todos os Obreiros. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para consultar.</source>
            <translation>Debe seleccionar unha ficha de obreiro para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para modificar.</source>
            <translation>Debe seleccionar unha ficha de obreiro para modificar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para eliminar.</source>
            <translation>Debe seleccionar unha ficha de obreiro para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de obreros seleccionados. </source>
            <translation>Non hai ningún enderezo de correo na lista de obreiros seleccionados. </translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Todos os obreiros</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operarios</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Axudantes</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Peóns</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Outros</translation>
        </message>
        <message>
            <source>Inactivos</source>
            <translation>Inactivos</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosBuscar</name>
        <message>
            <source>Selección de Obreros</source>
            <translation>Selección de Obreiros</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Categoría:</translation>
        </message>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Todos os obreiros &gt;</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operarios</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Axudantes</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Peóns</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Outros</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>N.º Seg. Social</translation>
        </message>
        <message>
            <source>Archivo de Obreros. </source>
            <translation>Arquivo de Obreiros. </translation>
        </message>
        <message>
            <source>Todos los obreros </source>
            <translation>Todos os obreiros </translation>
        </message>
        <message>
            <source>Sólo Operarios </source>
            <translation>Só Operarios </translation>
        </message>
        <message>
            <source>Sólo Ayudantes </source>
            <translation>Só Axudantes </translation>
        </message>
        <message>
            <source>Sólo Peones </source>
            <translation>Só Peóns </translation>
        </message>
        <message>
            <source>Sólo Otros </source>
            <translation>Só Outros </translation>
        </message>
        <message>
            <source>que contienen </source>
            <translation>que conteñen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na poboación. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> no NIF. </translation>
        </message>
        <message>
            <source> en el Nº Seg. Social. </source>
            <translation> no N.º Seg. Social. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Ficha Xeral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del obrero</source>
            <translation>Escriba aquí a información sobre a ficha do obreiro</translation>
        </message>
        <message>
            <source>Activo</source>
            <translation>Activo</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>N.º Seg. Social</translation>
        </message>
        <message>
            <source>Provincia </source>
            <translation>Provincia </translation>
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
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagamento</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Documento de Pagamento</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>Escriba aquí la información de coste para este obrero</source>
            <translation>Escriba aquí a información de custo para este obreiro</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Salario Base</source>
            <translation>Salario Base</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Convenio</translation>
        </message>
        <message>
            <source>Pluses</source>
            <translation>Pluses</translation>
        </message>
        <message>
            <source>Plus D.TR &gt; 20% SMI</source>
            <translation>Plus D.TR &gt; 20% SMI</translation>
        </message>
        <message>
            <source>Prorrata Extras</source>
            <translation>Prorrata Extras</translation>
        </message>
        <message>
            <source>% S.S.</source>
            <translation>% S.S.</translation>
        </message>
        <message>
            <source>% IRPF.</source>
            <translation>% IRPF.</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Nómina</translation>
        </message>
        <message>
            <source>S.S. Empresa</source>
            <translation>S.S. Empresa</translation>
        </message>
        <message>
            <source>Total Coste Empresa</source>
            <translation>Total Custo Empresa</translation>
        </message>
        <message>
            <source>Precio Hora Laborable Diurna</source>
            <translation>Prezo Hora Laborable Diúrna</translation>
        </message>
        <message>
            <source>Nocturna</source>
            <translation>Nocturna</translation>
        </message>
        <message>
            <source>Precio Hora Extra Día Laborable</source>
            <translation>Prezo Hora Extra Día Laborable</translation>
        </message>
        <message>
            <source>Festivo</source>
            <translation>Festivo</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este obrero</source>
            <translation>Escriba aquí a información do historial para este obreiro</translation>
        </message>
        <message>
            <source>Ficha de obrero creada</source>
            <translation>Ficha de obreiro creada</translation>
        </message>
        <message>
            <source>Ficha de obrero</source>
            <translation>Ficha de obreiro</translation>
        </message>
        <message>
            <source>Consultando ficha de obrero... </source>
            <translation>Consultando ficha de obreiro... </translation>
        </message>
        <message>
            <source>Editando ficha de obrero... </source>
            <translation>Editando ficha de obreiro... </translation>
        </message>
        <message>
            <source>Creando fichas de obreros... </source>
            <translation>Creando fichas de obreiros... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del obrero y el NIF.</source>
            <translation>Debe indicar o nome do obreiro e o NIF.</translation>
        </message>
        <message>
            <source>El salario base debe ser superior a cero. </source>
            <translation>O salario base debe ser superior a cero. </translation>
        </message>
        <message>
            <source>Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a cero. </source>
            <translation>Os datos de pluses, custo seg. social, irpf e prezos hora extra non poden ser inferiores a cero. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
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
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Días</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosListados</name>
        <message>
            <source>Listados de Obreros</source>
            <translation>Listaxes de Obreiros</translation>
        </message>
        <message>
            <source>Ficha del Obrero Seleccionado</source>
            <translation>Ficha do Obreiro Seleccionado</translation>
        </message>
        <message>
            <source>Relación de Obreros Seleccionados</source>
            <translation>Relación de Obreiros Seleccionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedores</name>
        <message>
            <source>Archivo de Proveedores. Todos los Proveedores. </source>
            <translation>Arquivo de Provedores. Todos os Provedores. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para consultar.</source>
            <translation>Debe seleccionar unha ficha de provedor para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para modificar.</source>
            <translation>Debe seleccionar unha ficha de provedor para modificar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para eliminar.</source>
            <translation>Debe seleccionar unha ficha de provedor para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de proveedores seleccionados. </source>
            <translation>Non hai ningún enderezo de correo na lista de provedores seleccionados. </translation>
        </message>
        <message>
            <source>Todos los proveedores</source>
            <translation>Todos os provedores</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Todos los proveedores. </source>
            <translation>Arquivo de Provedores. Todos os provedores. </translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Tipo: </source>
            <translation>Arquivo de Provedores. Tipo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresBuscar</name>
        <message>
            <source>Selección de Proveedores</source>
            <translation>Selección de Provedores</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os provedores &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. </source>
            <translation>Arquivo de Provedores. </translation>
        </message>
        <message>
            <source>Todos los proveedores. </source>
            <translation>Todos os provedores. </translation>
        </message>
        <message>
            <source>Proveedores que contienen </source>
            <translation>Provedores que conteñen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na poboación. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> no NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Ficha Xeral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escriba aquí a información sobre a ficha da factura de provedor</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacto</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Provincia / País</translation>
        </message>
        <message>
            <source>Contacto</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Teléfono 2</translation>
        </message>
        <message>
            <source>Teléfono 3</source>
            <translation>Teléfono 3</translation>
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
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Datos de Facturación</source>
            <translation>Datos de Facturación</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del proveedor</source>
            <translation>Escriba aquí os datos de facturación do provedor</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagamento</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Documento de Pagamento</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma de Envío</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este proveedor.</source>
            <translation>Escriba aquí a información do historial para este provedor.</translation>
        </message>
        <message>
            <source>Ficha de proveedor creada</source>
            <translation>Ficha de provedor creada</translation>
        </message>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Ficha de Provedor</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sen clasificar &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de proveedor... </source>
            <translation>Consultando ficha de provedor... </translation>
        </message>
        <message>
            <source>Editando ficha de proveedor... </source>
            <translation>Editando ficha de provedor... </translation>
        </message>
        <message>
            <source>Creando fichas de proveedores... </source>
            <translation>Creando fichas de provedores... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del proveedor. </source>
            <translation>Debe indicar o nome do provedor. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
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
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Portes</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresListados</name>
        <message>
            <source>Listados de Proveedores</source>
            <translation>Listaxes de Provedores</translation>
        </message>
        <message>
            <source>Ficha del Proveedor Seleccionado</source>
            <translation>Ficha do Provedor Seleccionado</translation>
        </message>
        <message>
            <source>Relación de Proveedores Seleccionados</source>
            <translation>Relación de Provedores Seleccionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresTipos</name>
        <message>
            <source>Tipos de Proveedores</source>
            <translation>Tipos de Provedores</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Introducción de </source>
            <translation>Introdución de </translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Proveedores asignados</source>
            <translation>Non se poden borrar os Tipos que teñen Provedores asignados</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el dato seleccionado?</source>
            <translation>¿Confirma que desexa eliminar o dato seleccionado?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está editando un rexistro. ¿Quere gardar os cambios no rexistro actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormFichaProyectoBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Todos os clientes &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Proyectos</source>
            <translation>Selección de Proxectos</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aquí os criterios de selección que desexe.</translation>
        </message>
        <message>
            <source>Seleccionar los Proyectos con Fecha en el Intervalo...</source>
            <translation>Seleccionar os Proxectos con Data no Intervalo...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Seleccione un cliente concreto</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccione un proxecto concreto</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Debe escoller un criterio de selección como mínimo. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormRegulaConvenioYMateriales</name>
        <message>
            <source>Configuración de país, moneda y bancos de precios</source>
            <translation>Configuración de país, moeda e bancos de prezos</translation>
        </message>
        <message>
            <source>Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios para sus proximos proyectos.</source>
            <translation>Esta pantalla permite configurar o país, a moeda de orixe e os bancos de prezos para os seus próximos proxectos.</translation>
        </message>
        <message>
            <source>País Principal:</source>
            <translation>País Principal:</translation>
        </message>
        <message>
            <source>Moneda Referencia:</source>
            <translation>Moeda Referencia:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Cambio (Paridade):</translation>
        </message>
        <message>
            <source>% Reg. Precios de M.Obra:</source>
            <translation>% Reg. Prezos de M.Obra:</translation>
        </message>
        <message>
            <source>% Reg. Precios de Materiales:</source>
            <translation>% Reg. Prezos de Materiais:</translation>
        </message>
        <message>
            <source>Seleccionar país y moneda</source>
            <translation>Seleccionar país e moeda</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de los precios</source>
            <translation>Debe introducir o valor de cambio dos prezos</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de m.obra?</source>
            <translation>¿Confirma que desexa regular os prezos de m.obra?</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de materiales?</source>
            <translation>¿Confirma que desexa regular os prezos de materiais?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionBanco</name>
        <message>
            <source>Selección de Banco</source>
            <translation>Selección de Banco</translation>
        </message>
        <message>
            <source>Seleccione la cuenta de banco o caja que desee con doble click</source>
            <translation>Seleccione a conta de banco ou caixa que desexe con dobre clic</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionCliente</name>
        <message>
            <source>Selección de Cliente</source>
            <translation>Selección de Cliente</translation>
        </message>
        <message>
            <source>Seleccione el cliente que desee con doble click</source>
            <translation>Seleccione o cliente que desexe con dobre clic</translation>
        </message>
        <message>
            <source>Mostrar clientes cuyo nombre contenga...</source>
            <translation>Mostrar clientes cuxo nome conteña...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionMaestro</name>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionObrero</name>
        <message>
            <source>Selección de Obrero</source>
            <translation>Selección de Obreiro</translation>
        </message>
        <message>
            <source>Seleccione el obrero que desee</source>
            <translation>Seleccione o obreiro que desexe</translation>
        </message>
        <message>
            <source>Mostrar obreros cuyo nombre contenga...</source>
            <translation>Mostrar obreiros cuxo nome conteña...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoría</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProveedor</name>
        <message>
            <source>Selección de Proveedor</source>
            <translation>Selección de Provedor</translation>
        </message>
        <message>
            <source>Seleccione el proveedor que desee con doble click</source>
            <translation>Seleccione o provedor que desexe con dobre clic</translation>
        </message>
        <message>
            <source>Mostrar proveedores cuyo nombre contenga...</source>
            <translation>Mostrar provedores cuxo nome conteña...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProyecto</name>
        <message>
            <source>Selección de proyecto </source>
            <translation>Selección de proxecto </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO </source>
            <translation>Selección de proxecto KUVO </translation>
        </message>
        <message>
            <source>Selección de proyecto RÁPIDO </source>
            <translation>Selección de proxecto RÁPIDO </translation>
        </message>
        <message>
            <source>Selección de proyecto FIEBDC </source>
            <translation>Selección de proxecto FIEBDC </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO o FIEBDC</source>
            <translation>Selección de proxecto KUVO ou FIEBDC</translation>
        </message>
        <message>
            <source>Selección de Proyecto</source>
            <translation>Selección de Proxecto</translation>
        </message>
        <message>
            <source>Seleccione el proyecto que desee con doble click</source>
            <translation>Seleccione o proxecto que desexe con dobre clic</translation>
        </message>
        <message>
            <source>Mostrar proyectos cuya descripción contenga...</source>
            <translation>Mostrar proxectos cuxa descrición conteña...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>¡¡ Este proyecto está en uso !!</source>
            <translation>¡¡ Este proxecto está en uso !!</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Este proxecto está a ser utilizado por outro usuario.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionRefProyecto</name>
        <message>
            <source>Seleccione la referencia del proyecto, según el Diagrama de</source>
            <translation>Seleccione a referencia do proxecto, segundo o Diagrama de</translation>
        </message>
        <message>
            <source>Gantt generado (Capítulos, Unidades de Obra y Operaciones)</source>
            <translation>Gantt xerado (Capítulos, Unidades de Obra e Operacións)</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Selección de Referencia. </source>
            <translation>Selección de Referencia. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado no existe. </source>
            <translation>O proxecto seleccionado non existe. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>El Diagrama de Gantt del proyecto no tiene capítulos. </source>
            <translation>O Diagrama de Gantt do proxecto non ten capítulos. </translation>
        </message>
        <message>
            <source>El nivel de referencia pedido no es válido. </source>
            <translation>O nivel de referencia pedido non é válido. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Unidades de Obra</source>
            <translation>Só pode imputar materiais consumidos ás Unidades de Obra</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Unidades de Obra. </source>
            <translation>Só pode imputar horas de traballo ás Unidades de Obra. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Partidas</source>
            <translation>Só pode imputar materiais consumidos ás Partidas</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Operaciones. </source>
            <translation>Só pode imputar horas de traballo ás Operacións. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Unidades de Obra</source>
            <translation>Só pode seleccionar Unidades de Obra</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Operaciones</source>
            <translation>Só pode seleccionar Operacións</translation>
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
        <message>
            <source>No se puede crear la carpeta de trabajo de la copia.</source>
            <translation>Non se pode crear o cartafol de traballo da copia.</translation>
        </message>
        <message>
            <source>No hay espacio libre suficiente en el disco para restaurar la copia.</source>
            <translation>Non hai espazo libre abondo no disco para restaurar a copia.</translation>
        </message>
        <message>
            <source>No se puede escribir en la carpeta %1.</source>
            <translation>Non se pode escribir no cartafol %1.</translation>
        </message>
        <message>
            <source>Restaurar copia del proyecto</source>
            <translation>Restaurar copia do proxecto</translation>
        </message>
        <message>
            <source>La contraseña de copias de esta instalación no abre la copia.
Contraseña de la copia:</source>
            <translation>O contrasinal de copias desta instalación non abre a copia.
Contrasinal da copia:</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación con la copia del proyecto: %1</source>
            <translation>Non se puido completar a operación coa copia do proxecto: %1</translation>
        </message>
        <message>
            <source>La copia anterior no se ha modificado; la nueva está en: %1</source>
            <translation>A copia anterior non se modificou; a nova está en: %1</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Non hai ningún proxecto seleccionado.</translation>
        </message>
        <message>
            <source>No se puede leer ni guardar la contraseña de las copias en el archivo de claves.</source>
            <translation>Non se pode ler nin gardar o contrasinal das copias no arquivo de claves.</translation>
        </message>
        <message>
            <source>No se ha podido escribir la copia del proyecto.</source>
            <translation>Non se puido escribir a copia do proxecto.</translation>
        </message>
        <message>
            <source>Copia de Proyecto no valida. Error Comprimiendo. </source>
            <translation>Copia de Proxecto non válida. Erro ao Comprimir. </translation>
        </message>
        <message>
            <source>El archivo de datos y el de índice de la copia deben ser distintos.</source>
            <translation>O arquivo de datos e o de índice da copia deben ser distintos.</translation>
        </message>
        <message>
            <source>COPIA DEL PROYECTO FINALIZADA</source>
            <translation>COPIA DO PROXECTO FINALIZADA</translation>
        </message>
        <message>
            <source>No se pueden leer los archivos de la copia.</source>
            <translation>Non se poden ler os arquivos da copia.</translation>
        </message>
        <message>
            <source>EL PROYECTO QUE VA A RESTAURAR YA EXISTE.</source>
            <translation>O PROXECTO QUE VAI RESTAURAR XA EXISTE.</translation>
        </message>
        <message>
            <source>Se restaurará una copia del mismo, con sólo los datos de presupuesto.</source>
            <translation>Restaurarase unha copia del, só cos datos de orzamento.</translation>
        </message>
        <message>
            <source>¿Confirma que desea restaurarlo?</source>
            <translation>¿Confirma que desexa restauralo?</translation>
        </message>
        <message>
            <source>Proyecto Restaurado.</source>
            <translation>Proxecto Restaurado.</translation>
        </message>
        <message>
            <source>La copia contiene archivos que no son de una copia de proyecto.</source>
            <translation>A copia contén arquivos que non son dunha copia de proxecto.</translation>
        </message>
        <message>
            <source>La contraseña no abre la copia del proyecto.</source>
            <translation>O contrasinal non abre a copia do proxecto.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Non hai conexión coa base de datos.</translation>
        </message>
        <message>
            <source>No se puede leer el archivo de la copia.</source>
            <translation>Non se pode ler o ficheiro da copia.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Fases</name>
        <message>
            <source>Duplicar Proyecto/Fases</source>
            <translation>Duplicar Proxecto/Fases</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual para crear una nueva fase.</source>
            <translation>Esta pantalla permite duplicar o proxecto actual para crear unha nova fase.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Novo Código:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Novo Proxecto:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe introducir el proyecto y la descripción</source>
            <translation>Debe introducir o proxecto e a descrición</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Non hai ningún proxecto seleccionado.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>O código do proxecto introducido xa existe.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar la duplicación del proyecto?</source>
            <translation>¿Confirma que desexa realizar a duplicación do proxecto?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Imprimir</name>
        <message>
            <source>Preparando Listado, Espere por favor...</source>
            <translation>Preparando Listaxe, Agarde por favor...</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construción</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Monedas</name>
        <message>
            <source>Cambio de Monedas</source>
            <translation>Cambio de Moedas</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual con el cambio de moneda que haya seleccionado.</source>
            <translation>Esta pantalla permite duplicar o proxecto actual co cambio de moeda que teña seleccionado.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Novo Código:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Novo Proxecto:</translation>
        </message>
        <message>
            <source>Moneda de Cambio:</source>
            <translation>Moeda de Cambio:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Cambio (Paridade):</translation>
        </message>
        <message>
            <source>% Seguro de Cambio:</source>
            <translation>% Seguro de Cambio:</translation>
        </message>
        <message>
            <source>Equivalencia Monedas</source>
            <translation>Equivalencia Moedas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source> unidades de </source>
            <translation> unidades de </translation>
        </message>
        <message>
            <source>Debe introducir el proyecto, descripción, moneda, valor y seguro de cambio</source>
            <translation>Debe introducir o proxecto, descrición, moeda, valor e seguro de cambio</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de la moneda</source>
            <translation>Debe introducir o valor de cambio da moeda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el cambio de la moneda</source>
            <translation>Debe introducir un valor positivo no cambio da moeda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el seguro de cambio</source>
            <translation>Debe introducir un valor positivo no seguro de cambio</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Non hai ningún proxecto seleccionado.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>O código do proxecto introducido xa existe.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar el cambio de moneda del proyecto?</source>
            <translation>¿Confirma que desexa realizar o cambio de moeda do proxecto?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Observaciones</name>
        <message>
            <source>Observaciones</source>
            <translation>Observacións</translation>
        </message>
        <message>
            <source>Escriba aquí las observaciones del presupuesto. </source>
            <translation>Escriba aquí as observacións do orzamento. </translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Paises</name>
        <message>
            <source>Paises y Monedas Internacionales</source>
            <translation>Países e Moedas Internacionais</translation>
        </message>
        <message>
            <source>Seleccione el pais y su valor de cambio con la moneda de referencia.</source>
            <translation>Seleccione o país e o seu valor de cambio coa moeda de referencia.</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moeda</translation>
        </message>
        <message>
            <source>Cambio Actual</source>
            <translation>Cambio Actual</translation>
        </message>
        <message>
            <source>Seguro Cambio</source>
            <translation>Seguro Cambio</translation>
        </message>
        <message>
            <source>país...</source>
            <translation>país...</translation>
        </message>
        <message>
            <source>moneda...</source>
            <translation>moeda...</translation>
        </message>
        <message>
            <source>No puede eliminar una pais del archivo general</source>
            <translation>Non pode eliminar un país do arquivo xeral</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el pais actual?</source>
            <translation>¿Confirma que desexa eliminar o país actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Perfil</name>
        <message>
            <source>¿Confirma que desea eliminarlos? </source>
            <translation>Confirma que desexa eliminalos? </translation>
        </message>
        <message>
            <source>Borrando Proyectos Seleccionados de los Archivos...</source>
            <translation>Borrando os proxectos seleccionados dos arquivos...</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Orzado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Aceptado</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>En Execución</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>Todos los Proyectos</source>
            <translation>Todos os Proxectos</translation>
        </message>
        <message>
            <source>Presupuestados</source>
            <translation>Orzados</translation>
        </message>
        <message>
            <source>Aceptados</source>
            <translation>Aceptados</translation>
        </message>
        <message>
            <source>Finalizados</source>
            <translation>Finalizados</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orzamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orzamento FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Orzamento RÁPIDO</translation>
        </message>
        <message>
            <source>Movil</source>
            <translation>Móbil</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>El proyecto ha sido duplicado correctamente.</source>
            <translation>O proxecto duplicouse correctamente.</translation>
        </message>
        <message>
            <source>Cambio de moneda realizado</source>
            <translation>Cambio de moeda realizado</translation>
        </message>
        <message>
            <source>Datos Generales</source>
            <translation>Datos Xerais</translation>
        </message>
        <message>
            <source>Introduzca aquí la información general para este proyecto.</source>
            <translation>Introduza aquí a información xeral para este proxecto.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Sist.Constructivo</source>
            <translation>Sist.Construtivo</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Arquitecto</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Arq. Técnico</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construídos</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moeda</translation>
        </message>
        <message>
            <source>N/Ref.</source>
            <translation>N/Ref.</translation>
        </message>
        <message>
            <source>S/Ref.</source>
            <translation>S/Ref.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagamento</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de Pagamento</translation>
        </message>
        <message>
            <source>Presupuesto a Realizar:</source>
            <translation>Orzamento a Realizar:</translation>
        </message>
        <message>
            <source>Estado del Proyecto:</source>
            <translation>Estado do Proxecto:</translation>
        </message>
        <message>
            <source>% Gtos. G.</source>
            <translation>% Gtos. X.</translation>
        </message>
        <message>
            <source>% Bfo. Ind.</source>
            <translation>% Bfo. Ind.</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVE/IGIC</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retención</translation>
        </message>
        <message>
            <source>% Anticipos</source>
            <translation>% Anticipos</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacións</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Propiedade</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contable</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Seleccionar Empresa Cliente</source>
            <translation>Seleccionar Empresa Cliente</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Correo-e</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduza aquí a información para o cálculo do prezo hora custo do proxecto.</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Nº Obreros</source>
            <translation>N.º Obreiros</translation>
        </message>
        <message>
            <source>%G.D.+ G.I.</source>
            <translation>%G.D.+ G.I.</translation>
        </message>
        <message>
            <source>%Usuario</source>
            <translation>%Usuario</translation>
        </message>
        <message>
            <source>Precio Hora Coste</source>
            <translation>Prezo Hora Custo</translation>
        </message>
        <message>
            <source>Dietas (dia)</source>
            <translation>Dietas (día)</translation>
        </message>
        <message>
            <source>1/2 Dietas (dia)</source>
            <translation>1/2 Dietas (día)</translation>
        </message>
        <message>
            <source>Kilometraje (dia)</source>
            <translation>Quilometraxe (día)</translation>
        </message>
        <message>
            <source>Antigüedad (dia)</source>
            <translation>Antigüidade (día)</translation>
        </message>
        <message>
            <source>Total Gastos (hora):</source>
            <translation>Total Gastos (hora):</translation>
        </message>
        <message>
            <source>Total Convenio (hora):</source>
            <translation>Total Convenio (hora):</translation>
        </message>
        <message>
            <source>Total G.D.+ G.I.(hora):</source>
            <translation>Total G.D.+ G.I.(hora):</translation>
        </message>
        <message>
            <source>P.Hora Convenio</source>
            <translation>P.Hora Convenio</translation>
        </message>
        <message>
            <source>P.Hora Usuario</source>
            <translation>P.Hora Usuario</translation>
        </message>
        <message>
            <source>Nivel -Tarifa</source>
            <translation>Nivel -Tarifa</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presenza</translation>
        </message>
        <message>
            <source>S.Base + P.P.S/D/Fest.</source>
            <translation>S.Base + P.P.S/D/Fest.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Convenio</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Plus Asistencia</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Plus Extra Salarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Plus Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Paga Xuño - Nadal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Vacacións</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnizacións</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Plus Transporte</translation>
        </message>
        <message>
            <source>Desg. Herramientas</source>
            <translation>Desg. Ferramentas</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roupa de Traballo</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Seguridade Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Seguro Accidente</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Desemprego</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fondo Garantía Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formación Profesional</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Cobertura Imprevista</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total S.Base</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Varios</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Cotización</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Convenio</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Convenio</translation>
        </message>
        <message>
            <source>Gastos Variables</source>
            <translation>Gastos Variables</translation>
        </message>
        <message>
            <source>Introduzca aquí todos los gastos y costes de preparación para este proyecto.</source>
            <translation>Introduza aquí todos os gastos e custos de preparación para este proxecto.</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Visados</source>
            <translation>Visados</translation>
        </message>
        <message>
            <source>Permisos</source>
            <translation>Permisos</translation>
        </message>
        <message>
            <source>Financiación</source>
            <translation>Financiamento</translation>
        </message>
        <message>
            <source>Seguros de Obra</source>
            <translation>Seguros de Obra</translation>
        </message>
        <message>
            <source>Gastos Varios</source>
            <translation>Gastos Varios</translation>
        </message>
        <message>
            <source>Acometidas</source>
            <translation>Acometidas</translation>
        </message>
        <message>
            <source>Agua</source>
            <translation>Auga</translation>
        </message>
        <message>
            <source>Gas</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Electricidad</source>
            <translation>Electricidade</translation>
        </message>
        <message>
            <source>Comunicaciones</source>
            <translation>Comunicacións</translation>
        </message>
        <message>
            <source>Honorarios</source>
            <translation>Honorarios</translation>
        </message>
        <message>
            <source>Arq. Director</source>
            <translation>Arq. Director</translation>
        </message>
        <message>
            <source>Jefe de Obra</source>
            <translation>Xefe de Obra</translation>
        </message>
        <message>
            <source>Administración</source>
            <translation>Administración</translation>
        </message>
        <message>
            <source>Vigilante</source>
            <translation>Vixilante</translation>
        </message>
        <message>
            <source>Almacenero</source>
            <translation>Almaceneiro</translation>
        </message>
        <message>
            <source>Protección</source>
            <translation>Protección</translation>
        </message>
        <message>
            <source>Vallas</source>
            <translation>Valados</translation>
        </message>
        <message>
            <source>Señalización</source>
            <translation>Sinalización</translation>
        </message>
        <message>
            <source>Andamios</source>
            <translation>Andamios</translation>
        </message>
        <message>
            <source>Vestuarios</source>
            <translation>Vestiarios</translation>
        </message>
        <message>
            <source>Instalaciones</source>
            <translation>Instalacións</translation>
        </message>
        <message>
            <source>Vestuarios / Sanitarios</source>
            <translation>Vestiarios / Sanitarios</translation>
        </message>
        <message>
            <source>Cocinas / Comedores</source>
            <translation>Cociñas / Comedores</translation>
        </message>
        <message>
            <source>Oficinas</source>
            <translation>Oficinas</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Almacéns</translation>
        </message>
        <message>
            <source>Botiquin</source>
            <translation>Botiquín</translation>
        </message>
        <message>
            <source>Silos</source>
            <translation>Silos</translation>
        </message>
        <message>
            <source>Tr. Motorizado</source>
            <translation>Tr. Motorizado</translation>
        </message>
        <message>
            <source>Grúas</source>
            <translation>Grúas</translation>
        </message>
        <message>
            <source>Elevadores</source>
            <translation>Elevadores</translation>
        </message>
        <message>
            <source>Montacargas</source>
            <translation>Montacargas</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Maquinaria</translation>
        </message>
        <message>
            <source>Total Gastos del Proyecto</source>
            <translation>Total Gastos do Proxecto</translation>
        </message>
        <message>
            <source>Coef.Reguladores</source>
            <translation>Coef.Reguladores</translation>
        </message>
        <message>
            <source>Introduzca aquí los porcentajes para regular los valores del presupuesto del proyecto.</source>
            <translation>Introduza aquí as porcentaxes para regular os valores do orzamento do proxecto.</translation>
        </message>
        <message>
            <source>Acondicionamiento Terreno</source>
            <translation>Acondicionamento Terreo</translation>
        </message>
        <message>
            <source>Cimentaciones</source>
            <translation>Cimentacións</translation>
        </message>
        <message>
            <source>Estructuras</source>
            <translation>Estruturas</translation>
        </message>
        <message>
            <source>Cubiertas</source>
            <translation>Cubertas</translation>
        </message>
        <message>
            <source>Fachadas</source>
            <translation>Fachadas</translation>
        </message>
        <message>
            <source>Particiones</source>
            <translation>Particións</translation>
        </message>
        <message>
            <source>Revestimientos</source>
            <translation>Revestimentos</translation>
        </message>
        <message>
            <source>Urbanización</source>
            <translation>Urbanización</translation>
        </message>
        <message>
            <source>Jardinería</source>
            <translation>Xardinaría</translation>
        </message>
        <message>
            <source>Asilamientos</source>
            <translation>Illamentos</translation>
        </message>
        <message>
            <source>Piscinas</source>
            <translation>Piscinas</translation>
        </message>
        <message>
            <source>Mobiliario y Decoración</source>
            <translation>Mobiliario e Decoración</translation>
        </message>
        <message>
            <source>Albañileria y Varios</source>
            <translation>Albanelaría e Varios</translation>
        </message>
        <message>
            <source>M.Obra</source>
            <translation>M.Obra</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>% Bfo. Regulador (Bfo Interno que no ve el cliente):</source>
            <translation>% Bfo. Regulador (Bfo Interno que non ve o cliente):</translation>
        </message>
        <message>
            <source>%Mo</source>
            <translation>%Mo</translation>
        </message>
        <message>
            <source>%Mat</source>
            <translation>%Mat</translation>
        </message>
        <message>
            <source>%Generals</source>
            <translation>%Xerais</translation>
        </message>
        <message>
            <source> Imprimir Convenio</source>
            <translation> Imprimir Convenio</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Seleccione los proyectos que desee ver:</source>
            <translation>Seleccione os proxectos que desexe ver:</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Proxecto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clic para seleccionar un proxecto concreto</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo Proyecto</source>
            <translation>Novo Proxecto</translation>
        </message>
        <message>
            <source>Duplicar Proyecto (Fases)</source>
            <translation>Duplicar Proxecto (Fases)</translation>
        </message>
        <message>
            <source>Cambio de Moneda Proyecto</source>
            <translation>Cambio de Moeda Proxecto</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Restaurar</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>[Seleccione]</source>
            <translation>[Seleccione]</translation>
        </message>
        <message>
            <source>Gastos Generales que se muestran al cliente</source>
            <translation>Gastos Xerais que se lle mostran ao cliente</translation>
        </message>
        <message>
            <source>Bfo Externo que se muestra al cliente</source>
            <translation>Bfo Externo que se lle mostra ao cliente</translation>
        </message>
        <message>
            <source>Cantidad que se devuelve en cada certificación</source>
            <translation>Cantidade que se devolve en cada certificación</translation>
        </message>
        <message>
            <source>Datos Principales del Proyecto</source>
            <translation>Datos Principais do Proxecto</translation>
        </message>
        <message>
            <source>Datos de la Propiedad</source>
            <translation>Datos da Propiedade</translation>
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
            <translation>Importe</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto.</source>
            <translation>Non se puido gardar o proxecto.</translation>
        </message>
        <message>
            <source>Copia de proyecto (*.kv2 *.KV2)</source>
            <translation>Copia de proxecto (*.kv2 *.KV2)</translation>
        </message>
        <message>
            <source>Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)</source>
            <translation>Copia de proxecto en arquivo de datos e índice (*.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Guardar Copia del Proyecto</source>
            <translation>Gardar Copia do Proxecto</translation>
        </message>
        <message>
            <source>Ya existe una copia con ese nombre:</source>
            <translation>Xa existe unha copia con ese nome:</translation>
        </message>
        <message>
            <source>¿Desea reemplazarla?</source>
            <translation>¿Desexa substituíla?</translation>
        </message>
        <message>
            <source>Guardando proyecto...</source>
            <translation>Gardando proxecto...</translation>
        </message>
        <message>
            <source>Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)</source>
            <translation>Copias de proxecto (*.kv2 *.KV2 *.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Restaurar Copia del Proyecto</source>
            <translation>Restaurar Copia do Proxecto</translation>
        </message>
        <message>
            <source>Falta un archivo de la copia del proyecto:</source>
            <translation>Falta un arquivo da copia do proxecto:</translation>
        </message>
        <message>
            <source>Restaurando Proyecto...</source>
            <translation>Restaurando Proxecto...</translation>
        </message>
        <message>
            <source>ATENCIÓN: Ha seleccionado eliminar el proyecto actual</source>
            <translation>ATENCIÓN: Seleccionou eliminar o proxecto actual</translation>
        </message>
        <message>
            <source>¿Quiere eliminar el proyecto definitivamente?</source>
            <translation>¿Quere eliminar o proxecto definitivamente?</translation>
        </message>
        <message>
            <source>Borrando Proyecto Actual de los Archivos...</source>
            <translation>Borrando Proxecto Actual dos Arquivos...</translation>
        </message>
        <message>
            <source>El proyecto ha sido eliminado totalmente</source>
            <translation>O proxecto eliminouse totalmente</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Non hai ningún proxecto seleccionado.</translation>
        </message>
        <message>
            <source>KUVO, le ofrece tres sistemas de presupuestar:</source>
            <translation>KUVO ofrécelle tres sistemas para orzar:</translation>
        </message>
        <message>
            <source>1º.- Presupuesto KUVO: </source>
            <translation>1º.- Orzamento KUVO: </translation>
        </message>
        <message>
            <source>     Rendimientos y precios incluidos en el programa. </source>
            <translation>     Rendementos e prezos incluídos no programa. </translation>
        </message>
        <message>
            <source>2º.- Presupuesto FIEBDC:</source>
            <translation>2º.- Orzamento FIEBDC:</translation>
        </message>
        <message>
            <source>     Base de precios de la construcción (formato .bc3).</source>
            <translation>     Base de prezos da construción (formato .bc3).</translation>
        </message>
        <message>
            <source>3º.- Presupuesto RÁPIDO: </source>
            <translation>3º.- Orzamento RÁPIDO: </translation>
        </message>
        <message>
            <source>     Precios globalizados a elección del usuario. </source>
            <translation>     Prezos globalizados a elección do usuario. </translation>
        </message>
        <message>
            <source>Fichas</source>
            <translation>Fichas</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Este proxecto está a ser utilizado por outro usuario.</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Proxectos</translation>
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
            <source>Los proyectos seleccionados se eliminarán de la Base de Datos del programa, pudiendo restaurarlos cuando lo necesite. </source>
            <translation>Os proxectos seleccionados eliminaranse da Base de Datos do programa, e poderá restauralos cando o precise. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Precios</name>
        <message>
            <source>Convertir</source>
            <translation>Converter</translation>
        </message>
        <message>
            <source>Pulse el boton convertir si desea grabar los nuevos precios en el archivo principal.</source>
            <translation>Prema o botón converter se desexa gravar os novos prezos no arquivo principal.</translation>
        </message>
        <message>
            <source>Regular Precios M.Obra...</source>
            <translation>Regular Prezos M.Obra...</translation>
        </message>
        <message>
            <source> Provincias en Archivo</source>
            <translation> Provincias en Arquivo</translation>
        </message>
        <message>
            <source>Regular Precios Materiales...</source>
            <translation>Regular Prezos Materiais...</translation>
        </message>
        <message>
            <source> Materiales en Archivo</source>
            <translation> Materiais en Arquivo</translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de m.obra?</source>
            <translation>¿Confirma gardar os novos prezos de m.obra?</translation>
        </message>
        <message>
            <source>Recálculo de precios de convenio realizado. </source>
            <translation>Recálculo de prezos de convenio realizado. </translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de materiales?</source>
            <translation>¿Confirma gardar os novos prezos de materiais?</translation>
        </message>
        <message>
            <source>Recálculo de precios de materiales realizado. </source>
            <translation>Recálculo de prezos de materiais realizado. </translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de M.Obra...</source>
            <translation> Realizando o Cambio de Prezo de M.Obra...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de M.Obra Actualizados.</source>
            <translation> Proceso Finalizado, Prezos de M.Obra Actualizados.</translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de Materiales...</source>
            <translation> Realizando o Cambio de Prezo de Materiais...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de Materiales Actualizados.</source>
            <translation> Proceso Finalizado, Prezos de Materiais Actualizados.</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Provincia</translation>
        </message>
        <message>
            <source>Precio OP</source>
            <translation>Prezo OP</translation>
        </message>
        <message>
            <source>Precio AY</source>
            <translation>Prezo AX</translation>
        </message>
        <message>
            <source>Precio PE</source>
            <translation>Prezo PE</translation>
        </message>
        <message>
            <source>Valor Cambio</source>
            <translation>Valor Cambio</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>Cambio OP</source>
            <translation>Cambio OP</translation>
        </message>
        <message>
            <source>Cambio AY</source>
            <translation>Cambio AX</translation>
        </message>
        <message>
            <source>Cambio PE</source>
            <translation>Cambio PE</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Precio Actual</source>
            <translation>Prezo Actual</translation>
        </message>
        <message>
            <source>Precio Cambio</source>
            <translation>Prezo Cambio</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Zonas</name>
        <message>
            <source>Configuración M.Obra</source>
            <translation>Configuración M.Obra</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Convenio</translation>
        </message>
        <message>
            <source>Provincias</source>
            <translation>Provincias</translation>
        </message>
        <message>
            <source>Nueva...</source>
            <translation>Nova...</translation>
        </message>
        <message>
            <source>No puede eliminar una provincia del archivo general</source>
            <translation>Non pode eliminar unha provincia do arquivo xeral</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la provincia y el convenio actual?</source>
            <translation>¿Confirma que desexa eliminar a provincia e o convenio actual?</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Provincia</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este rexistro está a ser modificado por outro usuario.</translation>
        </message>
        <message>
            <source>Nivel - Tarifa</source>
            <translation>Nivel - Tarifa</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presenza</translation>
        </message>
        <message>
            <source>S.Base + P. S/D/Fest.</source>
            <translation>S.Base + P. S/D/Fest.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Convenio</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Plus Asistencia</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Plus Extra Salarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Plus Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Paga Xuño - Nadal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Vacacións</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total S.Base</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnizacións</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Plus Transporte</translation>
        </message>
        <message>
            <source>Desgaste Herramientas</source>
            <translation>Desgaste Ferramentas</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roupa de Traballo</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Varios</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Seguridade Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Seguro Accidente</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Desemprego</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fondo Garantía Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formación Profesional</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Cobertura Imprevista</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Cotización</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Convenio</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsDm</name>
        <message>
            <source>No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de líneas. No se ha modificado nada.</source>
            <translation>Non se pode regular o orzamento: o seu tipo de orzamento non ten módulo de liñas. Non se modificou nada.</translation>
        </message>
        <message>
            <source>Seleccione los materiales que desee modificar.</source>
            <translation>Seleccione os materiais que desexe modificar.</translation>
        </message>
        <message>
            <source>El código %1 no es una categoría de mano de obra.</source>
            <translation>O código %1 non é unha categoría de man de obra.</translation>
        </message>
        <message>
            <source>El precio por hora no se modifica por operaciones.</source>
            <translation>O prezo por hora non se modifica por operacións.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Proxecto</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Obra Completa</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unidades Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítulos</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unidades de Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacións</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Modificar coeficiente e prezo unitario</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Custos de Materiais</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Man de Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduza os cambios que desexe</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>Cant.+ %C</source>
            <translation>Cant.+ %C</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Prezo Ud.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Prezo/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>N.º / Cód.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>%Cob</source>
            <translation>%Cob</translation>
        </message>
        <message>
            <source>%Rep</source>
            <translation>%Rep</translation>
        </message>
        <message>
            <source>Total Teórico</source>
            <translation>Total Teórico</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Desagregación do Material por Operación</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Med.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Cant. + %C</source>
            <translation>Cant. + %C</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Man de Obra</translation>
        </message>
        <message>
            <source>Cantidad + Cobertura o Rotura y Precios</source>
            <translation>Cantidade + Cobertura ou Rotura e Prezos</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Cantidade e Prezo Ud.</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Ver Operacións do material</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>Ver Operacións da man de obra</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Ver só o Material Seleccionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Ver só a Ud. Base Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Ver só o Capítulo Seleccionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Ver só a Ud. de Obra Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Ver só a Operación Seleccionada</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>Mostrando Custos...</translation>
        </message>
        <message>
            <source>Introduzca el precio por hora de la mano de obra.</source>
            <translation>Introduza o prezo por hora da man de obra.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Regulando Orzamento ...</translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operación </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Ud.Obra </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sen</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materiais.</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orzamento: %1 Operacións</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Cant.+%C</translation>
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
            <translation>Previsión de Compras</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::ElegirListadoCompras</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::InfoTipos</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenes</name>
        <message>
            <source>Archivo de Almacenes</source>
            <translation>Arquivo de Almacéns</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>Dirección y teléfono</source>
            <translation>Enderezo e teléfono</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Enderezo</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>No existen almacenes para modificar en el archivo.</source>
            <comment>IDS_0</comment>
            <translation>Non existen almacéns para modificar no arquivo.</translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga proyectos guardados anteriormente. </source>
            <comment>IDS_6</comment>
            <translation>Non pode eliminar un almacén que teña proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga stocks asociados. </source>
            <comment>IDS_5</comment>
            <translation>Non pode eliminar un almacén que teña stocks asociados. </translation>
        </message>
        <message>
            <source>El archivo de almacenes está vacío.</source>
            <comment>IDS_2</comment>
            <translation>O arquivo de almacéns está baleiro.</translation>
        </message>
        <message>
            <source>Quiere eliminar el almacén seleccionado?</source>
            <comment>IDS_3</comment>
            <translation>Quere eliminar o almacén seleccionado?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStock</name>
        <message>
            <source>Almacén: </source>
            <comment>IDS_72</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_34</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_40</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_33</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_38</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Alb.: </source>
            <comment>IDS_32</comment>
            <translation>Alb.: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_31</comment>
            <translation>Albará entregado en obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_35</comment>
            <translation>Albará entregado en almacén</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_55</comment>
            <translation>Devolución a provedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_59</comment>
            <translation>Devolución a provedor desde almacén</translation>
        </message>
        <message>
            <source>Consultas de stock</source>
            <comment>IDS_0</comment>
            <translation>Consultas de stock</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Movimientos de stock</source>
            <translation>Movementos de stock</translation>
        </message>
        <message>
            <source>Ver histórico de compras del material</source>
            <translation>Ver histórico de compras do material</translation>
        </message>
        <message>
            <source>Lugar</source>
            <translation>Lugar</translation>
        </message>
        <message>
            <source>Detalle de stock</source>
            <translation>Detalle de stock</translation>
        </message>
        <message>
            <source>Almacén o proyecto</source>
            <translation>Almacén ou proxecto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Custo Medio</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Histórico de compras</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albará</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data e tipo de movemento</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movemento</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Albará / Ref.</translation>
        </message>
        <message>
            <source>Origen del material</source>
            <translation>Orixe do material</translation>
        </message>
        <message>
            <source>Destino del material</source>
            <translation>Destino do material</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_29</comment>
            <translation> rexistros seleccionados. </translation>
        </message>
        <message>
            <source>. Material: </source>
            <comment>IDS_27</comment>
            <translation>. Material: </translation>
        </message>
        <message>
            <source>No hay seleccionado ningún material del cual ver los movimientos. </source>
            <comment>IDS_74</comment>
            <translation>Non hai seleccionado ningún material do que ver os movementos. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_30</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStockBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todos os almacéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_4</comment>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Stock y Movimientos de Stock</source>
            <translation>Selección de Stock e Movementos de Stock</translation>
        </message>
        <message>
            <source>Movimientos de stock. Fecha Inicial y Final...</source>
            <translation>Movementos de stock. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Lugar:</source>
            <translation>Lugar:</translation>
        </message>
        <message>
            <source>Material:</source>
            <translation>Material:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>&lt; Todos los materiales &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Todos os materiais &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. Lugar o material. </source>
            <comment>IDS_10</comment>
            <translation>Debe escoller un criterio de selección como mínimo. Lugar ou material. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_11</comment>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>Movimientos de stock entre </source>
            <comment>IDS_0</comment>
            <translation>Movementos de stock entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>Consultas de stock. </source>
            <comment>IDS_3</comment>
            <translation>Consultas de stock. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_7</comment>
            <translation>Almacén: </translation>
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
            <translation>Listaxes de Stocks</translation>
        </message>
        <message>
            <source>Relación de Stocks Seleccionados</source>
            <translation>Relación de Stocks Seleccionados</translation>
        </message>
        <message>
            <source>Relación de Movimientos de Stock Seleccionados</source>
            <translation>Relación de Movementos de Stock Seleccionados</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesFicha</name>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Enderezo</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Poboación</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província</source>
            <translation>Provincia</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí los detalles de la ficha de almacén</source>
            <translation>Escriba aquí os detalles da ficha de almacén</translation>
        </message>
        <message>
            <source>Ficha de almacén creada</source>
            <translation>Ficha de almacén creada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Creando fichas de almacén...</source>
            <comment>IDS_0</comment>
            <translation>Creando fichas de almacén...</translation>
        </message>
        <message>
            <source>Editando ficha de almacén...</source>
            <comment>IDS_2</comment>
            <translation>Editando ficha de almacén...</translation>
        </message>
        <message>
            <source>Consultado ficha de almacén...</source>
            <comment>IDS_3</comment>
            <translation>Consultando ficha de almacén...</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha á que intenta acceder foi eliminada ou modificada por outro usuario. Probe de novo. </translation>
        </message>
        <message>
            <source>Debe indicar código y descripción de almacén. </source>
            <comment>IDS_4</comment>
            <translation>Debe indicar código e descrición de almacén. </translation>
        </message>
        <message>
            <source>El código de almacén no permite espacios en blanco. </source>
            <comment>IDS_5</comment>
            <translation>O código de almacén non permite espazos en branco. </translation>
        </message>
        <message>
            <source>El código de almacén debe tener 4 caracteres. </source>
            <comment>IDS_6</comment>
            <translation>O código de almacén debe ter 4 caracteres. </translation>
        </message>
        <message>
            <source>Ya existe otro almacén con el mismo código en la base de datos.</source>
            <comment>IDS_7</comment>
            <translation>Xa existe outro almacén co mesmo código na base de datos.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Todos os almacéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Movimientos de Almacén</source>
            <translation>Selección de Movementos de Almacén</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aquí os criterios de selección que desexe.</translation>
        </message>
        <message>
            <source>Conjunto de Movimientos de Almacén. Fecha Inicial y Final...</source>
            <translation>Conxunto de Movementos de Almacén. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Orixe:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destino:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>Seleccione el origen del material</source>
            <translation>Seleccione a orixe do material</translation>
        </message>
        <message>
            <source>Seleccione el destino del material</source>
            <translation>Seleccione o destino do material</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>De obra a almacén (Material sobrante)</translation>
        </message>
        <message>
            <source>De almacén a obra</source>
            <translation>De almacén a obra</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De almacén a almacén (Movementos entre almacéns)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>De obra a obra (Movementos entre obras)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularización en almacén</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularización en obra</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de movimiento &gt;</source>
            <translation>&lt; Todos os tipos de movemento &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_14</comment>
            <translation>Debe escoller un criterio de selección como mínimo. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_15</comment>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>Movimientos de almacén entre </source>
            <comment>IDS_0</comment>
            <translation>Movementos de almacén entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>Movimientos de almacén. </source>
            <comment>IDS_3</comment>
            <translation>Movementos de almacén. </translation>
        </message>
        <message>
            <source>Tipo de movimiento: </source>
            <comment>IDS_4</comment>
            <translation>Tipo de movemento: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_7</comment>
            <translation>Proxecto de orixe: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_9</comment>
            <translation>Almacén de orixe: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_11</comment>
            <translation> Proxecto de destino: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_13</comment>
            <translation> Almacén de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosFichaInfo</name>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material </source>
            <comment>IDS_0</comment>
            <translation>Con este tipo de movemento poderá rexistrar as entregas de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar movimientos de material </source>
            <comment>IDS_9</comment>
            <translation>Con este tipo de movemento poderá rexistrar movementos de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá regularizar el stock existente en </source>
            <comment>IDS_13</comment>
            <translation>Con este tipo de movemento poderá regularizar o stock existente en </translation>
        </message>
        <message>
            <source>La pantalla le muestra el stock actual del material y deberá indicar </source>
            <comment>IDS_15</comment>
            <translation>A pantalla amósalle o stock actual do material e deberá indicar </translation>
        </message>
        <message>
            <source>cual es el stock correcto.</source>
            <comment>IDS_16</comment>
            <translation>cal é o stock correcto.</translation>
        </message>
        <message>
            <source>procedentes de un almacén y con destino a una de sus obras. </source>
            <comment>IDS_1</comment>
            <translation>procedentes dun almacén e con destino a unha das súas obras. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá nutrir el almacén propio de la obra </source>
            <comment>IDS_2</comment>
            <translation>Este movemento permitiralle fornecer o almacén propio da obra </translation>
        </message>
        <message>
            <source>en el que posteriormente podrá registrar el consumo de los mismos </source>
            <comment>IDS_3</comment>
            <translation>no que posteriormente poderá rexistrar o seu consumo </translation>
        </message>
        <message>
            <source>mediante el módulo de Control de Materiales Consumidos. </source>
            <comment>IDS_4</comment>
            <translation>mediante o módulo de Control de Materiais Consumidos. </translation>
        </message>
        <message>
            <source>sobrante procedentes de una obra y con destino a uno de sus almacenes. </source>
            <comment>IDS_6</comment>
            <translation>sobrante procedentes dunha obra e con destino a un dos seus almacéns. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá recuperar el material sobrante de una </source>
            <comment>IDS_7</comment>
            <translation>Este movemento permitiralle recuperar o material sobrante dunha </translation>
        </message>
        <message>
            <source>obra y registrar la entrada del mismo en uno de sus almacenes.</source>
            <comment>IDS_8</comment>
            <translation>obra e rexistrar a súa entrada nun dos seus almacéns.</translation>
        </message>
        <message>
            <source>entre dos almacenes distintos. </source>
            <comment>IDS_10</comment>
            <translation>entre dous almacéns distintos. </translation>
        </message>
        <message>
            <source>entre dos obras distintas. </source>
            <comment>IDS_12</comment>
            <translation>entre dúas obras distintas. </translation>
        </message>
        <message>
            <source>cualquiera de sus almacenes. </source>
            <comment>IDS_14</comment>
            <translation>calquera dos seus almacéns. </translation>
        </message>
        <message>
            <source>cualquiera de sus obras. </source>
            <comment>IDS_18</comment>
            <translation>calquera das súas obras. </translation>
        </message>
        <message>
            <source>Tipos de Movimiento</source>
            <translation>Tipos de Movemento</translation>
        </message>
        <message>
            <source>Seleccione el tipo de movimiento para visualizar una breve descripción</source>
            <translation>Seleccione o tipo de movemento para ver unha breve descrición</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Movimiento </source>
            <translation> Descrición do Tipo de Movemento </translation>
        </message>
        <message>
            <source>De Almacén a Obra</source>
            <translation>De Almacén a Obra</translation>
        </message>
        <message>
            <source>De Obra a Almacén (Material sobrante)</source>
            <translation>De Obra a Almacén (Material sobrante)</translation>
        </message>
        <message>
            <source>De Almacén a Almacén</source>
            <translation>De Almacén a Almacén</translation>
        </message>
        <message>
            <source>De Obra a Obra</source>
            <translation>De Obra a Obra</translation>
        </message>
        <message>
            <source>Regularización en Almacén</source>
            <translation>Regularización en Almacén</translation>
        </message>
        <message>
            <source>Regularización en Obra</source>
            <translation>Regularización en Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosLista</name>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_24</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_25</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_23</comment>
            <translation>Material sobrante de obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_26</comment>
            <translation>Subministración de almacén a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_29</comment>
            <translation>Movemento entre almacéns</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_32</comment>
            <translation>Movemento entre obras</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_35</comment>
            <translation>Regularización de stock en almacén</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_38</comment>
            <translation>Regularización de stock en obra</translation>
        </message>
        <message>
            <source>Movimientos de Almacén. De </source>
            <comment>IDS_0</comment>
            <translation>Movementos de Almacén. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os almacéns. Todos os proxectos.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipos de Movemento de Almacén que pode Realizar</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data e tipo de movemento</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de Movimiento</source>
            <translation>Tipo de Movemento</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Orixe do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Debe seleccionar un movemento de almacén para velo.</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para modificarlo.</source>
            <comment>IDS_6</comment>
            <translation>Debe seleccionar un movemento de almacén para modificalo.</translation>
        </message>
        <message>
            <source>No puede modificar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>Non pode modificar un movemento de almacén que pertenza a proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para eliminarlo.</source>
            <comment>IDS_5</comment>
            <translation>Debe seleccionar un movemento de almacén para eliminalo.</translation>
        </message>
        <message>
            <source>No puede eliminar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>Non pode eliminar un movemento de almacén que pertenza a proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Al eliminar un Movimiento de Almacén se recalculará el stock de los materiales </source>
            <comment>IDS_7</comment>
            <translation>Ao eliminar un Movemento de Almacén recalcularase o stock dos materiais </translation>
        </message>
        <message>
            <source>incluidos en el mismo como si éste no se hubiera producido.</source>
            <comment>IDS_7</comment>
            <translation>incluídos nel como se este non se producise.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el Movimiento de Almacén seleccionado?</source>
            <comment>IDS_7</comment>
            <translation>Está seguro de querer eliminar o Movemento de Almacén seleccionado?</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosListados</name>
        <message>
            <source>Listados de Movimientos de Almacén</source>
            <translation>Listaxes de Movementos de Almacén</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccione a listaxe que desexe visualizar</translation>
        </message>
        <message>
            <source>Relación de Movimientos Seleccionados</source>
            <translation>Relación de Movementos Seleccionados</translation>
        </message>
        <message>
            <source>Ficha del Movimiento Seleccionado</source>
            <translation>Ficha do Movemento Seleccionado</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturas</name>
        <message>
            <source>Facturas de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Facturas de provedores. Do </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> ao </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os provedores. Todos os proxectos.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nueva Factura...</source>
            <translation>Nova factura...</translation>
        </message>
        <message>
            <source>Nuevo Abono...</source>
            <translation>Novo abono...</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Datos de factura, proveedor y proyecto</source>
            <translation>Datos de factura, provedor e proxecto</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Concepto e cifras da factura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº conta</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Nº factura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepto</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVE</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% IRPF</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRPF</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para consultar.</source>
            <comment>IDS_23</comment>
            <translation>Debe seleccionar unha factura para consultala.</translation>
        </message>
        <message>
            <source>La fecha de factura o abono indicada pertenece a un trimestre del cual </source>
            <comment>IDS_30</comment>
            <translation>A data de factura ou abono indicada pertence a un trimestre do que </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>A data desta factura ou abono pertence a un trimestre do que </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_9</comment>
            <translation>xa se fixo a liquidación de IVE e/ou IRPF. </translation>
        </message>
        <message>
            <source>No puede eliminar una factura con la fecha indicada. </source>
            <comment>IDS_32</comment>
            <translation>Non pode eliminar unha factura coa data indicada. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>Non pode modificar unha factura coa data indicada. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Hai vencementos pagados desta factura. Non a pode modificar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de este abono. No puede eliminarlo. </source>
            <comment>IDS_27</comment>
            <translation>Hai vencementos pagados deste abono. Non o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede eliminarla. </source>
            <comment>IDS_26</comment>
            <translation>Hai vencementos pagados desta factura. Non a pode eliminar. </translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para modificar.</source>
            <comment>IDS_3</comment>
            <translation>Debe seleccionar unha factura para modificala.</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para eliminar.</source>
            <comment>IDS_24</comment>
            <translation>Debe seleccionar unha factura ou abono para eliminalo.</translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el abono seleccionado? </source>
            <comment>IDS_34</comment>
            <translation>Está seguro de eliminar o abono seleccionado? </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la factura seleccionada? </source>
            <comment>IDS_33</comment>
            <translation>Está seguro de eliminar a factura seleccionada? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar la factura. No se ha borrado nada. </source>
            <translation>Non se puido eliminar a factura. Non se borrou nada. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os provedores &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas de Proveedores</source>
            <translation>Selección de facturas de provedores</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Seleccionar as facturas con data no intervalo...</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <translation>Provedor:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Seleccione un provedor concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccione un proxecto concreto</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Debe escoller polo menos un criterio de selección. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>Facturas de proveedores entre </source>
            <translation>Facturas de provedores entre </translation>
        </message>
        <message>
            <source> y </source>
            <translation> e </translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Facturas de proveedores. </source>
            <translation>Facturas de provedores. </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <translation> Proxecto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasFicha</name>
        <message>
            <source>Creando fichas de facturas de proveedor... </source>
            <comment>IDS_41</comment>
            <translation>Creando fichas de facturas de provedor... </translation>
        </message>
        <message>
            <source>Creando fichas de abonos de proveedor... </source>
            <comment>IDS_44</comment>
            <translation>Creando fichas de abonos de provedor... </translation>
        </message>
        <message>
            <source>Editando abono de proveedor... </source>
            <comment>IDS_22</comment>
            <translation>Editando abono de provedor... </translation>
        </message>
        <message>
            <source>Editando factura de proveedor... </source>
            <comment>IDS_21</comment>
            <translation>Editando factura de provedor... </translation>
        </message>
        <message>
            <source>Consultando abono de proveedor... </source>
            <comment>IDS_2</comment>
            <translation>Consultando abono de provedor... </translation>
        </message>
        <message>
            <source>Consultando factura de proveedor... </source>
            <comment>IDS_1</comment>
            <translation>Consultando factura de provedor... </translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Ficha xeral</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagamento</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escriba aquí a información da ficha da factura de provedor</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escriba aquí o xeito en que se fará o pagamento da factura</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_4</comment>
            <translation>Nº abono</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Nº factura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº conta</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepto</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVE</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>% IRPF</source>
            <translation>% IRPF</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRPF</translation>
        </message>
        <message>
            <source>Total Abono</source>
            <comment>IDS_5</comment>
            <translation>Total abono</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Cant. Pagada</source>
            <translation>Cant. pagada</translation>
        </message>
        <message>
            <source>Cuenta de Pago</source>
            <translation>Conta de pagamento</translation>
        </message>
        <message>
            <source>Cant. Pendiente</source>
            <translation>Cant. pendente</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>Nº vencementos</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Seleccione un provedor concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto, opcionalmente, al que asociar la factura</source>
            <translation>Seleccione, opcionalmente, un proxecto ao que asociar a factura</translation>
        </message>
        <message>
            <source>Seleccione la cuenta con la que se realiza el pago</source>
            <translation>Seleccione a conta coa que se fai o pagamento</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Cree un novo código de conta</translation>
        </message>
        <message>
            <source>Ficha de abono creada</source>
            <comment>IDS_3</comment>
            <translation>Ficha de abono creada</translation>
        </message>
        <message>
            <source>Ficha de factura creada</source>
            <translation>Ficha de factura creada</translation>
        </message>
        <message>
            <source>Lista de Vencimientos</source>
            <comment>IDS_12</comment>
            <translation>Lista de vencementos</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_32</comment>
            <translation>Lista de vencementos. (Introduza un nº de vencementos e prema o tabulador)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_9</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 100. </source>
            <comment>IDS_200</comment>
            <translation>O nº de vencementos debe estar entre 1 e 100. </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>A data desta factura ou abono pertence a un trimestre do que </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_60</comment>
            <translation>xa se fixo a liquidación de IVE e/ou IRPF. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>Non pode modificar unha factura coa data indicada. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_59</comment>
            <translation>A data de factura indicada pertence a un trimestre do que </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_61</comment>
            <translation>Non pode crear unha factura coa data indicada. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de proveedor. </source>
            <comment>IDS_50</comment>
            <translation>Debe indicar o provedor. </translation>
        </message>
        <message>
            <source>Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. </source>
            <comment>IDS_51</comment>
            <translation>Debe indicar a conta de banco ou caixa coa que se fai o pagamento inicial. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_52</comment>
            <translation>As cifras numéricas non poden ser inferiores a cero. </translation>
        </message>
        <message>
            <source>Los porcentajes de IVA e IRPF deben estar entre 0 y 100.</source>
            <comment>IDS_53</comment>
            <translation>As porcentaxes de IVE e IRPF deben estar entre 0 e 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_54</comment>
            <translation>Debe indicar a referencia da factura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_55</comment>
            <translation>Hai datas incorrectas na lista de vencementos. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_56</comment>
            <translation>A suma dos importes dos vencementos non coincide coa cantidade pendente de pagamento. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Hai vencementos pagados desta factura. Non a pode modificar. </translation>
        </message>
        <message>
            <source>Otro puesto ha eliminado esta factura. No se ha grabado nada. </source>
            <translation>Outro posto eliminou esta factura. Non se gravou nada. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>Non se puido gravar a factura: outros postos estaban gravando facturas ao mesmo tempo. Volva intentalo. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>Non se puido gravar a factura. Non se escribiu nada. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasListados</name>
        <message>
            <source>Listados de Facturas de Proveedores</source>
            <translation>Listaxes de facturas de provedores</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relación das facturas seleccionadas</translation>
        </message>
        <message>
            <source>Relación de Facturas. Acumulados por Proveedor.</source>
            <translation>Relación de facturas. Acumulados por provedor.</translation>
        </message>
        <message>
            <source>Relación de Facturas. Modelo 347.</source>
            <translation>Relación de facturas. Modelo 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidos</name>
        <message>
            <source>Pedido a servir en obra</source>
            <comment>IDS_29</comment>
            <translation>Pedido a servir en obra</translation>
        </message>
        <message>
            <source>Pedido a servir en almacén</source>
            <comment>IDS_34</comment>
            <translation>Pedido a servir en almacén</translation>
        </message>
        <message>
            <source>Pedido: </source>
            <comment>IDS_30</comment>
            <translation>Pedido: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_31</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_33</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_32</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Pedidos a proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Pedidos a provedores. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os provedores. Todos os almacéns. Todos os proxectos.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Generar Albarán...</source>
            <translation>Xerar Albará...</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Fecha, fecha de entrega y tipo de pedido</source>
            <translation>Data, data de entrega e tipo de pedido</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Entrega</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipo de pedido</translation>
        </message>
        <message>
            <source>Pdte?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Nº de Pedido</source>
            <translation>N.º de Pedido</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Orixe do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para consultar.</source>
            <comment>IDS_39</comment>
            <translation>Debe seleccionar un pedido para consultalo.</translation>
        </message>
        <message>
            <source>¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? </source>
            <comment>IDS_7</comment>
            <translation>Quere pechar o pedido e cancelar o pendente de recibir del? </translation>
        </message>
        <message>
            <source>No se ha podido cerrar el pedido.</source>
            <translation>Non se puido pechar o pedido.</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para modificar.</source>
            <comment>IDS_4</comment>
            <translation>Debe seleccionar un pedido para modificalo.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede modificar las líneas del mismo. </source>
            <comment>IDS_6</comment>
            <translation>Este pedido está parcialmente servido. Non pode modificar as súas liñas. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. </source>
            <comment>IDS_10</comment>
            <translation>Este pedido está parcialmente servido e pechado. Non pode modificar as súas liñas. </translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para eliminar.</source>
            <comment>IDS_40</comment>
            <translation>Debe seleccionar un pedido para eliminalo.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede eliminarlo. </source>
            <comment>IDS_42</comment>
            <translation>Este pedido está parcialmente servido. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede eliminarlo. </source>
            <comment>IDS_46</comment>
            <translation>Este pedido está parcialmente servido e pechado. Non pode eliminalo. </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el pedido seleccionado? </source>
            <comment>IDS_47</comment>
            <translation>Está seguro de eliminar o pedido seleccionado? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar el pedido.</source>
            <translation>Non se puido eliminar o pedido.</translation>
        </message>
        <message>
            <source>Pedido eliminado</source>
            <comment>IDS_50</comment>
            <translation>Pedido eliminado</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para poder generar el albarán.</source>
            <comment>IDS_51</comment>
            <translation>Debe seleccionar un pedido para poder xerar o albará.</translation>
        </message>
        <message>
            <source>El pedido seleccionado no está pendiente. </source>
            <comment>IDS_52</comment>
            <translation>O pedido seleccionado non está pendente. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_28</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os provedores &gt;</translation>
        </message>
        <message>
            <source>Selección de Pedidos a Proveedor</source>
            <translation>Selección de Pedidos a Provedor</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha en el Intervalo...</source>
            <translation>Seleccionar os Pedidos con Data no Intervalo...</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha de Entrega en el Intervalo...</source>
            <translation>Seleccionar os Pedidos con Data de Entrega no Intervalo...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Orixe:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destino:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>A servir en obra</source>
            <translation>A servir en obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <translation>A servir en almacén</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de pedido &gt;</source>
            <translation>&lt; Todos os tipos de pedido &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <translation>&lt; Todos os almacéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_15</comment>
            <translation>Debe escoller un criterio de selección como mínimo. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_16</comment>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>El intervalo de fechas de entrega no es correcto.</source>
            <comment>IDS_17</comment>
            <translation>O intervalo de datas de entrega non é correcto.</translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Pedidos a proveedor entre </source>
            <comment>IDS_0</comment>
            <translation>Pedidos a provedor entre </translation>
        </message>
        <message>
            <source>Pedidos a proveedor. </source>
            <comment>IDS_3</comment>
            <translation>Pedidos a provedor. </translation>
        </message>
        <message>
            <source>Fecha de entrega entre </source>
            <comment>IDS_4</comment>
            <translation>Data de entrega entre </translation>
        </message>
        <message>
            <source>Tipo de pedido: </source>
            <comment>IDS_7</comment>
            <translation>Tipo de pedido: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_10</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_14</comment>
            <translation> Almacén de destino: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_12</comment>
            <translation> Proxecto de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosFicha</name>
        <message>
            <source>Ud.</source>
            <comment>IDS_85</comment>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_86</comment>
            <translation>&lt;Introduza familia ou descrición e prema o tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_133</comment>
            <translation>Debe indicar o material asociado á liña.</translation>
        </message>
        <message>
            <source>La cantidad pedida debe ser superior a cero</source>
            <comment>IDS_134</comment>
            <translation>A cantidade pedida debe ser superior a cero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_135</comment>
            <translation>Cantidade, Prezo e descontos non poden conter valores inferiores a cero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_136</comment>
            <translation>Os descontos non poden ser superiores a 100. </translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en almacén</source>
            <comment>IDS_77</comment>
            <translation>Pedido a provedor para servir en almacén</translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en obra</source>
            <comment>IDS_1</comment>
            <translation>Pedido a provedor para servir en obra</translation>
        </message>
        <message>
            <source> - (Pendiente) </source>
            <comment>IDS_52</comment>
            <translation> - (Pendente) </translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_78</comment>
            <translation>Provedor:</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <comment>IDS_80</comment>
            <translation>Nº Pedido:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_82</comment>
            <translation>Almacén:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_79</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Fecha Entrega:</source>
            <translation>Data Entrega:</translation>
        </message>
        <message>
            <source>Tipo de Pedido a Realizar:</source>
            <translation>Tipo de Pedido a Realizar:</translation>
        </message>
        <message>
            <source>De proveedor a servir en obra</source>
            <translation>De provedor para servir en obra</translation>
        </message>
        <message>
            <source>De proveedor a servir en almacén</source>
            <translation>De provedor para servir en almacén</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Lista de materiais</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Cant. Pdte.</source>
            <translation>Cant. Pte.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Dto1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dto2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pte.?</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova liña</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar liña</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Borrar liña</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_41</comment>
            <translation>Saír</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. </source>
            <comment>IDS_215</comment>
            <translation>Non pode cambiar o provedor unha vez indicou referencias del no pedido. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de mostrar las referencias existentes del mismo</source>
            <comment>IDS_221</comment>
            <translation>Debe indicar un provedor antes de amosar as súas referencias existentes</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_195</comment>
            <translation>Debe indicar o provedor antes de poder introducir unha referencia.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>Non se puido crear o material da liña.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor al que hace el pedido.</source>
            <comment>IDS_87</comment>
            <translation>Debe indicar o provedor ao que fai o pedido.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_88</comment>
            <translation>Debe indicar o destino do material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_89</comment>
            <translation>A lista de materiais está baleira. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_90</comment>
            <translation>Algunha das liñas introducidas ten prezo cero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_91</comment>
            <translation>Se non indica todos os prezos, o control de custos e a valoración de existencias </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_92</comment>
            <translation>posterior non lle proporcionarán información correcta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_93</comment>
            <translation>Quere indicar os prezos que faltan? </translation>
        </message>
        <message>
            <source>No se ha podido guardar el pedido. Inténtelo de nuevo. </source>
            <comment>IDS_131</comment>
            <translation>Non se puido gardar o pedido. Ténteo de novo. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Pedido nº </source>
            <comment>IDS_127</comment>
            <translation>Operación finalizada correctamente. Pedido nº </translation>
        </message>
        <message>
            <source> modificado. </source>
            <comment>IDS_130</comment>
            <translation> modificado. </translation>
        </message>
        <message>
            <source> creado. </source>
            <comment>IDS_128</comment>
            <translation> creado. </translation>
        </message>
        <message>
            <source>Pedido inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Pedido inexistente. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_22</comment>
            <translation>Cargando materiais...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosListados</name>
        <message>
            <source>Listados de Pedidos a Proveedor</source>
            <translation>Listaxes de Pedidos a Provedor</translation>
        </message>
        <message>
            <source>Relación de Pedidos Seleccionados</source>
            <translation>Relación de Pedidos Seleccionados</translation>
        </message>
        <message>
            <source>Relación de Pedidos Pendientes</source>
            <translation>Relación de Pedidos Pendentes</translation>
        </message>
        <message>
            <source>Ficha del Pedido Seleccionado</source>
            <translation>Ficha do Pedido Seleccionado</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation type="vanished">Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPropuestaFichaInfo</name>
        <message>
            <source>Modo de Utilización de la Propuesta de Compras</source>
            <translation>Modo de Utilización da Proposta de Compras</translation>
        </message>
        <message>
            <source>La previsión de compras muestra los materiales del presupuesto del proyecto, con la cantidad y el precio previstos, el stock disponible en la obra y lo consumido en ella.</source>
            <translation>A previsión de compras mostra os materiais do orzamento do proxecto, coa cantidade e o prezo previstos, o stock dispoñible na obra e o consumido nela.</translation>
        </message>
        <message>
            <source>Bajo la lista puede ver, para el material seleccionado, cuatro listas de consulta: el histórico de compras, los pedidos pendientes de recibir, el stock existente en cada almacén y obra, y las referencias de proveedor. Haga doble click sobre una línea del histórico, de los pedidos pendientes o de las referencias para asignar su proveedor y su precio a la propuesta.</source>
            <translation>Baixo a lista pode ver, para o material seleccionado, catro listas de consulta: o histórico de compras, os pedidos pendentes de recibir, o stock existente en cada almacén e obra, e as referencias de provedor. Faga dobre clic sobre unha liña do histórico, dos pedidos pendentes ou das referencias para asignar o seu provedor e o seu prezo á proposta.</translation>
        </message>
        <message>
            <source>Indique en cada material la cantidad a pedir, el precio, los descuentos y el proveedor. "Generar Pedidos..." crea un pedido para cada uno de los proveedores asignados, a servir en la obra, con las líneas que tengan una cantidad.</source>
            <translation>Indique en cada material a cantidade a pedir, o prezo, os descontos e o provedor. "Xerar Pedidos..." crea un pedido para cada un dos provedores asignados, a servir na obra, coas liñas que teñan unha cantidade.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepciones</name>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_26</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_27</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_30</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_25</comment>
            <translation>Albará entregado en obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_28</comment>
            <translation>Albará entregado en almacén</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_31</comment>
            <translation>Devolución a provedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_34</comment>
            <translation>Devolución a provedor desde almacén</translation>
        </message>
        <message>
            <source>Albaranes de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Albarás de provedores. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os provedores. Todos os almacéns. Todos os proxectos.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipos de Albarás que pode Realizar</translation>
        </message>
        <message>
            <source>Fecha y tipo de albarán</source>
            <translation>Data e tipo de albará</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de Albarán</source>
            <translation>Tipo de Albará</translation>
        </message>
        <message>
            <source>Pagado</source>
            <translation>Pagado</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albará</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Pedido</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Orixe do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Debe seleccionar un movemento de almacén para velo.</translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para modificar.</source>
            <comment>IDS_400</comment>
            <translation>Debe seleccionar un albará para modificalo.</translation>
        </message>
        <message>
            <source>No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>Non pode modificar un albará que pertenza a proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para eliminar.</source>
            <comment>IDS_37</comment>
            <translation>Debe seleccionar un albará para eliminalo.</translation>
        </message>
        <message>
            <source>No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>Non pode eliminar un albará que pertenza a proxectos gardados anteriormente. </translation>
        </message>
        <message>
            <source>Al eliminar una devolución se aumentará el stock de los materiales </source>
            <comment>IDS_42</comment>
            <translation>Ao eliminar unha devolución aumentarase o stock dos materiais </translation>
        </message>
        <message>
            <source>incluídos en la misma. </source>
            <comment>IDS_43</comment>
            <translation>incluídos nela. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar la devolución seleccionada?</source>
            <comment>IDS_44</comment>
            <translation>Está seguro de querer eliminar a devolución seleccionada?</translation>
        </message>
        <message>
            <source>Al eliminar un albarán se rebajará el stock de los materiales </source>
            <comment>IDS_38</comment>
            <translation>Ao eliminar un albará rebaixarase o stock dos materiais </translation>
        </message>
        <message>
            <source>incluídos en el mismo y se aumentará el pendiente de recibir </source>
            <comment>IDS_39</comment>
            <translation>incluídos nel e aumentarase o pendente de recibir </translation>
        </message>
        <message>
            <source>del pedido asociado, si lo hubiera. </source>
            <comment>IDS_40</comment>
            <translation>do pedido asociado, se o houber. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el albarán seleccionado?</source>
            <comment>IDS_41</comment>
            <translation>Está seguro de querer eliminar o albará seleccionado?</translation>
        </message>
        <message>
            <source>No es posible eliminar este albarán. Se producirían stocks negativos.</source>
            <comment>IDS_53</comment>
            <translation>Non é posible eliminar este albará. Produciríanse stocks negativos.</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el albarán.</source>
            <translation>Non se puido eliminar o albará.</translation>
        </message>
        <message>
            <source>Devolución eliminada. Stocks actualizados.</source>
            <comment>IDS_82</comment>
            <translation>Devolución eliminada. Stocks actualizados.</translation>
        </message>
        <message>
            <source>Albarán eliminado. Stocks actualizados.</source>
            <comment>IDS_81</comment>
            <translation>Albará eliminado. Stocks actualizados.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_24</comment>
            <translation>A lista de resultados está baleira. Non hai nada que imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesBuscar</name>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_10</comment>
            <translation>&lt; Todos os almacéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todos os provedores &gt;</translation>
        </message>
        <message>
            <source>Selección de Albaranes de Proveedor</source>
            <translation>Selección de Albarás de Provedor</translation>
        </message>
        <message>
            <source>Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final...</source>
            <translation>Conxunto de Albarás a Seleccionar. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Orixe:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destino:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>De provedor a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>De provedor a almacén </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>De obra a provedor (Devolucións)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>De almacén a provedor (Devolucións)</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de albarán &gt;</source>
            <translation>&lt; Todos os tipos de albará &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_18</comment>
            <translation>Debe escoller un criterio de selección como mínimo. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_19</comment>
            <translation>O intervalo de datas non é correcto.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. </source>
            <comment>IDS_20</comment>
            <translation>Só pode seleccionar un provedor na orixe ou no destino, nunca en ambos. </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Albaranes entre </source>
            <comment>IDS_0</comment>
            <translation>Albarás entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>Albaranes. </source>
            <comment>IDS_3</comment>
            <translation>Albarás. </translation>
        </message>
        <message>
            <source>Tipo de albarán: </source>
            <comment>IDS_4</comment>
            <translation>Tipo de albará: </translation>
        </message>
        <message>
            <source>Proveedor de origen: </source>
            <comment>IDS_7</comment>
            <translation>Provedor de orixe: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_9</comment>
            <translation>Proxecto de orixe: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_11</comment>
            <translation>Almacén de orixe: </translation>
        </message>
        <message>
            <source> Proveedor de destino: </source>
            <comment>IDS_13</comment>
            <translation> Provedor de destino: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_15</comment>
            <translation> Proxecto de destino: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_17</comment>
            <translation> Almacén de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFicha</name>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_105</comment>
            <translation>&lt;Introduza familia ou descrición e prema o tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_209</comment>
            <translation>Debe indicar o material asociado á liña.</translation>
        </message>
        <message>
            <source>La cifra de stock no puede contener un valor negativo. </source>
            <comment>IDS_210</comment>
            <translation>A cifra de stock non pode conter un valor negativo. </translation>
        </message>
        <message>
            <source>La cantidad debe ser superior a cero</source>
            <comment>IDS_211</comment>
            <translation>A cantidade debe ser superior a cero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_212</comment>
            <translation>Cantidade, Prezo e descontos non poden conter valores inferiores a cero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_213</comment>
            <translation>Os descontos non poden ser superiores a 100. </translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_104</comment>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en almacén.</source>
            <comment>IDS_22</comment>
            <translation>Xerando albará desde pedido. Albará de material entregado no almacén.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en obra.</source>
            <comment>IDS_15</comment>
            <translation>Xerando albará desde pedido. Albará de material entregado na obra.</translation>
        </message>
        <message>
            <source>Albaranes de Material Entregados en Obra</source>
            <translation>Albarás de Material Entregado na Obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en obra</source>
            <comment>IDS_87</comment>
            <translation>Albarás de material entregado na obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en almacén</source>
            <comment>IDS_88</comment>
            <translation>Albarás de material entregado no almacén</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde obra</source>
            <comment>IDS_89</comment>
            <translation>Devolucións de material a provedor desde a obra</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde almacén</source>
            <comment>IDS_90</comment>
            <translation>Devolucións de material a provedor desde o almacén</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <comment>IDS_94</comment>
            <translation>Albará Pagado</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_10</comment>
            <translation>Provedor:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_13</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_20</comment>
            <translation>Almacén:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>De provedor a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>De provedor a almacén </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>De obra a provedor (Devolucións)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>De almacén a provedor (Devolucións)</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <translation>Nº Pedido:</translation>
        </message>
        <message>
            <source>NºAlbarán:</source>
            <comment>IDS_93</comment>
            <translation>N.º Albará:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <translation>Albará Pagado</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Lista de materiais</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Dto.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Dto.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova liña</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar liña</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Borrar liña</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_45</comment>
            <translation>Saír</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. </source>
            <comment>IDS_300</comment>
            <translation>Non pode cambiar o provedor unha vez indicadas referencias súas no albará. </translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la devolución. </source>
            <comment>IDS_340</comment>
            <translation>Non pode cambiar o provedor unha vez indicadas referencias súas na devolución. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de seleccionar referencias del mismo.</source>
            <comment>IDS_348</comment>
            <translation>Debe indicar un provedor antes de seleccionar referencias súas.</translation>
        </message>
        <message>
            <source>Debe indicar la obra antes de mostrar el stock existente de la misma.</source>
            <comment>IDS_349</comment>
            <translation>Debe indicar a obra antes de amosar o stock existente nela.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_279</comment>
            <translation>Debe indicar o provedor antes de poder introducir unha referencia.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>Non se puido crear o material da liña.</translation>
        </message>
        <message>
            <source>Debe indicar un nº de albarán. </source>
            <comment>IDS_108</comment>
            <translation>Debe indicar un n.º de albará. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_109</comment>
            <translation>Debe indicar a orixe do material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_110</comment>
            <translation>Debe indicar o destino do material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_111</comment>
            <translation>A lista de materiais está baleira. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_112</comment>
            <translation>Algunha das liñas introducidas ten prezo cero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_113</comment>
            <translation>Se non indica todos os prezos, o control de custos e a valoración de existencias </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_114</comment>
            <translation>posterior non lle proporcionarán información correcta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_115</comment>
            <translation>Quere indicar os prezos que faltan? </translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la devolución de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_119</comment>
            <translation>Stock insuficiente para realizar a devolución dalgún dos materiais. Non se pode realizar o movemento. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_205</comment>
            <translation>Operación finalizada correctamente. Stocks actualizados. </translation>
        </message>
        <message>
            <source>Cargando lineas pendientes del pedido...</source>
            <comment>IDS_23</comment>
            <translation>Cargando as liñas pendentes do pedido...</translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_56</comment>
            <translation>Movemento inexistente. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_67</comment>
            <translation>Cargando materiais...</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipos de Albarás que pode Realizar</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_360</comment>
            <translation>Stocks existentes en </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFichaInfo</name>
        <message>
            <source>Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar </source>
            <comment>IDS_2</comment>
            <translation>Se vostede non utiliza o módulo de pedidos a provedor poderá utilizar </translation>
        </message>
        <message>
            <source>también el módulo de movimientos de almacén para registrar </source>
            <comment>IDS_3</comment>
            <translation>tamén o módulo de movementos de almacén para rexistrar </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las devoluciones de material </source>
            <comment>IDS_12</comment>
            <translation>Con este tipo de movemento poderá rexistrar as devolucións de material </translation>
        </message>
        <message>
            <source>las devoluciones de material a proveedor que se vayan produciendo. </source>
            <comment>IDS_16</comment>
            <translation>as devolucións de material a provedor que se vaian producindo. </translation>
        </message>
        <message>
            <source>Con este tipo de albarán podrá registrar las entregas de material de </source>
            <comment>IDS_0</comment>
            <translation>Con este tipo de albará poderá rexistrar as entregas de material dos </translation>
        </message>
        <message>
            <source>sus proveedores directamente a obra. </source>
            <comment>IDS_1</comment>
            <translation>seus provedores directamente á obra. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en las distintas </source>
            <comment>IDS_4</comment>
            <translation>as entradas de material que se vaian producindo nas distintas </translation>
        </message>
        <message>
            <source>obras.</source>
            <comment>IDS_5</comment>
            <translation>obras.</translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material de </source>
            <comment>IDS_6</comment>
            <translation>Con este tipo de movemento poderá rexistrar as entregas de material dos </translation>
        </message>
        <message>
            <source>sus proveedores en uno de sus almacenes. </source>
            <comment>IDS_7</comment>
            <translation>seus provedores nun dos seus almacéns. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en los distintos </source>
            <comment>IDS_10</comment>
            <translation>as entradas de material que se vaian producindo nos distintos </translation>
        </message>
        <message>
            <source>almacenes.</source>
            <comment>IDS_11</comment>
            <translation>almacéns.</translation>
        </message>
        <message>
            <source>de una de sus obras a proveedor.</source>
            <comment>IDS_13</comment>
            <translation>dunha das súas obras a provedor.</translation>
        </message>
        <message>
            <source>de uno de sus almacenes a proveedor. </source>
            <comment>IDS_18</comment>
            <translation>dun dos seus almacéns a provedor. </translation>
        </message>
        <message>
            <source>Tipos de Albaranes</source>
            <translation>Tipos de Albarás</translation>
        </message>
        <message>
            <source>Seleccione el tipo de albarán para visualizar una breve descripción</source>
            <translation>Seleccione o tipo de albará para ver unha breve descrición</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Albarán </source>
            <translation> Descrición do Tipo de Albará </translation>
        </message>
        <message>
            <source>De Proveedor a Obra</source>
            <translation>De Provedor a Obra</translation>
        </message>
        <message>
            <source>De Proveedor a Almacén</source>
            <translation>De Provedor a Almacén</translation>
        </message>
        <message>
            <source>De Obra a Proveedor (Devoluciones)</source>
            <translation>De Obra a Provedor (Devolucións)</translation>
        </message>
        <message>
            <source>De Almacén a Proveedor (Devoluciones)</source>
            <translation>De Almacén a Provedor (Devolucións)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesListados</name>
        <message>
            <source>Listados de Albaranes de Proveedor</source>
            <translation>Listaxes de Albarás de Provedor</translation>
        </message>
        <message>
            <source>Relación de Albaranes Seleccionados </source>
            <translation>Relación de Albarás Seleccionados </translation>
        </message>
        <message>
            <source>Ficha del Albarán Seleccionado</source>
            <translation>Ficha do Albará Seleccionado</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Ref. Material)</source>
            <translation>Fichas Albarás Seleccionados (Ref. Material)</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Cod. Proyecto)</source>
            <translation>Fichas Albarás Seleccionados (Cód. Proxecto)</translation>
        </message>
        <message>
            <source>Resumen por Proyectos</source>
            <translation>Resumo por Proxectos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListConsultasStock</name>
        <message>
            <source>Almacén / Proyecto</source>
            <translation>Almacén / Proxecto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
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
            <translation>Custo medio</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movemento</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Albará / Ref.</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Relación de stocks</source>
            <translation>Relación de stocks</translation>
        </message>
        <message>
            <source>Relación de movimientos de stock</source>
            <translation>Relación de movementos de stock</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacion</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Facturas de provedores</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Nº cta.</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%IVE</translation>
        </message>
        <message>
            <source>T. IVA</source>
            <translation>T. IVE</translation>
        </message>
        <message>
            <source>%IRPF</source>
            <translation>%IRPF</translation>
        </message>
        <message>
            <source>T. IRPF</source>
            <translation>T. IRPF</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <translation>T. factura</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacionAcum</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Facturas de provedores</translation>
        </message>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Modelo 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por proveedor. </source>
            <comment>IDS_17</comment>
            <translation> Datos acumulados por provedor. </translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Nº cta.</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Facturación</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVE</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRPF</translation>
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
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_6</comment>
            <translation>Data: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListMovsAlmacenFicha</name>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Stock actual</translation>
        </message>
        <message>
            <source>Stock correcto</source>
            <translation>Stock correcto</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation type="vanished">Proxecto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_8</comment>
            <translation type="vanished">Almacén: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_10</comment>
            <translation type="vanished">Material sobrante de obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_15</comment>
            <translation type="vanished">Subministración de almacén a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_20</comment>
            <translation type="vanished">Movemento entre almacéns</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_25</comment>
            <translation type="vanished">Movemento entre obras</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_40</comment>
            <translation type="vanished">Regularización de stock en almacén</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_44</comment>
            <translation type="vanished">Regularización de stock en obra</translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_11</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_4</comment>
            <translation>Data: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListMovsAlmacenRelacion</name>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movemento</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Movimientos de almacén</source>
            <translation>Movementos de almacén</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosFicha</name>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_0</comment>
            <translation>Pedido n.º: </translation>
        </message>
        <message>
            <source>Lugar de entrega:</source>
            <translation>Lugar de entrega:</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_3</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_11</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_4</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_5</comment>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Fecha de entrega: </source>
            <comment>IDS_6</comment>
            <translation>Data de entrega: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosPendientes</name>
        <message>
            <source>Almacen: </source>
            <comment>IDS_4</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Pedidos pendientes</source>
            <translation>Pedidos pendentes</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipo de pedido</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de pedido</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Entrega</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Pedido</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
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
            <translation>A servir en obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <comment>IDS_7</comment>
            <translation>A servir en almacén</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_1</comment>
            <translation>Pedido n.º: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_2</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Si</source>
            <comment>IDS_5</comment>
            <translation>Si</translation>
        </message>
        <message>
            <source>No</source>
            <comment>IDS_6</comment>
            <translation>Non</translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_4</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Pedidos a proveedor</source>
            <translation>Pedidos a provedor</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipo de pedido</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de pedido</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pte.?</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Entrega</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPrevisionCompras</name>
        <message>
            <source>Propuesta de compras</source>
            <translation>Proposta de compras</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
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
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_4</comment>
            <translation>Provedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Proxecto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_12</comment>
            <translation>Almacén: </translation>
        </message>
        <message>
            <source>Albarán: </source>
            <comment>IDS_1</comment>
            <translation>Albará: </translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_7</comment>
            <translation>Albará entregado en almacén</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_14</comment>
            <translation>Devolución a provedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_19</comment>
            <translation>Devolución a provedor desde almacén</translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_0</comment>
            <translation>Albará entregado en obra</translation>
        </message>
        <message>
            <source> - Pedido nº: </source>
            <comment>IDS_3</comment>
            <translation> - Pedido n.º: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_6</comment>
            <translation>Data: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesRelacion</name>
        <message>
            <source>Si</source>
            <translation>Si</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Relación de albaranes</source>
            <translation>Relación de albarás</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movemento</translation>
        </message>
        <message>
            <source>Pag.</source>
            <translation>Pag.</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albará</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Pedido</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Orixe</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesResumenProyectos</name>
        <message>
            <source>Resumen de Proyectos</source>
            <translation>Resumo de Proxectos</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrición</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesTodos</name>
        <message>
            <source>Ficha de albaranes</source>
            <translation>Ficha de albarás</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Prove.</source>
            <translation>Prove.</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albará</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Proxecto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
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
            <translation>Debe indicar unha referencia. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_61</comment>
            <translation>Debe indicar a orixe do material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_62</comment>
            <translation>Debe indicar o destino do material.</translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser la misma obra. </source>
            <comment>IDS_63</comment>
            <translation>A orixe e o destino do material non poden ser a mesma obra. </translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser el mismo almacén. </source>
            <comment>IDS_64</comment>
            <translation>A orixe e o destino do material non poden ser o mesmo almacén. </translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_65</comment>
            <translation>A lista de materiais está baleira. </translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Movemento inexistente. </translation>
        </message>
        <message>
            <source>Entrega de material sobrante a almacén</source>
            <comment>IDS_34</comment>
            <translation>Entrega de material sobrante a almacén</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_35</comment>
            <translation>Subministración de almacén a obra</translation>
        </message>
        <message>
            <source>Movimientos entre almacenes</source>
            <comment>IDS_36</comment>
            <translation>Movementos entre almacéns</translation>
        </message>
        <message>
            <source>Movimientos entre obras</source>
            <comment>IDS_37</comment>
            <translation>Movementos entre obras</translation>
        </message>
        <message>
            <source>Regularización de stocks de almacén</source>
            <comment>IDS_38</comment>
            <translation>Regularización de stocks de almacén</translation>
        </message>
        <message>
            <source>Regularización de stocks en obra</source>
            <comment>IDS_39</comment>
            <translation>Regularización de stocks en obra</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_40</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_41</comment>
            <translation>Almacén:</translation>
        </message>
        <message>
            <source>Alm. Origen:</source>
            <comment>IDS_46</comment>
            <translation>Alm. Orixe:</translation>
        </message>
        <message>
            <source>Alm. Destino:</source>
            <comment>IDS_47</comment>
            <translation>Alm. Destino:</translation>
        </message>
        <message>
            <source>Obra Origen:</source>
            <comment>IDS_49</comment>
            <translation>Obra Orixe:</translation>
        </message>
        <message>
            <source>Obra Destino:</source>
            <comment>IDS_50</comment>
            <translation>Obra Destino:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>De obra a almacén (Material sobrante)</translation>
        </message>
        <message>
            <source>De almacén a obra (Suministro a obra)</source>
            <translation>De almacén a obra (Subministración a obra)</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De almacén a almacén (Movementos entre almacéns)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>De obra a obra (Movementos entre obras)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularización en almacén</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularización en obra</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_42</comment>
            <translation>Referencia:</translation>
        </message>
        <message>
            <source>Introduzca la referencia del documento o nº de albarán del proveedor</source>
            <translation>Introduza a referencia do documento ou nº de albará do provedor</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Seleccionar el origen del material</source>
            <translation>Seleccionar a orixe do material</translation>
        </message>
        <message>
            <source>Seleccionar el destino del material</source>
            <translation>Seleccionar o destino do material</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Lista de materiais</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Dto.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Dto.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Stock Actual</source>
            <translation>Stock Actual</translation>
        </message>
        <message>
            <source>Stock Correcto</source>
            <translation>Stock Correcto</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova liña</translation>
        </message>
        <message>
            <source>Añadir nueva línea de material</source>
            <translation>Engadir nova liña de material</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar liña</translation>
        </message>
        <message>
            <source>Modificar la línea de material seleccionada</source>
            <translation>Modificar a liña de material seleccionada</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Borrar liña</translation>
        </message>
        <message>
            <source>Eliminar la línea de material seleccionada</source>
            <translation>Eliminar a liña de material seleccionada</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipos de Movemento de Almacén que pode Realizar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir listado del documento</source>
            <translation>Imprimir listaxe do documento</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Gardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_0</comment>
            <translation>Saír</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_174</comment>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_57</comment>
            <translation>&lt;Introduza familia ou descrición e prema o tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el almacén o el proyecto desde el cual hará el movimiento de stock.</source>
            <comment>IDS_166</comment>
            <translation>Debe indicar o almacén ou o proxecto desde o cal fará o movemento de stock.</translation>
        </message>
        <message>
            <source>No existe ningún material con esta descripción o familia. </source>
            <comment>IDS_173</comment>
            <translation>Non existe ningún material con esta descrición ou familia. </translation>
        </message>
        <message>
            <source>Debe indicar un almacén u obra de origen antes de mostrar las existencias del mismo</source>
            <comment>IDS_242</comment>
            <translation>Debe indicar un almacén ou obra de orixe antes de amosar as súas existencias</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_243</comment>
            <translation>Stocks existentes en </translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_162</comment>
            <translation>Debe indicar o material asociado á liña.</translation>
        </message>
        <message>
            <source>Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_165</comment>
            <translation>O prezo e os descontos non poden conter valores inferiores a cero. </translation>
        </message>
        <message>
            <source>Cargando stocks del almacén...</source>
            <comment>IDS_208</comment>
            <translation>Cargando os stocks do almacén...</translation>
        </message>
        <message>
            <source>Cargando stocks del proyecto...</source>
            <comment>IDS_224</comment>
            <translation>Cargando os stocks do proxecto...</translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la entrega de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_69</comment>
            <translation>Stock insuficiente para realizar a entrega dalgún dos materiais. Non se pode realizar o movemento. </translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_161</comment>
            <translation>Non se puido gardar o movemento. Inténteo de novo. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_160</comment>
            <translation>Operación finalizada correctamente. Stocks actualizados. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_18</comment>
            <translation>Cargando materiais...</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el movimiento.</source>
            <translation>Non se puido eliminar o movemento.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaCompras</name>
        <message>
            <source>Cantidad y precio no pueden ser inferiores a cero. </source>
            <comment>IDS_41</comment>
            <translation>A cantidade e o prezo non poden ser inferiores a cero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_42</comment>
            <translation>Os descontos non poden ser superiores a 100. </translation>
        </message>
        <message>
            <source>Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. </source>
            <comment>IDS_43</comment>
            <translation>Se indica unha cantidade para realizar o pedido, debe indicar tamén o provedor. </translation>
        </message>
        <message>
            <source>Esta línea corresponde a la descripción de un capítulo. No puede modificarse. </source>
            <comment>IDS_40</comment>
            <translation>Esta liña corresponde á descrición dun capítulo. Non pode modificarse. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <comment>IDS_0</comment>
            <translation>Previsión e Proposta de Compras</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Generar pedidos...</source>
            <translation>Xerar pedidos...</translation>
        </message>
        <message>
            <source>Modo de utilización</source>
            <translation>Modo de utilización</translation>
        </message>
        <message>
            <source>Ver histórico de compras,  pedidos pendientes de recibir, stock existente y referencias de proveedor del material</source>
            <translation>Ver histórico de compras,  pedidos pendentes de recibir, stock existente e referencias de provedor do material</translation>
        </message>
        <message>
            <source>Previsión de compras</source>
            <translation>Previsión de compras</translation>
        </message>
        <message>
            <source>Stocks en obra</source>
            <translation>Stocks na obra</translation>
        </message>
        <message>
            <source>Introduzca los datos para generar pedidos</source>
            <translation>Introduza os datos para xerar pedidos</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Cantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Disponible</source>
            <translation>Dispoñible</translation>
        </message>
        <message>
            <source>Consumido</source>
            <translation>Consumido</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dto1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dto2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Descripción del material del proveedor</source>
            <translation>Descrición do material do provedor</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Histórico de compras</translation>
        </message>
        <message>
            <source>Pedidos Pendientes de Recibir</source>
            <translation>Pedidos Pendentes de Recibir</translation>
        </message>
        <message>
            <source>Stock Existente</source>
            <translation>Stock Existente</translation>
        </message>
        <message>
            <source>Referencias de Proveedor</source>
            <translation>Referencias de Provedor</translation>
        </message>
        <message>
            <source>Haga doble click sobre una de las líneas para asignar los datos de proveedor y precio a la propuesta de compras</source>
            <translation>Faga dobre clic sobre unha das liñas para asignar os datos de provedor e prezo á proposta de compras</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albará</translation>
        </message>
        <message>
            <source>Fecha entrega</source>
            <translation>Data entrega</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Pedido</translation>
        </message>
        <message>
            <source>Cant. Pedida</source>
            <translation>Cant. Pedida</translation>
        </message>
        <message>
            <source>Cant. Recibida</source>
            <translation>Cant. Recibida</translation>
        </message>
        <message>
            <source>Almacén / Obra</source>
            <translation>Almacén / Obra</translation>
        </message>
        <message>
            <source>Stock Disponible</source>
            <translation>Stock Dispoñible</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Custo Medio</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>BdMat</source>
            <translation>BdMat</translation>
        </message>
        <message>
            <source>CodMat</source>
            <translation>CodMat</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segundo o provedor</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_37</comment>
            <translation> rexistros seleccionados. </translation>
        </message>
        <message>
            <source>Generando previsión de compras...</source>
            <comment>IDS_100</comment>
            <translation>Xerando previsión de compras...</translation>
        </message>
        <message>
            <source>No se ha podido generar la previsión de compras.</source>
            <translation>Non se puido xerar a previsión de compras.</translation>
        </message>
        <message>
            <source>Debe seleccionar un presupuesto para poder imprimir la propuesta de compras. </source>
            <comment>IDS_38</comment>
            <translation>Debe seleccionar un orzamento para poder imprimir a proposta de compras. </translation>
        </message>
        <message>
            <source>No ha asociado ningún proveedor a ninguna de las líneas. </source>
            <comment>IDS_39</comment>
            <translation>Non asociou ningún provedor a ningunha das liñas. </translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto para poder generar pedidos en base a la previsión de compras.</source>
            <comment>IDS_44</comment>
            <translation>Debe seleccionar un proxecto para poder xerar pedidos a partir da previsión de compras.</translation>
        </message>
        <message>
            <source>A continuación se generará un pedido para cada uno de los proveedores </source>
            <comment>IDS_45</comment>
            <translation>A continuación xerarase un pedido para cada un dos provedores </translation>
        </message>
        <message>
            <source>que se hayan asignado en la lista de previsión de compras. </source>
            <comment>IDS_46</comment>
            <translation>que se asignasen na lista de previsión de compras. </translation>
        </message>
        <message>
            <source>¿Está seguro de realizar el proceso de generación? </source>
            <comment>IDS_47</comment>
            <translation>Está seguro de realizar o proceso de xeración? </translation>
        </message>
        <message>
            <source>No ha asignado proveedores a ninguna de las líneas de la lista de previsión </source>
            <comment>IDS_48</comment>
            <translation>Non asignou provedores a ningunha das liñas da lista de previsión </translation>
        </message>
        <message>
            <source>¿Quiere imprimir la previsión antes de generar los pedidos?</source>
            <comment>IDS_49</comment>
            <translation>Quere imprimir a previsión antes de xerar os pedidos?</translation>
        </message>
        <message>
            <source>Pedido nº </source>
            <comment>IDS_80</comment>
            <translation>Pedido n.º </translation>
        </message>
        <message>
            <source> generado. </source>
            <comment>IDS_81</comment>
            <translation> xerado. </translation>
        </message>
        <message>
            <source>No se ha podido generar el pedido del proveedor: </source>
            <translation>Non se puido xerar o pedido do provedor: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaComprasBuscar</name>
        <message>
            <source>Criterios de la Propuesta</source>
            <translation>Criterios da Proposta</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Proxecto:</translation>
        </message>
        <message>
            <source>Agrupar los Materiales...</source>
            <translation>Agrupar os Materiais...</translation>
        </message>
        <message>
            <source>Globalmente, todo el proyecto</source>
            <translation>Globalmente, todo o proxecto</translation>
        </message>
        <message>
            <source>Por capítulos</source>
            <translation>Por capítulos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un proyecto para poder realizar la propuesta. </source>
            <comment>IDS_2</comment>
            <translation>Debe escoller un proxecto para poder realizar a proposta. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de compras. Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Previsión e Proposta de compras. Proxecto: </translation>
        </message>
        <message>
            <source>. Materiales agrupados </source>
            <comment>IDS_1</comment>
            <translation>. Materiais agrupados </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionAlmacen</name>
        <message>
            <source>Selección de Almacén</source>
            <translation>Selección de Almacén</translation>
        </message>
        <message>
            <source>Seleccione el almacén que desee</source>
            <translation>Seleccione o almacén que desexe</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionMaterialRefProv</name>
        <message>
            <source>Selección de Material con Idéntica Referencia de Proveedor</source>
            <translation>Selección de Material con Idéntica Referencia de Provedor</translation>
        </message>
        <message>
            <source>Seleccione el material que desee</source>
            <translation>Seleccione o material que desexe</translation>
        </message>
        <message>
            <source>%Dto1</source>
            <translation>%Dto1</translation>
        </message>
        <message>
            <source>%Dto2</source>
            <translation>%Dto2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionPedidosProv</name>
        <message>
            <source>Selección de Pedido Pendiente de Proveedor</source>
            <translation>Selección de Pedido Pendente de Provedor</translation>
        </message>
        <message>
            <source>Seleccione el pedido que desee</source>
            <translation>Seleccione o pedido que desexe</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de pedido</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Fecha de entrega</source>
            <translation>Data de entrega</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Provedor</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionRefProv</name>
        <message>
            <source>Selección de Referencia de Proveedor</source>
            <translation>Selección de Referencia de Provedor</translation>
        </message>
        <message>
            <source>Mostrar referencias del proveedor cuya descripción de material contenga...</source>
            <translation>Mostrar referencias do provedor cuxa descrición de material conteña...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Dto1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dto2</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se ha podido eliminar la referencia.</source>
            <translation>Non se puido eliminar a referencia.</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionStock</name>
        <message>
            <source>Selección de Stock de Almacén u Obra</source>
            <translation>Selección de Stock de Almacén ou Obra</translation>
        </message>
        <message>
            <source>Mostrar materiales cuya descripción contenga ...</source>
            <translation>Mostrar materiais cuxa descrición conteña ...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Provedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ud.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Stock actual</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Prezo</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Export</name>
        <message>
            <source>No se puede escribir el fichero «%1»: la carpeta «%2» no existe.</source>
            <translation>Non se pode escribir o ficheiro «%1»: o cartafol «%2» non existe.</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1»: %2</source>
            <translation>Non se pode escribir o ficheiro «%1»: %2</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Non se pode escribir o ficheiro «%1».</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>No se ha indicado el fichero al que exportar el listado.</source>
            <translation>Non se indicou o ficheiro ao que exportar a listaxe.</translation>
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
        <message>
            <source>campo desconocido «%1»</source>
            <translation>campo descoñecido «%1»</translation>
        </message>
        <message>
            <source>Expresión «%1», posición %2: %3</source>
            <translation>Expresión «%1», posición %2: %3</translation>
        </message>
        <message>
            <source>Verdadero</source>
            <translation>Verdadeiro</translation>
        </message>
        <message>
            <source>Falso</source>
            <translation>Falso</translation>
        </message>
        <message>
            <source>la expresión está vacía</source>
            <translation>a expresión está baleira</translation>
        </message>
        <message>
            <source>sobra «%1» tras la expresión</source>
            <translation>sobra «%1» despois da expresión</translation>
        </message>
        <message>
            <source>número mal escrito</source>
            <translation>número mal escrito</translation>
        </message>
        <message>
            <source>falta la comilla que cierra el texto</source>
            <translation>falta a comiña que pecha o texto</translation>
        </message>
        <message>
            <source>falta el nombre del campo tras «.»</source>
            <translation>falta o nome do campo despois de «.»</translation>
        </message>
        <message>
            <source>punto fuera de lugar</source>
            <translation>punto fóra de lugar</translation>
        </message>
        <message>
            <source>carácter no válido «%1»</source>
            <translation>carácter non válido «%1»</translation>
        </message>
        <message>
            <source>falta %1 al final</source>
            <translation>falta %1 ao final</translation>
        </message>
        <message>
            <source>se esperaba %1 en lugar de «%2»</source>
            <translation>agardábase %1 en lugar de «%2»</translation>
        </message>
        <message>
            <source>se esperaba un número</source>
            <translation>agardábase un número</translation>
        </message>
        <message>
            <source>no se puede comparar un número con un texto</source>
            <translation>non se pode comparar un número cun texto</translation>
        </message>
        <message>
            <source>dos comparaciones seguidas necesitan paréntesis</source>
            <translation>dúas comparacións seguidas necesitan parénteses</translation>
        </message>
        <message>
            <source>«)»</source>
            <translation>«)»</translation>
        </message>
        <message>
            <source>falta un operando al final</source>
            <translation>falta un operando ao final</translation>
        </message>
        <message>
            <source>se esperaba un operando en lugar de «%1»</source>
            <translation>agardábase un operando en lugar de «%1»</translation>
        </message>
        <message>
            <source>función desconocida «%1»</source>
            <translation>función descoñecida «%1»</translation>
        </message>
        <message>
            <source>se esperaba una condición</source>
            <translation>agardábase unha condición</translation>
        </message>
        <message>
            <source>«,»</source>
            <translation>«,»</translation>
        </message>
        <message>
            <source>una suma no puede contener otra</source>
            <translation>unha suma non pode conter outra</translation>
        </message>
        <message>
            <source>la máscara ha de ser un texto</source>
            <translation>a máscara ha de ser un texto</translation>
        </message>
        <message>
            <source>falta «(» tras %1</source>
            <translation>falta «(» despois de %1</translation>
        </message>
        <message>
            <source>campo sin enlazar «%1»</source>
            <translation>campo sen ligar «%1»</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Layout</name>
        <message>
            <source>El elemento «%1» muestra el campo «%2», que su conjunto de datos no tiene.</source>
            <translation>O elemento «%1» mostra o campo «%2», que o seu conxunto de datos non ten.</translation>
        </message>
        <message>
            <source>El conjunto de datos del informe no está abierto.</source>
            <translation>O conxunto de datos do informe non está aberto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Printing</name>
        <message>
            <source>No hay ninguna impresora instalada.</source>
            <translation>Non hai ningunha impresora instalada.</translation>
        </message>
        <message>
            <source>No se puede imprimir en la impresora «%1».</source>
            <translation>Non se pode imprimir na impresora «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Report</name>
        <message>
            <source>Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda.</source>
            <translation>As bandas de grupo, de subdetalle e fillas créanse co seu grupo, o seu subdetalle ou a súa banda.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::IniFile</name>
        <message>
            <source>La clave «%1» de la sección «%2» no se puede escribir en «%3».</source>
            <translation>A clave «%1» da sección «%2» non se pode escribir en «%3».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Non se pode escribir o ficheiro «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::InstanceGuard</name>
        <message>
            <source>No hay carpeta de ejecución del usuario para el control de instancia única.</source>
            <translation>Non hai cartafol de execución do usuario para o control de instancia única.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero de instancia única «%1»: %2.</source>
            <translation>Non se pode abrir o ficheiro de instancia única «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede bloquear el fichero de instancia única «%1»: %2.</source>
            <translation>Non se pode bloquear o ficheiro de instancia única «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Secrets</name>
        <message>
            <source>El nombre de clave «%1» no es válido.</source>
            <translation>O nome de clave «%1» non é válido.</translation>
        </message>
        <message>
            <source>La clave «%1» no puede contener saltos de línea.</source>
            <translation>A clave «%1» non pode conter saltos de liña.</translation>
        </message>
        <message>
            <source>No se puede leer el fichero de claves «%1».</source>
            <translation>Non se pode ler o ficheiro de claves «%1».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero de claves «%1».</source>
            <translation>Non se pode escribir o ficheiro de claves «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Settings</name>
        <message>
            <source>El valor «%1» de la configuración no es un texto.</source>
            <translation>O valor «%1» da configuración non é un texto.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un número entero.</source>
            <translation>O valor «%1» da configuración non é un número enteiro.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un indicador (0 o 1).</source>
            <translation>O valor «%1» da configuración non é un indicador (0 ou 1).</translation>
        </message>
        <message>
            <source>No se puede guardar la configuración en «%1».</source>
            <translation>Non se pode gardar a configuración en «%1».</translation>
        </message>
        <message>
            <source>El nombre de valor «%1» de la configuración no es válido.</source>
            <translation>O nome de valor «%1» da configuración non é válido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::DataGrid</name>
        <message>
            <source>¿Desea eliminar el registro?</source>
            <translation>¿Desexa eliminar o rexistro?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Si</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::ListRefresh</name>
        <message>
            <source>Actualizar</source>
            <translation>Actualizar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::TypedNumber</name>
        <message>
            <source>«%1» no se puede leer como un número. Escríbalo, por ejemplo, como 1234,5 o 1.234,5.</source>
            <translation>«%1» non se pode ler como un número. Escríbao, por exemplo, como 1234,5 ou 1.234,5.</translation>
        </message>
        <message>
            <source>%1 está fuera de los valores admitidos, de %2 a %3.</source>
            <translation>%1 está fóra dos valores admitidos, de %2 a %3.</translation>
        </message>
    </context>
</TS>
