<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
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
        <translation>Dades de l&apos;Empresa</translation>
    </message>
    <message>
        <source>Introduzca los datos del usuario.</source>
        <comment>IDS_308</comment>
        <translation>Introduïu les dades de l&apos;usuari.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TAboutForm</name>
    <message>
        <source>KUVO Construcción 2014v1</source>
        <translation>KUVO Construcció 2014v1</translation>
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
    <name>kuvo::projects::TFormArchivosClientesTipos</name>
    <message>
        <source>No se ha podido añadir un tipo de cliente.</source>
        <translation>No s&apos;ha pogut afegir un tipus de client.</translation>
    </message>
    <message>
        <source>Este registro está siendo modificado por otro usuario.</source>
        <translation>Aquest registre està sent modificat per un altre usuari.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Expression</name>
    <message>
        <source>la expresión es demasiado larga (más de %1 caracteres)</source>
        <translation>l&apos;expressió és massa llarga (més de %1 caràcters)</translation>
    </message>
    <message>
        <source>la expresión anida más de %1 niveles</source>
        <translation>l&apos;expressió imbrica més de %1 nivells</translation>
    </message>
</context>
<context>
    <name>CopiaFormato</name>
    <message>
        <source>La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación de su índice.</source>
        <translation>La còpia del projecte està malmesa: el seu fitxer de dades no coincideix amb la suma de comprovació del seu índex.</translation>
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
</context>
<context>
    <name>kuvo::projects::TFrm_Copiar</name>
    <message>
        <source>No hay memoria suficiente para completar la operación con la copia del proyecto. No se ha modificado nada.</source>
        <translation>No hi ha prou memòria per completar l&apos;operació amb la còpia del projecte. No s&apos;ha modificat res.</translation>
    </message>
    <message>
        <source>No se ha podido completar la operación con la copia del proyecto.</source>
        <translation>No s&apos;ha pogut completar l&apos;operació amb la còpia del projecte.</translation>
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
</context>
<context>
    <name>kuvo::core::Mensajes</name>
    <message>
        <source>No se ha podido abrir «%1» con el programa que el escritorio le asocia.</source>
        <translation>No s&apos;ha pogut obrir «%1» amb el programa que l&apos;escriptori hi associa.</translation>
    </message>
    <message>
        <source>El archivo se ha guardado en «%1», pero no se ha podido abrir con el programa que el escritorio le asocia.</source>
        <translation>L&apos;arxiu s&apos;ha desat a «%1», però no s&apos;ha pogut obrir amb el programa que l&apos;escriptori hi associa.</translation>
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
        <translation>La còpia conté elements que les dades d&apos;aquest programa no tenen mai: %1.</translation>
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
        <translation>El fitxer és una base de dades, però no una còpia de les dades d&apos;aquest programa.</translation>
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
        <translation>No s&apos;ha pogut restaurar la base de dades: %1</translation>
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
        <translation>disparador d&apos;esdeveniments %1</translation>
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
        <translation>La còpia conté una instrucció que les dades d&apos;aquest programa no tenen mai: %1</translation>
    </message>
    <message>
        <source>El archivo es una copia de una base de datos, pero no de los datos de este programa.</source>
        <translation>El fitxer és una còpia d&apos;una base de dades, però no de les dades d&apos;aquest programa.</translation>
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
        <translation>No s&apos;ha pogut completar la còpia de la base de dades.</translation>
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
        <translation>La base de dades no es pot restaurar dins d&apos;una transacció.</translation>
    </message>
</context>
<context>
    <name>kuvo::core::TDBKUVO</name>
    <message>
        <source>No se ha podido guardar el bloqueo de la parte del programa en %1.</source>
        <translation>No s&apos;ha pogut desar el bloqueig de la part del programa a %1.</translation>
    </message>
    <message>
        <source>No hay conexión con la base de datos.</source>
        <translation>No hi ha connexió amb la base de dades.</translation>
    </message>
    <message>
        <source>No se ha podido guardar el pie de página en la base de datos; los listados siguen con el anterior.</source>
        <translation>No s&apos;ha pogut desar el peu de pàgina a la base de dades; els llistats continuen amb l&apos;anterior.</translation>
    </message>
    <message>
        <source>El programa arranca con el origen de datos por defecto (%1).</source>
        <translation>El programa s&apos;inicia amb l&apos;origen de dades per defecte (%1).</translation>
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
        <translation>La clau mestra obre qualsevol part desactivada, encara que se n&apos;oblidi la contrasenya. Escriviu-la dues vegades.</translation>
    </message>
    <message>
        <source>La clave maestra no puede quedar vacía.</source>
        <translation>La clau mestra no pot quedar buida.</translation>
    </message>
</context>
<context>
    <name>kuvo::report::Printing</name>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>No hi ha cap impressora instal·lada.</translation>
    </message>
</context>
<context>
    <name>kuvo::projects::TFrm_Perfil</name>
    <message>
        <source>ATENCIÓN: Ha seleccionado eliminar estos proyectos:</source>
        <translation>ATENCIÓ: Heu seleccionat eliminar aquests projectes:</translation>
    </message>
    <message>
        <source>¿Confirma que desea eliminarlos? </source>
        <translation>Confirmeu que voleu eliminar-los? </translation>
    </message>
    <message>
        <source>Borrando Proyectos Seleccionados de los Archivos...</source>
        <translation>Esborrant els projectes seleccionats dels arxius...</translation>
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
</context>
</TS>
