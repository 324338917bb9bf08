<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
    <context>
        <name />
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Hores Concedides</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hores Emprades</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentius</translation>
        </message>
        <message>
            <source>OP </source>
            <translation>OP </translation>
        </message>
        <message>
            <source>AY </source>
            <translation>AJ </translation>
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
            <translation> Preus Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation>€, AJ = </translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>CopiaFormato</name>
        <message>
            <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
            <translation>La còpia del projecte està malmesa: el seu fitxer de dades no coincideix amb la suma de comprovació del seu índex.</translation>
        </message>
        <message>
            <source>El archivo no es una copia de proyecto válida.</source>
            <translation>El fitxer no és una còpia de projecte vàlida.</translation>
        </message>
        <message>
            <source>La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que indica su índice.</source>
            <translation>La còpia del projecte està incompleta o malmesa: el fitxer de dades no té la mida que indica el seu índex.</translation>
        </message>
        <message>
            <source>La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede restaurar.</source>
            <translation>La còpia del projecte està en el format antic de taules .adt, que aquesta versió no pot restaurar.</translation>
        </message>
        <message>
            <source>La copia del proyecto es mayor de lo admitido.</source>
            <translation>La còpia del projecte és més gran del que s'admet.</translation>
        </message>
    </context>
    <context>
        <name>CopiaSeguridad</name>
        <message>
            <source>Copia de seguridad (*.sqlite)</source>
            <translation>Còpia de seguretat (*.sqlite)</translation>
        </message>
        <message>
            <source>Copia de seguridad (*.dump)</source>
            <translation>Còpia de seguretat (*.dump)</translation>
        </message>
        <message>
            <source>Todos los ficheros (*)</source>
            <translation>Tots els fitxers (*)</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>No hi ha connexió amb la base de dades.</translation>
        </message>
        <message>
            <source>Las copias de seguridad solo se pueden guardar y restaurar en el equipo que guarda los datos.</source>
            <translation>Les còpies de seguretat només es poden desar i restaurar a l'equip que desa les dades.</translation>
        </message>
        <message>
            <source>Hay otros usuarios conectados a la base de datos. Para restaurar una copia todos los demás deben salir del programa.</source>
            <translation>Hi ha altres usuaris connectats a la base de dades. Per restaurar una còpia, tots els altres han de sortir del programa.</translation>
        </message>
        <message>
            <source>Restaurando la copia de seguridad...</source>
            <translation>Restaurant la còpia de seguretat...</translation>
        </message>
        <message>
            <source>No se ha podido restaurar la copia de seguridad; los datos no han cambiado.</source>
            <translation>No s'ha pogut restaurar la còpia de seguretat; les dades no han canviat.</translation>
        </message>
        <message>
            <source>Comprobando la copia de seguridad...</source>
            <translation>Comprovant la còpia de seguretat...</translation>
        </message>
        <message>
            <source>El archivo no es una copia de seguridad válida de los datos del programa:</source>
            <translation>El fitxer no és una còpia de seguretat vàlida de les dades del programa:</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad</source>
            <translation>Desar Còpia de Seguretat</translation>
        </message>
        <message>
            <source>La copia no se puede guardar sobre los archivos de la propia base de datos.</source>
            <translation>La còpia no es pot desar sobre els fitxers de la mateixa base de dades.</translation>
        </message>
        <message>
            <source>Guardando la copia de seguridad...</source>
            <translation>Desant la còpia de seguretat...</translation>
        </message>
        <message>
            <source>No se ha podido guardar la copia de seguridad.</source>
            <translation>No s'ha pogut desar la còpia de seguretat.</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha guardado en:</source>
            <translation>La còpia de seguretat s'ha desat a:</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad</source>
            <translation>Restaurar Còpia de Seguretat</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por los de la copia:</source>
            <translation>Se substituiran totes les dades actuals per les de la còpia:</translation>
        </message>
        <message>
            <source>Los cambios hechos después de guardarla se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Els canvis fets després de desar-la es perdran i es tancaran els mòduls oberts. Voleu continuar?</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha restaurado. Se han cerrado los módulos abiertos.</source>
            <translation>La còpia de seguretat s'ha restaurat. S'han tancat els mòduls oberts.</translation>
        </message>
        <message>
            <source>No hay ninguna copia de los datos de una versión anterior.</source>
            <translation>No hi ha cap còpia de les dades d'una versió anterior.</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por la copia guardada el %1, antes de actualizar los datos a la versión %2. Los cambios hechos después se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Se substituiran totes les dades actuals per la còpia desada el %1, abans d'actualitzar les dades a la versió %2. Els canvis fets després es perdran i es tancaran els mòduls oberts. Voleu continuar?</translation>
        </message>
        <message>
            <source>Se han restaurado los datos del %1. Salga del programa y vuelva a iniciarlo: al iniciarse pondrá estos datos al día con esta versión.</source>
            <translation>S'han restaurat les dades del %1. Sortiu del programa i torneu-lo a iniciar: en iniciar-se posarà aquestes dades al dia amb aquesta versió.</translation>
        </message>
        <message>
            <source>Este puesto llega por la red al servidor %1:%2. Haga la copia en el equipo del servidor, cuyo ADS.INI nombra 127.0.0.1, localhost o la carpeta del socket.</source>
            <translation>Aquest lloc arriba per la xarxa al servidor %1:%2. Feu la còpia a l'equip del servidor, l'ADS.INI del qual anomena 127.0.0.1, localhost o la carpeta del sòcol.</translation>
        </message>
        <message>
            <source>Este puesto usa los datos de la carpeta %1, que no es la suya. Haga la copia en el equipo que guarda esa carpeta.</source>
            <translation>Aquest lloc fa servir les dades de la carpeta %1, que no és la seva. Feu la còpia a l'equip que guarda aquesta carpeta.</translation>
        </message>
    </context>
    <context>
        <name>CopiaTabla</name>
        <message>
            <source>La copia del proyecto tiene un número infinito o indefinido, que ningún campo puede guardar, en la columna %1 de la tabla %2.</source>
            <translation>La còpia del projecte té un nombre infinit o indefinit, que cap camp no pot desar, a la columna %1 de la taula %2.</translation>
        </message>
        <message>
            <source>La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de la tabla %2.</source>
            <translation>La còpia del projecte té un text que no és UTF-8 vàlid a la columna %1 de la taula %2.</translation>
        </message>
        <message>
            <source>La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.</source>
            <translation>La còpia del projecte té un valor no vàlid a la columna %1 de la taula %2.</translation>
        </message>
        <message>
            <source>No se ha podido escribir la copia del proyecto (tabla %1).</source>
            <translation>No s'ha pogut escriure la còpia del projecte (taula %1).</translation>
        </message>
        <message>
            <source>La copia del proyecto está dañada (%1).</source>
            <translation>La còpia del projecte està malmesa (%1).</translation>
        </message>
        <message>
            <source>La copia del proyecto contiene lo que una copia no tiene (%1).</source>
            <translation>La còpia del projecte conté el que una còpia no té (%1).</translation>
        </message>
    </context>
    <context>
        <name>CriteriosListado</name>
        <message>
            <source>Fichas. </source>
            <translation>Fitxes. </translation>
        </message>
        <message>
            <source>Todos los Proyectos. </source>
            <translation>Tots els Projectes. </translation>
        </message>
        <message>
            <source>Proyectos Aceptados.</source>
            <translation>Projectes Acceptats.</translation>
        </message>
        <message>
            <source>Proyectos En ejecución.</source>
            <translation>Projectes En execució.</translation>
        </message>
        <message>
            <source>Proyectos Finalizados.</source>
            <translation>Projectes Finalitzats.</translation>
        </message>
        <message>
            <source>Proyectos Presupuestados.</source>
            <translation>Projectes Pressupostats.</translation>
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
            <translation>Tots els Clients. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Client: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
    </context>
    <context>
        <name>DuplicarProyecto</name>
        <message>
            <source>El proyecto que desea duplicar no existe.</source>
            <translation>El projecte que voleu duplicar no existeix.</translation>
        </message>
        <message>
            <source>Duplicando archivos del proyecto...</source>
            <translation>Duplicant els fitxers del projecte...</translation>
        </message>
        <message>
            <source>Duplicando proyecto (cambio de moneda)...</source>
            <translation>Duplicant el projecte (canvi de moneda)...</translation>
        </message>
    </context>
    <context>
        <name>EditarDatosEmpresa</name>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>No hi ha connexió amb la base de dades.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos del usuario en la configuración.</source>
            <translation>No s'han pogut desar les dades de l'usuari a la configuració.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos de la empresa en la base de datos; los demás puestos seguirán viendo los anteriores.</source>
            <translation>No s'han pogut desar les dades de l'empresa a la base de dades; els altres llocs de treball continuaran veient les anteriors.</translation>
        </message>
    </context>
    <context>
        <name>EliminarProyecto</name>
        <message>
            <source>... y %1 más</source>
            <translation>... i %1 més</translation>
        </message>
        <message>
            <source>Proyectos eliminados: %1</source>
            <translation>Projectes eliminats: %1</translation>
        </message>
        <message>
            <source>Proyectos no eliminados: %1</source>
            <translation>Projectes no eliminats: %1</translation>
        </message>
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede eliminarlo. </source>
            <translation>Aquest projecte té certificacions associades. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. </source>
            <translation>Aquest projecte té comandes a proveïdor associades. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene stocks asociados. No puede eliminarlo. </source>
            <translation>Aquest projecte té estocs associats. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. </source>
            <translation>Aquest projecte té factures a client associades. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. </source>
            <translation>Aquest projecte té factures de proveïdors associades. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No hi ha cap projecte seleccionat.</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Aquest projecte l'està utilitzant un altre usuari.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>No hi ha connexió amb la base de dades.</translation>
        </message>
    </context>
    <context>
        <name>EnviarCorreo</name>
        <message>
            <source>Estas direcciones no son direcciones de correo válidas y no se incluyen en el mensaje:</source>
            <translation>Aquestes adreces no són adreces de correu vàlides i no s'inclouen al missatge:</translation>
        </message>
    </context>
    <context>
        <name>EstructuraLineas</name>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>Nou Capítol...</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo...</source>
            <translation>Nou Capítol Annex...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra...</source>
            <translation>Nova Unitat d'Obra...</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa...</source>
            <translation>Nova Unitat d'Obra Annexa...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Descripció de la Partida...</translation>
        </message>
        <message>
            <source>Descripción de la Partida Anexa...</source>
            <translation>Descripció de la Partida Annexa...</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir capítols en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir capítols en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir unitats d'obra en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir unitats d'obra en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir un capítol no annex en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir un capítol no annex en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera unidad de obra. </source>
            <translation>No podeu inserir un capítol sobre una primera unitat d'obra. </translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera línea de operación. </source>
            <translation>No podeu inserir un capítol sobre una primera línia d'operació. </translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir una unitat d'obra no annexa en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir una unitat d'obra no annexa en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la linea seleccionada?</source>
            <translation>Confirmeu que voleu esborrar la línia seleccionada?</translation>
        </message>
        <message>
            <source>Es la única operación del capítulo. </source>
            <translation>És l'única operació del capítol. </translation>
        </message>
        <message>
            <source>Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? </source>
            <translation>S'esborrarà el capítol complet. Voleu esborrar tot el capítol? </translation>
        </message>
        <message>
            <source>Es la única operación de la unidad de obra. </source>
            <translation>És l'única operació de la unitat d'obra. </translation>
        </message>
        <message>
            <source>Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? </source>
            <translation>S'esborrarà la unitat d'obra completa. Voleu esborrar tota la unitat d'obra? </translation>
        </message>
        <message>
            <source>Eliminando la Operación...</source>
            <translation>Eliminant l'Operació...</translation>
        </message>
        <message>
            <source>No se puede borrar la primera Ud. de Obra si esta contiene partidas.</source>
            <translation>No es pot esborrar la primera Ut. d'Obra si conté partides.</translation>
        </message>
        <message>
            <source>No se puede borrar el capítulo si este contiene datos.</source>
            <translation>No es pot esborrar el capítol si conté dades.</translation>
        </message>
        <message>
            <source>El presupuesto no admite más de %1 capítulos.</source>
            <translation>El pressupost no admet més de %1 capítols.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 unidades de obra.</source>
            <translation>El capítol %1 no admet més de %2 unitats d'obra.</translation>
        </message>
        <message>
            <source>La unidad de obra %1.%2 no admite más de %3 líneas.</source>
            <translation>La unitat d'obra %1.%2 no admet més de %3 línies.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 líneas.</source>
            <translation>El capítol %1 no admet més de %2 línies.</translation>
        </message>
    </context>
    <context>
        <name>EstructuraPresupuesto</name>
        <message>
            <source>Capítulo Anexo...</source>
            <translation>Capítol Annex...</translation>
        </message>
        <message>
            <source>Unidad de Obra Anexa...</source>
            <translation>Unitat d'Obra Annexa...</translation>
        </message>
        <message>
            <source>Descripción de la Partida...</source>
            <translation>Descripció de la Partida...</translation>
        </message>
        <message>
            <source>El presupuesto ya tiene %1 capítulos: no admite más.</source>
            <translation>El pressupost ja té %1 capítols: no n'admet més.</translation>
        </message>
        <message>
            <source>El capítulo %1 ya tiene %2 unidades de obra: no admite más.</source>
            <translation>El capítol %1 ja té %2 unitats d'obra: no n'admet més.</translation>
        </message>
    </context>
    <context>
        <name>FaxPages</name>
        <message>
            <source>No hay páginas que escribir en %1</source>
            <translation>No hi ha pàgines per escriure a %1</translation>
        </message>
        <message>
            <source>No existe la carpeta %1</source>
            <translation>No existeix la carpeta %1</translation>
        </message>
        <message>
            <source>No se puede escribir %1</source>
            <translation>No es pot escriure %1</translation>
        </message>
        <message>
            <source>El archivo %1 no es un documento de fax</source>
            <translation>El fitxer %1 no és un document de fax</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado</source>
            <translation>El fitxer %1 està malmès</translation>
        </message>
    </context>
    <context>
        <name>GridExport</name>
        <message>
            <source>No se puede exportar a %1: %2</source>
            <translation>No es pot exportar a %1: %2</translation>
        </message>
        <message>
            <source>No se puede exportar: falta el nombre del fichero.</source>
            <translation>No es pot exportar: falta el nom del fitxer.</translation>
        </message>
        <message>
            <source>no existe la carpeta %1.</source>
            <translation>no existeix la carpeta %1.</translation>
        </message>
        <message>
            <source>es una carpeta.</source>
            <translation>és una carpeta.</translation>
        </message>
    </context>
    <context>
        <name>GuardarOperacion</name>
        <message>
            <source>Proyecto no tiene operaciones para guardar</source>
            <translation>El projecte no té operacions per desar</translation>
        </message>
        <message>
            <source>No se pueden guardar partidas anexas.</source>
            <translation>No es poden desar partides annexes.</translation>
        </message>
        <message>
            <source>Guardar partida</source>
            <translation>Desar partida</translation>
        </message>
        <message>
            <source>Guardar partida en el archivo usuario</source>
            <translation>Desar la partida al fitxer d'usuari</translation>
        </message>
        <message>
            <source>ADVERTENCIA: KUVO no se hace responsable de los</source>
            <translation>ADVERTÈNCIA: KUVO no es fa responsable dels</translation>
        </message>
        <message>
            <source>cambios efectuados por parte del usuario en rendimientos</source>
            <translation>canvis efectuats per part de l'usuari en rendiments</translation>
        </message>
        <message>
            <source>de mano de obra, materiales, precios y textos descriptivos</source>
            <translation>de mà d'obra, materials, preus i textos descriptius</translation>
        </message>
        <message>
            <source>de la operación actual.</source>
            <translation>de l'operació actual.</translation>
        </message>
        <message>
            <source>La operación ya existe. ¿Quiere sobreescribir la operación? </source>
            <translation>L'operació ja existeix. Voleu sobreescriure l'operació? </translation>
        </message>
        <message>
            <source>En caso contrario se creara un código de operación nuevo.</source>
            <translation>En cas contrari es crearà un codi d'operació nou.</translation>
        </message>
        <message>
            <source>Partida de Usuario Guardada en el Archivo</source>
            <translation>Partida d'usuari desada al fitxer</translation>
        </message>
    </context>
    <context>
        <name>GuardasEstructura</name>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir capítols, unitats d'obra ni operacions en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con partidas certificadas.</source>
            <translation>No podeu numerar un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>No podeu eliminar capítols, unitats d'obra ni operacions en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir capítols, unitats d'obra ni operacions en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu numerar un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu eliminar capítols, unitats d'obra ni operacions en un projecte amb fitxes de presència assignades.</translation>
        </message>
    </context>
    <context>
        <name>InformePresupuesto</name>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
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
            <translation>Forma de pagament:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de pagament:</translation>
        </message>
        <message>
            <source>Firma Contratada</source>
            <translation>Signatura contractada</translation>
        </message>
        <message>
            <source>Firma Contratante</source>
            <translation>Signatura contractant</translation>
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
            <translation>Projecte: </translation>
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
            <translation>Correu: </translation>
        </message>
    </context>
    <context>
        <name>LineasComunes</name>
        <message>
            <source>El código «%1» tiene más de %2 caracteres. Acórtelo.</source>
            <translation>El codi «%1» té més de %2 caràcters. Escurceu-lo.</translation>
        </message>
    </context>
    <context>
        <name>Listado</name>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>TOTAL PROJECTE: </translation>
        </message>
    </context>
    <context>
        <name>PiezasEditorRapido</name>
        <message>
            <source>Cargando proyecto... </source>
            <translation>Carregant projecte... </translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <translation>Partida Certificada!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Amidament amb valor zero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <translation>Preu unitari amb valor zero</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>No s'ha pogut localitzar el capítol o unitat d'obra </translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>No hi ha línies de pressupost definides.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el presupuesto.</source>
            <translation>Heu de definir línies d'operació abans de fer el pressupost.</translation>
        </message>
        <message>
            <source>Generando Presupuesto...</source>
            <translation>Generant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>PlanificacionEditor</name>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>No hi ha línies de pressupost definides.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el planning.</source>
            <translation>Ha de definir línies d'operació abans de fer la planificació.</translation>
        </message>
        <message>
            <source>Esta opción está disponible solamente para capítulos no anexos.</source>
            <translation>Aquesta opció només està disponible per a capítols no annexos.</translation>
        </message>
        <message>
            <source>Generando Planning...</source>
            <translation>Generant la planificació...</translation>
        </message>
    </context>
    <context>
        <name>ReestructuraPresupuesto</name>
        <message>
            <source>El proyecto no tiene operaciones para borrar</source>
            <translation>El projecte no té operacions per esborrar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar toda la operacion?</source>
            <translation>Confirmeu que voleu esborrar tota l'operació?</translation>
        </message>
    </context>
    <context>
        <name>RegistroFactura</name>
        <message>
            <source>Abonos por devoluciones de ventas</source>
            <comment>IDS_14</comment>
            <translation>Abonaments per devolucions de vendes</translation>
        </message>
        <message>
            <source>Ingresos por obras en curso</source>
            <translation>Ingressos per obres en curs</translation>
        </message>
        <message>
            <source>Ingresos por obras terminadas</source>
            <translation>Ingressos per obres acabades</translation>
        </message>
        <message>
            <source>Ingresos por prestación de servicios</source>
            <translation>Ingressos per prestació de serveis</translation>
        </message>
        <message>
            <source>Otros ingresos de gestión</source>
            <translation>Altres ingressos de gestió</translation>
        </message>
        <message>
            <source>Ingresos financieros</source>
            <translation>Ingressos financers</translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_90</comment>
            <translation>Client: </translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Nro. Abono: </source>
            <comment>IDS_78</comment>
            <translation>Núm. abonament: </translation>
        </message>
        <message>
            <source>Nra. Fra.: </source>
            <comment>IDS_74</comment>
            <translation>Ntra. fra.: </translation>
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
            <translation>Abonaments per devolucions de compres</translation>
        </message>
        <message>
            <source>Compras de materiales</source>
            <translation>Compres de materials</translation>
        </message>
        <message>
            <source>Compras de materias primas</source>
            <translation>Compres de matèries primeres</translation>
        </message>
        <message>
            <source>Compras de otros aprovisionamientos</source>
            <translation>Compres d'altres aprovisionaments</translation>
        </message>
        <message>
            <source>Trabajos realizados por otras empresas</source>
            <translation>Treballs fets per altres empreses</translation>
        </message>
        <message>
            <source>Gastos de investigación y desarrollo</source>
            <translation>Despeses de recerca i desenvolupament</translation>
        </message>
        <message>
            <source>Arrendamientos y cánones</source>
            <translation>Arrendaments i cànons</translation>
        </message>
        <message>
            <source>Reparaciones y conservaciones</source>
            <translation>Reparacions i conservació</translation>
        </message>
        <message>
            <source>Servicios profesionales independientes</source>
            <translation>Serveis professionals independents</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transports</translation>
        </message>
        <message>
            <source>Primas de seguros</source>
            <translation>Primes d'assegurances</translation>
        </message>
        <message>
            <source>Servicios bancarios y similares</source>
            <translation>Serveis bancaris i similars</translation>
        </message>
        <message>
            <source>Publicidad, propaganda y relac. públicas</source>
            <translation>Publicitat, propaganda i relac. públiques</translation>
        </message>
        <message>
            <source>Suministros (Agua, gas, electricidad, etc...)</source>
            <translation>Subministraments (aigua, gas, electricitat, etc...)</translation>
        </message>
        <message>
            <source>Otros servicios</source>
            <translation>Altres serveis</translation>
        </message>
        <message>
            <source>Impuestos sobre beneficios</source>
            <translation>Impostos sobre beneficis</translation>
        </message>
        <message>
            <source>Otros tributos</source>
            <translation>Altres tributs</translation>
        </message>
        <message>
            <source>Devolución de impuestos</source>
            <translation>Devolució d'impostos</translation>
        </message>
        <message>
            <source>Intereses de deudas a largo plazo</source>
            <translation>Interessos de deutes a llarg termini</translation>
        </message>
        <message>
            <source>Intereses de deudas a corto plazo</source>
            <translation>Interessos de deutes a curt termini</translation>
        </message>
        <message>
            <source>Intereses por descuento de efectos</source>
            <translation>Interessos per descompte d'efectes</translation>
        </message>
        <message>
            <source>Descuentos por pronto pago</source>
            <translation>Descomptes per pagament immediat</translation>
        </message>
        <message>
            <source>Otros gastos financieros</source>
            <translation>Altres despeses financeres</translation>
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
            <translation>La seva Fra.: </translation>
        </message>
        <message>
            <source>Cobro. Abono: </source>
            <comment>IDS_147</comment>
            <translation>Cobrament. Abonament: </translation>
        </message>
        <message>
            <source>Pago. Fra.: </source>
            <comment>IDS_143</comment>
            <translation>Pagament. Fra.: </translation>
        </message>
        <message>
            <source>Cobro. Prov.: </source>
            <comment>IDS_164</comment>
            <translation>Cobrament. Prov.: </translation>
        </message>
        <message>
            <source>Pago. Prov.: </source>
            <comment>IDS_159</comment>
            <translation>Pagament. Prov.: </translation>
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
            <translation>Aquest projecte té certificacions associades. No en podeu modificar el client. </translation>
        </message>
        <message>
            <source>Debe introducir el CÓDIGO del proyecto</source>
            <translation>Heu d'introduir el CODI del projecte</translation>
        </message>
        <message>
            <source>Debe introducir la DESCRIPCIÓN del proyecto</source>
            <translation>Heu d'introduir la DESCRIPCIÓ del projecte</translation>
        </message>
        <message>
            <source>Los M2 CONSTRUIDOS no pueden ser inferiores a cero</source>
            <translation>Els M2 CONSTRUÏTS no poden ser inferiors a zero</translation>
        </message>
        <message>
            <source>Debe introducir la MONEDA del proyecto</source>
            <translation>Heu d'introduir la MONEDA del projecte</translation>
        </message>
        <message>
            <source>Debe seleccionar el Tipo de Presupuesto</source>
            <translation>Heu de seleccionar el Tipus de Pressupost</translation>
        </message>
        <message>
            <source>Debe indicar la propiedad cliente asociada al proyecto</source>
            <translation>Heu d'indicar la propietat client associada al projecte</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>No s'ha pogut desar el projecte: altres usuaris han ocupat cada clau nova. Torneu-ho a intentar.</translation>
        </message>
    </context>
    <context>
        <name>ReguladorPrecios</name>
        <message>
            <source>Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de las que la usan (%2). No se ha cambiado ningún precio.</source>
            <translation>No s'han regulat els preus: la partida «%1» es conté a si mateixa a través de les que la fan servir (%2). No s'ha canviat cap preu.</translation>
        </message>
        <message>
            <source>Los precios no se han regulado: las partidas que usan «%1» pasan de %2 niveles (llegan a «%3»). No se ha cambiado ningún precio.</source>
            <translation type="vanished">No s'han regulat els preus: les partides que fan servir «%1» passen de %2 nivells (arriben a «%3»). No s'ha canviat cap preu.</translation>
        </message>
    </context>
    <context>
        <name>RutaExpansion</name>
        <message>
            <source>La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.</source>
            <translation>La descomposició de «%1» torna a contenir-se a si mateixa (%2). No s'ha calculat.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.</source>
            <translation>La descomposició de «%1» té més de %2 nivells (arriba a «%3»). No s'ha calculat.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» pasa de %2 líneas. No se ha calculado.</source>
            <translation>La descomposició de «%1» passa de %2 línies. No s'ha calculat.</translation>
        </message>
    </context>
    <context>
        <name>SubcuentasMaestros</name>
        <message>
            <source>No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu modificar el número de compte d'un proveïdor que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Hi ha factures associades a aquest proveïdor. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Hi ha albarans associats a aquest proveïdor. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Hi ha comandes associades a aquest proveïdor. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe. </source>
            <translation>El número de compte seleccionat ja existeix. </translation>
        </message>
        <message>
            <source>No puede eliminar un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu eliminar un proveïdor que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede eliminarlo. </source>
            <translation>Hi ha factures associades a aquest proveïdor. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Hi ha albarans associats a aquest proveïdor. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Hi ha comandes associades a aquest proveïdor. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu modificar el número de compte d'un client que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Hi ha factures associades a aquest client. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Hi ha projectes associats a aquest client. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe.</source>
            <translation>El número de compte seleccionat ja existeix.</translation>
        </message>
        <message>
            <source>No puede eliminar un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu eliminar un client que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede eliminarlo. </source>
            <translation>Hi ha factures associades a aquest client. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede eliminarlo. </source>
            <translation>Hi ha projectes associats a aquest client. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu modificar el número de compte d'un treballador que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. </source>
            <translation>Hi ha pagaments al personal associats a aquest treballador. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. </source>
            <translation>No podeu eliminar un treballador que tingui fitxes de pagaments al personal assignades. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de control de presencia asignadas. </source>
            <translation>No podeu eliminar un treballador que tingui fitxes de control de presència assignades. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. </source>
            <translation>No podeu eliminar un treballador que pertanyi a projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un banco que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu modificar el número de compte d'un banc que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede modificar su número de cuenta. </source>
            <translation>Hi ha factures associades a aquest banc. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. </source>
            <translation>Hi ha venciments associats a aquest banc. No en podeu modificar el número de compte. </translation>
        </message>
        <message>
            <source>No puede eliminar un banco que tenga proyectos guardados anteriormente. </source>
            <translation>No podeu eliminar un banc que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede eliminarlo. </source>
            <translation>Hi ha factures associades a aquest banc. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede eliminarlo. </source>
            <translation>Hi ha venciments associats a aquest banc. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.</source>
            <translation>No queden números de compte lliures entre %1 i %2. No es pot crear la fitxa.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo número. Vuelva a intentarlo.</source>
            <translation>No s'ha pogut desar la fitxa: altres usuaris han ocupat cada número nou. Torneu-ho a intentar.</translation>
        </message>
        <message>
            <source>El número de cuenta debe tener siete cifras y empezar por %1.</source>
            <translation>El número de compte ha de tenir set xifres i començar per %1.</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
    </context>
    <context>
        <name>TConveniMObraRpt</name>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Conveni</translation>
        </message>
        <message>
            <source>Coste Hora</source>
            <translation>Cost Hora</translation>
        </message>
        <message>
            <source>PAIS</source>
            <translation>PAÍS</translation>
        </message>
        <message>
            <source>PROVINCIA</source>
            <translation>PROVÍNCIA</translation>
        </message>
        <message>
            <source>CONVENIO</source>
            <translation>CONVENI</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Gastos Directos e Indirectos (G.D. + G.I.)</source>
            <translation>Despeses Directes i Indirectes (D.D. + D.I.)</translation>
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
            <translation>USUARI.........................    %</translation>
        </message>
        <message>
            <source>Repercusión Gastos Variables</source>
            <translation>Repercussió Despeses Variables</translation>
        </message>
        <message>
            <source>DIETAS (dia)</source>
            <translation>DIETES (dia)</translation>
        </message>
        <message>
            <source>MEDIA DIETA (dia)</source>
            <translation>MITJA DIETA (dia)</translation>
        </message>
        <message>
            <source>KILOMETRAJE (dia)</source>
            <translation>QUILOMETRATGE (dia)</translation>
        </message>
        <message>
            <source>ANTIGUEDAD (dia)</source>
            <translation>ANTIGUITAT (dia)</translation>
        </message>
        <message>
            <source>Total Hora Coste + Gastos</source>
            <translation>Total Hora Cost + Despeses</translation>
        </message>
        <message>
            <source>TOTAL GASTOS (hora)</source>
            <translation>TOTAL DESPESES (hora)</translation>
        </message>
        <message>
            <source>TOTAL CONVENIO (hora)</source>
            <translation>TOTAL CONVENI (hora)</translation>
        </message>
        <message>
            <source>TOTAL G.D.+ G.I. (hora)</source>
            <translation>TOTAL D.D.+ D.I. (hora)</translation>
        </message>
        <message>
            <source>P.HORA CONVENIO</source>
            <translation>P.HORA CONVENI</translation>
        </message>
        <message>
            <source>P.HORA USUARIO</source>
            <translation>P.HORA USUARI</translation>
        </message>
        <message>
            <source>NIVEL-TARIFA</source>
            <translation>NIVELL-TARIFA</translation>
        </message>
        <message>
            <source>HORAS DE PRESENCIA</source>
            <translation>HORES DE PRESÈNCIA</translation>
        </message>
        <message>
            <source>S.BASE + P. S/D/FEST.</source>
            <translation>S.BASE + P. S/D/FEST.</translation>
        </message>
        <message>
            <source>PLUS CONVENIO</source>
            <translation>PLUS CONVENI</translation>
        </message>
        <message>
            <source>PLUS ASISTENCIA</source>
            <translation>PLUS ASSISTÈNCIA</translation>
        </message>
        <message>
            <source>PLUS EXTRA SALARIAL</source>
            <translation>PLUS EXTRASALARIAL</translation>
        </message>
        <message>
            <source>PLUS RESP. ESPECIAL</source>
            <translation>PLUS RESP. ESPECIAL</translation>
        </message>
        <message>
            <source>PAGA JUNIO - NAVIDAD</source>
            <translation>PAGA JUNY - NADAL</translation>
        </message>
        <message>
            <source>VACACIONES</source>
            <translation>VACANCES</translation>
        </message>
        <message>
            <source>1.- TOTAL S.BASE</source>
            <translation>1.- TOTAL S.BASE</translation>
        </message>
        <message>
            <source>INDEMNIZACIONES</source>
            <translation>INDEMNITZACIONS</translation>
        </message>
        <message>
            <source>PLUS TRANSPORTE</source>
            <translation>PLUS TRANSPORT</translation>
        </message>
        <message>
            <source>DESGASTE HERRAMIENTAS</source>
            <translation>DESGAST D'EINES</translation>
        </message>
        <message>
            <source>ROPA DE TRABAJO</source>
            <translation>ROBA DE TREBALL</translation>
        </message>
        <message>
            <source>2.- TOTAL VARIOS</source>
            <translation>2.- TOTAL DIVERSOS</translation>
        </message>
        <message>
            <source>SEGURIDAD SOCIAL</source>
            <translation>SEGURETAT SOCIAL</translation>
        </message>
        <message>
            <source>SEGURO ACCIDENTE</source>
            <translation>ASSEGURANÇA D'ACCIDENTS</translation>
        </message>
        <message>
            <source>DESEMPLEO</source>
            <translation>ATUR</translation>
        </message>
        <message>
            <source>FONDO GARANTIA SOCIAL</source>
            <translation>FONS DE GARANTIA SOCIAL</translation>
        </message>
        <message>
            <source>FORMACION PROFESIONAL</source>
            <translation>FORMACIÓ PROFESSIONAL</translation>
        </message>
        <message>
            <source>COBERTURA IMPREVISTA</source>
            <translation>COBERTURA IMPREVISTA</translation>
        </message>
        <message>
            <source>3.- TOTAL COTIZACION</source>
            <translation>3.- TOTAL COTITZACIÓ</translation>
        </message>
    </context>
    <context>
        <name>TDBKUVO</name>
        <message>
            <source>KUVO Construcción</source>
            <comment>IDS_2</comment>
            <translation>KUVO Construcció</translation>
        </message>
        <message>
            <source>Días</source>
            <comment>IDS_106</comment>
            <translation>Dies</translation>
        </message>
        <message>
            <source>Sema.</source>
            <comment>IDS_107</comment>
            <translation>Setma.</translation>
        </message>
        <message>
            <source>Meses</source>
            <comment>IDS_108</comment>
            <translation>Mesos</translation>
        </message>
        <message>
            <source>Horas</source>
            <comment>IDS_109</comment>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Datos de la Empresa</source>
            <comment>IDS_307</comment>
            <translation>Dades de l'Empresa</translation>
        </message>
        <message>
            <source>Introduzca los datos del usuario.</source>
            <comment>IDS_308</comment>
            <translation>Introduïu les dades de l'usuari.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>No queden codis lliures per a noves operacions d'usuari.</translation>
        </message>
        <message>
            <source>No se ha podido localizar el registro. </source>
            <comment>IDS_0</comment>
            <translation>No s'ha pogut localitzar el registre. </translation>
        </message>
        <message>
            <source>Introduzca el nº copias que desea imprimir.</source>
            <comment>IDS_17</comment>
            <translation>Introduïu el nombre de còpies que voleu imprimir.</translation>
        </message>
        <message>
            <source>Número de Copias:</source>
            <comment>IDS_18</comment>
            <translation>Nombre de Còpies:</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea eliminar.</source>
            <comment>IDS_22</comment>
            <translation>Seleccioneu l'opció que voleu eliminar.</translation>
        </message>
        <message>
            <source>En este momento no es posible realizar la operación seleccionada.</source>
            <comment>IDS_91</comment>
            <translation>En aquest moment no és possible fer l'operació seleccionada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_92</comment>
            <translation>No s'ha pogut desar el moviment. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.</source>
            <comment>IDS_93</comment>
            <translation>El projecte seleccionat està en ús. Seleccioneu un projecte diferent de l'actual.</translation>
        </message>
        <message>
            <source>Se ha perdido la conexión con el servidor.</source>
            <comment>IDS_94</comment>
            <translation>S'ha perdut la connexió amb el servidor.</translation>
        </message>
        <message>
            <source>La aplicación se cerrará para evitar la posible corrupción de datos.</source>
            <comment>IDS_95</comment>
            <translation>L'aplicació es tancarà per evitar la possible corrupció de dades.</translation>
        </message>
        <message>
            <source>No puede establecerse una conexión con el servidor.</source>
            <comment>IDS_96</comment>
            <translation>No es pot establir una connexió amb el servidor.</translation>
        </message>
        <message>
            <source>Compruebe las conexiones de red de ambos equipos.</source>
            <comment>IDS_97</comment>
            <translation>Comproveu les connexions de xarxa de tots dos equips.</translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <comment>IDS_98</comment>
            <translation>Partida Certificada!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <comment>IDS_101</comment>
            <translation>Amidament amb valor zero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <comment>IDS_102</comment>
            <translation>Preu unitari amb valor zero</translation>
        </message>
        <message>
            <source>Mano de obra con valor cero</source>
            <comment>IDS_103</comment>
            <translation>Mà d'obra amb valor zero</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Esteu segur que voleu esborrar tota la certificació actual?</translation>
        </message>
        <message>
            <source>N.I.F.</source>
            <comment>IDS_309</comment>
            <translation>N.I.F.</translation>
        </message>
        <message>
            <source>Usuario</source>
            <comment>IDS_310</comment>
            <translation>Usuari</translation>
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
            <translation>Seleccioneu l'opció que voleu executar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea exportar.</source>
            <comment>IDS_328</comment>
            <translation>Seleccioneu el llistat que voleu exportar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea imprimir.</source>
            <comment>IDS_329</comment>
            <translation>Seleccioneu el llistat que voleu imprimir.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <comment>IDS_330</comment>
            <translation>Opcions:</translation>
        </message>
        <message>
            <source>Opción:</source>
            <comment>IDS_331</comment>
            <translation>Opció:</translation>
        </message>
        <message>
            <source>El fichero </source>
            <comment>IDS_404</comment>
            <translation>El fitxer </translation>
        </message>
        <message>
            <source> a exportar ya existe.</source>
            <comment>IDS_405</comment>
            <translation> que s'ha d'exportar ja existeix.</translation>
        </message>
        <message>
            <source>¿Quiere reemplazarlo?</source>
            <comment>IDS_406</comment>
            <translation>Voleu substituir-lo?</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <comment>IDS_1122</comment>
            <translation>Pressupostat</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <comment>IDS_1123</comment>
            <translation>Acceptat</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <comment>IDS_1124</comment>
            <translation>En Execució</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <comment>IDS_1125</comment>
            <translation>Finalitzat</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <comment>IDS_99</comment>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
        <message>
            <source>Dirección</source>
            <comment>IDS_312</comment>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <comment>IDS_313</comment>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <comment>IDS_314</comment>
            <translation>Província</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMaterialsRpt</name>
        <message>
            <source>Presupuesto / Anexos</source>
            <translation>Pressupost / Annexos</translation>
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
            <translation>Preu/Ut.</translation>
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
            <translation>Rendiments</translation>
        </message>
        <message>
            <source>PRECIO UNITARIO</source>
            <translation>PREU UNITARI</translation>
        </message>
        <message>
            <source>% REPERCUSIÓN</source>
            <translation>% REPERCUSSIÓ</translation>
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
            <translation>%Desp.Gen.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Bfo.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Import</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Pressupost</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
    </context>
    <context>
        <name>TDadesProyMedicioBaseRpt</name>
        <message>
            <source>CLIENTE</source>
            <translation>CLIENT</translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>Núm. </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/l</source>
            <translation>P/i</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Llarg</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ample</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alt</translation>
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
            <translation>Observacions: </translation>
        </message>
        <message>
            <source>De acuerdo con lo establecido en la Ley Orgánica 15/1999, los datos personales facilitados voluntariamente en el presente documento serán incorporados y/o actualizados en un fichero automatizado titularidad de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, con la finalidad de ejecutar la gestion de clientes. En cualquier momento, podrá ejercitar sus derechos de acceso, rectificación, cancelación y oposición, dirigiendo un escrito a la dirección antes indicada.</source>
            <translation>D'acord amb el que estableix la Llei Orgànica 15/1999, les dades personals facilitades voluntàriament en aquest document seran incorporades i/o actualitzades en un fitxer automatitzat titularitat de _$$EMPRESA$$_ amb domicili social a _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, amb la finalitat de dur a terme la gestió de clients. En qualsevol moment, podreu exercir els vostres drets d'accés, rectificació, cancel·lació i oposició, adreçant un escrit a l'adreça abans indicada.</translation>
        </message>
    </context>
    <context>
        <name>TFList_Perfil</name>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Fitxa de Projecte</translation>
        </message>
        <message>
            <source> PROYECTO</source>
            <translation> PROJECTE</translation>
        </message>
        <message>
            <source>PROYECTO</source>
            <translation>PROJECTE</translation>
        </message>
        <message>
            <source>Sistema Construcción</source>
            <translation>Sistema Constructiu</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Arquitecte</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Arq. Tècnic</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Conveni</translation>
        </message>
        <message>
            <source>M2 CONSTRUIDOS</source>
            <translation>M2 CONSTRUÏTS</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Precio Hora/OP</source>
            <translation>Preu Hora/OP</translation>
        </message>
        <message>
            <source>Precio Hora/AY</source>
            <translation>Preu Hora/AY</translation>
        </message>
        <message>
            <source>Precio Hora/PE</source>
            <translation>Preu Hora/PE</translation>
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
            <translation>Tel. Mòbil</translation>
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
            <translation> CLIENT</translation>
        </message>
        <message>
            <source>CLIENTE</source>
            <translation>CLIENT</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivos</name>
        <message>
            <source>No se puede escribir el archivo </source>
            <translation>No es pot escriure el fitxer </translation>
        </message>
        <message>
            <source>Algunos caracteres no caben en el archivo de combinación y se han escrito como "?".</source>
            <translation>Alguns caràcters no caben al fitxer de combinació i s'han escrit com a "?".</translation>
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
            <translation>Nom</translation>
        </message>
        <message>
            <source>Persona de Contacto</source>
            <translation>Persona de Contacte</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Tel.Movil</source>
            <translation>Tel.Mòbil</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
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
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivosFicha</name>
        <message>
            <source>Debidos</source>
            <translation>Deguts</translation>
        </message>
        <message>
            <source>Pagados</source>
            <translation>Pagats</translation>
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
            <translation>Nom</translation>
        </message>
        <message>
            <source>Persona de Contacto</source>
            <translation>Persona de Contacte</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Tel.Movil</source>
            <translation>Tel.Mòbil</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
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
            <translation>E-mail</translation>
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
            <translation>Nom</translation>
        </message>
        <message>
            <source>Persona de Contacto</source>
            <translation>Persona de Contacte</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Tel.Movil</source>
            <translation>Tel.Mòbil</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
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
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivos</name>
        <message>
            <source>Ficha:</source>
            <translation>Fitxa:</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Pers.Contacto</source>
            <translation>Pers.Contacte</translation>
        </message>
        <message>
            <source>Teléfonos</source>
            <translation>Telèfons</translation>
        </message>
        <message>
            <source>Fax:</source>
            <translation>Fax:</translation>
        </message>
        <message>
            <source>Banco/Caja</source>
            <translation>Banc/Caixa</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagament</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma d'Enviament</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Ports</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de Pagament</translation>
        </message>
        <message>
            <source>Datos Entrega:</source>
            <translation>Dades de Lliurament:</translation>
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
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Nº S.S:</source>
            <translation>Nº S.S:</translation>
        </message>
        <message>
            <source>Salario + Pluses</source>
            <translation>Salari + Plusos</translation>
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
            <translation>Total Nòmina</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Preu Hora</translation>
        </message>
        <message>
            <source>P.H. Extra. Día laborable</source>
            <translation>P.H. Extra. Dia laborable</translation>
        </message>
        <message>
            <source>Doc. de pago</source>
            <translation>Doc. de pagament</translation>
        </message>
        <message>
            <source>P.H. Extra. Día festivo</source>
            <translation>P.H. Extra. Dia festiu</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosBancos</name>
        <message>
            <source>Bancos</source>
            <translation>Bancs</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosBancosFicha</name>
        <message>
            <source>Ficha de Banco</source>
            <translation>Fitxa de Banc</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientes</name>
        <message>
            <source>Clientes</source>
            <translation>Clients</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosClientesFicha</name>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Fitxa de Client</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObreros</name>
        <message>
            <source>Fichas de Obreros</source>
            <translation>Fitxes de Treballadors</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObrerosFicha</name>
        <message>
            <source>Ficha de Obrero</source>
            <translation>Fitxa de Treballador</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedores</name>
        <message>
            <source>Proveedores</source>
            <translation>Proveïdors</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedoresFicha</name>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Fitxa de Proveïdor</translation>
        </message>
    </context>
    <context>
        <name>TFormListDirecciones</name>
        <message>
            <source>Etiquetas</source>
            <translation>Etiquetes</translation>
        </message>
    </context>
    <context>
        <name>TFormListEnvios</name>
        <message>
            <source>Destinatario:</source>
            <translation>Destinatari</translation>
        </message>
        <message>
            <source>Sobres</source>
            <translation>Sobres</translation>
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
            <translation>Codi</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Projectes</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estat</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Propietat</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Pressupostat</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Acceptat</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>En Execució</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalitzat</translation>
        </message>
        <message>
            <source>Criterios de selección: </source>
            <translation>Criteris de selecció: </translation>
        </message>
        <message>
            <source>Todos los Proyectos </source>
            <translation>Tots els Projectes </translation>
        </message>
        <message>
            <source>Proyectos Aceptados. </source>
            <translation>Projectes Acceptats. </translation>
        </message>
        <message>
            <source>Proyectos En Ejecución. </source>
            <translation>Projectes En Execució. </translation>
        </message>
        <message>
            <source>Proyectos Finalizados. </source>
            <translation>Projectes Finalitzats. </translation>
        </message>
        <message>
            <source>Proyectos Presupuestados. </source>
            <translation>Projectes Pressupostats. </translation>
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
            <translation>Tots els Clients. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <translation>Client: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
    </context>
    <context>
        <name>TFrm_Menu</name>
        <message>
            <source>No hay proyectos Kuvo definidos</source>
            <translation>No hi ha projectes Kuvo definits</translation>
        </message>
        <message>
            <source>No hay proyectos Rápidos definidos</source>
            <translation>No hi ha projectes Ràpids definits</translation>
        </message>
        <message>
            <source>No hay proyectos FIEBDC definidos</source>
            <translation>No hi ha projectes FIEBDC definits</translation>
        </message>
    </context>
    <context>
        <name>TKuvoSimpleRpt</name>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPIETAT</translation>
        </message>
    </context>
    <context>
        <name>TMaterialsFormInforme</name>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>Nº </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source>Total Proyecto</source>
            <translation>Total Projecte</translation>
        </message>
    </context>
    <context>
        <name>TPtoFIEBDCCostesRpt</name>
        <message>
            <source>Cant</source>
            <translation>Quant</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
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
            <translation>PROPIETAT</translation>
        </message>
    </context>
    <context>
        <name>TfSendFax</name>
        <message>
            <source>No se puede imprimir en la impresora seleccionada.</source>
            <translation>No es pot imprimir a la impressora seleccionada.</translation>
        </message>
        <message>
            <source>No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del programa y elíjalo con «Configurar FaxModem».</source>
            <translation>No hi ha cap programa de fax configurat. Indiqueu-lo al fitxer «Fax.ini» de la carpeta del programa i escolliu-lo amb «Configurar FaxModem».</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Seleccione el programa con el que se envían los faxes:</source>
            <translation>Seleccioneu el programa amb què s'envien els faxos:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>TraspasoPreciosHora</name>
        <message>
            <source>No se han podido asignar los nuevos precios a las partidas del proyecto; no se ha cambiado ninguna.</source>
            <translation>No s'han pogut assignar els preus nous a les partides del projecte; no se n'ha canviat cap.</translation>
        </message>
        <message>
            <source>Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado ninguna. Los nuevos precios hora quedan guardados en el proyecto.</source>
            <translation>Les partides d'aquest tipus de pressupost encara no es poden modificar; no se n'ha canviat cap. Els preus hora nous queden desats al projecte.</translation>
        </message>
        <message>
            <source>Ha modificado los precios de Mano de Obra. </source>
            <translation>Heu modificat els preus de Mà d'Obra. </translation>
        </message>
        <message>
            <source>¿Quiere asignar estos precios a las partidas del proyecto?</source>
            <translation>Voleu assignar aquests preus a les partides del projecte?</translation>
        </message>
        <message>
            <source>Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.</source>
            <translation>Només es modificaran les partides els preus de les quals coincideixin amb els del perfil original.</translation>
        </message>
    </context>
    <context>
        <name>XlsxBook</name>
        <message>
            <source>No se ha podido escribir el libro %1: %2</source>
            <translation>No s'ha pogut escriure el llibre %1: %2</translation>
        </message>
    </context>
    <context>
        <name>kuvo::app::Programa</name>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construcció</translation>
        </message>
        <message>
            <source>Kuvo Demo ya está ejecutándose en el ordenador.</source>
            <translation>Kuvo Demo ja s'està executant a l'ordinador.</translation>
        </message>
        <message>
            <source>Sólo puede ejecutar una instancia del programa en una misma sesión. </source>
            <translation>Només podeu executar una instància del programa en una mateixa sessió. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::AccionesMedicion</name>
        <message>
            <source>Nueva Medición</source>
            <translation>Nou Amidament</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation>Nou Nivell</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation>Inserir Amidament</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation>Inserir Nivell</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation>Esborrar Amidament</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation>Copiar Amidament</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation>Enganxar Amidament</translation>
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
            <translation>Imprimir Pressupost Client</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Pressupost Client sense Amidament</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Pressupost Intern</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Pressupost Cec</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Pressupost Descompost</translation>
        </message>
        <message>
            <source>Imprimir Pliego de Condiciones Técnicas</source>
            <translation>Imprimir Plec de Condicions Tècniques</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Taula de Descomptes</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Cost M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Amidament Descompost</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Text Abreujat</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Desactivar Totals</translation>
        </message>
        <message>
            <source>Capítulos por Página</source>
            <translation>Capítols per Pàgina</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totals amb Lletres</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Llei LOPD</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Costos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Costos Mà d'Obra</translation>
        </message>
        <message>
            <source>Tabla de Descuentos</source>
            <translation>Taula de Descomptes</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Preu M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <translation>Preu/Ut</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Vbles</translation>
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
            <translation>Bfi.Ind</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation>D.Gen.</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Press.</translation>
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
            <translation>Cost M. Obra</translation>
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
            <translation>Cost Materials</translation>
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
            <translation>Total Cost + Variables</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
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
            <translation>Rend. Mà d'Obra</translation>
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
            <translation>Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>%Gtos.Grles.</source>
            <translation>%Dtes.Gen.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Dtes. Gen.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Bfi.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Import</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Pressupost</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
        </message>
        <message>
            <source>Descuentos y Precios</source>
            <translation>Descomptes i Preus</translation>
        </message>
        <message>
            <source>Tabla de Compensaciones</source>
            <translation>Taula de Compensacions</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Descuento</source>
            <translation>Descompte</translation>
        </message>
        <message>
            <source>Mano Obra</source>
            <translation>Mà Obra</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dies</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Gtos.Vbles.</source>
            <translation>Dtes.Vbles.</translation>
        </message>
        <message>
            <source>Compensación</source>
            <translation>Compensació</translation>
        </message>
        <message>
            <source>Medición: </source>
            <translation>Amidament: </translation>
        </message>
        <message>
            <source>Códigos Asociados</source>
            <translation>Codis Associats</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation>Preu/Ut.</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation>T. Pressupost</translation>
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
            <translation>Introduïu la fórmula a la línia de l'amidament</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PiezasEditor</name>
        <message>
            <source>La partida elegida a %1 queda a %2 por los reguladores del presupuesto o los precios hora del proyecto.</source>
            <translation>La partida triada a %1 queda a %2 pels reguladors del pressupost o els preus hora del projecte.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::Regular_Presupuesto</name>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
        <message>
            <source>Las partidas elegidas suman 0: no hay importe que repartir para llegar a %1. El presupuesto no se ha modificado.</source>
            <translation>Les partides triades sumen 0: no hi ha import per repartir per arribar a %1. El pressupost no s'ha modificat.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Amidaments</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation type="vanished">Nou Amidament</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Nou Nivell</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Amidament</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nivell</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Esborrar Amidament</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Amidament</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Enganxar Amidament</translation>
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
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguals</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Llarg</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ample</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Amidament:</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation type="vanished">Introduïu la fórmula a la línia de l'amidament</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirmeu que voleu esborrar l'amidament?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirmeu que voleu copiar l'amidament?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Amidaments copiats a la memòria.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>No hi ha amidaments copiats a la memòria...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirmeu que voleu enganxar l'amidament?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>La fórmula introduïda no és correcta.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Actualitzant amidaments...</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Les dades d'Amidament i preu/unitat no poden ser negatives. </translation>
        </message>
        <message>
            <source>No se han podido guardar las mediciones; la partida conserva las que tenía.</source>
            <translation>No s'han pogut desar els amidaments; la partida conserva els que tenia.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormNomenclator</name>
        <message>
            <source>Nomenclátor</source>
            <translation>Nomenclàtor</translation>
        </message>
        <message>
            <source>Mostrar características cuya identificación contenga...</source>
            <translation>Mostrar característiques la identificació de les quals contingui...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Unidad Base</source>
            <translation>Unitat Base</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Capítol</translation>
        </message>
        <message>
            <source>Unidad de Obra</source>
            <translation>Unitat d'Obra</translation>
        </message>
        <message>
            <source>Característica</source>
            <translation>Característica</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source> Operaciones Disponibles </source>
            <translation> Operacions Disponibles </translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, prueba a buscarlo en singular. </source>
            <translation>No s'ha trobat cap coincidència. Si heu introduït un concepte en plural, proveu de cercar-lo en singular. </translation>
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
            <translation>Introduïu els nivells o cotes que vulgueu.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivell / Cota</translation>
        </message>
        <message>
            <source>Selec.</source>
            <translation>Selec.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota al final</source>
            <translation>Nou Nivell / Cota al final</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota</source>
            <translation>Nou Nivell / Cota</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Esborrar</translation>
        </message>
        <message>
            <source>Borrar Nivel / Cota</source>
            <translation>Esborrar Nivell / Cota</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nuevo Nivel...</source>
            <translation>Nivell Nou...</translation>
        </message>
        <message>
            <source>Duplicando operación...</source>
            <translation>Duplicant operació...</translation>
        </message>
        <message>
            <source>No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.</source>
            <translation>No s'ha pogut duplicar l'operació al nivell «%1»; les còpies ja fetes es conserven.</translation>
        </message>
        <message>
            <source>La operación que desea duplicar no existe.</source>
            <translation>L'operació que voleu duplicar no existeix.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_PtoKuvoManoObra</name>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Rendimientos de Mano de Obra</source>
            <translation>Rendiments de Mà d'Obra</translation>
        </message>
        <message>
            <source>Rend./H.   Precio/H.     Total</source>
            <translation>Rend./H.   Preu/H.     Total</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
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
            <translation>%Benefici Industrial del Perfil</translation>
        </message>
        <message>
            <source>%Bfo Regulador de la Ficha</source>
            <translation>%Benefici Regulador de la Fitxa</translation>
        </message>
        <message>
            <source>%Gastos Generales del Perfil</source>
            <translation>%Despeses Generals del Perfil</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Desp. Gen.</translation>
        </message>
        <message>
            <source>Arbol de Operaciones</source>
            <translation>Arbre d'Operacions</translation>
        </message>
        <message>
            <source>Añadir nuevo material a la operación</source>
            <translation>Afegir un material nou a l'operació</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operació</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Buscar Capítulo/U.Obra</source>
            <translation>Cercar Capítol/U.Obra</translation>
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
            <translation>Carregant projecte... </translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Coste M. Obra + Porcentaje Regulador</source>
            <translation>Cost M. Obra + Percentatge Regulador</translation>
        </message>
        <message>
            <source>Coste M.Obra + Porcentaje Regulador</source>
            <translation>Cost M.Obra + Percentatge Regulador</translation>
        </message>
        <message>
            <source>Coste Material + Porcentaje Regulador</source>
            <translation>Cost Material + Percentatge Regulador</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costos</translation>
        </message>
        <message>
            <source>Costes Descompuestos de la Operación</source>
            <translation>Costos Descompostos de l'Operació</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Costos del Projecte</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Descompost de l'operació</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Descripción de materiales y mano de obra</source>
            <translation>Descripció de materials i mà d'obra</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operació</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operació</translation>
        </message>
        <message>
            <source>Eliminar material o mano de obra de la operación</source>
            <translation>Eliminar material o mà d'obra de l'operació</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Amagar el detall de l'operació</translation>
        </message>
        <message>
            <source>Generando Costes...</source>
            <translation>Generant Costos...</translation>
        </message>
        <message>
            <source>Guardar como nueva partida de usuario</source>
            <translation>Desar com a nova partida d'usuari</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operació</translation>
        </message>
        <message>
            <source>Insertar Operación  (Árbol)</source>
            <translation>Inserir Operació  (Arbre)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operació Usuari</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra Anexa</source>
            <translation>Inserir Unitat d'Obra Annexa</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>M.O.+ %CR</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Mà d'obra de l'operació</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %CR</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Amidament de l'Operació</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Mostrar el detall de l'operació</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivell / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>No hi ha línies de pressupost definides.</translation>
        </message>
        <message>
            <source>No se ha localizado el registro</source>
            <translation>No s'ha localitzat el registre</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>No s'ha pogut localitzar el capítol o unitat d'obra </translation>
        </message>
        <message>
            <source>Nomenclator de Operaciones</source>
            <translation>Nomenclàtor d'Operacions</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>Nova Operació</translation>
        </message>
        <message>
            <source>Nueva Operación  (Árbol)</source>
            <translation>Nova Operació  (Arbre)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operació Usuari</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra Anexa</source>
            <translation>Nova Unitat d'Obra Annexa</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Nou Capítol Annex</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeració</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Numerar Partidas por Capítulo</source>
            <translation>Numerar Partides per Capítol</translation>
        </message>
        <message>
            <source>Numerar Partidas por U.Obra</source>
            <translation>Numerar Partides per U.Obra</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Núm.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificació</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning del Projecte</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Precio Ud.           Total</source>
            <translation>Preu Ut.           Total</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Pressupost KUVO</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Rendtos</source>
            <translation>Rendts</translation>
        </message>
        <message>
            <source>Se ha producido una desincronización</source>
            <translation>S'ha produït una dessincronització</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Pujar Operació</translation>
        </message>
        <message>
            <source>T. Presupuestado al Cliente</source>
            <translation>T. Pressupostat al Client</translation>
        </message>
        <message>
            <source>T.Coste</source>
            <translation>T.Cost</translation>
        </message>
        <message>
            <source>T.Coste Integro de la Operación</source>
            <translation>T.Cost Íntegre de l'Operació</translation>
        </message>
        <message>
            <source>T.Coste Regulado de la Operación</source>
            <translation>T.Cost Regulat de l'Operació</translation>
        </message>
        <message>
            <source>T.Presupto</source>
            <translation>T.Pressup.</translation>
        </message>
        <message>
            <source>Tabla Acero</source>
            <translation>Taula Acer</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opcions:</translation>
        </message>
        <message>
            <source>A. Hormigón Pref./Obra</source>
            <translation>A. Formigó Pref./Obra</translation>
        </message>
        <message>
            <source>B. Hormigón Prefabricado</source>
            <translation>B. Formigó Prefabricat</translation>
        </message>
        <message>
            <source>C. Acero Ferrallado</source>
            <translation>C. Acer Ferrallat</translation>
        </message>
        <message>
            <source>D. Todo Elaborado/Obra</source>
            <translation>D. Tot Elaborat/Obra</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <translation>Confirmeu que voleu esborrar el material seleccionat?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <translation>Confirmeu que voleu esborrar la mà d'obra seleccionada?</translation>
        </message>
        <message>
            <source>La operación no contiene acero para calcular</source>
            <translation>L'operació no conté acer per calcular</translation>
        </message>
        <message>
            <source>Insertando Operación...</source>
            <translation>Inserint operació...</translation>
        </message>
        <message>
            <source>Creando Capítulo Anexo...</source>
            <translation>Creant capítol annex...</translation>
        </message>
        <message>
            <source>Eliminando la Operación... </source>
            <translation>Eliminant l'Operació... </translation>
        </message>
        <message>
            <source>Renumerando Partidas...</source>
            <translation>Renumerant Partides...</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>Calculant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TOperacionsDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <comment>IDS_264</comment>
            <translation>No es poden modificar directament els amidaments descompostos.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Les dades d'Amidament i preu/unitat no poden ser negatives. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <comment>IDS_104</comment>
            <translation>Regulant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPrestoForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Veure:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation type="vanished">Unitats Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operacions</translation>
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
            <translation>Plec de Condicions</translation>
        </message>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Plec de Condicions Tècniques</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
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
            <translation>Cost</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Quant.</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Quant.+%C</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel·lar</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficients</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficient regulador</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Costos M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Pressupost Client</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Rendimientos Mano de Obra</source>
            <translation>Rendiments Mà d'Obra</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Cost de Materials</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Cost + Variables</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfi. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Dtes.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfi. Ind.</translation>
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
            <translation>Costos+Vbles</translation>
        </message>
        <message>
            <source>Rendimientos</source>
            <translation>Rendiments</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Preus Hora</translation>
        </message>
        <message>
            <source>Costes M.Obra</source>
            <translation>Costos M.Obra</translation>
        </message>
        <message>
            <source>%C</source>
            <translation>%C</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Introduïu el coeficient regulador desitjat</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Bfi.Reg.</translation>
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
            <translation>Calculant Pressupost...</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Mostrant Pressupost...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupAjustForm</name>
        <message>
            <source>Regular Presupuesto</source>
            <translation>Regular Pressupost</translation>
        </message>
        <message>
            <source>Introduzca los datos para regular el presupuesto.</source>
            <translation>Introduïu les dades per regular el pressupost.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Preu M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Propuesto</source>
            <translation>Proposat</translation>
        </message>
        <message>
            <source>% Regulador</source>
            <translation>% Regulador</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construïts</translation>
        </message>
        <message>
            <source>Repercutir diferencia</source>
            <translation>Repercutir diferència</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>¿Confirma regular el valor del presupuesto?</source>
            <translation>Confirmeu que voleu regular el valor del pressupost?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupDm</name>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Plec de Condicions Tècniques</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Generando Pliego Condiciones Técnicas...</source>
            <translation>Generant Plec de Condicions Tècniques...</translation>
        </message>
        <message>
            <source>Operario</source>
            <translation>Operari</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Ajudant</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Peó</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupSelecTipoNumForm</name>
        <message>
            <source>Numeración del Presupuesto</source>
            <translation>Numeració del Pressupost</translation>
        </message>
        <message>
            <source>Seleccione las opciones que dispone para ordenar el presupuesto</source>
            <translation>Seleccioneu les opcions que teniu per ordenar el pressupost</translation>
        </message>
        <message>
            <source>Seleccione la numeración que desee.</source>
            <translation>Seleccioneu la numeració que vulgueu.</translation>
        </message>
        <message>
            <source>Automática</source>
            <translation>Automàtica</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Seleccione la composición del presupuesto.</source>
            <translation>Seleccioneu la composició del pressupost.</translation>
        </message>
        <message>
            <source>Capítulos y Partidas</source>
            <translation>Capítols i Partides</translation>
        </message>
        <message>
            <source>Capítulos, Unidades de Obra y Partidas</source>
            <translation>Capítols, Unitats d'Obra i Partides</translation>
        </message>
        <message>
            <source>Seleccione el formato de la numeración.</source>
            <translation>Seleccioneu el format de la numeració.</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Capítol</translation>
        </message>
        <message>
            <source>Ud. de Obra</source>
            <translation>Ut. d'Obra</translation>
        </message>
        <message>
            <source>Partida</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Si voleu que aparegui algun text davant de la numeració, introduïu-lo aquí.</translation>
        </message>
        <message>
            <source>Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda.</source>
            <translation>Si voleu que la numeració tingui una longitud fixa, seleccioneu el format que correspongui.</translation>
        </message>
        <message>
            <source>Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Si voleu que aparegui algun text darrere de la numeració, introduïu-lo aquí.</translation>
        </message>
        <message>
            <source>Ejemplo de Numeración</source>
            <translation>Exemple de Numeració</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Núm.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Capítulo %1</source>
            <translation>Capítol %1</translation>
        </message>
        <message>
            <source>El formato de %1 «%2» ocupa más de %3 caracteres. Acorte los textos de delante o de detrás de la numeración.</source>
            <translation>El format de %1 «%2» ocupa més de %3 caràcters. Escurceu els textos de davant o de darrere de la numeració.</translation>
        </message>
        <message>
            <source>Número sin ceros: 1, 2, 3 ...</source>
            <translation>Número sense zeros: 1, 2, 3 ...</translation>
        </message>
        <message>
            <source>Dos cifras: 01, 02, 03 ...</source>
            <translation>Dues xifres: 01, 02, 03 ...</translation>
        </message>
        <message>
            <source>Tres cifras: 001, 002, 003 ...</source>
            <translation>Tres xifres: 001, 002, 003 ...</translation>
        </message>
        <message>
            <source>Cuatro cifras: 0001, 0002 ...</source>
            <translation>Quatre xifres: 0001, 0002 ...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TSelectTitulsPartidesForm</name>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Seleccione el Capítulo o Unidad de Obra que desee.</source>
            <translation>Seleccioneu el capítol o la unitat d'obra que vulgueu.</translation>
        </message>
        <message>
            <source>Agrupar Por Capítulo</source>
            <translation>Agrupar per capítol</translation>
        </message>
        <message>
            <source>Agrupar Por Ud. Obra</source>
            <translation>Agrupar per unitat d'obra</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::cifras::VistaCifras</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation>Mostrant Pressupost...</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unitats Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation>Modificar Coeficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation>Coeficient regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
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
            <translation>Cancel·lar</translation>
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
            <translation>Cost M. Obra</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Cost Maquinària</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Cost Materials</translation>
        </message>
        <message>
            <source>Costes M.Obra/Maq./Mat.</source>
            <translation>Costos M.Obra/Maq./Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra, Maq. y Materiales</source>
            <translation>Imprimir Cost M.Obra, Maq. i Materials</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Pressupost Cec</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Pressupost Client</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Pressupost Client sense Amidament</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Pressupost Descompost</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Pressupost Intern</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Taula de Descomptes</translation>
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
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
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
            <translation>Total Cost</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::ImprimirPresupRapido</name>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Pressupost Client</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Pressupost Client sense Amidament</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Pressupost Intern</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Pressupost Cec</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Taula de Descomptes</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Cost M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation type="vanished">Preu M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation type="vanished">%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation type="vanished">Amidament</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation type="vanished">Preu/Ut.</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation type="vanished">Cost+Vbles</translation>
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
            <translation type="vanished">D.Gen.</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation type="vanished">Bfi.Ind</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Press.</translation>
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
            <translation>T.Dtes.Gen.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Hores Estimades</translation>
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
            <translation type="vanished">%Dtes.Gen.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation type="vanished">%Dtes. Gen.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation type="vanished">%Bfi.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation type="vanished">Total Import</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation type="vanished">% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation type="vanished">T.Pressupost</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation type="vanished">T. Pressupost</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation type="vanished">Preu/M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Costos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Costos Mà d'Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsDm</name>
        <message>
            <source>Ud.Obra </source>
            <translation>Ut.Obra </translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operació </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sense</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materials.</translation>
        </message>
        <message>
            <source> Registros.</source>
            <translation> Registres.</translation>
        </message>
        <message>
            <source>Seleccione el componente cuyo precio desea cambiar.</source>
            <translation>Seleccioneu el component del qual voleu canviar el preu.</translation>
        </message>
        <message>
            <source>El precio unitario no puede ser negativo. No se ha modificado nada.</source>
            <translation>El preu unitari no pot ser negatiu. No s'ha modificat res.</translation>
        </message>
        <message>
            <source>No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha modificado nada.</source>
            <translation>No es pot canviar el preu: falta el mòdul de línies FIEBDC. No s'ha modificat res.</translation>
        </message>
        <message>
            <source>Otro usuario está modificando una línea o un componente de este presupuesto. No se ha modificado nada.</source>
            <translation>Un altre usuari està modificant una línia o un component d'aquest pressupost. No s'ha modificat res.</translation>
        </message>
        <message>
            <source>No se ha podido cambiar el precio: %1. No se ha modificado nada.</source>
            <translation>No s'ha pogut canviar el preu: %1. No s'ha modificat res.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Costos del Projecte</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Obra Completa</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unitats Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Veure només el Material Seleccionat</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Veure només la Ut. Base Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Veure només el Capítol Seleccionat</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Veure només la Ut. d'Obra Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Veure només l'Operació Seleccionada</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Modificar coeficient i preu unitari</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Costos de Materials</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Costos Mà d'Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduïu els canvis que vulgueu</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Quant.</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>Nº / Cod.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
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
            <translation>Quant.+ %C</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantitat i Preu Ut.</translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Desglossament del Material per Operació</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Amid.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>Veure Operacions de la mà d'obra</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Veure Operacions del material</translation>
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
            <translation>Mostrant Costos...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Regulant el Pressupost ...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Previsión de Compras</source>
            <translation>Previsió de Compres</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TGrupOperacionsUsuariForm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Seleccionar Capítol</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Seleccioneu el capítol on voleu desar:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Nou Capítol</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítol</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Esborrar Capítol</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No se pueden borrar grupos con operaciones</source>
            <translation>No es poden esborrar grups amb operacions</translation>
        </message>
        <message>
            <source>Borrar el grupo de operaciones?</source>
            <translation>Esborrar el grup d'operacions?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Esteu editant un registre. Voleu desar els canvis al registre actual?</translation>
        </message>
        <message>
            <source>Seleccione un capítulo donde guardar la operación.</source>
            <translation>Seleccioneu un capítol on desar l'operació.</translation>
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
            <translation>%Dtes. Gen.</translation>
        </message>
        <message>
            <source>%Med.Auxi.</source>
            <translation>%Mit.Auxi.</translation>
        </message>
        <message>
            <source>Auxiliar de Obra</source>
            <translation>Auxiliar d'Obra</translation>
        </message>
        <message>
            <source>Añadir auxiliar de obra a la operación</source>
            <translation>Afegir auxiliar d'obra a l'operació</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <comment>IDS_2001</comment>
            <translation>Descompost de l'operació (Auxiliar d'Obra)</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <comment>IDS_2000</comment>
            <translation>Descompost de l'operació</translation>
        </message>
        <message>
            <source>Descripción de mano de obra, maquinaria y materiales</source>
            <translation>Descripció de mà d'obra, maquinària i materials</translation>
        </message>
        <message>
            <source>Eliminar línea de descompuesto de la operación</source>
            <translation>Eliminar la línia de descompost de l'operació</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Amagar el detall de l'operació</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>M.O.+ %CR</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Mà d'obra de l'operació</translation>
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
            <translation>Material de l'operació</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Mitjans Auxiliars</translation>
        </message>
        <message>
            <source>Medios auxiliares de la operación</source>
            <translation>Mitjans auxiliars de l'operació</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Mostrar el detall de l'operació</translation>
        </message>
        <message>
            <source>No se ha podido añadir la línea al descompuesto: %1</source>
            <translation>No s'ha pogut afegir la línia al descompost: %1</translation>
        </message>
        <message>
            <source>No se ha podido borrar la línea del descompuesto: %1</source>
            <translation>No s'ha pogut esborrar la línia del descompost: %1</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación en la base de usuario: %1</source>
            <translation>No s'ha pogut desar l'operació a la base d'usuari: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operació emmagatzemada.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rendt</translation>
        </message>
        <message>
            <source>Se deben eliminar primero las líneas que componen este auxiliar de obra.</source>
            <comment>IDS_799</comment>
            <translation>Primer s'han d'eliminar les línies que componen aquest auxiliar d'obra.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Cost</translation>
        </message>
        <message>
            <source>Total Presupto</source>
            <translation>Total Pressupost</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>¿Confirma borrar el auxiliar de obra seleccionado?</source>
            <comment>IDS_735</comment>
            <translation>Confirmeu que voleu esborrar l'auxiliar d'obra seleccionat?</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <comment>IDS_730</comment>
            <translation>Confirmeu que voleu esborrar el material seleccionat?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la línea seleccionada?</source>
            <comment>IDS_700</comment>
            <translation>Confirmeu que voleu esborrar la línia seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <comment>IDS_710</comment>
            <translation>Confirmeu que voleu esborrar la mà d'obra seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la maquinaria seleccionada?</source>
            <comment>IDS_720</comment>
            <translation>Confirmeu que voleu esborrar la maquinària seleccionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar los medios auxiliares seleccionados?</source>
            <comment>IDS_740</comment>
            <translation>Confirmeu que voleu esborrar els mitjans auxiliars seleccionats?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>No es poden modificar directament els amidaments descompostos.</translation>
        </message>
        <message>
            <source>Los datos de precio/unidad no pueden ser negativos. </source>
            <translation>Les dades de preu/unitat no poden ser negatives. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
        <message>
            <source>No se ha podido recalcular el precio de la partida con su descompuesto: %1</source>
            <translation>No s'ha pogut recalcular el preu de la partida amb el seu descompost: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Pressupost FIEBDC</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Afegir operació al final del pressupost</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Nou Capítol</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Afegir capítol al final del pressupost</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unitat d'obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Afegir unitat d'obra al final del pressupost</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operació (arbre)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operació Usuari</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Nou Capítol Annex</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Afegir capítol annex</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operació a la posició actual</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítol</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Inserir nou capítol</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Inserir unitat d'obra</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Inserir nova unitat d'obra</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Inserir operació (arbre)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operació Usuari</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borra la linea Seleccionada</source>
            <translation>Esborra la línia seleccionada</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Establir sistema de numeració</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costos</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Costos del Projecte</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificació</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning del Projecte</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Amidament de l'Operació</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Pujar Operació</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operació</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operació</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Desar operació</translation>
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
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivell / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">No hi ha línies de pressupost definides.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir capítols en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir capítols en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb fitxes de presència assignades.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCPresupDm</name>
        <message>
            <source>Costes Indirectos</source>
            <translation>Costos Indirectes</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>No es poden modificar directament els amidaments descompostos.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <translation>Les dades d&amp;apos;Amidament i preu/unitat no poden ser negatives. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidForm</name>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Nou Capítol</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operació Usuari</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Nou Capítol Annex</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítol</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operació Usuari</translation>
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
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificació</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planning del Projecte</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Amidament de l'Operació</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Pujar Operació</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Baixar Operació</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operació</translation>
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
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construïts</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Preu M2</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nivell / Cota</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Amidament amb valor zero</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">No hi ha línies de pressupost definides.</translation>
        </message>
        <message>
            <source>Presupuesto RAPIDO</source>
            <translation>Pressupost RÀPID</translation>
        </message>
        <message>
            <source>Añadir Operación al Final del Presupuesto</source>
            <translation>Afegir operació al final del pressupost</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Afegir capítol al final del pressupost</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unitat d'obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Afegir unitat d'obra al final del pressupost</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operació (arbre)</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Afegir operació al final del pressupost</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Afegir capítol annex</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operació a la posició actual</translation>
        </message>
        <message>
            <source>Insertar Nuevo Capitulo</source>
            <translation>Inserir nou capítol</translation>
        </message>
        <message>
            <source>Insertar Unidad de Obra</source>
            <translation>Inserir unitat d'obra</translation>
        </message>
        <message>
            <source>Insertar Nueva Unidad de Obra</source>
            <translation>Inserir nova unitat d'obra</translation>
        </message>
        <message>
            <source>Insertar Operación (Árbol)</source>
            <translation>Inserir operació (arbre)</translation>
        </message>
        <message>
            <source>Borra la línea Seleccionada</source>
            <translation>Esborra la línia seleccionada</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Establir sistema de numeració</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Desar operació</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb partides certificades.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>No podeu inserir una operació no annexa en un projecte amb fitxes de presència assignades.</translation>
        </message>
        <message>
            <source>Nuevo Capitulo Anexo...</source>
            <translation>Nou Capítol Annex...</translation>
        </message>
        <message>
            <source>Nuevo Capitulo...</source>
            <translation>Nou Capítol...</translation>
        </message>
        <message>
            <source>El precio de la operación elegida («%1») no es un número: no se ha añadido la línea.</source>
            <translation>El preu de l'operació triada («%1») no és un número: no s'ha afegit la línia.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación: %1</source>
            <translation>No s'ha pogut desar l'operació: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operació emmagatzemada.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Veure:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation type="vanished">Operacions</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficient regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Costes M.Obra, Maquinaria y Materiales</source>
            <translation>Costos M.Obra, Maquinària i Materials</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Pressupost Client</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Coste Maquinaria</source>
            <translation>Cost Maquinària</translation>
        </message>
        <message>
            <source>Coste Materiales</source>
            <translation>Cost Materials</translation>
        </message>
        <message>
            <source>Coste Total</source>
            <translation>Cost Total</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Cost + Variables</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfi. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Dtes.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfi. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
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
            <translation>Cost</translation>
        </message>
        <message>
            <source>P.P Vbles</source>
            <translation>P.P Vbles</translation>
        </message>
        <message>
            <source>Costes+Vbles</source>
            <translation>Costos+Vbles</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Maquinària</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Quant.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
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
            <translation>Introduïu el Coeficient Regulador:</translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel·lar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Mostrant Pressupost...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Mitjans Auxiliars</translation>
        </message>
        <message>
            <source>T. Med. Aux.</source>
            <translation>T. Mit. Aux.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidDm</name>
        <message>
            <source>No se puede regular un presupuesto de importe cero.</source>
            <translation>No es pot regular un pressupost d'import zero.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Pressupost del Projecte</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation type="vanished">Veure:</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation type="vanished">Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation type="vanished">Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Modificar Coeficientes</source>
            <translation type="vanished">Modificar Coeficients</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation type="vanished">Imprimir</translation>
        </message>
        <message>
            <source>Coeficiente regulador</source>
            <translation type="vanished">Coeficient regulador</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Costos M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Cost Mà d'Obra</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Pressupost Intern</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Pressupost Client</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Horas Estimadas</source>
            <translation>Hores Estimades</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Cost de Materials</translation>
        </message>
        <message>
            <source>Gastos Generales</source>
            <translation>Despeses Generals</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Coste+Vbles</source>
            <translation>Cost+Vbles</translation>
        </message>
        <message>
            <source>%CR</source>
            <translation>%CR</translation>
        </message>
        <message>
            <source>Bfo. Reg.</source>
            <translation>Bfi. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Dtes.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfi. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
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
            <translation>T.M.Obra</translation>
        </message>
        <message>
            <source>T.Material</source>
            <translation>T.Material</translation>
        </message>
        <message>
            <source>T.Gtos. Grales.</source>
            <translation>T.Desp. Gen.</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation type="vanished">Totals: </translation>
        </message>
        <message>
            <source>Coste M. Obra</source>
            <translation>Cost M. Obra</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Preus Hora</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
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
            <translation>Introduïu el coeficient regulador desitjat</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Bfi.Reg.</translation>
        </message>
        <message>
            <source>T.Gtos.Grales.</source>
            <translation>T.Desp.Gen.</translation>
        </message>
        <message>
            <source>Aplicar cambios</source>
            <translation>Aplicar canvis</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel·lar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">Mostrant Pressupost...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>No hay ninguna linea seleccionada para aplicar las modificaciones.</source>
            <translation>No hi ha cap línia seleccionada per aplicar les modificacions.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulant Pressupost...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::DialogoMedicionCertificada</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Certificar Medición Descompuesta</source>
            <translation>Certificar Amidament Descompost</translation>
        </message>
        <message>
            <source>Introduzca la medición que quiere certificar.</source>
            <translation>Introduïu l'amidament que voleu certificar.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>Actualitzant amidaments...</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Amidament:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::InformesCertificacion</name>
        <message>
            <source>Imprimir Certificación Actual</source>
            <comment>IDS_527</comment>
            <translation>Imprimir Certificació Actual</translation>
        </message>
        <message>
            <source>Imprimir Certificación Comparativa</source>
            <comment>IDS_528</comment>
            <translation>Imprimir Certificació Comparativa</translation>
        </message>
        <message>
            <source>Imprimir Certificación Anterior</source>
            <comment>IDS_529</comment>
            <translation>Imprimir Certificació Anterior</translation>
        </message>
        <message>
            <source>Imprimir Certificación Acumulada</source>
            <comment>IDS_530</comment>
            <translation>Imprimir Certificació Acumulada</translation>
        </message>
        <message>
            <source>Imprimir Certificación A Origen</source>
            <comment>IDS_535</comment>
            <translation>Imprimir Certificació A Origen</translation>
        </message>
        <message>
            <source>Imprimir Estado Comparativo</source>
            <comment>IDS_531</comment>
            <translation>Imprimir Estat Comparatiu</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <comment>IDS_532</comment>
            <translation>Amidament Descompost</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_533</comment>
            <translation>Text Abreujat</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Factura Repàs</translation>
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
            <translation>Desactivar Totals</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <comment>IDS_539</comment>
            <translation>Desactivar Núm. de Certificació</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <comment>IDS_541</comment>
            <translation>Totals amb Lletres</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <comment>IDS_99</comment>
            <translation>Sense Amidament (només Certificació Actual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <comment>IDS_100</comment>
            <translation>Imprimir Llei LOPD</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <comment>IDS_537</comment>
            <translation>Signatura de les Parts</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <comment>IDS_538</comment>
            <translation>Signatura dels Facultatius</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <comment>IDS_552</comment>
            <translation>Estat Comparatiu</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_216</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Medición</source>
            <comment>IDS_210</comment>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <comment>IDS_213</comment>
            <translation>Preu/Ut</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <comment>IDS_220</comment>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Certificado</source>
            <comment>IDS_467</comment>
            <translation>Certificat</translation>
        </message>
        <message>
            <source>%   </source>
            <comment>IDS_241</comment>
            <translation>%   </translation>
        </message>
        <message>
            <source>Pendiente</source>
            <comment>IDS_232</comment>
            <translation>Pendent</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <comment>IDS_376</comment>
            <translation>Acumulades</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <comment>IDS_310</comment>
            <translation>Anteriors</translation>
        </message>
        <message>
            <source>Certificación</source>
            <comment>IDS_244</comment>
            <translation>Certificació</translation>
        </message>
        <message>
            <source>Med.</source>
            <comment>IDS_221</comment>
            <translation>Am.</translation>
        </message>
        <message>
            <source>P/Ud</source>
            <comment>IDS_225</comment>
            <translation>P/Ut</translation>
        </message>
        <message>
            <source>Código</source>
            <comment>IDS_515</comment>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Descripción</source>
            <comment>IDS_519</comment>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Nº</source>
            <comment>IDS_701</comment>
            <translation>Núm.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::ListadoFacturasClientes</name>
        <message>
            <source>Facturas a clientes</source>
            <translation>Factures a clients</translation>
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
            <translation>% D.G.</translation>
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
            <translation>T.Certificació</translation>
        </message>
        <message>
            <source>T.Certif.</source>
            <comment>IDS_167</comment>
            <translation>T.Certif.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <comment>IDS_173</comment>
            <translation>% Bestr.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <comment>IDS_180</comment>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>Importe</source>
            <comment>IDS_185</comment>
            <translation>Import</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <comment>IDS_192</comment>
            <translation>% Dte.</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <comment>IDS_196</comment>
            <translation>T.Import</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <comment>IDS_202</comment>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <comment>IDS_206</comment>
            <translation>T. Factura</translation>
        </message>
        <message>
            <source>Nº Abono: </source>
            <comment>IDS_557</comment>
            <translation>Núm. Abonament: </translation>
        </message>
        <message>
            <source>Nº Factura Rectificativa: </source>
            <comment>IDS_543</comment>
            <translation>Núm. Factura Rectificativa: </translation>
        </message>
        <message>
            <source>Nº Factura: </source>
            <comment>IDS_556</comment>
            <translation>Núm. Factura: </translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Factura Repàs</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Factura Proforma</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <comment>IDS_550</comment>
            <translation>Certificació: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_558</comment>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Forma de Pagament:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de Pagament:</translation>
        </message>
        <message>
            <source>Vencimientos:</source>
            <translation>Venciments:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertHistForm</name>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial de l'Operació</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeració</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificat</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Núm.</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>Núm. Certif</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. Factura</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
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
            <translation>Amidament Descompost</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguals</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Llarg</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ample</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tancar</translation>
        </message>
        <message>
            <source>Historial de la Operación: %1</source>
            <comment>IDS_1</comment>
            <translation>Historial de l'Operació: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresRpt</name>
        <message>
            <source>Observaciones:</source>
            <translation>Observacions:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresSinPtoRpt</name>
        <message>
            <source>Observaciones: </source>
            <translation>Observacions: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallRpt</name>
        <message>
            <source>Certificación</source>
            <comment>IDS_001</comment>
            <translation>Certificació</translation>
        </message>
        <message>
            <source>Certificación a Origen</source>
            <comment>IDS_002</comment>
            <translation>Certificació a Origen</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifResumRpt</name>
        <message>
            <source>Certificaciones Realizadas</source>
            <translation>Certificacions Realitzades</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>OBRA</translation>
        </message>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPIETAT</translation>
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
            <translation>D. Gen.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Bfi. Ind.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Anticipos</source>
            <translation>Bestretes</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retenció</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificat</translation>
        </message>
        <message>
            <source>Dto</source>
            <translation>Dte</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. Import</translation>
        </message>
        <message>
            <source>IVA/IGIC</source>
            <translation>IVA/IGIC</translation>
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
            <translation>NúmCertif.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Núm. Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <comment>IDS_32</comment>
            <translation>Bestreta</translation>
        </message>
        <message>
            <source>Retención</source>
            <comment>IDS_33</comment>
            <translation>Retenció</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_34</comment>
            <translation>Certificació sense Pressupost</translation>
        </message>
        <message>
            <source>T.Pendiente:</source>
            <translation>T.Pendent:</translation>
        </message>
        <message>
            <source>T. Cobrado:</source>
            <translation>T. Cobrat:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_30</comment>
            <translation>Projecte: </translation>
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
            <translation>Correu: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCalcExtresForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Total Presupuesto:</source>
            <translation>Total Pressupost:</translation>
        </message>
        <message>
            <source>Importe:</source>
            <translation>Import:</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo del Proyecto.</source>
            <comment>IDS_0</comment>
            <translation>Càlcul de la Bestreta del Projecte.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención del Proyecto.</source>
            <comment>IDS_2</comment>
            <translation>Càlcul de la Retenció del Projecte.</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <comment>IDS_1</comment>
            <translation>% Bestreta</translation>
        </message>
        <message>
            <source>% Retención</source>
            <comment>IDS_3</comment>
            <translation>% Retenció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCoincidentForm</name>
        <message>
            <source>Operación Existente</source>
            <translation>Operació Existent</translation>
        </message>
        <message>
            <source>Esta Operación ya esta incluida en la Certificación.</source>
            <translation>Aquesta Operació ja és inclosa a la Certificació.</translation>
        </message>
        <message>
            <source>Medición Actual</source>
            <translation>Amidament Actual</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation>Nou Amidament</translation>
        </message>
        <message>
            <source>Medición Resultante</source>
            <translation>Amidament Resultant</translation>
        </message>
        <message>
            <source>Incrementar Medición certificada con la Nueva</source>
            <translation>Incrementar l'Amidament certificat amb el Nou</translation>
        </message>
        <message>
            <source>Reemplazar la Medición certificada por la Nueva</source>
            <translation>Substituir l'Amidament certificat pel Nou</translation>
        </message>
        <message>
            <source>Dejar la Medición Actual sin Cambios</source>
            <translation>Deixar l'Amidament Actual sense Canvis</translation>
        </message>
        <message>
            <source>Aplicar a todas las operaciones Seleccionadas</source>
            <translation>Aplicar a totes les operacions Seleccionades</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Seleccione la Acción que desea realizar:</source>
            <translation>Seleccioneu l'Acció que voleu fer:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioDm</name>
        <message>
            <source>No puede modificar una certificación que ya ha sido registrada. </source>
            <comment>IDS_277</comment>
            <translation>No podeu modificar una certificació que ja ha estat registrada. </translation>
        </message>
        <message>
            <source>Para poder realizar la modificación debe anular el registro de la misma. </source>
            <comment>IDS_278</comment>
            <translation>Per poder fer la modificació heu d'anul·lar-ne el registre. </translation>
        </message>
        <message>
            <source>No se han podido borrar los extras que quedaban de una certificación borrada: %1</source>
            <translation>No s'han pogut esborrar els extres que quedaven d'una certificació esborrada: %1</translation>
        </message>
        <message>
            <source>El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?</source>
            <translation>El núm. de factura %1 ja el té la certificació registrada %2 del projecte %3. Voleu desar-la igualment?</translation>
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
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificació</translation>
        </message>
        <message>
            <source>Certificar Anticipo</source>
            <translation>Certificar Bestreta</translation>
        </message>
        <message>
            <source>Certificar Retención</source>
            <translation>Certificar Retenció</translation>
        </message>
        <message>
            <source>Certificar sin Presupuesto</source>
            <translation>Certificar sense Pressupost</translation>
        </message>
        <message>
            <source>Nueva</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Certificar Partidas Presupuesto</source>
            <translation>Certificar Partides Pressupost</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borrar Certificación o Operaciones</source>
            <translation>Esborrar Certificació o Operacions</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial de l'Operació</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Certificación</source>
            <translation>Imprimir Certificació</translation>
        </message>
        <message>
            <source>Recibos</source>
            <translation>Rebuts</translation>
        </message>
        <message>
            <source>Resumen</source>
            <translation>Resum</translation>
        </message>
        <message>
            <source>Ver factura</source>
            <translation>Veure factura</translation>
        </message>
        <message>
            <source>No se permite certificar un presupuesto sin partidas.</source>
            <comment>IDS_108</comment>
            <translation>No es permet certificar un pressupost sense partides.</translation>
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
            <translation>Núm. Certificació:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Núm. Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Forma de Pago:</source>
            <translation>Forma de pagament:</translation>
        </message>
        <message>
            <source>Doc. de Pago:</source>
            <translation>Doc. de pagament:</translation>
        </message>
        <message>
            <source>Observaciones:</source>
            <translation>Observacions:</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <translation>% Bestreta</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retenció</translation>
        </message>
        <message>
            <source>%Dto</source>
            <translation>%Dte</translation>
        </message>
        <message>
            <source>   Ver Certificación:</source>
            <translation>   Veure Certificació:</translation>
        </message>
        <message>
            <source>Ver Operaciones no Certificadas</source>
            <translation>Veure Operacions no Certificades</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Disponible próximamente</source>
            <translation>Disponible properament</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendent</translation>
        </message>
        <message>
            <source>Acumuladas</source>
            <translation>Acumulades</translation>
        </message>
        <message>
            <source>Anteriores</source>
            <translation>Anteriors</translation>
        </message>
        <message>
            <source>Certificación</source>
            <translation>Certificació</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio Ud</source>
            <translation>Preu Ut</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>%G.G.</source>
            <translation>%D.G.</translation>
        </message>
        <message>
            <source>% Bfo Ind.</source>
            <translation>% Bfi Ind.</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <translation>T.Certificació</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <translation>% Dte.</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Import</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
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
            <translation>% Bestr.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVA</translation>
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
            <translation>A Origen</translation>
        </message>
        <message>
            <source>Recopilando información Proyecto...</source>
            <comment>IDS_123</comment>
            <translation>Recopilant informació Projecte...</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente al Anticipo del Proyecto.</source>
            <comment>IDS_114</comment>
            <translation>Certificació o Factura corresponent a la Bestreta del Projecte.</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente a la Retención del Proyecto.</source>
            <comment>IDS_116</comment>
            <translation>Certificació o Factura corresponent a la Retenció del Projecte.</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo.</source>
            <comment>IDS_115</comment>
            <translation>Càlcul de la Bestreta.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención.</source>
            <comment>IDS_117</comment>
            <translation>Càlcul de la Retenció.</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <translation>Certificació: </translation>
        </message>
        <message>
            <source>  /  Factura:  </source>
            <translation>  /  Factura:  </translation>
        </message>
        <message>
            <source>Registrada. Anular registro...</source>
            <comment>IDS_75</comment>
            <translation>Registrada. Anul·lar registre...</translation>
        </message>
        <message>
            <source>Pdte. de registro. Vencimientos...</source>
            <comment>IDS_74</comment>
            <translation>Pdt. de registre. Venciments...</translation>
        </message>
        <message>
            <source>Antes de crear una nueva certificación, debe tener registradas todas </source>
            <comment>IDS_96</comment>
            <translation>Abans de crear una nova certificació, heu de tenir registrades totes </translation>
        </message>
        <message>
            <source>las certificaciones anteriores. Pulse el botón Pdte. de registro. </source>
            <comment>IDS_97</comment>
            <translation>les certificacions anteriors. Premeu el botó Pdt. de registre. </translation>
        </message>
        <message>
            <source>Certificación Anticipo</source>
            <comment>IDS_83</comment>
            <translation>Certificació Bestreta</translation>
        </message>
        <message>
            <source>Certificación Retención</source>
            <comment>IDS_85</comment>
            <translation>Certificació Retenció</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_86</comment>
            <translation>Certificació sense Pressupost</translation>
        </message>
        <message>
            <source>No puede modificar una certificación registrada.</source>
            <comment>IDS_101</comment>
            <translation>No podeu modificar una certificació registrada.</translation>
        </message>
        <message>
            <source>Para modificar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_102</comment>
            <translation>Per modificar la certificació n'heu d'anul·lar el registre abans. </translation>
        </message>
        <message>
            <source>No puede eliminar una certificación registrada.</source>
            <comment>IDS_110</comment>
            <translation>No podeu eliminar una certificació registrada.</translation>
        </message>
        <message>
            <source>Para eliminar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_111</comment>
            <translation>Per eliminar la certificació n'heu d'anul·lar el registre abans. </translation>
        </message>
        <message>
            <source>Eliminar Operaciones Seleccionadas</source>
            <comment>IDS_112</comment>
            <translation>Eliminar Operacions Seleccionades</translation>
        </message>
        <message>
            <source>Eliminar Toda la Certificación</source>
            <comment>IDS_113</comment>
            <translation>Eliminar Tota la Certificació</translation>
        </message>
        <message>
            <source>Eliminando Operaciones Seleccionadas...</source>
            <comment>IDS_321</comment>
            <translation>Eliminant Operacions Seleccionades...</translation>
        </message>
        <message>
            <source>Eliminando Toda la Certificación...</source>
            <comment>IDS_322</comment>
            <translation>Eliminant Tota la Certificació...</translation>
        </message>
        <message>
            <source>No se permite certificar una factura con importe cero.</source>
            <comment>IDS_400</comment>
            <translation>No es permet certificar una factura amb import zero.</translation>
        </message>
        <message>
            <source>Cliente incorrecto. Error en datos. Contacte con soporte técnico</source>
            <comment>IDS_589</comment>
            <translation>Client incorrecte. Error en dades. Contacteu amb el suport tècnic</translation>
        </message>
        <message>
            <source>No puede anular el registro de esta factura. </source>
            <comment>IDS_602</comment>
            <translation>No podeu anul·lar el registre d'aquesta factura. </translation>
        </message>
        <message>
            <source>Existen certificaciones posteriores realizadas. </source>
            <comment>IDS_603</comment>
            <translation>Hi ha certificacions posteriors realitzades. </translation>
        </message>
        <message>
            <source>No puede anular el registro de factura de la certificación. Hay vencimientos pagados. </source>
            <comment>IDS_607</comment>
            <translation>No podeu anul·lar el registre de factura de la certificació. Hi ha venciments pagats. </translation>
        </message>
        <message>
            <source>La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de IVA y/o IRPF. No puede anular el registro de la factura. </source>
            <translation>La data de la factura pertany a un trimestre del qual ja s'ha fet la liquidació d'IVA i/o IRPF. No podeu anul·lar el registre de la factura. </translation>
        </message>
        <message>
            <source>Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el registro de la factura. </source>
            <translation>Un venciment de la factura l'està utilitzant un altre usuari. No podeu anul·lar el registre de la factura. </translation>
        </message>
        <message>
            <source>¿Está seguro de anular la factura asociada? </source>
            <comment>IDS_608</comment>
            <translation>Esteu segur d'anul·lar la factura associada? </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioNouForm</name>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificació</translation>
        </message>
        <message>
            <source>Sistema Certificación:</source>
            <translation>Sistema Certificació:</translation>
        </message>
        <message>
            <source>Presupuesto con Medición</source>
            <comment>IDS_0</comment>
            <translation>Pressupost amb Amidament</translation>
        </message>
        <message>
            <source>Presupuesto Precio Unitario</source>
            <comment>IDS_1</comment>
            <translation>Pressupost Preu Unitari</translation>
        </message>
        <message>
            <source>Existen dos Sistemas de Certificación:

1º.- Presupuesto Precio Unitario:
      Permite introducir mediciones para poder multiplicarlas por un precio unitario.

2º.- Presupuesto con Medición:
       Permite certificar las mediciones introducidas en el presupuesto.</source>
            <comment>IDS_200</comment>
            <translation>Hi ha dos Sistemes de Certificació:

1r.- Pressupost Preu Unitari:
      Permet introduir amidaments per multiplicar-los per un preu unitari.

2n.- Pressupost amb Amidament:
       Permet certificar els amidaments introduïts al pressupost.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>Núm. Certificació:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>Núm. Factura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Introduzca los datos de la certificación.</source>
            <translation>Introduïu les dades de la certificació.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioPendentForm</name>
        <message>
            <source>Certificar Presupuesto</source>
            <translation>Certificar Pressupost</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Historial de l'Operació</translation>
        </message>
        <message>
            <source>Ver Historial de la Operación</source>
            <translation>Veure l'Historial de l'Operació</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>por Medición</source>
            <translation>per Amidament</translation>
        </message>
        <message>
            <source>por Med. Descompuesta</source>
            <translation>per Amid. Descompost</translation>
        </message>
        <message>
            <source>por Importe</source>
            <translation>per Import</translation>
        </message>
        <message>
            <source>por Porcentaje</source>
            <translation>per Percentatge</translation>
        </message>
        <message>
            <source>(100%) Pendiente</source>
            <translation>(100%) Pendent</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Introduzca la Medición a Certificar:</source>
            <translation>Introduïu l'Amidament a Certificar:</translation>
        </message>
        <message>
            <source>Certificar Descompuesto</source>
            <translation>Certificar Descompost</translation>
        </message>
        <message>
            <source>Introduzca el Importe a Certificar:</source>
            <translation>Introduïu l'Import a Certificar:</translation>
        </message>
        <message>
            <source>Introduzca el Porcentaje a Certificar:</source>
            <translation>Introduïu el Percentatge a Certificar:</translation>
        </message>
        <message>
            <source>Certificar (100%) Pendiente</source>
            <translation>Certificar (100%) Pendent</translation>
        </message>
        <message>
            <source>Ver sólo Pendientes. </source>
            <translation>Veure només Pendents. </translation>
        </message>
        <message>
            <source>Haciendo clic sobre las operaciones y manteniendo 
pulsada la tecla Shift o Ctrl puede seleccionar varias 
operaciones para certificar conjuntamente.</source>
            <comment>IDS_200</comment>
            <translation>Fent clic sobre les operacions i mantenint 
premuda la tecla Maj o Ctrl podeu seleccionar diverses 
operacions per certificar-les conjuntament.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Pressupost</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificat</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendent</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Núm.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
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
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar a Html</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Seleccione la forma que desee Certificar:</source>
            <translation>Seleccioneu la manera de Certificar:</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_80</comment>
            <translation>Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>%1: %2 Operaciones</source>
            <comment>IDS_44</comment>
            <translation>%1: %2 Operacions</translation>
        </message>
        <message>
            <source>Ud. Obra %1: %2 Operaciones</source>
            <comment>IDS_67</comment>
            <translation>Ut. Obra %1: %2 Operacions</translation>
        </message>
        <message>
            <source>Introduzca la cantidad que quiere certificar.</source>
            <comment>IDS_0</comment>
            <translation>Introduïu la quantitat que voleu certificar.</translation>
        </message>
        <message>
            <source>No existen partidas pendientes de certificar. </source>
            <comment>IDS_82</comment>
            <translation>No hi ha partides pendents de certificar. </translation>
        </message>
        <message>
            <source>Certificando Operaciones...</source>
            <comment>IDS_83</comment>
            <translation>Certificant Operacions...</translation>
        </message>
        <message>
            <source>Estado Comparativo</source>
            <translation>Estat Comparatiu</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Amid.</translation>
        </message>
        <message>
            <source>%   </source>
            <translation>%   </translation>
        </message>
        <message>
            <source>P/Ud</source>
            <translation>P/Ut</translation>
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
            <translation>Resum Certificacions</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Rebut</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Certificaciones realizadas</source>
            <translation>Certificacions realitzades</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <translation>Venciments del projecte</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeració</translation>
        </message>
        <message>
            <source>Importes</source>
            <translation>Imports</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>Núm. Certif</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. Factura</translation>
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
            <translation>D.Gen</translation>
        </message>
        <message>
            <source>Bfo Ind</source>
            <translation>Bfi Ind</translation>
        </message>
        <message>
            <source>T. Certificación</source>
            <translation>T. Certificació</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <translation>Bestreta</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retenció</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Valor Dto</source>
            <translation>Valor Dte</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Import</translation>
        </message>
        <message>
            <source>Valor Iva</source>
            <translation>Valor IVA</translation>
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
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Datos del vencimiento</source>
            <translation>Dades del venciment</translation>
        </message>
        <message>
            <source>Importes de vencimiento</source>
            <translation>Imports del venciment</translation>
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
            <translation>Nom</translation>
        </message>
        <message>
            <source>Doc. Pago</source>
            <translation>Doc. Pagament</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
        <message>
            <source>A Cobrar</source>
            <translation>A Cobrar</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pagat?</translation>
        </message>
        <message>
            <source>Cobros</source>
            <comment>IDS_8</comment>
            <translation>Cobraments</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <comment>IDS_10</comment>
            <translation>Venciments del projecte</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto </source>
            <comment>IDS_11</comment>
            <translation>Venciments del projecte </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertMediciones</name>
        <message>
            <source>Pendiente</source>
            <translation>Pendent</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguals</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Llarg</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ample</translation>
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
            <translation type="vanished">Nou Amidament</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Nou Nivell</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Amidament</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nivell</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Esborrar Amidament</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Amidament</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Enganxar Amidament</translation>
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
            <translation>Certificació Actual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguals</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Llarg</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Ample</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirmeu que voleu esborrar l'amidament?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirmeu que voleu copiar l'amidament?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Amidaments copiats a la memòria.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>No hi ha amidaments copiats a la memòria...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirmeu que voleu enganxar l'amidament?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>La fórmula introduïda no és correcta.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertOpcion</name>
        <message>
            <source>Opción de la Retención</source>
            <translation>Opció de la Retenció</translation>
        </message>
        <message>
            <source>Opción 1</source>
            <translation>Opció 1</translation>
        </message>
        <message>
            <source>Opción 2</source>
            <translation>Opció 2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>El total de la Retención se resta antes de la base imponible.</source>
            <translation>El total de la Retenció es resta abans de la base imposable.</translation>
        </message>
        <message>
            <source>El total de la Retención se resta al total de la factura con el IVA Incluido.</source>
            <translation>El total de la Retenció es resta del total de la factura amb l'IVA Inclòs.</translation>
        </message>
        <message>
            <source>Seleccione la forma de calcular la Retención</source>
            <translation>Seleccioneu la manera de calcular la Retenció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertVerMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Amidaments</translation>
        </message>
        <message>
            <source>Mediciones Descompuestas de la Operación Seleccionada</source>
            <translation>Amidaments Descompostos de l'Operació Seleccionada</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguals</translation>
        </message>
        <message>
            <source>Largo </source>
            <translation>Llarg </translation>
        </message>
        <message>
            <source>Alto </source>
            <translation>Alt </translation>
        </message>
        <message>
            <source>Ancho </source>
            <translation>Ample </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Amidament:</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tancar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturas</name>
        <message>
            <source>Certificación nº </source>
            <translation>Certificació núm. </translation>
        </message>
        <message>
            <source>Factura nº </source>
            <translation>Factura núm. </translation>
        </message>
        <message>
            <source>Resumen de facturas. De </source>
            <comment>IDS_0</comment>
            <translation>Resum de factures. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los clientes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Tots els clients. Tots els projectes.</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Datos de factura, cliente y proyecto</source>
            <translation>Dades de factura, client i projecte</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Concepte i xifres de factura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Núm. Compte</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. Factura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepte</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVA</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>Total IVA</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total factura</translation>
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
            <translation>Ha de seleccionar una factura o abonament per consultar.</translation>
        </message>
        <message>
            <source>La factura ya no existe.</source>
            <translation>La factura ja no existeix.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_18</comment>
            <translation>La llista de resultats és buida. No hi ha res per imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Tots els clients &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas a Clientes</source>
            <translation>Selecció de Factures a Clients</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Seleccionar les Factures amb Data a l'Interval...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Client:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Seleccioni un client concret</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccioni un projecte concret</translation>
        </message>
        <message>
            <source>Facturas Registradas</source>
            <translation>Factures Registrades</translation>
        </message>
        <message>
            <source>Facturas Pendientes de Registrar</source>
            <translation>Factures Pendents de Registrar</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de Facturas &gt;</source>
            <translation>&lt; Tots els tipus de Factures &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_8</comment>
            <translation>Ha de triar un criteri de selecció com a mínim. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_9</comment>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>Resumen de facturas entre </source>
            <comment>IDS_0</comment>
            <translation>Resum de factures entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> i </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Resumen de facturas. </source>
            <comment>IDS_3</comment>
            <translation>Resum de factures. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_5</comment>
            <translation>Client: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <comment>IDS_7</comment>
            <translation> Projecte: </translation>
        </message>
        <message>
            <source>Tipo de Factura: </source>
            <comment>IDS_10</comment>
            <translation>Tipus de Factura: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasFicha</name>
        <message>
            <source>Consultando abono a cliente...</source>
            <comment>IDS_11</comment>
            <translation>Consultant abonament a client...</translation>
        </message>
        <message>
            <source>Consultando factura a cliente... </source>
            <comment>IDS_10</comment>
            <translation>Consultant factura a client... </translation>
        </message>
        <message>
            <source>Registrando certificación... </source>
            <comment>IDS_1</comment>
            <translation>Registrant certificació... </translation>
        </message>
        <message>
            <source>Ficha de factura a cliente</source>
            <translation>Fitxa de factura a client</translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa general</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagament</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura a cliente</source>
            <translation>Escriviu aquí la informació sobre la fitxa de la factura a client</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escriviu aquí la manera com es farà el pagament de la factura</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_12</comment>
            <translation>Núm. abonament</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. factura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Núm. compte</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepte</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagament</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVA</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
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
            <translation>Total abonament</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>Núm. venciments</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Creeu un codi de compte nou</translation>
        </message>
        <message>
            <source>Lista de vencimientos</source>
            <comment>IDS_18</comment>
            <translation>Llista de venciments</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_2</comment>
            <translation>Llista de venciments. (Introduïu un nombre de venciments i premeu el tabulador)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·la</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_5</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>Certificación nº </source>
            <comment>IDS_6</comment>
            <translation>Certificació núm. </translation>
        </message>
        <message>
            <source> - Factura nº </source>
            <comment>IDS_7</comment>
            <translation> - Factura núm. </translation>
        </message>
        <message>
            <source> / </source>
            <comment>IDS_8</comment>
            <translation> / </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 3. </source>
            <comment>IDS_148</comment>
            <translation>El nombre de venciments ha de ser entre 1 i 3. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de cliente. </source>
            <comment>IDS_47</comment>
            <translation>Heu d'indicar el client. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_48</comment>
            <translation>Les xifres numèriques no poden ser inferiors a zero. </translation>
        </message>
        <message>
            <source>El porcentaje de IVA debe estar entre 0 y 100.</source>
            <comment>IDS_49</comment>
            <translation>El percentatge d'IVA ha de ser entre 0 i 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_50</comment>
            <translation>Heu d'indicar la referència de factura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_51</comment>
            <translation>Hi ha dates incorrectes a la llista de venciments. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_52</comment>
            <translation>La suma d'imports dels venciments no coincideix amb la quantitat pendent de pagament. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_55</comment>
            <translation>La data de factura indicada pertany a un trimestre del qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_56</comment>
            <translation>ja s'ha fet la liquidació d'IVA i/o IRPF. </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_57</comment>
            <translation>No podeu crear una factura amb la data indicada. </translation>
        </message>
        <message>
            <source>Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. </source>
            <translation>Un altre lloc ja ha registrat aquesta certificació. No s'ha desat la factura. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>No s'ha pogut desar la factura: altres llocs estaven desant factures alhora. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>No s'ha pogut desar la factura. No s'ha escrit res. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasListados</name>
        <message>
            <source>Listados de Facturas a Clientes</source>
            <translation>Llistats de Factures a Clients</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioni el llistat que vulgui visualitzar</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relació de Factures Seleccionades</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Acumulados por Cliente</source>
            <translation>Relació de Factures Registrades. Acumulats per Client</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Modelo 347.</source>
            <translation>Relació de Factures Registrades. Model 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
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
            <translation>Client</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Núm. Compte</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%IVA</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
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
            <translation> Model 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por cliente. </source>
            <comment>IDS_17</comment>
            <translation> Dades acumulades per client. </translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Cuenta</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Facturació</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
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
            <translation>Text Abreujat</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <translation>Factura Repàs</translation>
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
            <translation>Desactivar Totals</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <translation>Desactivar Núm. de Certificació</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totals amb Lletres</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <translation>Sense Amidament (només Certificació Actual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Llei LOPD</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <translation>Signatura de les Parts</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <translation>Signatura dels Facultatius</translation>
        </message>
        <message>
            <source>Seleccione las Opciones que desee</source>
            <translation>Seleccioneu les Opcions que vulgueu</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::DatosEntregados</name>
        <message>
            <source>%1, línea %2: %3</source>
            <translation>%1, línia %2: %3</translation>
        </message>
        <message>
            <source>%1: la tabla %2 no existe.</source>
            <translation>%1: la taula %2 no existeix.</translation>
        </message>
        <message>
            <source>%1: no es una tabla de la base de precios.</source>
            <translation>%1: no és una taula de la base de preus.</translation>
        </message>
        <message>
            <source>%1: no se puede copiar a %2.</source>
            <translation>%1: no es pot copiar a %2.</translation>
        </message>
        <message>
            <source>%1: no se puede leer (%2).</source>
            <translation>%1: no es pot llegir (%2).</translation>
        </message>
        <message>
            <source>%1: no tiene la línea de las columnas.</source>
            <translation>%1: no té la línia de les columnes.</translation>
        </message>
        <message>
            <source>el material «%1» no está en BD_MATERIALES.</source>
            <translation>el material «%1» no és a BD_MATERIALES.</translation>
        </message>
        <message>
            <source>el texto de la columna %1 contiene el carácter de la clave (código %2).</source>
            <translation>el text de la columna %1 conté el caràcter de la clau (codi %2).</translation>
        </message>
        <message>
            <source>falta la columna «%1».</source>
            <translation>falta la columna «%1».</translation>
        </message>
        <message>
            <source>hay %1 campos y la línea %2 nombra %3 columnas.</source>
            <translation>hi ha %1 camps i la línia %2 anomena %3 columnes.</translation>
        </message>
        <message>
            <source>la columna %1 tiene una secuencia de escape no válida.</source>
            <translation>la columna %1 té una seqüència d'escapament no vàlida.</translation>
        </message>
        <message>
            <source>la columna «%1» aparece dos veces.</source>
            <translation>la columna «%1» apareix dues vegades.</translation>
        </message>
        <message>
            <source>la columna «%1» no es de la tabla %2.</source>
            <translation>la columna «%1» no és de la taula %2.</translation>
        </message>
        <message>
            <source>la operación «%1» no está en BD_UOPER.</source>
            <translation>l'operació «%1» no és a BD_UOPER.</translation>
        </message>
        <message>
            <source>«%1» no cabe en la columna %2.</source>
            <translation>«%1» no cap a la columna %2.</translation>
        </message>
        <message>
            <source>«%1» no es un valor válido de la columna %2.</source>
            <translation>«%1» no és un valor vàlid de la columna %2.</translation>
        </message>
        <message>
            <source>la fila está marcada como del usuario (%1).</source>
            <translation>la fila està marcada com de l'usuari (%1).</translation>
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
            <translation>«%1» no és un valor numèric vàlid.</translation>
        </message>
        <message>
            <source>La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.</source>
            <translation>La clau «ClaveDatosEntregados» de «%1» no és un codi de l'1 al 31.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Lineas</name>
        <message numerus="yes">
            <source>: %n Operaciones</source>
            <translation>
                <numerusform>: %n Operació</numerusform>
                <numerusform>: %n Operacions</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Presupuesto: %n Operaciones</source>
            <translation>
                <numerusform>Pressupost: %n Operació</numerusform>
                <numerusform>Pressupost: %n Operacions</numerusform>
            </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Ut.Obra </translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Mensajes</name>
        <message>
            <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
            <translation>No s'ha pogut obrir «%1» amb el programa que l'escriptori hi associa.</translation>
        </message>
        <message>
            <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
            <translation>L'arxiu s'ha desat a «%1», però no s'ha pogut obrir amb el programa que l'escriptori hi associa.</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Esteu editant un registre. Voleu desar els canvis al registre actual?</translation>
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
            <translation>Import</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pagat?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TAboutForm</name>
        <message>
            <source>KUVO Construcción 2014v1</source>
            <translation>KUVO Construcció 2014v1</translation>
        </message>
        <message>
            <source>Acerca de </source>
            <translation>Quant a </translation>
        </message>
        <message>
            <source>Sistema de organización y planificación de obras</source>
            <translation>Sistema d'organització i planificació d'obres</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>(Febrero)</source>
            <translation>(Febrer)</translation>
        </message>
        <message>
            <source>Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su reproducción o distribución, total o parcial, sin la autorización de su fabricante.</source>
            <translation>Aquest programa està protegit per les lleis de propietat intel·lectual. Queda prohibida la reproducció o distribució, total o parcial, sense l'autorització del fabricant.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TDBKUVO</name>
        <message>
            <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
            <translation>No s'ha pogut desar el bloqueig de la part del programa a %1.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>No hi ha connexió amb la base de dades.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
            <translation>No s'ha pogut desar el peu de pàgina a la base de dades; els llistats continuen amb l'anterior.</translation>
        </message>
        <message>
            <source>El programa arranca con el origen de datos por defecto (%1).</source>
            <translation>El programa s'inicia amb l'origen de dades per defecte (%1).</translation>
        </message>
        <message>
            <source>No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI y las conexiones de red de ambos equipos.</source>
            <translation>No s'arriba al servidor %1: comproveu que està en marxa, la seva adreça i port a ADS.INI i les connexions de xarxa de tots dos equips.</translation>
        </message>
        <message>
            <source>El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI y la contraseña en Kuvo.secrets.</source>
            <translation>El servidor %1 ha rebutjat l'usuari «%2» o la seva contrasenya: reviseu l'usuari a ADS.INI i la contrasenya a Kuvo.secrets.</translation>
        </message>
        <message>
            <source>El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.</source>
            <translation>El servidor %1 no té la base de dades «%2»: reviseu-ne el nom a ADS.INI.</translation>
        </message>
        <message>
            <source>El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el administrador debe concedérselo.</source>
            <translation>L'usuari «%1» no té permís sobre la base de dades «%2» del servidor %3: l'administrador li l'ha de concedir.</translation>
        </message>
        <message>
            <source>Detalle: %1</source>
            <translation>Detall: %1</translation>
        </message>
        <message>
            <source>Los cambios que no se hayan guardado se han perdido.</source>
            <translation>Els canvis que no s'hagin desat s'han perdut.</translation>
        </message>
        <message>
            <source>Lo tiene %1.</source>
            <translation>El té %1.</translation>
        </message>
        <message>
            <source>Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga.</source>
            <translation>Un altre lloc té obert aquest projecte: no es pot recalcular ni regular mentre el tingui.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Esteu segur que voleu esborrar tota la certificació actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TEscollirForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFormHerramientasDesactivar</name>
        <message>
            <source>Clave maestra</source>
            <translation>Clau mestra</translation>
        </message>
        <message>
            <source>Todavía no hay clave maestra.</source>
            <translation>Encara no hi ha clau mestra.</translation>
        </message>
        <message>
            <source>La clave maestra abre cualquier parte desactivada, aunque se olvide su contraseña. Escríbala dos veces.</source>
            <translation>La clau mestra obre qualsevol part desactivada, encara que se n'oblidi la contrasenya. Escriviu-la dues vegades.</translation>
        </message>
        <message>
            <source>La clave maestra no puede quedar vacía.</source>
            <translation>La clau mestra no pot quedar buida.</translation>
        </message>
        <message>
            <source>Desactivar partes del programa</source>
            <translation>Desactivar parts del programa</translation>
        </message>
        <message>
            <source>Seleccione las partes del programa que desea desactivar.</source>
            <translation>Seleccioneu les parts del programa que voleu desactivar.</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Contrasenya</translation>
        </message>
        <message>
            <source>Repita</source>
            <translation>Repetiu</translation>
        </message>
        <message>
            <source>Certificaciones</source>
            <translation>Certificacions</translation>
        </message>
        <message>
            <source>Compras</source>
            <translation>Compres</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Magatzems</translation>
        </message>
        <message>
            <source>Seguimiento de Obras</source>
            <translation>Seguiment d'Obres</translation>
        </message>
        <message>
            <source>Seguimiento Económico</source>
            <translation>Seguiment Econòmic</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Compruebe la Contraseña</source>
            <translation>Comproveu la Contrasenya</translation>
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
            <translation>Impressora</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Propietats</translation>
        </message>
        <message>
            <source>Páginas</source>
            <translation>Pàgines</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>Totes</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Pàgines:</translation>
        </message>
        <message>
            <source>Introduzca nº de página o un rango de páginas (i.e 3-10)</source>
            <translation>Introduïu el nº de pàgina o un interval de pàgines (p. ex. 3-10)</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Còpies</translation>
        </message>
        <message>
            <source>Nº de copias:</source>
            <translation>Nº de còpies:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>El rango de páginas introducido no es correcto. </source>
            <translation>L'interval de pàgines introduït no és correcte. </translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propietats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrmSetDirBD</name>
        <message>
            <source>Configurar Multiusuario</source>
            <translation>Configurar Multiusuari</translation>
        </message>
        <message>
            <source>Configure el programa para un entorno Multiusuario.</source>
            <translation>Configureu el programa per a un entorn Multiusuari.</translation>
        </message>
        <message>
            <source>Cambiar el directorio de datos</source>
            <translation>Canviar el directori de dades</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos</source>
            <translation>Seleccioneu l'Origen de Dades</translation>
        </message>
        <message>
            <source>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos los ficheros (*)</source>
            <translation>Base de dades de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Tots els fitxers (*)</translation>
        </message>
        <message>
            <source>El origen de datos es el fichero KUVODIC.sqlite de la carpeta de datos.</source>
            <translation>L'origen de dades és el fitxer KUVODIC.sqlite de la carpeta de dades.</translation>
        </message>
        <message>
            <source>La base de datos no puede estar en una carpeta de red. Para trabajar entre varios puestos, use un servidor PostgreSQL.</source>
            <translation>La base de dades no pot estar en una carpeta de xarxa. Per treballar des de diversos llocs de treball, feu servir un servidor PostgreSQL.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el origen de datos en ADS.INI.</source>
            <translation>No s'ha pogut desar l'origen de dades a ADS.INI.</translation>
        </message>
        <message>
            <source>El nuevo origen de datos se usará la próxima vez que se inicie el programa.</source>
            <translation>El nou origen de dades es farà servir la pròxima vegada que s'iniciï el programa.</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos (KUVODIC.sqlite)</source>
            <translation>Seleccioneu l'Origen de Dades (KUVODIC.sqlite)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Acero</name>
        <message>
            <source>'%1' no es un valor numérico válido</source>
            <translation>'%1' no és un valor numèric vàlid</translation>
        </message>
        <message>
            <source>'%1' no es un valor entero válido</source>
            <translation>'%1' no és un valor enter vàlid</translation>
        </message>
        <message>
            <source>SECCION UTIL DE ACERO  (Según nº de Barras en cm2)</source>
            <translation>SECCIÓ ÚTIL D'ACER  (Segons nº de Barres en cm2)</translation>
        </message>
        <message>
            <source>Sec. cm2</source>
            <translation>Sec. cm2</translation>
        </message>
        <message>
            <source>Nº Barras</source>
            <translation>Nº Barres</translation>
        </message>
        <message>
            <source>Diam.mm</source>
            <translation>Diàm.mm</translation>
        </message>
        <message>
            <source>Acero:</source>
            <translation>Acer:</translation>
        </message>
        <message>
            <source>ML+Esperas</source>
            <translation>ML+Esperes</translation>
        </message>
        <message>
            <source>%Despunte</source>
            <translation>%Despunt</translation>
        </message>
        <message>
            <source>Total ML</source>
            <translation>Total ML</translation>
        </message>
        <message>
            <source>Total Kg/Ud .</source>
            <translation>Total Kg/Ut .</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Amidament</translation>
        </message>
        <message>
            <source>Barras 6 m.</source>
            <translation>Barres 6 m.</translation>
        </message>
        <message>
            <source>Total Kgs.</source>
            <translation>Total Kgs.</translation>
        </message>
        <message>
            <source>Diam.</source>
            <comment>IDS_0</comment>
            <translation>Diàm.</translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Introduzca la longitud de las barras (ML)</source>
            <comment>IDS_62</comment>
            <translation>Introduïu la longitud de les barres (ML)</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <comment>IDS_63</comment>
            <translation>KUVO Construcció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Fuentes</name>
        <message>
            <source>No se encuentra %1.
Haga doble clic para elegir una imagen JPG.</source>
            <translation>No es troba %1.
Feu doble clic per escollir una imatge JPG.</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 1&gt;</source>
            <translation>&lt;Escriviu aquí el peu de pàgina per als llistats. Línia 1&gt;</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 2&gt;</source>
            <translation>&lt;Escriviu aquí el peu de pàgina per als llistats. Línia 2&gt;</translation>
        </message>
        <message>
            <source>Configurar Pie de Página, Logo de Empresa y  Logo de Recibo</source>
            <translation>Configurar Peu de Pàgina, Logotip d'Empresa i Logotip de Rebut</translation>
        </message>
        <message>
            <source>Logo de Empresa y Pie de página</source>
            <translation>Logotip d'Empresa i Peu de pàgina</translation>
        </message>
        <message>
            <source>Logo de Recibo</source>
            <translation>Logotip de Rebut</translation>
        </message>
        <message>
            <source>Márgenes</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 250x150 píxeles.</source>
            <translation>Feu doble clic sobre el logotip per escollir un fitxer JPG.

El logotip ha de fer 250x150 píxels.</translation>
        </message>
        <message>
            <source>Escriba aqui el pie de página para todos los listados:</source>
            <translation>Escriviu aquí el peu de pàgina per a tots els llistats:</translation>
        </message>
        <message>
            <source>Línea 1</source>
            <translation>Línia 1</translation>
        </message>
        <message>
            <source>Línea 2</source>
            <translation>Línia 2</translation>
        </message>
        <message>
            <source>Desactivar Logo Empresa, Recibo y Pie de Página</source>
            <translation>Desactivar Logotip Empresa, Rebut i Peu de Pàgina</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 100x300 píxeles.</source>
            <translation>Feu doble clic sobre el logotip per escollir un fitxer JPG.

El logotip ha de fer 100x300 píxels.</translation>
        </message>
        <message>
            <source>Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones.</source>
            <translation>Introduïu els marges que voleu per a la impressió de pressupostos i certificacions.</translation>
        </message>
        <message>
            <source>Margen Superior (mm)</source>
            <translation>Marge Superior (mm)</translation>
        </message>
        <message>
            <source>Margen Inferior (mm)</source>
            <translation>Marge Inferior (mm)</translation>
        </message>
        <message>
            <source>Haga doble clic para elegir el logo de la empresa.</source>
            <translation>Feu doble clic per escollir el logotip de l'empresa.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No se han podido guardar los márgenes.</source>
            <translation>No s'han pogut desar els marges.</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logotip</translation>
        </message>
        <message>
            <source>Abrir imagen</source>
            <translation>Obrir imatge</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imatge JPG (*.jpg)</translation>
        </message>
        <message>
            <source>No se puede leer la imagen %1.</source>
            <translation>No es pot llegir la imatge %1.</translation>
        </message>
        <message>
            <source>No se puede guardar el logo en %1.</source>
            <translation>No es pot desar el logotip a %1.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Menu</name>
        <message>
            <source>No se encuentra el archivo LogoEmpresa.jpg</source>
            <translation>No es troba el fitxer LogoEmpresa.jpg</translation>
        </message>
        <message>
            <source>No se encuentra el archivo LogoRecibo.jpg</source>
            <translation>No es troba el fitxer LogoRecibo.jpg</translation>
        </message>
        <message>
            <source>Impreso de Personal</source>
            <translation>Imprès de Personal</translation>
        </message>
        <message>
            <source>Archivo de Perfil de Proyectos Vacio</source>
            <translation>Fitxer de Perfil de Projectes Buit</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Aquest projecte l'està utilitzant un altre usuari.</translation>
        </message>
        <message>
            <source>No existe un diagrama de Gantt para el proyecto actual. Debe generarlo primero. </source>
            <translation>No hi ha cap diagrama de Gantt per al projecte actual. Primer l'heu de generar. </translation>
        </message>
        <message>
            <source>Configurar Impresora</source>
            <translation>Configurar Impressora</translation>
        </message>
        <message>
            <source>No se ha seleccionado ningún módem o no se encontro ningun módem </source>
            <translation>No s'ha seleccionat cap mòdem o no s'ha trobat cap mòdem </translation>
        </message>
        <message>
            <source> compatible con la norma 1, 2 o 2.0</source>
            <translation> compatible amb la norma 1, 2 o 2.0</translation>
        </message>
        <message>
            <source>El manual no está disponible. Puede descargarlo en </source>
            <translation>El manual no està disponible. El podeu baixar a </translation>
        </message>
        <message>
            <source>No se ha encontrado el archivo </source>
            <translation>No s'ha trobat el fitxer </translation>
        </message>
        <message>
            <source>Debe rellenar todos los datos del campo.</source>
            <translation>Heu d'emplenar totes les dades del camp.</translation>
        </message>
        <message>
            <source>El valor introducido es inferior al mínimo previsto o superior al máximo previsto.</source>
            <translation>El valor introduït és inferior al mínim previst o superior al màxim previst.</translation>
        </message>
        <message>
            <source>El valor introducido no es una fecha válida.</source>
            <translation>El valor introduït no és una data vàlida.</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad ...</source>
            <translation>Desar Còpia de Seguretat ...</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad ...</source>
            <translation>Restaurar Còpia de Seguretat ...</translation>
        </message>
        <message>
            <source>Archivo de Obreros</source>
            <translation>Fitxer de Treballadors</translation>
        </message>
        <message>
            <source>Archivo de Clientes</source>
            <translation>Fitxer de Clients</translation>
        </message>
        <message>
            <source>Archivo de Proveedores</source>
            <translation>Fitxer de Proveïdors</translation>
        </message>
        <message>
            <source>Archivo de Bancos</source>
            <translation>Fitxer de Bancs</translation>
        </message>
        <message>
            <source>Salir de Kuvo</source>
            <translation>Sortir de Kuvo</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Fitxa de Projecte</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Pressupost KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Pressupost FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Pressupost RÀPID</translation>
        </message>
        <message>
            <source>Certificaciones de Proyectos</source>
            <translation>Certificacions de Projectes</translation>
        </message>
        <message>
            <source>Resumen de Facturas</source>
            <translation>Resum de Factures</translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <translation>Previsió i Proposta de Compres</translation>
        </message>
        <message>
            <source>Pedidos a Proveedores</source>
            <translation>Comandes a Proveïdors</translation>
        </message>
        <message>
            <source>Albaranes de Proveedores</source>
            <translation>Albarans de Proveïdors</translation>
        </message>
        <message>
            <source>Facturas de Proveedores</source>
            <translation>Factures de Proveïdors</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Magatzems</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Movimientos de Almacén</source>
            <translation>Moviments de Magatzem</translation>
        </message>
        <message>
            <source>Stocks en Obra o Almacén</source>
            <translation>Estocs a l'Obra o al Magatzem</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Control de Presència</translation>
        </message>
        <message>
            <source>Impreso Presencia Personal</source>
            <translation>Imprès Presència Personal</translation>
        </message>
        <message>
            <source>Control de Planning</source>
            <translation>Control de Planificació</translation>
        </message>
        <message>
            <source>Control de Incentivos</source>
            <translation>Control d'Incentius</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparatiu de Mà d'Obra</translation>
        </message>
        <message>
            <source>Comparativo de Materiales</source>
            <translation>Comparatiu de Materials</translation>
        </message>
        <message>
            <source>Comparativo Económico</source>
            <translation>Comparatiu Econòmic</translation>
        </message>
        <message>
            <source>Control de Vencimientos</source>
            <translation>Control de Venciments</translation>
        </message>
        <message>
            <source>Control de Pagos a Personal</source>
            <translation>Control de Pagaments al Personal</translation>
        </message>
        <message>
            <source>Cuenta de Resultados</source>
            <translation>Compte de Resultats</translation>
        </message>
        <message>
            <source>Cuentas Corrientes</source>
            <translation>Comptes Corrents</translation>
        </message>
        <message>
            <source>Cuentas IVA e IRPF</source>
            <translation>Comptes IVA i IRPF</translation>
        </message>
        <message>
            <source>Contrato de CompraVenta</source>
            <translation>Contracte de Compravenda</translation>
        </message>
        <message>
            <source>Contrato de Construcción</source>
            <translation>Contracte de Construcció</translation>
        </message>
        <message>
            <source>Contrato de Cooperativa</source>
            <translation>Contracte de Cooperativa</translation>
        </message>
        <message>
            <source>Ley de Colegios Profesionales</source>
            <translation>Llei de Col·legis Professionals</translation>
        </message>
        <message>
            <source>Ley de Contratación</source>
            <translation>Llei de Contractació</translation>
        </message>
        <message>
            <source>Ley Ordenación de la Edificación</source>
            <translation>Llei d'Ordenació de l'Edificació</translation>
        </message>
        <message>
            <source>Ley Seguridad y Salud</source>
            <translation>Llei de Seguretat i Salut</translation>
        </message>
        <message>
            <source>Pliego Condiciones Generales</source>
            <translation>Plec de Condicions Generals</translation>
        </message>
        <message>
            <source>Modelo Pliego de Condiciones</source>
            <translation>Model de Plec de Condicions</translation>
        </message>
        <message>
            <source>Modelo Seguridad y Salud</source>
            <translation>Model de Seguretat i Salut</translation>
        </message>
        <message>
            <source>Tabla de Acero</source>
            <translation>Taula d'Acer</translation>
        </message>
        <message>
            <source>Configurar Pie de Página y Logos</source>
            <translation>Configurar Peu de Pàgina i Logotips</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Configurar País, Moneda y Precios...</source>
            <translation>Configurar País, Moneda i Preus...</translation>
        </message>
        <message>
            <source>Castellano</source>
            <translation>Castellà</translation>
        </message>
        <message>
            <source>Catalán</source>
            <translation>Català</translation>
        </message>
        <message>
            <source>Euskera</source>
            <translation>Basc</translation>
        </message>
        <message>
            <source>Gallego</source>
            <translation>Gallec</translation>
        </message>
        <message>
            <source>Inglés</source>
            <translation>Anglès</translation>
        </message>
        <message>
            <source>Portugués</source>
            <translation>Portuguès</translation>
        </message>
        <message>
            <source>Configurar Multiusuario...</source>
            <translation>Configurar Multiusuari...</translation>
        </message>
        <message>
            <source>Desactivar partes del Programa...</source>
            <translation>Desactivar parts del Programa...</translation>
        </message>
        <message>
            <source>Importación Bases de Datos (.bc3)</source>
            <translation>Importació Bases de Dades (.bc3)</translation>
        </message>
        <message>
            <source>Restaurar Datos Versión Anterior...</source>
            <translation>Restaurar Dades Versió Anterior...</translation>
        </message>
        <message>
            <source>Manual de Usuario</source>
            <translation>Manual d'Usuari</translation>
        </message>
        <message>
            <source>Sabia que...</source>
            <translation>Sabíeu que...</translation>
        </message>
        <message>
            <source>Acerca de KUVO ...</source>
            <translation>Quant a KUVO ...</translation>
        </message>
        <message>
            <source>&amp;Archivos</source>
            <translation>&amp;Fitxers</translation>
        </message>
        <message>
            <source>&amp;Cálculo Presupuestario</source>
            <translation>&amp;Càlcul Pressupostari</translation>
        </message>
        <message>
            <source>C&amp;ertificaciones</source>
            <translation>C&amp;ertificacions</translation>
        </message>
        <message>
            <source>C&amp;ompras</source>
            <translation>C&amp;ompres</translation>
        </message>
        <message>
            <source>A&amp;lmacenes</source>
            <translation>Ma&amp;gatzems</translation>
        </message>
        <message>
            <source>&amp;Seguimiento de Obra</source>
            <translation>&amp;Seguiment d'Obra</translation>
        </message>
        <message>
            <source>Se&amp;guimiento Económico</source>
            <translation>Se&amp;guiment Econòmic</translation>
        </message>
        <message>
            <source>&amp;Herramientas</source>
            <translation>&amp;Eines</translation>
        </message>
        <message>
            <source>Con&amp;tratos</source>
            <translation>Con&amp;tractes</translation>
        </message>
        <message>
            <source>&amp;Leyes y Normativas</source>
            <translation>&amp;Lleis i Normatives</translation>
        </message>
        <message>
            <source>Configurar &amp;Idioma</source>
            <translation>Configurar l'&amp;Idioma</translation>
        </message>
        <message>
            <source>A&amp;yuda</source>
            <translation>A&amp;juda</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Preview</name>
        <message>
            <source>Vista Preliminar</source>
            <translation>Visualització Prèvia</translation>
        </message>
        <message>
            <source>Primera página del listado</source>
            <translation>Primera pàgina del llistat</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Pàgina anterior</translation>
        </message>
        <message>
            <source>Página siguiente</source>
            <translation>Pàgina següent</translation>
        </message>
        <message>
            <source>Ultima página del listado</source>
            <translation>Última pàgina del llistat</translation>
        </message>
        <message>
            <source>Zoom para aumentar</source>
            <translation>Zoom per ampliar</translation>
        </message>
        <message>
            <source>Zoom para alejar</source>
            <translation>Zoom per allunyar</translation>
        </message>
        <message>
            <source>Página Completa</source>
            <translation>Pàgina Completa</translation>
        </message>
        <message>
            <source>Zoom al 100%</source>
            <translation>Zoom al 100%</translation>
        </message>
        <message>
            <source>Ancho de ventana</source>
            <translation>Amplada de finestra</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Listado</source>
            <translation>Imprimir Llistat</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Enviar Listado por email</source>
            <translation>Enviar Llistat per correu electrònic</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Enviar Listado por Fax</source>
            <translation>Enviar Llistat per Fax</translation>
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
            <translation>Exportar a Text</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Guardar listado</source>
            <translation>Desar llistat</translation>
        </message>
        <message>
            <source>Guardar Fichero Fax</source>
            <translation>Desar Fitxer Fax</translation>
        </message>
        <message>
            <source>Guarda el Fax para adjuntar a otro envío</source>
            <translation>Desa el Fax per adjuntar-lo a un altre enviament</translation>
        </message>
        <message>
            <source>Guardar Fichero Pdf</source>
            <translation>Desar Fitxer Pdf</translation>
        </message>
        <message>
            <source>Guardar Fichero Excel</source>
            <translation>Desar Fitxer Excel</translation>
        </message>
        <message>
            <source>Guardar Fichero Html</source>
            <translation>Desar Fitxer Html</translation>
        </message>
        <message>
            <source>Guardar Fichero Texto</source>
            <translation>Desar Fitxer Text</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Desar</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Sortir</translation>
        </message>
        <message>
            <source>Salir Vista Preliminar</source>
            <translation>Sortir de la Visualització Prèvia</translation>
        </message>
        <message>
            <source>Generando Informe, Espere por favor...</source>
            <translation>Generant l'Informe, Espereu si us plau...</translation>
        </message>
        <message>
            <source>Página: </source>
            <translation>Pàgina: </translation>
        </message>
        <message>
            <source> de </source>
            <translation> de </translation>
        </message>
        <message>
            <source>Impresión </source>
            <translation>Impressió </translation>
        </message>
        <message>
            <source>Vista: +Zoom Página</source>
            <translation>Vista: +Zoom Pàgina</translation>
        </message>
        <message>
            <source>Vista: -Zoom Página</source>
            <translation>Vista: -Zoom Pàgina</translation>
        </message>
        <message>
            <source>Vista: Página Completa</source>
            <translation>Vista: Pàgina Completa</translation>
        </message>
        <message>
            <source>Vista: Página 100%</source>
            <translation>Vista: Pàgina 100%</translation>
        </message>
        <message>
            <source>Vista: Ancho de Ventana</source>
            <translation>Vista: Amplada de Finestra</translation>
        </message>
        <message>
            <source>Imprimiendo el listado...</source>
            <translation>Imprimint el llistat...</translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>No s'ha trobat cap servei de correu instal·lat al sistema.</translation>
        </message>
        <message>
            <source>Fichero adjunto en formato Pdf. </source>
            <translation>Fitxer adjunt en format Pdf. </translation>
        </message>
        <message>
            <source>Puede descargar el visor gratuitamente en </source>
            <translation>Podeu baixar el visor gratuïtament a </translation>
        </message>
        <message>
            <source>Exportando el listado...</source>
            <translation>Exportant el llistat...</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Desar com a</translation>
        </message>
        <message>
            <source>No se puede guardar el listado como documento de fax: el servicio de fax no está disponible en esta instalación.</source>
            <translation>No es pot desar el llistat com a document de fax: el servei de fax no està disponible en aquesta instal·lació.</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Documents Acrobat Reader (pdf)</translation>
        </message>
        <message>
            <source>Documentos HTML</source>
            <translation>Documents HTML</translation>
        </message>
        <message>
            <source>Microsoft Excel</source>
            <translation>Microsoft Excel</translation>
        </message>
        <message>
            <source>Imagen JPEG</source>
            <translation>Imatge JPEG</translation>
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
            <translation>Document de text</translation>
        </message>
        <message>
            <source>Imagen BMP</source>
            <translation>Imatge BMP</translation>
        </message>
        <message>
            <source>Documento de Fax </source>
            <translation>Document de Fax </translation>
        </message>
        <message>
            <source>Listado guardado en «%1».</source>
            <translation>Llistat desat a «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TTipForm</name>
        <message>
            <source>Sabia que ...</source>
            <translation>Sabíeu que ...</translation>
        </message>
        <message>
            <source>   Sabia que ...</source>
            <translation>   Sabíeu que ...</translation>
        </message>
        <message>
            <source>No mostrar más ayudas al iniciar el programa</source>
            <translation>No tornar a mostrar ajudes en iniciar el programa</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Següent</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tancar</translation>
        </message>
        <message>
            <source>«%1» no tiene los campos id y Texto.</source>
            <translation>«%1» no té els camps id i Texto.</translation>
        </message>
        <message>
            <source>No se pueden mostrar las ayudas.</source>
            <translation>No es poden mostrar les ajudes.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfProgressDialog</name>
        <message>
            <source>Procesando...</source>
            <translation>Processant...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·la</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfSendFax</name>
        <message>
            <source>Introduzca los datos necesarios para el envio del fax</source>
            <translation>Introduïu les dades necessàries per a l'enviament del fax</translation>
        </message>
        <message>
            <source>Comunicado:</source>
            <translation>Comunicat:</translation>
        </message>
        <message>
            <source>Enviar Fax</source>
            <translation>Enviar Fax</translation>
        </message>
        <message>
            <source>Datos Fax</source>
            <translation>Dades Fax</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Visualització Prèvia</translation>
        </message>
        <message>
            <source>Adjuntar</source>
            <translation>Adjuntar</translation>
        </message>
        <message>
            <source>Adjuntar Fax</source>
            <translation>Adjuntar Fax</translation>
        </message>
        <message>
            <source>Utilizar portada en el fax</source>
            <translation>Utilitzar portada al fax</translation>
        </message>
        <message>
            <source>Imprimir resguardo de fax</source>
            <translation>Imprimir comprovant de fax</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urgent</translation>
        </message>
        <message>
            <source>Para Revisar</source>
            <translation>Per Revisar</translation>
        </message>
        <message>
            <source>Comentarios</source>
            <translation>Comentaris</translation>
        </message>
        <message>
            <source>Responder</source>
            <translation>Respondre</translation>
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
            <translation>Desar</translation>
        </message>
        <message>
            <source>Guardar fax para envio posterior</source>
            <translation>Desar el fax per enviar-lo més tard</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Para:</source>
            <translation>Per a:</translation>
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
            <translation>Pàgines:</translation>
        </message>
        <message>
            <source>Teléfono:</source>
            <translation>Telèfon:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Asunto:</source>
            <translation>Assumpte:</translation>
        </message>
        <message>
            <source>Informe actividad</source>
            <translation>Informe d'activitat</translation>
        </message>
        <message>
            <source>Hora:</source>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>No ha introducido el numero de fax.</source>
            <comment>IDS_31</comment>
            <translation>No heu introduït el número de fax.</translation>
        </message>
        <message>
            <source>El número de fax sólo puede contener los caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</source>
            <comment>IDS_32</comment>
            <translation>El número de fax només pot contenir els caràcters '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</translation>
        </message>
        <message>
            <source>Finalizado: </source>
            <comment>IDS_18</comment>
            <translation>Finalitzat: </translation>
        </message>
        <message>
            <source>El fax se envío correctamente.</source>
            <comment>IDS_17</comment>
            <translation>El fax s'ha enviat correctament.</translation>
        </message>
        <message>
            <source>Guardar Fax</source>
            <translation>Desar Fax</translation>
        </message>
        <message>
            <source>Archivos Fax (*.tif)</source>
            <translation>Fitxers Fax (*.tif)</translation>
        </message>
        <message>
            <source>Página </source>
            <comment>IDS_41</comment>
            <translation>Pàgina </translation>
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
            <translation>Tel.:</translation>
        </message>
        <message>
            <source>Para revisar</source>
            <translation>Per revisar</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estat</translation>
        </message>
        <message>
            <source>Hojas</source>
            <translation>Fulls</translation>
        </message>
        <message>
            <source>Duración</source>
            <translation>Durada</translation>
        </message>
        <message>
            <source>Identificación</source>
            <translation>Identificació</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::ToolsFile</name>
        <message>
            <source>«%1» no es una parte del programa.</source>
            <translation>«%1» no és una part del programa.</translation>
        </message>
        <message>
            <source>No existe el fichero %1.</source>
            <translation>No existeix el fitxer %1.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::Backup</name>
        <message>
            <source>No se encuentra el archivo de la copia.</source>
            <translation>No es troba el fitxer de la còpia.</translation>
        </message>
        <message>
            <source>No se puede leer el archivo de la copia.</source>
            <translation>No es pot llegir el fitxer de la còpia.</translation>
        </message>
        <message>
            <source> y %1 más</source>
            <translation> i %1 més</translation>
        </message>
        <message>
            <source>La copia contiene elementos que los datos de este programa nunca tienen: %1.</source>
            <translation>La còpia conté elements que les dades d'aquest programa no tenen mai: %1.</translation>
        </message>
        <message>
            <source>El archivo de la copia no se puede abrir como base de datos.</source>
            <translation>El fitxer de la còpia no es pot obrir com a base de dades.</translation>
        </message>
        <message>
            <source>El archivo no es una copia de la base de datos.</source>
            <translation>El fitxer no és una còpia de la base de dades.</translation>
        </message>
        <message>
            <source>La copia de la base de datos está dañada.</source>
            <translation>La còpia de la base de dades està malmesa.</translation>
        </message>
        <message>
            <source>La copia de la base de datos está incompleta.</source>
            <translation>La còpia de la base de dades està incompleta.</translation>
        </message>
        <message>
            <source>El archivo es una base de datos, pero no una copia de los datos de este programa.</source>
            <translation>El fitxer és una base de dades, però no una còpia de les dades d'aquest programa.</translation>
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
            <translation>taula virtual %1</translation>
        </message>
        <message>
            <source>columna no declarada %1</source>
            <translation>columna no declarada %1</translation>
        </message>
        <message>
            <source>tabla no declarada %1</source>
            <translation>taula no declarada %1</translation>
        </message>
        <message>
            <source>La base de datos no se puede restaurar.</source>
            <translation>La base de dades no es pot restaurar.</translation>
        </message>
        <message>
            <source>No hay una carpeta privada para la restauración.</source>
            <translation>No hi ha cap carpeta privada per a la restauració.</translation>
        </message>
        <message>
            <source>No se ha podido restaurar la base de datos: %1</source>
            <translation>No s'ha pogut restaurar la base de dades: %1</translation>
        </message>
        <message>
            <source>La base de datos está en uso y no se puede restaurar ahora.</source>
            <translation>La base de dades està en ús i ara no es pot restaurar.</translation>
        </message>
        <message>
            <source>No hay una carpeta privada para las herramientas de la base de datos.</source>
            <translation>No hi ha cap carpeta privada per a les eines de la base de dades.</translation>
        </message>
        <message>
            <source>No hay un archivo privado de contraseña para las herramientas de la base de datos.</source>
            <translation>No hi ha cap fitxer privat de contrasenya per a les eines de la base de dades.</translation>
        </message>
        <message>
            <source>%1 no se puede iniciar.</source>
            <translation>%1 no es pot iniciar.</translation>
        </message>
        <message>
            <source>función %1</source>
            <translation>funció %1</translation>
        </message>
        <message>
            <source>procedimiento %1</source>
            <translation>procediment %1</translation>
        </message>
        <message>
            <source>disparador de eventos %1</source>
            <translation>disparador d'esdeveniments %1</translation>
        </message>
        <message>
            <source>regla %1</source>
            <translation>regla %1</translation>
        </message>
        <message>
            <source>extensión %1</source>
            <translation>extensió %1</translation>
        </message>
        <message>
            <source>esquema %1</source>
            <translation>esquema %1</translation>
        </message>
        <message>
            <source>permiso %1</source>
            <translation>permís %1</translation>
        </message>
        <message>
            <source>objeto grande %1</source>
            <translation>objecte gran %1</translation>
        </message>
        <message>
            <source>secuencia %1</source>
            <translation>seqüència %1</translation>
        </message>
        <message>
            <source>comentario %1</source>
            <translation>comentari %1</translation>
        </message>
        <message>
            <source>tipo %1</source>
            <translation>tipus %1</translation>
        </message>
        <message>
            <source>La copia de la base de datos está incompleta o dañada.</source>
            <translation>La còpia de la base de dades està incompleta o malmesa.</translation>
        </message>
        <message>
            <source>La copia contiene una instrucción que los datos de este programa nunca tienen: %1</source>
            <translation>La còpia conté una instrucció que les dades d'aquest programa no tenen mai: %1</translation>
        </message>
        <message>
            <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
            <translation>El fitxer és una còpia d'una base de dades, però no de les dades d'aquest programa.</translation>
        </message>
        <message>
            <source>La base de datos no se puede copiar.</source>
            <translation>La base de dades no es pot copiar.</translation>
        </message>
        <message>
            <source>No se puede escribir la copia de la base de datos.</source>
            <translation>No es pot escriure la còpia de la base de dades.</translation>
        </message>
        <message>
            <source>No se ha podido completar la copia de la base de datos.</source>
            <translation>No s'ha pogut completar la còpia de la base de dades.</translation>
        </message>
        <message>
            <source>pg_dump ha fallado: %1</source>
            <translation>pg_dump ha fallat: %1</translation>
        </message>
        <message>
            <source>La copia de la base de datos no se puede poner en su sitio.</source>
            <translation>La còpia de la base de dades no es pot posar al seu lloc.</translation>
        </message>
        <message>
            <source>No hay una carpeta privada para la comprobación.</source>
            <translation>No hi ha cap carpeta privada per a la comprovació.</translation>
        </message>
        <message>
            <source>La base de datos no está conectada.</source>
            <translation>La base de dades no està connectada.</translation>
        </message>
        <message>
            <source>La base de datos no se puede restaurar dentro de una transacción.</source>
            <translation>La base de dades no es pot restaurar dins d'una transacció.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::Dataset</name>
        <message>
            <source>Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos actuales: revíselos antes de cambiarlos.</source>
            <translation>Un altre usuari ha modificat aquest registre mentre es mostrava. Ara se'n mostren les dades actuals: reviseu-les abans de canviar-les.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::KeylessDataset</name>
        <message>
            <source>Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista.</source>
            <translation>Un altre usuari ha modificat o eliminat aquest registre. Torneu a obrir la llista.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::SqlDataset</name>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>La fitxa a la qual intenteu accedir ha estat eliminada o modificada per un altre usuari. Torneu-ho a provar. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::Listado</name>
        <message>
            <source>Comparativo de Mano de Obra. </source>
            <translation>Comparatiu de Mà d'Obra. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Capítulo:</source>
            <translation>Capítol:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>TOTAL CAPÍTOL: </translation>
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
            <translation>Veure en pantalla només el capítol seleccionat</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Detalls</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Veure el detall dels treballs realitzats</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Veure el detall de treballs realitzats...</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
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
            <translation>Control d'Incentius</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Control de incentivos. </source>
            <translation>Control d'incentius. </translation>
        </message>
        <message>
            <source>Criterio de selección: </source>
            <translation>Criteri de selecció: </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation type="vanished"> Preus Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation type="vanished">€, AJ = </translation>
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
            <translation type="vanished">Operació</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation type="vanished">Hores Concedides</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation type="vanished">Hores Emprades</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation type="vanished">Incentius</translation>
        </message>
        <message>
            <source>OP </source>
            <translation type="vanished">OP </translation>
        </message>
        <message>
            <source>AY </source>
            <translation type="vanished">AJ </translation>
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
            <translation>Capítol:</translation>
        </message>
        <message>
            <source>TOTAL CAPITULO: </source>
            <translation>TOTAL CAPÍTOL: </translation>
        </message>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>TOTAL PROJECTE: </translation>
        </message>
        <message>
            <source>* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora</source>
            <translation>* Incentius = (Hores Concedides - Hores Emprades) * 0.7 * Preu hora</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresencia</name>
        <message>
            <source>Horas de Presencia</source>
            <translation>Hores de Presència</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Hores Extres</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totals</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Control de Presència</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obrer</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viatges</translation>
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
            <translation>TOTAL OBRER:</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <comment>IDS_0</comment>
            <translation>Obrer: </translation>
        </message>
        <message>
            <source>Categoría: </source>
            <comment>IDS_1</comment>
            <translation>Categoria: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresenciaProyecto</name>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>TOTAL PROJECTE:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Projecte: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresencia</name>
        <message>
            <source>Resumen de Presencia</source>
            <translation>Resum de Presència</translation>
        </message>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>TOTAL PROJECTE:</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>H. Extras</source>
            <translation>H. Extres</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viatges</translation>
        </message>
        <message>
            <source>T.Horas</source>
            <translation>T.Hores</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <translation>T.Import</translation>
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
            <translation>Projecte: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaProyecto</name>
        <message>
            <source>Obrero</source>
            <translation>Obrer</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaReferencias</name>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraConsumos</name>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparatiu de Mà d'Obra</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Previst</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dies</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Consumit</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Productivitat i Incidències</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fi?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocitat</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Hores perdudes</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Sí</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraIncidencias</name>
        <message>
            <source>Incidencias</source>
            <translation>Incidències</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>% Consumido</source>
            <translation>% Consumit</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dies</translation>
        </message>
        <message>
            <source>Productividad</source>
            <translation>Productivitat</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fi?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocitat</translation>
        </message>
        <message>
            <source>Horas perdidas</source>
            <translation>Hores perdudes</translation>
        </message>
        <message>
            <source>Si</source>
            <translation>Sí</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObImpresoPersonal</name>
        <message>
            <source>CONTROL PERSONAL</source>
            <translation>CONTROL PERSONAL</translation>
        </message>
        <message>
            <source>Control de Personal</source>
            <translation>Control de Personal</translation>
        </message>
        <message>
            <source>Categoría: ___________</source>
            <translation>Categoria: ___________</translation>
        </message>
        <message>
            <source>Trabajador: ________________________________________</source>
            <translation>Treballador: ________________________________________</translation>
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
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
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
            <translation>NreHores</translation>
        </message>
        <message>
            <source>P.Hora</source>
            <translation>P.Hora</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>H.Extras</source>
            <translation>H.Extres</translation>
        </message>
        <message>
            <source>T.Faltas</source>
            <translation>T.Faltes</translation>
        </message>
        <message>
            <source>TOTALES:</source>
            <translation>TOTALS:</translation>
        </message>
        <message>
            <source>Vº.Bº. Jefe de Obra</source>
            <translation>Vist i plau Cap d'Obra</translation>
        </message>
        <message>
            <source>Vº.Bº. Facultativo</source>
            <translation>Vist i plau Facultatiu</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaBuscar</name>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Tots els obrers &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proyectos &gt;</source>
            <translation>&lt; Tots els projectes &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las referencias &gt;</source>
            <translation>&lt; Totes les referències &gt;</translation>
        </message>
        <message>
            <source>Selección de Fichas de Presencia</source>
            <translation>Selecció de fitxes de presència</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduïu aquí els criteris de selecció que vulgueu.</translation>
        </message>
        <message>
            <source>Obrero:</source>
            <translation>Obrer:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <translation>Referència:</translation>
        </message>
        <message>
            <source>Click para seleccionar un obrero concreto</source>
            <translation>Feu clic per seleccionar un obrer concret</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Click para seleccionar una referencia concreta</source>
            <translation>Feu clic per seleccionar una referència concreta</translation>
        </message>
        <message>
            <source>Conjunto de Fichas de Presencia. Fecha Inicial y Final...</source>
            <translation>Conjunt de fitxes de presència. Data inicial i final...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>El projecte seleccionat no té un diagrama de Gantt associat.</translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto</source>
            <translation>Heu de seleccionar un projecte</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo.</source>
            <translation>Heu de triar un criteri de selecció com a mínim.</translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto: la fecha final no puede ser anterior a la inicial.</source>
            <translation>L'interval de dates no és correcte: la data final no pot ser anterior a la inicial.</translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Tots els obrers</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <translation>Obrer: </translation>
        </message>
        <message>
            <source>. Todos los proyectos</source>
            <translation>. Tots els projectes</translation>
        </message>
        <message>
            <source>. Proyecto: </source>
            <translation>. Projecte: </translation>
        </message>
        <message>
            <source>. Todas las referencias</source>
            <translation>. Totes les referències</translation>
        </message>
        <message>
            <source>. Referencia: </source>
            <translation>. Referència: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaControl</name>
        <message>
            <source>Obrero:</source>
            <translation>Obrer:</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Categoria:</translation>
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
            <translation>Nou</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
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
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Pulse este botón para modificar la ficha del obrero</source>
            <translation>Premeu aquest botó per modificar la fitxa de l'obrer</translation>
        </message>
        <message>
            <source>Ficha</source>
            <translation>Fitxa</translation>
        </message>
        <message>
            <source>Descripción de obrero y proyecto</source>
            <translation>Descripció d'obrer i projecte</translation>
        </message>
        <message>
            <source>Horas de Presencia (Diu. o Noc.)</source>
            <translation>Hores de presència (Diü. o Noc.)</translation>
        </message>
        <message>
            <source>Horas Extras (Lab. o Fest.)</source>
            <translation>Hores extres (Lab. o Fest.)</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viatges</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totals</translation>
        </message>
        <message>
            <source>Faltas de asistencia</source>
            <translation>Faltes d'assistència</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacions</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obrer</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>Ent./Sort. AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>Ent./Sort. PM</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Núm. hores</translation>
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
            <translation>Import</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Sort. HE</translation>
        </message>
        <message>
            <source>L/F</source>
            <translation>L/F</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. hores</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. import</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipus</translation>
        </message>
        <message>
            <source>Totales:</source>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Todos los obreros. Todos los proyectos. Todas las referencias.</source>
            <translation>Tots els obrers. Tots els projectes. Totes les referències.</translation>
        </message>
        <message>
            <source>Control de Presencia. De %1 a %2. %3</source>
            <translation>Control de Presència. De %1 a %2. %3</translation>
        </message>
        <message>
            <source>No existen fichas de presencia para modificar en el archivo.</source>
            <translation>No hi ha fitxes de presència per modificar a l'arxiu.</translation>
        </message>
        <message>
            <source>Quiere borrar la ficha de presencia seleccionada?</source>
            <translation>Voleu esborrar la fitxa de presència seleccionada?</translation>
        </message>
        <message>
            <source>No se ha podido borrar la ficha de presencia: %1</source>
            <translation>No s'ha pogut esborrar la fitxa de presència: %1</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <translation>La llista de resultats és buida. No hi ha res a imprimir.</translation>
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
            <translation>Malaltia</translation>
        </message>
        <message>
            <source>Festividad</source>
            <translation>Festivitat</translation>
        </message>
        <message>
            <source>Justificada</source>
            <translation>Justificada</translation>
        </message>
        <message>
            <source>Sin justificar</source>
            <translation>Sense justificar</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obrer</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Horas Presencia</source>
            <translation>Hores presència</translation>
        </message>
        <message>
            <source>Ent./Sal. AM</source>
            <translation>Ent./Sort. AM</translation>
        </message>
        <message>
            <source>Ent./Sal. PM</source>
            <translation>Ent./Sort. PM</translation>
        </message>
        <message>
            <source>Diu. / Noc.</source>
            <translation>Diü. / Noc.</translation>
        </message>
        <message>
            <source>Nº Horas</source>
            <translation>Núm. hores</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Preu hora</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Hores extres</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Sort. HE</translation>
        </message>
        <message>
            <source>Lab. / Fest.</source>
            <translation>Lab. / Fest.</translation>
        </message>
        <message>
            <source>Nº H. Extras</source>
            <translation>Núm. H. extres</translation>
        </message>
        <message>
            <source>P. H. Extra</source>
            <translation>P. H. extra</translation>
        </message>
        <message>
            <source>Desplazamientos y viajes</source>
            <translation>Desplaçaments i viatges</translation>
        </message>
        <message>
            <source>Nº H. Viajes</source>
            <translation>Núm. H. viatges</translation>
        </message>
        <message>
            <source>Absentismo</source>
            <translation>Absentisme</translation>
        </message>
        <message>
            <source>Tipo de Falta</source>
            <translation>Tipus de falta</translation>
        </message>
        <message>
            <source>Nº H. Falta</source>
            <translation>Núm. H. falta</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacions</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de presencia del obrero</source>
            <translation>Escriviu aquí la informació sobre la fitxa de presència de l'obrer</translation>
        </message>
        <message>
            <source>Seleccionar obrero</source>
            <translation>Seleccionar obrer</translation>
        </message>
        <message>
            <source>Seleccionar proyecto</source>
            <translation>Seleccionar projecte</translation>
        </message>
        <message>
            <source>Seleccionar referencia</source>
            <translation>Seleccionar referència</translation>
        </message>
        <message>
            <source>Ficha de presencia creada</source>
            <translation>Fitxa de presència creada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Creando Fichas de Presencia...</source>
            <translation>Creant fitxes de presència...</translation>
        </message>
        <message>
            <source>Editando Ficha de Presencia...</source>
            <translation>Editant fitxa de presència...</translation>
        </message>
        <message>
            <source>Consultando Ficha de Presencia...</source>
            <translation>Consultant fitxa de presència...</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>El projecte seleccionat no té un diagrama de Gantt associat.</translation>
        </message>
        <message>
            <source>Debe indicar los datos de obrero, proyecto y referencia de proyecto.</source>
            <translation>Heu d'indicar les dades d'obrer, projecte i referència de projecte.</translation>
        </message>
        <message>
            <source>Como mínimo, una de las cifras de horas debe tener un valor superior a cero.</source>
            <translation>Com a mínim, una de les xifres d'hores ha de tenir un valor superior a zero.</translation>
        </message>
        <message>
            <source>Los datos de horas no permiten valores negativos.</source>
            <translation>Les dades d'hores no permeten valors negatius.</translation>
        </message>
        <message>
            <source>El valor del precio hora debe ser mayor o igual a cero.</source>
            <translation>El valor del preu hora ha de ser més gran o igual a zero.</translation>
        </message>
        <message>
            <source>Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.</source>
            <translation>Ja existeix una fitxa de presència amb aquestes dades de data, obrer, projecte i referència.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha de presencia: %1</source>
            <translation>No s'ha pogut desar la fitxa de presència: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaIncentivos</name>
        <message>
            <source>Preparando cifras de incentivos... </source>
            <translation>Preparant xifres d'incentius... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los incentivos. </source>
            <translation>El projecte actual no té un diagrama de Gantt associat. Cal generar-lo abans de poder analitzar els incentius. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Només podeu seleccionar els projectes que tinguin un diagrama de Gantt associat. </translation>
        </message>
        <message>
            <source>Control de incentivos. Todos los capítulos. </source>
            <translation>Control d'incentius. Tots els capítols. </translation>
        </message>
        <message>
            <source>Control de incentivos. Capítulo: </source>
            <translation>Control d'incentius. Capítol: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>No hi ha tasques de les quals veure el detall de treballs realitzats. </translation>
        </message>
        <message>
            <source>Precios hora: </source>
            <translation>Preus hora: </translation>
        </message>
        <message>
            <source>OP = </source>
            <translation>OP = </translation>
        </message>
        <message>
            <source>AY = </source>
            <translation>AJ = </translation>
        </message>
        <message>
            <source>PE = </source>
            <translation>PE = </translation>
        </message>
        <message>
            <source>Incentivo = Horas ahorradas * 0.7 * Precio Hora</source>
            <translation>Incentiu = Hores estalviades * 0.7 * Preu Hora</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Hores Concedides</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hores Emprades</translation>
        </message>
        <message>
            <source>Horas Ahorradas</source>
            <translation>Hores Estalviades</translation>
        </message>
        <message>
            <source>Incentivos</source>
            <translation>Incentius</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AJ</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Hores</translation>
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
            <translation>Llistats de Presència</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioneu el llistat que vulgueu visualitzar</translation>
        </message>
        <message>
            <source>Control de Presencia por Obrero</source>
            <translation>Control de Presència per Obrer</translation>
        </message>
        <message>
            <source>Control de Presencia por Proyecto</source>
            <translation>Control de Presència per Projecte</translation>
        </message>
        <message>
            <source>Resumen por Proyecto</source>
            <translation>Resum per Projecte</translation>
        </message>
        <message>
            <source>Resumen por Referencias</source>
            <translation>Resum per Referències</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opcions:</translation>
        </message>
        <message>
            <source>Semanal</source>
            <comment>IDS_8</comment>
            <translation>Setmanal</translation>
        </message>
        <message>
            <source>Quincenal</source>
            <comment>IDS_18</comment>
            <translation>Quinzenal</translation>
        </message>
        <message>
            <source>Mensual</source>
            <comment>IDS_13</comment>
            <translation>Mensual</translation>
        </message>
        <message>
            <source>Referencias</source>
            <comment>IDS_31</comment>
            <translation>Referències</translation>
        </message>
        <message>
            <source>Imprimir Observaciones</source>
            <translation>Imprimir Observacions</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Control de Presencia.</source>
            <comment>IDS_6</comment>
            <translation>Control de Presència.</translation>
        </message>
        <message>
            <source>Criterio de selección:</source>
            <comment>IDS_7</comment>
            <translation>Criteri de selecció:</translation>
        </message>
        <message>
            <source>Semana:</source>
            <comment>IDS_9</comment>
            <translation>Setmana:</translation>
        </message>
        <message>
            <source>Total Semana:</source>
            <comment>IDS_12</comment>
            <translation>Total Setmana:</translation>
        </message>
        <message>
            <source>Quincena:</source>
            <comment>IDS_19</comment>
            <translation>Quinzena:</translation>
        </message>
        <message>
            <source>Total Quincena:</source>
            <comment>IDS_22</comment>
            <translation>Total Quinzena:</translation>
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
            <translation>Referència:</translation>
        </message>
        <message>
            <source>Total Referencia:</source>
            <comment>IDS_34</comment>
            <translation>Total Referència:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObra</name>
        <message>
            <source>Obteniendo cifras de Mano de Obra... </source>
            <translation>Obtenint xifres de Mà d'Obra... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. </source>
            <translation>El projecte actual no té un diagrama de Gantt associat. </translation>
        </message>
        <message>
            <source>Debe generarlo antes de poder analizar la Mano de Obra. </source>
            <translation>Cal generar-lo abans de poder analitzar la Mà d'Obra. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Només podeu seleccionar els projectes que tinguin un diagrama de Gantt associat. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Todos los capítulos. </source>
            <translation>Comparatiu de Mà d'Obra. Tots els capítols. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Capítulo: </source>
            <translation>Comparatiu de Mà d'Obra. Capítol: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>No hi ha tasques de les quals veure el detall de treballs realitzats. </translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidències</translation>
        </message>
        <message>
            <source>Haga click aquí para ver o modificar incidencias y/o el estado del capítulo</source>
            <translation>Feu clic aquí per veure o modificar incidències i/o l'estat del capítol</translation>
        </message>
        <message>
            <source>Horas y Días Previstos</source>
            <translation>Hores i Dies Previstos</translation>
        </message>
        <message>
            <source>Horas y Días Empleados</source>
            <translation>Hores i Dies Emprats</translation>
        </message>
        <message>
            <source>Tiempo Consumido</source>
            <translation>Temps Consumit</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Productivitat i Incidències</translation>
        </message>
        <message>
            <source>OP</source>
            <translation>OP</translation>
        </message>
        <message>
            <source>AY</source>
            <translation>AJ</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>PE</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Hores</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dies</translation>
        </message>
        <message>
            <source>% Horas</source>
            <translation>% Hores</translation>
        </message>
        <message>
            <source>% Días</source>
            <translation>% Dies</translation>
        </message>
        <message>
            <source>Finalizado?</source>
            <translation>Finalitzat?</translation>
        </message>
        <message>
            <source>Velocidad</source>
            <translation>Velocitat</translation>
        </message>
        <message>
            <source>T. Perdidas</source>
            <translation>T. Perdudes</translation>
        </message>
        <message>
            <source>Velocidad de trabajo: Muy Buena (v &gt;= 85 color verde), Buena (85 &gt; v &gt;= 75 amarillo), Deficiente (75 &gt; v rojo)</source>
            <translation>Velocitat de treball: Molt Bona (v &gt;= 85 color verd), Bona (85 &gt; v &gt;= 75 groc), Deficient (75 &gt; v vermell)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraFicha</name>
        <message>
            <source>Editando incidencias y estado de finalización... </source>
            <translation>Editant incidències i estat de finalització... </translation>
        </message>
        <message>
            <source>Consultando incidencias y estado de finalización... </source>
            <translation>Consultant incidències i estat de finalització... </translation>
        </message>
        <message>
            <source>Escriba aquí la información relacionada con las incidencias</source>
            <translation>Escriviu aquí la informació relacionada amb les incidències</translation>
        </message>
        <message>
            <source>Nº de Horas</source>
            <translation>Nre. d'Hores</translation>
        </message>
        <message>
            <source>Absentismo (ABS)</source>
            <translation>Absentisme (ABS)</translation>
        </message>
        <message>
            <source>Paro por falta de material (PFM)</source>
            <translation>Aturada per falta de material (PFM)</translation>
        </message>
        <message>
            <source>Cambios de unidad de trabajo (CUT)</source>
            <translation>Canvis d'unitat de treball (CUT)</translation>
        </message>
        <message>
            <source>Esperas de asignación de trabajo (EAT)</source>
            <translation>Esperes d'assignació de treball (EAT)</translation>
        </message>
        <message>
            <source>Falta de suministro eléctrico (FSE)</source>
            <translation>Falta de subministrament elèctric (FSE)</translation>
        </message>
        <message>
            <source>Paro por inclemencias del tiempo (PIT)</source>
            <translation>Aturada per inclemències del temps (PIT)</translation>
        </message>
        <message>
            <source>Total Horas Perdidas</source>
            <translation>Total Hores Perdudes</translation>
        </message>
        <message>
            <source>Tarea Finalizada</source>
            <translation>Tasca Finalitzada</translation>
        </message>
        <message>
            <source>Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v &lt; 75).</source>
            <translation>Marcar una tasca com a finalitzada en dona la velocitat de treball, que diu si el rendiment de la mà d'obra és bo (v = 100), normal (v = 75) o deficient (v &lt; 75).</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Tarea no localizada. No se pueden mostrar las incidencias. </source>
            <translation>Tasca no localitzada. No es poden mostrar les incidències. </translation>
        </message>
        <message>
            <source>No puede indicar valores negativos en ninguno de los apartados. </source>
            <translation>No podeu indicar valors negatius en cap dels apartats. </translation>
        </message>
        <message>
            <source>No se han podido guardar las incidencias: %1</source>
            <translation>No s'han pogut desar les incidències: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraListados</name>
        <message>
            <source>Listados de Comparativo de Mano de Obra</source>
            <translation>Llistats de Comparatiu de Mà d'Obra</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioneu el llistat que vulgueu visualitzar</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparatiu de Mà d'Obra</translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidències</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::gantt::TimeBar</name>
        <message>
            <source>Años y meses.</source>
            <translation>Anys i mesos.</translation>
        </message>
        <message>
            <source>Meses y semanas.</source>
            <translation>Mesos i setmanes.</translation>
        </message>
        <message>
            <source>Meses y dias.</source>
            <translation>Mesos i dies.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::i18n::Language</name>
        <message>
            <source>Castellano</source>
            <translation>Castellà</translation>
        </message>
        <message>
            <source>Catalán</source>
            <translation>Català</translation>
        </message>
        <message>
            <source>Gallego</source>
            <translation>Gallec</translation>
        </message>
        <message>
            <source>Euskera</source>
            <translation>Basc</translation>
        </message>
        <message>
            <source>Portugués</source>
            <translation>Portuguès</translation>
        </message>
        <message>
            <source>Inglés</source>
            <translation>Anglès</translation>
        </message>
    </context>
    <context>
        <name>kuvo::office::DataPacket</name>
        <message>
            <source>está vacío</source>
            <translation>és buit</translation>
        </message>
        <message>
            <source>no contiene ningún elemento</source>
            <translation>no conté cap element</translation>
        </message>
        <message>
            <source>no es un paquete de datos (el elemento raíz es «%1»)</source>
            <translation>no és un paquet de dades (l'element arrel és «%1»)</translation>
        </message>
        <message>
            <source>las filas llegan antes que la lista de campos</source>
            <translation>les files arriben abans que la llista de camps</translation>
        </message>
        <message>
            <source>no tiene la sección METADATA con la lista de campos</source>
            <translation>no té la secció METADATA amb la llista de camps</translation>
        </message>
        <message>
            <source>El paquete de datos</source>
            <translation>El paquet de dades</translation>
        </message>
        <message>
            <source>, línea %1</source>
            <translation>, línia %1</translation>
        </message>
        <message>
            <source>un campo no tiene nombre (attrname)</source>
            <translation>un camp no té nom (attrname)</translation>
        </message>
        <message>
            <source>la lista de campos está vacía</source>
            <translation>la llista de camps és buida</translation>
        </message>
        <message>
            <source>fila %1, campo «%2»: «%3» no es un valor de tipo %4</source>
            <translation>fila %1, camp «%2»: «%3» no és un valor de tipus %4</translation>
        </message>
        <message>
            <source>No se encuentra el archivo «%1».</source>
            <translation>No es troba el fitxer «%1».</translation>
        </message>
        <message>
            <source>No se puede abrir el archivo «%1»: %2.</source>
            <translation>No es pot obrir el fitxer «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>No es pot escriure el fitxer «%1»: %2.</translation>
        </message>
        <message>
            <source>una fila no está bien formada</source>
            <translation>una fila no està ben formada</translation>
        </message>
    </context>
    <context>
        <name>kuvo::office::Workbook</name>
        <message>
            <source>El libro «%1» tiene más de %2 celdas: no se puede leer.</source>
            <translation>El llibre «%1» té més de %2 cel·les: no es pot llegir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::GeneracionPlan</name>
        <message>
            <source>Duración mínima de la OBRA</source>
            <translation>Durada mínima de l'OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <translation>Durada prevista de l'OBRA</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <translation>Durada màxima de l'OBRA</translation>
        </message>
        <message>
            <source>Debe indicar un nº de obreros o un nº de días y calcular la planificación</source>
            <translation>Ha d'indicar un nº d'obrers o un nº de dies i calcular la planificació</translation>
        </message>
        <message>
            <source>antes de visualizar el gráfico de las tareas a realizar. </source>
            <translation>abans de visualitzar el gràfic de les tasques a realitzar. </translation>
        </message>
        <message>
            <source>Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? </source>
            <translation>Ja existeix un diagrama de gantt d'aquest projecte. Vol generar-lo de nou? </translation>
        </message>
        <message>
            <source>Generando diagrama de Gantt...</source>
            <translation>Generant diagrama de Gantt...</translation>
        </message>
        <message>
            <source>No se ha podido generar el planning; el planning anterior se conserva.</source>
            <translation>No s'ha pogut generar el planning; es conserva el planning anterior.</translation>
        </message>
        <message>
            <source>El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos filas (capítulos o unidades de obra) y genérelo de nuevo.</source>
            <translation>El planning necessitaria %1 tasques i un planning admet com a màxim %2. Mostri un nivell amb menys files (capítols o unitats d'obra) i generi'l de nou.</translation>
        </message>
        <message>
            <source>Este capítulo no está contemplado. </source>
            <translation>Aquest capítol no està contemplat. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDesplazarCapUObra</name>
        <message>
            <source>Nueva fecha de inicio de capítulo o unidad de obra</source>
            <translation>Nova data d'inici de capítol o unitat d'obra</translation>
        </message>
        <message>
            <source>Seleccione una nueva fecha de inicio </source>
            <translation>Seleccioneu una nova data d'inici </translation>
        </message>
        <message>
            <source>Nueva fecha de inicio:</source>
            <translation>Nova data d'inici:</translation>
        </message>
        <message>
            <source>Desplazar todos los capítulos con fecha de inicio igual o mayor</source>
            <translation>Desplaçar tots els capítols amb data d'inici igual o posterior</translation>
        </message>
        <message>
            <source>Con esta opción, el proceso recalculará también la fecha de inicio de</source>
            <translation>Amb aquesta opció, el procés recalcularà també la data d'inici de</translation>
        </message>
        <message>
            <source>todas las tareas posteriores a la que se le aplica el cambio de fecha.</source>
            <translation>totes les tasques posteriors a la que rep el canvi de data.</translation>
        </message>
        <message>
            <source>NO desplazar los capítulos con fecha de inicio igual o mayor</source>
            <translation>NO desplaçar els capítols amb data d'inici igual o posterior</translation>
        </message>
        <message>
            <source>Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que</source>
            <translation>Només es canviarà la data d'inici del capítol o unitat d'obra que</translation>
        </message>
        <message>
            <source>ha seleccionado.</source>
            <translation>heu seleccionat.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDiagramaGantt</name>
        <message>
            <source>Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. </source>
            <comment>IDS_288</comment>
            <translation>Les línies de durada es modifiquen automàticament. No les pot modificar manualment. </translation>
        </message>
        <message>
            <source>ID: </source>
            <translation>ID: </translation>
        </message>
        <message>
            <source>Inicio: </source>
            <comment>IDS_90</comment>
            <translation>Inici: </translation>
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
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Escala:</source>
            <translation>Escala:</translation>
        </message>
        <message>
            <source>Cambiar la fecha de inicio del proyecto</source>
            <translation>Canviar la data d'inici del projecte</translation>
        </message>
        <message>
            <source>Desplazar en el tiempo un capítulo completo</source>
            <translation>Desplaçar en el temps un capítol complet</translation>
        </message>
        <message>
            <source>Ver solamente el capitulo seleccionado</source>
            <translation>Veure només el capítol seleccionat</translation>
        </message>
        <message>
            <source>Mostrar información de recursos humanos</source>
            <translation>Mostrar informació de recursos humans</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Veure el detall dels treballs realitzats</translation>
        </message>
        <message>
            <source>Personalizar la escala temporal de visualización del diagrama de Gantt</source>
            <translation>Personalitzar l'escala temporal de visualització del diagrama de Gantt</translation>
        </message>
        <message>
            <source>Definida por el usuario.</source>
            <translation>Definida per l'usuari.</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_61</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Capítulos</source>
            <comment>IDS_300</comment>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <comment>IDS_301</comment>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <comment>IDS_302</comment>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_54</comment>
            <translation>Presència Any %1 Hores = %2 Hores x 365 Dies Naturals</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_55</comment>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>El nº de proyecto no puede ser cero.</source>
            <comment>IDS_57</comment>
            <translation>El nº de projecte no pot ser zero.</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <comment>IDS_98</comment>
            <translation>Durada màxima de l'OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <comment>IDS_97</comment>
            <translation>Durada prevista de l'OBRA</translation>
        </message>
        <message>
            <source>Duración mínima de la OBRA</source>
            <comment>IDS_96</comment>
            <translation>Durada mínima de l'OBRA</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Dias prev.</source>
            <translation>Dies prev.</translation>
        </message>
        <message>
            <source>Inicio</source>
            <translation>Inici</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Final</translation>
        </message>
        <message>
            <source>Dias reales</source>
            <translation>Dies reals</translation>
        </message>
        <message>
            <source>El filtrado puede hacerse sólo sobre tareas con desglose asociado.</source>
            <comment>IDS_212</comment>
            <translation>El filtratge només es pot fer sobre tasques amb desglossament associat.</translation>
        </message>
        <message>
            <source>Sólo puede filtrar por capítulos. </source>
            <comment>IDS_213</comment>
            <translation>Només pot filtrar per capítols. </translation>
        </message>
        <message>
            <source>Nº Op</source>
            <translation>Nº Of</translation>
        </message>
        <message>
            <source>Nº Ay</source>
            <translation>Nº Aj</translation>
        </message>
        <message>
            <source>Nº Pe</source>
            <translation>Nº Pe</translation>
        </message>
        <message>
            <source>La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.</source>
            <comment>IDS_176</comment>
            <translation>La tasca seleccionada la pot desplaçar directament sobre el gràfic o la llista de dades.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <comment>IDS_242</comment>
            <translation>Només pot seleccionar els projectes que tinguin un diagrama de Gantt associat. </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <comment>IDS_156</comment>
            <translation>No hi ha tasques de les quals veure el detall de treballs realitzats. </translation>
        </message>
        <message>
            <source>La fecha final debe ser superior a la inicial. </source>
            <comment>IDS_120</comment>
            <translation>La data final ha de ser posterior a la inicial. </translation>
        </message>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_130</comment>
            <translation>"Any" yyyy</translation>
        </message>
        <message>
            <source>Unidad de obra: </source>
            <comment>IDS_177</comment>
            <translation>Unitat d'obra: </translation>
        </message>
        <message>
            <source>Capítulo: </source>
            <comment>IDS_179</comment>
            <translation>Capítol: </translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial de la Unidad de Obra</source>
            <comment>IDS_178</comment>
            <translation>Seleccioneu la data inicial de la Unitat d'Obra</translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial del Capítulo</source>
            <comment>IDS_180</comment>
            <translation>Seleccioneu la data inicial del Capítol</translation>
        </message>
        <message>
            <source>Nueva fecha de inicio de proyecto. </source>
            <comment>IDS_169</comment>
            <translation>Nova data d'inici de projecte. </translation>
        </message>
        <message>
            <source>, </source>
            <comment>IDS_165</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Veure el detall de treballs realitzats...</translation>
        </message>
        <message>
            <source>Sólo lectura: el diagrama está en uso en otro puesto.</source>
            <translation>Només lectura: el diagrama està en ús en un altre lloc.</translation>
        </message>
        <message>
            <source>Sólo lectura: con la vista «%1» no se pueden modificar las tareas.</source>
            <translation>Només lectura: amb la vista «%1» no es poden modificar les tasques.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormEscalaTemporal</name>
        <message>
            <source>"Año" yyyy</source>
            <comment>IDS_0</comment>
            <translation>"Any" yyyy</translation>
        </message>
        <message>
            <source>Escala temporal</source>
            <translation>Escala temporal</translation>
        </message>
        <message>
            <source>Seleccione la escala temporal deseada</source>
            <translation>Seleccioneu l'escala temporal desitjada</translation>
        </message>
        <message>
            <source>Mostrar por:</source>
            <translation>Mostrar per:</translation>
        </message>
        <message>
            <source>y por:</source>
            <translation>i per:</translation>
        </message>
        <message>
            <source>Anchura:</source>
            <translation>Amplada:</translation>
        </message>
        <message>
            <source>Ejemplo:</source>
            <translation>Exemple:</translation>
        </message>
        <message>
            <source>Años</source>
            <translation>Anys</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Mesos</translation>
        </message>
        <message>
            <source>Semanas</source>
            <translation>Setmanes</translation>
        </message>
        <message>
            <source>Dias</source>
            <translation>Dies</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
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
            <translation>Impressora</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Còpies</translation>
        </message>
        <message>
            <source>Intervalo de páginas</source>
            <translation>Interval de pàgines</translation>
        </message>
        <message>
            <source>Número de páginas</source>
            <translation>Nombre de pàgines</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Propietats</translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propietats</translation>
        </message>
        <message>
            <source>Número de copias:</source>
            <translation>Nombre de còpies:</translation>
        </message>
        <message>
            <source>Intercalar</source>
            <translation>Intercalar</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>Totes</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Pàgines:</translation>
        </message>
        <message>
            <source>Por ejemplo: 1-3, 5</source>
            <translation>Per exemple: 1-3, 5</translation>
        </message>
        <message>
            <source>Lista</source>
            <translation>Llista</translation>
        </message>
        <message>
            <source>Gantt</source>
            <translation>Gantt</translation>
        </message>
        <message>
            <source>A lo ancho:</source>
            <translation>D'amplada:</translation>
        </message>
        <message>
            <source>A lo alto:</source>
            <translation>D'alçada:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Vista previa...</source>
            <translation>Visualització prèvia...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>El intervalo de páginas no es válido: indique páginas de la 1 a la %1, como 1-3, 5.</source>
            <translation>L'interval de pàgines no és vàlid: indiqueu pàgines de l'1 a la %1, com ara 1-3, 5.</translation>
        </message>
        <message>
            <source>Preparando listado...</source>
            <comment>IDS_0</comment>
            <translation>Preparant llistat...</translation>
        </message>
        <message>
            <source>No se ha podido imprimir: %1</source>
            <translation>No s'ha pogut imprimir: %1</translation>
        </message>
        <message>
            <source>Fichero PDF</source>
            <translation>Fitxer PDF</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Desa com a</translation>
        </message>
        <message>
            <source>Documentos Acrobat Reader (pdf)</source>
            <translation>Documents Acrobat Reader (pdf)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormPresenciaTrabajos</name>
        <message>
            <source>Fichas de Presencia de los Trabajos Realizados...</source>
            <translation>Fitxes de Presència dels Treballs Realitzats...</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Hores Emprades</translation>
        </message>
        <message>
            <source>Fichas de presencia de los trabajos realizados</source>
            <translation>Fitxes de presència dels treballs realitzats</translation>
        </message>
        <message>
            <source>Comparativa de los tiempos previstos y reales</source>
            <translation>Comparativa dels temps previstos i reals</translation>
        </message>
        <message>
            <source>Previsto</source>
            <translation>Previst</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>Desviación</source>
            <translation>Desviació</translation>
        </message>
        <message>
            <source>Fecha Inicio:</source>
            <translation>Data Inici:</translation>
        </message>
        <message>
            <source>Fecha Final:</source>
            <translation>Data Final:</translation>
        </message>
        <message>
            <source>TOTAL DÍAS:</source>
            <translation>TOTAL DIES:</translation>
        </message>
        <message>
            <source>Horas Totales de Operario:</source>
            <translation>Hores Totals d'Operari:</translation>
        </message>
        <message>
            <source>Horas Totales de Ayudante:</source>
            <translation>Hores Totals d'Ajudant:</translation>
        </message>
        <message>
            <source>Horas Totales de Peón:</source>
            <translation>Hores Totals de Peó:</translation>
        </message>
        <message>
            <source>TOTAL HORAS:</source>
            <translation>TOTAL HORES:</translation>
        </message>
        <message>
            <source>Todas las fichas</source>
            <translation>Totes les fitxes</translation>
        </message>
        <message>
            <source>Horas de Operario</source>
            <translation>Hores d'Operari</translation>
        </message>
        <message>
            <source>Horas de Ayudante</source>
            <translation>Hores d'Ajudant</translation>
        </message>
        <message>
            <source>Horas de Peón</source>
            <translation>Hores de Peó</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Obrer</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Hores</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tanca</translation>
        </message>
        <message>
            <source> días</source>
            <comment>IDS_1</comment>
            <translation> dies</translation>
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
            <translation>Data d'Inici del Projecte:</translation>
        </message>
        <message>
            <source>Planificación Automática</source>
            <translation>Planificació Automàtica</translation>
        </message>
        <message>
            <source>Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo predecesor, según el orden habitual de ejecución de la obra.</source>
            <translation>Cada capítol comença quan ha transcorregut la part indicada del seu capítol predecessor, segons l'ordre habitual d'execució de l'obra.</translation>
        </message>
        <message>
            <source>Planificación Lineal</source>
            <translation>Planificació Lineal</translation>
        </message>
        <message>
            <source>Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto.</source>
            <translation>Els capítols s'executen l'un darrere l'altre, en l'ordre del pressupost.</translation>
        </message>
        <message>
            <source>Planificación Manual</source>
            <translation>Planificació Manual</translation>
        </message>
        <message>
            <source>Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el diagrama de Gantt.</source>
            <translation>Tots els capítols comencen el dia d'inici del projecte; després s'ajusten al diagrama de Gantt.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacionRapido</name>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Seleccione el tipo de planificación deseado</source>
            <translation>Seleccioneu el tipus de planificació desitjat</translation>
        </message>
        <message>
            <source>Capítulo USUARIO</source>
            <translation>Capítol USUARI</translation>
        </message>
        <message>
            <source>Capítulo KUVO</source>
            <translation>Capítol KUVO</translation>
        </message>
        <message>
            <source>&lt;Seleccione el capítulo KUVO asociado&gt;</source>
            <comment>IDS_0</comment>
            <translation>&lt;Seleccioneu el capítol KUVO associat&gt;</translation>
        </message>
        <message>
            <source>Debe indicar la relación para todos los capítulos. </source>
            <comment>IDS_1</comment>
            <translation>Heu d'indicar la relació per a tots els capítols. </translation>
        </message>
        <message>
            <source>Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos seleccionar esta opción.</source>
            <translation>Amb aquesta opció, KUVO farà la planificació automàticament a partir d'un sistema de prioritats i precedències preestablertes entre capítols. Si teniu la possibilitat d'augmentar la plantilla d'obrers, en funció dels encavalcaments dels diferents treballs a fer, us recomanem seleccionar aquesta opció.</translation>
        </message>
        <message>
            <source>Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la nomenclatura propia de KUVO.</source>
            <translation>Per executar aquest tipus de planificació cal associar cada capítol definit per vós amb la nomenclatura pròpia de KUVO.</translation>
        </message>
        <message>
            <source>Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la opción recomendada.</source>
            <translation>Si el projecte es farà sense possibilitat de variacions de plantilla, aquesta és l'opció recomanada.</translation>
        </message>
        <message>
            <source>Si quiere establecer el orden de ejecución de las tareas personalmente, puede realizarlo mediante esta opción.</source>
            <translation>Si voleu establir personalment l'ordre d'execució de les tasques, podeu fer-ho amb aquesta opció.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TSelectPreuMobraForm</name>
        <message>
            <source>Precios de Mano de Obra</source>
            <translation>Preus de Mà d'Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduïu aquí la informació per al càlcul del preu hora cost del projecte.</translation>
        </message>
        <message>
            <source>Precio Hora Operario</source>
            <translation>Preu Hora Operari</translation>
        </message>
        <message>
            <source>Precio Hora Ayudante</source>
            <translation>Preu Hora Ajudant</translation>
        </message>
        <message>
            <source>Precio Hora Peón</source>
            <translation>Preu Hora Peó</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>El precio por hora no puede ser negativo.</source>
            <translation>El preu per hora no pot ser negatiu.</translation>
        </message>
        <message>
            <source>Si no introduce precios para cada tipo de obrero, Kuvo NO podrá </source>
            <translation>Si no introduïu preus per a cada tipus d'obrer, Kuvo NO podrà </translation>
        </message>
        <message>
            <source>calcular valores estimativos de la planificación.</source>
            <translation>calcular valors estimatius de la planificació.</translation>
        </message>
        <message>
            <source>¿Quiere utilizar estos precios?</source>
            <translation>Voleu utilitzar aquests preus?</translation>
        </message>
        <message>
            <source>No se han podido pasar los precios a las líneas del presupuesto; el presupuesto no ha cambiado.</source>
            <translation>No s'han pogut passar els preus a les línies del pressupost; el pressupost no ha canviat.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanificacion</name>
        <message>
            <source>Planificación, Recursos Humanos y Contratación</source>
            <translation>Planificació, Recursos Humans i Contractació</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unitats Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filtre</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Activar / Desactivar Filtre</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Generar Planning</source>
            <translation>Generar Planning</translation>
        </message>
        <message>
            <source>Genera y muestra en pantalla el gráfico de planificación asociado</source>
            <translation>Genera i mostra en pantalla el gràfic de planificació associat</translation>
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
            <translation>Operació</translation>
        </message>
        <message>
            <source>Tiempo en </source>
            <comment>IDS_97</comment>
            <translation>Temps en </translation>
        </message>
        <message>
            <source>Días Corregidos a Velocidad 75 y 100</source>
            <translation>Dies Corregits a Velocitat 75 i 100</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 75</source>
            <translation>Nº Obrers Velocitat 75</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 100</source>
            <translation>Nº Obrers Velocitat 100</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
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
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planificació</translation>
        </message>
        <message>
            <source>Planificar por Categorías</source>
            <translation>Planificar per Categories</translation>
        </message>
        <message>
            <source>Planificar por nº Obreros:</source>
            <translation>Planificar per nº Obrers:</translation>
        </message>
        <message>
            <source>Planificar por Días:</source>
            <translation>Planificar per Dies:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Calcular por Categoria</source>
            <translation>Calcular per Categoria</translation>
        </message>
        <message>
            <source>Calcular por Nº de Obreros</source>
            <translation>Calcular per Nº d'Obrers</translation>
        </message>
        <message>
            <source>Calcular por Total Días</source>
            <translation>Calcular per Total Dies</translation>
        </message>
        <message>
            <source>Contratación de Obreros según la Velocidad de Trabajo</source>
            <translation>Contractació d'Obrers segons la Velocitat de Treball</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 75</source>
            <translation>Nº d'obrers Vel. 75</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 100</source>
            <translation>Nº d'obrers Vel. 100</translation>
        </message>
        <message>
            <source>Días V75 / V100</source>
            <translation>Dies V75 / V100</translation>
        </message>
        <message>
            <source>Mostrando Planificación...</source>
            <comment>IDS_98</comment>
            <translation>Mostrant Planificació...</translation>
        </message>
        <message>
            <source>Días proyecto: %1</source>
            <translation>Dies projecte: %1</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_0</comment>
            <translation>Presència Any %1 Hores = %2 Hores x 365 Dies Naturals</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_332</comment>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad </source>
            <comment>IDS_456</comment>
            <translation>Els temps concedits (T.M.L.) a velocitat 75 i òptims a velocitat </translation>
        </message>
        <message>
            <source>100 se han establecido según el método BEDAUX (Horas centesimal).</source>
            <comment>IDS_457</comment>
            <translation>100 s'han establert segons el mètode BEDAUX (Hores centesimals).</translation>
        </message>
        <message>
            <source>Imprimir Planificación</source>
            <comment>IDS_445</comment>
            <translation>Imprimir Planificació</translation>
        </message>
        <message>
            <source>Imprimir Recursos Humanos</source>
            <comment>IDS_446</comment>
            <translation>Imprimir Recursos Humans</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_447</comment>
            <translation>Text Abreujat</translation>
        </message>
        <message>
            <source>Recursos Humanos</source>
            <comment>IDS_449</comment>
            <translation>Recursos Humans</translation>
        </message>
        <message>
            <source>Planificación</source>
            <comment>IDS_448</comment>
            <translation>Planificació</translation>
        </message>
        <message>
            <source>       Días Corregidos a Velocidad 75 y 100</source>
            <comment>IDS_413</comment>
            <translation>       Dies Corregits a Velocitat 75 i 100</translation>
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
            <translation>          Nº Obrers Velocitat 75</translation>
        </message>
        <message>
            <source>         Nº Obreros Velocidad 100</source>
            <comment>IDS_366</comment>
            <translation>         Nº Obrers Velocitat 100</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_359</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.</source>
            <translation>No s'han pogut calcular les quadrilles; el pressupost no ha canviat.</translation>
        </message>
        <message>
            <source>Plantilla </source>
            <comment>IDS_451</comment>
            <translation>Plantilla </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanigRapidForm</name>
        <message>
            <source>Precios/Hora Obreros</source>
            <translation>Preus/Hora Obrers</translation>
        </message>
        <message>
            <source>T.M.L. = Tiempo Mas Largo</source>
            <translation>T.M.L. = Temps Més Llarg</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DesgloseKuvo</name>
        <message>
            <source>Operario</source>
            <translation>Operari</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Ajudant</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Peó</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DialogoBuscar</name>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesManoObra</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>Mà d'Obra d'Usuari</translation>
        </message>
        <message>
            <source>Mano de Obra KUVO</source>
            <translation>Mà d'Obra KUVO</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesMateriales</name>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materials d'Usuari</translation>
        </message>
        <message>
            <source>Materiales KUVO</source>
            <translation>Materials KUVO</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::ImportadorBc3</name>
        <message>
            <source>El número «%1» no se puede leer; cuenta 0.</source>
            <translation>El número «%1» no es pot llegir; compta 0.</translation>
        </message>
        <message>
            <source>El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0.</source>
            <translation>El concepte no està definit (~C); les seves línies queden amb preu 0 i tipus 0.</translation>
        </message>
        <message>
            <source>Concepto sin código: no se importa.</source>
            <translation>Concepte sense codi: no s'importa.</translation>
        </message>
        <message>
            <source>Los conceptos de tipo 4 y 5 se importan sin clasificar.</source>
            <translation>Els conceptes de tipus 4 i 5 s'importen sense classificar.</translation>
        </message>
        <message>
            <source>Concepto repetido: sustituye al de la línea %1.</source>
            <translation>Concepte repetit: substitueix el de la línia %1.</translation>
        </message>
        <message>
            <source>El concepto ya está en el capítulo %1; se queda en él.</source>
            <translation type="vanished">El concepte ja és al capítol %1; s'hi queda.</translation>
        </message>
        <message>
            <source>Definición paramétrica sin código de familia: no se guarda.</source>
            <translation>Definició paramètrica sense codi de família: no es desa.</translation>
        </message>
        <message>
            <source>El fichero «%1» lleva una ruta: no se copia.</source>
            <translation>El fitxer «%1» porta una ruta: no es copia.</translation>
        </message>
        <message>
            <source>El fichero «%1» no está junto al fichero importado.</source>
            <translation>El fitxer «%1» no és al costat del fitxer importat.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con el rendimiento de la descomposición (%2).</source>
            <translation type="vanished">L'amidament (%1) no coincideix amb el rendiment de la descomposició (%2).</translation>
        </message>
        <message>
            <source>La medición no corresponde a ninguna línea de la descomposición de %1.</source>
            <translation>L'amidament no correspon a cap línia de la descomposició de %1.</translation>
        </message>
        <message>
            <source>Descomposición cíclica (%1): la línea de %2 no se importa.</source>
            <translation>Descomposició cíclica (%1): la línia de %2 no s'importa.</translation>
        </message>
        <message>
            <source>No se puede copiar «%1» en %2.</source>
            <translation>No es pot copiar «%1» a %2.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V.</source>
            <translation>El fitxer no comença per un registre ~V.</translation>
        </message>
        <message>
            <source>El código sin «#» sería el de otro concepto: se conserva «%1».</source>
            <translation>El codi sense «#» seria el d'un altre concepte: es conserva «%1».</translation>
        </message>
        <message>
            <source>Registros ~%1 omitidos: %2.</source>
            <translation>Registres ~%1 omesos: %2.</translation>
        </message>
        <message>
            <source>El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero.</source>
            <translation>El fitxer no té concepte arrel (##): la base el pren del nom del fitxer.</translation>
        </message>
        <message>
            <source>El fichero pasa de 512 MB: no se importa.</source>
            <translation>El fitxer passa de 512 MB: no s'importa.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero %1: %2</source>
            <translation>No es pot obrir el fitxer %1: %2</translation>
        </message>
        <message>
            <source>El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto no tiene texto, y cortado en el resumen.</source>
            <translation>El resum passa de %1 caràcters: es desa sencer a la descripció quan el concepte no té text, i tallat al resum.</translation>
        </message>
        <message>
            <source>La descomposición se repite: sustituye a la de la línea %1.</source>
            <translation>La descomposició es repeteix: substitueix la de la línia %1.</translation>
        </message>
        <message>
            <source>El texto se repite: sustituye al de la línea %1.</source>
            <translation>El text es repeteix: substitueix el de la línia %1.</translation>
        </message>
        <message>
            <source>El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.</source>
            <translation>El plec dona seccions en fitxers RTF o HTML (%1), que no s'importen.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace que sale de ella): no se copia.</source>
            <translation>«%1» no és un fitxer normal de la carpeta del fitxer importat (o és un enllaç que en surt): no es copia.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).</source>
            <translation>L'amidament (%1) no coincideix amb la quantitat de la descomposició de %2 (%3).</translation>
        </message>
        <message>
            <source>Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.</source>
            <translation>Importats %1 conceptes (%2 capítols, %3 sense classificar, %4 de mà d'obra, %5 de maquinària i %6 de materials), %7 descomposicions amb %8 línies, %9 textos i %10 fitxers copiats; %11 incidències.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal: no se importa.</source>
            <translation>«%1» no és un fitxer normal: no s'importa.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::LectorBc3</name>
        <message>
            <source>El fichero ocupa más de %1 MB; no se importa.</source>
            <translation>El fitxer ocupa més de %1 MB; no s’importa.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V: no es un fichero FIEBDC-3.</source>
            <translation type="vanished">El fitxer no comença per un registre ~V: no és un fitxer FIEBDC-3.</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», que el formato no prevé (850, 437 o ANSI); se lee como UTF-8.</source>
            <translation>El fitxer declara el joc de caràcters «%1», que el format no preveu (850, 437 o ANSI); es llegeix com a UTF-8.</translation>
        </message>
        <message>
            <source>El juego de caracteres «%1» no se admite: ha de ser 850, 437 o ANSI.</source>
            <translation>El joc de caràcters «%1» no s’admet: ha de ser 850, 437 o ANSI.</translation>
        </message>
        <message>
            <source>El fichero termina dentro de un registro: está cortado y no se importa.</source>
            <translation>El fitxer acaba dins d’un registre: està tallat i no s’importa.</translation>
        </message>
        <message>
            <source>Desde aquí hay bytes que no son UTF-8 válido; esos caracteres se muestran como «�».</source>
            <translation>Des d’aquí hi ha bytes que no són UTF-8 vàlid; aquests caràcters es mostren com a «�».</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», pero está escrito en UTF-8; se lee como UTF-8.</source>
            <translation>El fitxer declara el joc de caràcters «%1», però està escrit en UTF-8; es llegeix com a UTF-8.</translation>
        </message>
        <message>
            <source>Desde aquí hay texto que parece UTF-8, pero el resto del fichero no lo es; se lee como %1 y esos caracteres pueden verse mal.</source>
            <translation>Des d’aquí hi ha text que sembla UTF-8, però la resta del fitxer no ho és; es llegeix com a %1 i aquests caràcters es poden veure malament.</translation>
        </message>
        <message>
            <source>Hay un «~» que no va seguido de la letra de un registro; se salta hasta el siguiente registro.</source>
            <translation>Hi ha un «~» que no va seguit de la lletra d’un registre; se salta fins al registre següent.</translation>
        </message>
        <message>
            <source>Al registro ~%1 le falta el separador «|» tras su letra; no se lee.</source>
            <translation>Al registre ~%1 li falta el separador «|» després de la seva lletra; no es llegeix.</translation>
        </message>
        <message>
            <source>El registro ~%1 no tiene campos; no se lee.</source>
            <translation>El registre ~%1 no té camps; no es llegeix.</translation>
        </message>
        <message>
            <source>El registro ~%1 no termina en «|»; lo que sigue a su último «|» no se lee.</source>
            <translation>El registre ~%1 no acaba en «|»; el que segueix el seu darrer «|» no es llegeix.</translation>
        </message>
        <message>
            <source>y %1 más como «%2»</source>
            <translation>i %1 més com «%2»</translation>
        </message>
        <message>
            <source>El fichero no tiene registro ~V: no es un fichero FIEBDC-3.</source>
            <translation>El fitxer no té registre ~V: no és un fitxer FIEBDC-3.</translation>
        </message>
        <message>
            <source>Se saltan los %1 bytes que preceden al registro ~V.</source>
            <translation>Se salten els %1 bytes que precedeixen el registre ~V.</translation>
        </message>
        <message>
            <source>El registro ~%1 lleva %2 bytes nulos (NUL); se quitan.</source>
            <translation>El registre ~%1 porta %2 bytes nuls (NUL); es treuen.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::Materiales</name>
        <message>
            <source>Debe indicar la familia del material.</source>
            <translation>Heu d'indicar la família del material.</translation>
        </message>
        <message>
            <source>La familia %1 no tiene más códigos libres: no se puede añadir el material.</source>
            <translation>La família %1 no té més codis lliures: no es pot afegir el material.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para una familia nueva.</source>
            <translation>No queden codis lliures per a una família nova.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>No s'ha pogut desar el material: altres usuaris han ocupat cada clau nova. Torneu-ho a intentar.</translation>
        </message>
        <message>
            <source>No se ha podido crear la familia: otros usuarios han ocupado cada nuevo código. Vuelva a intentarlo.</source>
            <translation>No s'ha pogut crear la família: altres usuaris han ocupat cada codi nou. Torneu-ho a intentar.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::MenuMateriales</name>
        <message>
            <source>Contraer Todo el Árbol</source>
            <translation>Replega Tot l'Arbre</translation>
        </message>
        <message>
            <source>Ver Material</source>
            <translation>Veure Material</translation>
        </message>
        <message>
            <source>Nuevo Material</source>
            <translation>Nou Material</translation>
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
            <translation>Nova Família</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Modificar Família</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Eliminar Família</translation>
        </message>
        <message>
            <source>Guardar Material Usuario</source>
            <translation>Desar Material d'Usuari</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el material seleccionado?</source>
            <translation>Confirmeu que voleu eliminar el material seleccionat?</translation>
        </message>
        <message>
            <source>Esta familia contiene materiales. No se puede eliminar.</source>
            <translation>Aquesta família conté materials. No es pot eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirmeu que voleu eliminar la família seleccionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Heu d'introduir una descripció de família</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción</source>
            <translation>Ja existeix una família amb aquesta descripció</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Família no localitzada.</translation>
        </message>
        <message>
            <source>Material Guardado en la Base de Materiales de Usuario.</source>
            <translation>Material desat a la Base de Materials d'Usuari.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material en la Base de Materiales de Usuario.</source>
            <translation>No s'ha pogut desar el material a la Base de Materials d'Usuari.</translation>
        </message>
        <message>
            <source>Importar Materiales Excel</source>
            <translation>Importar materials Excel</translation>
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
            <translation>Error en el número.</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ROUND</source>
            <translation>Nombre de paràmetres incorrecte a la funció ROUND</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATAN2</source>
            <translation>Nombre de paràmetres incorrecte a la funció ATAN2</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATOF</source>
            <translation>Nombre de paràmetres incorrecte a la funció ATOF</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función FTOA</source>
            <translation>Nombre de paràmetres incorrecte a la funció FTOA</translation>
        </message>
        <message>
            <source>Error en función. Falta paréntesis.</source>
            <translation>Error en funció. Falta parèntesi.</translation>
        </message>
        <message>
            <source>Error en primer operando.</source>
            <translation>Error en el primer operand.</translation>
        </message>
        <message>
            <source>Error en Potenciación.</source>
            <translation>Error en la potenciació.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error de expresión.</source>
            <translation>Error d'expressió.</translation>
        </message>
        <message>
            <source>Variable no definida.</source>
            <translation>Variable no definida.</translation>
        </message>
        <message>
            <source>Error evaluando fórmula.</source>
            <translation>Error avaluant la fórmula.</translation>
        </message>
        <message>
            <source>División por cero.</source>
            <translation>Divisió per zero.</translation>
        </message>
        <message>
            <source>Operación de coma flotante no válida.</source>
            <translation>Operació de coma flotant no vàlida.</translation>
        </message>
        <message>
            <source>Desbordamiento en operación de coma flotante.</source>
            <translation>Desbordament en operació de coma flotant.</translation>
        </message>
        <message>
            <source>«%1» no es un número de opción.</source>
            <translation>«%1» no és un número d'opció.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMOBuscar</name>
        <message>
            <source>Seleccione la mano de obra que desee con doble clic.</source>
            <translation>Seleccioneu la mà d'obra que vulgueu amb doble clic.</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>No se ha encontrado mano de obra con el texto introducido.</source>
            <translation>No s'ha trobat mà d'obra amb el text introduït.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMatBuscar</name>
        <message>
            <source>Seleccione el material que desee con doble clic.</source>
            <translation>Seleccioneu el material que vulgueu amb doble clic.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>No se ha encontrado ningún material con el texto introducido.</source>
            <translation>No s'ha trobat cap material amb el text introduït.</translation>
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
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Bd</source>
            <translation>Bd</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unitat</translation>
        </message>
        <message>
            <source>Descripción del material</source>
            <translation>Descripció del material</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Descripción de la mano de obra</source>
            <translation>Descripció de la mà d'obra</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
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
            <translation>Llistats de Materials</translation>
        </message>
        <message>
            <source>Materiales de la Familia Seleccionada</source>
            <translation>Materials de la Família Seleccionada</translation>
        </message>
        <message>
            <source>Todos los Materiales Clasificados por Familias</source>
            <translation>Tots els Materials Classificats per Famílies</translation>
        </message>
        <message>
            <source>Listados de Mano de Obra</source>
            <translation>Llistats de Mà d'Obra</translation>
        </message>
        <message>
            <source>Mano de Obra de la Familia Seleccionada</source>
            <translation>Mà d'Obra de la Família Seleccionada</translation>
        </message>
        <message>
            <source>Toda la Mano de Obra Clasificada por Familias</source>
            <translation>Tota la Mà d'Obra Classificada per Famílies</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioneu el llistat que vulgueu visualitzar</translation>
        </message>
        <message>
            <source>Familia :</source>
            <translation>Família :</translation>
        </message>
        <message>
            <source>Agrupados por Familia</source>
            <translation>Agrupats per Família</translation>
        </message>
        <message>
            <source>Preparando el listado...</source>
            <translation>Preparant el llistat...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMOListados</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>Mà d'Obra d'Usuari</translation>
        </message>
        <message>
            <source>Mano de Obra de</source>
            <translation>Mà d'Obra de</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de Usuario</source>
            <translation>Llistat de Mà d'Obra d'Usuari</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de</source>
            <translation>Llistat de Mà d'Obra de</translation>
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
            <translation>% Dte1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dte2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Ampliar Imagen</source>
            <translation>Ampliar imatge</translation>
        </message>
        <message>
            <source>Añadir nueva referencia de proveedor</source>
            <translation>Afegir una nova referència de proveïdor</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Características</source>
            <translation>Característiques</translation>
        </message>
        <message>
            <source>Creando nuevas fichas de material... </source>
            <translation>Creant noves fitxes de material... </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Debe indicar la familia a la que pertenece el material. </source>
            <translation>Heu d'indicar la família a què pertany el material. </translation>
        </message>
        <message>
            <source>Debe indicar los datos de referencia, proveedor y descripción. </source>
            <translation>Heu d'indicar les dades de referència, proveïdor i descripció. </translation>
        </message>
        <message>
            <source>Editando ficha de material... </source>
            <translation>Editant la fitxa de material... </translation>
        </message>
        <message>
            <source>El material se ha guardado, pero su imagen no se ha podido escribir: %1</source>
            <translation>El material s'ha desat, però la seva imatge no s'ha pogut escriure: %1</translation>
        </message>
        <message>
            <source>El precio debe ser superior a cero. </source>
            <translation>El preu ha de ser superior a zero. </translation>
        </message>
        <message>
            <source>El valor del precio debe ser mayor o igual a cero. </source>
            <translation>El valor del preu ha de ser més gran o igual a zero. </translation>
        </message>
        <message>
            <source>Eliminar la referencia de proveedor seleccionada</source>
            <translation>Eliminar la referència de proveïdor seleccionada</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Família</translation>
        </message>
        <message>
            <source>Ficha de Material</source>
            <translation>Fitxa de Material</translation>
        </message>
        <message>
            <source>Ficha de material creada</source>
            <translation>Fitxa de material creada</translation>
        </message>
        <message>
            <source>Haga doble clic para asignar una imagen</source>
            <translation>Feu doble clic per assignar una imatge</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imatge JPG (*.jpg)</translation>
        </message>
        <message>
            <source>Información de la ficha de material</source>
            <translation>Informació de la fitxa de material</translation>
        </message>
        <message>
            <source>Introduzca los datos de la ficha de material.</source>
            <translation>Introduïu les dades de la fitxa de material.</translation>
        </message>
        <message>
            <source>La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o </source>
            <translation>La referència que intenteu eliminar s'ha utilitzat en alguna comanda, recepció o </translation>
        </message>
        <message>
            <source>Lista de referencias de proveedor</source>
            <translation>Llista de referències de proveïdor</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segons el proveïdor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Modificar la referencia de proveedor seleccionada</source>
            <translation>Modificar la referència de proveïdor seleccionada</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unitat</translation>
        </message>
        <message>
            <source>Ver ficha de material...</source>
            <translation>Veure fitxa de material...</translation>
        </message>
        <message>
            <source>movimiento de almacén. No puede eliminarla. </source>
            <translation>moviment de magatzem. No la podeu eliminar. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesIndirectos</name>
        <message>
            <source>Archivo de Materiales</source>
            <translation>Arxiu de Materials</translation>
        </message>
        <message>
            <source>Tipo de material a seleccionar:</source>
            <translation>Tipus de material a seleccionar:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>% C.</source>
            <translation>% C.</translation>
        </message>
        <message>
            <source> materiales seleccionados</source>
            <translation> materials seleccionats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMaterialesListados</name>
        <message>
            <source>Materiales Kuvo</source>
            <translation>Materials Kuvo</translation>
        </message>
        <message>
            <source>Listado de Materiales Kuvo</source>
            <translation>Llistat de Materials Kuvo</translation>
        </message>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materials d'Usuari</translation>
        </message>
        <message>
            <source>Listado de Materiales de Usuario</source>
            <translation>Llistat de Materials d'Usuari</translation>
        </message>
        <message>
            <source>Materiales de</source>
            <translation>Materials de</translation>
        </message>
        <message>
            <source>Listado de Materiales de</source>
            <translation>Llistat de Materials de</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormSeleccionFamilia</name>
        <message>
            <source>Selección de Familia</source>
            <translation>Selecció de Família</translation>
        </message>
        <message>
            <source>Mostrar familias que contengan la palabra...</source>
            <translation>Mostra les famílies que continguin la paraula...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Seleccione la familia que desee</source>
            <translation>Seleccioneu la família que vulgueu</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Família</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarBDFIEBDCDM</name>
        <message>
            <source>Base de datos de usuario</source>
            <translation>Base de dades d'usuari</translation>
        </message>
        <message>
            <source>DESCOMPUESTOS</source>
            <translation>DESCOMPOSTOS</translation>
        </message>
        <message>
            <source>MANO DE OBRA</source>
            <translation>MÀ D'OBRA</translation>
        </message>
        <message>
            <source>MAQUINARIA</source>
            <translation>MAQUINÀRIA</translation>
        </message>
        <message>
            <source>MATERIALES</source>
            <translation>MATERIALS</translation>
        </message>
        <message>
            <source>AUXILIARES</source>
            <translation>AUXILIARS</translation>
        </message>
        <message>
            <source>Capítulo sin descripción</source>
            <translation>Capítol sense descripció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarFIEBDC</name>
        <message>
            <source>Importación de Bases de Datos (.bc3)</source>
            <translation>Importació de Bases de Dades (.bc3)</translation>
        </message>
        <message>
            <source>Importación de Bases de Datos en Formato (.bc3)</source>
            <translation>Importació de Bases de Dades en Format (.bc3)</translation>
        </message>
        <message>
            <source>Bases de Datos Importadas</source>
            <translation>Bases de Dades Importades</translation>
        </message>
        <message>
            <source>Importar Base de Datos</source>
            <translation>Importa Base de Dades</translation>
        </message>
        <message>
            <source>Eliminar Base de Datos</source>
            <translation>Elimina Base de Dades</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>D'acord</translation>
        </message>
        <message>
            <source>Bases de datos FIEBDC (*.bc3)</source>
            <translation>Bases de dades FIEBDC (*.bc3)</translation>
        </message>
        <message>
            <source>Importando %1 ...</source>
            <translation>S'està important %1 ...</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos:
%1</source>
            <translation>No s'ha importat la base de dades:
%1</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importació cancel·lada: no s'ha desat res.</translation>
        </message>
        <message>
            <source>Base de datos importada sin incidencias.</source>
            <translation>Base de dades importada sense incidències.</translation>
        </message>
        <message>
            <source>¿Desea Eliminar la Base de Datos Seleccionada?</source>
            <translation>Voleu Eliminar la Base de Dades Seleccionada?</translation>
        </message>
        <message>
            <source>Eliminando Base de Datos ...</source>
            <translation>S'està eliminant la Base de Dades ...</translation>
        </message>
        <message>
            <source>No se ha eliminado la base de datos:
%1</source>
            <translation>No s'ha eliminat la base de dades:
%1</translation>
        </message>
        <message>
            <source>Fichero</source>
            <translation>Fitxer</translation>
        </message>
        <message>
            <source>Importada el</source>
            <translation>Importada el</translation>
        </message>
        <message>
            <source>Conceptos</source>
            <translation>Conceptes</translation>
        </message>
        <message>
            <source>Líneas</source>
            <translation>Línies</translation>
        </message>
        <message>
            <source>El fichero «%1» ya se importó el %2 en la base «%3». ¿Desea importarlo otra vez?</source>
            <translation>El fitxer «%1» ja es va importar el %2 a la base «%3». Voleu importar-lo una altra vegada?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmIncidenciasBc3</name>
        <message>
            <source>Incidencias de la importación</source>
            <translation>Incidències de la importació</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Aviso</source>
            <translation>Avís</translation>
        </message>
        <message>
            <source>Información</source>
            <translation>Informació</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos: el fichero tiene errores.</source>
            <translation>No s'ha importat la base de dades: el fitxer té errors.</translation>
        </message>
        <message>
            <source>Base de datos importada. Incidencias encontradas en el fichero:</source>
            <translation type="vanished">Base de dades importada. Incidències trobades al fitxer:</translation>
        </message>
        <message>
            <source>Línea</source>
            <translation>Línia</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Registre</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipus</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exporta</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tanca</translation>
        </message>
        <message>
            <source>Exportar incidencias</source>
            <translation>Exporta incidències</translation>
        </message>
        <message>
            <source>Libro de Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</source>
            <translation>Llibre d'Excel (*.xlsx);;Pàgina web (*.html);;Text (*.txt)</translation>
        </message>
        <message>
            <source>Incidencias encontradas en el fichero:</source>
            <translation>Incidències trobades al fitxer:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
        <message>
            <source>Árbol de Operaciones</source>
            <translation>Arbre d'Operacions</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Replegar tot l'arbre</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcions</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramètrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>Veure Descompost</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Plec de Condicions</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Descompost de l'operació</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <translation>Descompost de l'operació (Auxiliar d'Obra)</translation>
        </message>
        <message>
            <source>Base de Datos de Usuario</source>
            <translation>Base de Dades d'Usuari</translation>
        </message>
        <message>
            <source>Base de Datos KUVO</source>
            <translation>Base de Dades KUVO</translation>
        </message>
        <message>
            <source>RÁPIDO</source>
            <translation>RÀPID</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>No existeix cap base de dades.</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Carregant l'arbre per al primer ús...</translation>
        </message>
        <message>
            <source> %1: %2 Operaciones</source>
            <translation type="vanished"> %1: %2 Operacions</translation>
        </message>
        <message>
            <source>Antes de seleccionar la operación pulse el botón "Paramétrica".</source>
            <translation>Abans de seleccionar l'operació premeu el botó "Paramètrica".</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Nou Capítol</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítol</translation>
        </message>
        <message>
            <source>Eliminar Capítulo</source>
            <translation>Eliminar Capítol</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>Nova Operació</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operació</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operació</translation>
        </message>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>Nou Capítol...</translation>
        </message>
        <message>
            <source>Nueva Operación...</source>
            <translation>Nova Operació...</translation>
        </message>
        <message>
            <source>Este capítulo contiene operaciones. No se puede eliminar.</source>
            <translation>Aquest capítol conté operacions. No es pot eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el capítulo seleccionado?</source>
            <translation>Confirmeu que voleu eliminar el capítol seleccionat?</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la operación seleccionada?</source>
            <translation>Confirmeu que voleu eliminar l'operació seleccionada?</translation>
        </message>
        <message>
            <source>Se ha producido un error de refresco al intentar crear la operación.</source>
            <translation>S'ha produït un error de refresc en intentar crear l'operació.</translation>
        </message>
        <message>
            <source>Calculando descompuesto de la operación...</source>
            <translation>Calculant el descompost de l'operació...</translation>
        </message>
        <message>
            <source>Exportar partidas de usuario...</source>
            <translation>Exportar partides d'usuari...</translation>
        </message>
        <message>
            <source>Importar partidas de usuario...</source>
            <translation>Importar partides d'usuari...</translation>
        </message>
        <message>
            <source>Exportar operaciones rápidas...</source>
            <translation>Exportar operacions ràpides...</translation>
        </message>
        <message>
            <source>Importar operaciones rápidas...</source>
            <translation>Importar operacions ràpides...</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Operaciones</source>
            <translation>
                <numerusform> %1: %n Operació</numerusform>
                <numerusform> %1: %n Operacions</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>No existeix cap base de dades.</translation>
        </message>
        <message>
            <source>Árbol Mano de Obra</source>
            <translation>Arbre de Mà d'Obra</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcions</translation>
        </message>
        <message>
            <source>Contraer todo el Árbol</source>
            <translation>Replegar tot l'Arbre</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Dades:</translation>
        </message>
        <message>
            <source>Buscar:</source>
            <translation>Cerca:</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Nueva Mano de Obra</source>
            <translation>Nova Mà d'Obra</translation>
        </message>
        <message>
            <source>Modificar Mano de Obra</source>
            <translation>Modificar Mà d'Obra</translation>
        </message>
        <message>
            <source>Eliminar Mano de Obra</source>
            <translation>Eliminar Mà d'Obra</translation>
        </message>
        <message>
            <source>Nueva Familia</source>
            <translation>Nova Família</translation>
        </message>
        <message>
            <source>Modificar Familia</source>
            <translation>Modificar Família</translation>
        </message>
        <message>
            <source>Eliminar Familia</source>
            <translation>Eliminar Família</translation>
        </message>
        <message>
            <source>Guardar Mano de Obra Usuario</source>
            <translation>Desar Mà d'Obra d'Usuari</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Carregant l'arbre per al primer ús...</translation>
        </message>
        <message>
            <source> %1: %2 Registros</source>
            <translation> %1: %2 Registres</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la mano de obra seleccionada?</source>
            <translation>Confirmeu que voleu eliminar la mà d'obra seleccionada?</translation>
        </message>
        <message>
            <source>Esta familia contiene mano de obra. No se puede eliminar.</source>
            <translation>Aquesta família conté mà d'obra. No es pot eliminar.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirmeu que voleu eliminar la família seleccionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Heu d'introduir una descripció de família</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción.</source>
            <translation>Ja existeix una família amb aquesta descripció.</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Família no localitzada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario.</source>
            <translation>No s'ha pogut desar la mà d'obra a la Base de Mà d'Obra d'Usuari.</translation>
        </message>
        <message>
            <source>Mano de Obra Guardada en la Base de Mano de Obra de Usuario.</source>
            <translation>Mà d'obra desada a la Base de Mà d'Obra d'Usuari.</translation>
        </message>
        <message>
            <source>Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra».</source>
            <translation>Sense preus per hora: es fixen a la «Fitxa de Projecte», pàgina «Mà d'Obra».</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Registros</source>
            <translation>
                <numerusform> %1: %n Registre</numerusform>
                <numerusform> %1: %n Registres</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
        <message>
            <source>Árbol de Materiales</source>
            <translation>Arbre de Materials</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opcions</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Replega tot l'arbre</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Dades:</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramètrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materials</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>Veure Descompost</translation>
        </message>
        <message>
            <source>Materiales Disponibles</source>
            <translation>Materials Disponibles</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>% C</source>
            <translation>% C</translation>
        </message>
        <message>
            <source> %1: %2 Materiales</source>
            <translation type="vanished"> %1: %2 Materials</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>Carregant l'arbre per al primer ús...</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>No existeix cap base de dades.</translation>
        </message>
        <message>
            <source>Antes de seleccionar el material pulse el botón "Paramétrica".</source>
            <translation>Abans de seleccionar el material premeu el botó "Paramètrica".</translation>
        </message>
        <message>
            <source>«%1» no es el número de un proveedor.</source>
            <translation>«%1» no és el número d'un proveïdor.</translation>
        </message>
        <message>
            <source>Descompuesto del material</source>
            <translation>Descompost del material</translation>
        </message>
        <message>
            <source>Descompuesto del material (Auxiliar de Obra)</source>
            <translation>Descompost del material (Auxiliar d'Obra)</translation>
        </message>
        <message>
            <source>Calculando descompuesto del material...</source>
            <translation>Calculant el descompost del material...</translation>
        </message>
        <message>
            <source>Buscar:  </source>
            <translation>Cerca:  </translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Importar Materiales en Archivo de Excel</source>
            <translation>Importar materials en fitxer d'Excel</translation>
        </message>
        <message>
            <source>Archivos Excel (*.xls *.xlsx)</source>
            <translation>Fitxers Excel (*.xls *.xlsx)</translation>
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
            <translation>No s'ha pogut fer la importació del fitxer .xls. Contacteu amb el suport tècnic.</translation>
        </message>
        <message>
            <source> Tel.: </source>
            <translation> Tel.: </translation>
        </message>
        <message>
            <source>&lt;Seleccione la columna a IMPORTAR asociada&gt;</source>
            <translation>&lt;Seleccioneu la columna a IMPORTAR associada&gt;</translation>
        </message>
        <message>
            <source>Importar Fichero Excel (.xls)</source>
            <translation>Importar fitxer Excel (.xls)</translation>
        </message>
        <message>
            <source>Columnas Asociadas</source>
            <translation>Columnes associades</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Vista prèvia</translation>
        </message>
        <message>
            <source>Introduzca el nombre de la base de materiales a importar</source>
            <translation>Introduïu el nom de la base de materials que cal importar</translation>
        </message>
        <message>
            <source>Seleccione las columnas asociadas de los materiales que desea importar</source>
            <translation>Seleccioneu les columnes associades dels materials que voleu importar</translation>
        </message>
        <message>
            <source>Columnas Definidas</source>
            <translation>Columnes definides</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nombre de Archivo</source>
            <translation>Nom de fitxer</translation>
        </message>
        <message>
            <source>Es obligatorio asociar la columna</source>
            <translation>És obligatori associar la columna</translation>
        </message>
        <message>
            <source>Es obligatorio introducir un nombre</source>
            <translation>És obligatori introduir un nom</translation>
        </message>
        <message>
            <source>Este nombre ya se ha utilizado para otra base de precios</source>
            <translation>Aquest nom ja s'ha fet servir per a una altra base de preus</translation>
        </message>
        <message>
            <source>Importando fichero (.xls) ...</source>
            <translation>Important fitxer (.xls) ...</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importació cancel·lada: no s'ha desat res.</translation>
        </message>
        <message>
            <source>IMPORTACIÓN FINALIZADA</source>
            <translation>IMPORTACIÓ FINALITZADA</translation>
        </message>
        <message>
            <source>CÓDIGO</source>
            <translation>CODI</translation>
        </message>
        <message>
            <source>FAMILIA</source>
            <translation>FAMÍLIA</translation>
        </message>
        <message>
            <source>UNIDAD</source>
            <translation>UNITAT</translation>
        </message>
        <message>
            <source>MATERIAL</source>
            <translation>MATERIAL</translation>
        </message>
        <message>
            <source>PRECIO</source>
            <translation>PREU</translation>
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
            <translation> Operacions Modificades</translation>
        </message>
        <message>
            <source> Nuevas Operaciones</source>
            <translation> Noves Operacions</translation>
        </message>
        <message>
            <source> Nuevos Materiales</source>
            <translation> Nous Materials</translation>
        </message>
        <message>
            <source> Materiales de las Operaciones Modificados</source>
            <translation> Materials de les Operacions Modificats</translation>
        </message>
        <message>
            <source> Nuevos Materiales de las Operaciones</source>
            <translation> Nous Materials de les Operacions</translation>
        </message>
        <message>
            <source>Resultado de la importación:</source>
            <translation>Resultat de la importació:</translation>
        </message>
        <message>
            <source>No se han encontrado datos a importar</source>
            <translation>No s'han trobat dades a importar</translation>
        </message>
        <message>
            <source>El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)</source>
            <translation>El fitxer seleccionat ha generat un error i no es pot importar.(Error:#20012)</translation>
        </message>
        <message>
            <source>No se puede crear una carpeta temporal: %1.</source>
            <translation>No es pot crear una carpeta temporal: %1.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>No es pot escriure el fitxer «%1»: %2.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>No queden codis lliures per a noves operacions d'usuari.</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación: %1</source>
            <translation>No s'ha pogut completar l'operació: %1</translation>
        </message>
        <message>
            <source>Guardar Partidas Usuario</source>
            <translation>Desar Partides Usuari</translation>
        </message>
        <message>
            <source>Restaurar Partidas Usuario</source>
            <translation>Restaurar Partides Usuari</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*zzz.zip)</source>
            <translation>Fitxers de Partides (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*zzz.zip)</source>
            <translation>Fitxers de Kuvo (*zzz.zip)</translation>
        </message>
        <message>
            <source>Archivos de Partidas (*.ouq.zip)</source>
            <translation>Fitxers de Partides (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Archivos de Kuvo (*.ouq.zip)</source>
            <translation>Fitxers de Kuvo (*.ouq.zip)</translation>
        </message>
        <message>
            <source>Filas no importadas:</source>
            <translation>Files no importades:</translation>
        </message>
        <message>
            <source>Oper.xml, fila %1 («%2»): es una operación entregada</source>
            <translation>Oper.xml, fila %1 («%2»): és una operació lliurada</translation>
        </message>
        <message>
            <source>Rend.xml, fila %1 («%2», «%3»): su operación es entregada</source>
            <translation>Rend.xml, fila %1 («%2», «%3»): la seva operació és lliurada</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::THojaPrecios</name>
        <message>
            <source>Escriba los precios nuevos y pulse «Regular precios».</source>
            <translation>Escriviu els preus nous i premeu «Regular preus».</translation>
        </message>
        <message>
            <source>Regular precios</source>
            <translation>Regular preus</translation>
        </message>
        <message>
            <source>Salir sin regular</source>
            <translation>Sortir sense regular</translation>
        </message>
        <message>
            <source>Regulando Precio ...</source>
            <translation>Regulant preu ...</translation>
        </message>
        <message>
            <source>Regulación cancelada: no se ha cambiado ningún precio.</source>
            <translation>Regulació cancel·lada: no s'ha canviat cap preu.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TOperacionParametrica</name>
        <message>
            <source>Las listas de la definición pasan de %1 elementos.</source>
            <translation>Les llistes de la definició passen de %1 elements.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCArbolBuscarForm</name>
        <message>
            <source>Seleccione la operación que desee con doble clic.</source>
            <translation>Seleccioneu l'operació que vulgueu amb doble clic.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operació</translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna operación con el texto introducido.</source>
            <translation>No s'ha trobat cap operació amb el text introduït.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCGuardarOperFrm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Seleccionar Capítol</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Seleccioneu el capítol on voleu desar:</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Nou Capítol</translation>
        </message>
        <message>
            <source>Insertar Capítulo</source>
            <translation>Inserir Capítol</translation>
        </message>
        <message>
            <source>Borrar Capítulo</source>
            <translation>Esborrar Capítol</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No se pueden borrar capítulos con operaciones</source>
            <translation>No es poden esborrar capítols amb operacions</translation>
        </message>
        <message>
            <source>¿Borrar el capítulo?</source>
            <translation>Esborrar el capítol?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCParametricaFrm</name>
        <message>
            <source>Paramétricas</source>
            <translation>Paramètriques</translation>
        </message>
        <message>
            <source>Seleccione las opciones que desee para la operación paramétrica</source>
            <translation>Seleccioneu les opcions que vulgueu per a l'operació paramètrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Combinación no permitida</source>
            <translation>Combinació no permesa</translation>
        </message>
        <message>
            <source>Error evaluando las opciones.</source>
            <translation>Error en avaluar les opcions.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TVistaDescompuesto</name>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción de materiales, mano de obra y maquinaria</source>
            <translation>Descripció de materials, mà d'obra i maquinària</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rendt</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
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
            <translation>Nou...</translation>
        </message>
        <message>
            <source>Nuevo..</source>
            <comment>IDS_179</comment>
            <translation>Nou..</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivos</name>
        <message>
            <source>Datos principales de contacto</source>
            <translation>Dades principals de contacte</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Persona de contacto</source>
            <translation>Persona de contacte</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Datos de Localización</source>
            <translation>Dades de Localització</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Província / País</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Província / País</translation>
        </message>
        <message>
            <source>Otros datos de contacto</source>
            <translation>Altres dades de contacte</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telèfon 2</translation>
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
            <translation>Veure</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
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
            <translation>Nou</translation>
        </message>
        <message>
            <source>Etiquetas</source>
            <translation>Etiquetes</translation>
        </message>
        <message>
            <source>Envíos</source>
            <translation>Enviaments</translation>
        </message>
        <message>
            <source>Tipos</source>
            <translation>Tipus</translation>
        </message>
        <message>
            <source>Combinar</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>Combinar Carta Muestra</source>
            <translation>Combinar Carta de Mostra</translation>
        </message>
        <message>
            <source>Combinar Fax Muestra</source>
            <translation>Combinar Fax de Mostra</translation>
        </message>
        <message>
            <source>Combinar Etiquetas</source>
            <translation>Combinar Etiquetes</translation>
        </message>
        <message>
            <source>Combinar Documento Personalizado ...</source>
            <translation>Combinar Document Personalitzat ...</translation>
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
            <translation>Fer e-mailing...</translation>
        </message>
        <message>
            <source>Registros seleccionados: </source>
            <translation>Registres seleccionats: </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la ficha seleccionada? </source>
            <translation>Esteu segur que voleu eliminar la fitxa seleccionada? </translation>
        </message>
        <message>
            <source>La lista de selección está vacía. No hay nada que imprimir. </source>
            <translation>La llista de selecció és buida. No hi ha res per imprimir. </translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>No s'ha trobat cap servei de correu instal·lat al sistema.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancos</name>
        <message>
            <source>Archivo de Bancos. Todos los Bancos. </source>
            <translation>Fitxer de Bancs. Tots els Bancs. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para consultar.</source>
            <translation>Heu de seleccionar una fitxa de banc per consultar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para modificar.</source>
            <translation>Heu de seleccionar una fitxa de banc per modificar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para eliminar.</source>
            <translation>Heu de seleccionar una fitxa de banc per eliminar-la.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de bancos seleccionados. </source>
            <translation>No hi ha cap adreça de correu a la llista de bancs seleccionats. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosBuscar</name>
        <message>
            <source>Selección de Bancos</source>
            <translation>Selecció de Bancs</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Bancos. </source>
            <translation>Fitxer de Bancs. </translation>
        </message>
        <message>
            <source>Bancos que contienen </source>
            <translation>Bancs que contenen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> al nom. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> a la població. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> al NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa General</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del banco...</source>
            <translation>Escriviu aquí la informació sobre la fitxa del banc...</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacte</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Província / País</translation>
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
            <translation>Escriviu aquí les notes referents al banc...</translation>
        </message>
        <message>
            <source>Ficha de banco creada</source>
            <translation>Fitxa de banc creada</translation>
        </message>
        <message>
            <source>Ficha de Banco</source>
            <translation>Fitxa de Banc</translation>
        </message>
        <message>
            <source>Consultando ficha de banco... </source>
            <translation>Consultant la fitxa de banc... </translation>
        </message>
        <message>
            <source>Editando ficha de banco... </source>
            <translation>Editant la fitxa de banc... </translation>
        </message>
        <message>
            <source>Creando fichas de bancos... </source>
            <translation>Creant fitxes de bancs... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del banco. </source>
            <translation>Heu d'indicar el nom del banc. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosListados</name>
        <message>
            <source>Listados de Bancos</source>
            <translation>Llistats de Bancs</translation>
        </message>
        <message>
            <source>Ficha del Banco Seleccionado</source>
            <translation>Fitxa del Banc Seleccionat</translation>
        </message>
        <message>
            <source>Relación de Bancos Seleccionados</source>
            <translation>Relació de Bancs Seleccionats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBuscar</name>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduïu aquí els criteris de selecció que vulgueu.</translation>
        </message>
        <message>
            <source>Buscar por:</source>
            <translation>Cercar per:</translation>
        </message>
        <message>
            <source>Descripción:</source>
            <translation>Descripció:</translation>
        </message>
        <message>
            <source>Introduzca un fragmento de texto a localizar</source>
            <translation>Introduïu un fragment de text per localitzar</translation>
        </message>
        <message>
            <source>Tipo: </source>
            <translation>Tipus: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientes</name>
        <message>
            <source>Archivo de Clientes. Todos los Clientes. </source>
            <translation>Fitxer de Clients. Tots els Clients. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para consultar.</source>
            <translation>Heu de seleccionar una fitxa de client per consultar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para modificar.</source>
            <translation>Heu de seleccionar una fitxa de client per modificar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para eliminar.</source>
            <translation>Heu de seleccionar una fitxa de client per eliminar-la.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de clientes seleccionados. </source>
            <translation>No hi ha cap adreça de correu a la llista de clients seleccionats. </translation>
        </message>
        <message>
            <source>Todos los clientes</source>
            <translation>Tots els clients</translation>
        </message>
        <message>
            <source>Archivo de Clientes. Todos los clientes. </source>
            <translation>Fitxer de Clients. Tots els clients. </translation>
        </message>
        <message>
            <source>Archivo de Clientes. Tipo: </source>
            <translation>Fitxer de Clients. Tipus: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesBuscar</name>
        <message>
            <source>Selección de Clientes</source>
            <translation>Selecció de Clients</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Tots els clients &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Clientes. </source>
            <translation>Fitxer de Clients. </translation>
        </message>
        <message>
            <source>Todos los clientes. </source>
            <translation>Tots els clients. </translation>
        </message>
        <message>
            <source>Clientes que contienen </source>
            <translation>Clients que contenen </translation>
        </message>
        <message>
            <source>clientes que contienen </source>
            <translation>clients que contenen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> al nom. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> a la població. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> al NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa General</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de cliente</source>
            <translation>Escriviu aquí la informació sobre la fitxa de client</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipus</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacte</translation>
        </message>
        <message>
            <source>Plano</source>
            <translation>Plànol</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Província / País</translation>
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
            <translation>Dades de Facturació</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del cliente</source>
            <translation>Escriviu aquí les dades de facturació del client</translation>
        </message>
        <message>
            <source>% Dto Cliente</source>
            <translation>% Dte. Client</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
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
            <translation>Forma de Pagament</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Document de Pagament</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma d'Enviament</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este cliente.</source>
            <translation>Escriviu aquí la informació de l'historial d'aquest client.</translation>
        </message>
        <message>
            <source>Ficha de cliente creada</source>
            <translation>Fitxa de client creada</translation>
        </message>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Fitxa de Client</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sense classificar &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de cliente... </source>
            <translation>Consultant la fitxa de client... </translation>
        </message>
        <message>
            <source>Editando ficha de cliente... </source>
            <translation>Editant la fitxa de client... </translation>
        </message>
        <message>
            <source>Creando fichas de clientes... </source>
            <translation>Creant fitxes de clients... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del cliente. </source>
            <translation>Heu d'indicar el nom del client. </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Ports</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesListados</name>
        <message>
            <source>Listados de Clientes</source>
            <translation>Llistats de Clients</translation>
        </message>
        <message>
            <source>Ficha del Cliente Seleccionado</source>
            <translation>Fitxa del Client Seleccionat</translation>
        </message>
        <message>
            <source>Relación de Clientes Seleccionados</source>
            <translation>Relació de Clients Seleccionats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesTipos</name>
        <message>
            <source>No se ha podido añadir un tipo de cliente.</source>
            <translation>No s'ha pogut afegir un tipus de client.</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
        <message>
            <source>Tipos de Cliente</source>
            <translation>Tipus de Client</translation>
        </message>
        <message>
            <source>Introducción de Tipos de Cliente</source>
            <translation>Introducció de Tipus de Client</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Tancar</translation>
        </message>
        <message>
            <source>Nuevo...</source>
            <translation>Nou...</translation>
        </message>
        <message>
            <source>El código ya existe. Introduzca un código distinto.</source>
            <translation>El codi ja existeix. Introduïu un codi diferent.</translation>
        </message>
        <message>
            <source>Debe indicar el código del tipo de cliente.</source>
            <translation>Heu d'indicar el codi del tipus de client.</translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Clientes asignados</source>
            <translation>No es poden esborrar els Tipus que tenen Clients assignats</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el tipo de cliente actual?</source>
            <translation>Confirmeu que voleu eliminar el tipus de client actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosDialogo</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosFicha</name>
        <message>
            <source>Ficha...</source>
            <translation>Fitxa...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>La fitxa a la qual intenteu accedir ha estat eliminada o modificada per un altre usuari. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosListados</name>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioneu el llistat que vulgueu visualitzar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObreros</name>
        <message>
            <source>Archivo de Obreros. Todos los obreros </source>
            <translation>Fitxer de Treballadors. Tots els treballadors </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Operarios </source>
            <translation>Fitxer de Treballadors. Només Operaris </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Ayudantes </source>
            <translation>Fitxer de Treballadors. Només Ajudants </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Peones </source>
            <translation>Fitxer de Treballadors. Només Peons </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Otros </source>
            <translation>Fitxer de Treballadors. Només Altres </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Inactivos</source>
            <translation>Fitxer de Treballadors. Només Inactius</translation>
        </message>
        <message>
            <source>Archivo de Obreros. Todos los Obreros. </source>
            <translation>Fitxer de Treballadors. Tots els Treballadors. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para consultar.</source>
            <translation>Heu de seleccionar una fitxa de treballador per consultar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para modificar.</source>
            <translation>Heu de seleccionar una fitxa de treballador per modificar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para eliminar.</source>
            <translation>Heu de seleccionar una fitxa de treballador per eliminar-la.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de obreros seleccionados. </source>
            <translation>No hi ha cap adreça de correu a la llista de treballadors seleccionats. </translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Tots els treballadors</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operaris</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Ajudants</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Peons</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Altres</translation>
        </message>
        <message>
            <source>Inactivos</source>
            <translation>Inactius</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosBuscar</name>
        <message>
            <source>Selección de Obreros</source>
            <translation>Selecció de Treballadors</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Categoria:</translation>
        </message>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Tots els treballadors &gt;</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Operaris</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Ajudants</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Peons</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Altres</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>Nº Seg. Social</translation>
        </message>
        <message>
            <source>Archivo de Obreros. </source>
            <translation>Fitxer de Treballadors. </translation>
        </message>
        <message>
            <source>Todos los obreros </source>
            <translation>Tots els treballadors </translation>
        </message>
        <message>
            <source>Sólo Operarios </source>
            <translation>Només Operaris </translation>
        </message>
        <message>
            <source>Sólo Ayudantes </source>
            <translation>Només Ajudants </translation>
        </message>
        <message>
            <source>Sólo Peones </source>
            <translation>Només Peons </translation>
        </message>
        <message>
            <source>Sólo Otros </source>
            <translation>Només Altres </translation>
        </message>
        <message>
            <source>que contienen </source>
            <translation>que contenen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> al nom. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> a la població. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> al NIF. </translation>
        </message>
        <message>
            <source> en el Nº Seg. Social. </source>
            <translation> al Nº Seg. Social. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa General</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del obrero</source>
            <translation>Escriviu aquí la informació sobre la fitxa del treballador</translation>
        </message>
        <message>
            <source>Activo</source>
            <translation>Actiu</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Seg. Social</source>
            <translation>Nº Seg. Social</translation>
        </message>
        <message>
            <source>Provincia </source>
            <translation>Província </translation>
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
            <translation>Banc</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagament</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Document de Pagament</translation>
        </message>
        <message>
            <source>Coste</source>
            <translation>Cost</translation>
        </message>
        <message>
            <source>Escriba aquí la información de coste para este obrero</source>
            <translation>Escriviu aquí la informació de cost d'aquest treballador</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Salario Base</source>
            <translation>Salari Base</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Conveni</translation>
        </message>
        <message>
            <source>Pluses</source>
            <translation>Plusos</translation>
        </message>
        <message>
            <source>Plus D.TR &gt; 20% SMI</source>
            <translation>Plus D.TR &gt; 20% SMI</translation>
        </message>
        <message>
            <source>Prorrata Extras</source>
            <translation>Prorrata Extres</translation>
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
            <translation>Total Nòmina</translation>
        </message>
        <message>
            <source>S.S. Empresa</source>
            <translation>S.S. Empresa</translation>
        </message>
        <message>
            <source>Total Coste Empresa</source>
            <translation>Total Cost Empresa</translation>
        </message>
        <message>
            <source>Precio Hora Laborable Diurna</source>
            <translation>Preu Hora Laborable Diürna</translation>
        </message>
        <message>
            <source>Nocturna</source>
            <translation>Nocturna</translation>
        </message>
        <message>
            <source>Precio Hora Extra Día Laborable</source>
            <translation>Preu Hora Extra Dia Laborable</translation>
        </message>
        <message>
            <source>Festivo</source>
            <translation>Festiu</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este obrero</source>
            <translation>Escriviu aquí la informació de l'historial d'aquest treballador</translation>
        </message>
        <message>
            <source>Ficha de obrero creada</source>
            <translation>Fitxa de treballador creada</translation>
        </message>
        <message>
            <source>Ficha de obrero</source>
            <translation>Fitxa de treballador</translation>
        </message>
        <message>
            <source>Consultando ficha de obrero... </source>
            <translation>Consultant la fitxa de treballador... </translation>
        </message>
        <message>
            <source>Editando ficha de obrero... </source>
            <translation>Editant la fitxa de treballador... </translation>
        </message>
        <message>
            <source>Creando fichas de obreros... </source>
            <translation>Creant fitxes de treballadors... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del obrero y el NIF.</source>
            <translation>Heu d'indicar el nom del treballador i el NIF.</translation>
        </message>
        <message>
            <source>El salario base debe ser superior a cero. </source>
            <translation>El salari base ha de ser superior a zero. </translation>
        </message>
        <message>
            <source>Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a cero. </source>
            <translation>Les dades de plusos, cost seg. social, irpf i preus hora extra no poden ser inferiors a zero. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dies</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosListados</name>
        <message>
            <source>Listados de Obreros</source>
            <translation>Llistats de Treballadors</translation>
        </message>
        <message>
            <source>Ficha del Obrero Seleccionado</source>
            <translation>Fitxa del Treballador Seleccionat</translation>
        </message>
        <message>
            <source>Relación de Obreros Seleccionados</source>
            <translation>Relació de Treballadors Seleccionats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedores</name>
        <message>
            <source>Archivo de Proveedores. Todos los Proveedores. </source>
            <translation>Fitxer de Proveïdors. Tots els Proveïdors. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para consultar.</source>
            <translation>Heu de seleccionar una fitxa de proveïdor per consultar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para modificar.</source>
            <translation>Heu de seleccionar una fitxa de proveïdor per modificar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para eliminar.</source>
            <translation>Heu de seleccionar una fitxa de proveïdor per eliminar-la.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de proveedores seleccionados. </source>
            <translation>No hi ha cap adreça de correu a la llista de proveïdors seleccionats. </translation>
        </message>
        <message>
            <source>Todos los proveedores</source>
            <translation>Tots els proveïdors</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Todos los proveedores. </source>
            <translation>Fitxer de Proveïdors. Tots els proveïdors. </translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Tipo: </source>
            <translation>Fitxer de Proveïdors. Tipus: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresBuscar</name>
        <message>
            <source>Selección de Proveedores</source>
            <translation>Selecció de Proveïdors</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Tots els proveïdors &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. </source>
            <translation>Fitxer de Proveïdors. </translation>
        </message>
        <message>
            <source>Todos los proveedores. </source>
            <translation>Tots els proveïdors. </translation>
        </message>
        <message>
            <source>Proveedores que contienen </source>
            <translation>Proveïdors que contenen </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> al nom. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> a la població. </translation>
        </message>
        <message>
            <source> en el NIF. </source>
            <translation> al NIF. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresFicha</name>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa General</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escriviu aquí la informació sobre la fitxa de la factura de proveïdor</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipus</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pers. Contacte</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Província / País</translation>
        </message>
        <message>
            <source>Contacto</source>
            <translation>Contacte</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telèfon 2</translation>
        </message>
        <message>
            <source>Teléfono 3</source>
            <translation>Telèfon 3</translation>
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
            <translation>Dades de Facturació</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del proveedor</source>
            <translation>Escriviu aquí les dades de facturació del proveïdor</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagament</translation>
        </message>
        <message>
            <source>Documento de Pago</source>
            <translation>Document de Pagament</translation>
        </message>
        <message>
            <source>Forma de Envío</source>
            <translation>Forma d'Enviament</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este proveedor.</source>
            <translation>Escriviu aquí la informació de l'historial d'aquest proveïdor.</translation>
        </message>
        <message>
            <source>Ficha de proveedor creada</source>
            <translation>Fitxa de proveïdor creada</translation>
        </message>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Fitxa de Proveïdor</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sense classificar &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de proveedor... </source>
            <translation>Consultant la fitxa de proveïdor... </translation>
        </message>
        <message>
            <source>Editando ficha de proveedor... </source>
            <translation>Editant la fitxa de proveïdor... </translation>
        </message>
        <message>
            <source>Creando fichas de proveedores... </source>
            <translation>Creant fitxes de proveïdors... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del proveedor. </source>
            <translation>Heu d'indicar el nom del proveïdor. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Portes</source>
            <translation>Ports</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresListados</name>
        <message>
            <source>Listados de Proveedores</source>
            <translation>Llistats de Proveïdors</translation>
        </message>
        <message>
            <source>Ficha del Proveedor Seleccionado</source>
            <translation>Fitxa del Proveïdor Seleccionat</translation>
        </message>
        <message>
            <source>Relación de Proveedores Seleccionados</source>
            <translation>Relació de Proveïdors Seleccionats</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresTipos</name>
        <message>
            <source>Tipos de Proveedores</source>
            <translation>Tipus de Proveïdors</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Esborrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Introducción de </source>
            <translation>Introducció de </translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Proveedores asignados</source>
            <translation>No es poden esborrar els Tipus que tenen Proveïdors assignats</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el dato seleccionado?</source>
            <translation>Confirmeu que voleu eliminar la dada seleccionada?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Esteu editant un registre. Voleu desar els canvis al registre actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormFichaProyectoBuscar</name>
        <message>
            <source>&lt; Todos los clientes &gt;</source>
            <translation>&lt; Tots els clients &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Selección de Proyectos</source>
            <translation>Selecció de Projectes</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduïu aquí els criteris de selecció que vulgueu.</translation>
        </message>
        <message>
            <source>Seleccionar los Proyectos con Fecha en el Intervalo...</source>
            <translation>Seleccionar els Projectes amb Data dins l'Interval...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Client:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Seleccioneu un client concret</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccioneu un projecte concret</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Heu d'escollir un criteri de selecció com a mínim. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormRegulaConvenioYMateriales</name>
        <message>
            <source>Configuración de país, moneda y bancos de precios</source>
            <translation>Configuració de país, moneda i bancs de preus</translation>
        </message>
        <message>
            <source>Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios para sus proximos proyectos.</source>
            <translation>Aquesta pantalla permet configurar el país, la moneda d'origen i els bancs de preus per als vostres pròxims projectes.</translation>
        </message>
        <message>
            <source>País Principal:</source>
            <translation>País Principal:</translation>
        </message>
        <message>
            <source>Moneda Referencia:</source>
            <translation>Moneda Referència:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Canvi (Paritat):</translation>
        </message>
        <message>
            <source>% Reg. Precios de M.Obra:</source>
            <translation>% Reg. Preus de M.Obra:</translation>
        </message>
        <message>
            <source>% Reg. Precios de Materiales:</source>
            <translation>% Reg. Preus de Materials:</translation>
        </message>
        <message>
            <source>Seleccionar país y moneda</source>
            <translation>Seleccionar país i moneda</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de los precios</source>
            <translation>Heu d'introduir el valor de canvi dels preus</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de m.obra?</source>
            <translation>Confirmeu que voleu regular els preus de m.obra?</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de materiales?</source>
            <translation>Confirmeu que voleu regular els preus de materials?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionBanco</name>
        <message>
            <source>Selección de Banco</source>
            <translation>Selecció de Banc</translation>
        </message>
        <message>
            <source>Seleccione la cuenta de banco o caja que desee con doble click</source>
            <translation>Seleccioneu el compte de banc o caixa que vulgueu amb doble clic</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionCliente</name>
        <message>
            <source>Selección de Cliente</source>
            <translation>Selecció de Client</translation>
        </message>
        <message>
            <source>Seleccione el cliente que desee con doble click</source>
            <translation>Seleccioneu el client que vulgueu amb doble clic</translation>
        </message>
        <message>
            <source>Mostrar clientes cuyo nombre contenga...</source>
            <translation>Mostrar clients el nom dels quals contingui...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionObrero</name>
        <message>
            <source>Selección de Obrero</source>
            <translation>Selecció de Treballador</translation>
        </message>
        <message>
            <source>Seleccione el obrero que desee</source>
            <translation>Seleccioneu el treballador que vulgueu</translation>
        </message>
        <message>
            <source>Mostrar obreros cuyo nombre contenga...</source>
            <translation>Mostrar treballadors el nom dels quals contingui...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProveedor</name>
        <message>
            <source>Selección de Proveedor</source>
            <translation>Selecció de Proveïdor</translation>
        </message>
        <message>
            <source>Seleccione el proveedor que desee con doble click</source>
            <translation>Seleccioneu el proveïdor que vulgueu amb doble clic</translation>
        </message>
        <message>
            <source>Mostrar proveedores cuyo nombre contenga...</source>
            <translation>Mostrar proveïdors el nom dels quals contingui...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProyecto</name>
        <message>
            <source>Selección de proyecto </source>
            <translation>Selecció de projecte </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO </source>
            <translation>Selecció de projecte KUVO </translation>
        </message>
        <message>
            <source>Selección de proyecto RÁPIDO </source>
            <translation>Selecció de projecte RÀPID </translation>
        </message>
        <message>
            <source>Selección de proyecto FIEBDC </source>
            <translation>Selecció de projecte FIEBDC </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO o FIEBDC</source>
            <translation>Selecció de projecte KUVO o FIEBDC</translation>
        </message>
        <message>
            <source>Selección de Proyecto</source>
            <translation>Selecció de Projecte</translation>
        </message>
        <message>
            <source>Seleccione el proyecto que desee con doble click</source>
            <translation>Seleccioneu el projecte que vulgueu amb doble clic</translation>
        </message>
        <message>
            <source>Mostrar proyectos cuya descripción contenga...</source>
            <translation>Mostrar projectes la descripció dels quals contingui...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>¡¡ Este proyecto está en uso !!</source>
            <translation>Aquest projecte està en ús !!</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Aquest projecte l'està utilitzant un altre usuari.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionRefProyecto</name>
        <message>
            <source>Seleccione la referencia del proyecto, según el Diagrama de</source>
            <translation>Seleccioneu la referència del projecte, segons el Diagrama de</translation>
        </message>
        <message>
            <source>Gantt generado (Capítulos, Unidades de Obra y Operaciones)</source>
            <translation>Gantt generat (Capítols, Unitats d'Obra i Operacions)</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Selección de Referencia. </source>
            <translation>Selecció de Referència. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado no existe. </source>
            <translation>El projecte seleccionat no existeix. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>El Diagrama de Gantt del proyecto no tiene capítulos. </source>
            <translation>El Diagrama de Gantt del projecte no té capítols. </translation>
        </message>
        <message>
            <source>El nivel de referencia pedido no es válido. </source>
            <translation>El nivell de referència demanat no és vàlid. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Unidades de Obra</source>
            <translation>Només podeu imputar materials consumits a les Unitats d'Obra</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Unidades de Obra. </source>
            <translation>Només podeu imputar hores de treball a les Unitats d'Obra. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Partidas</source>
            <translation>Només podeu imputar materials consumits a les Partides</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Operaciones. </source>
            <translation>Només podeu imputar hores de treball a les Operacions. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Unidades de Obra</source>
            <translation>Només podeu seleccionar Unitats d'Obra</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Operaciones</source>
            <translation>Només podeu seleccionar Operacions</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Copiar</name>
        <message>
            <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
            <translation>No hi ha prou memòria per completar l'operació amb la còpia del projecte. No s'ha modificat res.</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación con la copia del proyecto.</source>
            <translation>No s'ha pogut completar l'operació amb la còpia del projecte.</translation>
        </message>
        <message>
            <source>No se puede generar la contraseña de las copias.</source>
            <translation>No es pot generar la contrasenya de les còpies.</translation>
        </message>
        <message>
            <source>Esta copia del proyecto se hizo con una versión anterior del programa y no lleva suma de comprobación: no se puede comprobar que su archivo de datos esté intacto.</source>
            <translation>Aquesta còpia del projecte es va fer amb una versió anterior del programa i no porta suma de comprovació: no es pot comprovar que el seu fitxer de dades estigui intacte.</translation>
        </message>
        <message>
            <source>¿Desea restaurarla de todos modos?</source>
            <translation>Voleu restaurar-la igualment?</translation>
        </message>
        <message>
            <source>No se puede crear la carpeta de trabajo de la copia.</source>
            <translation>No es pot crear la carpeta de treball de la còpia.</translation>
        </message>
        <message>
            <source>No hay espacio libre suficiente en el disco para restaurar la copia.</source>
            <translation>No hi ha prou espai lliure al disc per restaurar la còpia.</translation>
        </message>
        <message>
            <source>No se puede escribir en la carpeta %1.</source>
            <translation>No es pot escriure a la carpeta %1.</translation>
        </message>
        <message>
            <source>Restaurar copia del proyecto</source>
            <translation>Restaurar còpia del projecte</translation>
        </message>
        <message>
            <source>La contraseña de copias de esta instalación no abre la copia.
Contraseña de la copia:</source>
            <translation>La contrasenya de còpies d'aquesta instal·lació no obre la còpia.
Contrasenya de la còpia:</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación con la copia del proyecto: %1</source>
            <translation>No s'ha pogut completar l'operació amb la còpia del projecte: %1</translation>
        </message>
        <message>
            <source>La copia anterior no se ha modificado; la nueva está en: %1</source>
            <translation>La còpia anterior no s'ha modificat; la nova és a: %1</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No hi ha cap projecte seleccionat.</translation>
        </message>
        <message>
            <source>No se puede leer ni guardar la contraseña de las copias en el archivo de claves.</source>
            <translation>No es pot llegir ni desar la contrasenya de les còpies al fitxer de claus.</translation>
        </message>
        <message>
            <source>No se ha podido escribir la copia del proyecto.</source>
            <translation>No s'ha pogut escriure la còpia del projecte.</translation>
        </message>
        <message>
            <source>Copia de Proyecto no valida. Error Comprimiendo. </source>
            <translation>Còpia de Projecte no vàlida. Error en comprimir. </translation>
        </message>
        <message>
            <source>El archivo de datos y el de índice de la copia deben ser distintos.</source>
            <translation>El fitxer de dades i el d'índex de la còpia han de ser diferents.</translation>
        </message>
        <message>
            <source>COPIA DEL PROYECTO FINALIZADA</source>
            <translation>CÒPIA DEL PROJECTE FINALITZADA</translation>
        </message>
        <message>
            <source>No se pueden leer los archivos de la copia.</source>
            <translation>No es poden llegir els fitxers de la còpia.</translation>
        </message>
        <message>
            <source>EL PROYECTO QUE VA A RESTAURAR YA EXISTE.</source>
            <translation>EL PROJECTE QUE VOLEU RESTAURAR JA EXISTEIX.</translation>
        </message>
        <message>
            <source>Se restaurará una copia del mismo, con sólo los datos de presupuesto.</source>
            <translation>Se'n restaurarà una còpia, només amb les dades de pressupost.</translation>
        </message>
        <message>
            <source>¿Confirma que desea restaurarlo?</source>
            <translation>Confirmeu que voleu restaurar-lo?</translation>
        </message>
        <message>
            <source>Proyecto Restaurado.</source>
            <translation>Projecte Restaurat.</translation>
        </message>
        <message>
            <source>La copia contiene archivos que no son de una copia de proyecto.</source>
            <translation>La còpia conté fitxers que no són d'una còpia de projecte.</translation>
        </message>
        <message>
            <source>La contraseña no abre la copia del proyecto.</source>
            <translation>La contrasenya no obre la còpia del projecte.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>No hi ha connexió amb la base de dades.</translation>
        </message>
        <message>
            <source>No se puede leer el archivo de la copia.</source>
            <translation>No es pot llegir el fitxer de la còpia.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Fases</name>
        <message>
            <source>Duplicar Proyecto/Fases</source>
            <translation>Duplicar Projecte/Fases</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual para crear una nueva fase.</source>
            <translation>Aquesta pantalla permet duplicar el projecte actual per crear una fase nova.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Codi Nou:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Projecte Nou:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe introducir el proyecto y la descripción</source>
            <translation>Heu d'introduir el projecte i la descripció</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No hi ha cap projecte seleccionat.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>El codi del projecte introduït ja existeix.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar la duplicación del proyecto?</source>
            <translation>Confirmeu que voleu duplicar el projecte?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Imprimir</name>
        <message>
            <source>Preparando Listado, Espere por favor...</source>
            <translation>Preparant el Llistat, Espereu si us plau...</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construcció</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Monedas</name>
        <message>
            <source>Cambio de Monedas</source>
            <translation>Canvi de Monedes</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual con el cambio de moneda que haya seleccionado.</source>
            <translation>Aquesta pantalla permet duplicar el projecte actual amb el canvi de moneda que hàgiu seleccionat.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Codi Nou:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Projecte Nou:</translation>
        </message>
        <message>
            <source>Moneda de Cambio:</source>
            <translation>Moneda de Canvi:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Canvi (Paritat):</translation>
        </message>
        <message>
            <source>% Seguro de Cambio:</source>
            <translation>% Assegurança de Canvi:</translation>
        </message>
        <message>
            <source>Equivalencia Monedas</source>
            <translation>Equivalència Monedes</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source> unidades de </source>
            <translation> unitats de </translation>
        </message>
        <message>
            <source>Debe introducir el proyecto, descripción, moneda, valor y seguro de cambio</source>
            <translation>Heu d'introduir el projecte, la descripció, la moneda, el valor i l'assegurança de canvi</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de la moneda</source>
            <translation>Heu d'introduir el valor de canvi de la moneda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el cambio de la moneda</source>
            <translation>Heu d'introduir un valor positiu en el canvi de la moneda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el seguro de cambio</source>
            <translation>Heu d'introduir un valor positiu en l'assegurança de canvi</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No hi ha cap projecte seleccionat.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>El codi del projecte introduït ja existeix.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar el cambio de moneda del proyecto?</source>
            <translation>Confirmeu que voleu fer el canvi de moneda del projecte?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Observaciones</name>
        <message>
            <source>Observaciones</source>
            <translation>Observacions</translation>
        </message>
        <message>
            <source>Escriba aquí las observaciones del presupuesto. </source>
            <translation>Escriviu aquí les observacions del pressupost. </translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Paises</name>
        <message>
            <source>Paises y Monedas Internacionales</source>
            <translation>Països i Monedes Internacionals</translation>
        </message>
        <message>
            <source>Seleccione el pais y su valor de cambio con la moneda de referencia.</source>
            <translation>Seleccioneu el país i el seu valor de canvi amb la moneda de referència.</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Cambio Actual</source>
            <translation>Canvi Actual</translation>
        </message>
        <message>
            <source>Seguro Cambio</source>
            <translation>Assegurança Canvi</translation>
        </message>
        <message>
            <source>país...</source>
            <translation>país...</translation>
        </message>
        <message>
            <source>moneda...</source>
            <translation>moneda...</translation>
        </message>
        <message>
            <source>No puede eliminar una pais del archivo general</source>
            <translation>No podeu eliminar un país del fitxer general</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el pais actual?</source>
            <translation>Confirmeu que voleu eliminar el país actual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Perfil</name>
        <message>
            <source>¿Confirma que desea eliminarlos? </source>
            <translation>Confirmeu que voleu eliminar-los? </translation>
        </message>
        <message>
            <source>Borrando Proyectos Seleccionados de los Archivos...</source>
            <translation>Esborrant els projectes seleccionats dels arxius...</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Pressupostat</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Acceptat</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>En Execució</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalitzat</translation>
        </message>
        <message>
            <source>Todos los Proyectos</source>
            <translation>Tots els Projectes</translation>
        </message>
        <message>
            <source>Presupuestados</source>
            <translation>Pressupostats</translation>
        </message>
        <message>
            <source>Aceptados</source>
            <translation>Acceptats</translation>
        </message>
        <message>
            <source>Finalizados</source>
            <translation>Finalitzats</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Pressupost KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Pressupost FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Pressupost RÀPID</translation>
        </message>
        <message>
            <source>Movil</source>
            <translation>Mòbil</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>El proyecto ha sido duplicado correctamente.</source>
            <translation>El projecte s'ha duplicat correctament.</translation>
        </message>
        <message>
            <source>Cambio de moneda realizado</source>
            <translation>Canvi de moneda efectuat</translation>
        </message>
        <message>
            <source>Datos Generales</source>
            <translation>Dades Generals</translation>
        </message>
        <message>
            <source>Introduzca aquí la información general para este proyecto.</source>
            <translation>Introduïu aquí la informació general d'aquest projecte.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Sist.Constructivo</source>
            <translation>Sist.Constructiu</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Arquitecte</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Arq. Tècnic</translation>
        </message>
        <message>
            <source>M2 Construidos</source>
            <translation>M2 Construïts</translation>
        </message>
        <message>
            <source>Moneda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>N/Ref.</source>
            <translation>N/Ref.</translation>
        </message>
        <message>
            <source>S/Ref.</source>
            <translation>V/Ref.</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de Pagament</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de Pagament</translation>
        </message>
        <message>
            <source>Presupuesto a Realizar:</source>
            <translation>Pressupost per Fer:</translation>
        </message>
        <message>
            <source>Estado del Proyecto:</source>
            <translation>Estat del Projecte:</translation>
        </message>
        <message>
            <source>% Gtos. G.</source>
            <translation>% Desp. G.</translation>
        </message>
        <message>
            <source>% Bfo. Ind.</source>
            <translation>% Benef. Ind.</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retenció</translation>
        </message>
        <message>
            <source>% Anticipos</source>
            <translation>% Bestretes</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observacions</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Propietat</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>Nº Comptable</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Seleccionar Empresa Cliente</source>
            <translation>Seleccionar Empresa Client</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banc</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Compte</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduïu aquí la informació per al càlcul del preu hora cost del projecte.</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Nº Obreros</source>
            <translation>Nº Treballadors</translation>
        </message>
        <message>
            <source>%G.D.+ G.I.</source>
            <translation>%D.D.+ D.I.</translation>
        </message>
        <message>
            <source>%Usuario</source>
            <translation>%Usuari</translation>
        </message>
        <message>
            <source>Precio Hora Coste</source>
            <translation>Preu Hora Cost</translation>
        </message>
        <message>
            <source>Dietas (dia)</source>
            <translation>Dietes (dia)</translation>
        </message>
        <message>
            <source>1/2 Dietas (dia)</source>
            <translation>1/2 Dietes (dia)</translation>
        </message>
        <message>
            <source>Kilometraje (dia)</source>
            <translation>Quilometratge (dia)</translation>
        </message>
        <message>
            <source>Antigüedad (dia)</source>
            <translation>Antiguitat (dia)</translation>
        </message>
        <message>
            <source>Total Gastos (hora):</source>
            <translation>Total Despeses (hora):</translation>
        </message>
        <message>
            <source>Total Convenio (hora):</source>
            <translation>Total Conveni (hora):</translation>
        </message>
        <message>
            <source>Total G.D.+ G.I.(hora):</source>
            <translation>Total D.D.+ D.I.(hora):</translation>
        </message>
        <message>
            <source>P.Hora Convenio</source>
            <translation>P.Hora Conveni</translation>
        </message>
        <message>
            <source>P.Hora Usuario</source>
            <translation>P.Hora Usuari</translation>
        </message>
        <message>
            <source>Nivel -Tarifa</source>
            <translation>Nivell -Tarifa</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Hores de Presència</translation>
        </message>
        <message>
            <source>S.Base + P.P.S/D/Fest.</source>
            <translation>S.Base + P.P.S/D/Fest.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Conveni</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Plus Assistència</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Plus Extrasalarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Plus Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Paga Juny - Nadal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Vacances</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnitzacions</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Plus Transport</translation>
        </message>
        <message>
            <source>Desg. Herramientas</source>
            <translation>Desg. Eines</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roba de Treball</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Seguretat Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Assegurança d'Accidents</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Atur</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fons de Garantia Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formació Professional</translation>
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
            <translation>2.Total Diversos</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Cotització</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Conveni</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Conveni</translation>
        </message>
        <message>
            <source>Gastos Variables</source>
            <translation>Despeses Variables</translation>
        </message>
        <message>
            <source>Introduzca aquí todos los gastos y costes de preparación para este proyecto.</source>
            <translation>Introduïu aquí totes les despeses i els costos de preparació d'aquest projecte.</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Costos</translation>
        </message>
        <message>
            <source>Visados</source>
            <translation>Visats</translation>
        </message>
        <message>
            <source>Permisos</source>
            <translation>Permisos</translation>
        </message>
        <message>
            <source>Financiación</source>
            <translation>Finançament</translation>
        </message>
        <message>
            <source>Seguros de Obra</source>
            <translation>Assegurances d'Obra</translation>
        </message>
        <message>
            <source>Gastos Varios</source>
            <translation>Despeses Diverses</translation>
        </message>
        <message>
            <source>Acometidas</source>
            <translation>Escomeses</translation>
        </message>
        <message>
            <source>Agua</source>
            <translation>Aigua</translation>
        </message>
        <message>
            <source>Gas</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Electricidad</source>
            <translation>Electricitat</translation>
        </message>
        <message>
            <source>Comunicaciones</source>
            <translation>Comunicacions</translation>
        </message>
        <message>
            <source>Honorarios</source>
            <translation>Honoraris</translation>
        </message>
        <message>
            <source>Arq. Director</source>
            <translation>Arq. Director</translation>
        </message>
        <message>
            <source>Jefe de Obra</source>
            <translation>Cap d'Obra</translation>
        </message>
        <message>
            <source>Administración</source>
            <translation>Administració</translation>
        </message>
        <message>
            <source>Vigilante</source>
            <translation>Vigilant</translation>
        </message>
        <message>
            <source>Almacenero</source>
            <translation>Magatzemer</translation>
        </message>
        <message>
            <source>Protección</source>
            <translation>Protecció</translation>
        </message>
        <message>
            <source>Vallas</source>
            <translation>Tanques</translation>
        </message>
        <message>
            <source>Señalización</source>
            <translation>Senyalització</translation>
        </message>
        <message>
            <source>Andamios</source>
            <translation>Bastides</translation>
        </message>
        <message>
            <source>Vestuarios</source>
            <translation>Vestidors</translation>
        </message>
        <message>
            <source>Instalaciones</source>
            <translation>Instal·lacions</translation>
        </message>
        <message>
            <source>Vestuarios / Sanitarios</source>
            <translation>Vestidors / Sanitaris</translation>
        </message>
        <message>
            <source>Cocinas / Comedores</source>
            <translation>Cuines / Menjadors</translation>
        </message>
        <message>
            <source>Oficinas</source>
            <translation>Oficines</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Magatzems</translation>
        </message>
        <message>
            <source>Botiquin</source>
            <translation>Farmaciola</translation>
        </message>
        <message>
            <source>Silos</source>
            <translation>Sitges</translation>
        </message>
        <message>
            <source>Tr. Motorizado</source>
            <translation>Tr. Motoritzat</translation>
        </message>
        <message>
            <source>Grúas</source>
            <translation>Grues</translation>
        </message>
        <message>
            <source>Elevadores</source>
            <translation>Elevadors</translation>
        </message>
        <message>
            <source>Montacargas</source>
            <translation>Muntacàrregues</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Maquinària</translation>
        </message>
        <message>
            <source>Total Gastos del Proyecto</source>
            <translation>Total Despeses del Projecte</translation>
        </message>
        <message>
            <source>Coef.Reguladores</source>
            <translation>Coef.Reguladors</translation>
        </message>
        <message>
            <source>Introduzca aquí los porcentajes para regular los valores del presupuesto del proyecto.</source>
            <translation>Introduïu aquí els percentatges per regular els valors del pressupost del projecte.</translation>
        </message>
        <message>
            <source>Acondicionamiento Terreno</source>
            <translation>Condicionament del Terreny</translation>
        </message>
        <message>
            <source>Cimentaciones</source>
            <translation>Fonamentacions</translation>
        </message>
        <message>
            <source>Estructuras</source>
            <translation>Estructures</translation>
        </message>
        <message>
            <source>Cubiertas</source>
            <translation>Cobertes</translation>
        </message>
        <message>
            <source>Fachadas</source>
            <translation>Façanes</translation>
        </message>
        <message>
            <source>Particiones</source>
            <translation>Particions</translation>
        </message>
        <message>
            <source>Revestimientos</source>
            <translation>Revestiments</translation>
        </message>
        <message>
            <source>Urbanización</source>
            <translation>Urbanització</translation>
        </message>
        <message>
            <source>Jardinería</source>
            <translation>Jardineria</translation>
        </message>
        <message>
            <source>Asilamientos</source>
            <translation>Aïllaments</translation>
        </message>
        <message>
            <source>Piscinas</source>
            <translation>Piscines</translation>
        </message>
        <message>
            <source>Mobiliario y Decoración</source>
            <translation>Mobiliari i Decoració</translation>
        </message>
        <message>
            <source>Albañileria y Varios</source>
            <translation>Paleteria i Diversos</translation>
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
            <translation>% Benef. Regulador (Benefici Intern que no veu el client):</translation>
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
            <translation>%Generals</translation>
        </message>
        <message>
            <source> Imprimir Convenio</source>
            <translation> Imprimir Conveni</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Seleccione los proyectos que desee ver:</source>
            <translation>Seleccioneu els projectes que vulgueu veure:</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Fitxa de Projecte</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Feu clic per seleccionar un projecte concret</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Nuevo Proyecto</source>
            <translation>Projecte Nou</translation>
        </message>
        <message>
            <source>Duplicar Proyecto (Fases)</source>
            <translation>Duplicar Projecte (Fases)</translation>
        </message>
        <message>
            <source>Cambio de Moneda Proyecto</source>
            <translation>Canvi de Moneda del Projecte</translation>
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
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Desar</translation>
        </message>
        <message>
            <source>Restaurar</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>[Seleccione]</source>
            <translation>[Seleccioneu]</translation>
        </message>
        <message>
            <source>Gastos Generales que se muestran al cliente</source>
            <translation>Despeses Generals que es mostren al client</translation>
        </message>
        <message>
            <source>Bfo Externo que se muestra al cliente</source>
            <translation>Benefici Extern que es mostra al client</translation>
        </message>
        <message>
            <source>Cantidad que se devuelve en cada certificación</source>
            <translation>Quantitat que es retorna a cada certificació</translation>
        </message>
        <message>
            <source>Datos Principales del Proyecto</source>
            <translation>Dades Principals del Projecte</translation>
        </message>
        <message>
            <source>Datos de la Propiedad</source>
            <translation>Dades de la Propietat</translation>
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
            <translation>Import</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estat</translation>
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
            <translation>No s'ha pogut desar el projecte.</translation>
        </message>
        <message>
            <source>Copia de proyecto (*.kv2 *.KV2)</source>
            <translation>Còpia de projecte (*.kv2 *.KV2)</translation>
        </message>
        <message>
            <source>Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)</source>
            <translation>Còpia de projecte en fitxer de dades i índex (*.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Guardar Copia del Proyecto</source>
            <translation>Desar Còpia del Projecte</translation>
        </message>
        <message>
            <source>Ya existe una copia con ese nombre:</source>
            <translation>Ja existeix una còpia amb aquest nom:</translation>
        </message>
        <message>
            <source>¿Desea reemplazarla?</source>
            <translation>Voleu substituir-la?</translation>
        </message>
        <message>
            <source>Guardando proyecto...</source>
            <translation>Desant el projecte...</translation>
        </message>
        <message>
            <source>Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)</source>
            <translation>Còpies de projecte (*.kv2 *.KV2 *.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Restaurar Copia del Proyecto</source>
            <translation>Restaurar Còpia del Projecte</translation>
        </message>
        <message>
            <source>Falta un archivo de la copia del proyecto:</source>
            <translation>Falta un fitxer de la còpia del projecte:</translation>
        </message>
        <message>
            <source>Restaurando Proyecto...</source>
            <translation>Restaurant el Projecte...</translation>
        </message>
        <message>
            <source>ATENCIÓN: Ha seleccionado eliminar el proyecto actual</source>
            <translation>ATENCIÓ: Heu seleccionat eliminar el projecte actual</translation>
        </message>
        <message>
            <source>¿Quiere eliminar el proyecto definitivamente?</source>
            <translation>Voleu eliminar el projecte definitivament?</translation>
        </message>
        <message>
            <source>Borrando Proyecto Actual de los Archivos...</source>
            <translation>Esborrant el Projecte Actual dels Fitxers...</translation>
        </message>
        <message>
            <source>El proyecto ha sido eliminado totalmente</source>
            <translation>El projecte s'ha eliminat totalment</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>No hi ha cap projecte seleccionat.</translation>
        </message>
        <message>
            <source>KUVO, le ofrece tres sistemas de presupuestar:</source>
            <translation>KUVO us ofereix tres sistemes de pressupostar:</translation>
        </message>
        <message>
            <source>1º.- Presupuesto KUVO: </source>
            <translation>1r.- Pressupost KUVO: </translation>
        </message>
        <message>
            <source>     Rendimientos y precios incluidos en el programa. </source>
            <translation>     Rendiments i preus inclosos al programa. </translation>
        </message>
        <message>
            <source>2º.- Presupuesto FIEBDC:</source>
            <translation>2n.- Pressupost FIEBDC:</translation>
        </message>
        <message>
            <source>     Base de precios de la construcción (formato .bc3).</source>
            <translation>     Base de preus de la construcció (format .bc3).</translation>
        </message>
        <message>
            <source>3º.- Presupuesto RÁPIDO: </source>
            <translation>3r.- Pressupost RÀPID: </translation>
        </message>
        <message>
            <source>     Precios globalizados a elección del usuario. </source>
            <translation>     Preus globalitzats a elecció de l'usuari. </translation>
        </message>
        <message>
            <source>Fichas</source>
            <translation>Fitxes</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Aquest projecte l'està utilitzant un altre usuari.</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Projectes</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Los proyectos seleccionados se eliminarán de la Base de Datos del programa, pudiendo restaurarlos cuando lo necesite. </source>
            <translation>Els projectes seleccionats s'eliminaran de la Base de Dades del programa, i els podreu restaurar quan ho necessiteu. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Precios</name>
        <message>
            <source>Convertir</source>
            <translation>Convertir</translation>
        </message>
        <message>
            <source>Pulse el boton convertir si desea grabar los nuevos precios en el archivo principal.</source>
            <translation>Premeu el botó Convertir si voleu enregistrar els preus nous al fitxer principal.</translation>
        </message>
        <message>
            <source>Regular Precios M.Obra...</source>
            <translation>Regular Preus M.Obra...</translation>
        </message>
        <message>
            <source> Provincias en Archivo</source>
            <translation> Províncies al Fitxer</translation>
        </message>
        <message>
            <source>Regular Precios Materiales...</source>
            <translation>Regular Preus Materials...</translation>
        </message>
        <message>
            <source> Materiales en Archivo</source>
            <translation> Materials al Fitxer</translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de m.obra?</source>
            <translation>Confirmeu que voleu desar els preus nous de m.obra?</translation>
        </message>
        <message>
            <source>Recálculo de precios de convenio realizado. </source>
            <translation>S'ha fet el recàlcul de preus de conveni. </translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de materiales?</source>
            <translation>Confirmeu que voleu desar els preus nous de materials?</translation>
        </message>
        <message>
            <source>Recálculo de precios de materiales realizado. </source>
            <translation>S'ha fet el recàlcul de preus de materials. </translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de M.Obra...</source>
            <translation> Fent el Canvi de Preu de M.Obra...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de M.Obra Actualizados.</source>
            <translation> Procés Finalitzat, Preus de M.Obra Actualitzats.</translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de Materiales...</source>
            <translation> Fent el Canvi de Preu de Materials...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de Materiales Actualizados.</source>
            <translation> Procés Finalitzat, Preus de Materials Actualitzats.</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Precio OP</source>
            <translation>Preu OP</translation>
        </message>
        <message>
            <source>Precio AY</source>
            <translation>Preu AY</translation>
        </message>
        <message>
            <source>Precio PE</source>
            <translation>Preu PE</translation>
        </message>
        <message>
            <source>Valor Cambio</source>
            <translation>Valor Canvi</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>Cambio OP</source>
            <translation>Canvi OP</translation>
        </message>
        <message>
            <source>Cambio AY</source>
            <translation>Canvi AY</translation>
        </message>
        <message>
            <source>Cambio PE</source>
            <translation>Canvi PE</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Precio Actual</source>
            <translation>Preu Actual</translation>
        </message>
        <message>
            <source>Precio Cambio</source>
            <translation>Preu Canvi</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Zonas</name>
        <message>
            <source>Configuración M.Obra</source>
            <translation>Configuració M.Obra</translation>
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
            <translation>Conveni</translation>
        </message>
        <message>
            <source>Provincias</source>
            <translation>Províncies</translation>
        </message>
        <message>
            <source>Nueva...</source>
            <translation>Nova...</translation>
        </message>
        <message>
            <source>No puede eliminar una provincia del archivo general</source>
            <translation>No podeu eliminar una província del fitxer general</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la provincia y el convenio actual?</source>
            <translation>Confirmeu que voleu eliminar la província i el conveni actual?</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Aquest registre està sent modificat per un altre usuari.</translation>
        </message>
        <message>
            <source>Nivel - Tarifa</source>
            <translation>Nivell - Tarifa</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Hores de Presència</translation>
        </message>
        <message>
            <source>S.Base + P. S/D/Fest.</source>
            <translation>S.Base + P. S/D/Fest.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Plus Conveni</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Plus Assistència</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Plus Extrasalarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Plus Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Paga Juny - Nadal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Vacances</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total S.Base</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnitzacions</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Plus Transport</translation>
        </message>
        <message>
            <source>Desgaste Herramientas</source>
            <translation>Desgast d'Eines</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roba de Treball</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Diversos</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Seguretat Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Assegurança d'Accidents</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Atur</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fons de Garantia Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formació Professional</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Cobertura Imprevista</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Cotització</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total Conveni</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsDm</name>
        <message>
            <source>No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de líneas. No se ha modificado nada.</source>
            <translation>No es pot regular el pressupost: el seu tipus de pressupost no té mòdul de línies. No s'ha modificat res.</translation>
        </message>
        <message>
            <source>Seleccione los materiales que desee modificar.</source>
            <translation>Seleccioneu els materials que vulgueu modificar.</translation>
        </message>
        <message>
            <source>El código %1 no es una categoría de mano de obra.</source>
            <translation>El codi %1 no és una categoria de mà d'obra.</translation>
        </message>
        <message>
            <source>El precio por hora no se modifica por operaciones.</source>
            <translation>El preu per hora no es modifica per operacions.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Costos del Projecte</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Veure:</translation>
        </message>
        <message>
            <source>Obra Completa</source>
            <translation>Obra Completa</translation>
        </message>
        <message>
            <source>Unidades Base</source>
            <translation>Unitats Base</translation>
        </message>
        <message>
            <source>Capítulos</source>
            <translation>Capítols</translation>
        </message>
        <message>
            <source>Unidades de Obra</source>
            <translation>Unitats d'Obra</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operacions</translation>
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
            <translation>Modificar coeficient i preu unitari</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Costes de Materiales</source>
            <translation>Costos de Materials</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Costos Mà d'Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduïu els canvis que vulgueu</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Quant.</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>Cant.+ %C</source>
            <translation>Quant.+ %C</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preu Ut.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preu/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Nº / Cód.</source>
            <translation>Nº / Cod.</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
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
            <translation>Total Teòric</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totals: </translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Desglossament del Material per Operació</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Med.</source>
            <translation>Amid.</translation>
        </message>
        <message>
            <source>Rend.</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Cant. + %C</source>
            <translation>Quant. + %C</translation>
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
            <translation>Materials</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mà d'Obra</translation>
        </message>
        <message>
            <source>Cantidad + Cobertura o Rotura y Precios</source>
            <translation>Quantitat + Cobertura o Trencament i Preus</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantitat i Preu Ut.</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Veure Operacions del material</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>Veure Operacions de la mà d'obra</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Veure només el Material Seleccionat</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Veure només la Ut. Base Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Veure només el Capítol Seleccionat</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Veure només la Ut. d'Obra Seleccionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Veure només l'Operació Seleccionada</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>Mostrant Costos...</translation>
        </message>
        <message>
            <source>Introduzca el precio por hora de la mano de obra.</source>
            <translation>Introduïu el preu per hora de la mà d'obra.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>Regulant el Pressupost ...</translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operació </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Ut.Obra </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sense</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materials.</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Pressupost: %1 Operacions</translation>
        </message>
        <message>
            <source>Cant.+%C</source>
            <translation>Quant.+%C</translation>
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
            <translation>Previsió de Compres</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::ElegirListadoCompras</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::InfoTipos</name>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenes</name>
        <message>
            <source>Archivo de Almacenes</source>
            <translation>Arxiu de Magatzems</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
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
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>Dirección y teléfono</source>
            <translation>Adreça i telèfon</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>No existen almacenes para modificar en el archivo.</source>
            <comment>IDS_0</comment>
            <translation>No hi ha magatzems per modificar a l'arxiu.</translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga proyectos guardados anteriormente. </source>
            <comment>IDS_6</comment>
            <translation>No podeu eliminar un magatzem que tingui projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga stocks asociados. </source>
            <comment>IDS_5</comment>
            <translation>No podeu eliminar un magatzem que tingui estocs associats. </translation>
        </message>
        <message>
            <source>El archivo de almacenes está vacío.</source>
            <comment>IDS_2</comment>
            <translation>L'arxiu de magatzems és buit.</translation>
        </message>
        <message>
            <source>Quiere eliminar el almacén seleccionado?</source>
            <comment>IDS_3</comment>
            <translation>Voleu eliminar el magatzem seleccionat?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStock</name>
        <message>
            <source>Almacén: </source>
            <comment>IDS_72</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_34</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_40</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_33</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_38</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Alb.: </source>
            <comment>IDS_32</comment>
            <translation>Alb.: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_31</comment>
            <translation>Albarà lliurat a obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_35</comment>
            <translation>Albarà lliurat a magatzem</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_55</comment>
            <translation>Devolució a proveïdor des d'obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_59</comment>
            <translation>Devolució a proveïdor des de magatzem</translation>
        </message>
        <message>
            <source>Consultas de stock</source>
            <comment>IDS_0</comment>
            <translation>Consultes d'estoc</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Estoc</translation>
        </message>
        <message>
            <source>Movimientos de stock</source>
            <translation>Moviments d'estoc</translation>
        </message>
        <message>
            <source>Ver histórico de compras del material</source>
            <translation>Veure l'històric de compres del material</translation>
        </message>
        <message>
            <source>Lugar</source>
            <translation>Lloc</translation>
        </message>
        <message>
            <source>Detalle de stock</source>
            <translation>Detall d'estoc</translation>
        </message>
        <message>
            <source>Almacén o proyecto</source>
            <translation>Magatzem o projecte</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Cost Mitjà</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Històric de compres</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albarà</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data i tipus de moviment</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipus de moviment</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Albarà / Ref.</translation>
        </message>
        <message>
            <source>Origen del material</source>
            <translation>Origen del material</translation>
        </message>
        <message>
            <source>Destino del material</source>
            <translation>Destinació del material</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_29</comment>
            <translation> registres seleccionats. </translation>
        </message>
        <message>
            <source>. Material: </source>
            <comment>IDS_27</comment>
            <translation>. Material: </translation>
        </message>
        <message>
            <source>No hay seleccionado ningún material del cual ver los movimientos. </source>
            <comment>IDS_74</comment>
            <translation>No hi ha seleccionat cap material del qual veure'n els moviments. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_30</comment>
            <translation>La llista de resultats està buida. No hi ha res per imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStockBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Tots els magatzems &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_4</comment>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Selección de Stock y Movimientos de Stock</source>
            <translation>Selecció d'Estoc i Moviments d'Estoc</translation>
        </message>
        <message>
            <source>Movimientos de stock. Fecha Inicial y Final...</source>
            <translation>Moviments d'estoc. Data Inicial i Final...</translation>
        </message>
        <message>
            <source>Lugar:</source>
            <translation>Lloc:</translation>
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
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>&lt; Todos los materiales &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Tots els materials &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. Lugar o material. </source>
            <comment>IDS_10</comment>
            <translation>Ha de triar un criteri de selecció com a mínim. Lloc o material. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_11</comment>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>Movimientos de stock entre </source>
            <comment>IDS_0</comment>
            <translation>Moviments d'estoc entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> i </translation>
        </message>
        <message>
            <source>Consultas de stock. </source>
            <comment>IDS_3</comment>
            <translation>Consultes d'estoc. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_7</comment>
            <translation>Magatzem: </translation>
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
            <translation>Llistats d'Estocs</translation>
        </message>
        <message>
            <source>Relación de Stocks Seleccionados</source>
            <translation>Relació d'Estocs Seleccionats</translation>
        </message>
        <message>
            <source>Relación de Movimientos de Stock Seleccionados</source>
            <translation>Relació de Moviments d'Estoc Seleccionats</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesFicha</name>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Adreça</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Població</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telèfon</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Escriba aquí los detalles de la ficha de almacén</source>
            <translation>Escriviu aquí els detalls de la fitxa de magatzem</translation>
        </message>
        <message>
            <source>Ficha de almacén creada</source>
            <translation>Fitxa de magatzem creada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Creando fichas de almacén...</source>
            <comment>IDS_0</comment>
            <translation>Creant fitxes de magatzem...</translation>
        </message>
        <message>
            <source>Editando ficha de almacén...</source>
            <comment>IDS_2</comment>
            <translation>Editant fitxa de magatzem...</translation>
        </message>
        <message>
            <source>Consultado ficha de almacén...</source>
            <comment>IDS_3</comment>
            <translation>Consultant fitxa de magatzem...</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>La fitxa a la qual intenteu accedir ha estat eliminada o modificada per un altre usuari. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>Debe indicar código y descripción de almacén. </source>
            <comment>IDS_4</comment>
            <translation>Heu d'indicar el codi i la descripció del magatzem. </translation>
        </message>
        <message>
            <source>El código de almacén no permite espacios en blanco. </source>
            <comment>IDS_5</comment>
            <translation>El codi de magatzem no admet espais en blanc. </translation>
        </message>
        <message>
            <source>El código de almacén debe tener 4 caracteres. </source>
            <comment>IDS_6</comment>
            <translation>El codi de magatzem ha de tenir 4 caràcters. </translation>
        </message>
        <message>
            <source>Ya existe otro almacén con el mismo código en la base de datos.</source>
            <comment>IDS_7</comment>
            <translation>Ja existeix un altre magatzem amb el mateix codi a la base de dades.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Tots els magatzems &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Selección de Movimientos de Almacén</source>
            <translation>Selecció de Moviments de Magatzem</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduïu aquí els criteris de selecció que vulgueu.</translation>
        </message>
        <message>
            <source>Conjunto de Movimientos de Almacén. Fecha Inicial y Final...</source>
            <translation>Conjunt de Moviments de Magatzem. Data Inicial i Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destinació:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>Seleccione el origen del material</source>
            <translation>Seleccioneu l'origen del material</translation>
        </message>
        <message>
            <source>Seleccione el destino del material</source>
            <translation>Seleccioneu la destinació del material</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>D'obra a magatzem (Material sobrant)</translation>
        </message>
        <message>
            <source>De almacén a obra</source>
            <translation>De magatzem a obra</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De magatzem a magatzem (Moviments entre magatzems)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>D'obra a obra (Moviments entre obres)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularització en magatzem</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularització en obra</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de movimiento &gt;</source>
            <translation>&lt; Tots els tipus de moviment &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_14</comment>
            <translation>Heu d'escollir un criteri de selecció com a mínim. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_15</comment>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>Movimientos de almacén entre </source>
            <comment>IDS_0</comment>
            <translation>Moviments de magatzem entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> i </translation>
        </message>
        <message>
            <source>Movimientos de almacén. </source>
            <comment>IDS_3</comment>
            <translation>Moviments de magatzem. </translation>
        </message>
        <message>
            <source>Tipo de movimiento: </source>
            <comment>IDS_4</comment>
            <translation>Tipus de moviment: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_7</comment>
            <translation>Projecte d'origen: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_9</comment>
            <translation>Magatzem d'origen: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_11</comment>
            <translation> Projecte de destinació: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_13</comment>
            <translation> Magatzem de destinació: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosFichaInfo</name>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material </source>
            <comment>IDS_0</comment>
            <translation>Amb aquest tipus de moviment podreu registrar les entregues de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar movimientos de material </source>
            <comment>IDS_9</comment>
            <translation>Amb aquest tipus de moviment podreu registrar moviments de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá regularizar el stock existente en </source>
            <comment>IDS_13</comment>
            <translation>Amb aquest tipus de moviment podreu regularitzar l'estoc existent en </translation>
        </message>
        <message>
            <source>La pantalla le muestra el stock actual del material y deberá indicar </source>
            <comment>IDS_15</comment>
            <translation>La pantalla us mostra l'estoc actual del material i haureu d'indicar </translation>
        </message>
        <message>
            <source>cual es el stock correcto.</source>
            <comment>IDS_16</comment>
            <translation>quin és l'estoc correcte.</translation>
        </message>
        <message>
            <source>procedentes de un almacén y con destino a una de sus obras. </source>
            <comment>IDS_1</comment>
            <translation>procedents d'un magatzem i amb destinació a una de les vostres obres. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá nutrir el almacén propio de la obra </source>
            <comment>IDS_2</comment>
            <translation>Aquest moviment us permetrà proveir el magatzem propi de l'obra </translation>
        </message>
        <message>
            <source>en el que posteriormente podrá registrar el consumo de los mismos </source>
            <comment>IDS_3</comment>
            <translation>en el qual posteriorment podreu registrar-ne el consum </translation>
        </message>
        <message>
            <source>mediante el módulo de Control de Materiales Consumidos. </source>
            <comment>IDS_4</comment>
            <translation>mitjançant el mòdul de Control de Materials Consumits. </translation>
        </message>
        <message>
            <source>sobrante procedentes de una obra y con destino a uno de sus almacenes. </source>
            <comment>IDS_6</comment>
            <translation>sobrant procedents d'una obra i amb destinació a un dels vostres magatzems. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá recuperar el material sobrante de una </source>
            <comment>IDS_7</comment>
            <translation>Aquest moviment us permetrà recuperar el material sobrant d'una </translation>
        </message>
        <message>
            <source>obra y registrar la entrada del mismo en uno de sus almacenes.</source>
            <comment>IDS_8</comment>
            <translation>obra i registrar-ne l'entrada en un dels vostres magatzems.</translation>
        </message>
        <message>
            <source>entre dos almacenes distintos. </source>
            <comment>IDS_10</comment>
            <translation>entre dos magatzems diferents. </translation>
        </message>
        <message>
            <source>entre dos obras distintas. </source>
            <comment>IDS_12</comment>
            <translation>entre dues obres diferents. </translation>
        </message>
        <message>
            <source>cualquiera de sus almacenes. </source>
            <comment>IDS_14</comment>
            <translation>qualsevol dels vostres magatzems. </translation>
        </message>
        <message>
            <source>cualquiera de sus obras. </source>
            <comment>IDS_18</comment>
            <translation>qualsevol de les vostres obres. </translation>
        </message>
        <message>
            <source>Tipos de Movimiento</source>
            <translation>Tipus de Moviment</translation>
        </message>
        <message>
            <source>Seleccione el tipo de movimiento para visualizar una breve descripción</source>
            <translation>Seleccioneu el tipus de moviment per veure'n una breu descripció</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Movimiento </source>
            <translation> Descripció del Tipus de Moviment </translation>
        </message>
        <message>
            <source>De Almacén a Obra</source>
            <translation>De Magatzem a Obra</translation>
        </message>
        <message>
            <source>De Obra a Almacén (Material sobrante)</source>
            <translation>D'Obra a Magatzem (Material sobrant)</translation>
        </message>
        <message>
            <source>De Almacén a Almacén</source>
            <translation>De Magatzem a Magatzem</translation>
        </message>
        <message>
            <source>De Obra a Obra</source>
            <translation>D'Obra a Obra</translation>
        </message>
        <message>
            <source>Regularización en Almacén</source>
            <translation>Regularització en Magatzem</translation>
        </message>
        <message>
            <source>Regularización en Obra</source>
            <translation>Regularització en Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosLista</name>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_24</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_25</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_23</comment>
            <translation>Material sobrant d'obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_26</comment>
            <translation>Subministrament de magatzem a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_29</comment>
            <translation>Moviment entre magatzems</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_32</comment>
            <translation>Moviment entre obres</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_35</comment>
            <translation>Regularització d'estoc en magatzem</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_38</comment>
            <translation>Regularització d'estoc en obra</translation>
        </message>
        <message>
            <source>Movimientos de Almacén. De </source>
            <comment>IDS_0</comment>
            <translation>Moviments de Magatzem. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Tots els magatzems. Tots els projectes.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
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
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipus de Moviment de Magatzem que pot Fer</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data i tipus de moviment</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de Movimiento</source>
            <translation>Tipus de Moviment</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origen del Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destinació del Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Ha de seleccionar un moviment de magatzem per visualitzar-lo.</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para modificarlo.</source>
            <comment>IDS_6</comment>
            <translation>Ha de seleccionar un moviment de magatzem per modificar-lo.</translation>
        </message>
        <message>
            <source>No puede modificar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>No podeu modificar un moviment de magatzem que pertanyi a projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para eliminarlo.</source>
            <comment>IDS_5</comment>
            <translation>Ha de seleccionar un moviment de magatzem per eliminar-lo.</translation>
        </message>
        <message>
            <source>No puede eliminar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>No podeu eliminar un moviment de magatzem que pertanyi a projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Al eliminar un Movimiento de Almacén se recalculará el stock de los materiales </source>
            <comment>IDS_7</comment>
            <translation>En eliminar un Moviment de Magatzem es recalcularà l'estoc dels materials </translation>
        </message>
        <message>
            <source>incluidos en el mismo como si éste no se hubiera producido.</source>
            <comment>IDS_7</comment>
            <translation>que inclou com si no s'hagués produït.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el Movimiento de Almacén seleccionado?</source>
            <comment>IDS_7</comment>
            <translation>Esteu segur que voleu eliminar el Moviment de Magatzem seleccionat?</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>La llista de resultats està buida. No hi ha res per imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosListados</name>
        <message>
            <source>Listados de Movimientos de Almacén</source>
            <translation>Llistats de Moviments de Magatzem</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Seleccioneu el llistat que vulgueu visualitzar</translation>
        </message>
        <message>
            <source>Relación de Movimientos Seleccionados</source>
            <translation>Relació de Moviments Seleccionats</translation>
        </message>
        <message>
            <source>Ficha del Movimiento Seleccionado</source>
            <translation>Fitxa del Moviment Seleccionat</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturas</name>
        <message>
            <source>Facturas de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Factures de proveïdors. Del </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> al </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Tots els proveïdors. Tots els projectes.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Nueva Factura...</source>
            <translation>Factura nova...</translation>
        </message>
        <message>
            <source>Nuevo Abono...</source>
            <translation>Abonament nou...</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimeix</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totals:</translation>
        </message>
        <message>
            <source>Datos de factura, proveedor y proyecto</source>
            <translation>Dades de factura, proveïdor i projecte</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Concepte i xifres de la factura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Núm. compte</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. factura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepte</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVA</translation>
        </message>
        <message>
            <source>Total Iva</source>
            <translation>Total IVA</translation>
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
            <translation>Heu de seleccionar una factura per consultar-la.</translation>
        </message>
        <message>
            <source>La fecha de factura o abono indicada pertenece a un trimestre del cual </source>
            <comment>IDS_30</comment>
            <translation>La data de factura o abonament indicada pertany a un trimestre del qual </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>La data d'aquesta factura o abonament pertany a un trimestre del qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_9</comment>
            <translation>ja s'ha fet la liquidació d'IVA i/o IRPF. </translation>
        </message>
        <message>
            <source>No puede eliminar una factura con la fecha indicada. </source>
            <comment>IDS_32</comment>
            <translation>No podeu eliminar una factura amb la data indicada. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>No podeu modificar una factura amb la data indicada. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Hi ha venciments pagats d'aquesta factura. No la podeu modificar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de este abono. No puede eliminarlo. </source>
            <comment>IDS_27</comment>
            <translation>Hi ha venciments pagats d'aquest abonament. No el podeu eliminar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede eliminarla. </source>
            <comment>IDS_26</comment>
            <translation>Hi ha venciments pagats d'aquesta factura. No la podeu eliminar. </translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para modificar.</source>
            <comment>IDS_3</comment>
            <translation>Heu de seleccionar una factura per modificar-la.</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para eliminar.</source>
            <comment>IDS_24</comment>
            <translation>Heu de seleccionar una factura o abonament per eliminar-lo.</translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el abono seleccionado? </source>
            <comment>IDS_34</comment>
            <translation>Segur que voleu eliminar l'abonament seleccionat? </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la factura seleccionada? </source>
            <comment>IDS_33</comment>
            <translation>Segur que voleu eliminar la factura seleccionada? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar la factura. No se ha borrado nada. </source>
            <translation>No s'ha pogut eliminar la factura. No s'ha esborrat res. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>La llista de resultats és buida. No hi ha res per imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Tots els proveïdors &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas de Proveedores</source>
            <translation>Selecció de factures de proveïdors</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Seleccionar les factures amb data a l'interval...</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <translation>Proveïdor:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Seleccioneu un proveïdor concret</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Seleccioneu un projecte concret</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·la</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Heu de triar almenys un criteri de selecció. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>Facturas de proveedores entre </source>
            <translation>Factures de proveïdors entre </translation>
        </message>
        <message>
            <source> y </source>
            <translation> i </translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Facturas de proveedores. </source>
            <translation>Factures de proveïdors. </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <translation> Projecte: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasFicha</name>
        <message>
            <source>Creando fichas de facturas de proveedor... </source>
            <comment>IDS_41</comment>
            <translation>Creant fitxes de factures de proveïdor... </translation>
        </message>
        <message>
            <source>Creando fichas de abonos de proveedor... </source>
            <comment>IDS_44</comment>
            <translation>Creant fitxes d'abonaments de proveïdor... </translation>
        </message>
        <message>
            <source>Editando abono de proveedor... </source>
            <comment>IDS_22</comment>
            <translation>Editant abonament de proveïdor... </translation>
        </message>
        <message>
            <source>Editando factura de proveedor... </source>
            <comment>IDS_21</comment>
            <translation>Editant factura de proveïdor... </translation>
        </message>
        <message>
            <source>Consultando abono de proveedor... </source>
            <comment>IDS_2</comment>
            <translation>Consultant abonament de proveïdor... </translation>
        </message>
        <message>
            <source>Consultando factura de proveedor... </source>
            <comment>IDS_1</comment>
            <translation>Consultant factura de proveïdor... </translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Fitxa general</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagament</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escriviu aquí la informació de la fitxa de la factura de proveïdor</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escriviu aquí la manera com es farà el pagament de la factura</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_4</comment>
            <translation>Núm. abonament</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>Núm. factura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Núm. compte</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Concepte</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagament</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>% IVA</source>
            <translation>% IVA</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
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
            <translation>Total abonament</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total factura</translation>
        </message>
        <message>
            <source>Cant. Pagada</source>
            <translation>Quant. pagada</translation>
        </message>
        <message>
            <source>Cuenta de Pago</source>
            <translation>Compte de pagament</translation>
        </message>
        <message>
            <source>Cant. Pendiente</source>
            <translation>Quant. pendent</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>Núm. venciments</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Seleccioneu un proveïdor concret</translation>
        </message>
        <message>
            <source>Seleccione un proyecto, opcionalmente, al que asociar la factura</source>
            <translation>Seleccioneu, si voleu, un projecte al qual associar la factura</translation>
        </message>
        <message>
            <source>Seleccione la cuenta con la que se realiza el pago</source>
            <translation>Seleccioneu el compte amb què es fa el pagament</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Creeu un codi de compte nou</translation>
        </message>
        <message>
            <source>Ficha de abono creada</source>
            <comment>IDS_3</comment>
            <translation>Fitxa d'abonament creada</translation>
        </message>
        <message>
            <source>Ficha de factura creada</source>
            <translation>Fitxa de factura creada</translation>
        </message>
        <message>
            <source>Lista de Vencimientos</source>
            <comment>IDS_12</comment>
            <translation>Llista de venciments</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_32</comment>
            <translation>Llista de venciments. (Introduïu un nombre de venciments i premeu el tabulador)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·la</translation>
        </message>
        <message>
            <source> - </source>
            <comment>IDS_9</comment>
            <translation> - </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 100. </source>
            <comment>IDS_200</comment>
            <translation>El nombre de venciments ha d'estar entre 1 i 100. </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>La data d'aquesta factura o abonament pertany a un trimestre del qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_60</comment>
            <translation>ja s'ha fet la liquidació d'IVA i/o IRPF. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>No podeu modificar una factura amb la data indicada. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_59</comment>
            <translation>La data de factura indicada pertany a un trimestre del qual </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_61</comment>
            <translation>No podeu crear una factura amb la data indicada. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de proveedor. </source>
            <comment>IDS_50</comment>
            <translation>Heu d'indicar el proveïdor. </translation>
        </message>
        <message>
            <source>Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. </source>
            <comment>IDS_51</comment>
            <translation>Heu d'indicar el compte de banc o caixa amb què es fa el pagament inicial. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_52</comment>
            <translation>Les xifres numèriques no poden ser inferiors a zero. </translation>
        </message>
        <message>
            <source>Los porcentajes de IVA e IRPF deben estar entre 0 y 100.</source>
            <comment>IDS_53</comment>
            <translation>Els percentatges d'IVA i IRPF han d'estar entre 0 i 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_54</comment>
            <translation>Heu d'indicar la referència de la factura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_55</comment>
            <translation>Hi ha dates incorrectes a la llista de venciments. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_56</comment>
            <translation>La suma dels imports dels venciments no coincideix amb la quantitat pendent de pagament. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Hi ha venciments pagats d'aquesta factura. No la podeu modificar. </translation>
        </message>
        <message>
            <source>Otro puesto ha eliminado esta factura. No se ha grabado nada. </source>
            <translation>Un altre lloc ha eliminat aquesta factura. No s'ha desat res. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>No s'ha pogut desar la factura: altres llocs estaven desant factures alhora. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>No s'ha pogut desar la factura. No s'ha escrit res. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasListados</name>
        <message>
            <source>Listados de Facturas de Proveedores</source>
            <translation>Llistats de factures de proveïdors</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relació de les factures seleccionades</translation>
        </message>
        <message>
            <source>Relación de Facturas. Acumulados por Proveedor.</source>
            <translation>Relació de factures. Acumulats per proveïdor.</translation>
        </message>
        <message>
            <source>Relación de Facturas. Modelo 347.</source>
            <translation>Relació de factures. Model 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·la</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_22</comment>
            <translation>La llista de resultats és buida. No hi ha res per imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidos</name>
        <message>
            <source>Pedido a servir en obra</source>
            <comment>IDS_29</comment>
            <translation>Comanda a servir a obra</translation>
        </message>
        <message>
            <source>Pedido a servir en almacén</source>
            <comment>IDS_34</comment>
            <translation>Comanda a servir a magatzem</translation>
        </message>
        <message>
            <source>Pedido: </source>
            <comment>IDS_30</comment>
            <translation>Comanda: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_31</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_33</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_32</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Pedidos a proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Comandes a proveïdors. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Tots els proveïdors. Tots els magatzems. Tots els projectes.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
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
            <translation>Generar Albarà...</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Fecha, fecha de entrega y tipo de pedido</source>
            <translation>Data, data de lliurament i tipus de comanda</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Lliurament</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipus de comanda</translation>
        </message>
        <message>
            <source>Pdte?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Nº de Pedido</source>
            <translation>Núm. de Comanda</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origen del Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destinació del Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para consultar.</source>
            <comment>IDS_39</comment>
            <translation>Ha de seleccionar una comanda per consultar-la.</translation>
        </message>
        <message>
            <source>¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? </source>
            <comment>IDS_7</comment>
            <translation>Vol tancar la comanda i cancel·lar-ne el pendent de rebre? </translation>
        </message>
        <message>
            <source>No se ha podido cerrar el pedido.</source>
            <translation>No s'ha pogut tancar la comanda.</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para modificar.</source>
            <comment>IDS_4</comment>
            <translation>Ha de seleccionar una comanda per modificar-la.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede modificar las líneas del mismo. </source>
            <comment>IDS_6</comment>
            <translation>Aquesta comanda està parcialment servida. No en pot modificar les línies. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. </source>
            <comment>IDS_10</comment>
            <translation>Aquesta comanda està parcialment servida i tancada. No en pot modificar les línies. </translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para eliminar.</source>
            <comment>IDS_40</comment>
            <translation>Ha de seleccionar una comanda per eliminar-la.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede eliminarlo. </source>
            <comment>IDS_42</comment>
            <translation>Aquesta comanda està parcialment servida. No la pot eliminar. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede eliminarlo. </source>
            <comment>IDS_46</comment>
            <translation>Aquesta comanda està parcialment servida i tancada. No la pot eliminar. </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el pedido seleccionado? </source>
            <comment>IDS_47</comment>
            <translation>Està segur d'eliminar la comanda seleccionada? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar el pedido.</source>
            <translation>No s'ha pogut eliminar la comanda.</translation>
        </message>
        <message>
            <source>Pedido eliminado</source>
            <comment>IDS_50</comment>
            <translation>Comanda eliminada</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para poder generar el albarán.</source>
            <comment>IDS_51</comment>
            <translation>Ha de seleccionar una comanda per poder generar l'albarà.</translation>
        </message>
        <message>
            <source>El pedido seleccionado no está pendiente. </source>
            <comment>IDS_52</comment>
            <translation>La comanda seleccionada no està pendent. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_28</comment>
            <translation>La llista de resultats està buida. No hi ha res per imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Tots els proveïdors &gt;</translation>
        </message>
        <message>
            <source>Selección de Pedidos a Proveedor</source>
            <translation>Selecció de Comandes a Proveïdor</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha en el Intervalo...</source>
            <translation>Seleccionar les Comandes amb Data a l'Interval...</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha de Entrega en el Intervalo...</source>
            <translation>Seleccionar les Comandes amb Data de Lliurament a l'Interval...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destinació:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>A servir en obra</source>
            <translation>A servir a obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <translation>A servir a magatzem</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de pedido &gt;</source>
            <translation>&lt; Tots els tipus de comanda &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <translation>&lt; Tots els magatzems &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_15</comment>
            <translation>Heu d'escollir un criteri de selecció com a mínim. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_16</comment>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>El intervalo de fechas de entrega no es correcto.</source>
            <comment>IDS_17</comment>
            <translation>L'interval de dates de lliurament no és correcte.</translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> i </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Pedidos a proveedor entre </source>
            <comment>IDS_0</comment>
            <translation>Comandes a proveïdor entre </translation>
        </message>
        <message>
            <source>Pedidos a proveedor. </source>
            <comment>IDS_3</comment>
            <translation>Comandes a proveïdor. </translation>
        </message>
        <message>
            <source>Fecha de entrega entre </source>
            <comment>IDS_4</comment>
            <translation>Data de lliurament entre </translation>
        </message>
        <message>
            <source>Tipo de pedido: </source>
            <comment>IDS_7</comment>
            <translation>Tipus de comanda: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_10</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_14</comment>
            <translation> Magatzem de destinació: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_12</comment>
            <translation> Projecte de destinació: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosFicha</name>
        <message>
            <source>Ud.</source>
            <comment>IDS_85</comment>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_86</comment>
            <translation>&lt;Introduïu família o descripció i premeu el tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_133</comment>
            <translation>Heu d'indicar el material associat a la línia.</translation>
        </message>
        <message>
            <source>La cantidad pedida debe ser superior a cero</source>
            <comment>IDS_134</comment>
            <translation>La quantitat demanada ha de ser superior a zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_135</comment>
            <translation>Quantitat, Preu i descomptes no poden contenir valors inferiors a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_136</comment>
            <translation>Els descomptes no poden ser superiors a 100. </translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en almacén</source>
            <comment>IDS_77</comment>
            <translation>Comanda a proveïdor per servir a magatzem</translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en obra</source>
            <comment>IDS_1</comment>
            <translation>Comanda a proveïdor per servir a obra</translation>
        </message>
        <message>
            <source> - (Pendiente) </source>
            <comment>IDS_52</comment>
            <translation> - (Pendent) </translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_78</comment>
            <translation>Proveïdor:</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <comment>IDS_80</comment>
            <translation>Núm. Comanda:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_82</comment>
            <translation>Magatzem:</translation>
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
            <translation>Data Lliurament:</translation>
        </message>
        <message>
            <source>Tipo de Pedido a Realizar:</source>
            <translation>Tipus de Comanda a Fer:</translation>
        </message>
        <message>
            <source>De proveedor a servir en obra</source>
            <translation>De proveïdor per servir a obra</translation>
        </message>
        <message>
            <source>De proveedor a servir en almacén</source>
            <translation>De proveïdor per servir a magatzem</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Llista de materials</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Cant. Pdte.</source>
            <translation>Quant. Pdt.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Dte1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dte2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pdt.?</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova línia</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar línia</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Esborrar línia</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Desar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_41</comment>
            <translation>Sortir</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. </source>
            <comment>IDS_215</comment>
            <translation>No podeu canviar el proveïdor un cop n'heu indicat referències a la comanda. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de mostrar las referencias existentes del mismo</source>
            <comment>IDS_221</comment>
            <translation>Heu d'indicar un proveïdor abans de mostrar-ne les referències existents</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_195</comment>
            <translation>Heu d'indicar el proveïdor abans de poder introduir una referència.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>No s'ha pogut crear el material de la línia.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor al que hace el pedido.</source>
            <comment>IDS_87</comment>
            <translation>Heu d'indicar el proveïdor a qui feu la comanda.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_88</comment>
            <translation>Heu d'indicar la destinació del material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_89</comment>
            <translation>La llista de materials és buida. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_90</comment>
            <translation>Alguna de les línies introduïdes té preu zero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_91</comment>
            <translation>Si no indiqueu tots els preus, el control de costos i la valoració d'existències </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_92</comment>
            <translation>posterior no us proporcionaran informació correcta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_93</comment>
            <translation>Voleu indicar els preus que falten? </translation>
        </message>
        <message>
            <source>No se ha podido guardar el pedido. Inténtelo de nuevo. </source>
            <comment>IDS_131</comment>
            <translation>No s'ha pogut desar la comanda. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Pedido nº </source>
            <comment>IDS_127</comment>
            <translation>Operació finalitzada correctament. Comanda núm. </translation>
        </message>
        <message>
            <source> modificado. </source>
            <comment>IDS_130</comment>
            <translation> modificada. </translation>
        </message>
        <message>
            <source> creado. </source>
            <comment>IDS_128</comment>
            <translation> creada. </translation>
        </message>
        <message>
            <source>Pedido inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Comanda inexistent. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_22</comment>
            <translation>Carregant materials...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosListados</name>
        <message>
            <source>Listados de Pedidos a Proveedor</source>
            <translation>Llistats de Comandes a Proveïdor</translation>
        </message>
        <message>
            <source>Relación de Pedidos Seleccionados</source>
            <translation>Relació de Comandes Seleccionades</translation>
        </message>
        <message>
            <source>Relación de Pedidos Pendientes</source>
            <translation>Relació de Comandes Pendents</translation>
        </message>
        <message>
            <source>Ficha del Pedido Seleccionado</source>
            <translation>Fitxa de la Comanda Seleccionada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation type="vanished">Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPropuestaFichaInfo</name>
        <message>
            <source>Modo de Utilización de la Propuesta de Compras</source>
            <translation>Mode d'Utilització de la Proposta de Compres</translation>
        </message>
        <message>
            <source>La previsión de compras muestra los materiales del presupuesto del proyecto, con la cantidad y el precio previstos, el stock disponible en la obra y lo consumido en ella.</source>
            <translation>La previsió de compres mostra els materials del pressupost del projecte, amb la quantitat i el preu previstos, l'estoc disponible a l'obra i el que s'hi ha consumit.</translation>
        </message>
        <message>
            <source>Bajo la lista puede ver, para el material seleccionado, cuatro listas de consulta: el histórico de compras, los pedidos pendientes de recibir, el stock existente en cada almacén y obra, y las referencias de proveedor. Haga doble click sobre una línea del histórico, de los pedidos pendientes o de las referencias para asignar su proveedor y su precio a la propuesta.</source>
            <translation>Sota la llista pot veure, per al material seleccionat, quatre llistes de consulta: l'històric de compres, les comandes pendents de rebre, l'estoc existent a cada magatzem i obra, i les referències de proveïdor. Faci doble clic sobre una línia de l'històric, de les comandes pendents o de les referències per assignar el seu proveïdor i el seu preu a la proposta.</translation>
        </message>
        <message>
            <source>Indique en cada material la cantidad a pedir, el precio, los descuentos y el proveedor. "Generar Pedidos..." crea un pedido para cada uno de los proveedores asignados, a servir en la obra, con las líneas que tengan una cantidad.</source>
            <translation>Indiqui a cada material la quantitat a demanar, el preu, els descomptes i el proveïdor. "Generar Comandes..." crea una comanda per a cadascun dels proveïdors assignats, a servir a l'obra, amb les línies que tinguin una quantitat.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepciones</name>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_26</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_27</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_30</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_25</comment>
            <translation>Albarà lliurat a obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_28</comment>
            <translation>Albarà lliurat a magatzem</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_31</comment>
            <translation>Devolució a proveïdor des d'obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_34</comment>
            <translation>Devolució a proveïdor des de magatzem</translation>
        </message>
        <message>
            <source>Albaranes de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Albarans de proveïdors. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Tots els proveïdors. Tots els magatzems. Tots els projectes.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nou</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Veure</translation>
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
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipus d'Albarans que pot Realitzar</translation>
        </message>
        <message>
            <source>Fecha y tipo de albarán</source>
            <translation>Data i tipus d'albarà</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de Albarán</source>
            <translation>Tipus d'Albarà</translation>
        </message>
        <message>
            <source>Pagado</source>
            <translation>Pagat</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albarà</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Comanda</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origen del Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destinació del Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Ha de seleccionar un moviment de magatzem per visualitzar-lo.</translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para modificar.</source>
            <comment>IDS_400</comment>
            <translation>Ha de seleccionar un albarà per modificar-lo.</translation>
        </message>
        <message>
            <source>No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>No pot modificar un albarà que pertanyi a projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para eliminar.</source>
            <comment>IDS_37</comment>
            <translation>Ha de seleccionar un albarà per eliminar-lo.</translation>
        </message>
        <message>
            <source>No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>No pot eliminar un albarà que pertanyi a projectes desats anteriorment. </translation>
        </message>
        <message>
            <source>Al eliminar una devolución se aumentará el stock de los materiales </source>
            <comment>IDS_42</comment>
            <translation>En eliminar una devolució s'augmentarà l'estoc dels materials </translation>
        </message>
        <message>
            <source>incluídos en la misma. </source>
            <comment>IDS_43</comment>
            <translation>incloses en aquesta. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar la devolución seleccionada?</source>
            <comment>IDS_44</comment>
            <translation>Està segur que vol eliminar la devolució seleccionada?</translation>
        </message>
        <message>
            <source>Al eliminar un albarán se rebajará el stock de los materiales </source>
            <comment>IDS_38</comment>
            <translation>En eliminar un albarà es rebaixarà l'estoc dels materials </translation>
        </message>
        <message>
            <source>incluídos en el mismo y se aumentará el pendiente de recibir </source>
            <comment>IDS_39</comment>
            <translation>inclosos en aquest i s'augmentarà el pendent de rebre </translation>
        </message>
        <message>
            <source>del pedido asociado, si lo hubiera. </source>
            <comment>IDS_40</comment>
            <translation>de la comanda associada, si n'hi hagués. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el albarán seleccionado?</source>
            <comment>IDS_41</comment>
            <translation>Està segur que vol eliminar l'albarà seleccionat?</translation>
        </message>
        <message>
            <source>No es posible eliminar este albarán. Se producirían stocks negativos.</source>
            <comment>IDS_53</comment>
            <translation>No és possible eliminar aquest albarà. Es produirien estocs negatius.</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el albarán.</source>
            <translation>No s'ha pogut eliminar l'albarà.</translation>
        </message>
        <message>
            <source>Devolución eliminada. Stocks actualizados.</source>
            <comment>IDS_82</comment>
            <translation>Devolució eliminada. Estocs actualitzats.</translation>
        </message>
        <message>
            <source>Albarán eliminado. Stocks actualizados.</source>
            <comment>IDS_81</comment>
            <translation>Albarà eliminat. Estocs actualitzats.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_24</comment>
            <translation>La llista de resultats està buida. No hi ha res per imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesBuscar</name>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Totes les obres &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_10</comment>
            <translation>&lt; Tots els magatzems &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Tots els proveïdors &gt;</translation>
        </message>
        <message>
            <source>Selección de Albaranes de Proveedor</source>
            <translation>Selecció d'Albarans de Proveïdor</translation>
        </message>
        <message>
            <source>Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final...</source>
            <translation>Conjunt d'Albarans a Seleccionar. Data Inicial i Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>Destino:</source>
            <translation>Destinació:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>De proveïdor a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>De proveïdor a magatzem </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>D'obra a proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>De magatzem a proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de albarán &gt;</source>
            <translation>&lt; Tots els tipus d'albarà &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_18</comment>
            <translation>Heu d'escollir un criteri de selecció com a mínim. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_19</comment>
            <translation>L'interval de dates no és correcte.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. </source>
            <comment>IDS_20</comment>
            <translation>Només pot seleccionar un proveïdor a l'origen o a la destinació, mai a tots dos. </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Albaranes entre </source>
            <comment>IDS_0</comment>
            <translation>Albarans entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> i </translation>
        </message>
        <message>
            <source>Albaranes. </source>
            <comment>IDS_3</comment>
            <translation>Albarans. </translation>
        </message>
        <message>
            <source>Tipo de albarán: </source>
            <comment>IDS_4</comment>
            <translation>Tipus d'albarà: </translation>
        </message>
        <message>
            <source>Proveedor de origen: </source>
            <comment>IDS_7</comment>
            <translation>Proveïdor d'origen: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_9</comment>
            <translation>Projecte d'origen: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_11</comment>
            <translation>Magatzem d'origen: </translation>
        </message>
        <message>
            <source> Proveedor de destino: </source>
            <comment>IDS_13</comment>
            <translation> Proveïdor de destinació: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_15</comment>
            <translation> Projecte de destinació: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_17</comment>
            <translation> Magatzem de destinació: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFicha</name>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_105</comment>
            <translation>&lt;Introduïu família o descripció i premeu el tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_209</comment>
            <translation>Heu d'indicar el material associat a la línia.</translation>
        </message>
        <message>
            <source>La cifra de stock no puede contener un valor negativo. </source>
            <comment>IDS_210</comment>
            <translation>La xifra d'estoc no pot contenir un valor negatiu. </translation>
        </message>
        <message>
            <source>La cantidad debe ser superior a cero</source>
            <comment>IDS_211</comment>
            <translation>La quantitat ha de ser superior a zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_212</comment>
            <translation>Quantitat, Preu i descomptes no poden contenir valors inferiors a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_213</comment>
            <translation>Els descomptes no poden ser superiors a 100. </translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_104</comment>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en almacén.</source>
            <comment>IDS_22</comment>
            <translation>Generant albarà des de comanda. Albarà de material lliurat al magatzem.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en obra.</source>
            <comment>IDS_15</comment>
            <translation>Generant albarà des de comanda. Albarà de material lliurat a l'obra.</translation>
        </message>
        <message>
            <source>Albaranes de Material Entregados en Obra</source>
            <translation>Albarans de Material Lliurat a l'Obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en obra</source>
            <comment>IDS_87</comment>
            <translation>Albarans de material lliurat a l'obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en almacén</source>
            <comment>IDS_88</comment>
            <translation>Albarans de material lliurat al magatzem</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde obra</source>
            <comment>IDS_89</comment>
            <translation>Devolucions de material a proveïdor des de l'obra</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde almacén</source>
            <comment>IDS_90</comment>
            <translation>Devolucions de material a proveïdor des del magatzem</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <comment>IDS_94</comment>
            <translation>Albarà Pagat</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_10</comment>
            <translation>Proveïdor:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_13</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_20</comment>
            <translation>Magatzem:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>De proveïdor a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>De proveïdor a magatzem </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>D'obra a proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>De magatzem a proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <translation>Núm. Comanda:</translation>
        </message>
        <message>
            <source>NºAlbarán:</source>
            <comment>IDS_93</comment>
            <translation>Núm. Albarà:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <translation>Albarà Pagat</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Llista de materials</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Dte.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Dte.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova línia</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar línia</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Esborrar línia</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Desar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_45</comment>
            <translation>Sortir</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. </source>
            <comment>IDS_300</comment>
            <translation>No pot canviar el proveïdor un cop n'ha indicat referències a l'albarà. </translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la devolución. </source>
            <comment>IDS_340</comment>
            <translation>No pot canviar el proveïdor un cop n'ha indicat referències a la devolució. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de seleccionar referencias del mismo.</source>
            <comment>IDS_348</comment>
            <translation>Ha d'indicar un proveïdor abans de seleccionar-ne referències.</translation>
        </message>
        <message>
            <source>Debe indicar la obra antes de mostrar el stock existente de la misma.</source>
            <comment>IDS_349</comment>
            <translation>Ha d'indicar l'obra abans de mostrar-ne l'estoc existent.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_279</comment>
            <translation>Heu d'indicar el proveïdor abans de poder introduir una referència.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>No s'ha pogut crear el material de la línia.</translation>
        </message>
        <message>
            <source>Debe indicar un nº de albarán. </source>
            <comment>IDS_108</comment>
            <translation>Ha d'indicar un núm. d'albarà. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_109</comment>
            <translation>Ha d'indicar l'origen del material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_110</comment>
            <translation>Heu d'indicar la destinació del material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_111</comment>
            <translation>La llista de materials és buida. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_112</comment>
            <translation>Alguna de les línies introduïdes té preu zero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_113</comment>
            <translation>Si no indiqueu tots els preus, el control de costos i la valoració d'existències </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_114</comment>
            <translation>posterior no us proporcionaran informació correcta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_115</comment>
            <translation>Voleu indicar els preus que falten? </translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la devolución de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_119</comment>
            <translation>Estoc insuficient per fer la devolució d'algun dels materials. No es pot fer el moviment. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_205</comment>
            <translation>Operació finalitzada correctament. Estocs actualitzats. </translation>
        </message>
        <message>
            <source>Cargando lineas pendientes del pedido...</source>
            <comment>IDS_23</comment>
            <translation>Carregant les línies pendents de la comanda...</translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_56</comment>
            <translation>Moviment inexistent. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_67</comment>
            <translation>Carregant materials...</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipus d'Albarans que pot Realitzar</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_360</comment>
            <translation>Estocs existents a </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFichaInfo</name>
        <message>
            <source>Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar </source>
            <comment>IDS_2</comment>
            <translation>Si no utilitza el mòdul de comandes a proveïdor podrà utilitzar </translation>
        </message>
        <message>
            <source>también el módulo de movimientos de almacén para registrar </source>
            <comment>IDS_3</comment>
            <translation>també el mòdul de moviments de magatzem per registrar </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las devoluciones de material </source>
            <comment>IDS_12</comment>
            <translation>Amb aquest tipus de moviment podrà registrar les devolucions de material </translation>
        </message>
        <message>
            <source>las devoluciones de material a proveedor que se vayan produciendo. </source>
            <comment>IDS_16</comment>
            <translation>les devolucions de material a proveïdor que es vagin produint. </translation>
        </message>
        <message>
            <source>Con este tipo de albarán podrá registrar las entregas de material de </source>
            <comment>IDS_0</comment>
            <translation>Amb aquest tipus d'albarà podrà registrar els lliuraments de material dels </translation>
        </message>
        <message>
            <source>sus proveedores directamente a obra. </source>
            <comment>IDS_1</comment>
            <translation>seus proveïdors directament a obra. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en las distintas </source>
            <comment>IDS_4</comment>
            <translation>les entrades de material que es vagin produint a les diferents </translation>
        </message>
        <message>
            <source>obras.</source>
            <comment>IDS_5</comment>
            <translation>obres.</translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material de </source>
            <comment>IDS_6</comment>
            <translation>Amb aquest tipus de moviment podrà registrar els lliuraments de material dels </translation>
        </message>
        <message>
            <source>sus proveedores en uno de sus almacenes. </source>
            <comment>IDS_7</comment>
            <translation>seus proveïdors a un dels seus magatzems. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en los distintos </source>
            <comment>IDS_10</comment>
            <translation>les entrades de material que es vagin produint als diferents </translation>
        </message>
        <message>
            <source>almacenes.</source>
            <comment>IDS_11</comment>
            <translation>magatzems.</translation>
        </message>
        <message>
            <source>de una de sus obras a proveedor.</source>
            <comment>IDS_13</comment>
            <translation>d'una de les seves obres a proveïdor.</translation>
        </message>
        <message>
            <source>de uno de sus almacenes a proveedor. </source>
            <comment>IDS_18</comment>
            <translation>d'un dels seus magatzems a proveïdor. </translation>
        </message>
        <message>
            <source>Tipos de Albaranes</source>
            <translation>Tipus d'Albarans</translation>
        </message>
        <message>
            <source>Seleccione el tipo de albarán para visualizar una breve descripción</source>
            <translation>Seleccioni el tipus d'albarà per visualitzar-ne una breu descripció</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Albarán </source>
            <translation> Descripció del Tipus d'Albarà </translation>
        </message>
        <message>
            <source>De Proveedor a Obra</source>
            <translation>De Proveïdor a Obra</translation>
        </message>
        <message>
            <source>De Proveedor a Almacén</source>
            <translation>De Proveïdor a Magatzem</translation>
        </message>
        <message>
            <source>De Obra a Proveedor (Devoluciones)</source>
            <translation>D'Obra a Proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>De Almacén a Proveedor (Devoluciones)</source>
            <translation>De Magatzem a Proveïdor (Devolucions)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesListados</name>
        <message>
            <source>Listados de Albaranes de Proveedor</source>
            <translation>Llistats d'Albarans de Proveïdor</translation>
        </message>
        <message>
            <source>Relación de Albaranes Seleccionados </source>
            <translation>Relació d'Albarans Seleccionats </translation>
        </message>
        <message>
            <source>Ficha del Albarán Seleccionado</source>
            <translation>Fitxa de l'Albarà Seleccionat</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Ref. Material)</source>
            <translation>Fitxes Albarans Seleccionats (Ref. Material)</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Cod. Proyecto)</source>
            <translation>Fitxes Albarans Seleccionats (Codi Projecte)</translation>
        </message>
        <message>
            <source>Resumen por Proyectos</source>
            <translation>Resum per Projectes</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListConsultasStock</name>
        <message>
            <source>Almacén / Proyecto</source>
            <translation>Magatzem / Projecte</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Estoc</translation>
        </message>
        <message>
            <source>Coste medio</source>
            <translation>Cost mitjà</translation>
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
            <translation>Tipus de moviment</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Albarà / Ref.</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Relación de stocks</source>
            <translation>Relació d'estocs</translation>
        </message>
        <message>
            <source>Relación de movimientos de stock</source>
            <translation>Relació de moviments d'estoc</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacion</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Factures de proveïdors</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Núm. cte.</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>%IVA</source>
            <translation>%IVA</translation>
        </message>
        <message>
            <source>T. IVA</source>
            <translation>T. IVA</translation>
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
            <translation>Factures de proveïdors</translation>
        </message>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Model 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por proveedor. </source>
            <comment>IDS_17</comment>
            <translation> Dades acumulades per proveïdor. </translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>Núm. cte.</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Facturació</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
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
            <translation>Proveïdor: </translation>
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
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Estoc actual</translation>
        </message>
        <message>
            <source>Stock correcto</source>
            <translation>Estoc correcte</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation type="vanished">Projecte: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_8</comment>
            <translation type="vanished">Magatzem: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_10</comment>
            <translation type="vanished">Material sobrant d'obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_15</comment>
            <translation type="vanished">Subministrament de magatzem a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_20</comment>
            <translation type="vanished">Moviment entre magatzems</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_25</comment>
            <translation type="vanished">Moviment entre obres</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_40</comment>
            <translation type="vanished">Regularització d'estoc en magatzem</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_44</comment>
            <translation type="vanished">Regularització d'estoc en obra</translation>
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
            <translation>Tipus de moviment</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Movimientos de almacén</source>
            <translation>Moviments de magatzem</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosFicha</name>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_0</comment>
            <translation>Comanda núm.: </translation>
        </message>
        <message>
            <source>Lugar de entrega:</source>
            <translation>Lloc de lliurament:</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_3</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_11</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_4</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Fecha: </source>
            <comment>IDS_5</comment>
            <translation>Data: </translation>
        </message>
        <message>
            <source>Fecha de entrega: </source>
            <comment>IDS_6</comment>
            <translation>Data de lliurament: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosPendientes</name>
        <message>
            <source>Almacen: </source>
            <comment>IDS_4</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Pedidos pendientes</source>
            <translation>Comandes pendents</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipus de comanda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Núm. de comanda</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Lliurament</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Comanda</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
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
            <translation>A servir a obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <comment>IDS_7</comment>
            <translation>A servir a magatzem</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_1</comment>
            <translation>Comanda núm.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_2</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Si</source>
            <comment>IDS_5</comment>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <comment>IDS_6</comment>
            <translation>No</translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_4</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Pedidos a proveedor</source>
            <translation>Comandes a proveïdor</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipus de comanda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Núm. de comanda</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pdt.?</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Lliurament</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPrevisionCompras</name>
        <message>
            <source>Propuesta de compras</source>
            <translation>Proposta de compres</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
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
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendent</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_4</comment>
            <translation>Proveïdor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Projecte: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_12</comment>
            <translation>Magatzem: </translation>
        </message>
        <message>
            <source>Albarán: </source>
            <comment>IDS_1</comment>
            <translation>Albarà: </translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_7</comment>
            <translation>Albarà lliurat a magatzem</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_14</comment>
            <translation>Devolució a proveïdor des d'obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_19</comment>
            <translation>Devolució a proveïdor des de magatzem</translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_0</comment>
            <translation>Albarà lliurat a obra</translation>
        </message>
        <message>
            <source> - Pedido nº: </source>
            <comment>IDS_3</comment>
            <translation> - Comanda núm.: </translation>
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
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Relación de albaranes</source>
            <translation>Relació d'albarans</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipus de moviment</translation>
        </message>
        <message>
            <source>Pag.</source>
            <translation>Pag.</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albarà</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Comanda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesResumenProyectos</name>
        <message>
            <source>Resumen de Proyectos</source>
            <translation>Resum de Projectes</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Client</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListRecepcionesTodos</name>
        <message>
            <source>Ficha de albaranes</source>
            <translation>Fitxa d'albarans</translation>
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
            <translation>Albarà</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projecte</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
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
            <translation>Ha d'indicar una referència. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_61</comment>
            <translation>Ha d'indicar l'origen del material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_62</comment>
            <translation>Ha d'indicar la destinació del material.</translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser la misma obra. </source>
            <comment>IDS_63</comment>
            <translation>L'origen i la destinació del material no poden ser la mateixa obra. </translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser el mismo almacén. </source>
            <comment>IDS_64</comment>
            <translation>L'origen i la destinació del material no poden ser el mateix magatzem. </translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_65</comment>
            <translation>La llista de materials és buida. </translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Moviment inexistent. </translation>
        </message>
        <message>
            <source>Entrega de material sobrante a almacén</source>
            <comment>IDS_34</comment>
            <translation>Entrega de material sobrant a magatzem</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_35</comment>
            <translation>Subministrament de magatzem a obra</translation>
        </message>
        <message>
            <source>Movimientos entre almacenes</source>
            <comment>IDS_36</comment>
            <translation>Moviments entre magatzems</translation>
        </message>
        <message>
            <source>Movimientos entre obras</source>
            <comment>IDS_37</comment>
            <translation>Moviments entre obres</translation>
        </message>
        <message>
            <source>Regularización de stocks de almacén</source>
            <comment>IDS_38</comment>
            <translation>Regularització d'estocs de magatzem</translation>
        </message>
        <message>
            <source>Regularización de stocks en obra</source>
            <comment>IDS_39</comment>
            <translation>Regularització d'estocs en obra</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_40</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_41</comment>
            <translation>Magatzem:</translation>
        </message>
        <message>
            <source>Alm. Origen:</source>
            <comment>IDS_46</comment>
            <translation>Mag. Origen:</translation>
        </message>
        <message>
            <source>Alm. Destino:</source>
            <comment>IDS_47</comment>
            <translation>Mag. Destinació:</translation>
        </message>
        <message>
            <source>Obra Origen:</source>
            <comment>IDS_49</comment>
            <translation>Obra Origen:</translation>
        </message>
        <message>
            <source>Obra Destino:</source>
            <comment>IDS_50</comment>
            <translation>Obra Destinació:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipus:</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>D'obra a magatzem (Material sobrant)</translation>
        </message>
        <message>
            <source>De almacén a obra (Suministro a obra)</source>
            <translation>De magatzem a obra (Subministrament a obra)</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De magatzem a magatzem (Moviments entre magatzems)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>D'obra a obra (Moviments entre obres)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularització en magatzem</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularització en obra</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_42</comment>
            <translation>Referència:</translation>
        </message>
        <message>
            <source>Introduzca la referencia del documento o nº de albarán del proveedor</source>
            <translation>Introduïu la referència del document o núm. d'albarà del proveïdor</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Seleccionar el origen del material</source>
            <translation>Seleccionar l'origen del material</translation>
        </message>
        <message>
            <source>Seleccionar el destino del material</source>
            <translation>Seleccionar la destinació del material</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Llista de materials</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Dte.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Dte.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Stock Actual</source>
            <translation>Estoc Actual</translation>
        </message>
        <message>
            <source>Stock Correcto</source>
            <translation>Estoc Correcte</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova línia</translation>
        </message>
        <message>
            <source>Añadir nueva línea de material</source>
            <translation>Afegir nova línia de material</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar línia</translation>
        </message>
        <message>
            <source>Modificar la línea de material seleccionada</source>
            <translation>Modificar la línia de material seleccionada</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Esborrar línia</translation>
        </message>
        <message>
            <source>Eliminar la línea de material seleccionada</source>
            <translation>Eliminar la línia de material seleccionada</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipus de Moviment de Magatzem que pot Fer</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir listado del documento</source>
            <translation>Imprimir llistat del document</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Desar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_0</comment>
            <translation>Sortir</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_174</comment>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_57</comment>
            <translation>&lt;Introduïu família o descripció i premeu el tabulador&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el almacén o el proyecto desde el cual hará el movimiento de stock.</source>
            <comment>IDS_166</comment>
            <translation>Ha d'indicar el magatzem o el projecte des del qual farà el moviment d'estoc.</translation>
        </message>
        <message>
            <source>No existe ningún material con esta descripción o familia. </source>
            <comment>IDS_173</comment>
            <translation>No existeix cap material amb aquesta descripció o família. </translation>
        </message>
        <message>
            <source>Debe indicar un almacén u obra de origen antes de mostrar las existencias del mismo</source>
            <comment>IDS_242</comment>
            <translation>Ha d'indicar un magatzem o obra d'origen abans de mostrar-ne les existències</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_243</comment>
            <translation>Estocs existents a </translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_162</comment>
            <translation>Heu d'indicar el material associat a la línia.</translation>
        </message>
        <message>
            <source>Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_165</comment>
            <translation>El preu i els descomptes no poden contenir valors inferiors a zero. </translation>
        </message>
        <message>
            <source>Cargando stocks del almacén...</source>
            <comment>IDS_208</comment>
            <translation>Carregant els estocs del magatzem...</translation>
        </message>
        <message>
            <source>Cargando stocks del proyecto...</source>
            <comment>IDS_224</comment>
            <translation>Carregant els estocs del projecte...</translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la entrega de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_69</comment>
            <translation>Estoc insuficient per fer l'entrega d'algun dels materials. No es pot fer el moviment. </translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_161</comment>
            <translation>No s'ha pogut desar el moviment. Torneu-ho a provar. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_160</comment>
            <translation>Operació finalitzada correctament. Estocs actualitzats. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_18</comment>
            <translation>Carregant materials...</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el movimiento.</source>
            <translation>No s'ha pogut eliminar el moviment.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaCompras</name>
        <message>
            <source>Cantidad y precio no pueden ser inferiores a cero. </source>
            <comment>IDS_41</comment>
            <translation>La quantitat i el preu no poden ser inferiors a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_42</comment>
            <translation>Els descomptes no poden ser superiors a 100. </translation>
        </message>
        <message>
            <source>Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. </source>
            <comment>IDS_43</comment>
            <translation>Si indica una quantitat per fer la comanda, ha d'indicar també el proveïdor. </translation>
        </message>
        <message>
            <source>Esta línea corresponde a la descripción de un capítulo. No puede modificarse. </source>
            <comment>IDS_40</comment>
            <translation>Aquesta línia correspon a la descripció d'un capítol. No es pot modificar. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <comment>IDS_0</comment>
            <translation>Previsió i Proposta de Compres</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Cercar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Generar pedidos...</source>
            <translation>Generar comandes...</translation>
        </message>
        <message>
            <source>Modo de utilización</source>
            <translation>Mode d'utilització</translation>
        </message>
        <message>
            <source>Ver histórico de compras,  pedidos pendientes de recibir, stock existente y referencias de proveedor del material</source>
            <translation>Veure històric de compres,  comandes pendents de rebre, estoc existent i referències de proveïdor del material</translation>
        </message>
        <message>
            <source>Previsión de compras</source>
            <translation>Previsió de compres</translation>
        </message>
        <message>
            <source>Stocks en obra</source>
            <translation>Estocs a l'obra</translation>
        </message>
        <message>
            <source>Introduzca los datos para generar pedidos</source>
            <translation>Introdueixi les dades per generar comandes</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantitat</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Disponible</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Consumido</source>
            <translation>Consumit</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Dte1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Dte2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Descripción del material del proveedor</source>
            <translation>Descripció del material del proveïdor</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Històric de compres</translation>
        </message>
        <message>
            <source>Pedidos Pendientes de Recibir</source>
            <translation>Comandes Pendents de Rebre</translation>
        </message>
        <message>
            <source>Stock Existente</source>
            <translation>Estoc Existent</translation>
        </message>
        <message>
            <source>Referencias de Proveedor</source>
            <translation>Referències de Proveïdor</translation>
        </message>
        <message>
            <source>Haga doble click sobre una de las líneas para asignar los datos de proveedor y precio a la propuesta de compras</source>
            <translation>Faci doble clic sobre una de les línies per assignar les dades de proveïdor i preu a la proposta de compres</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Albarà</translation>
        </message>
        <message>
            <source>Fecha entrega</source>
            <translation>Data lliurament</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Comanda</translation>
        </message>
        <message>
            <source>Cant. Pedida</source>
            <translation>Quant. Demanada</translation>
        </message>
        <message>
            <source>Cant. Recibida</source>
            <translation>Quant. Rebuda</translation>
        </message>
        <message>
            <source>Almacén / Obra</source>
            <translation>Magatzem / Obra</translation>
        </message>
        <message>
            <source>Stock Disponible</source>
            <translation>Estoc Disponible</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Cost Mitjà</translation>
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
            <translation>Referència</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segons el proveïdor</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_37</comment>
            <translation> registres seleccionats. </translation>
        </message>
        <message>
            <source>Generando previsión de compras...</source>
            <comment>IDS_100</comment>
            <translation>Generant previsió de compres...</translation>
        </message>
        <message>
            <source>No se ha podido generar la previsión de compras.</source>
            <translation>No s'ha pogut generar la previsió de compres.</translation>
        </message>
        <message>
            <source>Debe seleccionar un presupuesto para poder imprimir la propuesta de compras. </source>
            <comment>IDS_38</comment>
            <translation>Ha de seleccionar un pressupost per poder imprimir la proposta de compres. </translation>
        </message>
        <message>
            <source>No ha asociado ningún proveedor a ninguna de las líneas. </source>
            <comment>IDS_39</comment>
            <translation>No ha associat cap proveïdor a cap de les línies. </translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto para poder generar pedidos en base a la previsión de compras.</source>
            <comment>IDS_44</comment>
            <translation>Ha de seleccionar un projecte per poder generar comandes a partir de la previsió de compres.</translation>
        </message>
        <message>
            <source>A continuación se generará un pedido para cada uno de los proveedores </source>
            <comment>IDS_45</comment>
            <translation>A continuació es generarà una comanda per a cadascun dels proveïdors </translation>
        </message>
        <message>
            <source>que se hayan asignado en la lista de previsión de compras. </source>
            <comment>IDS_46</comment>
            <translation>que s'hagin assignat a la llista de previsió de compres. </translation>
        </message>
        <message>
            <source>¿Está seguro de realizar el proceso de generación? </source>
            <comment>IDS_47</comment>
            <translation>Està segur de fer el procés de generació? </translation>
        </message>
        <message>
            <source>No ha asignado proveedores a ninguna de las líneas de la lista de previsión </source>
            <comment>IDS_48</comment>
            <translation>No ha assignat proveïdors a cap de les línies de la llista de previsió </translation>
        </message>
        <message>
            <source>¿Quiere imprimir la previsión antes de generar los pedidos?</source>
            <comment>IDS_49</comment>
            <translation>Vol imprimir la previsió abans de generar les comandes?</translation>
        </message>
        <message>
            <source>Pedido nº </source>
            <comment>IDS_80</comment>
            <translation>Comanda núm. </translation>
        </message>
        <message>
            <source> generado. </source>
            <comment>IDS_81</comment>
            <translation> generada. </translation>
        </message>
        <message>
            <source>No se ha podido generar el pedido del proveedor: </source>
            <translation>No s'ha pogut generar la comanda del proveïdor: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaComprasBuscar</name>
        <message>
            <source>Criterios de la Propuesta</source>
            <translation>Criteris de la Proposta</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projecte:</translation>
        </message>
        <message>
            <source>Agrupar los Materiales...</source>
            <translation>Agrupar els Materials...</translation>
        </message>
        <message>
            <source>Globalmente, todo el proyecto</source>
            <translation>Globalment, tot el projecte</translation>
        </message>
        <message>
            <source>Por capítulos</source>
            <translation>Per capítols</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>Debe escoger un proyecto para poder realizar la propuesta. </source>
            <comment>IDS_2</comment>
            <translation>Ha d'escollir un projecte per poder fer la proposta. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de compras. Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Previsió i Proposta de compres. Projecte: </translation>
        </message>
        <message>
            <source>. Materiales agrupados </source>
            <comment>IDS_1</comment>
            <translation>. Materials agrupats </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionAlmacen</name>
        <message>
            <source>Selección de Almacén</source>
            <translation>Selecció de Magatzem</translation>
        </message>
        <message>
            <source>Seleccione el almacén que desee</source>
            <translation>Seleccioneu el magatzem que vulgueu</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Magatzem</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionMaterialRefProv</name>
        <message>
            <source>Selección de Material con Idéntica Referencia de Proveedor</source>
            <translation>Selecció de Material amb Idèntica Referència de Proveïdor</translation>
        </message>
        <message>
            <source>Seleccione el material que desee</source>
            <translation>Seleccioneu el material que vulgueu</translation>
        </message>
        <message>
            <source>%Dto1</source>
            <translation>%Dte1</translation>
        </message>
        <message>
            <source>%Dto2</source>
            <translation>%Dte2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionPedidosProv</name>
        <message>
            <source>Selección de Pedido Pendiente de Proveedor</source>
            <translation>Selecció de Comanda Pendent de Proveïdor</translation>
        </message>
        <message>
            <source>Seleccione el pedido que desee</source>
            <translation>Seleccioni la comanda que vulgui</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>Núm. de comanda</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Fecha de entrega</source>
            <translation>Data de lliurament</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Proveïdor</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destinació</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionRefProv</name>
        <message>
            <source>Selección de Referencia de Proveedor</source>
            <translation>Selecció de Referència de Proveïdor</translation>
        </message>
        <message>
            <source>Mostrar referencias del proveedor cuya descripción de material contenga...</source>
            <translation>Mostrar referències del proveïdor amb una descripció de material que contingui...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Dte1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Dte2</translation>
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
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
        <message>
            <source>No se ha podido eliminar la referencia.</source>
            <translation>No s'ha pogut eliminar la referència.</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionStock</name>
        <message>
            <source>Selección de Stock de Almacén u Obra</source>
            <translation>Selecció d'Estoc de Magatzem o Obra</translation>
        </message>
        <message>
            <source>Mostrar materiales cuya descripción contenga ...</source>
            <translation>Mostrar materials la descripció dels quals contingui ...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Proveïdor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Ut.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Estoc actual</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preu</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Acceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel·lar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Export</name>
        <message>
            <source>No se puede escribir el fichero «%1»: la carpeta «%2» no existe.</source>
            <translation>No es pot escriure el fitxer «%1»: la carpeta «%2» no existeix.</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1»: %2</source>
            <translation>No es pot escriure el fitxer «%1»: %2</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>No es pot escriure el fitxer «%1».</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Següent</translation>
        </message>
        <message>
            <source>No se ha indicado el fichero al que exportar el listado.</source>
            <translation>No s'ha indicat el fitxer al qual s'ha d'exportar el llistat.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Expression</name>
        <message>
            <source>la expresión es demasiado larga (más de %1 caracteres)</source>
            <translation>l'expressió és massa llarga (més de %1 caràcters)</translation>
        </message>
        <message>
            <source>la expresión anida más de %1 niveles</source>
            <translation>l'expressió imbrica més de %1 nivells</translation>
        </message>
        <message>
            <source>campo desconocido «%1»</source>
            <translation>camp desconegut «%1»</translation>
        </message>
        <message>
            <source>Expresión «%1», posición %2: %3</source>
            <translation>Expressió «%1», posició %2: %3</translation>
        </message>
        <message>
            <source>Verdadero</source>
            <translation>Cert</translation>
        </message>
        <message>
            <source>Falso</source>
            <translation>Fals</translation>
        </message>
        <message>
            <source>la expresión está vacía</source>
            <translation>l'expressió és buida</translation>
        </message>
        <message>
            <source>sobra «%1» tras la expresión</source>
            <translation>sobra «%1» després de l'expressió</translation>
        </message>
        <message>
            <source>número mal escrito</source>
            <translation>número mal escrit</translation>
        </message>
        <message>
            <source>falta la comilla que cierra el texto</source>
            <translation>falta la cometa que tanca el text</translation>
        </message>
        <message>
            <source>falta el nombre del campo tras «.»</source>
            <translation>falta el nom del camp després de «.»</translation>
        </message>
        <message>
            <source>punto fuera de lugar</source>
            <translation>punt fora de lloc</translation>
        </message>
        <message>
            <source>carácter no válido «%1»</source>
            <translation>caràcter no vàlid «%1»</translation>
        </message>
        <message>
            <source>falta %1 al final</source>
            <translation>falta %1 al final</translation>
        </message>
        <message>
            <source>se esperaba %1 en lugar de «%2»</source>
            <translation>s'esperava %1 en lloc de «%2»</translation>
        </message>
        <message>
            <source>se esperaba un número</source>
            <translation>s'esperava un número</translation>
        </message>
        <message>
            <source>no se puede comparar un número con un texto</source>
            <translation>no es pot comparar un número amb un text</translation>
        </message>
        <message>
            <source>dos comparaciones seguidas necesitan paréntesis</source>
            <translation>dues comparacions seguides necessiten parèntesis</translation>
        </message>
        <message>
            <source>«)»</source>
            <translation>«)»</translation>
        </message>
        <message>
            <source>falta un operando al final</source>
            <translation>falta un operand al final</translation>
        </message>
        <message>
            <source>se esperaba un operando en lugar de «%1»</source>
            <translation>s'esperava un operand en lloc de «%1»</translation>
        </message>
        <message>
            <source>función desconocida «%1»</source>
            <translation>funció desconeguda «%1»</translation>
        </message>
        <message>
            <source>se esperaba una condición</source>
            <translation>s'esperava una condició</translation>
        </message>
        <message>
            <source>«,»</source>
            <translation>«,»</translation>
        </message>
        <message>
            <source>una suma no puede contener otra</source>
            <translation>una suma no en pot contenir una altra</translation>
        </message>
        <message>
            <source>la máscara ha de ser un texto</source>
            <translation>la màscara ha de ser un text</translation>
        </message>
        <message>
            <source>falta «(» tras %1</source>
            <translation>falta «(» després de %1</translation>
        </message>
        <message>
            <source>campo sin enlazar «%1»</source>
            <translation>camp sense enllaçar «%1»</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Layout</name>
        <message>
            <source>El elemento «%1» muestra el campo «%2», que su conjunto de datos no tiene.</source>
            <translation>L'element «%1» mostra el camp «%2», que el seu conjunt de dades no té.</translation>
        </message>
        <message>
            <source>El conjunto de datos del informe no está abierto.</source>
            <translation>El conjunt de dades de l'informe no està obert.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Printing</name>
        <message>
            <source>No hay ninguna impresora instalada.</source>
            <translation>No hi ha cap impressora instal·lada.</translation>
        </message>
        <message>
            <source>No se puede imprimir en la impresora «%1».</source>
            <translation>No es pot imprimir a la impressora «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Report</name>
        <message>
            <source>Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda.</source>
            <translation>Les bandes de grup, de subdetall i filles es creen amb el seu grup, el seu subdetall o la seva banda.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::IniFile</name>
        <message>
            <source>La clave «%1» de la sección «%2» no se puede escribir en «%3».</source>
            <translation>La clau «%1» de la secció «%2» no es pot escriure a «%3».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>No es pot escriure el fitxer «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::InstanceGuard</name>
        <message>
            <source>No hay carpeta de ejecución del usuario para el control de instancia única.</source>
            <translation>No hi ha carpeta d'execució de l'usuari per al control d'instància única.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero de instancia única «%1»: %2.</source>
            <translation>No es pot obrir el fitxer d'instància única «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede bloquear el fichero de instancia única «%1»: %2.</source>
            <translation>No es pot bloquejar el fitxer d'instància única «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Secrets</name>
        <message>
            <source>El nombre de clave «%1» no es válido.</source>
            <translation>El nom de clau «%1» no és vàlid.</translation>
        </message>
        <message>
            <source>La clave «%1» no puede contener saltos de línea.</source>
            <translation>La clau «%1» no pot contenir salts de línia.</translation>
        </message>
        <message>
            <source>No se puede leer el fichero de claves «%1».</source>
            <translation>No es pot llegir el fitxer de claus «%1».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero de claves «%1».</source>
            <translation>No es pot escriure el fitxer de claus «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Settings</name>
        <message>
            <source>El valor «%1» de la configuración no es un texto.</source>
            <translation>El valor «%1» de la configuració no és un text.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un número entero.</source>
            <translation>El valor «%1» de la configuració no és un nombre enter.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un indicador (0 o 1).</source>
            <translation>El valor «%1» de la configuració no és un indicador (0 o 1).</translation>
        </message>
        <message>
            <source>No se puede guardar la configuración en «%1».</source>
            <translation>No es pot desar la configuració a «%1».</translation>
        </message>
        <message>
            <source>El nombre de valor «%1» de la configuración no es válido.</source>
            <translation>El nom de valor «%1» de la configuració no és vàlid.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::DataGrid</name>
        <message>
            <source>¿Desea eliminar el registro?</source>
            <translation>Voleu eliminar el registre?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Sí</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::ListRefresh</name>
        <message>
            <source>Actualizar</source>
            <translation>Actualitza</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::TypedNumber</name>
        <message>
            <source>«%1» no se puede leer como un número. Escríbalo, por ejemplo, como 1234,5 o 1.234,5.</source>
            <translation>«%1» no es pot llegir com un nombre. Escriviu-lo, per exemple, com 1234,5 o 1.234,5.</translation>
        </message>
        <message>
            <source>%1 está fuera de los valores admitidos, de %2 a %3.</source>
            <translation>%1 és fora dels valors admesos, de %2 a %3.</translation>
        </message>
    </context>
</TS>
