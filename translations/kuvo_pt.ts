<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es_ES">
    <context>
        <name />
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Utilizadas</translation>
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
            <translation>AJ </translation>
        </message>
        <message>
            <source>PE </source>
            <translation>SV </translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation> Preços Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation>€, AJ = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation>€, SV = </translation>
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
            <translation>Aceitar</translation>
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
            <translation>A cópia do projeto está danificada: o seu ficheiro de dados não coincide com a soma de verificação do seu índice.</translation>
        </message>
        <message>
            <source>El archivo no es una copia de proyecto válida.</source>
            <translation>O ficheiro não é uma cópia de projeto válida.</translation>
        </message>
        <message>
            <source>La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que indica su índice.</source>
            <translation>A cópia do projeto está incompleta ou danificada: o ficheiro de dados não tem o tamanho indicado no seu índice.</translation>
        </message>
        <message>
            <source>La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede restaurar.</source>
            <translation>A cópia do projeto está no formato antigo de tabelas .adt, que esta versão não consegue restaurar.</translation>
        </message>
        <message>
            <source>La copia del proyecto es mayor de lo admitido.</source>
            <translation>A cópia do projeto é maior do que o admitido.</translation>
        </message>
    </context>
    <context>
        <name>CopiaSeguridad</name>
        <message>
            <source>Copia de seguridad (*.sqlite)</source>
            <translation>Cópia de segurança (*.sqlite)</translation>
        </message>
        <message>
            <source>Copia de seguridad (*.dump)</source>
            <translation>Cópia de segurança (*.dump)</translation>
        </message>
        <message>
            <source>Todos los ficheros (*)</source>
            <translation>Todos os ficheiros (*)</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Não há ligação à base de dados.</translation>
        </message>
        <message>
            <source>Las copias de seguridad solo se pueden guardar y restaurar en el equipo que guarda los datos.</source>
            <translation>As cópias de segurança só podem ser guardadas e restauradas no computador que guarda os dados.</translation>
        </message>
        <message>
            <source>Hay otros usuarios conectados a la base de datos. Para restaurar una copia todos los demás deben salir del programa.</source>
            <translation>Há outros utilizadores ligados à base de dados. Para restaurar uma cópia, todos os outros devem sair do programa.</translation>
        </message>
        <message>
            <source>Restaurando la copia de seguridad...</source>
            <translation>A restaurar a cópia de segurança...</translation>
        </message>
        <message>
            <source>No se ha podido restaurar la copia de seguridad; los datos no han cambiado.</source>
            <translation>Não foi possível restaurar a cópia de segurança; os dados não foram alterados.</translation>
        </message>
        <message>
            <source>Comprobando la copia de seguridad...</source>
            <translation>A verificar a cópia de segurança...</translation>
        </message>
        <message>
            <source>El archivo no es una copia de seguridad válida de los datos del programa:</source>
            <translation>O ficheiro não é uma cópia de segurança válida dos dados do programa:</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad</source>
            <translation>Guardar Cópia de Segurança</translation>
        </message>
        <message>
            <source>La copia no se puede guardar sobre los archivos de la propia base de datos.</source>
            <translation>A cópia não pode ser guardada sobre os ficheiros da própria base de dados.</translation>
        </message>
        <message>
            <source>Guardando la copia de seguridad...</source>
            <translation>A guardar a cópia de segurança...</translation>
        </message>
        <message>
            <source>No se ha podido guardar la copia de seguridad.</source>
            <translation>Não foi possível guardar a cópia de segurança.</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha guardado en:</source>
            <translation>A cópia de segurança foi guardada em:</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad</source>
            <translation>Restaurar Cópia de Segurança</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por los de la copia:</source>
            <translation>Todos os dados atuais serão substituídos pelos da cópia:</translation>
        </message>
        <message>
            <source>Los cambios hechos después de guardarla se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>As alterações feitas depois de a guardar vão perder-se e os módulos abertos serão fechados. Deseja continuar?</translation>
        </message>
        <message>
            <source>La copia de seguridad se ha restaurado. Se han cerrado los módulos abiertos.</source>
            <translation>A cópia de segurança foi restaurada. Os módulos abertos foram fechados.</translation>
        </message>
        <message>
            <source>No hay ninguna copia de los datos de una versión anterior.</source>
            <translation>Não há nenhuma cópia dos dados de uma versão anterior.</translation>
        </message>
        <message>
            <source>Se sustituirán todos los datos actuales por la copia guardada el %1, antes de actualizar los datos a la versión %2. Los cambios hechos después se perderán y se cerrarán los módulos abiertos. ¿Desea continuar?</source>
            <translation>Todos os dados atuais serão substituídos pela cópia guardada em %1, antes de atualizar os dados para a versão %2. As alterações feitas depois vão perder-se e os módulos abertos serão fechados. Deseja continuar?</translation>
        </message>
        <message>
            <source>Se han restaurado los datos del %1. Salga del programa y vuelva a iniciarlo: al iniciarse pondrá estos datos al día con esta versión.</source>
            <translation>Foram restaurados os dados de %1. Saia do programa e volte a iniciá-lo: ao iniciar, atualizará estes dados para esta versão.</translation>
        </message>
        <message>
            <source>Este puesto llega por la red al servidor %1:%2. Haga la copia en el equipo del servidor, cuyo ADS.INI nombra 127.0.0.1, localhost o la carpeta del socket.</source>
            <translation>Este posto chega pela rede ao servidor %1:%2. Faça a cópia no computador do servidor, cujo ADS.INI indica 127.0.0.1, localhost ou a pasta do socket.</translation>
        </message>
        <message>
            <source>Este puesto usa los datos de la carpeta %1, que no es la suya. Haga la copia en el equipo que guarda esa carpeta.</source>
            <translation>Este posto usa os dados da pasta %1, que não é a sua. Faça a cópia no computador que guarda essa pasta.</translation>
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
        <message>
            <source>No se ha podido escribir la copia del proyecto (tabla %1).</source>
            <translation>Não foi possível escrever a cópia do projeto (tabela %1).</translation>
        </message>
        <message>
            <source>La copia del proyecto está dañada (%1).</source>
            <translation>A cópia do projeto está danificada (%1).</translation>
        </message>
        <message>
            <source>La copia del proyecto contiene lo que una copia no tiene (%1).</source>
            <translation>A cópia do projeto contém o que uma cópia não tem (%1).</translation>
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
            <translation>Todos os Projetos. </translation>
        </message>
        <message>
            <source>Proyectos Aceptados.</source>
            <translation>Projetos Aceites.</translation>
        </message>
        <message>
            <source>Proyectos En ejecución.</source>
            <translation>Projetos Em execução.</translation>
        </message>
        <message>
            <source>Proyectos Finalizados.</source>
            <translation>Projetos Concluídos.</translation>
        </message>
        <message>
            <source>Proyectos Presupuestados.</source>
            <translation>Projetos Orçamentados.</translation>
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
            <translation>Projeto: </translation>
        </message>
    </context>
    <context>
        <name>DuplicarProyecto</name>
        <message>
            <source>El proyecto que desea duplicar no existe.</source>
            <translation>O projeto que pretende duplicar não existe.</translation>
        </message>
        <message>
            <source>Duplicando archivos del proyecto...</source>
            <translation>A duplicar ficheiros do projeto...</translation>
        </message>
        <message>
            <source>Duplicando proyecto (cambio de moneda)...</source>
            <translation>A duplicar projeto (mudança de moeda)...</translation>
        </message>
    </context>
    <context>
        <name>EditarDatosEmpresa</name>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Não há ligação à base de dados.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos del usuario en la configuración.</source>
            <translation>Não foi possível guardar os dados do utilizador na configuração.</translation>
        </message>
        <message>
            <source>No se han podido guardar los datos de la empresa en la base de datos; los demás puestos seguirán viendo los anteriores.</source>
            <translation>Não foi possível guardar os dados da empresa na base de dados; os restantes postos continuarão a ver os anteriores.</translation>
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
        <message>
            <source>Este proyecto tiene certificaciones asociadas. No puede eliminarlo. </source>
            <translation>Este projeto tem autos de medição associados. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. </source>
            <translation>Este projeto tem encomendas a fornecedor associadas. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene stocks asociados. No puede eliminarlo. </source>
            <translation>Este projeto tem stocks associados. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. </source>
            <translation>Este projeto tem faturas a cliente associadas. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. </source>
            <translation>Este projeto tem faturas de fornecedores associadas. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Não há nenhum projeto selecionado.</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Este projeto está a ser utilizado por outro utilizador.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Não há ligação à base de dados.</translation>
        </message>
    </context>
    <context>
        <name>EnviarCorreo</name>
        <message>
            <source>Estas direcciones no son direcciones de correo válidas y no se incluyen en el mensaje:</source>
            <translation>Estes endereços não são endereços de correio eletrónico válidos e não são incluídos na mensagem:</translation>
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
            <translation>Descrição da Partida...</translation>
        </message>
        <message>
            <source>Descripción de la Partida Anexa...</source>
            <translation>Descrição da Partida Anexa...</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir capítulos num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir capítulos num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir unidades de obra num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir unidades de obra num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir um capítulo não anexo num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir um capítulo não anexo num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera unidad de obra. </source>
            <translation>Não pode inserir um capítulo sobre uma primeira unidade de obra. </translation>
        </message>
        <message>
            <source>No puede insertar un capítulo sobre una primera línea de operación. </source>
            <translation>Não pode inserir um capítulo sobre uma primeira linha de operação. </translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir uma unidade de obra não anexa num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir uma unidade de obra não anexa num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la linea seleccionada?</source>
            <translation>Confirma que deseja apagar a linha selecionada?</translation>
        </message>
        <message>
            <source>Es la única operación del capítulo. </source>
            <translation>É a única operação do capítulo. </translation>
        </message>
        <message>
            <source>Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? </source>
            <translation>O capítulo completo será apagado. Quer apagar todo o capítulo? </translation>
        </message>
        <message>
            <source>Es la única operación de la unidad de obra. </source>
            <translation>É a única operação da unidade de obra. </translation>
        </message>
        <message>
            <source>Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? </source>
            <translation>A unidade de obra completa será apagada. Quer apagar toda a unidade de obra? </translation>
        </message>
        <message>
            <source>Eliminando la Operación...</source>
            <translation>A eliminar a Operação...</translation>
        </message>
        <message>
            <source>No se puede borrar la primera Ud. de Obra si esta contiene partidas.</source>
            <translation>Não se pode apagar a primeira Ud. de Obra se contiver partidas.</translation>
        </message>
        <message>
            <source>No se puede borrar el capítulo si este contiene datos.</source>
            <translation>Não se pode apagar o capítulo se contiver dados.</translation>
        </message>
        <message>
            <source>El presupuesto no admite más de %1 capítulos.</source>
            <translation>O orçamento não admite mais de %1 capítulos.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 unidades de obra.</source>
            <translation>O capítulo %1 não admite mais de %2 unidades de obra.</translation>
        </message>
        <message>
            <source>La unidad de obra %1.%2 no admite más de %3 líneas.</source>
            <translation>A unidade de obra %1.%2 não admite mais de %3 linhas.</translation>
        </message>
        <message>
            <source>El capítulo %1 no admite más de %2 líneas.</source>
            <translation>O capítulo %1 não admite mais de %2 linhas.</translation>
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
            <translation>Descrição da Partida...</translation>
        </message>
        <message>
            <source>El presupuesto ya tiene %1 capítulos: no admite más.</source>
            <translation>O orçamento já tem %1 capítulos: não admite mais.</translation>
        </message>
        <message>
            <source>El capítulo %1 ya tiene %2 unidades de obra: no admite más.</source>
            <translation>O capítulo %1 já tem %2 unidades de obra: não admite mais.</translation>
        </message>
    </context>
    <context>
        <name>FaxPages</name>
        <message>
            <source>No hay páginas que escribir en %1</source>
            <translation>Não há páginas para escrever em %1</translation>
        </message>
        <message>
            <source>No existe la carpeta %1</source>
            <translation>A pasta %1 não existe</translation>
        </message>
        <message>
            <source>No se puede escribir %1</source>
            <translation>Não é possível escrever %1</translation>
        </message>
        <message>
            <source>El archivo %1 no es un documento de fax</source>
            <translation>O ficheiro %1 não é um documento de fax</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado</source>
            <translation>O ficheiro %1 está danificado</translation>
        </message>
    </context>
    <context>
        <name>GridExport</name>
        <message>
            <source>No se puede exportar a %1: %2</source>
            <translation>Não é possível exportar para %1: %2</translation>
        </message>
        <message>
            <source>No se puede exportar: falta el nombre del fichero.</source>
            <translation>Não é possível exportar: falta o nome do ficheiro.</translation>
        </message>
        <message>
            <source>no existe la carpeta %1.</source>
            <translation>a pasta %1 não existe.</translation>
        </message>
        <message>
            <source>es una carpeta.</source>
            <translation>é uma pasta.</translation>
        </message>
    </context>
    <context>
        <name>GuardarOperacion</name>
        <message>
            <source>Proyecto no tiene operaciones para guardar</source>
            <translation>O projeto não tem operações para guardar</translation>
        </message>
        <message>
            <source>No se pueden guardar partidas anexas.</source>
            <translation>Não é possível guardar partidas anexas.</translation>
        </message>
        <message>
            <source>Guardar partida</source>
            <translation>Guardar partida</translation>
        </message>
        <message>
            <source>Guardar partida en el archivo usuario</source>
            <translation>Guardar a partida no ficheiro do utilizador</translation>
        </message>
        <message>
            <source>ADVERTENCIA: KUVO no se hace responsable de los</source>
            <translation>AVISO: a KUVO não se responsabiliza pelas</translation>
        </message>
        <message>
            <source>cambios efectuados por parte del usuario en rendimientos</source>
            <translation>alterações efetuadas pelo utilizador em rendimentos</translation>
        </message>
        <message>
            <source>de mano de obra, materiales, precios y textos descriptivos</source>
            <translation>de mão de obra, materiais, preços e textos descritivos</translation>
        </message>
        <message>
            <source>de la operación actual.</source>
            <translation>da operação atual.</translation>
        </message>
        <message>
            <source>La operación ya existe. ¿Quiere sobreescribir la operación? </source>
            <translation>A operação já existe. Quer substituir a operação? </translation>
        </message>
        <message>
            <source>En caso contrario se creara un código de operación nuevo.</source>
            <translation>Caso contrário, será criado um novo código de operação.</translation>
        </message>
        <message>
            <source>Partida de Usuario Guardada en el Archivo</source>
            <translation>Partida de utilizador guardada no ficheiro</translation>
        </message>
    </context>
    <context>
        <name>GuardasEstructura</name>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir capítulos, unidades de obra nem operações num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con partidas certificadas.</source>
            <translation>Não pode numerar um projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.</source>
            <translation>Não pode eliminar capítulos, unidades de obra nem operações num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir capítulos, unidades de obra nem operações num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede numerar un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode numerar um projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode eliminar capítulos, unidades de obra nem operações num projeto com fichas de presenças atribuídas.</translation>
        </message>
    </context>
    <context>
        <name>InformePresupuesto</name>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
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
            <translation>Assinatura contratada</translation>
        </message>
        <message>
            <source>Firma Contratante</source>
            <translation>Assinatura contratante</translation>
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
            <translation>Projeto: </translation>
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
            <translation>E-mail: </translation>
        </message>
    </context>
    <context>
        <name>LineasComunes</name>
        <message>
            <source>El código «%1» tiene más de %2 caracteres. Acórtelo.</source>
            <translation>O código «%1» tem mais de %2 caracteres. Encurte-o.</translation>
        </message>
    </context>
    <context>
        <name>Listado</name>
        <message>
            <source>TOTAL PROYECTO: </source>
            <translation>TOTAL PROJETO: </translation>
        </message>
    </context>
    <context>
        <name>PiezasEditorRapido</name>
        <message>
            <source>Cargando proyecto... </source>
            <translation>A carregar projeto... </translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <translation>Artigo com Auto de Medição!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Medição com valor zero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <translation>Preço unitário com valor zero</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>Não foi possível localizar o capítulo ou unidade de obra </translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Não há linhas de orçamento definidas.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el presupuesto.</source>
            <translation>Deve definir linhas de operação antes de realizar o orçamento.</translation>
        </message>
        <message>
            <source>Generando Presupuesto...</source>
            <translation>A gerar Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>PlanificacionEditor</name>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Não há linhas de orçamento definidas.</translation>
        </message>
        <message>
            <source>Debe definir líneas de operación antes de realizar el planning.</source>
            <translation>Deve definir linhas de operação antes de realizar o planeamento.</translation>
        </message>
        <message>
            <source>Esta opción está disponible solamente para capítulos no anexos.</source>
            <translation>Esta opção só está disponível para capítulos não anexos.</translation>
        </message>
        <message>
            <source>Generando Planning...</source>
            <translation>A gerar o planeamento...</translation>
        </message>
    </context>
    <context>
        <name>ReestructuraPresupuesto</name>
        <message>
            <source>El proyecto no tiene operaciones para borrar</source>
            <translation>O projeto não tem operações para apagar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar toda la operacion?</source>
            <translation>Confirma que deseja apagar toda a operação?</translation>
        </message>
    </context>
    <context>
        <name>RegistroFactura</name>
        <message>
            <source>Abonos por devoluciones de ventas</source>
            <comment>IDS_14</comment>
            <translation>Créditos por devoluções de vendas</translation>
        </message>
        <message>
            <source>Ingresos por obras en curso</source>
            <translation>Receitas de obras em curso</translation>
        </message>
        <message>
            <source>Ingresos por obras terminadas</source>
            <translation>Receitas de obras concluídas</translation>
        </message>
        <message>
            <source>Ingresos por prestación de servicios</source>
            <translation>Receitas de prestação de serviços</translation>
        </message>
        <message>
            <source>Otros ingresos de gestión</source>
            <translation>Outras receitas de gestão</translation>
        </message>
        <message>
            <source>Ingresos financieros</source>
            <translation>Receitas financeiras</translation>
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
            <translation>N.º crédito: </translation>
        </message>
        <message>
            <source>Nra. Fra.: </source>
            <comment>IDS_74</comment>
            <translation>N/ fatura: </translation>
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
            <translation>Créditos por devoluções de compras</translation>
        </message>
        <message>
            <source>Compras de materiales</source>
            <translation>Compras de materiais</translation>
        </message>
        <message>
            <source>Compras de materias primas</source>
            <translation>Compras de matérias-primas</translation>
        </message>
        <message>
            <source>Compras de otros aprovisionamientos</source>
            <translation>Compras de outros aprovisionamentos</translation>
        </message>
        <message>
            <source>Trabajos realizados por otras empresas</source>
            <translation>Trabalhos realizados por outras empresas</translation>
        </message>
        <message>
            <source>Gastos de investigación y desarrollo</source>
            <translation>Gastos de investigação e desenvolvimento</translation>
        </message>
        <message>
            <source>Arrendamientos y cánones</source>
            <translation>Rendas e royalties</translation>
        </message>
        <message>
            <source>Reparaciones y conservaciones</source>
            <translation>Reparações e conservação</translation>
        </message>
        <message>
            <source>Servicios profesionales independientes</source>
            <translation>Serviços profissionais independentes</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transportes</translation>
        </message>
        <message>
            <source>Primas de seguros</source>
            <translation>Prémios de seguros</translation>
        </message>
        <message>
            <source>Servicios bancarios y similares</source>
            <translation>Serviços bancários e similares</translation>
        </message>
        <message>
            <source>Publicidad, propaganda y relac. públicas</source>
            <translation>Publicidade, propaganda e relaç. públicas</translation>
        </message>
        <message>
            <source>Suministros (Agua, gas, electricidad, etc...)</source>
            <translation>Fornecimentos (água, gás, eletricidade, etc...)</translation>
        </message>
        <message>
            <source>Otros servicios</source>
            <translation>Outros serviços</translation>
        </message>
        <message>
            <source>Impuestos sobre beneficios</source>
            <translation>Impostos sobre lucros</translation>
        </message>
        <message>
            <source>Otros tributos</source>
            <translation>Outros tributos</translation>
        </message>
        <message>
            <source>Devolución de impuestos</source>
            <translation>Devolução de impostos</translation>
        </message>
        <message>
            <source>Intereses de deudas a largo plazo</source>
            <translation>Juros de dívidas a longo prazo</translation>
        </message>
        <message>
            <source>Intereses de deudas a corto plazo</source>
            <translation>Juros de dívidas a curto prazo</translation>
        </message>
        <message>
            <source>Intereses por descuento de efectos</source>
            <translation>Juros por desconto de títulos</translation>
        </message>
        <message>
            <source>Descuentos por pronto pago</source>
            <translation>Descontos de pronto pagamento</translation>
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
            <translation>Forn.: </translation>
        </message>
        <message>
            <source>Su Fra.: </source>
            <comment>IDS_80</comment>
            <translation>Sua Fat.: </translation>
        </message>
        <message>
            <source>Cobro. Abono: </source>
            <comment>IDS_147</comment>
            <translation>Cobrança. Crédito: </translation>
        </message>
        <message>
            <source>Pago. Fra.: </source>
            <comment>IDS_143</comment>
            <translation>Pagamento. Fat.: </translation>
        </message>
        <message>
            <source>Cobro. Prov.: </source>
            <comment>IDS_164</comment>
            <translation>Cobrança. Forn.: </translation>
        </message>
        <message>
            <source>Pago. Prov.: </source>
            <comment>IDS_159</comment>
            <translation>Pagamento. Forn.: </translation>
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
            <translation>Este projeto tem autos de medição associados. Não pode alterar o respetivo cliente. </translation>
        </message>
        <message>
            <source>Debe introducir el CÓDIGO del proyecto</source>
            <translation>Deve introduzir o CÓDIGO do projeto</translation>
        </message>
        <message>
            <source>Debe introducir la DESCRIPCIÓN del proyecto</source>
            <translation>Deve introduzir a DESCRIÇÃO do projeto</translation>
        </message>
        <message>
            <source>Los M2 CONSTRUIDOS no pueden ser inferiores a cero</source>
            <translation>Os M2 CONSTRUÍDOS não podem ser inferiores a zero</translation>
        </message>
        <message>
            <source>Debe introducir la MONEDA del proyecto</source>
            <translation>Deve introduzir a MOEDA do projeto</translation>
        </message>
        <message>
            <source>Debe seleccionar el Tipo de Presupuesto</source>
            <translation>Deve selecionar o Tipo de Orçamento</translation>
        </message>
        <message>
            <source>Debe indicar la propiedad cliente asociada al proyecto</source>
            <translation>Deve indicar o dono de obra (cliente) associado ao projeto</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>Não foi possível guardar o projeto: outros utilizadores ocuparam todas as novas chaves. Volte a tentar.</translation>
        </message>
    </context>
    <context>
        <name>ReguladorPrecios</name>
        <message>
            <source>Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de las que la usan (%2). No se ha cambiado ningún precio.</source>
            <translation>Os preços não foram regulados: o artigo «%1» contém-se a si mesmo através dos que o usam (%2). Nenhum preço foi alterado.</translation>
        </message>
        <message>
            <source>Los precios no se han regulado: las partidas que usan «%1» pasan de %2 niveles (llegan a «%3»). No se ha cambiado ningún precio.</source>
            <translation type="vanished">Os preços não foram regulados: os artigos que usam «%1» passam de %2 níveis (chegam a «%3»). Nenhum preço foi alterado.</translation>
        </message>
    </context>
    <context>
        <name>RutaExpansion</name>
        <message>
            <source>La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.</source>
            <translation>A decomposição de «%1» volta a conter-se a si mesma (%2). Não foi calculada.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.</source>
            <translation>A decomposição de «%1» tem mais de %2 níveis (chega a «%3»). Não foi calculada.</translation>
        </message>
        <message>
            <source>La descomposición de «%1» pasa de %2 líneas. No se ha calculado.</source>
            <translation>A decomposição de «%1» ultrapassa %2 linhas. Não foi calculada.</translation>
        </message>
    </context>
    <context>
        <name>SubcuentasMaestros</name>
        <message>
            <source>No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode alterar o número de conta de um fornecedor que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existem faturas associadas a este fornecedor. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existem guias de remessa associadas a este fornecedor. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. </source>
            <translation>Existem encomendas associadas a este fornecedor. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe. </source>
            <translation>O número de conta selecionado já existe. </translation>
        </message>
        <message>
            <source>No puede eliminar un proveedor que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode eliminar um fornecedor que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este proveedor. No puede eliminarlo. </source>
            <translation>Existem faturas associadas a este fornecedor. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen albaranes asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Existem guias de remessa associadas a este fornecedor. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen pedidos asociados a este proveedor. No puede eliminarlo. </source>
            <translation>Existem encomendas associadas a este fornecedor. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode alterar o número de conta de um cliente que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Existem faturas associadas a este cliente. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. </source>
            <translation>Existem projetos associados a este cliente. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>El número de cuenta seleccionado ya existe.</source>
            <translation>O número de conta selecionado já existe.</translation>
        </message>
        <message>
            <source>No puede eliminar un cliente que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode eliminar um cliente que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este cliente. No puede eliminarlo. </source>
            <translation>Existem faturas associadas a este cliente. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen proyectos asociados a este cliente. No puede eliminarlo. </source>
            <translation>Existem projetos associados a este cliente. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode alterar o número de conta de um trabalhador que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. </source>
            <translation>Existem pagamentos ao pessoal associados a este trabalhador. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. </source>
            <translation>Não pode eliminar um trabalhador que tenha fichas de pagamentos ao pessoal atribuídas. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que tenga fichas de control de presencia asignadas. </source>
            <translation>Não pode eliminar um trabalhador que tenha fichas de controlo de presenças atribuídas. </translation>
        </message>
        <message>
            <source>No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. </source>
            <translation>Não pode eliminar um trabalhador que pertença a projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>No puede modificar el número de cuenta de un banco que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode alterar o número de conta de um banco que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede modificar su número de cuenta. </source>
            <translation>Existem faturas associadas a este banco. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. </source>
            <translation>Existem vencimentos associados a este banco. Não pode alterar o seu número de conta. </translation>
        </message>
        <message>
            <source>No puede eliminar un banco que tenga proyectos guardados anteriormente. </source>
            <translation>Não pode eliminar um banco que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Existen facturas asociadas a este banco. No puede eliminarlo. </source>
            <translation>Existem faturas associadas a este banco. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen vencimientos asociados a este banco. No puede eliminarlo. </source>
            <translation>Existem vencimentos associados a este banco. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.</source>
            <translation>Não há números de conta livres entre %1 e %2. Não é possível criar a ficha.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo número. Vuelva a intentarlo.</source>
            <translation>Não foi possível guardar a ficha: outros utilizadores ocuparam todos os novos números. Volte a tentar.</translation>
        </message>
        <message>
            <source>El número de cuenta debe tener siete cifras y empezar por %1.</source>
            <translation>O número de conta deve ter sete algarismos e começar por %1.</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este registo está a ser modificado por outro utilizador.</translation>
        </message>
    </context>
    <context>
        <name>TConveniMObraRpt</name>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Contrato Coletivo</translation>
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
            <translation>DISTRITO</translation>
        </message>
        <message>
            <source>CONVENIO</source>
            <translation>CONTRATO COLETIVO</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Gastos Directos e Indirectos (G.D. + G.I.)</source>
            <translation>Despesas Diretas e Indiretas (D.D. + D.I.)</translation>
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
            <translation>UTILIZADOR.....................    %</translation>
        </message>
        <message>
            <source>Repercusión Gastos Variables</source>
            <translation>Repercussão das Despesas Variáveis</translation>
        </message>
        <message>
            <source>DIETAS (dia)</source>
            <translation>AJUDAS DE CUSTO (dia)</translation>
        </message>
        <message>
            <source>MEDIA DIETA (dia)</source>
            <translation>MEIA AJUDA DE CUSTO (dia)</translation>
        </message>
        <message>
            <source>KILOMETRAJE (dia)</source>
            <translation>QUILOMETRAGEM (dia)</translation>
        </message>
        <message>
            <source>ANTIGUEDAD (dia)</source>
            <translation>DIUTURNIDADES (dia)</translation>
        </message>
        <message>
            <source>Total Hora Coste + Gastos</source>
            <translation>Total Hora Custo + Despesas</translation>
        </message>
        <message>
            <source>TOTAL GASTOS (hora)</source>
            <translation>TOTAL DESPESAS (hora)</translation>
        </message>
        <message>
            <source>TOTAL CONVENIO (hora)</source>
            <translation>TOTAL CCT (hora)</translation>
        </message>
        <message>
            <source>TOTAL G.D.+ G.I. (hora)</source>
            <translation>TOTAL D.D.+ D.I. (hora)</translation>
        </message>
        <message>
            <source>P.HORA CONVENIO</source>
            <translation>P.HORA CCT</translation>
        </message>
        <message>
            <source>P.HORA USUARIO</source>
            <translation>P.HORA UTILIZADOR</translation>
        </message>
        <message>
            <source>NIVEL-TARIFA</source>
            <translation>NÍVEL-TABELA</translation>
        </message>
        <message>
            <source>HORAS DE PRESENCIA</source>
            <translation>HORAS DE PRESENÇA</translation>
        </message>
        <message>
            <source>S.BASE + P. S/D/FEST.</source>
            <translation>S.BASE + P. S/D/FER.</translation>
        </message>
        <message>
            <source>PLUS CONVENIO</source>
            <translation>SUBSÍDIO CCT</translation>
        </message>
        <message>
            <source>PLUS ASISTENCIA</source>
            <translation>SUBSÍDIO ASSIDUIDADE</translation>
        </message>
        <message>
            <source>PLUS EXTRA SALARIAL</source>
            <translation>SUBSÍDIO EXTRASSALARIAL</translation>
        </message>
        <message>
            <source>PLUS RESP. ESPECIAL</source>
            <translation>SUBSÍDIO RESP. ESPECIAL</translation>
        </message>
        <message>
            <source>PAGA JUNIO - NAVIDAD</source>
            <translation>SUBSÍDIO JUNHO - NATAL</translation>
        </message>
        <message>
            <source>VACACIONES</source>
            <translation>FÉRIAS</translation>
        </message>
        <message>
            <source>1.- TOTAL S.BASE</source>
            <translation>1.- TOTAL S.BASE</translation>
        </message>
        <message>
            <source>INDEMNIZACIONES</source>
            <translation>INDEMNIZAÇÕES</translation>
        </message>
        <message>
            <source>PLUS TRANSPORTE</source>
            <translation>SUBSÍDIO TRANSPORTE</translation>
        </message>
        <message>
            <source>DESGASTE HERRAMIENTAS</source>
            <translation>DESGASTE FERRAMENTAS</translation>
        </message>
        <message>
            <source>ROPA DE TRABAJO</source>
            <translation>ROUPA DE TRABALHO</translation>
        </message>
        <message>
            <source>2.- TOTAL VARIOS</source>
            <translation>2.- TOTAL DIVERSOS</translation>
        </message>
        <message>
            <source>SEGURIDAD SOCIAL</source>
            <translation>SEGURANÇA SOCIAL</translation>
        </message>
        <message>
            <source>SEGURO ACCIDENTE</source>
            <translation>SEGURO ACIDENTES</translation>
        </message>
        <message>
            <source>DESEMPLEO</source>
            <translation>DESEMPREGO</translation>
        </message>
        <message>
            <source>FONDO GARANTIA SOCIAL</source>
            <translation>FUNDO GARANTIA SOCIAL</translation>
        </message>
        <message>
            <source>FORMACION PROFESIONAL</source>
            <translation>FORMAÇÃO PROFISSIONAL</translation>
        </message>
        <message>
            <source>COBERTURA IMPREVISTA</source>
            <translation>COBERTURA IMPREVISTOS</translation>
        </message>
        <message>
            <source>3.- TOTAL COTIZACION</source>
            <translation>3.- TOTAL CONTRIBUIÇÕES</translation>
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
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>Não há códigos livres para novas operações de utilizador.</translation>
        </message>
        <message>
            <source>No se ha podido localizar el registro. </source>
            <comment>IDS_0</comment>
            <translation>Não foi possível localizar o registo. </translation>
        </message>
        <message>
            <source>Introduzca el nº copias que desea imprimir.</source>
            <comment>IDS_17</comment>
            <translation>Introduza o n.º de cópias que pretende imprimir.</translation>
        </message>
        <message>
            <source>Número de Copias:</source>
            <comment>IDS_18</comment>
            <translation>Número de Cópias:</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea eliminar.</source>
            <comment>IDS_22</comment>
            <translation>Selecione a opção que pretende eliminar.</translation>
        </message>
        <message>
            <source>En este momento no es posible realizar la operación seleccionada.</source>
            <comment>IDS_91</comment>
            <translation>De momento não é possível realizar a operação selecionada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_92</comment>
            <translation>Não foi possível guardar o movimento. Tente novamente. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.</source>
            <comment>IDS_93</comment>
            <translation>O projeto selecionado está em uso. Selecione um projeto diferente do atual.</translation>
        </message>
        <message>
            <source>Se ha perdido la conexión con el servidor.</source>
            <comment>IDS_94</comment>
            <translation>Perdeu-se a ligação ao servidor.</translation>
        </message>
        <message>
            <source>La aplicación se cerrará para evitar la posible corrupción de datos.</source>
            <comment>IDS_95</comment>
            <translation>A aplicação vai ser encerrada para evitar uma possível corrupção dos dados.</translation>
        </message>
        <message>
            <source>No puede establecerse una conexión con el servidor.</source>
            <comment>IDS_96</comment>
            <translation>Não é possível estabelecer uma ligação ao servidor.</translation>
        </message>
        <message>
            <source>Compruebe las conexiones de red de ambos equipos.</source>
            <comment>IDS_97</comment>
            <translation>Verifique as ligações de rede de ambos os computadores.</translation>
        </message>
        <message>
            <source>Partida Certificada!!!</source>
            <comment>IDS_98</comment>
            <translation>Artigo com Auto de Medição!!!</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <comment>IDS_101</comment>
            <translation>Medição com valor zero</translation>
        </message>
        <message>
            <source>Precio unitario con valor cero</source>
            <comment>IDS_102</comment>
            <translation>Preço unitário com valor zero</translation>
        </message>
        <message>
            <source>Mano de obra con valor cero</source>
            <comment>IDS_103</comment>
            <translation>Mão de obra com valor zero</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Tem a certeza de que pretende apagar todo o auto de medição atual?</translation>
        </message>
        <message>
            <source>N.I.F.</source>
            <comment>IDS_309</comment>
            <translation>N.I.F.</translation>
        </message>
        <message>
            <source>Usuario</source>
            <comment>IDS_310</comment>
            <translation>Utilizador</translation>
        </message>
        <message>
            <source>Empresa</source>
            <comment>IDS_311</comment>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Seleccionar</source>
            <comment>IDS_323</comment>
            <translation>Selecionar</translation>
        </message>
        <message>
            <source>Seleccione la opción que desea realizar.</source>
            <comment>IDS_324</comment>
            <translation>Selecione a opção que pretende realizar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea exportar.</source>
            <comment>IDS_328</comment>
            <translation>Selecione a listagem que pretende exportar.</translation>
        </message>
        <message>
            <source>Seleccione el listado que desea imprimir.</source>
            <comment>IDS_329</comment>
            <translation>Selecione a listagem que pretende imprimir.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <comment>IDS_330</comment>
            <translation>Opções:</translation>
        </message>
        <message>
            <source>Opción:</source>
            <comment>IDS_331</comment>
            <translation>Opção:</translation>
        </message>
        <message>
            <source>El fichero </source>
            <comment>IDS_404</comment>
            <translation>O ficheiro </translation>
        </message>
        <message>
            <source> a exportar ya existe.</source>
            <comment>IDS_405</comment>
            <translation> a exportar já existe.</translation>
        </message>
        <message>
            <source>¿Quiere reemplazarlo?</source>
            <comment>IDS_406</comment>
            <translation>Quer substituí-lo?</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <comment>IDS_1122</comment>
            <translation>Orçamentado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <comment>IDS_1123</comment>
            <translation>Aceite</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <comment>IDS_1124</comment>
            <translation>Em Execução</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <comment>IDS_1125</comment>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <comment>IDS_99</comment>
            <translation>Este registo está a ser modificado por outro utilizador.</translation>
        </message>
        <message>
            <source>Dirección</source>
            <comment>IDS_312</comment>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <comment>IDS_313</comment>
            <translation>Localidade</translation>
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
            <translation>Orçamento / Anexos</translation>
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
            <translation>Preço/Un.</translation>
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
            <translation>Rendimentos</translation>
        </message>
        <message>
            <source>PRECIO UNITARIO</source>
            <translation>PREÇO UNITÁRIO</translation>
        </message>
        <message>
            <source>% REPERCUSIÓN</source>
            <translation>% REPERCUSSÃO</translation>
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
            <translation>%Desp.Ger.</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Luc.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Montante</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Orçamento</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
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
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/l</source>
            <translation>P/i</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Comprimento</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Altura</translation>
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
            <translation>Observações: </translation>
        </message>
        <message>
            <source>De acuerdo con lo establecido en la Ley Orgánica 15/1999, los datos personales facilitados voluntariamente en el presente documento serán incorporados y/o actualizados en un fichero automatizado titularidad de _$$EMPRESA$$_ con domicilio social en _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, con la finalidad de ejecutar la gestion de clientes. En cualquier momento, podrá ejercitar sus derechos de acceso, rectificación, cancelación y oposición, dirigiendo un escrito a la dirección antes indicada.</source>
            <translation>De acordo com o estabelecido na Lei Orgânica 15/1999, os dados pessoais facultados voluntariamente no presente documento serão incorporados e/ou atualizados num ficheiro automatizado da titularidade de _$$EMPRESA$$_ com sede social em _$$CALLE$$_, _$$CP$$_  _$$POBLACION$$_, _$$PROVINCIA$$_, com a finalidade de executar a gestão de clientes. Em qualquer momento, poderá exercer os seus direitos de acesso, retificação, cancelamento e oposição, dirigindo um escrito ao endereço acima indicado.</translation>
        </message>
    </context>
    <context>
        <name>TFList_Perfil</name>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Projeto</translation>
        </message>
        <message>
            <source> PROYECTO</source>
            <translation> PROJETO</translation>
        </message>
        <message>
            <source>PROYECTO</source>
            <translation>PROJETO</translation>
        </message>
        <message>
            <source>Sistema Construcción</source>
            <translation>Sistema Construtivo</translation>
        </message>
        <message>
            <source>Arquitecto</source>
            <translation>Arquiteto</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Eng. Técnico</translation>
        </message>
        <message>
            <source>País</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Contrato Coletivo</translation>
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
            <translation>Preço Hora/OF</translation>
        </message>
        <message>
            <source>Precio Hora/AY</source>
            <translation>Preço Hora/AJ</translation>
        </message>
        <message>
            <source>Precio Hora/PE</source>
            <translation>Preço Hora/SE</translation>
        </message>
        <message>
            <source>DNI/NIF</source>
            <translation>CC/NIF</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Tel. Móvil</source>
            <translation>Telemóvel</translation>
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
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivos</name>
        <message>
            <source>No se puede escribir el archivo </source>
            <translation>Não é possível escrever o ficheiro </translation>
        </message>
        <message>
            <source>Algunos caracteres no caben en el archivo de combinación y se han escrito como "?".</source>
            <translation>Alguns caracteres não cabem no ficheiro de combinação e foram escritos como "?".</translation>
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
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>TFormArchivosFicha</name>
        <message>
            <source>Debidos</source>
            <translation>Em Dívida</translation>
        </message>
        <message>
            <source>Pagados</source>
            <translation>Pagos</translation>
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
            <translation>E-mail</translation>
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
            <translation>E-mail</translation>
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
            <translation>Pess.Contacto</translation>
        </message>
        <message>
            <source>Teléfonos</source>
            <translation>Telefones</translation>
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
            <translation>Forma de Envio</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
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
            <translation>Dados Entrega:</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Sector: __________</source>
            <translation>Setor: __________</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Nº S.S:</source>
            <translation>N.º S.S:</translation>
        </message>
        <message>
            <source>Salario + Pluses</source>
            <translation>Salário + Subsídios</translation>
        </message>
        <message>
            <source>Seg. Social</source>
            <translation>Seg. Social</translation>
        </message>
        <message>
            <source>IRPF</source>
            <translation>IRS</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Salário</translation>
        </message>
        <message>
            <source>Precio Hora</source>
            <translation>Preço Hora</translation>
        </message>
        <message>
            <source>P.H. Extra. Día laborable</source>
            <translation>P.H. Extra. Dia útil</translation>
        </message>
        <message>
            <source>Doc. de pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>P.H. Extra. Día festivo</source>
            <translation>P.H. Extra. Dia feriado</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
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
            <translation>Fichas de Trabalhadores</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosObrerosFicha</name>
        <message>
            <source>Ficha de Obrero</source>
            <translation>Ficha de Trabalhador</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedores</name>
        <message>
            <source>Proveedores</source>
            <translation>Fornecedores</translation>
        </message>
    </context>
    <context>
        <name>TFormListArchivosProveedoresFicha</name>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Ficha de Fornecedor</translation>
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
            <translation>Envelopes</translation>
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
            <translation>Projetos</translation>
        </message>
        <message>
            <source>M2</source>
            <translation>M2</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Dono de Obra</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Orçamentado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Aceite</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>Em Execução</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Criterios de selección: </source>
            <translation>Critérios de seleção: </translation>
        </message>
        <message>
            <source>Todos los Proyectos </source>
            <translation>Todos os Projetos </translation>
        </message>
        <message>
            <source>Proyectos Aceptados. </source>
            <translation>Projetos Aceites. </translation>
        </message>
        <message>
            <source>Proyectos En Ejecución. </source>
            <translation>Projetos Em Execução. </translation>
        </message>
        <message>
            <source>Proyectos Finalizados. </source>
            <translation>Projetos Concluídos. </translation>
        </message>
        <message>
            <source>Proyectos Presupuestados. </source>
            <translation>Projetos Orçamentados. </translation>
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
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
    </context>
    <context>
        <name>TFrm_Menu</name>
        <message>
            <source>No hay proyectos Kuvo definidos</source>
            <translation>Não há projetos Kuvo definidos</translation>
        </message>
        <message>
            <source>No hay proyectos Rápidos definidos</source>
            <translation>Não há projetos Rápidos definidos</translation>
        </message>
        <message>
            <source>No hay proyectos FIEBDC definidos</source>
            <translation>Não há projetos FIEBDC definidos</translation>
        </message>
    </context>
    <context>
        <name>TKuvoSimpleRpt</name>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPRIEDADE</translation>
        </message>
    </context>
    <context>
        <name>TMaterialsFormInforme</name>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Nº </source>
            <translation>N.º </translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Total </source>
            <translation>Total </translation>
        </message>
        <message>
            <source>Total Proyecto</source>
            <translation>Total Projeto</translation>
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
            <translation>Preço Un.</translation>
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
            <translation>PROPRIEDADE</translation>
        </message>
    </context>
    <context>
        <name>TfSendFax</name>
        <message>
            <source>No se puede imprimir en la impresora seleccionada.</source>
            <translation>Não é possível imprimir na impressora selecionada.</translation>
        </message>
        <message>
            <source>No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del programa y elíjalo con «Configurar FaxModem».</source>
            <translation>Não há nenhum programa de fax configurado. Indique-o no ficheiro «Fax.ini» da pasta do programa e escolha-o com «Configurar FaxModem».</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Seleccione el programa con el que se envían los faxes:</source>
            <translation>Selecione o programa com que são enviados os faxes:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Não foi possível atribuir os novos preços aos artigos do projeto; nenhum foi alterado.</translation>
        </message>
        <message>
            <source>Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado ninguna. Los nuevos precios hora quedan guardados en el proyecto.</source>
            <translation>Os artigos deste tipo de orçamento ainda não podem ser alterados; nenhum foi alterado. Os novos preços hora ficam guardados no projeto.</translation>
        </message>
        <message>
            <source>Ha modificado los precios de Mano de Obra. </source>
            <translation>Alterou os preços de Mão de Obra. </translation>
        </message>
        <message>
            <source>¿Quiere asignar estos precios a las partidas del proyecto?</source>
            <translation>Quer atribuir estes preços aos artigos do projeto?</translation>
        </message>
        <message>
            <source>Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.</source>
            <translation>Só serão alterados os artigos cujos preços coincidam com os do perfil original.</translation>
        </message>
    </context>
    <context>
        <name>XlsxBook</name>
        <message>
            <source>No se ha podido escribir el libro %1: %2</source>
            <translation>Não foi possível escrever o livro %1: %2</translation>
        </message>
    </context>
    <context>
        <name>kuvo::app::Programa</name>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construção</translation>
        </message>
        <message>
            <source>Kuvo Demo ya está ejecutándose en el ordenador.</source>
            <translation>O Kuvo Demo já está a ser executado no computador.</translation>
        </message>
        <message>
            <source>Sólo puede ejecutar una instancia del programa en una misma sesión. </source>
            <translation>Só pode executar uma instância do programa numa mesma sessão. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::AccionesMedicion</name>
        <message>
            <source>Nueva Medición</source>
            <translation>Nova Medição</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation>Novo Nível</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation>Inserir Medição</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation>Inserir Nível</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation>Apagar Medição</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation>Copiar Medição</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation>Colar Medição</translation>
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
            <translation>Imprimir Orçamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orçamento Cliente sem Medição</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orçamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orçamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Orçamento Decomposto</translation>
        </message>
        <message>
            <source>Imprimir Pliego de Condiciones Técnicas</source>
            <translation>Imprimir Caderno de Encargos Técnico</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Tabela de Descontos</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Custo M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Custo Mão de Obra</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <translation>Medição Decomposta</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Desativar Totais</translation>
        </message>
        <message>
            <source>Capítulos por Página</source>
            <translation>Capítulos por Página</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totais por Extenso</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Lei LOPD</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Custos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Mão de Obra</translation>
        </message>
        <message>
            <source>Tabla de Descuentos</source>
            <translation>Tabela de Descontos</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Preço M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <translation>Preço/Un</translation>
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
            <translation>Luc.Ind</translation>
        </message>
        <message>
            <source>G.Grles.</source>
            <translation>D.Gerais</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Orçam.</translation>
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
            <translation>Total Custo + Variáveis</translation>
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
            <translation>Rend. Mão de Obra</translation>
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
            <translation>Custo Mão de Obra</translation>
        </message>
        <message>
            <source>%Gtos.Grles.</source>
            <translation>%Desp.Gerais</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Desp. Gerais</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation>%Luc.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Importância</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation>T.Orçamento</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
        </message>
        <message>
            <source>Descuentos y Precios</source>
            <translation>Descontos e Preços</translation>
        </message>
        <message>
            <source>Tabla de Compensaciones</source>
            <translation>Tabela de Compensações</translation>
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
            <translation>Mão Obra</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dias</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Gtos.Vbles.</source>
            <translation>Desp.Var.</translation>
        </message>
        <message>
            <source>Compensación</source>
            <translation>Compensação</translation>
        </message>
        <message>
            <source>Medición: </source>
            <translation>Medição: </translation>
        </message>
        <message>
            <source>Códigos Asociados</source>
            <translation>Códigos Associados</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation>Preço/Un.</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation>T. Orçamento</translation>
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
            <translation>Introduza a fórmula na linha da medição</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::PiezasEditor</name>
        <message>
            <source>La partida elegida a %1 queda a %2 por los reguladores del presupuesto o los precios hora del proyecto.</source>
            <translation>O artigo escolhido a %1 fica a %2 pelos reguladores do orçamento ou os preços hora do projeto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::Regular_Presupuesto</name>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orçamento...</translation>
        </message>
        <message>
            <source>Las partidas elegidas suman 0: no hay importe que repartir para llegar a %1. El presupuesto no se ha modificado.</source>
            <translation>As rubricas escolhidas somam 0: não há montante a repartir para chegar a %1. O orçamento não foi alterado.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Medições</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation type="vanished">Nova Medição</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Novo Nível</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Medição</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nível</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Apagar Medição</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Medição</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Colar Medição</translation>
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
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Comprimento</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medição:</translation>
        </message>
        <message>
            <source>Introduzca la fórmula en la línea de la medición</source>
            <translation type="vanished">Introduza a fórmula na linha da medição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirma que deseja apagar a medição?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirma que deseja copiar a medição?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Medições copiadas para a memória.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>Não há medições copiadas na memória...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirma que deseja colar a medição?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>A fórmula introduzida não está correta.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>A atualizar medições...</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Os dados de Medição e preço/unidade não podem ser negativos. </translation>
        </message>
        <message>
            <source>No se han podido guardar las mediciones; la partida conserva las que tenía.</source>
            <translation>Não foi possível guardar as medições; a partida mantém as que tinha.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFormNomenclator</name>
        <message>
            <source>Nomenclátor</source>
            <translation>Nomenclador</translation>
        </message>
        <message>
            <source>Mostrar características cuya identificación contenga...</source>
            <translation>Mostrar características cuja identificação contenha...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source> Operaciones Disponibles </source>
            <translation> Operações Disponíveis </translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, prueba a buscarlo en singular. </source>
            <translation>Não foi encontrada nenhuma correspondência. Se introduziu um conceito no plural, experimente procurá-lo no singular. </translation>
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
            <translation>Introduza os níveis ou cotas que desejar.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nível / Cota</translation>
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
            <translation>Novo Nível / Cota no fim</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Nuevo/a Nivel / Cota</source>
            <translation>Novo Nível / Cota</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Borrar Nivel / Cota</source>
            <translation>Apagar Nível / Cota</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nuevo Nivel...</source>
            <translation>Novo Nível...</translation>
        </message>
        <message>
            <source>Duplicando operación...</source>
            <translation>A duplicar operação...</translation>
        </message>
        <message>
            <source>No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.</source>
            <translation>Não foi possível duplicar a operação no nível «%1»; as cópias já feitas mantêm-se.</translation>
        </message>
        <message>
            <source>La operación que desea duplicar no existe.</source>
            <translation>A operação que deseja duplicar não existe.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TFrm_PtoKuvoManoObra</name>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Rendimientos de Mano de Obra</source>
            <translation>Rendimentos de Mão de Obra</translation>
        </message>
        <message>
            <source>Rend./H.   Precio/H.     Total</source>
            <translation>Rend./H.   Preço/H.     Total</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>%L.Ind.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%L.Reg.</translation>
        </message>
        <message>
            <source>%Bfo Industrial del Perfil</source>
            <translation>%Lucro Industrial do Perfil</translation>
        </message>
        <message>
            <source>%Bfo Regulador de la Ficha</source>
            <translation>%Lucro Regulador da Ficha</translation>
        </message>
        <message>
            <source>%Gastos Generales del Perfil</source>
            <translation>%Despesas Gerais do Perfil</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Desp. Ger.</translation>
        </message>
        <message>
            <source>Arbol de Operaciones</source>
            <translation>Árvore de Operações</translation>
        </message>
        <message>
            <source>Añadir nuevo material a la operación</source>
            <translation>Adicionar novo material à operação</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Descer Operação</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Buscar Capítulo/U.Obra</source>
            <translation>Procurar Capítulo/U.Obra</translation>
        </message>
        <message>
            <source>C</source>
            <translation>A</translation>
        </message>
        <message>
            <source>C.</source>
            <translation>A.</translation>
        </message>
        <message>
            <source>Cargando proyecto... </source>
            <translation>A carregar projeto... </translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Coste M. Obra + Porcentaje Regulador</source>
            <translation>Custo M. Obra + Percentagem Reguladora</translation>
        </message>
        <message>
            <source>Coste M.Obra + Porcentaje Regulador</source>
            <translation>Custo M.Obra + Percentagem Reguladora</translation>
        </message>
        <message>
            <source>Coste Material + Porcentaje Regulador</source>
            <translation>Custo Material + Percentagem Reguladora</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Costes Descompuestos de la Operación</source>
            <translation>Custos Decompostos da Operação</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Projeto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Decomposição da operação</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Descripción de materiales y mano de obra</source>
            <translation>Descrição de materiais e mão de obra</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operação</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operação</translation>
        </message>
        <message>
            <source>Eliminar material o mano de obra de la operación</source>
            <translation>Eliminar material ou mão de obra da operação</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Esconder o detalhe da operação</translation>
        </message>
        <message>
            <source>Generando Costes...</source>
            <translation>A gerar Custos...</translation>
        </message>
        <message>
            <source>Guardar como nueva partida de usuario</source>
            <translation>Guardar como nova partida de utilizador</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operação</translation>
        </message>
        <message>
            <source>Insertar Operación  (Árbol)</source>
            <translation>Inserir Operação  (Árvore)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operação Utilizador</translation>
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
            <translation>Mão de obra da operação</translation>
        </message>
        <message>
            <source>Mat. + %CR</source>
            <translation>Mat. + %CR</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medição da Operação</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Mostrar o detalhe da operação</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nível / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation>Não há linhas de orçamento definidas.</translation>
        </message>
        <message>
            <source>No se ha localizado el registro</source>
            <translation>Não foi localizado o registo</translation>
        </message>
        <message>
            <source>No se ha podido localizar el capítulo o unidad de obra </source>
            <translation>Não foi possível localizar o capítulo ou unidade de obra </translation>
        </message>
        <message>
            <source>Nomenclator de Operaciones</source>
            <translation>Nomenclátor de Operações</translation>
        </message>
        <message>
            <source>Nueva Operación</source>
            <translation>Nova Operação</translation>
        </message>
        <message>
            <source>Nueva Operación  (Árbol)</source>
            <translation>Nova Operação  (Árvore)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operação Utilizador</translation>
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
            <translation>Numeração</translation>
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
            <translation>N.º</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planeamento</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planeamento do Projeto</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Precio Ud.           Total</source>
            <translation>Preço Un.           Total</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orçamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orçamento do Projeto</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Rendtos</source>
            <translation>Rendtos</translation>
        </message>
        <message>
            <source>Se ha producido una desincronización</source>
            <translation>Ocorreu uma dessincronização</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operação</translation>
        </message>
        <message>
            <source>T. Presupuestado al Cliente</source>
            <translation>T. Orçamentado ao Cliente</translation>
        </message>
        <message>
            <source>T.Coste</source>
            <translation>T.Custo</translation>
        </message>
        <message>
            <source>T.Coste Integro de la Operación</source>
            <translation>T.Custo Integral da Operação</translation>
        </message>
        <message>
            <source>T.Coste Regulado de la Operación</source>
            <translation>T.Custo Regulado da Operação</translation>
        </message>
        <message>
            <source>T.Presupto</source>
            <translation>T.Orçam.</translation>
        </message>
        <message>
            <source>Tabla Acero</source>
            <translation>Tabela Aço</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opções:</translation>
        </message>
        <message>
            <source>A. Hormigón Pref./Obra</source>
            <translation>A. Betão Pré-fab./Obra</translation>
        </message>
        <message>
            <source>B. Hormigón Prefabricado</source>
            <translation>B. Betão Pré-fabricado</translation>
        </message>
        <message>
            <source>C. Acero Ferrallado</source>
            <translation>C. Aço Armado</translation>
        </message>
        <message>
            <source>D. Todo Elaborado/Obra</source>
            <translation>D. Tudo Elaborado/Obra</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <translation>Confirma apagar o material selecionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <translation>Confirma apagar a mão de obra selecionada?</translation>
        </message>
        <message>
            <source>La operación no contiene acero para calcular</source>
            <translation>A operação não contém aço para calcular</translation>
        </message>
        <message>
            <source>Insertando Operación...</source>
            <translation>A inserir operação...</translation>
        </message>
        <message>
            <source>Creando Capítulo Anexo...</source>
            <translation>A criar capítulo anexo...</translation>
        </message>
        <message>
            <source>Eliminando la Operación... </source>
            <translation>A eliminar a Operação... </translation>
        </message>
        <message>
            <source>Renumerando Partidas...</source>
            <translation>A renumerar Partidas...</translation>
        </message>
        <message>
            <source>Calculando Presupuesto...</source>
            <translation>A calcular Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TOperacionsDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <comment>IDS_264</comment>
            <translation>Não se podem modificar diretamente as medições decompostas.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <comment>IDS_265</comment>
            <translation>Os dados de Medição e preço/unidade não podem ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <comment>IDS_104</comment>
            <translation>Regulando Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPrestoForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orçamento do Projeto</translation>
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
            <translation type="vanished">Operações</translation>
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
            <translation>Caderno de Encargos</translation>
        </message>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Caderno de Encargos Técnico</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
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
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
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
            <translation>Preço</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar para Html</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Ativar / Desativar Filtro</translation>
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
            <translation>Custo Mão de Obra</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orçamento Cliente</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Rendimientos Mano de Obra</source>
            <translation>Rendimentos Mão de Obra</translation>
        </message>
        <message>
            <source>Coste de Materiales</source>
            <translation>Custo de Materiais</translation>
        </message>
        <message>
            <source>Total Coste + Variables</source>
            <translation>Total Custo + Variáveis</translation>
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
            <translation>Luc. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Desp.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Luc. Ind.</translation>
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
            <translation>Rendimentos</translation>
        </message>
        <message>
            <source>Precios Hora</source>
            <translation>Preços Hora</translation>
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
            <translation>Introduza o coeficiente regulador pretendido</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Luc.Reg.</translation>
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
            <translation>A calcular Orçamento...</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">A mostrar Orçamento...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>A regular Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupAjustForm</name>
        <message>
            <source>Regular Presupuesto</source>
            <translation>Regular Orçamento</translation>
        </message>
        <message>
            <source>Introduzca los datos para regular el presupuesto.</source>
            <translation>Introduza os dados para regular o orçamento.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation>Preço M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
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
            <translation>Repercutir diferença</translation>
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
            <translation>Confirma regular o valor do orçamento?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupDm</name>
        <message>
            <source>Pliego Condiciones Técnicas</source>
            <translation>Caderno de Encargos Técnico</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Generando Pliego Condiciones Técnicas...</source>
            <translation>A gerar Caderno de Encargos Técnico...</translation>
        </message>
        <message>
            <source>Operario</source>
            <translation>Oficial</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Ajudante</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Servente</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TPresupSelecTipoNumForm</name>
        <message>
            <source>Numeración del Presupuesto</source>
            <translation>Numeração do Orçamento</translation>
        </message>
        <message>
            <source>Seleccione las opciones que dispone para ordenar el presupuesto</source>
            <translation>Selecione as opções de que dispõe para ordenar o orçamento</translation>
        </message>
        <message>
            <source>Seleccione la numeración que desee.</source>
            <translation>Selecione a numeração que desejar.</translation>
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
            <translation>Selecione a composição do orçamento.</translation>
        </message>
        <message>
            <source>Capítulos y Partidas</source>
            <translation>Capítulos e Artigos</translation>
        </message>
        <message>
            <source>Capítulos, Unidades de Obra y Partidas</source>
            <translation>Capítulos, Unidades de Obra e Artigos</translation>
        </message>
        <message>
            <source>Seleccione el formato de la numeración.</source>
            <translation>Selecione o formato da numeração.</translation>
        </message>
        <message>
            <source>Capítulo</source>
            <translation>Capítulo</translation>
        </message>
        <message>
            <source>Ud. de Obra</source>
            <translation>Un. de Obra</translation>
        </message>
        <message>
            <source>Partida</source>
            <translation>Artigo</translation>
        </message>
        <message>
            <source>Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Se quiser que apareça algum texto antes da numeração, introduza-o aqui.</translation>
        </message>
        <message>
            <source>Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda.</source>
            <translation>Se quiser que a numeração tenha um comprimento fixo, selecione o formato correspondente.</translation>
        </message>
        <message>
            <source>Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí.</source>
            <translation>Se quiser que apareça algum texto depois da numeração, introduza-o aqui.</translation>
        </message>
        <message>
            <source>Ejemplo de Numeración</source>
            <translation>Exemplo de Numeração</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>O formato de %1 «%2» ocupa mais de %3 caracteres. Encurte os textos antes ou depois da numeração.</translation>
        </message>
        <message>
            <source>Número sin ceros: 1, 2, 3 ...</source>
            <translation>Número sem zeros: 1, 2, 3 ...</translation>
        </message>
        <message>
            <source>Dos cifras: 01, 02, 03 ...</source>
            <translation>Dois algarismos: 01, 02, 03 ...</translation>
        </message>
        <message>
            <source>Tres cifras: 001, 002, 003 ...</source>
            <translation>Três algarismos: 001, 002, 003 ...</translation>
        </message>
        <message>
            <source>Cuatro cifras: 0001, 0002 ...</source>
            <translation>Quatro algarismos: 0001, 0002 ...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets::TSelectTitulsPartidesForm</name>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Seleccione el Capítulo o Unidad de Obra que desee.</source>
            <translation>Selecione o capítulo ou a unidade de obra que pretende.</translation>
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
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Orçamento do Projeto</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation>A mostrar Orçamento...</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Ativar / Desativar Filtro</translation>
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
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Totales: </source>
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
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
            <translation>Custos M.Obra/Máq./Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra, Maq. y Materiales</source>
            <translation>Imprimir Custo M.Obra, Máq. e Materiais</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orçamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente</source>
            <translation>Imprimir Orçamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orçamento Cliente sem Medição</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Descompuesto</source>
            <translation>Imprimir Orçamento Decomposto</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orçamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Tabela de Descontos</translation>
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
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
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
            <translation>Imprimir Orçamento Cliente</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Cliente sin Medición</source>
            <translation>Imprimir Orçamento Cliente sem Medição</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Interno</source>
            <translation>Imprimir Orçamento Interno</translation>
        </message>
        <message>
            <source>Imprimir Presupuesto Ciego</source>
            <translation>Imprimir Orçamento Cego</translation>
        </message>
        <message>
            <source>Imprimir Tabla de Descuentos</source>
            <translation>Imprimir Tabela de Descontos</translation>
        </message>
        <message>
            <source>Imprimir Coste M.Obra / Mat.</source>
            <translation>Imprimir Custo M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Imprimir Coste Mano de Obra</source>
            <translation>Imprimir Custo Mão de Obra</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio M2</source>
            <translation type="vanished">Preço M2</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation type="vanished">%Rep.</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation type="vanished">Medição</translation>
        </message>
        <message>
            <source>Precio/Ud.</source>
            <translation type="vanished">Preço/Un.</translation>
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
            <translation type="vanished">D.Gerais</translation>
        </message>
        <message>
            <source>Bfo.Ind</source>
            <translation type="vanished">Luc.Ind</translation>
        </message>
        <message>
            <source>Presup.</source>
            <translation>Orçam.</translation>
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
            <translation>T.Desp.Gerais</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Mão de Obra</translation>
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
            <translation type="vanished">%Desp.Gerais</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation type="vanished">%Desp. Gerais</translation>
        </message>
        <message>
            <source>%Bfo.Ind</source>
            <translation type="vanished">%Luc.Ind</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation type="vanished">Total Importância</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation type="vanished">% IVA/IGIC</translation>
        </message>
        <message>
            <source>T.Presupuesto</source>
            <translation type="vanished">T.Orçamento</translation>
        </message>
        <message>
            <source>T. Presupuesto</source>
            <translation type="vanished">T. Orçamento</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation type="vanished">Preço/M2</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
        </message>
        <message>
            <source>Costes M.Obra/Mat.</source>
            <translation>Custos M.Obra/Mat.</translation>
        </message>
        <message>
            <source>Costes Mano de Obra</source>
            <translation>Custos Mão de Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsDm</name>
        <message>
            <source>Ud.Obra </source>
            <translation>Un.Obra </translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operação </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sem</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materiais.</translation>
        </message>
        <message>
            <source> Registros.</source>
            <translation> Registos.</translation>
        </message>
        <message>
            <source>Seleccione el componente cuyo precio desea cambiar.</source>
            <translation>Selecione o componente cujo preço deseja alterar.</translation>
        </message>
        <message>
            <source>El precio unitario no puede ser negativo. No se ha modificado nada.</source>
            <translation>O preço unitário não pode ser negativo. Nada foi alterado.</translation>
        </message>
        <message>
            <source>No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha modificado nada.</source>
            <translation>Não é possível alterar o preço: falta o módulo de linhas FIEBDC. Nada foi alterado.</translation>
        </message>
        <message>
            <source>Otro usuario está modificando una línea o un componente de este presupuesto. No se ha modificado nada.</source>
            <translation>Outro utilizador está a modificar uma linha ou um componente deste orçamento. Nada foi alterado.</translation>
        </message>
        <message>
            <source>No se ha podido cambiar el precio: %1. No se ha modificado nada.</source>
            <translation>Não foi possível alterar o preço: %1. Nada foi alterado.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TFIEBDCMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Projeto</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Ver só o Material Selecionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Ver só a Un. Base Selecionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Ver só o Capítulo Selecionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Ver só a Un. de Obra Selecionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Ver só a Operação Selecionada</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Ativar / Desativar Filtro</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Alterar coeficiente e preço unitário</translation>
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
            <translation>Custos Mão de Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduza as alterações que pretender</translation>
        </message>
        <message>
            <source>Cant.</source>
            <translation>Quant.</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Totais: </translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantidade e Preço Un.</translation>
        </message>
        <message>
            <source>Desglose del Material por Operación</source>
            <translation>Decomposição do Material por Operação</translation>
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
            <translation>Ver Operações da mão de obra</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Ver Operações do material</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>A Mostrar Custos...</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>A Ajustar Orçamento ...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>Previsión de Compras</source>
            <translation>Previsão de Compras</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TGrupOperacionsUsuariForm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Selecionar Capítulo</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Selecione o capítulo onde deseja guardar:</translation>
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
            <translation>Apagar Capítulo</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se pueden borrar grupos con operaciones</source>
            <translation>Não se podem apagar grupos com operações</translation>
        </message>
        <message>
            <source>Borrar el grupo de operaciones?</source>
            <translation>Apagar o grupo de operações?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está a editar um registo. Quer guardar as alterações no registo atual?</translation>
        </message>
        <message>
            <source>Seleccione un capítulo donde guardar la operación.</source>
            <translation>Selecione um capítulo onde guardar a operação.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPanelDescompuesto</name>
        <message>
            <source>%B.Ind.</source>
            <translation>%L.Ind.</translation>
        </message>
        <message>
            <source>%B.Reg.</source>
            <translation>%L.Reg.</translation>
        </message>
        <message>
            <source>%Gtos. Grles.</source>
            <translation>%Desp. Gerais</translation>
        </message>
        <message>
            <source>%Med.Auxi.</source>
            <translation>%Meios Aux.</translation>
        </message>
        <message>
            <source>Auxiliar de Obra</source>
            <translation>Auxiliar de Obra</translation>
        </message>
        <message>
            <source>Añadir auxiliar de obra a la operación</source>
            <translation>Acrescentar auxiliar de obra à operação</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <comment>IDS_2001</comment>
            <translation>Decomposição da operação (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <comment>IDS_2000</comment>
            <translation>Decomposição da operação</translation>
        </message>
        <message>
            <source>Descripción de mano de obra, maquinaria y materiales</source>
            <translation>Descrição de mão de obra, maquinaria e materiais</translation>
        </message>
        <message>
            <source>Eliminar línea de descompuesto de la operación</source>
            <translation>Eliminar a linha de decomposição da operação</translation>
        </message>
        <message>
            <source>Esconder detalle de la operación</source>
            <translation>Esconder o detalhe da operação</translation>
        </message>
        <message>
            <source>M.O.+ %CR</source>
            <translation>M.O.+ %CR</translation>
        </message>
        <message>
            <source>Mano de obra de la operación</source>
            <translation>Mão de obra da operação</translation>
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
            <translation>Material da operação</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Meios Auxiliares</translation>
        </message>
        <message>
            <source>Medios auxiliares de la operación</source>
            <translation>Meios auxiliares da operação</translation>
        </message>
        <message>
            <source>Mostrar detalle de la operación</source>
            <translation>Mostrar o detalhe da operação</translation>
        </message>
        <message>
            <source>No se ha podido añadir la línea al descompuesto: %1</source>
            <translation>Não foi possível acrescentar a linha à decomposição: %1</translation>
        </message>
        <message>
            <source>No se ha podido borrar la línea del descompuesto: %1</source>
            <translation>Não foi possível apagar a linha da decomposição: %1</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación en la base de usuario: %1</source>
            <translation>Não foi possível guardar a operação na base do utilizador: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operação armazenada.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Se deben eliminar primero las líneas que componen este auxiliar de obra.</source>
            <comment>IDS_799</comment>
            <translation>Primeiro devem eliminar-se as linhas que compõem este auxiliar de obra.</translation>
        </message>
        <message>
            <source>Total Coste</source>
            <translation>Total Custo</translation>
        </message>
        <message>
            <source>Total Presupto</source>
            <translation>Total Orçamento</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>¿Confirma borrar el auxiliar de obra seleccionado?</source>
            <comment>IDS_735</comment>
            <translation>Confirma apagar o auxiliar de obra selecionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar el material seleccionado?</source>
            <comment>IDS_730</comment>
            <translation>Confirma apagar o material selecionado?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la línea seleccionada?</source>
            <comment>IDS_700</comment>
            <translation>Confirma apagar a linha selecionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la mano de obra seleccionada?</source>
            <comment>IDS_710</comment>
            <translation>Confirma apagar a mão de obra selecionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar la maquinaria seleccionada?</source>
            <comment>IDS_720</comment>
            <translation>Confirma apagar a maquinaria selecionada?</translation>
        </message>
        <message>
            <source>¿Confirma borrar los medios auxiliares seleccionados?</source>
            <comment>IDS_740</comment>
            <translation>Confirma apagar os meios auxiliares selecionados?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Não se podem modificar diretamente as medições decompostas.</translation>
        </message>
        <message>
            <source>Los datos de precio/unidad no pueden ser negativos. </source>
            <translation>Os dados de preço/unidade não podem ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orçamento...</translation>
        </message>
        <message>
            <source>No se ha podido recalcular el precio de la partida con su descompuesto: %1</source>
            <translation>Não foi possível recalcular o preço da partida com a sua decomposição: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orçamento FIEBDC</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Adicionar operação no final do orçamento</translation>
        </message>
        <message>
            <source>Nuevo Capítulo</source>
            <translation>Novo Capítulo</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Adicionar capítulo no final do orçamento</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unidade de obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Adicionar unidade de obra no final do orçamento</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operação (árvore)</translation>
        </message>
        <message>
            <source>Nueva Operación Usuario</source>
            <translation>Nova Operação Utilizador</translation>
        </message>
        <message>
            <source>Nuevo Capítulo Anexo</source>
            <translation>Novo Capítulo Anexo</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Adicionar capítulo anexo</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operação na posição atual</translation>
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
            <translation>Inserir operação (árvore)</translation>
        </message>
        <message>
            <source>Insertar Operación Usuario</source>
            <translation>Inserir Operação Utilizador</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borra la linea Seleccionada</source>
            <translation>Apaga a linha selecionada</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Definir sistema de numeração</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Projeto</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orçamento do Projeto</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planeamento</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planeamento do Projeto</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medição da Operação</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operação</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Descer Operação</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operação</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Guardar operação</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nível / Cota</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">Não há linhas de orçamento definidas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir capítulos num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar capítulos en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir capítulos num projeto com fichas de presenças atribuídas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com fichas de presenças atribuídas.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupFIEBDCPresupDm</name>
        <message>
            <source>Costes Indirectos</source>
            <translation>Custos Indiretos</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TPresupRapidDm</name>
        <message>
            <source>No se pueden modificar directamente las mediciones descompuestas.</source>
            <translation>Não se podem modificar diretamente as medições decompostas.</translation>
        </message>
        <message>
            <source>Los datos de Medición y precio/unidad no pueden ser negativos. </source>
            <translation>Os dados de Medição e preço/unidade não podem ser negativos. </translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>A regular Orçamento...</translation>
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
            <translation>Nova Operação Utilizador</translation>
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
            <translation>Inserir Operação Utilizador</translation>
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
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation>Orçamento do Projeto</translation>
        </message>
        <message>
            <source>Planificación</source>
            <translation>Planeamento</translation>
        </message>
        <message>
            <source>Planning del Proyecto</source>
            <translation>Planeamento do Projeto</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Medición de la Operación</source>
            <translation>Medição da Operação</translation>
        </message>
        <message>
            <source>Subir Operación</source>
            <translation>Subir Operação</translation>
        </message>
        <message>
            <source>Bajar Operación</source>
            <translation>Descer Operação</translation>
        </message>
        <message>
            <source>Duplicar Operación</source>
            <translation>Duplicar Operação</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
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
            <translation>Preço M2</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Nivel / Cota</source>
            <translation>Nível / Cota</translation>
        </message>
        <message>
            <source>Medición con valor cero</source>
            <translation>Medição com valor zero</translation>
        </message>
        <message>
            <source>No hay líneas de presupuesto definidas.</source>
            <translation type="vanished">Não há linhas de orçamento definidas.</translation>
        </message>
        <message>
            <source>Presupuesto RAPIDO</source>
            <translation>Orçamento RÁPIDO</translation>
        </message>
        <message>
            <source>Añadir Operación al Final del Presupuesto</source>
            <translation>Adicionar operação no final do orçamento</translation>
        </message>
        <message>
            <source>Añadir Capítulo al Final del Presupuesto</source>
            <translation>Adicionar capítulo no final do orçamento</translation>
        </message>
        <message>
            <source>Nueva Unidad de Obra</source>
            <translation>Nova unidade de obra</translation>
        </message>
        <message>
            <source>Añadir Unidad de Obra al final del Presupuesto</source>
            <translation>Adicionar unidade de obra no final do orçamento</translation>
        </message>
        <message>
            <source>Nueva Operación (Árbol)</source>
            <translation>Nova operação (árvore)</translation>
        </message>
        <message>
            <source>Añadir Operación al final del Presupuesto</source>
            <translation>Adicionar operação no final do orçamento</translation>
        </message>
        <message>
            <source>Añadir Capítulo Anexo</source>
            <translation>Adicionar capítulo anexo</translation>
        </message>
        <message>
            <source>Insertar Operación en la Posición Actual</source>
            <translation>Inserir operação na posição atual</translation>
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
            <translation>Inserir operação (árvore)</translation>
        </message>
        <message>
            <source>Borra la línea Seleccionada</source>
            <translation>Apaga a linha selecionada</translation>
        </message>
        <message>
            <source>Establecer sistema de numeración</source>
            <translation>Definir sistema de numeração</translation>
        </message>
        <message>
            <source>Guardar Operación</source>
            <translation>Guardar operação</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con partidas certificadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com partidas certificadas.</translation>
        </message>
        <message>
            <source>No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas.</source>
            <translation>Não pode inserir uma operação não anexa num projeto com fichas de presenças atribuídas.</translation>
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
            <translation>O preço da operação escolhida («%1») não é um número: a linha não foi adicionada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la operación: %1</source>
            <translation>Não foi possível guardar a operação: %1</translation>
        </message>
        <message>
            <source>Operación almacenada.</source>
            <comment>IDS_445</comment>
            <translation>Operação armazenada.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupFIEBDCForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orçamento do Projeto</translation>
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
            <translation type="vanished">Operações</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Ativar / Desativar Filtro</translation>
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
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Costes M.Obra, Maquinaria y Materiales</source>
            <translation>Custos M.Obra, Maquinaria e Materiais</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orçamento Cliente</translation>
        </message>
        <message>
            <source>%Rep.</source>
            <translation>%Rep.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Mão de Obra</translation>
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
            <translation>Total Custo + Variáveis</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Luc. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Desp.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Luc. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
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
            <translation>Mão de Obra</translation>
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
            <translation>Quant.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar para Html</translation>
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
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">A mostrar Orçamento...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>Medios Auxiliares</source>
            <translation>Meios Auxiliares</translation>
        </message>
        <message>
            <source>T. Med. Aux.</source>
            <translation>T. Mei. Aux.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidDm</name>
        <message>
            <source>No se puede regular un presupuesto de importe cero.</source>
            <translation>Não é possível regular um orçamento de valor zero.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::budgets_quick_fiebdc::TVistaPresupRapidForm</name>
        <message>
            <source>Presupuesto del Proyecto</source>
            <translation type="vanished">Orçamento do Projeto</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation type="vanished">Filtrar</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation type="vanished">Ativar / Desativar Filtro</translation>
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
            <translation>Orçamento</translation>
        </message>
        <message>
            <source>Costes M.Obra / Mat.</source>
            <translation>Custos M.Obra / Mat.</translation>
        </message>
        <message>
            <source>Coste Mano de Obra</source>
            <translation>Custo Mão de Obra</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Presupuesto Interno</source>
            <translation>Orçamento Interno</translation>
        </message>
        <message>
            <source>Presupuesto Cliente</source>
            <translation>Orçamento Cliente</translation>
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
            <translation>Despesas Gerais</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Luc. Reg.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Gtos.G.</source>
            <translation>Desp.G.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Luc. Ind.</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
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
            <translation>T.Desp. Gerais</translation>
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
            <translation>Preços Hora</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation type="vanished">Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation type="vanished">Exportar para Html</translation>
        </message>
        <message>
            <source>Introduzca el coeficiente regulador deseado</source>
            <translation>Introduza o coeficiente regulador pretendido</translation>
        </message>
        <message>
            <source>% CR</source>
            <translation>% CR</translation>
        </message>
        <message>
            <source>Bfo.Reg.</source>
            <translation>Luc.Reg.</translation>
        </message>
        <message>
            <source>T.Gtos.Grales.</source>
            <translation>T.Desp.Gerais</translation>
        </message>
        <message>
            <source>Aplicar cambios</source>
            <translation>Aplicar alterações</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="vanished">Cancelar</translation>
        </message>
        <message>
            <source>Mostrando Presupuesto...</source>
            <translation type="vanished">A mostrar Orçamento...</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>No hay ninguna linea seleccionada para aplicar las modificaciones.</source>
            <translation>Não há nenhuma linha selecionada para aplicar as modificações.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto...</source>
            <translation>Regulando Orçamento...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::DialogoMedicionCertificada</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Certificar Medición Descompuesta</source>
            <translation>Certificar Medição Decomposta</translation>
        </message>
        <message>
            <source>Introduzca la medición que quiere certificar.</source>
            <translation>Introduza a medição que pretende certificar.</translation>
        </message>
        <message>
            <source>Actualizando mediciones...</source>
            <translation>A atualizar medições...</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medição:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::InformesCertificacion</name>
        <message>
            <source>Imprimir Certificación Actual</source>
            <comment>IDS_527</comment>
            <translation>Imprimir Certificação Atual</translation>
        </message>
        <message>
            <source>Imprimir Certificación Comparativa</source>
            <comment>IDS_528</comment>
            <translation>Imprimir Certificação Comparativa</translation>
        </message>
        <message>
            <source>Imprimir Certificación Anterior</source>
            <comment>IDS_529</comment>
            <translation>Imprimir Certificação Anterior</translation>
        </message>
        <message>
            <source>Imprimir Certificación Acumulada</source>
            <comment>IDS_530</comment>
            <translation>Imprimir Certificação Acumulada</translation>
        </message>
        <message>
            <source>Imprimir Certificación A Origen</source>
            <comment>IDS_535</comment>
            <translation>Imprimir Certificação Desde a Origem</translation>
        </message>
        <message>
            <source>Imprimir Estado Comparativo</source>
            <comment>IDS_531</comment>
            <translation>Imprimir Estado Comparativo</translation>
        </message>
        <message>
            <source>Medición Descompuesta</source>
            <comment>IDS_532</comment>
            <translation>Medição Decomposta</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <comment>IDS_533</comment>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Fatura de Revisão</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Fatura Pró-forma</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <comment>IDS_542</comment>
            <translation>Fatura Retificativa</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <comment>IDS_536</comment>
            <translation>Desativar Totais</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <comment>IDS_539</comment>
            <translation>Desativar N.º de Certificação</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <comment>IDS_541</comment>
            <translation>Totais por Extenso</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <comment>IDS_99</comment>
            <translation>Sem Medição (só Certificação Atual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <comment>IDS_100</comment>
            <translation>Imprimir Lei de Proteção de Dados</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <comment>IDS_537</comment>
            <translation>Assinatura das Partes</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <comment>IDS_538</comment>
            <translation>Assinatura dos Técnicos</translation>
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
            <translation>Medição</translation>
        </message>
        <message>
            <source>Precio/Ud</source>
            <comment>IDS_213</comment>
            <translation>Preço/Un</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <comment>IDS_220</comment>
            <translation>Orçamento</translation>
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
            <translation>Certificação</translation>
        </message>
        <message>
            <source>Med.</source>
            <comment>IDS_221</comment>
            <translation>Med.</translation>
        </message>
        <message>
            <source>P/Ud</source>
            <comment>IDS_225</comment>
            <translation>P/Un</translation>
        </message>
        <message>
            <source>Código</source>
            <comment>IDS_515</comment>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <comment>IDS_519</comment>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Nº</source>
            <comment>IDS_701</comment>
            <translation>N.º</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::ListadoFacturasClientes</name>
        <message>
            <source>Facturas a clientes</source>
            <translation>Faturas a clientes</translation>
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
            <translation>% L.Ind.</translation>
        </message>
        <message>
            <source>T. Valor</source>
            <comment>IDS_98</comment>
            <translation>T. Valor</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <comment>IDS_166</comment>
            <translation>T.Certificação</translation>
        </message>
        <message>
            <source>T.Certif.</source>
            <comment>IDS_167</comment>
            <translation>T.Certif.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <comment>IDS_173</comment>
            <translation>% Adiant.</translation>
        </message>
        <message>
            <source>% Reten</source>
            <comment>IDS_180</comment>
            <translation>% Reten</translation>
        </message>
        <message>
            <source>Importe</source>
            <comment>IDS_185</comment>
            <translation>Montante</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <comment>IDS_192</comment>
            <translation>% Desc.</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <comment>IDS_196</comment>
            <translation>T.Montante</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <comment>IDS_202</comment>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <comment>IDS_206</comment>
            <translation>T. Fatura</translation>
        </message>
        <message>
            <source>Nº Abono: </source>
            <comment>IDS_557</comment>
            <translation>N.º Nota de Crédito: </translation>
        </message>
        <message>
            <source>Nº Factura Rectificativa: </source>
            <comment>IDS_543</comment>
            <translation>N.º Fatura Retificativa: </translation>
        </message>
        <message>
            <source>Nº Factura: </source>
            <comment>IDS_556</comment>
            <translation>N.º Fatura: </translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <comment>IDS_534</comment>
            <translation>Fatura de Revisão</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <comment>IDS_540</comment>
            <translation>Fatura Pró-forma</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <comment>IDS_550</comment>
            <translation>Certificação: </translation>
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
            <translation>Vencimentos:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertHistForm</name>
        <message>
            <source>Historial de la Operación</source>
            <translation>Histórico da Operação</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeração</translation>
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
            <translation>N.º Fatura</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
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
            <translation>Medição Decomposta</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Comprimento</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Historial de la Operación: %1</source>
            <comment>IDS_1</comment>
            <translation>Histórico da Operação: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresRpt</name>
        <message>
            <source>Observaciones:</source>
            <translation>Observações:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallExtresSinPtoRpt</name>
        <message>
            <source>Observaciones: </source>
            <translation>Observações: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifDetallRpt</name>
        <message>
            <source>Certificación</source>
            <comment>IDS_001</comment>
            <translation>Certificação</translation>
        </message>
        <message>
            <source>Certificación a Origen</source>
            <comment>IDS_002</comment>
            <translation>Certificação Desde a Origem</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertifResumRpt</name>
        <message>
            <source>Certificaciones Realizadas</source>
            <translation>Certificações Realizadas</translation>
        </message>
        <message>
            <source>OBRA</source>
            <translation>OBRA</translation>
        </message>
        <message>
            <source>PROPIEDAD</source>
            <translation>PROPRIEDADE</translation>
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
            <translation>D. Ger.</translation>
        </message>
        <message>
            <source>Bfo. Ind.</source>
            <translation>Luc. Ind.</translation>
        </message>
        <message>
            <source>Total Valor</source>
            <translation>Total Valor</translation>
        </message>
        <message>
            <source>Anticipos</source>
            <translation>Adiantamentos</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retenção</translation>
        </message>
        <message>
            <source>Certificado</source>
            <translation>Certificado</translation>
        </message>
        <message>
            <source>Dto</source>
            <translation>Desc.</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. Montante</translation>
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
            <translation>Rec.</translation>
        </message>
        <message>
            <source>NºCertif.:</source>
            <translation>N.ºCertif.:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>N.º Fatura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <comment>IDS_32</comment>
            <translation>Adiantamento</translation>
        </message>
        <message>
            <source>Retención</source>
            <comment>IDS_33</comment>
            <translation>Retenção</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_34</comment>
            <translation>Certificação sem Orçamento</translation>
        </message>
        <message>
            <source>T.Pendiente:</source>
            <translation>T.Pendente:</translation>
        </message>
        <message>
            <source>T. Cobrado:</source>
            <translation>T. Recebido:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_30</comment>
            <translation>Projeto: </translation>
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
            <translation>E-mail: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCalcExtresForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Total Presupuesto:</source>
            <translation>Total Orçamento:</translation>
        </message>
        <message>
            <source>Importe:</source>
            <translation>Montante:</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo del Proyecto.</source>
            <comment>IDS_0</comment>
            <translation>Cálculo do Adiantamento do Projeto.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención del Proyecto.</source>
            <comment>IDS_2</comment>
            <translation>Cálculo da Retenção do Projeto.</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <comment>IDS_1</comment>
            <translation>% Adiantamento</translation>
        </message>
        <message>
            <source>% Retención</source>
            <comment>IDS_3</comment>
            <translation>% Retenção</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioCoincidentForm</name>
        <message>
            <source>Operación Existente</source>
            <translation>Operação Existente</translation>
        </message>
        <message>
            <source>Esta Operación ya esta incluida en la Certificación.</source>
            <translation>Esta Operação já está incluída na Certificação.</translation>
        </message>
        <message>
            <source>Medición Actual</source>
            <translation>Medição Atual</translation>
        </message>
        <message>
            <source>Nueva Medición</source>
            <translation>Nova Medição</translation>
        </message>
        <message>
            <source>Medición Resultante</source>
            <translation>Medição Resultante</translation>
        </message>
        <message>
            <source>Incrementar Medición certificada con la Nueva</source>
            <translation>Aumentar a Medição certificada com a Nova</translation>
        </message>
        <message>
            <source>Reemplazar la Medición certificada por la Nueva</source>
            <translation>Substituir a Medição certificada pela Nova</translation>
        </message>
        <message>
            <source>Dejar la Medición Actual sin Cambios</source>
            <translation>Deixar a Medição Atual sem Alterações</translation>
        </message>
        <message>
            <source>Aplicar a todas las operaciones Seleccionadas</source>
            <translation>Aplicar a todas as operações Selecionadas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Seleccione la Acción que desea realizar:</source>
            <translation>Selecione a Ação que pretende realizar:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioDm</name>
        <message>
            <source>No puede modificar una certificación que ya ha sido registrada. </source>
            <comment>IDS_277</comment>
            <translation>Não pode modificar uma certificação que já foi registada. </translation>
        </message>
        <message>
            <source>Para poder realizar la modificación debe anular el registro de la misma. </source>
            <comment>IDS_278</comment>
            <translation>Para poder efetuar a modificação deve anular o registo da mesma. </translation>
        </message>
        <message>
            <source>No se han podido borrar los extras que quedaban de una certificación borrada: %1</source>
            <translation>Não foi possível apagar os extras que restavam de uma certificação apagada: %1</translation>
        </message>
        <message>
            <source>El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?</source>
            <translation>O nº de fatura %1 já pertence à certificação registada %2 do projeto %3. Deseja guardá-la mesmo assim?</translation>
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
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificação</translation>
        </message>
        <message>
            <source>Certificar Anticipo</source>
            <translation>Certificar Adiantamento</translation>
        </message>
        <message>
            <source>Certificar Retención</source>
            <translation>Certificar Retenção</translation>
        </message>
        <message>
            <source>Certificar sin Presupuesto</source>
            <translation>Certificar sem Orçamento</translation>
        </message>
        <message>
            <source>Nueva</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Certificar Partidas Presupuesto</source>
            <translation>Certificar Artigos do Orçamento</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Borrar Certificación o Operaciones</source>
            <translation>Apagar Certificação ou Operações</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Histórico da Operação</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Certificación</source>
            <translation>Imprimir Certificação</translation>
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
            <translation>Ver fatura</translation>
        </message>
        <message>
            <source>No se permite certificar un presupuesto sin partidas.</source>
            <comment>IDS_108</comment>
            <translation>Não é permitido certificar um orçamento sem artigos.</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>N.º Certificação:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>N.º Fatura:</translation>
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
            <translation>Observações:</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>% Anticipo</source>
            <translation>% Adiantamento</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retenção</translation>
        </message>
        <message>
            <source>%Dto</source>
            <translation>%Desc</translation>
        </message>
        <message>
            <source>   Ver Certificación:</source>
            <translation>   Ver Certificação:</translation>
        </message>
        <message>
            <source>Ver Operaciones no Certificadas</source>
            <translation>Ver Operações não Certificadas</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Disponible próximamente</source>
            <translation>Disponível em breve</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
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
            <translation>Certificação</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio Ud</source>
            <translation>Preço Un</translation>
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
            <translation>%D.G.</translation>
        </message>
        <message>
            <source>% Bfo Ind.</source>
            <translation>% Lucro Ind.</translation>
        </message>
        <message>
            <source>T.Certificación</source>
            <translation>T.Certificação</translation>
        </message>
        <message>
            <source>% Dto.</source>
            <translation>% Desc.</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Montante</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total Fatura</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>%B.Ind.</source>
            <translation>%L.Ind.</translation>
        </message>
        <message>
            <source>% Antici.</source>
            <translation>% Adiant.</translation>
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
            <translation>Atual</translation>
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
            <translation>Na Origem</translation>
        </message>
        <message>
            <source>Recopilando información Proyecto...</source>
            <comment>IDS_123</comment>
            <translation>A recolher informação do Projeto...</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente al Anticipo del Proyecto.</source>
            <comment>IDS_114</comment>
            <translation>Certificação ou Fatura correspondente ao Adiantamento do Projeto.</translation>
        </message>
        <message>
            <source>Certificación o Factura correspondiente a la Retención del Proyecto.</source>
            <comment>IDS_116</comment>
            <translation>Certificação ou Fatura correspondente à Retenção do Projeto.</translation>
        </message>
        <message>
            <source>Cálculo del Anticipo.</source>
            <comment>IDS_115</comment>
            <translation>Cálculo do Adiantamento.</translation>
        </message>
        <message>
            <source>Cálculo de la Retención.</source>
            <comment>IDS_117</comment>
            <translation>Cálculo da Retenção.</translation>
        </message>
        <message>
            <source>Certificación: </source>
            <translation>Certificação: </translation>
        </message>
        <message>
            <source>  /  Factura:  </source>
            <translation>  /  Fatura:  </translation>
        </message>
        <message>
            <source>Registrada. Anular registro...</source>
            <comment>IDS_75</comment>
            <translation>Registada. Anular registo...</translation>
        </message>
        <message>
            <source>Pdte. de registro. Vencimientos...</source>
            <comment>IDS_74</comment>
            <translation>Pend. de registo. Vencimentos...</translation>
        </message>
        <message>
            <source>Antes de crear una nueva certificación, debe tener registradas todas </source>
            <comment>IDS_96</comment>
            <translation>Antes de criar uma nova certificação, deve ter registadas todas </translation>
        </message>
        <message>
            <source>las certificaciones anteriores. Pulse el botón Pdte. de registro. </source>
            <comment>IDS_97</comment>
            <translation>as certificações anteriores. Prima o botão Pend. de registo. </translation>
        </message>
        <message>
            <source>Certificación Anticipo</source>
            <comment>IDS_83</comment>
            <translation>Certificação Adiantamento</translation>
        </message>
        <message>
            <source>Certificación Retención</source>
            <comment>IDS_85</comment>
            <translation>Certificação Retenção</translation>
        </message>
        <message>
            <source>Certificación sin Presupuesto</source>
            <comment>IDS_86</comment>
            <translation>Certificação sem Orçamento</translation>
        </message>
        <message>
            <source>No puede modificar una certificación registrada.</source>
            <comment>IDS_101</comment>
            <translation>Não pode modificar uma certificação registada.</translation>
        </message>
        <message>
            <source>Para modificar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_102</comment>
            <translation>Para modificar a certificação deve anular antes o seu registo. </translation>
        </message>
        <message>
            <source>No puede eliminar una certificación registrada.</source>
            <comment>IDS_110</comment>
            <translation>Não pode eliminar uma certificação registada.</translation>
        </message>
        <message>
            <source>Para eliminar la certificación debe anular el registro de la misma antes. </source>
            <comment>IDS_111</comment>
            <translation>Para eliminar a certificação deve anular antes o seu registo. </translation>
        </message>
        <message>
            <source>Eliminar Operaciones Seleccionadas</source>
            <comment>IDS_112</comment>
            <translation>Eliminar Operações Selecionadas</translation>
        </message>
        <message>
            <source>Eliminar Toda la Certificación</source>
            <comment>IDS_113</comment>
            <translation>Eliminar Toda a Certificação</translation>
        </message>
        <message>
            <source>Eliminando Operaciones Seleccionadas...</source>
            <comment>IDS_321</comment>
            <translation>A eliminar Operações Selecionadas...</translation>
        </message>
        <message>
            <source>Eliminando Toda la Certificación...</source>
            <comment>IDS_322</comment>
            <translation>A eliminar Toda a Certificação...</translation>
        </message>
        <message>
            <source>No se permite certificar una factura con importe cero.</source>
            <comment>IDS_400</comment>
            <translation>Não é permitido certificar uma fatura com valor zero.</translation>
        </message>
        <message>
            <source>Cliente incorrecto. Error en datos. Contacte con soporte técnico</source>
            <comment>IDS_589</comment>
            <translation>Cliente incorreto. Erro nos dados. Contacte o suporte técnico</translation>
        </message>
        <message>
            <source>No puede anular el registro de esta factura. </source>
            <comment>IDS_602</comment>
            <translation>Não pode anular o registo desta fatura. </translation>
        </message>
        <message>
            <source>Existen certificaciones posteriores realizadas. </source>
            <comment>IDS_603</comment>
            <translation>Existem certificações posteriores realizadas. </translation>
        </message>
        <message>
            <source>No puede anular el registro de factura de la certificación. Hay vencimientos pagados. </source>
            <comment>IDS_607</comment>
            <translation>Não pode anular o registo de fatura da certificação. Há vencimentos pagos. </translation>
        </message>
        <message>
            <source>La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de IVA y/o IRPF. No puede anular el registro de la factura. </source>
            <translation>A data da fatura pertence a um trimestre cujo apuramento de IVA e/ou IRS já foi feito. Não pode anular o registo da fatura. </translation>
        </message>
        <message>
            <source>Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el registro de la factura. </source>
            <translation>Um vencimento da fatura está a ser utilizado por outro utilizador. Não pode anular o registo da fatura. </translation>
        </message>
        <message>
            <source>¿Está seguro de anular la factura asociada? </source>
            <comment>IDS_608</comment>
            <translation>Tem a certeza de que quer anular a fatura associada? </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioNouForm</name>
        <message>
            <source>Nueva Certificación</source>
            <translation>Nova Certificação</translation>
        </message>
        <message>
            <source>Sistema Certificación:</source>
            <translation>Sistema Certificação:</translation>
        </message>
        <message>
            <source>Presupuesto con Medición</source>
            <comment>IDS_0</comment>
            <translation>Orçamento com Medição</translation>
        </message>
        <message>
            <source>Presupuesto Precio Unitario</source>
            <comment>IDS_1</comment>
            <translation>Orçamento Preço Unitário</translation>
        </message>
        <message>
            <source>Existen dos Sistemas de Certificación:

1º.- Presupuesto Precio Unitario:
      Permite introducir mediciones para poder multiplicarlas por un precio unitario.

2º.- Presupuesto con Medición:
       Permite certificar las mediciones introducidas en el presupuesto.</source>
            <comment>IDS_200</comment>
            <translation>Existem dois Sistemas de Certificação:

1º.- Orçamento Preço Unitário:
      Permite introduzir medições para as multiplicar por um preço unitário.

2º.- Orçamento com Medição:
       Permite certificar as medições introduzidas no orçamento.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nº Certificación:</source>
            <translation>N.º Certificação:</translation>
        </message>
        <message>
            <source>Nº Factura:</source>
            <translation>N.º Fatura:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Introduzca los datos de la certificación.</source>
            <translation>Introduza os dados da certificação.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TCertificacioPendentForm</name>
        <message>
            <source>Certificar Presupuesto</source>
            <translation>Certificar Orçamento</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Historial de la Operación</source>
            <translation>Histórico da Operação</translation>
        </message>
        <message>
            <source>Ver Historial de la Operación</source>
            <translation>Ver Histórico da Operação</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>por Medición</source>
            <translation>por Medição</translation>
        </message>
        <message>
            <source>por Med. Descompuesta</source>
            <translation>por Med. Decomposta</translation>
        </message>
        <message>
            <source>por Importe</source>
            <translation>por Montante</translation>
        </message>
        <message>
            <source>por Porcentaje</source>
            <translation>por Percentagem</translation>
        </message>
        <message>
            <source>(100%) Pendiente</source>
            <translation>(100%) Pendente</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Introduzca la Medición a Certificar:</source>
            <translation>Introduza a Medição a Certificar:</translation>
        </message>
        <message>
            <source>Certificar Descompuesto</source>
            <translation>Certificar Decomposto</translation>
        </message>
        <message>
            <source>Introduzca el Importe a Certificar:</source>
            <translation>Introduza o Montante a Certificar:</translation>
        </message>
        <message>
            <source>Introduzca el Porcentaje a Certificar:</source>
            <translation>Introduza a Percentagem a Certificar:</translation>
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
            <translation>Clicando nas operações e mantendo 
premida a tecla Shift ou Ctrl pode selecionar várias 
operações para as certificar em conjunto.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Presupuesto</source>
            <translation>Orçamento</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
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
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Ver:</source>
            <translation>Ver:</translation>
        </message>
        <message>
            <source>Seleccione la forma que desee Certificar:</source>
            <translation>Selecione a forma de Certificar:</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_80</comment>
            <translation>Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>%1: %2 Operaciones</source>
            <comment>IDS_44</comment>
            <translation>%1: %2 Operações</translation>
        </message>
        <message>
            <source>Ud. Obra %1: %2 Operaciones</source>
            <comment>IDS_67</comment>
            <translation>Un. Obra %1: %2 Operações</translation>
        </message>
        <message>
            <source>Introduzca la cantidad que quiere certificar.</source>
            <comment>IDS_0</comment>
            <translation>Introduza a quantidade que pretende certificar.</translation>
        </message>
        <message>
            <source>No existen partidas pendientes de certificar. </source>
            <comment>IDS_82</comment>
            <translation>Não existem partidas pendentes de certificar. </translation>
        </message>
        <message>
            <source>Certificando Operaciones...</source>
            <comment>IDS_83</comment>
            <translation>A certificar Operações...</translation>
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
            <translation>P/Un</translation>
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
            <translation>Resumo Certificações</translation>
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
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Certificaciones realizadas</source>
            <translation>Certificações realizadas</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <translation>Vencimentos do projeto</translation>
        </message>
        <message>
            <source>Numeración</source>
            <translation>Numeração</translation>
        </message>
        <message>
            <source>Importes</source>
            <translation>Montantes</translation>
        </message>
        <message>
            <source>Nº Certif</source>
            <translation>N.º Certif</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>N.º Fatura</translation>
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
            <translation>D.Ger</translation>
        </message>
        <message>
            <source>Bfo Ind</source>
            <translation>Luc Ind</translation>
        </message>
        <message>
            <source>T. Certificación</source>
            <translation>T. Certificação</translation>
        </message>
        <message>
            <source>Anticipo</source>
            <translation>Adiantamento</translation>
        </message>
        <message>
            <source>Retención</source>
            <translation>Retenção</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>Valor Dto</source>
            <translation>Valor Desc.</translation>
        </message>
        <message>
            <source>Total Importe</source>
            <translation>Total Montante</translation>
        </message>
        <message>
            <source>Valor Iva</source>
            <translation>Valor IVA</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total fatura</translation>
        </message>
        <message>
            <source>Cob</source>
            <translation>Rec</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Datos del vencimiento</source>
            <translation>Dados do vencimento</translation>
        </message>
        <message>
            <source>Importes de vencimiento</source>
            <translation>Montantes do vencimento</translation>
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
            <translation>Data Fatura</translation>
        </message>
        <message>
            <source>Ref. Factura</source>
            <translation>Ref. Fatura</translation>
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
            <translation>A Receber</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pago?</translation>
        </message>
        <message>
            <source>Cobros</source>
            <comment>IDS_8</comment>
            <translation>Recebimentos</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto</source>
            <comment>IDS_10</comment>
            <translation>Vencimentos do projeto</translation>
        </message>
        <message>
            <source>Vencimientos del proyecto </source>
            <comment>IDS_11</comment>
            <translation>Vencimentos do projeto </translation>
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
            <translation>Atual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Comprimento</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Largura</translation>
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
            <translation type="vanished">Nova Medição</translation>
        </message>
        <message>
            <source>Nuevo Nivel</source>
            <translation type="vanished">Novo Nível</translation>
        </message>
        <message>
            <source>Insertar Medición</source>
            <translation type="vanished">Inserir Medição</translation>
        </message>
        <message>
            <source>Insertar Nivel</source>
            <translation type="vanished">Inserir Nível</translation>
        </message>
        <message>
            <source>Borrar Medición</source>
            <translation type="vanished">Apagar Medição</translation>
        </message>
        <message>
            <source>Copiar Medición</source>
            <translation type="vanished">Copiar Medição</translation>
        </message>
        <message>
            <source>Pegar Medición</source>
            <translation type="vanished">Colar Medição</translation>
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
            <translation>Certificação Atual</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo</source>
            <translation>Comprimento</translation>
        </message>
        <message>
            <source>Ancho</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Alto</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>¿Confirma que desea borrar la medición?</source>
            <translation>Confirma que deseja apagar a medição?</translation>
        </message>
        <message>
            <source>¿Confirma que desea copiar la medición?</source>
            <translation>Confirma que deseja copiar a medição?</translation>
        </message>
        <message>
            <source>Mediciones copiadas en memoria.</source>
            <translation>Medições copiadas para a memória.</translation>
        </message>
        <message>
            <source>No hay mediciones copiadas en memoria...</source>
            <translation>Não há medições copiadas na memória...</translation>
        </message>
        <message>
            <source>¿Confirma que desea pegar la medición?</source>
            <translation>Confirma que deseja colar a medição?</translation>
        </message>
        <message>
            <source>La fórmula introducida no es correcta.</source>
            <translation>A fórmula introduzida não está correta.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertOpcion</name>
        <message>
            <source>Opción de la Retención</source>
            <translation>Opção da Retenção</translation>
        </message>
        <message>
            <source>Opción 1</source>
            <translation>Opção 1</translation>
        </message>
        <message>
            <source>Opción 2</source>
            <translation>Opção 2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El total de la Retención se resta antes de la base imponible.</source>
            <translation>O total da Retenção é subtraído antes da base tributável.</translation>
        </message>
        <message>
            <source>El total de la Retención se resta al total de la factura con el IVA Incluido.</source>
            <translation>O total da Retenção é subtraído do total da fatura com o IVA Incluído.</translation>
        </message>
        <message>
            <source>Seleccione la forma de calcular la Retención</source>
            <translation>Selecione a forma de calcular a Retenção</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertVerMediciones</name>
        <message>
            <source>Mediciones</source>
            <translation>Medições</translation>
        </message>
        <message>
            <source>Mediciones Descompuestas de la Operación Seleccionada</source>
            <translation>Medições Decompostas da Operação Selecionada</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>P/Iguales</source>
            <translation>P/Iguais</translation>
        </message>
        <message>
            <source>Largo </source>
            <translation>Comprimento </translation>
        </message>
        <message>
            <source>Alto </source>
            <translation>Altura </translation>
        </message>
        <message>
            <source>Ancho </source>
            <translation>Largura </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total Medición:</source>
            <translation>Total Medição:</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturas</name>
        <message>
            <source>Certificación nº </source>
            <translation>Certificação nº </translation>
        </message>
        <message>
            <source>Factura nº </source>
            <translation>Fatura nº </translation>
        </message>
        <message>
            <source>Resumen de facturas. De </source>
            <comment>IDS_0</comment>
            <translation>Resumo de faturas. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los clientes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os clientes. Todos os projetos.</translation>
        </message>
        <message>
            <source>Ver</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Datos de factura, cliente y proyecto</source>
            <translation>Dados da fatura, cliente e projeto</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Descrição e valores da fatura</translation>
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
            <translation>Nº Fatura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>Total fatura</translation>
        </message>
        <message>
            <source>Reg.</source>
            <translation>Reg.</translation>
        </message>
        <message>
            <source>Totales:</source>
            <comment>IDS_267</comment>
            <translation>Totais:</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para consultar.</source>
            <comment>IDS_19</comment>
            <translation>Deve selecionar uma fatura ou nota de crédito para consultar.</translation>
        </message>
        <message>
            <source>La factura ya no existe.</source>
            <translation>A fatura já não existe.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_18</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir.</translation>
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
            <translation>Seleção de Faturas a Clientes</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Selecionar as Faturas com Data no Intervalo...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Selecione um cliente concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Selecione um projeto concreto</translation>
        </message>
        <message>
            <source>Facturas Registradas</source>
            <translation>Faturas Registadas</translation>
        </message>
        <message>
            <source>Facturas Pendientes de Registrar</source>
            <translation>Faturas Pendentes de Registar</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de Facturas &gt;</source>
            <translation>&lt; Todos os tipos de Faturas &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_8</comment>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_9</comment>
            <translation>O intervalo de datas não é correto.</translation>
        </message>
        <message>
            <source>Resumen de facturas entre </source>
            <comment>IDS_0</comment>
            <translation>Resumo de faturas entre </translation>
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
            <translation>Resumo de faturas. </translation>
        </message>
        <message>
            <source>Cliente: </source>
            <comment>IDS_5</comment>
            <translation>Cliente: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <comment>IDS_7</comment>
            <translation> Projeto: </translation>
        </message>
        <message>
            <source>Tipo de Factura: </source>
            <comment>IDS_10</comment>
            <translation>Tipo de Fatura: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasFicha</name>
        <message>
            <source>Consultando abono a cliente...</source>
            <comment>IDS_11</comment>
            <translation>A consultar nota de crédito a cliente...</translation>
        </message>
        <message>
            <source>Consultando factura a cliente... </source>
            <comment>IDS_10</comment>
            <translation>A consultar fatura a cliente... </translation>
        </message>
        <message>
            <source>Registrando certificación... </source>
            <comment>IDS_1</comment>
            <translation>A registar certificação... </translation>
        </message>
        <message>
            <source>Ficha de factura a cliente</source>
            <translation>Ficha de fatura a cliente</translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Ficha geral</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagamento</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura a cliente</source>
            <translation>Escreva aqui a informação sobre a ficha da fatura a cliente</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escreva aqui a forma como será feito o pagamento da fatura</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_12</comment>
            <translation>N.º crédito</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>N.º fatura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º conta</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>% IRS</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRS</translation>
        </message>
        <message>
            <source>Total abono</source>
            <comment>IDS_13</comment>
            <translation>Total crédito</translation>
        </message>
        <message>
            <source>Total factura</source>
            <translation>Total fatura</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>N.º vencimentos</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Crie um novo código de conta</translation>
        </message>
        <message>
            <source>Lista de vencimientos</source>
            <comment>IDS_18</comment>
            <translation>Lista de vencimentos</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_2</comment>
            <translation>Lista de vencimentos. (Introduza um n.º de vencimentos e prima a tecla de tabulação)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Certificação n.º </translation>
        </message>
        <message>
            <source> - Factura nº </source>
            <comment>IDS_7</comment>
            <translation> - Fatura n.º </translation>
        </message>
        <message>
            <source> / </source>
            <comment>IDS_8</comment>
            <translation> / </translation>
        </message>
        <message>
            <source>El nº de vencimientos debe estar comprendido entre 1 y 3. </source>
            <comment>IDS_148</comment>
            <translation>O n.º de vencimentos deve estar entre 1 e 3. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de cliente. </source>
            <comment>IDS_47</comment>
            <translation>Deve indicar o cliente. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_48</comment>
            <translation>Os valores numéricos não podem ser inferiores a zero. </translation>
        </message>
        <message>
            <source>El porcentaje de IVA debe estar entre 0 y 100.</source>
            <comment>IDS_49</comment>
            <translation>A percentagem de IVA deve estar entre 0 e 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_50</comment>
            <translation>Deve indicar a referência da fatura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_51</comment>
            <translation>Há datas incorretas na lista de vencimentos. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_52</comment>
            <translation>A soma dos montantes dos vencimentos não coincide com o montante pendente de pagamento. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_55</comment>
            <translation>A data de fatura indicada pertence a um trimestre do qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_56</comment>
            <translation>já foi feito o apuramento de IVA e/ou IRS. </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_57</comment>
            <translation>Não pode criar uma fatura com a data indicada. </translation>
        </message>
        <message>
            <source>Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. </source>
            <translation>Outro posto já registou esta certificação. A fatura não foi gravada. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>Não foi possível gravar a fatura: outros postos estavam a gravar faturas ao mesmo tempo. Tente novamente. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>Não foi possível gravar a fatura. Nada foi escrito. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::certification::TFormCertifFacturasListados</name>
        <message>
            <source>Listados de Facturas a Clientes</source>
            <translation>Listagens de Faturas a Clientes</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que deseja visualizar</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relação de Faturas Selecionadas</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Acumulados por Cliente</source>
            <translation>Relação de Faturas Registadas. Acumulados por Cliente</translation>
        </message>
        <message>
            <source>Relación de Facturas Registradas. Modelo 347.</source>
            <translation>Relação de Faturas Registadas. Modelo 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>Nº Conta</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Fatura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>Total Fatura</translation>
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
            <translation> Dados acumulados por cliente. </translation>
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
            <translation>Faturação</translation>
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
            <translation>Selecionar</translation>
        </message>
        <message>
            <source>Texto Abreviado</source>
            <translation>Texto Abreviado</translation>
        </message>
        <message>
            <source>Factura Repaso</source>
            <translation>Fatura Revisão</translation>
        </message>
        <message>
            <source>Factura Proforma</source>
            <translation>Fatura Proforma</translation>
        </message>
        <message>
            <source>Factura Rectificativa</source>
            <translation>Fatura Retificativa</translation>
        </message>
        <message>
            <source>Desactivar Totales</source>
            <translation>Desativar Totais</translation>
        </message>
        <message>
            <source>Desactivar Nº de Certificación</source>
            <translation>Desativar N.º de Certificação</translation>
        </message>
        <message>
            <source>Totales con Letras</source>
            <translation>Totais por Extenso</translation>
        </message>
        <message>
            <source>Sin Medición (sólo Certificación Actual)</source>
            <translation>Sem Medição (só Certificação Atual)</translation>
        </message>
        <message>
            <source>Imprimir Ley LOPD</source>
            <translation>Imprimir Lei LOPD</translation>
        </message>
        <message>
            <source>Firma de las Partes</source>
            <translation>Assinatura das Partes</translation>
        </message>
        <message>
            <source>Firma de los Facultativos</source>
            <translation>Assinatura dos Técnicos</translation>
        </message>
        <message>
            <source>Seleccione las Opciones que desee</source>
            <translation>Selecione as Opções que pretende</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>%1, linha %2: %3</translation>
        </message>
        <message>
            <source>%1: la tabla %2 no existe.</source>
            <translation>%1: a tabela %2 não existe.</translation>
        </message>
        <message>
            <source>%1: no es una tabla de la base de precios.</source>
            <translation>%1: não é uma tabela da base de preços.</translation>
        </message>
        <message>
            <source>%1: no se puede copiar a %2.</source>
            <translation>%1: não é possível copiar para %2.</translation>
        </message>
        <message>
            <source>%1: no se puede leer (%2).</source>
            <translation>%1: não é possível ler (%2).</translation>
        </message>
        <message>
            <source>%1: no tiene la línea de las columnas.</source>
            <translation>%1: não tem a linha das colunas.</translation>
        </message>
        <message>
            <source>el material «%1» no está en BD_MATERIALES.</source>
            <translation>o material «%1» não está em BD_MATERIALES.</translation>
        </message>
        <message>
            <source>el texto de la columna %1 contiene el carácter de la clave (código %2).</source>
            <translation>o texto da coluna %1 contém o carácter da chave (código %2).</translation>
        </message>
        <message>
            <source>falta la columna «%1».</source>
            <translation>falta a coluna «%1».</translation>
        </message>
        <message>
            <source>hay %1 campos y la línea %2 nombra %3 columnas.</source>
            <translation>há %1 campos e a linha %2 nomeia %3 colunas.</translation>
        </message>
        <message>
            <source>la columna %1 tiene una secuencia de escape no válida.</source>
            <translation>a coluna %1 tem uma sequência de escape inválida.</translation>
        </message>
        <message>
            <source>la columna «%1» aparece dos veces.</source>
            <translation>a coluna «%1» aparece duas vezes.</translation>
        </message>
        <message>
            <source>la columna «%1» no es de la tabla %2.</source>
            <translation>a coluna «%1» não é da tabela %2.</translation>
        </message>
        <message>
            <source>la operación «%1» no está en BD_UOPER.</source>
            <translation>a operação «%1» não está em BD_UOPER.</translation>
        </message>
        <message>
            <source>«%1» no cabe en la columna %2.</source>
            <translation>«%1» não cabe na coluna %2.</translation>
        </message>
        <message>
            <source>«%1» no es un valor válido de la columna %2.</source>
            <translation>«%1» não é um valor válido da coluna %2.</translation>
        </message>
        <message>
            <source>la fila está marcada como del usuario (%1).</source>
            <translation>a linha está marcada como do utilizador (%1).</translation>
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
            <translation>«%1» não é um valor numérico válido.</translation>
        </message>
        <message>
            <source>La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.</source>
            <translation>A chave «ClaveDatosEntregados» de «%1» não é um código de 1 a 31.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::Lineas</name>
        <message numerus="yes">
            <source>: %n Operaciones</source>
            <translation>
                <numerusform>: %n Operação</numerusform>
                <numerusform>: %n Operações</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Presupuesto: %n Operaciones</source>
            <translation>
                <numerusform>Orçamento: %n Operação</numerusform>
                <numerusform>Orçamento: %n Operações</numerusform>
            </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Un.Obra </translation>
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
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está a editar um registo. Quer guardar as alterações no registo atual?</translation>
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
            <translation>Montante</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Pagado?</source>
            <translation>Pago?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TAboutForm</name>
        <message>
            <source>KUVO Construcción 2014v1</source>
            <translation>KUVO Construção 2014v1</translation>
        </message>
        <message>
            <source>Acerca de </source>
            <translation>Acerca de </translation>
        </message>
        <message>
            <source>Sistema de organización y planificación de obras</source>
            <translation>Sistema de organização e planeamento de obras</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>(Febrero)</source>
            <translation>(fevereiro)</translation>
        </message>
        <message>
            <source>Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su reproducción o distribución, total o parcial, sin la autorización de su fabricante.</source>
            <translation>Este programa está protegido pelas leis da propriedade intelectual. É proibida a sua reprodução ou distribuição, total ou parcial, sem a autorização do seu fabricante.</translation>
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
        <message>
            <source>No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI y las conexiones de red de ambos equipos.</source>
            <translation>Não se chega ao servidor %1: verifique que está em funcionamento, o seu endereço e porta em ADS.INI e as ligações de rede de ambos os computadores.</translation>
        </message>
        <message>
            <source>El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI y la contraseña en Kuvo.secrets.</source>
            <translation>O servidor %1 recusou o utilizador «%2» ou a sua palavra-passe: reveja o utilizador em ADS.INI e a palavra-passe em Kuvo.secrets.</translation>
        </message>
        <message>
            <source>El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.</source>
            <translation>O servidor %1 não tem a base de dados «%2»: reveja o seu nome em ADS.INI.</translation>
        </message>
        <message>
            <source>El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el administrador debe concedérselo.</source>
            <translation>O utilizador «%1» não tem permissão sobre a base de dados «%2» do servidor %3: o administrador deve concedê-la.</translation>
        </message>
        <message>
            <source>Detalle: %1</source>
            <translation>Detalhe: %1</translation>
        </message>
        <message>
            <source>Los cambios que no se hayan guardado se han perdido.</source>
            <translation>As alterações que não tenham sido guardadas perderam-se.</translation>
        </message>
        <message>
            <source>Lo tiene %1.</source>
            <translation>Tem-no %1.</translation>
        </message>
        <message>
            <source>Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga.</source>
            <translation>Outro posto tem este projeto aberto: não se pode recalcular nem regular enquanto o tiver.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer borrar toda la certificación actual?</source>
            <comment>IDS_104</comment>
            <translation>Tem a certeza de que pretende apagar todo o auto de medição atual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TEscollirForm</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
        <message>
            <source>Desactivar partes del programa</source>
            <translation>Desativar partes do programa</translation>
        </message>
        <message>
            <source>Seleccione las partes del programa que desea desactivar.</source>
            <translation>Selecione as partes do programa que pretende desativar.</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>Repita</source>
            <translation>Repita</translation>
        </message>
        <message>
            <source>Certificaciones</source>
            <translation>Autos de Medição</translation>
        </message>
        <message>
            <source>Compras</source>
            <translation>Compras</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Armazéns</translation>
        </message>
        <message>
            <source>Seguimiento de Obras</source>
            <translation>Acompanhamento de Obras</translation>
        </message>
        <message>
            <source>Seguimiento Económico</source>
            <translation>Acompanhamento Económico</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Compruebe la Contraseña</source>
            <translation>Verifique a Palavra-passe</translation>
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
            <translation>&amp;Propriedades</translation>
        </message>
        <message>
            <source>Páginas</source>
            <translation>Páginas</translation>
        </message>
        <message>
            <source>Todas</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Páginas:</source>
            <translation>Páginas:</translation>
        </message>
        <message>
            <source>Introduzca nº de página o un rango de páginas (i.e 3-10)</source>
            <translation>Introduza o n.º de página ou um intervalo de páginas (p. ex. 3-10)</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>Nº de copias:</source>
            <translation>N.º de cópias:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El rango de páginas introducido no es correcto. </source>
            <translation>O intervalo de páginas introduzido não está correto. </translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propriedades</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrmSetDirBD</name>
        <message>
            <source>Configurar Multiusuario</source>
            <translation>Configurar Multiutilizador</translation>
        </message>
        <message>
            <source>Configure el programa para un entorno Multiusuario.</source>
            <translation>Configure o programa para um ambiente Multiutilizador.</translation>
        </message>
        <message>
            <source>Cambiar el directorio de datos</source>
            <translation>Mudar a pasta de dados</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos</source>
            <translation>Selecione a Origem de Dados</translation>
        </message>
        <message>
            <source>Base de datos de Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos los ficheros (*)</source>
            <translation>Base de dados do Kuvo (KUVODIC.sqlite KUVODIC.ADD);;Todos os ficheiros (*)</translation>
        </message>
        <message>
            <source>El origen de datos es el fichero KUVODIC.sqlite de la carpeta de datos.</source>
            <translation>A origem de dados é o ficheiro KUVODIC.sqlite da pasta de dados.</translation>
        </message>
        <message>
            <source>La base de datos no puede estar en una carpeta de red. Para trabajar entre varios puestos, use un servidor PostgreSQL.</source>
            <translation>A base de dados não pode estar numa pasta de rede. Para trabalhar entre vários postos, utilize um servidor PostgreSQL.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el origen de datos en ADS.INI.</source>
            <translation>Não foi possível guardar a origem de dados em ADS.INI.</translation>
        </message>
        <message>
            <source>El nuevo origen de datos se usará la próxima vez que se inicie el programa.</source>
            <translation>A nova origem de dados será utilizada da próxima vez que o programa for iniciado.</translation>
        </message>
        <message>
            <source>Seleccione el Origen de Datos (KUVODIC.sqlite)</source>
            <translation>Selecione a Origem de Dados (KUVODIC.sqlite)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Acero</name>
        <message>
            <source>'%1' no es un valor numérico válido</source>
            <translation>'%1' não é um valor numérico válido</translation>
        </message>
        <message>
            <source>'%1' no es un valor entero válido</source>
            <translation>'%1' não é um valor inteiro válido</translation>
        </message>
        <message>
            <source>SECCION UTIL DE ACERO  (Según nº de Barras en cm2)</source>
            <translation>SECÇÃO ÚTIL DE AÇO  (Segundo n.º de Varões em cm2)</translation>
        </message>
        <message>
            <source>Sec. cm2</source>
            <translation>Sec. cm2</translation>
        </message>
        <message>
            <source>Nº Barras</source>
            <translation>N.º Varões</translation>
        </message>
        <message>
            <source>Diam.mm</source>
            <translation>Diâm.mm</translation>
        </message>
        <message>
            <source>Acero:</source>
            <translation>Aço:</translation>
        </message>
        <message>
            <source>ML+Esperas</source>
            <translation>ML+Esperas</translation>
        </message>
        <message>
            <source>%Despunte</source>
            <translation>%Desperdício</translation>
        </message>
        <message>
            <source>Total ML</source>
            <translation>Total ML</translation>
        </message>
        <message>
            <source>Total Kg/Ud .</source>
            <translation>Total Kg/Un .</translation>
        </message>
        <message>
            <source>Medición</source>
            <translation>Medição</translation>
        </message>
        <message>
            <source>Barras 6 m.</source>
            <translation>Varões 6 m.</translation>
        </message>
        <message>
            <source>Total Kgs.</source>
            <translation>Total Kg.</translation>
        </message>
        <message>
            <source>Diam.</source>
            <comment>IDS_0</comment>
            <translation>Diâm.</translation>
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
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Introduzca la longitud de las barras (ML)</source>
            <comment>IDS_62</comment>
            <translation>Introduza o comprimento dos varões (ML)</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <comment>IDS_63</comment>
            <translation>KUVO Construção</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Fuentes</name>
        <message>
            <source>No se encuentra %1.
Haga doble clic para elegir una imagen JPG.</source>
            <translation>Não foi encontrado %1.
Faça duplo clique para escolher uma imagem JPG.</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 1&gt;</source>
            <translation>&lt;Escreva aqui o rodapé para as listagens. Linha 1&gt;</translation>
        </message>
        <message>
            <source>&lt;Escriba aquí el pie de página para los listados. Linea 2&gt;</source>
            <translation>&lt;Escreva aqui o rodapé para as listagens. Linha 2&gt;</translation>
        </message>
        <message>
            <source>Configurar Pie de Página, Logo de Empresa y  Logo de Recibo</source>
            <translation>Configurar Rodapé, Logótipo da Empresa e  Logótipo do Recibo</translation>
        </message>
        <message>
            <source>Logo de Empresa y Pie de página</source>
            <translation>Logótipo da Empresa e Rodapé</translation>
        </message>
        <message>
            <source>Logo de Recibo</source>
            <translation>Logótipo do Recibo</translation>
        </message>
        <message>
            <source>Márgenes</source>
            <translation>Margens</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 250x150 píxeles.</source>
            <translation>Faça duplo clique sobre o logótipo para escolher um ficheiro JPG.

O logótipo deve medir 250x150 píxeis.</translation>
        </message>
        <message>
            <source>Escriba aqui el pie de página para todos los listados:</source>
            <translation>Escreva aqui o rodapé para todas as listagens:</translation>
        </message>
        <message>
            <source>Línea 1</source>
            <translation>Linha 1</translation>
        </message>
        <message>
            <source>Línea 2</source>
            <translation>Linha 2</translation>
        </message>
        <message>
            <source>Desactivar Logo Empresa, Recibo y Pie de Página</source>
            <translation>Desativar Logótipo Empresa, Recibo e Rodapé</translation>
        </message>
        <message>
            <source>Haga doble clic sobre el logo para elegir un archivo JPG.

El logo debe medir 100x300 píxeles.</source>
            <translation>Faça duplo clique sobre o logótipo para escolher um ficheiro JPG.

O logótipo deve medir 100x300 píxeis.</translation>
        </message>
        <message>
            <source>Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones.</source>
            <translation>Introduza as margens pretendidas para a impressão de orçamentos e autos de medição.</translation>
        </message>
        <message>
            <source>Margen Superior (mm)</source>
            <translation>Margem Superior (mm)</translation>
        </message>
        <message>
            <source>Margen Inferior (mm)</source>
            <translation>Margem Inferior (mm)</translation>
        </message>
        <message>
            <source>Haga doble clic para elegir el logo de la empresa.</source>
            <translation>Faça duplo clique para escolher o logótipo da empresa.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se han podido guardar los márgenes.</source>
            <translation>Não foi possível guardar as margens.</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logótipo</translation>
        </message>
        <message>
            <source>Abrir imagen</source>
            <translation>Abrir imagem</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imagem JPG (*.jpg)</translation>
        </message>
        <message>
            <source>No se puede leer la imagen %1.</source>
            <translation>Não é possível ler a imagem %1.</translation>
        </message>
        <message>
            <source>No se puede guardar el logo en %1.</source>
            <translation>Não é possível guardar o logótipo em %1.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TFrm_Menu</name>
        <message>
            <source>No se encuentra el archivo LogoEmpresa.jpg</source>
            <translation>Não foi encontrado o ficheiro LogoEmpresa.jpg</translation>
        </message>
        <message>
            <source>No se encuentra el archivo LogoRecibo.jpg</source>
            <translation>Não foi encontrado o ficheiro LogoRecibo.jpg</translation>
        </message>
        <message>
            <source>Impreso de Personal</source>
            <translation>Impresso de Pessoal</translation>
        </message>
        <message>
            <source>Archivo de Perfil de Proyectos Vacio</source>
            <translation>Ficheiro de Perfil de Projetos Vazio</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Este projeto está a ser utilizado por outro utilizador.</translation>
        </message>
        <message>
            <source>No existe un diagrama de Gantt para el proyecto actual. Debe generarlo primero. </source>
            <translation>Não existe um diagrama de Gantt para o projeto atual. Deve gerá-lo primeiro. </translation>
        </message>
        <message>
            <source>Configurar Impresora</source>
            <translation>Configurar Impressora</translation>
        </message>
        <message>
            <source>No se ha seleccionado ningún módem o no se encontro ningun módem </source>
            <translation>Não foi selecionado nenhum modem ou não foi encontrado nenhum modem </translation>
        </message>
        <message>
            <source> compatible con la norma 1, 2 o 2.0</source>
            <translation> compatível com a norma 1, 2 ou 2.0</translation>
        </message>
        <message>
            <source>El manual no está disponible. Puede descargarlo en </source>
            <translation>O manual não está disponível. Pode descarregá-lo em </translation>
        </message>
        <message>
            <source>No se ha encontrado el archivo </source>
            <translation>Não foi encontrado o ficheiro </translation>
        </message>
        <message>
            <source>Debe rellenar todos los datos del campo.</source>
            <translation>Deve preencher todos os dados do campo.</translation>
        </message>
        <message>
            <source>El valor introducido es inferior al mínimo previsto o superior al máximo previsto.</source>
            <translation>O valor introduzido é inferior ao mínimo previsto ou superior ao máximo previsto.</translation>
        </message>
        <message>
            <source>El valor introducido no es una fecha válida.</source>
            <translation>O valor introduzido não é uma data válida.</translation>
        </message>
        <message>
            <source>Guardar Copia de Seguridad ...</source>
            <translation>Guardar Cópia de Segurança ...</translation>
        </message>
        <message>
            <source>Restaurar Copia de Seguridad ...</source>
            <translation>Restaurar Cópia de Segurança ...</translation>
        </message>
        <message>
            <source>Archivo de Obreros</source>
            <translation>Ficheiro de Trabalhadores</translation>
        </message>
        <message>
            <source>Archivo de Clientes</source>
            <translation>Ficheiro de Clientes</translation>
        </message>
        <message>
            <source>Archivo de Proveedores</source>
            <translation>Ficheiro de Fornecedores</translation>
        </message>
        <message>
            <source>Archivo de Bancos</source>
            <translation>Ficheiro de Bancos</translation>
        </message>
        <message>
            <source>Salir de Kuvo</source>
            <translation>Sair do Kuvo</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Projeto</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orçamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orçamento FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Orçamento RÁPIDO</translation>
        </message>
        <message>
            <source>Certificaciones de Proyectos</source>
            <translation>Autos de Medição de Projetos</translation>
        </message>
        <message>
            <source>Resumen de Facturas</source>
            <translation>Resumo de Faturas</translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <translation>Previsão e Proposta de Compras</translation>
        </message>
        <message>
            <source>Pedidos a Proveedores</source>
            <translation>Encomendas a Fornecedores</translation>
        </message>
        <message>
            <source>Albaranes de Proveedores</source>
            <translation>Guias de Remessa de Fornecedores</translation>
        </message>
        <message>
            <source>Facturas de Proveedores</source>
            <translation>Faturas de Fornecedores</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Armazéns</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Movimientos de Almacén</source>
            <translation>Movimentos de Armazém</translation>
        </message>
        <message>
            <source>Stocks en Obra o Almacén</source>
            <translation>Stocks em Obra ou Armazém</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Controlo de Presenças</translation>
        </message>
        <message>
            <source>Impreso Presencia Personal</source>
            <translation>Impresso de Presenças do Pessoal</translation>
        </message>
        <message>
            <source>Control de Planning</source>
            <translation>Controlo de Planeamento</translation>
        </message>
        <message>
            <source>Control de Incentivos</source>
            <translation>Controlo de Incentivos</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Mão de Obra</translation>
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
            <translation>Controlo de Vencimentos</translation>
        </message>
        <message>
            <source>Control de Pagos a Personal</source>
            <translation>Controlo de Pagamentos ao Pessoal</translation>
        </message>
        <message>
            <source>Cuenta de Resultados</source>
            <translation>Demonstração de Resultados</translation>
        </message>
        <message>
            <source>Cuentas Corrientes</source>
            <translation>Contas Correntes</translation>
        </message>
        <message>
            <source>Cuentas IVA e IRPF</source>
            <translation>Contas IVA e IRS</translation>
        </message>
        <message>
            <source>Contrato de CompraVenta</source>
            <translation>Contrato de Compra e Venda</translation>
        </message>
        <message>
            <source>Contrato de Construcción</source>
            <translation>Contrato de Construção</translation>
        </message>
        <message>
            <source>Contrato de Cooperativa</source>
            <translation>Contrato de Cooperativa</translation>
        </message>
        <message>
            <source>Ley de Colegios Profesionales</source>
            <translation>Lei das Ordens Profissionais</translation>
        </message>
        <message>
            <source>Ley de Contratación</source>
            <translation>Lei da Contratação</translation>
        </message>
        <message>
            <source>Ley Ordenación de la Edificación</source>
            <translation>Lei de Ordenação da Edificação</translation>
        </message>
        <message>
            <source>Ley Seguridad y Salud</source>
            <translation>Lei de Segurança e Saúde</translation>
        </message>
        <message>
            <source>Pliego Condiciones Generales</source>
            <translation>Caderno de Encargos Geral</translation>
        </message>
        <message>
            <source>Modelo Pliego de Condiciones</source>
            <translation>Modelo de Caderno de Encargos</translation>
        </message>
        <message>
            <source>Modelo Seguridad y Salud</source>
            <translation>Modelo de Segurança e Saúde</translation>
        </message>
        <message>
            <source>Tabla de Acero</source>
            <translation>Tabela de Aço</translation>
        </message>
        <message>
            <source>Configurar Pie de Página y Logos</source>
            <translation>Configurar Rodapé e Logótipos</translation>
        </message>
        <message>
            <source>Configurar FaxModem</source>
            <translation>Configurar FaxModem</translation>
        </message>
        <message>
            <source>Configurar País, Moneda y Precios...</source>
            <translation>Configurar País, Moeda e Preços...</translation>
        </message>
        <message>
            <source>Castellano</source>
            <translation>Castelhano</translation>
        </message>
        <message>
            <source>Catalán</source>
            <translation>Catalão</translation>
        </message>
        <message>
            <source>Euskera</source>
            <translation>Basco</translation>
        </message>
        <message>
            <source>Gallego</source>
            <translation>Galego</translation>
        </message>
        <message>
            <source>Inglés</source>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>Portugués</source>
            <translation>Português</translation>
        </message>
        <message>
            <source>Configurar Multiusuario...</source>
            <translation>Configurar Multiutilizador...</translation>
        </message>
        <message>
            <source>Desactivar partes del Programa...</source>
            <translation>Desativar partes do Programa...</translation>
        </message>
        <message>
            <source>Importación Bases de Datos (.bc3)</source>
            <translation>Importação de Bases de Dados (.bc3)</translation>
        </message>
        <message>
            <source>Restaurar Datos Versión Anterior...</source>
            <translation>Restaurar Dados da Versão Anterior...</translation>
        </message>
        <message>
            <source>Manual de Usuario</source>
            <translation>Manual do Utilizador</translation>
        </message>
        <message>
            <source>Sabia que...</source>
            <translation>Sabia que...</translation>
        </message>
        <message>
            <source>Acerca de KUVO ...</source>
            <translation>Acerca do KUVO ...</translation>
        </message>
        <message>
            <source>&amp;Archivos</source>
            <translation>&amp;Ficheiros</translation>
        </message>
        <message>
            <source>&amp;Cálculo Presupuestario</source>
            <translation>&amp;Cálculo Orçamental</translation>
        </message>
        <message>
            <source>C&amp;ertificaciones</source>
            <translation>Autos de M&amp;edição</translation>
        </message>
        <message>
            <source>C&amp;ompras</source>
            <translation>C&amp;ompras</translation>
        </message>
        <message>
            <source>A&amp;lmacenes</source>
            <translation>Arma&amp;zéns</translation>
        </message>
        <message>
            <source>&amp;Seguimiento de Obra</source>
            <translation>&amp;Acompanhamento de Obra</translation>
        </message>
        <message>
            <source>Se&amp;guimiento Económico</source>
            <translation>Acompanhamento E&amp;conómico</translation>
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
            <translation>&amp;Leis e Normas</translation>
        </message>
        <message>
            <source>Configurar &amp;Idioma</source>
            <translation>Configurar &amp;Idioma</translation>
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
            <translation>Pré-visualização</translation>
        </message>
        <message>
            <source>Primera página del listado</source>
            <translation>Primeira página da listagem</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Página siguiente</source>
            <translation>Página seguinte</translation>
        </message>
        <message>
            <source>Ultima página del listado</source>
            <translation>Última página da listagem</translation>
        </message>
        <message>
            <source>Zoom para aumentar</source>
            <translation>Aumentar zoom</translation>
        </message>
        <message>
            <source>Zoom para alejar</source>
            <translation>Reduzir zoom</translation>
        </message>
        <message>
            <source>Página Completa</source>
            <translation>Página Inteira</translation>
        </message>
        <message>
            <source>Zoom al 100%</source>
            <translation>Zoom a 100%</translation>
        </message>
        <message>
            <source>Ancho de ventana</source>
            <translation>Largura da janela</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir Listado</source>
            <translation>Imprimir Listagem</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Enviar Listado por email</source>
            <translation>Enviar Listagem por e-mail</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Enviar Listado por Fax</source>
            <translation>Enviar Listagem por Fax</translation>
        </message>
        <message>
            <source>Exportar a Pdf</source>
            <translation>Exportar para Pdf</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Exportar a Texto</source>
            <translation>Exportar para Texto</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Guardar listado</source>
            <translation>Guardar listagem</translation>
        </message>
        <message>
            <source>Guardar Fichero Fax</source>
            <translation>Guardar Ficheiro Fax</translation>
        </message>
        <message>
            <source>Guarda el Fax para adjuntar a otro envío</source>
            <translation>Guarda o Fax para anexar a outro envio</translation>
        </message>
        <message>
            <source>Guardar Fichero Pdf</source>
            <translation>Guardar Ficheiro Pdf</translation>
        </message>
        <message>
            <source>Guardar Fichero Excel</source>
            <translation>Guardar Ficheiro Excel</translation>
        </message>
        <message>
            <source>Guardar Fichero Html</source>
            <translation>Guardar Ficheiro Html</translation>
        </message>
        <message>
            <source>Guardar Fichero Texto</source>
            <translation>Guardar Ficheiro Texto</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Salir Vista Preliminar</source>
            <translation>Sair da Pré-visualização</translation>
        </message>
        <message>
            <source>Generando Informe, Espere por favor...</source>
            <translation>A Gerar Relatório, Aguarde por favor...</translation>
        </message>
        <message>
            <source>Página: </source>
            <translation>Página: </translation>
        </message>
        <message>
            <source> de </source>
            <translation> de </translation>
        </message>
        <message>
            <source>Impresión </source>
            <translation>Impressão </translation>
        </message>
        <message>
            <source>Vista: +Zoom Página</source>
            <translation>Vista: +Zoom Página</translation>
        </message>
        <message>
            <source>Vista: -Zoom Página</source>
            <translation>Vista: -Zoom Página</translation>
        </message>
        <message>
            <source>Vista: Página Completa</source>
            <translation>Vista: Página Inteira</translation>
        </message>
        <message>
            <source>Vista: Página 100%</source>
            <translation>Vista: Página 100%</translation>
        </message>
        <message>
            <source>Vista: Ancho de Ventana</source>
            <translation>Vista: Largura da Janela</translation>
        </message>
        <message>
            <source>Imprimiendo el listado...</source>
            <translation>A imprimir a listagem...</translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>Não foi encontrado nenhum serviço de correio eletrónico instalado no sistema.</translation>
        </message>
        <message>
            <source>Fichero adjunto en formato Pdf. </source>
            <translation>Ficheiro anexo em formato Pdf. </translation>
        </message>
        <message>
            <source>Puede descargar el visor gratuitamente en </source>
            <translation>Pode descarregar o visualizador gratuitamente em </translation>
        </message>
        <message>
            <source>Exportando el listado...</source>
            <translation>A exportar a listagem...</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>No se puede guardar el listado como documento de fax: el servicio de fax no está disponible en esta instalación.</source>
            <translation>Não é possível guardar a listagem como documento de fax: o serviço de fax não está disponível nesta instalação.</translation>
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
            <translation>Imagem JPEG</translation>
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
            <translation>Imagem BMP</translation>
        </message>
        <message>
            <source>Documento de Fax </source>
            <translation>Documento de Fax </translation>
        </message>
        <message>
            <source>Listado guardado en «%1».</source>
            <translation>Listagem guardada em «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TTipForm</name>
        <message>
            <source>Sabia que ...</source>
            <translation>Sabia que ...</translation>
        </message>
        <message>
            <source>   Sabia que ...</source>
            <translation>   Sabia que ...</translation>
        </message>
        <message>
            <source>No mostrar más ayudas al iniciar el programa</source>
            <translation>Não mostrar mais dicas ao iniciar o programa</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>«%1» no tiene los campos id y Texto.</source>
            <translation>«%1» não tem os campos id e Texto.</translation>
        </message>
        <message>
            <source>No se pueden mostrar las ayudas.</source>
            <translation>Não é possível mostrar as dicas.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::core::TfProgressDialog</name>
        <message>
            <source>Procesando...</source>
            <translation>A processar...</translation>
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
            <translation>Introduza os dados necessários para o envio do fax</translation>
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
            <translation>Dados Fax</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Pré-visualizar</translation>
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
            <translation>Utilizar folha de rosto no fax</translation>
        </message>
        <message>
            <source>Imprimir resguardo de fax</source>
            <translation>Imprimir comprovativo de fax</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urgente</translation>
        </message>
        <message>
            <source>Para Revisar</source>
            <translation>Para Rever</translation>
        </message>
        <message>
            <source>Comentarios</source>
            <translation>Comentários</translation>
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
            <translation>Folha de Rosto</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Guardar fax para envio posterior</source>
            <translation>Guardar fax para envio posterior</translation>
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
            <translation>Páginas:</translation>
        </message>
        <message>
            <source>Teléfono:</source>
            <translation>Telefone:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Asunto:</source>
            <translation>Assunto:</translation>
        </message>
        <message>
            <source>Informe actividad</source>
            <translation>Relatório de atividade</translation>
        </message>
        <message>
            <source>Hora:</source>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>No ha introducido el numero de fax.</source>
            <comment>IDS_31</comment>
            <translation>Não introduziu o número de fax.</translation>
        </message>
        <message>
            <source>El número de fax sólo puede contener los caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</source>
            <comment>IDS_32</comment>
            <translation>O número de fax só pode conter os caracteres '0'-'9', '+', ',', '\', '/', '.', '-', '(', ')'.</translation>
        </message>
        <message>
            <source>Finalizado: </source>
            <comment>IDS_18</comment>
            <translation>Concluído: </translation>
        </message>
        <message>
            <source>El fax se envío correctamente.</source>
            <comment>IDS_17</comment>
            <translation>O fax foi enviado corretamente.</translation>
        </message>
        <message>
            <source>Guardar Fax</source>
            <translation>Guardar Fax</translation>
        </message>
        <message>
            <source>Archivos Fax (*.tif)</source>
            <translation>Ficheiros Fax (*.tif)</translation>
        </message>
        <message>
            <source>Página </source>
            <comment>IDS_41</comment>
            <translation>Página </translation>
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
            <translation>Para rever</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Hojas</source>
            <translation>Folhas</translation>
        </message>
        <message>
            <source>Duración</source>
            <translation>Duração</translation>
        </message>
        <message>
            <source>Identificación</source>
            <translation>Identificação</translation>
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
        <name>kuvo::db::Dataset</name>
        <message>
            <source>Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos actuales: revíselos antes de cambiarlos.</source>
            <translation>Outro utilizador alterou este registo enquanto era mostrado. Agora mostram-se os seus dados atuais: reveja-os antes de os alterar.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::KeylessDataset</name>
        <message>
            <source>Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista.</source>
            <translation>Outro utilizador alterou ou eliminou este registo. Volte a abrir a lista.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::db::SqlDataset</name>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha a que está a tentar aceder foi eliminada ou alterada por outro utilizador. Tente novamente. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::Listado</name>
        <message>
            <source>Comparativo de Mano de Obra. </source>
            <translation>Comparativo de Mão de Obra. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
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
            <translation>Ver no ecrã apenas o capítulo selecionado</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Detalhes</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Ver o detalhe dos trabalhos realizados</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Ver o detalhe de trabalhos realizados...</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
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
            <translation>Controlo de Incentivos</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Control de incentivos. </source>
            <translation>Controlo de incentivos. </translation>
        </message>
        <message>
            <source>Criterio de selección: </source>
            <translation>Critério de seleção: </translation>
        </message>
        <message>
            <source> Precios Hora: OP = </source>
            <translation type="vanished"> Preços Hora: OP = </translation>
        </message>
        <message>
            <source>€, AY = </source>
            <translation type="vanished">€, AJ = </translation>
        </message>
        <message>
            <source>€, PE = </source>
            <translation type="vanished">€, SV = </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation type="vanished">Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation type="vanished">Operação</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation type="vanished">Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation type="vanished">Horas Utilizadas</translation>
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
            <translation type="vanished">AJ </translation>
        </message>
        <message>
            <source>PE </source>
            <translation type="vanished">SV </translation>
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
            <translation>TOTAL PROJETO: </translation>
        </message>
        <message>
            <source>* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora</source>
            <translation>* Incentivos = (Horas Concedidas - Horas Utilizadas) * 0.7 * Preço hora</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListControlPresencia</name>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presença</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Horas Extra</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totais</translation>
        </message>
        <message>
            <source>Control de Presencia</source>
            <translation>Controlo de Presença</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Operário</translation>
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
            <translation>Preço</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viagens</translation>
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
            <translation>TOTAL OPERÁRIO:</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <comment>IDS_0</comment>
            <translation>Operário: </translation>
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
            <translation>TOTAL PROJETO:</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Projeto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresencia</name>
        <message>
            <source>Resumen de Presencia</source>
            <translation>Resumo de Presença</translation>
        </message>
        <message>
            <source>TOTAL PROYECTO:</source>
            <translation>TOTAL PROJETO:</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>H. Extras</source>
            <translation>H. Extra</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viagens</translation>
        </message>
        <message>
            <source>T.Horas</source>
            <translation>T.Horas</translation>
        </message>
        <message>
            <source>T.Importe</source>
            <translation>T.Montante</translation>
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
            <translation>Projeto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaProyecto</name>
        <message>
            <source>Obrero</source>
            <translation>Operário</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListResumenPresenciaReferencias</name>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraConsumos</name>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Mão de Obra</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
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
            <translation>Dias</translation>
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
            <translation>Produtividade e Incidências</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fim?</translation>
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
            <translation>Sim</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObEvolucionObraIncidencias</name>
        <message>
            <source>Incidencias</source>
            <translation>Incidências</translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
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
            <translation>Dias</translation>
        </message>
        <message>
            <source>Productividad</source>
            <translation>Produtividade</translation>
        </message>
        <message>
            <source>Fin?</source>
            <translation>Fim?</translation>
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
            <translation>Sim</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormListSegObImpresoPersonal</name>
        <message>
            <source>CONTROL PERSONAL</source>
            <translation>CONTROLO PESSOAL</translation>
        </message>
        <message>
            <source>Control de Personal</source>
            <translation>Controlo de Pessoal</translation>
        </message>
        <message>
            <source>Categoría: ___________</source>
            <translation>Categoria: ___________</translation>
        </message>
        <message>
            <source>Trabajador: ________________________________________</source>
            <translation>Trabalhador: ________________________________________</translation>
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
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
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
            <translation>Montante</translation>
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
            <translation>Visto Chefe de Obra</translation>
        </message>
        <message>
            <source>Vº.Bº. Facultativo</source>
            <translation>Visto Técnico</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaBuscar</name>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Todos os operários &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proyectos &gt;</source>
            <translation>&lt; Todos os projetos &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las referencias &gt;</source>
            <translation>&lt; Todas as referências &gt;</translation>
        </message>
        <message>
            <source>Selección de Fichas de Presencia</source>
            <translation>Seleção de fichas de presença</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aqui os critérios de seleção que desejar.</translation>
        </message>
        <message>
            <source>Obrero:</source>
            <translation>Operário:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <translation>Referência:</translation>
        </message>
        <message>
            <source>Click para seleccionar un obrero concreto</source>
            <translation>Clique para selecionar um operário concreto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Click para seleccionar una referencia concreta</source>
            <translation>Clique para selecionar uma referência concreta</translation>
        </message>
        <message>
            <source>Conjunto de Fichas de Presencia. Fecha Inicial y Final...</source>
            <translation>Conjunto de fichas de presença. Data inicial e final...</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>O projeto selecionado não tem um diagrama de Gantt associado.</translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto</source>
            <translation>Deve selecionar um projeto</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo.</source>
            <translation>Deve escolher pelo menos um critério de seleção.</translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto: la fecha final no puede ser anterior a la inicial.</source>
            <translation>O intervalo de datas não é correto: a data final não pode ser anterior à inicial.</translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Todos os operários</translation>
        </message>
        <message>
            <source>Obrero: </source>
            <translation>Operário: </translation>
        </message>
        <message>
            <source>. Todos los proyectos</source>
            <translation>. Todos os projetos</translation>
        </message>
        <message>
            <source>. Proyecto: </source>
            <translation>. Projeto: </translation>
        </message>
        <message>
            <source>. Todas las referencias</source>
            <translation>. Todas as referências</translation>
        </message>
        <message>
            <source>. Referencia: </source>
            <translation>. Referência: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaControl</name>
        <message>
            <source>Obrero:</source>
            <translation>Operário:</translation>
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
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Pulse este botón para modificar la ficha del obrero</source>
            <translation>Carregue neste botão para modificar a ficha do operário</translation>
        </message>
        <message>
            <source>Ficha</source>
            <translation>Ficha</translation>
        </message>
        <message>
            <source>Descripción de obrero y proyecto</source>
            <translation>Descrição de operário e projeto</translation>
        </message>
        <message>
            <source>Horas de Presencia (Diu. o Noc.)</source>
            <translation>Horas de presença (Diur. ou Noct.)</translation>
        </message>
        <message>
            <source>Horas Extras (Lab. o Fest.)</source>
            <translation>Horas extraordinárias (Út. ou Fer.)</translation>
        </message>
        <message>
            <source>Viajes</source>
            <translation>Viagens</translation>
        </message>
        <message>
            <source>Totales</source>
            <translation>Totais</translation>
        </message>
        <message>
            <source>Faltas de asistencia</source>
            <translation>Faltas de assiduidade</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observações</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Operário</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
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
            <translation>Montante</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Saí. HE</translation>
        </message>
        <message>
            <source>L/F</source>
            <translation>Ú/F</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. horas</translation>
        </message>
        <message>
            <source>T. Importe</source>
            <translation>T. montante</translation>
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
            <translation>Todos os operários. Todos os projetos. Todas as referências.</translation>
        </message>
        <message>
            <source>Control de Presencia. De %1 a %2. %3</source>
            <translation>Controlo de Presença. De %1 a %2. %3</translation>
        </message>
        <message>
            <source>No existen fichas de presencia para modificar en el archivo.</source>
            <translation>Não existem fichas de presença para modificar no arquivo.</translation>
        </message>
        <message>
            <source>Quiere borrar la ficha de presencia seleccionada?</source>
            <translation>Quer apagar a ficha de presença selecionada?</translation>
        </message>
        <message>
            <source>No se ha podido borrar la ficha de presencia: %1</source>
            <translation>Não foi possível apagar a ficha de presença: %1</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <translation>A lista de resultados está vazia. Não há nada para imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaFicha</name>
        <message>
            <source>Accidente</source>
            <translation>Acidente</translation>
        </message>
        <message>
            <source>Enfermedad</source>
            <translation>Doença</translation>
        </message>
        <message>
            <source>Festividad</source>
            <translation>Feriado</translation>
        </message>
        <message>
            <source>Justificada</source>
            <translation>Justificada</translation>
        </message>
        <message>
            <source>Sin justificar</source>
            <translation>Injustificada</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Operário</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Horas Presencia</source>
            <translation>Horas de presença</translation>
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
            <translation>Preço hora</translation>
        </message>
        <message>
            <source>Horas Extras</source>
            <translation>Horas extraordinárias</translation>
        </message>
        <message>
            <source>Ent./Sal. HE</source>
            <translation>Ent./Saí. HE</translation>
        </message>
        <message>
            <source>Lab. / Fest.</source>
            <translation>Út. / Fer.</translation>
        </message>
        <message>
            <source>Nº H. Extras</source>
            <translation>Nº H. extra</translation>
        </message>
        <message>
            <source>P. H. Extra</source>
            <translation>P. H. extra</translation>
        </message>
        <message>
            <source>Desplazamientos y viajes</source>
            <translation>Deslocações e viagens</translation>
        </message>
        <message>
            <source>Nº H. Viajes</source>
            <translation>Nº H. viagens</translation>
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
            <translation>Observações</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de presencia del obrero</source>
            <translation>Escreva aqui a informação sobre a ficha de presença do operário</translation>
        </message>
        <message>
            <source>Seleccionar obrero</source>
            <translation>Selecionar operário</translation>
        </message>
        <message>
            <source>Seleccionar proyecto</source>
            <translation>Selecionar projeto</translation>
        </message>
        <message>
            <source>Seleccionar referencia</source>
            <translation>Selecionar referência</translation>
        </message>
        <message>
            <source>Ficha de presencia creada</source>
            <translation>Ficha de presença criada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Creando Fichas de Presencia...</source>
            <translation>A criar fichas de presença...</translation>
        </message>
        <message>
            <source>Editando Ficha de Presencia...</source>
            <translation>A editar ficha de presença...</translation>
        </message>
        <message>
            <source>Consultando Ficha de Presencia...</source>
            <translation>A consultar ficha de presença...</translation>
        </message>
        <message>
            <source>El proyecto seleccionado no tiene un diagrama de Gantt asociado.</source>
            <translation>O projeto selecionado não tem um diagrama de Gantt associado.</translation>
        </message>
        <message>
            <source>Debe indicar los datos de obrero, proyecto y referencia de proyecto.</source>
            <translation>Deve indicar os dados de operário, projeto e referência do projeto.</translation>
        </message>
        <message>
            <source>Como mínimo, una de las cifras de horas debe tener un valor superior a cero.</source>
            <translation>No mínimo, um dos valores de horas deve ser superior a zero.</translation>
        </message>
        <message>
            <source>Los datos de horas no permiten valores negativos.</source>
            <translation>Os dados de horas não permitem valores negativos.</translation>
        </message>
        <message>
            <source>El valor del precio hora debe ser mayor o igual a cero.</source>
            <translation>O valor do preço hora deve ser maior ou igual a zero.</translation>
        </message>
        <message>
            <source>Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.</source>
            <translation>Já existe uma ficha de presença com estes dados de data, operário, projeto e referência.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la ficha de presencia: %1</source>
            <translation>Não foi possível guardar a ficha de presença: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormPresenciaIncentivos</name>
        <message>
            <source>Preparando cifras de incentivos... </source>
            <translation>A preparar valores de incentivos... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los incentivos. </source>
            <translation>O projeto atual não tem um diagrama de Gantt associado. Deve gerá-lo antes de poder analisar os incentivos. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Só pode selecionar os projetos que tenham um diagrama de Gantt associado. </translation>
        </message>
        <message>
            <source>Control de incentivos. Todos los capítulos. </source>
            <translation>Controlo de incentivos. Todos os capítulos. </translation>
        </message>
        <message>
            <source>Control de incentivos. Capítulo: </source>
            <translation>Controlo de incentivos. Capítulo: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>Não há tarefas das quais ver o detalhe de trabalhos realizados. </translation>
        </message>
        <message>
            <source>Precios hora: </source>
            <translation>Preços hora: </translation>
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
            <translation>SV = </translation>
        </message>
        <message>
            <source>Incentivo = Horas ahorradas * 0.7 * Precio Hora</source>
            <translation>Incentivo = Horas poupadas * 0.7 * Preço Hora</translation>
        </message>
        <message>
            <source>Horas Concedidas</source>
            <translation>Horas Concedidas</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Utilizadas</translation>
        </message>
        <message>
            <source>Horas Ahorradas</source>
            <translation>Horas Poupadas</translation>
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
            <translation>AJ</translation>
        </message>
        <message>
            <source>PE</source>
            <translation>SV</translation>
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
            <translation>Listagens de Presença</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que deseja visualizar</translation>
        </message>
        <message>
            <source>Control de Presencia por Obrero</source>
            <translation>Controlo de Presença por Operário</translation>
        </message>
        <message>
            <source>Control de Presencia por Proyecto</source>
            <translation>Controlo de Presença por Projeto</translation>
        </message>
        <message>
            <source>Resumen por Proyecto</source>
            <translation>Resumo por Projeto</translation>
        </message>
        <message>
            <source>Resumen por Referencias</source>
            <translation>Resumo por Referências</translation>
        </message>
        <message>
            <source>Opciones:</source>
            <translation>Opções:</translation>
        </message>
        <message>
            <source>Semanal</source>
            <comment>IDS_8</comment>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Quincenal</source>
            <comment>IDS_18</comment>
            <translation>Quinzenal</translation>
        </message>
        <message>
            <source>Mensual</source>
            <comment>IDS_13</comment>
            <translation>Mensal</translation>
        </message>
        <message>
            <source>Referencias</source>
            <comment>IDS_31</comment>
            <translation>Referências</translation>
        </message>
        <message>
            <source>Imprimir Observaciones</source>
            <translation>Imprimir Observações</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Control de Presencia.</source>
            <comment>IDS_6</comment>
            <translation>Controlo de Presença.</translation>
        </message>
        <message>
            <source>Criterio de selección:</source>
            <comment>IDS_7</comment>
            <translation>Critério de seleção:</translation>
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
            <translation>Mês:</translation>
        </message>
        <message>
            <source>Total Mes:</source>
            <comment>IDS_17</comment>
            <translation>Total Mês:</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_33</comment>
            <translation>Referência:</translation>
        </message>
        <message>
            <source>Total Referencia:</source>
            <comment>IDS_34</comment>
            <translation>Total Referência:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObra</name>
        <message>
            <source>Obteniendo cifras de Mano de Obra... </source>
            <translation>A obter valores de Mão de Obra... </translation>
        </message>
        <message>
            <source>El proyecto actual no tiene un diagrama de Gantt asociado. </source>
            <translation>O projeto atual não tem um diagrama de Gantt associado. </translation>
        </message>
        <message>
            <source>Debe generarlo antes de poder analizar la Mano de Obra. </source>
            <translation>Deve gerá-lo antes de poder analisar a Mão de Obra. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <translation>Só pode selecionar os projetos que tenham um diagrama de Gantt associado. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Todos los capítulos. </source>
            <translation>Comparativo de Mão de Obra. Todos os capítulos. </translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra. Capítulo: </source>
            <translation>Comparativo de Mão de Obra. Capítulo: </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <translation>Não há tarefas das quais ver o detalhe de trabalhos realizados. </translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidências</translation>
        </message>
        <message>
            <source>Haga click aquí para ver o modificar incidencias y/o el estado del capítulo</source>
            <translation>Clique aqui para ver ou modificar incidências e/ou o estado do capítulo</translation>
        </message>
        <message>
            <source>Horas y Días Previstos</source>
            <translation>Horas e Dias Previstos</translation>
        </message>
        <message>
            <source>Horas y Días Empleados</source>
            <translation>Horas e Dias Utilizados</translation>
        </message>
        <message>
            <source>Tiempo Consumido</source>
            <translation>Tempo Consumido</translation>
        </message>
        <message>
            <source>Productividad e Incidencias</source>
            <translation>Produtividade e Incidências</translation>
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
            <translation>SV</translation>
        </message>
        <message>
            <source>T. Horas</source>
            <translation>T. Horas</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dias</translation>
        </message>
        <message>
            <source>% Horas</source>
            <translation>% Horas</translation>
        </message>
        <message>
            <source>% Días</source>
            <translation>% Dias</translation>
        </message>
        <message>
            <source>Finalizado?</source>
            <translation>Concluído?</translation>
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
            <translation>Velocidade de trabalho: Muito Boa (v &gt;= 85 cor verde), Boa (85 &gt; v &gt;= 75 amarelo), Deficiente (75 &gt; v vermelho)</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraFicha</name>
        <message>
            <source>Editando incidencias y estado de finalización... </source>
            <translation>A editar incidências e estado de conclusão... </translation>
        </message>
        <message>
            <source>Consultando incidencias y estado de finalización... </source>
            <translation>A consultar incidências e estado de conclusão... </translation>
        </message>
        <message>
            <source>Escriba aquí la información relacionada con las incidencias</source>
            <translation>Escreva aqui a informação relacionada com as incidências</translation>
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
            <translation>Paragem por falta de material (PFM)</translation>
        </message>
        <message>
            <source>Cambios de unidad de trabajo (CUT)</source>
            <translation>Mudanças de unidade de trabalho (CUT)</translation>
        </message>
        <message>
            <source>Esperas de asignación de trabajo (EAT)</source>
            <translation>Esperas de atribuição de trabalho (EAT)</translation>
        </message>
        <message>
            <source>Falta de suministro eléctrico (FSE)</source>
            <translation>Falta de fornecimento elétrico (FSE)</translation>
        </message>
        <message>
            <source>Paro por inclemencias del tiempo (PIT)</source>
            <translation>Paragem por mau tempo (PIT)</translation>
        </message>
        <message>
            <source>Total Horas Perdidas</source>
            <translation>Total Horas Perdidas</translation>
        </message>
        <message>
            <source>Tarea Finalizada</source>
            <translation>Tarefa Concluída</translation>
        </message>
        <message>
            <source>Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v &lt; 75).</source>
            <translation>Marcar uma tarefa como concluída dá a sua velocidade de trabalho, que diz se o rendimento da mão de obra é bom (v = 100), normal (v = 75) ou deficiente (v &lt; 75).</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Tarea no localizada. No se pueden mostrar las incidencias. </source>
            <translation>Tarefa não localizada. Não se podem mostrar as incidências. </translation>
        </message>
        <message>
            <source>No puede indicar valores negativos en ninguno de los apartados. </source>
            <translation>Não pode indicar valores negativos em nenhum dos campos. </translation>
        </message>
        <message>
            <source>No se han podido guardar las incidencias: %1</source>
            <translation>Não foi possível guardar as incidências: %1</translation>
        </message>
    </context>
    <context>
        <name>kuvo::followup::TFormSegObEvolucionObraListados</name>
        <message>
            <source>Listados de Comparativo de Mano de Obra</source>
            <translation>Listagens de Comparativo de Mão de Obra</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que deseja visualizar</translation>
        </message>
        <message>
            <source>Comparativo de Mano de Obra</source>
            <translation>Comparativo de Mão de Obra</translation>
        </message>
        <message>
            <source>Incidencias</source>
            <translation>Incidências</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Meses e dias.</translation>
        </message>
    </context>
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
        <name>kuvo::office::DataPacket</name>
        <message>
            <source>está vacío</source>
            <translation>está vazio</translation>
        </message>
        <message>
            <source>no contiene ningún elemento</source>
            <translation>não contém nenhum elemento</translation>
        </message>
        <message>
            <source>no es un paquete de datos (el elemento raíz es «%1»)</source>
            <translation>não é um pacote de dados (o elemento raiz é «%1»)</translation>
        </message>
        <message>
            <source>las filas llegan antes que la lista de campos</source>
            <translation>as linhas chegam antes da lista de campos</translation>
        </message>
        <message>
            <source>no tiene la sección METADATA con la lista de campos</source>
            <translation>não tem a secção METADATA com a lista de campos</translation>
        </message>
        <message>
            <source>El paquete de datos</source>
            <translation>O pacote de dados</translation>
        </message>
        <message>
            <source>, línea %1</source>
            <translation>, linha %1</translation>
        </message>
        <message>
            <source>un campo no tiene nombre (attrname)</source>
            <translation>um campo não tem nome (attrname)</translation>
        </message>
        <message>
            <source>la lista de campos está vacía</source>
            <translation>a lista de campos está vazia</translation>
        </message>
        <message>
            <source>fila %1, campo «%2»: «%3» no es un valor de tipo %4</source>
            <translation>linha %1, campo «%2»: «%3» não é um valor do tipo %4</translation>
        </message>
        <message>
            <source>No se encuentra el archivo «%1».</source>
            <translation>Não foi encontrado o ficheiro «%1».</translation>
        </message>
        <message>
            <source>No se puede abrir el archivo «%1»: %2.</source>
            <translation>Não é possível abrir o ficheiro «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>Não é possível escrever o ficheiro «%1»: %2.</translation>
        </message>
        <message>
            <source>una fila no está bien formada</source>
            <translation>uma linha não está bem formada</translation>
        </message>
    </context>
    <context>
        <name>kuvo::office::Workbook</name>
        <message>
            <source>El libro «%1» tiene más de %2 celdas: no se puede leer.</source>
            <translation>O livro «%1» tem mais de %2 células: não pode ser lido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::GeneracionPlan</name>
        <message>
            <source>Duración mínima de la OBRA</source>
            <translation>Duração mínima da OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <translation>Duração prevista da OBRA</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <translation>Duração máxima da OBRA</translation>
        </message>
        <message>
            <source>Debe indicar un nº de obreros o un nº de días y calcular la planificación</source>
            <translation>Deve indicar um nº de operários ou um nº de dias e calcular o planeamento</translation>
        </message>
        <message>
            <source>antes de visualizar el gráfico de las tareas a realizar. </source>
            <translation>antes de visualizar o gráfico das tarefas a realizar. </translation>
        </message>
        <message>
            <source>Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? </source>
            <translation>Já existe um diagrama de gantt deste projeto. Quer gerá-lo de novo? </translation>
        </message>
        <message>
            <source>Generando diagrama de Gantt...</source>
            <translation>A gerar diagrama de Gantt...</translation>
        </message>
        <message>
            <source>No se ha podido generar el planning; el planning anterior se conserva.</source>
            <translation>Não foi possível gerar o planeamento; o planeamento anterior mantém-se.</translation>
        </message>
        <message>
            <source>El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos filas (capítulos o unidades de obra) y genérelo de nuevo.</source>
            <translation>O planeamento precisaria de %1 tarefas e um planeamento admite no máximo %2. Mostre um nível com menos linhas (capítulos ou unidades de obra) e gere-o de novo.</translation>
        </message>
        <message>
            <source>Este capítulo no está contemplado. </source>
            <translation>Este capítulo não está contemplado. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormDesplazarCapUObra</name>
        <message>
            <source>Nueva fecha de inicio de capítulo o unidad de obra</source>
            <translation>Nova data de início de capítulo ou unidade de obra</translation>
        </message>
        <message>
            <source>Seleccione una nueva fecha de inicio </source>
            <translation>Selecione uma nova data de início </translation>
        </message>
        <message>
            <source>Nueva fecha de inicio:</source>
            <translation>Nova data de início:</translation>
        </message>
        <message>
            <source>Desplazar todos los capítulos con fecha de inicio igual o mayor</source>
            <translation>Deslocar todos os capítulos com data de início igual ou posterior</translation>
        </message>
        <message>
            <source>Con esta opción, el proceso recalculará también la fecha de inicio de</source>
            <translation>Com esta opção, o processo recalculará também a data de início de</translation>
        </message>
        <message>
            <source>todas las tareas posteriores a la que se le aplica el cambio de fecha.</source>
            <translation>todas as tarefas posteriores àquela a que se aplica a mudança de data.</translation>
        </message>
        <message>
            <source>NO desplazar los capítulos con fecha de inicio igual o mayor</source>
            <translation>NÃO deslocar os capítulos com data de início igual ou posterior</translation>
        </message>
        <message>
            <source>Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que</source>
            <translation>Só será alterada a data de início do capítulo ou unidade de obra que</translation>
        </message>
        <message>
            <source>ha seleccionado.</source>
            <translation>selecionou.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>As linhas de duração são modificadas automaticamente. Não as pode modificar manualmente. </translation>
        </message>
        <message>
            <source>ID: </source>
            <translation>ID: </translation>
        </message>
        <message>
            <source>Inicio: </source>
            <comment>IDS_90</comment>
            <translation>Início: </translation>
        </message>
        <message>
            <source>Final: </source>
            <comment>IDS_92</comment>
            <translation>Fim: </translation>
        </message>
        <message>
            <source>Diagrama de Gantt</source>
            <comment>IDS_60</comment>
            <translation>Diagrama de Gantt</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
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
            <translation>Alterar a data de início do projeto</translation>
        </message>
        <message>
            <source>Desplazar en el tiempo un capítulo completo</source>
            <translation>Deslocar no tempo um capítulo completo</translation>
        </message>
        <message>
            <source>Ver solamente el capitulo seleccionado</source>
            <translation>Ver apenas o capítulo selecionado</translation>
        </message>
        <message>
            <source>Mostrar información de recursos humanos</source>
            <translation>Mostrar informação de recursos humanos</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Ver detalle de los trabajos realizados</source>
            <translation>Ver detalhe dos trabalhos realizados</translation>
        </message>
        <message>
            <source>Personalizar la escala temporal de visualización del diagrama de Gantt</source>
            <translation>Personalizar a escala temporal de visualização do diagrama de Gantt</translation>
        </message>
        <message>
            <source>Definida por el usuario.</source>
            <translation>Definida pelo utilizador.</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_61</comment>
            <translation>Projeto: </translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_54</comment>
            <translation>Presença Ano %1 Horas = %2 Horas x 365 Dias Naturais</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_55</comment>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>El nº de proyecto no puede ser cero.</source>
            <comment>IDS_57</comment>
            <translation>O nº de projeto não pode ser zero.</translation>
        </message>
        <message>
            <source>Duración máxima de la OBRA</source>
            <comment>IDS_98</comment>
            <translation>Duração máxima da OBRA</translation>
        </message>
        <message>
            <source>Duración prevista de la OBRA</source>
            <comment>IDS_97</comment>
            <translation>Duração prevista da OBRA</translation>
        </message>
        <message>
            <source>Duración mínima de la OBRA</source>
            <comment>IDS_96</comment>
            <translation>Duração mínima da OBRA</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Dias prev.</source>
            <translation>Dias prev.</translation>
        </message>
        <message>
            <source>Inicio</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Fim</translation>
        </message>
        <message>
            <source>Dias reales</source>
            <translation>Dias reais</translation>
        </message>
        <message>
            <source>El filtrado puede hacerse sólo sobre tareas con desglose asociado.</source>
            <comment>IDS_212</comment>
            <translation>A filtragem só pode ser feita sobre tarefas com desagregação associada.</translation>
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
            <translation>Nº Aj</translation>
        </message>
        <message>
            <source>Nº Pe</source>
            <translation>Nº Se</translation>
        </message>
        <message>
            <source>La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.</source>
            <comment>IDS_176</comment>
            <translation>A tarefa selecionada pode ser deslocada diretamente sobre o gráfico ou a lista de dados.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. </source>
            <comment>IDS_242</comment>
            <translation>Só pode selecionar os projetos que tenham um diagrama de Gantt associado. </translation>
        </message>
        <message>
            <source>No hay tareas de las cuales ver el detalle de trabajos realizados. </source>
            <comment>IDS_156</comment>
            <translation>Não há tarefas das quais ver o detalhe de trabalhos realizados. </translation>
        </message>
        <message>
            <source>La fecha final debe ser superior a la inicial. </source>
            <comment>IDS_120</comment>
            <translation>A data final deve ser posterior à inicial. </translation>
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
            <translation>Selecione a data inicial da Unidade de Obra</translation>
        </message>
        <message>
            <source>Seleccione la fecha inicial del Capítulo</source>
            <comment>IDS_180</comment>
            <translation>Selecione a data inicial do Capítulo</translation>
        </message>
        <message>
            <source>Nueva fecha de inicio de proyecto. </source>
            <comment>IDS_169</comment>
            <translation>Nova data de início de projeto. </translation>
        </message>
        <message>
            <source>, </source>
            <comment>IDS_165</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>Ver detalle de trabajos realizados...</source>
            <translation>Ver detalhe de trabalhos realizados...</translation>
        </message>
        <message>
            <source>Sólo lectura: el diagrama está en uso en otro puesto.</source>
            <translation>Só leitura: o diagrama está em uso noutro posto.</translation>
        </message>
        <message>
            <source>Sólo lectura: con la vista «%1» no se pueden modificar las tareas.</source>
            <translation>Só leitura: com a vista «%1» não se podem modificar as tarefas.</translation>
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
            <translation>Selecione a escala temporal pretendida</translation>
        </message>
        <message>
            <source>Mostrar por:</source>
            <translation>Mostrar por:</translation>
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
            <translation>Dias</translation>
        </message>
        <message>
            <source>Horas</source>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Impressora</translation>
        </message>
        <message>
            <source>Copias</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>Intervalo de páginas</source>
            <translation>Intervalo de páginas</translation>
        </message>
        <message>
            <source>Número de páginas</source>
            <translation>Número de páginas</translation>
        </message>
        <message>
            <source>&amp;Propiedades</source>
            <translation>&amp;Propriedades</translation>
        </message>
        <message>
            <source>Propiedades</source>
            <translation>Propriedades</translation>
        </message>
        <message>
            <source>Número de copias:</source>
            <translation>Número de cópias:</translation>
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
            <translation>Páginas:</translation>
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
            <translation>Na largura:</translation>
        </message>
        <message>
            <source>A lo alto:</source>
            <translation>Na altura:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Vista previa...</source>
            <translation>Pré-visualização...</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El intervalo de páginas no es válido: indique páginas de la 1 a la %1, como 1-3, 5.</source>
            <translation>O intervalo de páginas não é válido: indique páginas da 1 à %1, como 1-3, 5.</translation>
        </message>
        <message>
            <source>Preparando listado...</source>
            <comment>IDS_0</comment>
            <translation>A preparar a listagem...</translation>
        </message>
        <message>
            <source>No se ha podido imprimir: %1</source>
            <translation>Não foi possível imprimir: %1</translation>
        </message>
        <message>
            <source>Fichero PDF</source>
            <translation>Ficheiro PDF</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Guardar como</translation>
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
            <translation>Fichas de Presença dos Trabalhos Realizados...</translation>
        </message>
        <message>
            <source>Horas Empleadas</source>
            <translation>Horas Utilizadas</translation>
        </message>
        <message>
            <source>Fichas de presencia de los trabajos realizados</source>
            <translation>Fichas de presença dos trabalhos realizados</translation>
        </message>
        <message>
            <source>Comparativa de los tiempos previstos y reales</source>
            <translation>Comparação dos tempos previstos e reais</translation>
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
            <translation>Desvio</translation>
        </message>
        <message>
            <source>Fecha Inicio:</source>
            <translation>Data Início:</translation>
        </message>
        <message>
            <source>Fecha Final:</source>
            <translation>Data Final:</translation>
        </message>
        <message>
            <source>TOTAL DÍAS:</source>
            <translation>TOTAL DIAS:</translation>
        </message>
        <message>
            <source>Horas Totales de Operario:</source>
            <translation>Horas Totais de Operário:</translation>
        </message>
        <message>
            <source>Horas Totales de Ayudante:</source>
            <translation>Horas Totais de Ajudante:</translation>
        </message>
        <message>
            <source>Horas Totales de Peón:</source>
            <translation>Horas Totais de Servente:</translation>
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
            <translation>Horas de Operário</translation>
        </message>
        <message>
            <source>Horas de Ayudante</source>
            <translation>Horas de Ajudante</translation>
        </message>
        <message>
            <source>Horas de Peón</source>
            <translation>Horas de Servente</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Obrero</source>
            <translation>Trabalhador</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source> días</source>
            <comment>IDS_1</comment>
            <translation> dias</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TFormTipoPlanificacion</name>
        <message>
            <source>Planificar</source>
            <translation>Planear</translation>
        </message>
        <message>
            <source>Fecha de Inicio de Proyecto:</source>
            <translation>Data de Início do Projeto:</translation>
        </message>
        <message>
            <source>Planificación Automática</source>
            <translation>Planeamento Automático</translation>
        </message>
        <message>
            <source>Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo predecesor, según el orden habitual de ejecución de la obra.</source>
            <translation>Cada capítulo começa quando decorreu a parte indicada do seu capítulo predecessor, segundo a ordem habitual de execução da obra.</translation>
        </message>
        <message>
            <source>Planificación Lineal</source>
            <translation>Planeamento Linear</translation>
        </message>
        <message>
            <source>Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto.</source>
            <translation>Os capítulos executam-se um após outro, pela ordem do orçamento.</translation>
        </message>
        <message>
            <source>Planificación Manual</source>
            <translation>Planeamento Manual</translation>
        </message>
        <message>
            <source>Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el diagrama de Gantt.</source>
            <translation>Todos os capítulos começam no dia de início do projeto; depois ajustam-se no diagrama de Gantt.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Selecione o tipo de planeamento pretendido</translation>
        </message>
        <message>
            <source>Capítulo USUARIO</source>
            <translation>Capítulo UTILIZADOR</translation>
        </message>
        <message>
            <source>Capítulo KUVO</source>
            <translation>Capítulo KUVO</translation>
        </message>
        <message>
            <source>&lt;Seleccione el capítulo KUVO asociado&gt;</source>
            <comment>IDS_0</comment>
            <translation>&lt;Selecione o capítulo KUVO associado&gt;</translation>
        </message>
        <message>
            <source>Debe indicar la relación para todos los capítulos. </source>
            <comment>IDS_1</comment>
            <translation>Deve indicar a relação para todos os capítulos. </translation>
        </message>
        <message>
            <source>Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos seleccionar esta opción.</source>
            <translation>Com esta opção, o KUVO fará o planeamento automaticamente com base num sistema de prioridades e precedências preestabelecidas entre capítulos. Se tiver a possibilidade de aumentar o quadro de operários, em função das sobreposições dos diferentes trabalhos a realizar, recomendamos que selecione esta opção.</translation>
        </message>
        <message>
            <source>Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la nomenclatura propia de KUVO.</source>
            <translation>Para executar este tipo de planeamento é necessário associar cada capítulo definido por si à nomenclatura própria do KUVO.</translation>
        </message>
        <message>
            <source>Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la opción recomendada.</source>
            <translation>Se o projeto for realizado sem possibilidade de variações do quadro de pessoal, esta é a opção recomendada.</translation>
        </message>
        <message>
            <source>Si quiere establecer el orden de ejecución de las tareas personalmente, puede realizarlo mediante esta opción.</source>
            <translation>Se quiser estabelecer pessoalmente a ordem de execução das tarefas, pode fazê-lo com esta opção.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TSelectPreuMobraForm</name>
        <message>
            <source>Precios de Mano de Obra</source>
            <translation>Preços de Mão de Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduza aqui a informação para o cálculo do preço hora custo do projeto.</translation>
        </message>
        <message>
            <source>Precio Hora Operario</source>
            <translation>Preço Hora Operário</translation>
        </message>
        <message>
            <source>Precio Hora Ayudante</source>
            <translation>Preço Hora Ajudante</translation>
        </message>
        <message>
            <source>Precio Hora Peón</source>
            <translation>Preço Hora Servente</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>El precio por hora no puede ser negativo.</source>
            <translation>O preço por hora não pode ser negativo.</translation>
        </message>
        <message>
            <source>Si no introduce precios para cada tipo de obrero, Kuvo NO podrá </source>
            <translation>Se não introduzir preços para cada tipo de operário, o Kuvo NÃO poderá </translation>
        </message>
        <message>
            <source>calcular valores estimativos de la planificación.</source>
            <translation>calcular valores estimativos do planeamento.</translation>
        </message>
        <message>
            <source>¿Quiere utilizar estos precios?</source>
            <translation>Quer utilizar estes preços?</translation>
        </message>
        <message>
            <source>No se han podido pasar los precios a las líneas del presupuesto; el presupuesto no ha cambiado.</source>
            <translation>Não foi possível passar os preços às linhas do orçamento; o orçamento não mudou.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanificacion</name>
        <message>
            <source>Planificación, Recursos Humanos y Contratación</source>
            <translation>Planeamento, Recursos Humanos e Contratação</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>Activar / Desactivar Filtro</source>
            <translation>Ativar / Desativar Filtro</translation>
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
            <translation>Gerar Planeamento</translation>
        </message>
        <message>
            <source>Genera y muestra en pantalla el gráfico de planificación asociado</source>
            <translation>Gera e mostra no ecrã o gráfico de planeamento associado</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Tiempo en </source>
            <comment>IDS_97</comment>
            <translation>Tempo em </translation>
        </message>
        <message>
            <source>Días Corregidos a Velocidad 75 y 100</source>
            <translation>Dias Corrigidos à Velocidade 75 e 100</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 75</source>
            <translation>Nº Operários Velocidade 75</translation>
        </message>
        <message>
            <source>Nº Obreros Velocidad 100</source>
            <translation>Nº Operários Velocidade 100</translation>
        </message>
        <message>
            <source>Nº</source>
            <translation>Nº</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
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
            <translation>Planeamento</translation>
        </message>
        <message>
            <source>Planificar por Categorías</source>
            <translation>Planear por Categorias</translation>
        </message>
        <message>
            <source>Planificar por nº Obreros:</source>
            <translation>Planear por nº Operários:</translation>
        </message>
        <message>
            <source>Planificar por Días:</source>
            <translation>Planear por Dias:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Calcular por Categoria</source>
            <translation>Calcular por Categoria</translation>
        </message>
        <message>
            <source>Calcular por Nº de Obreros</source>
            <translation>Calcular por Nº de Operários</translation>
        </message>
        <message>
            <source>Calcular por Total Días</source>
            <translation>Calcular por Total de Dias</translation>
        </message>
        <message>
            <source>Contratación de Obreros según la Velocidad de Trabajo</source>
            <translation>Contratação de Operários segundo a Velocidade de Trabalho</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 75</source>
            <translation>Nº de operários Vel. 75</translation>
        </message>
        <message>
            <source>Nº de obreros Vel. 100</source>
            <translation>Nº de operários Vel. 100</translation>
        </message>
        <message>
            <source>Días V75 / V100</source>
            <translation>Dias V75 / V100</translation>
        </message>
        <message>
            <source>Mostrando Planificación...</source>
            <comment>IDS_98</comment>
            <translation>A mostrar Planeamento...</translation>
        </message>
        <message>
            <source>Días proyecto: %1</source>
            <translation>Dias do projeto: %1</translation>
        </message>
        <message>
            <source>Presencia Año %1 Horas = %2 Horas x 365 Días Naturales</source>
            <comment>IDS_0</comment>
            <translation>Presença Ano %1 Horas = %2 Horas x 365 Dias Naturais</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <comment>IDS_332</comment>
            <translation type="vanished">Orçamento: %1 Operações</translation>
        </message>
        <message>
            <source>Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad </source>
            <comment>IDS_456</comment>
            <translation>Os tempos concedidos (T.M.L.) à velocidade 75 e ótimos à velocidade </translation>
        </message>
        <message>
            <source>100 se han establecido según el método BEDAUX (Horas centesimal).</source>
            <comment>IDS_457</comment>
            <translation>100 foram estabelecidos segundo o método BEDAUX (Horas centesimais).</translation>
        </message>
        <message>
            <source>Imprimir Planificación</source>
            <comment>IDS_445</comment>
            <translation>Imprimir Planeamento</translation>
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
            <translation>Planeamento</translation>
        </message>
        <message>
            <source>       Días Corregidos a Velocidad 75 y 100</source>
            <comment>IDS_413</comment>
            <translation>       Dias Corrigidos à Velocidade 75 e 100</translation>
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
            <translation>          Nº Operários Velocidade 75</translation>
        </message>
        <message>
            <source>         Nº Obreros Velocidad 100</source>
            <comment>IDS_366</comment>
            <translation>         Nº Operários Velocidade 100</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>IDS_359</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.</source>
            <translation>Não foi possível calcular as equipas; o orçamento não mudou.</translation>
        </message>
        <message>
            <source>Plantilla </source>
            <comment>IDS_451</comment>
            <translation>Pessoal </translation>
        </message>
    </context>
    <context>
        <name>kuvo::planning::TVistaPlanigRapidForm</name>
        <message>
            <source>Precios/Hora Obreros</source>
            <translation>Preços/Hora Operários</translation>
        </message>
        <message>
            <source>T.M.L. = Tiempo Mas Largo</source>
            <translation>T.M.L. = Tempo Mais Longo</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DesgloseKuvo</name>
        <message>
            <source>Operario</source>
            <translation>Oficial</translation>
        </message>
        <message>
            <source>Ayudante</source>
            <translation>Ajudante</translation>
        </message>
        <message>
            <source>Peón</source>
            <translation>Servente</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::DialogoBuscar</name>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Mão de Obra de Utilizador</translation>
        </message>
        <message>
            <source>Mano de Obra KUVO</source>
            <translation>Mão de Obra KUVO</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::FuentesMateriales</name>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materiais de Utilizador</translation>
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
            <translation>O número «%1» não se pode ler; conta 0.</translation>
        </message>
        <message>
            <source>El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0.</source>
            <translation>O conceito não está definido (~C); as suas linhas ficam com preço 0 e tipo 0.</translation>
        </message>
        <message>
            <source>Concepto sin código: no se importa.</source>
            <translation>Conceito sem código: não é importado.</translation>
        </message>
        <message>
            <source>Los conceptos de tipo 4 y 5 se importan sin clasificar.</source>
            <translation>Os conceitos de tipo 4 e 5 são importados sem classificar.</translation>
        </message>
        <message>
            <source>Concepto repetido: sustituye al de la línea %1.</source>
            <translation>Conceito repetido: substitui o da linha %1.</translation>
        </message>
        <message>
            <source>El concepto ya está en el capítulo %1; se queda en él.</source>
            <translation type="vanished">O conceito já está no capítulo %1; fica nele.</translation>
        </message>
        <message>
            <source>Definición paramétrica sin código de familia: no se guarda.</source>
            <translation>Definição paramétrica sem código de família: não é guardada.</translation>
        </message>
        <message>
            <source>El fichero «%1» lleva una ruta: no se copia.</source>
            <translation>O ficheiro «%1» tem um caminho: não é copiado.</translation>
        </message>
        <message>
            <source>El fichero «%1» no está junto al fichero importado.</source>
            <translation>O ficheiro «%1» não está junto ao ficheiro importado.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con el rendimiento de la descomposición (%2).</source>
            <translation type="vanished">A medição (%1) não coincide com o rendimento da decomposição (%2).</translation>
        </message>
        <message>
            <source>La medición no corresponde a ninguna línea de la descomposición de %1.</source>
            <translation>A medição não corresponde a nenhuma linha da decomposição de %1.</translation>
        </message>
        <message>
            <source>Descomposición cíclica (%1): la línea de %2 no se importa.</source>
            <translation>Decomposição cíclica (%1): a linha de %2 não é importada.</translation>
        </message>
        <message>
            <source>No se puede copiar «%1» en %2.</source>
            <translation>Não é possível copiar «%1» para %2.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V.</source>
            <translation>O ficheiro não começa por um registo ~V.</translation>
        </message>
        <message>
            <source>El código sin «#» sería el de otro concepto: se conserva «%1».</source>
            <translation>O código sem «#» seria o de outro conceito: mantém-se «%1».</translation>
        </message>
        <message>
            <source>Registros ~%1 omitidos: %2.</source>
            <translation>Registos ~%1 omitidos: %2.</translation>
        </message>
        <message>
            <source>El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero.</source>
            <translation>O ficheiro não tem conceito raiz (##): a base toma-o do nome do ficheiro.</translation>
        </message>
        <message>
            <source>El fichero pasa de 512 MB: no se importa.</source>
            <translation>O ficheiro excede 512 MB: não é importado.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero %1: %2</source>
            <translation>Não é possível abrir o ficheiro %1: %2</translation>
        </message>
        <message>
            <source>El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto no tiene texto, y cortado en el resumen.</source>
            <translation>O resumo ultrapassa %1 caracteres: é guardado inteiro na descrição quando o conceito não tem texto, e cortado no resumo.</translation>
        </message>
        <message>
            <source>La descomposición se repite: sustituye a la de la línea %1.</source>
            <translation>A decomposição repete-se: substitui a da linha %1.</translation>
        </message>
        <message>
            <source>El texto se repite: sustituye al de la línea %1.</source>
            <translation>O texto repete-se: substitui o da linha %1.</translation>
        </message>
        <message>
            <source>El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.</source>
            <translation>O caderno de encargos dá secções em ficheiros RTF ou HTML (%1), que não são importados.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace que sale de ella): no se copia.</source>
            <translation>«%1» não é um ficheiro normal da pasta do ficheiro importado (ou é uma ligação que sai dela): não é copiado.</translation>
        </message>
        <message>
            <source>La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).</source>
            <translation>A medição (%1) não coincide com a quantidade da decomposição de %2 (%3).</translation>
        </message>
        <message>
            <source>Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.</source>
            <translation>Importados %1 conceitos (%2 capítulos, %3 sem classificação, %4 de mão de obra, %5 de maquinaria e %6 de materiais), %7 decomposições com %8 linhas, %9 textos e %10 ficheiros copiados; %11 incidências.</translation>
        </message>
        <message>
            <source>«%1» no es un fichero normal: no se importa.</source>
            <translation>«%1» não é um ficheiro normal: não é importado.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::LectorBc3</name>
        <message>
            <source>El fichero ocupa más de %1 MB; no se importa.</source>
            <translation>O ficheiro ocupa mais de %1 MB; não é importado.</translation>
        </message>
        <message>
            <source>El fichero no empieza por un registro ~V: no es un fichero FIEBDC-3.</source>
            <translation type="vanished">O ficheiro não começa por um registo ~V: não é um ficheiro FIEBDC-3.</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», que el formato no prevé (850, 437 o ANSI); se lee como UTF-8.</source>
            <translation>O ficheiro declara o conjunto de carateres «%1», que o formato não prevê (850, 437 ou ANSI); é lido como UTF-8.</translation>
        </message>
        <message>
            <source>El juego de caracteres «%1» no se admite: ha de ser 850, 437 o ANSI.</source>
            <translation>O conjunto de carateres «%1» não é admitido: tem de ser 850, 437 ou ANSI.</translation>
        </message>
        <message>
            <source>El fichero termina dentro de un registro: está cortado y no se importa.</source>
            <translation>O ficheiro termina dentro de um registo: está cortado e não é importado.</translation>
        </message>
        <message>
            <source>Desde aquí hay bytes que no son UTF-8 válido; esos caracteres se muestran como «�».</source>
            <translation>A partir daqui há bytes que não são UTF-8 válido; esses carateres são mostrados como «�».</translation>
        </message>
        <message>
            <source>El fichero declara el juego de caracteres «%1», pero está escrito en UTF-8; se lee como UTF-8.</source>
            <translation>O ficheiro declara o conjunto de carateres «%1», mas está escrito em UTF-8; é lido como UTF-8.</translation>
        </message>
        <message>
            <source>Desde aquí hay texto que parece UTF-8, pero el resto del fichero no lo es; se lee como %1 y esos caracteres pueden verse mal.</source>
            <translation>A partir daqui há texto que parece UTF-8, mas o resto do ficheiro não o é; é lido como %1 e esses carateres podem aparecer mal.</translation>
        </message>
        <message>
            <source>Hay un «~» que no va seguido de la letra de un registro; se salta hasta el siguiente registro.</source>
            <translation>Há um «~» que não é seguido da letra de um registo; é saltado até ao registo seguinte.</translation>
        </message>
        <message>
            <source>Al registro ~%1 le falta el separador «|» tras su letra; no se lee.</source>
            <translation>Ao registo ~%1 falta o separador «|» após a sua letra; não é lido.</translation>
        </message>
        <message>
            <source>El registro ~%1 no tiene campos; no se lee.</source>
            <translation>O registo ~%1 não tem campos; não é lido.</translation>
        </message>
        <message>
            <source>El registro ~%1 no termina en «|»; lo que sigue a su último «|» no se lee.</source>
            <translation>O registo ~%1 não termina em «|»; o que se segue ao seu último «|» não é lido.</translation>
        </message>
        <message>
            <source>y %1 más como «%2»</source>
            <translation>e mais %1 como «%2»</translation>
        </message>
        <message>
            <source>El fichero no tiene registro ~V: no es un fichero FIEBDC-3.</source>
            <translation>O ficheiro não tem registo ~V: não é um ficheiro FIEBDC-3.</translation>
        </message>
        <message>
            <source>Se saltan los %1 bytes que preceden al registro ~V.</source>
            <translation>São saltados os %1 bytes que precedem o registo ~V.</translation>
        </message>
        <message>
            <source>El registro ~%1 lleva %2 bytes nulos (NUL); se quitan.</source>
            <translation>O registo ~%1 contém %2 bytes nulos (NUL); são retirados.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::Materiales</name>
        <message>
            <source>Debe indicar la familia del material.</source>
            <translation>Deve indicar a família do material.</translation>
        </message>
        <message>
            <source>La familia %1 no tiene más códigos libres: no se puede añadir el material.</source>
            <translation>A família %1 não tem mais códigos livres: não é possível adicionar o material.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para una familia nueva.</source>
            <translation>Não restam códigos livres para uma família nova.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo.</source>
            <translation>Não foi possível guardar o material: outros utilizadores ocuparam todas as novas chaves. Volte a tentar.</translation>
        </message>
        <message>
            <source>No se ha podido crear la familia: otros usuarios han ocupado cada nuevo código. Vuelva a intentarlo.</source>
            <translation>Não foi possível criar a família: outros utilizadores ocuparam todos os novos códigos. Volte a tentar.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::MenuMateriales</name>
        <message>
            <source>Contraer Todo el Árbol</source>
            <translation>Recolher Toda a Árvore</translation>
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
            <translation>Guardar Material de Utilizador</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el material seleccionado?</source>
            <translation>Confirma que deseja eliminar o material selecionado?</translation>
        </message>
        <message>
            <source>Esta familia contiene materiales. No se puede eliminar.</source>
            <translation>Esta família contém materiais. Não pode ser eliminada.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirma que deseja eliminar a família selecionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Deve introduzir uma descrição de família</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción</source>
            <translation>Já existe uma família com esta descrição</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Família não localizada.</translation>
        </message>
        <message>
            <source>Material Guardado en la Base de Materiales de Usuario.</source>
            <translation>Material guardado na Base de Materiais de Utilizador.</translation>
        </message>
        <message>
            <source>No se ha podido guardar el material en la Base de Materiales de Usuario.</source>
            <translation>Não foi possível guardar o material na Base de Materiais de Utilizador.</translation>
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
            <translation>Número de parâmetros incorreto na função ROUND</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATAN2</source>
            <translation>Número de parâmetros incorreto na função ATAN2</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función ATOF</source>
            <translation>Número de parâmetros incorreto na função ATOF</translation>
        </message>
        <message>
            <source>Número de parámetros incorrecto en la función FTOA</source>
            <translation>Número de parâmetros incorreto na função FTOA</translation>
        </message>
        <message>
            <source>Error en función. Falta paréntesis.</source>
            <translation>Erro na função. Falta parêntese.</translation>
        </message>
        <message>
            <source>Error en primer operando.</source>
            <translation>Erro no primeiro operando.</translation>
        </message>
        <message>
            <source>Error en Potenciación.</source>
            <translation>Erro na potenciação.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Error de expresión.</source>
            <translation>Erro de expressão.</translation>
        </message>
        <message>
            <source>Variable no definida.</source>
            <translation>Variável não definida.</translation>
        </message>
        <message>
            <source>Error evaluando fórmula.</source>
            <translation>Erro ao avaliar a fórmula.</translation>
        </message>
        <message>
            <source>División por cero.</source>
            <translation>Divisão por zero.</translation>
        </message>
        <message>
            <source>Operación de coma flotante no válida.</source>
            <translation>Operação de vírgula flutuante inválida.</translation>
        </message>
        <message>
            <source>Desbordamiento en operación de coma flotante.</source>
            <translation>Transbordo em operação de vírgula flutuante.</translation>
        </message>
        <message>
            <source>«%1» no es un número de opción.</source>
            <translation>«%1» não é um número de opção.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMOBuscar</name>
        <message>
            <source>Seleccione la mano de obra que desee con doble clic.</source>
            <translation>Selecione a mão de obra que desejar com duplo clique.</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>No se ha encontrado mano de obra con el texto introducido.</source>
            <translation>Não foi encontrada mão de obra com o texto introduzido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormArbolMatBuscar</name>
        <message>
            <source>Seleccione el material que desee con doble clic.</source>
            <translation>Selecione o material que desejar com duplo clique.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>No se ha encontrado ningún material con el texto introducido.</source>
            <translation>Não foi encontrado nenhum material com o texto introduzido.</translation>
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
            <translation>Mão de Obra</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Unidad</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <source>Descripción del material</source>
            <translation>Descrição do material</translation>
        </message>
        <message>
            <source>% Cob.</source>
            <translation>% Cob.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Descripción de la mano de obra</source>
            <translation>Descrição da mão de obra</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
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
            <translation>Listagens de Materiais</translation>
        </message>
        <message>
            <source>Materiales de la Familia Seleccionada</source>
            <translation>Materiais da Família Selecionada</translation>
        </message>
        <message>
            <source>Todos los Materiales Clasificados por Familias</source>
            <translation>Todos os Materiais Classificados por Famílias</translation>
        </message>
        <message>
            <source>Listados de Mano de Obra</source>
            <translation>Listagens de Mão de Obra</translation>
        </message>
        <message>
            <source>Mano de Obra de la Familia Seleccionada</source>
            <translation>Mão de Obra da Família Selecionada</translation>
        </message>
        <message>
            <source>Toda la Mano de Obra Clasificada por Familias</source>
            <translation>Toda a Mão de Obra Classificada por Famílias</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que pretende visualizar</translation>
        </message>
        <message>
            <source>Familia :</source>
            <translation>Família :</translation>
        </message>
        <message>
            <source>Agrupados por Familia</source>
            <translation>Agrupados por Família</translation>
        </message>
        <message>
            <source>Preparando el listado...</source>
            <translation>A preparar a listagem...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormMOListados</name>
        <message>
            <source>Mano de Obra de Usuario</source>
            <translation>Mão de Obra de Utilizador</translation>
        </message>
        <message>
            <source>Mano de Obra de</source>
            <translation>Mão de Obra de</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de Usuario</source>
            <translation>Listagem de Mão de Obra de Utilizador</translation>
        </message>
        <message>
            <source>Listado de Mano de Obra de</source>
            <translation>Listagem de Mão de Obra de</translation>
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
            <translation>% Desc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Desc2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Ampliar Imagen</source>
            <translation>Ampliar imagem</translation>
        </message>
        <message>
            <source>Añadir nueva referencia de proveedor</source>
            <translation>Adicionar nova referência de fornecedor</translation>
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
            <translation>A criar novas fichas de material... </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Debe indicar la familia a la que pertenece el material. </source>
            <translation>Deve indicar a família a que pertence o material. </translation>
        </message>
        <message>
            <source>Debe indicar los datos de referencia, proveedor y descripción. </source>
            <translation>Deve indicar os dados de referência, fornecedor e descrição. </translation>
        </message>
        <message>
            <source>Editando ficha de material... </source>
            <translation>A editar ficha de material... </translation>
        </message>
        <message>
            <source>El material se ha guardado, pero su imagen no se ha podido escribir: %1</source>
            <translation>O material foi guardado, mas a sua imagem não pôde ser escrita: %1</translation>
        </message>
        <message>
            <source>El precio debe ser superior a cero. </source>
            <translation>O preço deve ser superior a zero. </translation>
        </message>
        <message>
            <source>El valor del precio debe ser mayor o igual a cero. </source>
            <translation>O valor do preço deve ser maior ou igual a zero. </translation>
        </message>
        <message>
            <source>Eliminar la referencia de proveedor seleccionada</source>
            <translation>Eliminar a referência de fornecedor selecionada</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Família</translation>
        </message>
        <message>
            <source>Ficha de Material</source>
            <translation>Ficha de Material</translation>
        </message>
        <message>
            <source>Ficha de material creada</source>
            <translation>Ficha de material criada</translation>
        </message>
        <message>
            <source>Haga doble clic para asignar una imagen</source>
            <translation>Faça duplo clique para atribuir uma imagem</translation>
        </message>
        <message>
            <source>Imagen JPG (*.jpg)</source>
            <translation>Imagem JPG (*.jpg)</translation>
        </message>
        <message>
            <source>Información de la ficha de material</source>
            <translation>Informação da ficha de material</translation>
        </message>
        <message>
            <source>Introduzca los datos de la ficha de material.</source>
            <translation>Introduza os dados da ficha de material.</translation>
        </message>
        <message>
            <source>La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o </source>
            <translation>A referência que tenta eliminar foi utilizada em alguma encomenda, receção ou </translation>
        </message>
        <message>
            <source>Lista de referencias de proveedor</source>
            <translation>Lista de referências de fornecedor</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segundo o fornecedor</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Modificar la referencia de proveedor seleccionada</source>
            <translation>Modificar a referência de fornecedor selecionada</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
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
            <translation>movimento de armazém. Não a pode eliminar. </translation>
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
            <translation>Tipo de material a selecionar:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>% C.</source>
            <translation>% C.</translation>
        </message>
        <message>
            <source> materiales seleccionados</source>
            <translation> materiais selecionados</translation>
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
            <translation>Listagem de Materiais Kuvo</translation>
        </message>
        <message>
            <source>Materiales de Usuario</source>
            <translation>Materiais de Utilizador</translation>
        </message>
        <message>
            <source>Listado de Materiales de Usuario</source>
            <translation>Listagem de Materiais de Utilizador</translation>
        </message>
        <message>
            <source>Materiales de</source>
            <translation>Materiais de</translation>
        </message>
        <message>
            <source>Listado de Materiales de</source>
            <translation>Listagem de Materiais de</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFormSeleccionFamilia</name>
        <message>
            <source>Selección de Familia</source>
            <translation>Seleção de Família</translation>
        </message>
        <message>
            <source>Mostrar familias que contengan la palabra...</source>
            <translation>Mostrar as famílias que contenham a palavra...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Seleccione la familia que desee</source>
            <translation>Selecione a família que desejar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Familia</source>
            <translation>Família</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarBDFIEBDCDM</name>
        <message>
            <source>Base de datos de usuario</source>
            <translation>Base de dados do utilizador</translation>
        </message>
        <message>
            <source>DESCOMPUESTOS</source>
            <translation>COMPOSIÇÕES</translation>
        </message>
        <message>
            <source>MANO DE OBRA</source>
            <translation>MÃO DE OBRA</translation>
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
            <translation>Capítulo sem descrição</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmImportarFIEBDC</name>
        <message>
            <source>Importación de Bases de Datos (.bc3)</source>
            <translation>Importação de Bases de Dados (.bc3)</translation>
        </message>
        <message>
            <source>Importación de Bases de Datos en Formato (.bc3)</source>
            <translation>Importação de Bases de Dados em Formato (.bc3)</translation>
        </message>
        <message>
            <source>Bases de Datos Importadas</source>
            <translation>Bases de Dados Importadas</translation>
        </message>
        <message>
            <source>Importar Base de Datos</source>
            <translation>Importar Base de Dados</translation>
        </message>
        <message>
            <source>Eliminar Base de Datos</source>
            <translation>Eliminar Base de Dados</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Bases de datos FIEBDC (*.bc3)</source>
            <translation>Bases de dados FIEBDC (*.bc3)</translation>
        </message>
        <message>
            <source>Importando %1 ...</source>
            <translation>A importar %1 ...</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos:
%1</source>
            <translation>A base de dados não foi importada:
%1</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importação cancelada: nada foi guardado.</translation>
        </message>
        <message>
            <source>Base de datos importada sin incidencias.</source>
            <translation>Base de dados importada sem incidências.</translation>
        </message>
        <message>
            <source>¿Desea Eliminar la Base de Datos Seleccionada?</source>
            <translation>Deseja Eliminar a Base de Dados Selecionada?</translation>
        </message>
        <message>
            <source>Eliminando Base de Datos ...</source>
            <translation>A eliminar Base de Dados ...</translation>
        </message>
        <message>
            <source>No se ha eliminado la base de datos:
%1</source>
            <translation>A base de dados não foi eliminada:
%1</translation>
        </message>
        <message>
            <source>Fichero</source>
            <translation>Ficheiro</translation>
        </message>
        <message>
            <source>Importada el</source>
            <translation>Importada em</translation>
        </message>
        <message>
            <source>Conceptos</source>
            <translation>Conceitos</translation>
        </message>
        <message>
            <source>Líneas</source>
            <translation>Linhas</translation>
        </message>
        <message>
            <source>El fichero «%1» ya se importó el %2 en la base «%3». ¿Desea importarlo otra vez?</source>
            <translation>O ficheiro «%1» já foi importado em %2 na base «%3». Deseja importá-lo outra vez?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrmIncidenciasBc3</name>
        <message>
            <source>Incidencias de la importación</source>
            <translation>Incidências da importação</translation>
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
            <translation>Informação</translation>
        </message>
        <message>
            <source>No se ha importado la base de datos: el fichero tiene errores.</source>
            <translation>A base de dados não foi importada: o ficheiro tem erros.</translation>
        </message>
        <message>
            <source>Base de datos importada. Incidencias encontradas en el fichero:</source>
            <translation type="vanished">Base de dados importada. Incidências encontradas no ficheiro:</translation>
        </message>
        <message>
            <source>Línea</source>
            <translation>Linha</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Registo</translation>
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
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Exportar incidencias</source>
            <translation>Exportar incidências</translation>
        </message>
        <message>
            <source>Libro de Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</source>
            <translation>Livro do Excel (*.xlsx);;Página web (*.html);;Texto (*.txt)</translation>
        </message>
        <message>
            <source>Incidencias encontradas en el fichero:</source>
            <translation>Incidências encontradas no ficheiro:</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneral</name>
        <message>
            <source>Árbol de Operaciones</source>
            <translation>Árvore de Operações</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Recolher toda a árvore</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Operaciones</source>
            <translation>Operações</translation>
        </message>
        <message>
            <source>Ver Descompuesto</source>
            <translation>Ver Decomposição</translation>
        </message>
        <message>
            <source>Pliego de Condiciones</source>
            <translation>Caderno de Encargos</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Descompuesto de la operación</source>
            <translation>Decomposição da operação</translation>
        </message>
        <message>
            <source>Descompuesto de la operación (Auxiliar de Obra)</source>
            <translation>Decomposição da operação (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Base de Datos de Usuario</source>
            <translation>Base de Dados do Utilizador</translation>
        </message>
        <message>
            <source>Base de Datos KUVO</source>
            <translation>Base de Dados KUVO</translation>
        </message>
        <message>
            <source>RÁPIDO</source>
            <translation>RÁPIDO</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Não existe nenhuma base de dados.</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>A carregar a árvore para a primeira utilização...</translation>
        </message>
        <message>
            <source> %1: %2 Operaciones</source>
            <translation type="vanished"> %1: %2 Operações</translation>
        </message>
        <message>
            <source>Antes de seleccionar la operación pulse el botón "Paramétrica".</source>
            <translation>Antes de selecionar a operação prima o botão "Paramétrica".</translation>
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
            <translation>Nova Operação</translation>
        </message>
        <message>
            <source>Insertar Operación</source>
            <translation>Inserir Operação</translation>
        </message>
        <message>
            <source>Eliminar Operación</source>
            <translation>Eliminar Operação</translation>
        </message>
        <message>
            <source>Nuevo Capítulo...</source>
            <translation>Novo Capítulo...</translation>
        </message>
        <message>
            <source>Nueva Operación...</source>
            <translation>Nova Operação...</translation>
        </message>
        <message>
            <source>Este capítulo contiene operaciones. No se puede eliminar.</source>
            <translation>Este capítulo contém operações. Não pode ser eliminado.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el capítulo seleccionado?</source>
            <translation>Confirma que deseja eliminar o capítulo selecionado?</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la operación seleccionada?</source>
            <translation>Confirma que deseja eliminar a operação selecionada?</translation>
        </message>
        <message>
            <source>Se ha producido un error de refresco al intentar crear la operación.</source>
            <translation>Ocorreu um erro de atualização ao tentar criar a operação.</translation>
        </message>
        <message>
            <source>Calculando descompuesto de la operación...</source>
            <translation>A calcular a decomposição da operação...</translation>
        </message>
        <message>
            <source>Exportar partidas de usuario...</source>
            <translation>Exportar partidas de utilizador...</translation>
        </message>
        <message>
            <source>Importar partidas de usuario...</source>
            <translation>Importar partidas de utilizador...</translation>
        </message>
        <message>
            <source>Exportar operaciones rápidas...</source>
            <translation>Exportar operações rápidas...</translation>
        </message>
        <message>
            <source>Importar operaciones rápidas...</source>
            <translation>Importar operações rápidas...</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Operaciones</source>
            <translation>
                <numerusform> %1: %n Operação</numerusform>
                <numerusform> %1: %n Operações</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralManoObra</name>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Não existe nenhuma base de dados.</translation>
        </message>
        <message>
            <source>Árbol Mano de Obra</source>
            <translation>Árvore de Mão de Obra</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Contraer todo el Árbol</source>
            <translation>Recolher toda a Árvore</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Dados:</translation>
        </message>
        <message>
            <source>Buscar:</source>
            <translation>Procurar:</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Nueva Mano de Obra</source>
            <translation>Nova Mão de Obra</translation>
        </message>
        <message>
            <source>Modificar Mano de Obra</source>
            <translation>Modificar Mão de Obra</translation>
        </message>
        <message>
            <source>Eliminar Mano de Obra</source>
            <translation>Eliminar Mão de Obra</translation>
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
            <translation>Guardar Mão de Obra de Utilizador</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Cargando árbol para primer uso...</source>
            <translation>A carregar a árvore para a primeira utilização...</translation>
        </message>
        <message>
            <source> %1: %2 Registros</source>
            <translation> %1: %2 Registos</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la mano de obra seleccionada?</source>
            <translation>Confirma que deseja eliminar a mão de obra selecionada?</translation>
        </message>
        <message>
            <source>Esta familia contiene mano de obra. No se puede eliminar.</source>
            <translation>Esta família contém mão de obra. Não pode ser eliminada.</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la familia seleccionada?</source>
            <translation>Confirma que deseja eliminar a família selecionada?</translation>
        </message>
        <message>
            <source>Debe introducir una descripción de familia</source>
            <translation>Deve introduzir uma descrição de família</translation>
        </message>
        <message>
            <source>Ya existe una familia con esta descripción.</source>
            <translation>Já existe uma família com esta descrição.</translation>
        </message>
        <message>
            <source>Familia no localizada.</source>
            <translation>Família não localizada.</translation>
        </message>
        <message>
            <source>No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario.</source>
            <translation>Não foi possível guardar a mão de obra na Base de Mão de Obra de Utilizador.</translation>
        </message>
        <message>
            <source>Mano de Obra Guardada en la Base de Mano de Obra de Usuario.</source>
            <translation>Mão de obra guardada na Base de Mão de Obra de Utilizador.</translation>
        </message>
        <message>
            <source>Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra».</source>
            <translation>Sem preços por hora: definem-se na «Ficha de Projeto», página «Mão de Obra».</translation>
        </message>
        <message numerus="yes">
            <source> %1: %n Registros</source>
            <translation>
                <numerusform> %1: %n Registo</numerusform>
                <numerusform> %1: %n Registos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_ArbolGeneralMateriales</name>
        <message>
            <source>Árbol de Materiales</source>
            <translation>Árvore de Materiais</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Contraer todo el árbol</source>
            <translation>Recolher toda a árvore</translation>
        </message>
        <message>
            <source>Base de Datos:</source>
            <translation>Base de Dados:</translation>
        </message>
        <message>
            <source>Paramétrica</source>
            <translation>Paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Ver Decomposição</translation>
        </message>
        <message>
            <source>Materiales Disponibles</source>
            <translation>Materiais Disponíveis</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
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
            <translation>A carregar a árvore para a primeira utilização...</translation>
        </message>
        <message>
            <source>No existe ninguna base de datos.</source>
            <translation>Não existe nenhuma base de dados.</translation>
        </message>
        <message>
            <source>Antes de seleccionar el material pulse el botón "Paramétrica".</source>
            <translation>Antes de selecionar o material prima o botão "Paramétrica".</translation>
        </message>
        <message>
            <source>«%1» no es el número de un proveedor.</source>
            <translation>«%1» não é o número de um fornecedor.</translation>
        </message>
        <message>
            <source>Descompuesto del material</source>
            <translation>Decomposição do material</translation>
        </message>
        <message>
            <source>Descompuesto del material (Auxiliar de Obra)</source>
            <translation>Decomposição do material (Auxiliar de Obra)</translation>
        </message>
        <message>
            <source>Calculando descompuesto del material...</source>
            <translation>A calcular a decomposição do material...</translation>
        </message>
        <message>
            <source>Buscar:  </source>
            <translation>Procurar:  </translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Importar Materiales en Archivo de Excel</source>
            <translation>Importar materiais em ficheiro Excel</translation>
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
            <translation>Não foi possível importar o ficheiro .xls. Contacte o suporte técnico.</translation>
        </message>
        <message>
            <source> Tel.: </source>
            <translation> Tel.: </translation>
        </message>
        <message>
            <source>&lt;Seleccione la columna a IMPORTAR asociada&gt;</source>
            <translation>&lt;Selecione a coluna a IMPORTAR associada&gt;</translation>
        </message>
        <message>
            <source>Importar Fichero Excel (.xls)</source>
            <translation>Importar ficheiro Excel (.xls)</translation>
        </message>
        <message>
            <source>Columnas Asociadas</source>
            <translation>Colunas associadas</translation>
        </message>
        <message>
            <source>Vista Previa</source>
            <translation>Pré-visualização</translation>
        </message>
        <message>
            <source>Introduzca el nombre de la base de materiales a importar</source>
            <translation>Introduza o nome da base de materiais a importar</translation>
        </message>
        <message>
            <source>Seleccione las columnas asociadas de los materiales que desea importar</source>
            <translation>Selecione as colunas associadas dos materiais que pretende importar</translation>
        </message>
        <message>
            <source>Columnas Definidas</source>
            <translation>Colunas definidas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Nombre de Archivo</source>
            <translation>Nome do ficheiro</translation>
        </message>
        <message>
            <source>Es obligatorio asociar la columna</source>
            <translation>É obrigatório associar a coluna</translation>
        </message>
        <message>
            <source>Es obligatorio introducir un nombre</source>
            <translation>É obrigatório introduzir um nome</translation>
        </message>
        <message>
            <source>Este nombre ya se ha utilizado para otra base de precios</source>
            <translation>Este nome já foi utilizado para outra base de preços</translation>
        </message>
        <message>
            <source>Importando fichero (.xls) ...</source>
            <translation>A importar ficheiro (.xls) ...</translation>
        </message>
        <message>
            <source>Importación cancelada: no se ha guardado nada.</source>
            <translation>Importação cancelada: não foi guardado nada.</translation>
        </message>
        <message>
            <source>IMPORTACIÓN FINALIZADA</source>
            <translation>IMPORTAÇÃO CONCLUÍDA</translation>
        </message>
        <message>
            <source>CÓDIGO</source>
            <translation>CÓDIGO</translation>
        </message>
        <message>
            <source>FAMILIA</source>
            <translation>FAMÍLIA</translation>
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
            <translation>PREÇO</translation>
        </message>
        <message>
            <source>% COB.</source>
            <translation>% COB.</translation>
        </message>
        <message>
            <source>Fila</source>
            <translation>Linha</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TFrm_GuardarZZZ</name>
        <message>
            <source> Operaciones Modificadas</source>
            <translation> Operações Modificadas</translation>
        </message>
        <message>
            <source> Nuevas Operaciones</source>
            <translation> Novas Operações</translation>
        </message>
        <message>
            <source> Nuevos Materiales</source>
            <translation> Novos Materiais</translation>
        </message>
        <message>
            <source> Materiales de las Operaciones Modificados</source>
            <translation> Materiais das Operações Modificados</translation>
        </message>
        <message>
            <source> Nuevos Materiales de las Operaciones</source>
            <translation> Novos Materiais das Operações</translation>
        </message>
        <message>
            <source>Resultado de la importación:</source>
            <translation>Resultado da importação:</translation>
        </message>
        <message>
            <source>No se han encontrado datos a importar</source>
            <translation>Não foram encontrados dados a importar</translation>
        </message>
        <message>
            <source>El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)</source>
            <translation>O ficheiro selecionado gerou um erro e não pode ser importado.(Erro:#20012)</translation>
        </message>
        <message>
            <source>No se puede crear una carpeta temporal: %1.</source>
            <translation>Não é possível criar uma pasta temporária: %1.</translation>
        </message>
        <message>
            <source>No se puede escribir el archivo «%1»: %2.</source>
            <translation>Não é possível escrever o ficheiro «%1»: %2.</translation>
        </message>
        <message>
            <source>No quedan códigos libres para nuevas operaciones de usuario.</source>
            <translation>Não restam códigos livres para novas operações de utilizador.</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación: %1</source>
            <translation>Não foi possível concluir a operação: %1</translation>
        </message>
        <message>
            <source>Guardar Partidas Usuario</source>
            <translation>Guardar Partidas Utilizador</translation>
        </message>
        <message>
            <source>Restaurar Partidas Usuario</source>
            <translation>Restaurar Partidas Utilizador</translation>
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
            <translation>Linhas não importadas:</translation>
        </message>
        <message>
            <source>Oper.xml, fila %1 («%2»): es una operación entregada</source>
            <translation>Oper.xml, linha %1 («%2»): é uma operação fornecida</translation>
        </message>
        <message>
            <source>Rend.xml, fila %1 («%2», «%3»): su operación es entregada</source>
            <translation>Rend.xml, linha %1 («%2», «%3»): a sua operação é fornecida</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::THojaPrecios</name>
        <message>
            <source>Escriba los precios nuevos y pulse «Regular precios».</source>
            <translation>Escreva os preços novos e carregue em «Regular preços».</translation>
        </message>
        <message>
            <source>Regular precios</source>
            <translation>Regular preços</translation>
        </message>
        <message>
            <source>Salir sin regular</source>
            <translation>Sair sem regular</translation>
        </message>
        <message>
            <source>Regulando Precio ...</source>
            <translation>Regulando preço ...</translation>
        </message>
        <message>
            <source>Regulación cancelada: no se ha cambiado ningún precio.</source>
            <translation>Regulação cancelada: não foi alterado nenhum preço.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TOperacionParametrica</name>
        <message>
            <source>Las listas de la definición pasan de %1 elementos.</source>
            <translation>As listas da definição ultrapassam %1 elementos.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCArbolBuscarForm</name>
        <message>
            <source>Seleccione la operación que desee con doble clic.</source>
            <translation>Selecione a operação que desejar com duplo clique.</translation>
        </message>
        <message>
            <source>Operación</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>No se ha encontrado ninguna operación con el texto introducido.</source>
            <translation>Não foi encontrada nenhuma operação com o texto introduzido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::pricedb::TPtoFIEBDCGuardarOperFrm</name>
        <message>
            <source>Seleccionar Capítulo</source>
            <translation>Selecionar Capítulo</translation>
        </message>
        <message>
            <source>Seleccione el capítulo donde desea guardar:</source>
            <translation>Selecione o capítulo onde deseja guardar:</translation>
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
            <translation>Apagar Capítulo</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se pueden borrar capítulos con operaciones</source>
            <translation>Não se podem apagar capítulos com operações</translation>
        </message>
        <message>
            <source>¿Borrar el capítulo?</source>
            <translation>Apagar o capítulo?</translation>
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
            <translation>Selecione as opções que deseja para a operação paramétrica</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Combinación no permitida</source>
            <translation>Combinação não permitida</translation>
        </message>
        <message>
            <source>Error evaluando las opciones.</source>
            <translation>Erro ao avaliar as opções.</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción de materiales, mano de obra y maquinaria</source>
            <translation>Descrição de materiais, mão de obra e maquinaria</translation>
        </message>
        <message>
            <source>Rendto</source>
            <translation>Rend.</translation>
        </message>
        <message>
            <source>Precio Ud.</source>
            <translation>Preço Un.</translation>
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
            <translation>Dados principais de contacto</translation>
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
            <translation>Pessoa de contacto</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Datos de Localización</source>
            <translation>Dados de Localização</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Distrito / País</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Distrito / País</translation>
        </message>
        <message>
            <source>Otros datos de contacto</source>
            <translation>Outros dados de contacto</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telefone 2</translation>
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
            <translation>Ver</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Alterar</translation>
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
            <translation>Envios</translation>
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
            <translation>Combinar Carta Modelo</translation>
        </message>
        <message>
            <source>Combinar Fax Muestra</source>
            <translation>Combinar Fax Modelo</translation>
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
            <translation>Exportar para Excel...</translation>
        </message>
        <message>
            <source>Exportar a HTML...</source>
            <translation>Exportar para HTML...</translation>
        </message>
        <message>
            <source>Hacer e-mailing...</source>
            <translation>Fazer e-mailing...</translation>
        </message>
        <message>
            <source>Registros seleccionados: </source>
            <translation>Registos selecionados: </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la ficha seleccionada? </source>
            <translation>Tem a certeza de que pretende eliminar a ficha selecionada? </translation>
        </message>
        <message>
            <source>La lista de selección está vacía. No hay nada que imprimir. </source>
            <translation>A lista de seleção está vazia. Não há nada para imprimir. </translation>
        </message>
        <message>
            <source>No se encontro ningun servicio de correo instalado en el sistema.</source>
            <translation>Não foi encontrado nenhum serviço de correio eletrónico instalado no sistema.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este registo está a ser modificado por outro utilizador.</translation>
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
            <translation>Ficheiro de Bancos. Todos os Bancos. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para consultar.</source>
            <translation>Deve selecionar uma ficha de banco para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para modificar.</source>
            <translation>Deve selecionar uma ficha de banco para alterar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de banco para eliminar.</source>
            <translation>Deve selecionar uma ficha de banco para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de bancos seleccionados. </source>
            <translation>Não há nenhum endereço de correio eletrónico na lista de bancos selecionados. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosBuscar</name>
        <message>
            <source>Selección de Bancos</source>
            <translation>Seleção de Bancos</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Bancos. </source>
            <translation>Ficheiro de Bancos. </translation>
        </message>
        <message>
            <source>Bancos que contienen </source>
            <translation>Bancos que contêm </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na localidade. </translation>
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
            <translation>Ficha Geral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del banco...</source>
            <translation>Escreva aqui a informação sobre a ficha do banco...</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pess. Contacto</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º Conta</translation>
        </message>
        <message>
            <source>Província / País</source>
            <translation>Distrito / País</translation>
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
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí las notas referentes al banco...</source>
            <translation>Escreva aqui as notas referentes ao banco...</translation>
        </message>
        <message>
            <source>Ficha de banco creada</source>
            <translation>Ficha de banco criada</translation>
        </message>
        <message>
            <source>Ficha de Banco</source>
            <translation>Ficha de Banco</translation>
        </message>
        <message>
            <source>Consultando ficha de banco... </source>
            <translation>A consultar ficha de banco... </translation>
        </message>
        <message>
            <source>Editando ficha de banco... </source>
            <translation>A editar ficha de banco... </translation>
        </message>
        <message>
            <source>Creando fichas de bancos... </source>
            <translation>A criar fichas de bancos... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del banco. </source>
            <translation>Deve indicar o nome do banco. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBancosListados</name>
        <message>
            <source>Listados de Bancos</source>
            <translation>Listagens de Bancos</translation>
        </message>
        <message>
            <source>Ficha del Banco Seleccionado</source>
            <translation>Ficha do Banco Selecionado</translation>
        </message>
        <message>
            <source>Relación de Bancos Seleccionados</source>
            <translation>Lista de Bancos Selecionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosBuscar</name>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aqui os critérios de seleção que pretender.</translation>
        </message>
        <message>
            <source>Buscar por:</source>
            <translation>Procurar por:</translation>
        </message>
        <message>
            <source>Descripción:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Introduzca un fragmento de texto a localizar</source>
            <translation>Introduza um fragmento de texto a localizar</translation>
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
            <translation>Ficheiro de Clientes. Todos os Clientes. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para consultar.</source>
            <translation>Deve selecionar uma ficha de cliente para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para modificar.</source>
            <translation>Deve selecionar uma ficha de cliente para alterar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de cliente para eliminar.</source>
            <translation>Deve selecionar uma ficha de cliente para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de clientes seleccionados. </source>
            <translation>Não há nenhum endereço de correio eletrónico na lista de clientes selecionados. </translation>
        </message>
        <message>
            <source>Todos los clientes</source>
            <translation>Todos os clientes</translation>
        </message>
        <message>
            <source>Archivo de Clientes. Todos los clientes. </source>
            <translation>Ficheiro de Clientes. Todos os clientes. </translation>
        </message>
        <message>
            <source>Archivo de Clientes. Tipo: </source>
            <translation>Ficheiro de Clientes. Tipo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosClientesBuscar</name>
        <message>
            <source>Selección de Clientes</source>
            <translation>Seleção de Clientes</translation>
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
            <translation>Localidade</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Clientes. </source>
            <translation>Ficheiro de Clientes. </translation>
        </message>
        <message>
            <source>Todos los clientes. </source>
            <translation>Todos os clientes. </translation>
        </message>
        <message>
            <source>Clientes que contienen </source>
            <translation>Clientes que contêm </translation>
        </message>
        <message>
            <source>clientes que contienen </source>
            <translation>clientes que contêm </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na localidade. </translation>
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
            <translation>Ficha Geral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de cliente</source>
            <translation>Escreva aqui a informação sobre a ficha de cliente</translation>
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
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pess. Contacto</translation>
        </message>
        <message>
            <source>Plano</source>
            <translation>Mapa</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Distrito / País</translation>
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
            <translation>Dados de Faturação</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del cliente</source>
            <translation>Escreva aqui os dados de faturação do cliente</translation>
        </message>
        <message>
            <source>% Dto Cliente</source>
            <translation>% Desc. Cliente</translation>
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
            <translation>% IRS</translation>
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
            <translation>Forma de Envio</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este cliente.</source>
            <translation>Escreva aqui a informação do histórico deste cliente.</translation>
        </message>
        <message>
            <source>Ficha de cliente creada</source>
            <translation>Ficha de cliente criada</translation>
        </message>
        <message>
            <source>Ficha de Cliente</source>
            <translation>Ficha de Cliente</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sem classificação &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de cliente... </source>
            <translation>A consultar ficha de cliente... </translation>
        </message>
        <message>
            <source>Editando ficha de cliente... </source>
            <translation>A editar ficha de cliente... </translation>
        </message>
        <message>
            <source>Creando fichas de clientes... </source>
            <translation>A criar fichas de clientes... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del cliente. </source>
            <translation>Deve indicar o nome do cliente. </translation>
        </message>
        <message>
            <source>Ref.</source>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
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
            <translation>Listagens de Clientes</translation>
        </message>
        <message>
            <source>Ficha del Cliente Seleccionado</source>
            <translation>Ficha do Cliente Selecionado</translation>
        </message>
        <message>
            <source>Relación de Clientes Seleccionados</source>
            <translation>Lista de Clientes Selecionados</translation>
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
        <message>
            <source>Tipos de Cliente</source>
            <translation>Tipos de Cliente</translation>
        </message>
        <message>
            <source>Introducción de Tipos de Cliente</source>
            <translation>Introdução de Tipos de Cliente</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Nuevo...</source>
            <translation>Novo...</translation>
        </message>
        <message>
            <source>El código ya existe. Introduzca un código distinto.</source>
            <translation>O código já existe. Introduza um código diferente.</translation>
        </message>
        <message>
            <source>Debe indicar el código del tipo de cliente.</source>
            <translation>Deve indicar o código do tipo de cliente.</translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Clientes asignados</source>
            <translation>Não é possível apagar os Tipos que têm Clientes atribuídos</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el tipo de cliente actual?</source>
            <translation>Confirma que pretende eliminar o tipo de cliente atual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosDialogo</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha a que está a tentar aceder foi eliminada ou alterada por outro utilizador. Tente novamente. </translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este registo está a ser modificado por outro utilizador.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosListados</name>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que pretende visualizar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObreros</name>
        <message>
            <source>Archivo de Obreros. Todos los obreros </source>
            <translation>Ficheiro de Trabalhadores. Todos os trabalhadores </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Operarios </source>
            <translation>Ficheiro de Trabalhadores. Só Oficiais </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Ayudantes </source>
            <translation>Ficheiro de Trabalhadores. Só Ajudantes </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Peones </source>
            <translation>Ficheiro de Trabalhadores. Só Serventes </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Otros </source>
            <translation>Ficheiro de Trabalhadores. Só Outros </translation>
        </message>
        <message>
            <source>Archivo de Obreros. Sólo Inactivos</source>
            <translation>Ficheiro de Trabalhadores. Só Inativos</translation>
        </message>
        <message>
            <source>Archivo de Obreros. Todos los Obreros. </source>
            <translation>Ficheiro de Trabalhadores. Todos os Trabalhadores. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para consultar.</source>
            <translation>Deve selecionar uma ficha de trabalhador para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para modificar.</source>
            <translation>Deve selecionar uma ficha de trabalhador para alterar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de obrero para eliminar.</source>
            <translation>Deve selecionar uma ficha de trabalhador para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de obreros seleccionados. </source>
            <translation>Não há nenhum endereço de correio eletrónico na lista de trabalhadores selecionados. </translation>
        </message>
        <message>
            <source>Todos los obreros</source>
            <translation>Todos os trabalhadores</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Oficiais</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Ajudantes</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Serventes</translation>
        </message>
        <message>
            <source>Otros</source>
            <translation>Outros</translation>
        </message>
        <message>
            <source>Inactivos</source>
            <translation>Inativos</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosBuscar</name>
        <message>
            <source>Selección de Obreros</source>
            <translation>Seleção de Trabalhadores</translation>
        </message>
        <message>
            <source>Categoría:</source>
            <translation>Categoria:</translation>
        </message>
        <message>
            <source>&lt; Todos los obreros &gt;</source>
            <translation>&lt; Todos os trabalhadores &gt;</translation>
        </message>
        <message>
            <source>Operarios</source>
            <translation>Oficiais</translation>
        </message>
        <message>
            <source>Ayudantes</source>
            <translation>Ajudantes</translation>
        </message>
        <message>
            <source>Peones</source>
            <translation>Serventes</translation>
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
            <translation>Localidade</translation>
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
            <translation>Ficheiro de Trabalhadores. </translation>
        </message>
        <message>
            <source>Todos los obreros </source>
            <translation>Todos os trabalhadores </translation>
        </message>
        <message>
            <source>Sólo Operarios </source>
            <translation>Só Oficiais </translation>
        </message>
        <message>
            <source>Sólo Ayudantes </source>
            <translation>Só Ajudantes </translation>
        </message>
        <message>
            <source>Sólo Peones </source>
            <translation>Só Serventes </translation>
        </message>
        <message>
            <source>Sólo Otros </source>
            <translation>Só Outros </translation>
        </message>
        <message>
            <source>que contienen </source>
            <translation>que contêm </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na localidade. </translation>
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
            <translation>Ficha Geral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha del obrero</source>
            <translation>Escreva aqui a informação sobre a ficha do trabalhador</translation>
        </message>
        <message>
            <source>Activo</source>
            <translation>Ativo</translation>
        </message>
        <message>
            <source>Categoría</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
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
            <translation>Distrito </translation>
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
            <translation>Escreva aqui a informação de custo deste trabalhador</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
        </message>
        <message>
            <source>Salario Base</source>
            <translation>Salário Base</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Subsídio CCT</translation>
        </message>
        <message>
            <source>Pluses</source>
            <translation>Subsídios</translation>
        </message>
        <message>
            <source>Plus D.TR &gt; 20% SMI</source>
            <translation>Subs. D.TR &gt; 20% SMN</translation>
        </message>
        <message>
            <source>Prorrata Extras</source>
            <translation>Duodécimos Extras</translation>
        </message>
        <message>
            <source>% S.S.</source>
            <translation>% S.S.</translation>
        </message>
        <message>
            <source>% IRPF.</source>
            <translation>% IRS.</translation>
        </message>
        <message>
            <source>Total Nómina</source>
            <translation>Total Salário</translation>
        </message>
        <message>
            <source>S.S. Empresa</source>
            <translation>S.S. Empresa</translation>
        </message>
        <message>
            <source>Total Coste Empresa</source>
            <translation>Custo Total Empresa</translation>
        </message>
        <message>
            <source>Precio Hora Laborable Diurna</source>
            <translation>Preço Hora Normal Diurna</translation>
        </message>
        <message>
            <source>Nocturna</source>
            <translation>Noturna</translation>
        </message>
        <message>
            <source>Precio Hora Extra Día Laborable</source>
            <translation>Preço Hora Extra Dia Útil</translation>
        </message>
        <message>
            <source>Festivo</source>
            <translation>Feriado</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este obrero</source>
            <translation>Escreva aqui a informação do histórico deste trabalhador</translation>
        </message>
        <message>
            <source>Ficha de obrero creada</source>
            <translation>Ficha de trabalhador criada</translation>
        </message>
        <message>
            <source>Ficha de obrero</source>
            <translation>Ficha de trabalhador</translation>
        </message>
        <message>
            <source>Consultando ficha de obrero... </source>
            <translation>A consultar ficha de trabalhador... </translation>
        </message>
        <message>
            <source>Editando ficha de obrero... </source>
            <translation>A editar ficha de trabalhador... </translation>
        </message>
        <message>
            <source>Creando fichas de obreros... </source>
            <translation>A criar fichas de trabalhadores... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del obrero y el NIF.</source>
            <translation>Deve indicar o nome do trabalhador e o NIF.</translation>
        </message>
        <message>
            <source>El salario base debe ser superior a cero. </source>
            <translation>O salário base deve ser superior a zero. </translation>
        </message>
        <message>
            <source>Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a cero. </source>
            <translation>Os dados de subsídios, custo seg. social, irs e preços hora extra não podem ser inferiores a zero. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>Días</source>
            <translation>Dias</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosObrerosListados</name>
        <message>
            <source>Listados de Obreros</source>
            <translation>Listagens de Trabalhadores</translation>
        </message>
        <message>
            <source>Ficha del Obrero Seleccionado</source>
            <translation>Ficha do Trabalhador Selecionado</translation>
        </message>
        <message>
            <source>Relación de Obreros Seleccionados</source>
            <translation>Lista de Trabalhadores Selecionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedores</name>
        <message>
            <source>Archivo de Proveedores. Todos los Proveedores. </source>
            <translation>Ficheiro de Fornecedores. Todos os Fornecedores. </translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para consultar.</source>
            <translation>Deve selecionar uma ficha de fornecedor para consultar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para modificar.</source>
            <translation>Deve selecionar uma ficha de fornecedor para alterar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una ficha de proveedor para eliminar.</source>
            <translation>Deve selecionar uma ficha de fornecedor para eliminar.</translation>
        </message>
        <message>
            <source>No hay ninguna dirección de correo en la lista de proveedores seleccionados. </source>
            <translation>Não há nenhum endereço de correio eletrónico na lista de fornecedores selecionados. </translation>
        </message>
        <message>
            <source>Todos los proveedores</source>
            <translation>Todos os fornecedores</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Todos los proveedores. </source>
            <translation>Ficheiro de Fornecedores. Todos os fornecedores. </translation>
        </message>
        <message>
            <source>Archivo de Proveedores. Tipo: </source>
            <translation>Ficheiro de Fornecedores. Tipo: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresBuscar</name>
        <message>
            <source>Selección de Proveedores</source>
            <translation>Seleção de Fornecedores</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os fornecedores &gt;</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Archivo de Proveedores. </source>
            <translation>Ficheiro de Fornecedores. </translation>
        </message>
        <message>
            <source>Todos los proveedores. </source>
            <translation>Todos os fornecedores. </translation>
        </message>
        <message>
            <source>Proveedores que contienen </source>
            <translation>Fornecedores que contêm </translation>
        </message>
        <message>
            <source> en el nombre. </source>
            <translation> no nome. </translation>
        </message>
        <message>
            <source> en la población. </source>
            <translation> na localidade. </translation>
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
            <translation>Ficha Geral</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escreva aqui a informação sobre a ficha da fatura de fornecedor</translation>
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
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Pers. Contacto</source>
            <translation>Pess. Contacto</translation>
        </message>
        <message>
            <source>Provincia / País</source>
            <translation>Distrito / País</translation>
        </message>
        <message>
            <source>Contacto</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Teléfono 2</source>
            <translation>Telefone 2</translation>
        </message>
        <message>
            <source>Teléfono 3</source>
            <translation>Telefone 3</translation>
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
            <translation>Dados de Faturação</translation>
        </message>
        <message>
            <source>Escriba aquí los datos de facturación del proveedor</source>
            <translation>Escreva aqui os dados de faturação do fornecedor</translation>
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
            <translation>Forma de Envio</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí la información del historial para este proveedor.</source>
            <translation>Escreva aqui a informação do histórico deste fornecedor.</translation>
        </message>
        <message>
            <source>Ficha de proveedor creada</source>
            <translation>Ficha de fornecedor criada</translation>
        </message>
        <message>
            <source>Ficha de Proveedor</source>
            <translation>Ficha de Fornecedor</translation>
        </message>
        <message>
            <source>&lt; Sin clasificar &gt;</source>
            <translation>&lt; Sem classificação &gt;</translation>
        </message>
        <message>
            <source>Consultando ficha de proveedor... </source>
            <translation>A consultar ficha de fornecedor... </translation>
        </message>
        <message>
            <source>Editando ficha de proveedor... </source>
            <translation>A editar ficha de fornecedor... </translation>
        </message>
        <message>
            <source>Creando fichas de proveedores... </source>
            <translation>A criar fichas de fornecedores... </translation>
        </message>
        <message>
            <source>Debe indicar el nombre del proveedor. </source>
            <translation>Deve indicar o nome do fornecedor. </translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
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
            <translation>Listagens de Fornecedores</translation>
        </message>
        <message>
            <source>Ficha del Proveedor Seleccionado</source>
            <translation>Ficha do Fornecedor Selecionado</translation>
        </message>
        <message>
            <source>Relación de Proveedores Seleccionados</source>
            <translation>Lista de Fornecedores Selecionados</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormArchivosProveedoresTipos</name>
        <message>
            <source>Tipos de Proveedores</source>
            <translation>Tipos de Fornecedores</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Borrar</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Introducción de </source>
            <translation>Introdução de </translation>
        </message>
        <message>
            <source>No se pueden borrar los Tipos que tienen Proveedores asignados</source>
            <translation>Não é possível apagar os Tipos que têm Fornecedores atribuídos</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el dato seleccionado?</source>
            <translation>Confirma que pretende eliminar o dado selecionado?</translation>
        </message>
        <message>
            <source>Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?</source>
            <translation>Está a editar um registo. Quer guardar as alterações no registo atual?</translation>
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
            <translation>Seleção de Projetos</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aqui os critérios de seleção que pretender.</translation>
        </message>
        <message>
            <source>Seleccionar los Proyectos con Fecha en el Intervalo...</source>
            <translation>Selecionar os Projetos com Data no Intervalo...</translation>
        </message>
        <message>
            <source>Cliente:</source>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>Seleccione un cliente concreto</source>
            <translation>Selecione um cliente concreto</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Selecione um projeto concreto</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormRegulaConvenioYMateriales</name>
        <message>
            <source>Configuración de país, moneda y bancos de precios</source>
            <translation>Configuração de país, moeda e bases de preços</translation>
        </message>
        <message>
            <source>Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios para sus proximos proyectos.</source>
            <translation>Este ecrã permite configurar o país, a moeda de origem e as bases de preços para os seus próximos projetos.</translation>
        </message>
        <message>
            <source>País Principal:</source>
            <translation>País Principal:</translation>
        </message>
        <message>
            <source>Moneda Referencia:</source>
            <translation>Moeda Referência:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Câmbio (Paridade):</translation>
        </message>
        <message>
            <source>% Reg. Precios de M.Obra:</source>
            <translation>% Ajuste Preços de M.Obra:</translation>
        </message>
        <message>
            <source>% Reg. Precios de Materiales:</source>
            <translation>% Ajuste Preços de Materiais:</translation>
        </message>
        <message>
            <source>Seleccionar país y moneda</source>
            <translation>Selecionar país e moeda</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de los precios</source>
            <translation>Deve introduzir o valor de câmbio dos preços</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de m.obra?</source>
            <translation>Confirma que pretende ajustar os preços de m.obra?</translation>
        </message>
        <message>
            <source>¿Confirma que desea regular los precios de materiales?</source>
            <translation>Confirma que pretende ajustar os preços de materiais?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionBanco</name>
        <message>
            <source>Selección de Banco</source>
            <translation>Seleção de Banco</translation>
        </message>
        <message>
            <source>Seleccione la cuenta de banco o caja que desee con doble click</source>
            <translation>Selecione a conta bancária ou de caixa que pretende com duplo clique</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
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
            <translation>Seleção de Cliente</translation>
        </message>
        <message>
            <source>Seleccione el cliente que desee con doble click</source>
            <translation>Selecione o cliente que pretende com duplo clique</translation>
        </message>
        <message>
            <source>Mostrar clientes cuyo nombre contenga...</source>
            <translation>Mostrar clientes cujo nome contenha...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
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
            <translation>Aceitar</translation>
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
            <translation>Seleção de Trabalhador</translation>
        </message>
        <message>
            <source>Seleccione el obrero que desee</source>
            <translation>Selecione o trabalhador que pretende</translation>
        </message>
        <message>
            <source>Mostrar obreros cuyo nombre contenga...</source>
            <translation>Mostrar trabalhadores cujo nome contenha...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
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
            <translation>Categoria</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProveedor</name>
        <message>
            <source>Selección de Proveedor</source>
            <translation>Seleção de Fornecedor</translation>
        </message>
        <message>
            <source>Seleccione el proveedor que desee con doble click</source>
            <translation>Selecione o fornecedor que pretende com duplo clique</translation>
        </message>
        <message>
            <source>Mostrar proveedores cuyo nombre contenga...</source>
            <translation>Mostrar fornecedores cujo nome contenha...</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionProyecto</name>
        <message>
            <source>Selección de proyecto </source>
            <translation>Seleção de projeto </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO </source>
            <translation>Seleção de projeto KUVO </translation>
        </message>
        <message>
            <source>Selección de proyecto RÁPIDO </source>
            <translation>Seleção de projeto RÁPIDO </translation>
        </message>
        <message>
            <source>Selección de proyecto FIEBDC </source>
            <translation>Seleção de projeto FIEBDC </translation>
        </message>
        <message>
            <source>Selección de proyecto KUVO o FIEBDC</source>
            <translation>Seleção de projeto KUVO ou FIEBDC</translation>
        </message>
        <message>
            <source>Selección de Proyecto</source>
            <translation>Seleção de Projeto</translation>
        </message>
        <message>
            <source>Seleccione el proyecto que desee con doble click</source>
            <translation>Selecione o projeto pretendido com duplo clique</translation>
        </message>
        <message>
            <source>Mostrar proyectos cuya descripción contenga...</source>
            <translation>Mostrar projetos cuja descrição contenha...</translation>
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
            <translation>Projeto</translation>
        </message>
        <message>
            <source>¡¡ Este proyecto está en uso !!</source>
            <translation>!! Este projeto está em uso !!</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Este proyecto esta siendo utilizado por otro usuario.</source>
            <translation>Este projeto está a ser utilizado por outro utilizador.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFormSeleccionRefProyecto</name>
        <message>
            <source>Seleccione la referencia del proyecto, según el Diagrama de</source>
            <translation>Selecione a referência do projeto, segundo o Diagrama de</translation>
        </message>
        <message>
            <source>Gantt generado (Capítulos, Unidades de Obra y Operaciones)</source>
            <translation>Gantt gerado (Capítulos, Unidades de Obra e Operações)</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Selección de Referencia. </source>
            <translation>Seleção de Referência. </translation>
        </message>
        <message>
            <source>El proyecto seleccionado no existe. </source>
            <translation>O projeto selecionado não existe. </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>El Diagrama de Gantt del proyecto no tiene capítulos. </source>
            <translation>O Diagrama de Gantt do projeto não tem capítulos. </translation>
        </message>
        <message>
            <source>El nivel de referencia pedido no es válido. </source>
            <translation>O nível de referência pedido não é válido. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Unidades de Obra</source>
            <translation>Só pode imputar materiais consumidos às Unidades de Obra</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Unidades de Obra. </source>
            <translation>Só pode imputar horas de trabalho às Unidades de Obra. </translation>
        </message>
        <message>
            <source>Solo puede imputar materiales consumidos a las Partidas</source>
            <translation>Só pode imputar materiais consumidos aos Artigos</translation>
        </message>
        <message>
            <source>Solo puede imputar horas de trabajo a las Operaciones. </source>
            <translation>Só pode imputar horas de trabalho às Operações. </translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Unidades de Obra</source>
            <translation>Só pode selecionar Unidades de Obra</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar Operaciones</source>
            <translation>Só pode selecionar Operações</translation>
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
        <message>
            <source>No se puede crear la carpeta de trabajo de la copia.</source>
            <translation>Não é possível criar a pasta de trabalho da cópia.</translation>
        </message>
        <message>
            <source>No hay espacio libre suficiente en el disco para restaurar la copia.</source>
            <translation>Não há espaço livre suficiente no disco para restaurar a cópia.</translation>
        </message>
        <message>
            <source>No se puede escribir en la carpeta %1.</source>
            <translation>Não é possível escrever na pasta %1.</translation>
        </message>
        <message>
            <source>Restaurar copia del proyecto</source>
            <translation>Restaurar cópia do projeto</translation>
        </message>
        <message>
            <source>La contraseña de copias de esta instalación no abre la copia.
Contraseña de la copia:</source>
            <translation>A palavra-passe de cópias desta instalação não abre a cópia.
Palavra-passe da cópia:</translation>
        </message>
        <message>
            <source>No se ha podido completar la operación con la copia del proyecto: %1</source>
            <translation>Não foi possível concluir a operação com a cópia do projeto: %1</translation>
        </message>
        <message>
            <source>La copia anterior no se ha modificado; la nueva está en: %1</source>
            <translation>A cópia anterior não foi alterada; a nova está em: %1</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Não há nenhum projeto selecionado.</translation>
        </message>
        <message>
            <source>No se puede leer ni guardar la contraseña de las copias en el archivo de claves.</source>
            <translation>Não é possível ler nem guardar a palavra-passe das cópias no ficheiro de chaves.</translation>
        </message>
        <message>
            <source>No se ha podido escribir la copia del proyecto.</source>
            <translation>Não foi possível escrever a cópia do projeto.</translation>
        </message>
        <message>
            <source>Copia de Proyecto no valida. Error Comprimiendo. </source>
            <translation>Cópia de Projeto não válida. Erro ao Comprimir. </translation>
        </message>
        <message>
            <source>El archivo de datos y el de índice de la copia deben ser distintos.</source>
            <translation>O ficheiro de dados e o de índice da cópia devem ser diferentes.</translation>
        </message>
        <message>
            <source>COPIA DEL PROYECTO FINALIZADA</source>
            <translation>CÓPIA DO PROJETO CONCLUÍDA</translation>
        </message>
        <message>
            <source>No se pueden leer los archivos de la copia.</source>
            <translation>Não é possível ler os ficheiros da cópia.</translation>
        </message>
        <message>
            <source>EL PROYECTO QUE VA A RESTAURAR YA EXISTE.</source>
            <translation>O PROJETO QUE VAI RESTAURAR JÁ EXISTE.</translation>
        </message>
        <message>
            <source>Se restaurará una copia del mismo, con sólo los datos de presupuesto.</source>
            <translation>Será restaurada uma cópia do mesmo, apenas com os dados de orçamento.</translation>
        </message>
        <message>
            <source>¿Confirma que desea restaurarlo?</source>
            <translation>Confirma que pretende restaurá-lo?</translation>
        </message>
        <message>
            <source>Proyecto Restaurado.</source>
            <translation>Projeto Restaurado.</translation>
        </message>
        <message>
            <source>La copia contiene archivos que no son de una copia de proyecto.</source>
            <translation>A cópia contém ficheiros que não são de uma cópia de projeto.</translation>
        </message>
        <message>
            <source>La contraseña no abre la copia del proyecto.</source>
            <translation>A palavra-passe não abre a cópia do projeto.</translation>
        </message>
        <message>
            <source>No hay conexión con la base de datos.</source>
            <translation>Não há ligação à base de dados.</translation>
        </message>
        <message>
            <source>No se puede leer el archivo de la copia.</source>
            <translation>Não é possível ler o ficheiro da cópia.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Fases</name>
        <message>
            <source>Duplicar Proyecto/Fases</source>
            <translation>Duplicar Projeto/Fases</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual para crear una nueva fase.</source>
            <translation>Este ecrã permite duplicar o projeto atual para criar uma nova fase.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Novo Código:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Novo Projeto:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe introducir el proyecto y la descripción</source>
            <translation>Deve introduzir o projeto e a descrição</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Não há nenhum projeto selecionado.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>O código de projeto introduzido já existe.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar la duplicación del proyecto?</source>
            <translation>Confirma que pretende duplicar o projeto?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Imprimir</name>
        <message>
            <source>Preparando Listado, Espere por favor...</source>
            <translation>A Preparar Listagem, Aguarde por favor...</translation>
        </message>
        <message>
            <source>KUVO Construcción</source>
            <translation>KUVO Construção</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Monedas</name>
        <message>
            <source>Cambio de Monedas</source>
            <translation>Mudança de Moeda</translation>
        </message>
        <message>
            <source>Esta pantalla permite duplicar el proyecto actual con el cambio de moneda que haya seleccionado.</source>
            <translation>Este ecrã permite duplicar o projeto atual com a mudança de moeda que tiver selecionado.</translation>
        </message>
        <message>
            <source>Nuevo Código:</source>
            <translation>Novo Código:</translation>
        </message>
        <message>
            <source>Nuevo Proyecto:</source>
            <translation>Novo Projeto:</translation>
        </message>
        <message>
            <source>Moneda de Cambio:</source>
            <translation>Moeda de Câmbio:</translation>
        </message>
        <message>
            <source>Valor de Cambio (Paridad):</source>
            <translation>Valor de Câmbio (Paridade):</translation>
        </message>
        <message>
            <source>% Seguro de Cambio:</source>
            <translation>% Seguro de Câmbio:</translation>
        </message>
        <message>
            <source>Equivalencia Monedas</source>
            <translation>Equivalência Moedas</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Deve introduzir o projeto, descrição, moeda, valor e seguro de câmbio</translation>
        </message>
        <message>
            <source>Debe introducir el valor de cambio de la moneda</source>
            <translation>Deve introduzir o valor de câmbio da moeda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el cambio de la moneda</source>
            <translation>Deve introduzir um valor positivo no câmbio da moeda</translation>
        </message>
        <message>
            <source>Debe introducir un valor positivo en el seguro de cambio</source>
            <translation>Deve introduzir um valor positivo no seguro de câmbio</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Não há nenhum projeto selecionado.</translation>
        </message>
        <message>
            <source>El código del proyecto introducido ya existe.</source>
            <translation>O código de projeto introduzido já existe.</translation>
        </message>
        <message>
            <source>¿Confirma que desea realizar el cambio de moneda del proyecto?</source>
            <translation>Confirma que pretende efetuar a mudança de moeda do projeto?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Observaciones</name>
        <message>
            <source>Observaciones</source>
            <translation>Observações</translation>
        </message>
        <message>
            <source>Escriba aquí las observaciones del presupuesto. </source>
            <translation>Escreva aqui as observações do orçamento. </translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Selecione o país e o seu valor de câmbio face à moeda de referência.</translation>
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
            <translation>Câmbio Atual</translation>
        </message>
        <message>
            <source>Seguro Cambio</source>
            <translation>Seguro Câmbio</translation>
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
            <translation>Não pode eliminar um país do ficheiro geral</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar el pais actual?</source>
            <translation>Confirma que pretende eliminar o país atual?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Perfil</name>
        <message>
            <source>¿Confirma que desea eliminarlos? </source>
            <translation>Confirma que deseja eliminá-los? </translation>
        </message>
        <message>
            <source>Borrando Proyectos Seleccionados de los Archivos...</source>
            <translation>A apagar os projetos selecionados dos ficheiros...</translation>
        </message>
        <message>
            <source>Presupuestado</source>
            <translation>Orçamentado</translation>
        </message>
        <message>
            <source>Aceptado</source>
            <translation>Aceite</translation>
        </message>
        <message>
            <source>En Ejecución</source>
            <translation>Em Execução</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Todos los Proyectos</source>
            <translation>Todos os Projetos</translation>
        </message>
        <message>
            <source>Presupuestados</source>
            <translation>Orçamentados</translation>
        </message>
        <message>
            <source>Aceptados</source>
            <translation>Aceites</translation>
        </message>
        <message>
            <source>Finalizados</source>
            <translation>Concluídos</translation>
        </message>
        <message>
            <source>Presupuesto KUVO</source>
            <translation>Orçamento KUVO</translation>
        </message>
        <message>
            <source>Presupuesto FIEBDC</source>
            <translation>Orçamento FIEBDC</translation>
        </message>
        <message>
            <source>Presupuesto RÁPIDO</source>
            <translation>Orçamento RÁPIDO</translation>
        </message>
        <message>
            <source>Movil</source>
            <translation>Telemóvel</translation>
        </message>
        <message>
            <source>Fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>El proyecto ha sido duplicado correctamente.</source>
            <translation>O projeto foi duplicado corretamente.</translation>
        </message>
        <message>
            <source>Cambio de moneda realizado</source>
            <translation>Mudança de moeda efetuada</translation>
        </message>
        <message>
            <source>Datos Generales</source>
            <translation>Dados Gerais</translation>
        </message>
        <message>
            <source>Introduzca aquí la información general para este proyecto.</source>
            <translation>Introduza aqui a informação geral deste projeto.</translation>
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
            <translation>Arquiteto</translation>
        </message>
        <message>
            <source>Arq. Técnico</source>
            <translation>Eng. Técnico</translation>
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
            <translation>V/Ref.</translation>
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
            <translation>Orçamento a Realizar:</translation>
        </message>
        <message>
            <source>Estado del Proyecto:</source>
            <translation>Estado do Projeto:</translation>
        </message>
        <message>
            <source>% Gtos. G.</source>
            <translation>% Desp. G.</translation>
        </message>
        <message>
            <source>% Bfo. Ind.</source>
            <translation>% Lucro</translation>
        </message>
        <message>
            <source>% IVA/IGIC</source>
            <translation>% IVA/IGIC</translation>
        </message>
        <message>
            <source>% Retención</source>
            <translation>% Retenção</translation>
        </message>
        <message>
            <source>% Anticipos</source>
            <translation>% Adiantamentos</translation>
        </message>
        <message>
            <source>Observaciones</source>
            <translation>Observações</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Propiedad</source>
            <translation>Dono de Obra</translation>
        </message>
        <message>
            <source>NIF</source>
            <translation>NIF</translation>
        </message>
        <message>
            <source>Nº Contable</source>
            <translation>N.º Contab.</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Seleccionar Empresa Cliente</source>
            <translation>Selecionar Empresa Cliente</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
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
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Introduzca aquí la información para el cálculo del precio hora coste del proyecto.</source>
            <translation>Introduza aqui a informação para o cálculo do preço hora de custo do projeto.</translation>
        </message>
        <message>
            <source>Pais</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Nº Obreros</source>
            <translation>N.º Trabalhadores</translation>
        </message>
        <message>
            <source>%G.D.+ G.I.</source>
            <translation>%D.D.+ D.I.</translation>
        </message>
        <message>
            <source>%Usuario</source>
            <translation>%Utilizador</translation>
        </message>
        <message>
            <source>Precio Hora Coste</source>
            <translation>Preço Hora Custo</translation>
        </message>
        <message>
            <source>Dietas (dia)</source>
            <translation>Aj. Custo (dia)</translation>
        </message>
        <message>
            <source>1/2 Dietas (dia)</source>
            <translation>1/2 Aj. Custo (dia)</translation>
        </message>
        <message>
            <source>Kilometraje (dia)</source>
            <translation>Quilometragem (dia)</translation>
        </message>
        <message>
            <source>Antigüedad (dia)</source>
            <translation>Diuturnidades (dia)</translation>
        </message>
        <message>
            <source>Total Gastos (hora):</source>
            <translation>Total Despesas (hora):</translation>
        </message>
        <message>
            <source>Total Convenio (hora):</source>
            <translation>Total CCT (hora):</translation>
        </message>
        <message>
            <source>Total G.D.+ G.I.(hora):</source>
            <translation>Total D.D.+ D.I.(hora):</translation>
        </message>
        <message>
            <source>P.Hora Convenio</source>
            <translation>P.Hora CCT</translation>
        </message>
        <message>
            <source>P.Hora Usuario</source>
            <translation>P.Hora Utilizador</translation>
        </message>
        <message>
            <source>Nivel -Tarifa</source>
            <translation>Nível -Tabela</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presença</translation>
        </message>
        <message>
            <source>S.Base + P.P.S/D/Fest.</source>
            <translation>S.Base + P.P.S/D/Fer.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Subsídio CCT</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Subsídio Assiduidade</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Subsídio Extrassalarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Subsídio Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Subsídio Junho - Natal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Férias</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnizações</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Subsídio Transporte</translation>
        </message>
        <message>
            <source>Desg. Herramientas</source>
            <translation>Desg. Ferramentas</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roupa de Trabalho</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Segurança Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Seguro Acidentes</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Desemprego</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fundo Garantia Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formação Profissional</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Cobertura Imprevistos</translation>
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
            <translation>3.Total Contribuições</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total CCT</translation>
        </message>
        <message>
            <source>Convenio</source>
            <translation>Contrato Coletivo</translation>
        </message>
        <message>
            <source>Gastos Variables</source>
            <translation>Despesas Variáveis</translation>
        </message>
        <message>
            <source>Introduzca aquí todos los gastos y costes de preparación para este proyecto.</source>
            <translation>Introduza aqui todas as despesas e custos de preparação deste projeto.</translation>
        </message>
        <message>
            <source>Costes</source>
            <translation>Custos</translation>
        </message>
        <message>
            <source>Visados</source>
            <translation>Taxas e Vistos</translation>
        </message>
        <message>
            <source>Permisos</source>
            <translation>Licenças</translation>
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
            <translation>Despesas Diversas</translation>
        </message>
        <message>
            <source>Acometidas</source>
            <translation>Ramais</translation>
        </message>
        <message>
            <source>Agua</source>
            <translation>Água</translation>
        </message>
        <message>
            <source>Gas</source>
            <translation>Gás</translation>
        </message>
        <message>
            <source>Electricidad</source>
            <translation>Eletricidade</translation>
        </message>
        <message>
            <source>Comunicaciones</source>
            <translation>Comunicações</translation>
        </message>
        <message>
            <source>Honorarios</source>
            <translation>Honorários</translation>
        </message>
        <message>
            <source>Arq. Director</source>
            <translation>Arq. Diretor</translation>
        </message>
        <message>
            <source>Jefe de Obra</source>
            <translation>Diretor de Obra</translation>
        </message>
        <message>
            <source>Administración</source>
            <translation>Administração</translation>
        </message>
        <message>
            <source>Vigilante</source>
            <translation>Vigilante</translation>
        </message>
        <message>
            <source>Almacenero</source>
            <translation>Fiel de Armazém</translation>
        </message>
        <message>
            <source>Protección</source>
            <translation>Proteção</translation>
        </message>
        <message>
            <source>Vallas</source>
            <translation>Vedações</translation>
        </message>
        <message>
            <source>Señalización</source>
            <translation>Sinalização</translation>
        </message>
        <message>
            <source>Andamios</source>
            <translation>Andaimes</translation>
        </message>
        <message>
            <source>Vestuarios</source>
            <translation>Vestiários</translation>
        </message>
        <message>
            <source>Instalaciones</source>
            <translation>Instalações</translation>
        </message>
        <message>
            <source>Vestuarios / Sanitarios</source>
            <translation>Vestiários / Sanitários</translation>
        </message>
        <message>
            <source>Cocinas / Comedores</source>
            <translation>Cozinhas / Refeitórios</translation>
        </message>
        <message>
            <source>Oficinas</source>
            <translation>Escritórios</translation>
        </message>
        <message>
            <source>Almacenes</source>
            <translation>Armazéns</translation>
        </message>
        <message>
            <source>Botiquin</source>
            <translation>Primeiros Socorros</translation>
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
            <translation>Gruas</translation>
        </message>
        <message>
            <source>Elevadores</source>
            <translation>Elevadores</translation>
        </message>
        <message>
            <source>Montacargas</source>
            <translation>Monta-cargas</translation>
        </message>
        <message>
            <source>Maquinaria</source>
            <translation>Maquinaria</translation>
        </message>
        <message>
            <source>Total Gastos del Proyecto</source>
            <translation>Total Despesas do Projeto</translation>
        </message>
        <message>
            <source>Coef.Reguladores</source>
            <translation>Coef. de Ajuste</translation>
        </message>
        <message>
            <source>Introduzca aquí los porcentajes para regular los valores del presupuesto del proyecto.</source>
            <translation>Introduza aqui as percentagens para ajustar os valores do orçamento do projeto.</translation>
        </message>
        <message>
            <source>Acondicionamiento Terreno</source>
            <translation>Preparação do Terreno</translation>
        </message>
        <message>
            <source>Cimentaciones</source>
            <translation>Fundações</translation>
        </message>
        <message>
            <source>Estructuras</source>
            <translation>Estruturas</translation>
        </message>
        <message>
            <source>Cubiertas</source>
            <translation>Coberturas</translation>
        </message>
        <message>
            <source>Fachadas</source>
            <translation>Fachadas</translation>
        </message>
        <message>
            <source>Particiones</source>
            <translation>Divisórias</translation>
        </message>
        <message>
            <source>Revestimientos</source>
            <translation>Revestimentos</translation>
        </message>
        <message>
            <source>Urbanización</source>
            <translation>Urbanização</translation>
        </message>
        <message>
            <source>Jardinería</source>
            <translation>Jardinagem</translation>
        </message>
        <message>
            <source>Asilamientos</source>
            <translation>Isolamentos</translation>
        </message>
        <message>
            <source>Piscinas</source>
            <translation>Piscinas</translation>
        </message>
        <message>
            <source>Mobiliario y Decoración</source>
            <translation>Mobiliário e Decoração</translation>
        </message>
        <message>
            <source>Albañileria y Varios</source>
            <translation>Alvenarias e Diversos</translation>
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
            <translation>% Lucro de Ajuste (Lucro interno que o cliente não vê):</translation>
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
            <translation>%Gerais</translation>
        </message>
        <message>
            <source> Imprimir Convenio</source>
            <translation> Imprimir Contrato Coletivo</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Seleccione los proyectos que desee ver:</source>
            <translation>Selecione os projetos que pretende ver:</translation>
        </message>
        <message>
            <source>Ficha de Proyecto</source>
            <translation>Ficha de Projeto</translation>
        </message>
        <message>
            <source>Click para seleccionar un proyecto concreto</source>
            <translation>Clique para selecionar um projeto concreto</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo Proyecto</source>
            <translation>Novo Projeto</translation>
        </message>
        <message>
            <source>Duplicar Proyecto (Fases)</source>
            <translation>Duplicar Projeto (Fases)</translation>
        </message>
        <message>
            <source>Cambio de Moneda Proyecto</source>
            <translation>Mudança de Moeda do Projeto</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Restaurar</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>[Seleccione]</source>
            <translation>[Selecione]</translation>
        </message>
        <message>
            <source>Gastos Generales que se muestran al cliente</source>
            <translation>Despesas Gerais que são mostradas ao cliente</translation>
        </message>
        <message>
            <source>Bfo Externo que se muestra al cliente</source>
            <translation>Lucro externo que é mostrado ao cliente</translation>
        </message>
        <message>
            <source>Cantidad que se devuelve en cada certificación</source>
            <translation>Montante que é devolvido em cada auto de medição</translation>
        </message>
        <message>
            <source>Datos Principales del Proyecto</source>
            <translation>Dados Principais do Projeto</translation>
        </message>
        <message>
            <source>Datos de la Propiedad</source>
            <translation>Dados do Dono de Obra</translation>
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
            <translation>Montante</translation>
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
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>No se ha podido guardar el proyecto.</source>
            <translation>Não foi possível guardar o projeto.</translation>
        </message>
        <message>
            <source>Copia de proyecto (*.kv2 *.KV2)</source>
            <translation>Cópia de projeto (*.kv2 *.KV2)</translation>
        </message>
        <message>
            <source>Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)</source>
            <translation>Cópia de projeto em ficheiro de dados e índice (*.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Guardar Copia del Proyecto</source>
            <translation>Guardar Cópia do Projeto</translation>
        </message>
        <message>
            <source>Ya existe una copia con ese nombre:</source>
            <translation>Já existe uma cópia com esse nome:</translation>
        </message>
        <message>
            <source>¿Desea reemplazarla?</source>
            <translation>Deseja substituí-la?</translation>
        </message>
        <message>
            <source>Guardando proyecto...</source>
            <translation>A guardar projeto...</translation>
        </message>
        <message>
            <source>Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)</source>
            <translation>Cópias de projeto (*.kv2 *.KV2 *.kvo *.KVO)</translation>
        </message>
        <message>
            <source>Restaurar Copia del Proyecto</source>
            <translation>Restaurar Cópia do Projeto</translation>
        </message>
        <message>
            <source>Falta un archivo de la copia del proyecto:</source>
            <translation>Falta um ficheiro da cópia do projeto:</translation>
        </message>
        <message>
            <source>Restaurando Proyecto...</source>
            <translation>A Restaurar Projeto...</translation>
        </message>
        <message>
            <source>ATENCIÓN: Ha seleccionado eliminar el proyecto actual</source>
            <translation>ATENÇÃO: Selecionou eliminar o projeto atual</translation>
        </message>
        <message>
            <source>¿Quiere eliminar el proyecto definitivamente?</source>
            <translation>Quer eliminar o projeto definitivamente?</translation>
        </message>
        <message>
            <source>Borrando Proyecto Actual de los Archivos...</source>
            <translation>A Apagar o Projeto Atual dos Ficheiros...</translation>
        </message>
        <message>
            <source>El proyecto ha sido eliminado totalmente</source>
            <translation>O projeto foi totalmente eliminado</translation>
        </message>
        <message>
            <source>No hay ningún proyecto seleccionado.</source>
            <translation>Não há nenhum projeto selecionado.</translation>
        </message>
        <message>
            <source>KUVO, le ofrece tres sistemas de presupuestar:</source>
            <translation>O KUVO oferece-lhe três sistemas de orçamentação:</translation>
        </message>
        <message>
            <source>1º.- Presupuesto KUVO: </source>
            <translation>1.º- Orçamento KUVO: </translation>
        </message>
        <message>
            <source>     Rendimientos y precios incluidos en el programa. </source>
            <translation>     Rendimentos e preços incluídos no programa. </translation>
        </message>
        <message>
            <source>2º.- Presupuesto FIEBDC:</source>
            <translation>2.º- Orçamento FIEBDC:</translation>
        </message>
        <message>
            <source>     Base de precios de la construcción (formato .bc3).</source>
            <translation>     Base de preços da construção (formato .bc3).</translation>
        </message>
        <message>
            <source>3º.- Presupuesto RÁPIDO: </source>
            <translation>3.º- Orçamento RÁPIDO: </translation>
        </message>
        <message>
            <source>     Precios globalizados a elección del usuario. </source>
            <translation>     Preços globais à escolha do utilizador. </translation>
        </message>
        <message>
            <source>Fichas</source>
            <translation>Fichas</translation>
        </message>
        <message>
            <source>Este proyecto está siendo utilizado por otro usuario.</source>
            <translation>Este projeto está a ser utilizado por outro utilizador.</translation>
        </message>
        <message>
            <source>Proyectos</source>
            <translation>Projetos</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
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
            <source>Los proyectos seleccionados se eliminarán de la Base de Datos del programa, pudiendo restaurarlos cuando lo necesite. </source>
            <translation>Os projetos selecionados serão eliminados da Base de Dados do programa, podendo restaurá-los quando precisar. </translation>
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
            <translation>Prima o botão converter se pretender gravar os novos preços no ficheiro principal.</translation>
        </message>
        <message>
            <source>Regular Precios M.Obra...</source>
            <translation>Ajustar Preços M.Obra...</translation>
        </message>
        <message>
            <source> Provincias en Archivo</source>
            <translation> Distritos em Ficheiro</translation>
        </message>
        <message>
            <source>Regular Precios Materiales...</source>
            <translation>Ajustar Preços Materiais...</translation>
        </message>
        <message>
            <source> Materiales en Archivo</source>
            <translation> Materiais em Ficheiro</translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de m.obra?</source>
            <translation>Confirma que pretende guardar os novos preços de m.obra?</translation>
        </message>
        <message>
            <source>Recálculo de precios de convenio realizado. </source>
            <translation>Recálculo dos preços do contrato coletivo efetuado. </translation>
        </message>
        <message>
            <source>¿Confirma guardar los nuevos precios de materiales?</source>
            <translation>Confirma que pretende guardar os novos preços de materiais?</translation>
        </message>
        <message>
            <source>Recálculo de precios de materiales realizado. </source>
            <translation>Recálculo dos preços de materiais efetuado. </translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de M.Obra...</source>
            <translation> A Efetuar a Mudança de Preço de M.Obra...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de M.Obra Actualizados.</source>
            <translation> Processo Concluído, Preços de M.Obra Atualizados.</translation>
        </message>
        <message>
            <source> Realizando el Cambio de Precio de Materiales...</source>
            <translation> A Efetuar a Mudança de Preço de Materiais...</translation>
        </message>
        <message>
            <source> Proceso Finalizado, Precios de Materiales Actualizados.</source>
            <translation> Processo Concluído, Preços de Materiais Atualizados.</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Precio OP</source>
            <translation>Preço OF</translation>
        </message>
        <message>
            <source>Precio AY</source>
            <translation>Preço AJ</translation>
        </message>
        <message>
            <source>Precio PE</source>
            <translation>Preço SE</translation>
        </message>
        <message>
            <source>Valor Cambio</source>
            <translation>Valor Câmbio</translation>
        </message>
        <message>
            <source>%R</source>
            <translation>%R</translation>
        </message>
        <message>
            <source>Cambio OP</source>
            <translation>Câmbio OF</translation>
        </message>
        <message>
            <source>Cambio AY</source>
            <translation>Câmbio AJ</translation>
        </message>
        <message>
            <source>Cambio PE</source>
            <translation>Câmbio SE</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Precio Actual</source>
            <translation>Preço Atual</translation>
        </message>
        <message>
            <source>Precio Cambio</source>
            <translation>Preço Câmbio</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TFrm_Zonas</name>
        <message>
            <source>Configuración M.Obra</source>
            <translation>Configuração M.Obra</translation>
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
            <translation>Contrato Coletivo</translation>
        </message>
        <message>
            <source>Provincias</source>
            <translation>Distritos</translation>
        </message>
        <message>
            <source>Nueva...</source>
            <translation>Nova...</translation>
        </message>
        <message>
            <source>No puede eliminar una provincia del archivo general</source>
            <translation>Não pode eliminar um distrito do ficheiro geral</translation>
        </message>
        <message>
            <source>¿Confirma que desea eliminar la provincia y el convenio actual?</source>
            <translation>Confirma que pretende eliminar o distrito e o contrato coletivo atual?</translation>
        </message>
        <message>
            <source>Provincia</source>
            <translation>Província</translation>
        </message>
        <message>
            <source>Este registro está siendo modificado por otro usuario.</source>
            <translation>Este registo está a ser modificado por outro utilizador.</translation>
        </message>
        <message>
            <source>Nivel - Tarifa</source>
            <translation>Nível - Tabela</translation>
        </message>
        <message>
            <source>Horas de Presencia</source>
            <translation>Horas de Presença</translation>
        </message>
        <message>
            <source>S.Base + P. S/D/Fest.</source>
            <translation>S.Base + P. S/D/Fer.</translation>
        </message>
        <message>
            <source>Plus Convenio</source>
            <translation>Subsídio CCT</translation>
        </message>
        <message>
            <source>Plus Asistencia</source>
            <translation>Subsídio Assiduidade</translation>
        </message>
        <message>
            <source>Plus Extra Salarial</source>
            <translation>Subsídio Extrassalarial</translation>
        </message>
        <message>
            <source>Plus Resp. Especial</source>
            <translation>Subsídio Resp. Especial</translation>
        </message>
        <message>
            <source>Paga Junio - Navidad</source>
            <translation>Subsídio Junho - Natal</translation>
        </message>
        <message>
            <source>Vacaciones</source>
            <translation>Férias</translation>
        </message>
        <message>
            <source>1.Total S.Base</source>
            <translation>1.Total S.Base</translation>
        </message>
        <message>
            <source>Indemnizaciones</source>
            <translation>Indemnizações</translation>
        </message>
        <message>
            <source>Plus Transporte</source>
            <translation>Subsídio Transporte</translation>
        </message>
        <message>
            <source>Desgaste Herramientas</source>
            <translation>Desgaste Ferramentas</translation>
        </message>
        <message>
            <source>Ropa de Trabajo</source>
            <translation>Roupa de Trabalho</translation>
        </message>
        <message>
            <source>2.Total Varios</source>
            <translation>2.Total Diversos</translation>
        </message>
        <message>
            <source>Seguridad Social</source>
            <translation>Segurança Social</translation>
        </message>
        <message>
            <source>Seguro Accidente</source>
            <translation>Seguro Acidentes</translation>
        </message>
        <message>
            <source>Desempleo</source>
            <translation>Desemprego</translation>
        </message>
        <message>
            <source>Fondo Garantía Social</source>
            <translation>Fundo Garantia Social</translation>
        </message>
        <message>
            <source>Formación Profesional</source>
            <translation>Formação Profissional</translation>
        </message>
        <message>
            <source>Cobertura Imprevista</source>
            <translation>Cobertura Imprevistos</translation>
        </message>
        <message>
            <source>3.Total Cotización</source>
            <translation>3.Total Contribuições</translation>
        </message>
        <message>
            <source>Total Convenio</source>
            <translation>Total CCT</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsDm</name>
        <message>
            <source>No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de líneas. No se ha modificado nada.</source>
            <translation>Não é possível ajustar o orçamento: o seu tipo de orçamento não tem módulo de linhas. Nada foi alterado.</translation>
        </message>
        <message>
            <source>Seleccione los materiales que desee modificar.</source>
            <translation>Selecione os materiais que pretende alterar.</translation>
        </message>
        <message>
            <source>El código %1 no es una categoría de mano de obra.</source>
            <translation>O código %1 não é uma categoria de mão de obra.</translation>
        </message>
        <message>
            <source>El precio por hora no se modifica por operaciones.</source>
            <translation>O preço por hora não é alterado por operações.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::projects::TMaterialsForm</name>
        <message>
            <source>Costes del Proyecto</source>
            <translation>Custos do Projeto</translation>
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
            <translation>Operações</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Modificar</source>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Modificar coeficiente y precio unitario</source>
            <translation>Alterar coeficiente e preço unitário</translation>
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
            <translation>Custos Mão de Obra</translation>
        </message>
        <message>
            <source>Introduzca los cambios que desee</source>
            <translation>Introduza as alterações que pretender</translation>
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
            <translation>Preço Un.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Precio/M2</source>
            <translation>Preço/M2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Decomposição do Material por Operação</translation>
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
            <translation>Quant. + %C</translation>
        </message>
        <message>
            <source>Exportar a Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Exportar a Html</source>
            <translation>Exportar para Html</translation>
        </message>
        <message>
            <source>Materiales</source>
            <translation>Materiais</translation>
        </message>
        <message>
            <source>Mano de Obra</source>
            <translation>Mão de Obra</translation>
        </message>
        <message>
            <source>Cantidad + Cobertura o Rotura y Precios</source>
            <translation>Quantidade + Cobertura ou Quebra e Preços</translation>
        </message>
        <message>
            <source>Cantidad y Precio Ud.</source>
            <translation>Quantidade e Preço Un.</translation>
        </message>
        <message>
            <source>Ver Operaciones del material</source>
            <translation>Ver Operações do material</translation>
        </message>
        <message>
            <source>Ver Operaciones de la mano de obra</source>
            <translation>Ver Operações da mão de obra</translation>
        </message>
        <message>
            <source>Ver sólo el Material Seleccionado</source>
            <translation>Ver só o Material Selecionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. Base Seleccionada</source>
            <translation>Ver só a Un. Base Selecionada</translation>
        </message>
        <message>
            <source>Ver sólo el Capítulo Seleccionado</source>
            <translation>Ver só o Capítulo Selecionado</translation>
        </message>
        <message>
            <source>Ver sólo la Ud. de Obra Seleccionada</source>
            <translation>Ver só a Un. de Obra Selecionada</translation>
        </message>
        <message>
            <source>Ver sólo la Operación Seleccionada</source>
            <translation>Ver só a Operação Selecionada</translation>
        </message>
        <message>
            <source>Mostrando Costes...</source>
            <translation>A Mostrar Custos...</translation>
        </message>
        <message>
            <source>Introduzca el precio por hora de la mano de obra.</source>
            <translation>Introduza o preço por hora da mão de obra.</translation>
        </message>
        <message>
            <source>Regulando Presupuesto ...</source>
            <translation>A Ajustar Orçamento ...</translation>
        </message>
        <message>
            <source>Operación </source>
            <translation>Operação </translation>
        </message>
        <message>
            <source>Ud.Obra </source>
            <translation>Un.Obra </translation>
        </message>
        <message>
            <source>Sin</source>
            <translation>Sem</translation>
        </message>
        <message>
            <source> Materiales.</source>
            <translation> Materiais.</translation>
        </message>
        <message>
            <source>Presupuesto: %1 Operaciones</source>
            <translation type="vanished">Orçamento: %1 Operações</translation>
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
            <translation>Previsão de Compras</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::ElegirListadoCompras</name>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Aceitar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenes</name>
        <message>
            <source>Archivo de Almacenes</source>
            <translation>Ficheiro de Armazéns</translation>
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
            <translation>Armazém</translation>
        </message>
        <message>
            <source>Dirección y teléfono</source>
            <translation>Morada e telefone</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>No existen almacenes para modificar en el archivo.</source>
            <comment>IDS_0</comment>
            <translation>Não existem armazéns para modificar no ficheiro.</translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga proyectos guardados anteriormente. </source>
            <comment>IDS_6</comment>
            <translation>Não pode eliminar um armazém que tenha projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>No puede eliminar un almacén que tenga stocks asociados. </source>
            <comment>IDS_5</comment>
            <translation>Não pode eliminar um armazém que tenha stocks associados. </translation>
        </message>
        <message>
            <source>El archivo de almacenes está vacío.</source>
            <comment>IDS_2</comment>
            <translation>O ficheiro de armazéns está vazio.</translation>
        </message>
        <message>
            <source>Quiere eliminar el almacén seleccionado?</source>
            <comment>IDS_3</comment>
            <translation>Quer eliminar o armazém selecionado?</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStock</name>
        <message>
            <source>Almacén: </source>
            <comment>IDS_72</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_34</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Ref.: </source>
            <comment>IDS_40</comment>
            <translation>Ref.: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_33</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_38</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Alb.: </source>
            <comment>IDS_32</comment>
            <translation>Guia: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_31</comment>
            <translation>Guia entregue em obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_35</comment>
            <translation>Guia entregue em armazém</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_55</comment>
            <translation>Devolução a fornecedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_59</comment>
            <translation>Devolução a fornecedor desde armazém</translation>
        </message>
        <message>
            <source>Consultas de stock</source>
            <comment>IDS_0</comment>
            <translation>Consultas de stock</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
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
            <translation>Movimentos de stock</translation>
        </message>
        <message>
            <source>Ver histórico de compras del material</source>
            <translation>Ver histórico de compras do material</translation>
        </message>
        <message>
            <source>Lugar</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Detalle de stock</source>
            <translation>Detalhe de stock</translation>
        </message>
        <message>
            <source>Almacén o proyecto</source>
            <translation>Armazém ou projeto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Custo Médio</translation>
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
            <translation>Guia</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data e tipo de movimento</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movimento</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Guia / Ref.</translation>
        </message>
        <message>
            <source>Origen del material</source>
            <translation>Origem do material</translation>
        </message>
        <message>
            <source>Destino del material</source>
            <translation>Destino do material</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_29</comment>
            <translation> registos selecionados. </translation>
        </message>
        <message>
            <source>. Material: </source>
            <comment>IDS_27</comment>
            <translation>. Material: </translation>
        </message>
        <message>
            <source>No hay seleccionado ningún material del cual ver los movimientos. </source>
            <comment>IDS_74</comment>
            <translation>Não está selecionado nenhum material do qual ver os movimentos. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_30</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesConsultasStockBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todos os armazéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_4</comment>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Stock y Movimientos de Stock</source>
            <translation>Seleção de Stock e Movimentos de Stock</translation>
        </message>
        <message>
            <source>Movimientos de stock. Fecha Inicial y Final...</source>
            <translation>Movimentos de stock. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Lugar:</source>
            <translation>Local:</translation>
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
            <translation>Armazém</translation>
        </message>
        <message>
            <source>&lt; Todos los materiales &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Todos os materiais &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. Lugar o material. </source>
            <comment>IDS_10</comment>
            <translation>Deve escolher pelo menos um critério de seleção. Local ou material. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_11</comment>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
        <message>
            <source>Movimientos de stock entre </source>
            <comment>IDS_0</comment>
            <translation>Movimentos de stock entre </translation>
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
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_7</comment>
            <translation>Armazém: </translation>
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
            <translation>Listagens de Stocks</translation>
        </message>
        <message>
            <source>Relación de Stocks Seleccionados</source>
            <translation>Relação de Stocks Selecionados</translation>
        </message>
        <message>
            <source>Relación de Movimientos de Stock Seleccionados</source>
            <translation>Relação de Movimentos de Stock Selecionados</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Armazém</translation>
        </message>
        <message>
            <source>Dirección</source>
            <translation>Morada</translation>
        </message>
        <message>
            <source>Población</source>
            <translation>Localidade</translation>
        </message>
        <message>
            <source>C.P.</source>
            <translation>C.P.</translation>
        </message>
        <message>
            <source>Província</source>
            <translation>Distrito</translation>
        </message>
        <message>
            <source>Teléfono</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Escriba aquí los detalles de la ficha de almacén</source>
            <translation>Escreva aqui os detalhes da ficha de armazém</translation>
        </message>
        <message>
            <source>Ficha de almacén creada</source>
            <translation>Ficha de armazém criada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Creando fichas de almacén...</source>
            <comment>IDS_0</comment>
            <translation>A criar fichas de armazém...</translation>
        </message>
        <message>
            <source>Editando ficha de almacén...</source>
            <comment>IDS_2</comment>
            <translation>A editar ficha de armazém...</translation>
        </message>
        <message>
            <source>Consultado ficha de almacén...</source>
            <comment>IDS_3</comment>
            <translation>A consultar ficha de armazém...</translation>
        </message>
        <message>
            <source>La ficha a la que intenta acceder ha sido eliminada o modificada por otro usuario. Pruebe de nuevo. </source>
            <translation>A ficha a que está a tentar aceder foi eliminada ou alterada por outro utilizador. Tente novamente. </translation>
        </message>
        <message>
            <source>Debe indicar código y descripción de almacén. </source>
            <comment>IDS_4</comment>
            <translation>Deve indicar o código e a descrição do armazém. </translation>
        </message>
        <message>
            <source>El código de almacén no permite espacios en blanco. </source>
            <comment>IDS_5</comment>
            <translation>O código de armazém não permite espaços em branco. </translation>
        </message>
        <message>
            <source>El código de almacén debe tener 4 caracteres. </source>
            <comment>IDS_6</comment>
            <translation>O código de armazém deve ter 4 caracteres. </translation>
        </message>
        <message>
            <source>Ya existe otro almacén con el mismo código en la base de datos.</source>
            <comment>IDS_7</comment>
            <translation>Já existe outro armazém com o mesmo código na base de dados.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosBuscar</name>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <comment>IDS_8</comment>
            <translation>&lt; Todos os armazéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Movimientos de Almacén</source>
            <translation>Seleção de Movimentos de Armazém</translation>
        </message>
        <message>
            <source>Introduzca aquí los criterios de selección que desee.</source>
            <translation>Introduza aqui os critérios de seleção que desejar.</translation>
        </message>
        <message>
            <source>Conjunto de Movimientos de Almacén. Fecha Inicial y Final...</source>
            <translation>Conjunto de Movimentos de Armazém. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origem:</translation>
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
            <translation>Armazém</translation>
        </message>
        <message>
            <source>Seleccione el origen del material</source>
            <translation>Selecione a origem do material</translation>
        </message>
        <message>
            <source>Seleccione el destino del material</source>
            <translation>Selecione o destino do material</translation>
        </message>
        <message>
            <source>De obra a almacén (Material sobrante)</source>
            <translation>De obra a armazém (Material sobrante)</translation>
        </message>
        <message>
            <source>De almacén a obra</source>
            <translation>De armazém a obra</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De armazém a armazém (Movimentos entre armazéns)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>De obra a obra (Movimentos entre obras)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularização em armazém</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularização em obra</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de movimiento &gt;</source>
            <translation>&lt; Todos os tipos de movimento &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_14</comment>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_15</comment>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
        <message>
            <source>Movimientos de almacén entre </source>
            <comment>IDS_0</comment>
            <translation>Movimentos de armazém entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>Movimientos de almacén. </source>
            <comment>IDS_3</comment>
            <translation>Movimentos de armazém. </translation>
        </message>
        <message>
            <source>Tipo de movimiento: </source>
            <comment>IDS_4</comment>
            <translation>Tipo de movimento: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_7</comment>
            <translation>Projeto de origem: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_9</comment>
            <translation>Armazém de origem: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_11</comment>
            <translation> Projeto de destino: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_13</comment>
            <translation> Armazém de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosFichaInfo</name>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material </source>
            <comment>IDS_0</comment>
            <translation>Com este tipo de movimento poderá registar as entregas de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar movimientos de material </source>
            <comment>IDS_9</comment>
            <translation>Com este tipo de movimento poderá registar movimentos de material </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá regularizar el stock existente en </source>
            <comment>IDS_13</comment>
            <translation>Com este tipo de movimento poderá regularizar o stock existente em </translation>
        </message>
        <message>
            <source>La pantalla le muestra el stock actual del material y deberá indicar </source>
            <comment>IDS_15</comment>
            <translation>O ecrã mostra-lhe o stock atual do material e deverá indicar </translation>
        </message>
        <message>
            <source>cual es el stock correcto.</source>
            <comment>IDS_16</comment>
            <translation>qual é o stock correto.</translation>
        </message>
        <message>
            <source>procedentes de un almacén y con destino a una de sus obras. </source>
            <comment>IDS_1</comment>
            <translation>provenientes de um armazém e com destino a uma das suas obras. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá nutrir el almacén propio de la obra </source>
            <comment>IDS_2</comment>
            <translation>Este movimento permitir-lhe-á abastecer o armazém próprio da obra </translation>
        </message>
        <message>
            <source>en el que posteriormente podrá registrar el consumo de los mismos </source>
            <comment>IDS_3</comment>
            <translation>no qual posteriormente poderá registar o respetivo consumo </translation>
        </message>
        <message>
            <source>mediante el módulo de Control de Materiales Consumidos. </source>
            <comment>IDS_4</comment>
            <translation>através do módulo de Controlo de Materiais Consumidos. </translation>
        </message>
        <message>
            <source>sobrante procedentes de una obra y con destino a uno de sus almacenes. </source>
            <comment>IDS_6</comment>
            <translation>sobrante provenientes de uma obra e com destino a um dos seus armazéns. </translation>
        </message>
        <message>
            <source>Este movimiento le permitirá recuperar el material sobrante de una </source>
            <comment>IDS_7</comment>
            <translation>Este movimento permitir-lhe-á recuperar o material sobrante de uma </translation>
        </message>
        <message>
            <source>obra y registrar la entrada del mismo en uno de sus almacenes.</source>
            <comment>IDS_8</comment>
            <translation>obra e registar a sua entrada num dos seus armazéns.</translation>
        </message>
        <message>
            <source>entre dos almacenes distintos. </source>
            <comment>IDS_10</comment>
            <translation>entre dois armazéns distintos. </translation>
        </message>
        <message>
            <source>entre dos obras distintas. </source>
            <comment>IDS_12</comment>
            <translation>entre duas obras distintas. </translation>
        </message>
        <message>
            <source>cualquiera de sus almacenes. </source>
            <comment>IDS_14</comment>
            <translation>qualquer um dos seus armazéns. </translation>
        </message>
        <message>
            <source>cualquiera de sus obras. </source>
            <comment>IDS_18</comment>
            <translation>qualquer uma das suas obras. </translation>
        </message>
        <message>
            <source>Tipos de Movimiento</source>
            <translation>Tipos de Movimento</translation>
        </message>
        <message>
            <source>Seleccione el tipo de movimiento para visualizar una breve descripción</source>
            <translation>Selecione o tipo de movimento para ver uma breve descrição</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Movimiento </source>
            <translation> Descrição do Tipo de Movimento </translation>
        </message>
        <message>
            <source>De Almacén a Obra</source>
            <translation>De Armazém a Obra</translation>
        </message>
        <message>
            <source>De Obra a Almacén (Material sobrante)</source>
            <translation>De Obra a Armazém (Material sobrante)</translation>
        </message>
        <message>
            <source>De Almacén a Almacén</source>
            <translation>De Armazém a Armazém</translation>
        </message>
        <message>
            <source>De Obra a Obra</source>
            <translation>De Obra a Obra</translation>
        </message>
        <message>
            <source>Regularización en Almacén</source>
            <translation>Regularização em Armazém</translation>
        </message>
        <message>
            <source>Regularización en Obra</source>
            <translation>Regularização em Obra</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosLista</name>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_24</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_25</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_23</comment>
            <translation>Material sobrante de obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_26</comment>
            <translation>Fornecimento de armazém a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_29</comment>
            <translation>Movimento entre armazéns</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_32</comment>
            <translation>Movimento entre obras</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_35</comment>
            <translation>Regularização de stock em armazém</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_38</comment>
            <translation>Regularização de stock em obra</translation>
        </message>
        <message>
            <source>Movimientos de Almacén. De </source>
            <comment>IDS_0</comment>
            <translation>Movimentos de Armazém. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os armazéns. Todos os projetos.</translation>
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
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipos de Movimento de Armazém que pode Realizar</translation>
        </message>
        <message>
            <source>Fecha y tipo de movimiento</source>
            <translation>Data e tipo de movimento</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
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
            <translation>Tipo de Movimento</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origem do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Deve selecionar um movimento de armazém para o ver.</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para modificarlo.</source>
            <comment>IDS_6</comment>
            <translation>Deve selecionar um movimento de armazém para o modificar.</translation>
        </message>
        <message>
            <source>No puede modificar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>Não pode modificar um movimento de armazém que pertença a projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para eliminarlo.</source>
            <comment>IDS_5</comment>
            <translation>Deve selecionar um movimento de armazém para o eliminar.</translation>
        </message>
        <message>
            <source>No puede eliminar un movimiento de almacén que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>Não pode eliminar um movimento de armazém que pertença a projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Al eliminar un Movimiento de Almacén se recalculará el stock de los materiales </source>
            <comment>IDS_7</comment>
            <translation>Ao eliminar um Movimento de Armazém será recalculado o stock dos materiais </translation>
        </message>
        <message>
            <source>incluidos en el mismo como si éste no se hubiera producido.</source>
            <comment>IDS_7</comment>
            <translation>nele incluídos como se não tivesse ocorrido.</translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el Movimiento de Almacén seleccionado?</source>
            <comment>IDS_7</comment>
            <translation>Tem a certeza de que quer eliminar o Movimento de Armazém selecionado?</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormAlmacenesMovimientosListados</name>
        <message>
            <source>Listados de Movimientos de Almacén</source>
            <translation>Listagens de Movimentos de Armazém</translation>
        </message>
        <message>
            <source>Seleccione el listado que desee visualizar</source>
            <translation>Selecione a listagem que deseja visualizar</translation>
        </message>
        <message>
            <source>Relación de Movimientos Seleccionados</source>
            <translation>Relação de Movimentos Selecionados</translation>
        </message>
        <message>
            <source>Ficha del Movimiento Seleccionado</source>
            <translation>Ficha do Movimento Selecionado</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Faturas de fornecedores. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os fornecedores. Todos os projetos.</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nueva Factura...</source>
            <translation>Nova fatura...</translation>
        </message>
        <message>
            <source>Nuevo Abono...</source>
            <translation>Nova nota de crédito...</translation>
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
            <translation>Procurar</translation>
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
            <translation>Dados da fatura, fornecedor e projeto</translation>
        </message>
        <message>
            <source>Concepto y cifras de factura</source>
            <translation>Descrição e valores da fatura</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º conta</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>N.º fatura</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>% IRS</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRS</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total fatura</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para consultar.</source>
            <comment>IDS_23</comment>
            <translation>Deve selecionar uma fatura para a consultar.</translation>
        </message>
        <message>
            <source>La fecha de factura o abono indicada pertenece a un trimestre del cual </source>
            <comment>IDS_30</comment>
            <translation>A data de fatura ou crédito indicada pertence a um trimestre do qual </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>A data desta fatura ou crédito pertence a um trimestre do qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_9</comment>
            <translation>já foi feito o apuramento de IVA e/ou IRS. </translation>
        </message>
        <message>
            <source>No puede eliminar una factura con la fecha indicada. </source>
            <comment>IDS_32</comment>
            <translation>Não pode eliminar uma fatura com a data indicada. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>Não pode modificar uma fatura com a data indicada. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Existem vencimentos pagos desta fatura. Não a pode modificar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de este abono. No puede eliminarlo. </source>
            <comment>IDS_27</comment>
            <translation>Existem vencimentos pagos deste crédito. Não o pode eliminar. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede eliminarla. </source>
            <comment>IDS_26</comment>
            <translation>Existem vencimentos pagos desta fatura. Não a pode eliminar. </translation>
        </message>
        <message>
            <source>Debe seleccionar una factura para modificar.</source>
            <comment>IDS_3</comment>
            <translation>Deve selecionar uma fatura para a modificar.</translation>
        </message>
        <message>
            <source>Debe seleccionar una factura o abono para eliminar.</source>
            <comment>IDS_24</comment>
            <translation>Deve selecionar uma fatura ou crédito para eliminar.</translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el abono seleccionado? </source>
            <comment>IDS_34</comment>
            <translation>Tem a certeza de que quer eliminar o crédito selecionado? </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar la factura seleccionada? </source>
            <comment>IDS_33</comment>
            <translation>Tem a certeza de que quer eliminar a fatura selecionada? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar la factura. No se ha borrado nada. </source>
            <translation>Não foi possível eliminar a fatura. Nada foi apagado. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os fornecedores &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Selección de Facturas de Proveedores</source>
            <translation>Seleção de faturas de fornecedores</translation>
        </message>
        <message>
            <source>Seleccionar las Facturas con Fecha en el Intervalo...</source>
            <translation>Selecionar as faturas com data no intervalo...</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <translation>Fornecedor:</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Selecione um fornecedor concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto concreto</source>
            <translation>Selecione um projeto concreto</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
        <message>
            <source>Facturas de proveedores entre </source>
            <translation>Faturas de fornecedores entre </translation>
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
            <translation>Faturas de fornecedores. </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source> Proyecto: </source>
            <translation> Projeto: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasFicha</name>
        <message>
            <source>Creando fichas de facturas de proveedor... </source>
            <comment>IDS_41</comment>
            <translation>A criar fichas de faturas de fornecedor... </translation>
        </message>
        <message>
            <source>Creando fichas de abonos de proveedor... </source>
            <comment>IDS_44</comment>
            <translation>A criar fichas de notas de crédito de fornecedor... </translation>
        </message>
        <message>
            <source>Editando abono de proveedor... </source>
            <comment>IDS_22</comment>
            <translation>A editar nota de crédito de fornecedor... </translation>
        </message>
        <message>
            <source>Editando factura de proveedor... </source>
            <comment>IDS_21</comment>
            <translation>A editar fatura de fornecedor... </translation>
        </message>
        <message>
            <source>Consultando abono de proveedor... </source>
            <comment>IDS_2</comment>
            <translation>A consultar nota de crédito de fornecedor... </translation>
        </message>
        <message>
            <source>Consultando factura de proveedor... </source>
            <comment>IDS_1</comment>
            <translation>A consultar fatura de fornecedor... </translation>
        </message>
        <message>
            <source>Ficha General</source>
            <translation>Ficha geral</translation>
        </message>
        <message>
            <source>Forma de Pago</source>
            <translation>Forma de pagamento</translation>
        </message>
        <message>
            <source>Escriba aquí la información sobre la ficha de la factura de proveedor</source>
            <translation>Escreva aqui a informação da ficha da fatura de fornecedor</translation>
        </message>
        <message>
            <source>Escriba aquí la manera en que se realizará el pago de la factura</source>
            <translation>Escreva aqui a forma como será feito o pagamento da fatura</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Nº Abono</source>
            <comment>IDS_4</comment>
            <translation>N.º crédito</translation>
        </message>
        <message>
            <source>Nº Factura</source>
            <translation>N.º fatura</translation>
        </message>
        <message>
            <source>Nº Cuenta</source>
            <translation>N.º conta</translation>
        </message>
        <message>
            <source>Concepto</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Doc. de Pago</source>
            <translation>Doc. de pagamento</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>% IRS</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRS</translation>
        </message>
        <message>
            <source>Total Abono</source>
            <comment>IDS_5</comment>
            <translation>Total crédito</translation>
        </message>
        <message>
            <source>Total Factura</source>
            <translation>Total fatura</translation>
        </message>
        <message>
            <source>Cant. Pagada</source>
            <translation>Quant. paga</translation>
        </message>
        <message>
            <source>Cuenta de Pago</source>
            <translation>Conta de pagamento</translation>
        </message>
        <message>
            <source>Cant. Pendiente</source>
            <translation>Quant. pendente</translation>
        </message>
        <message>
            <source>Nº Vencimientos</source>
            <translation>N.º vencimentos</translation>
        </message>
        <message>
            <source>Seleccione un proveedor concreto</source>
            <translation>Selecione um fornecedor concreto</translation>
        </message>
        <message>
            <source>Seleccione un proyecto, opcionalmente, al que asociar la factura</source>
            <translation>Selecione, opcionalmente, um projeto ao qual associar a fatura</translation>
        </message>
        <message>
            <source>Seleccione la cuenta con la que se realiza el pago</source>
            <translation>Selecione a conta com que é feito o pagamento</translation>
        </message>
        <message>
            <source>Cree un nuevo código de cuenta</source>
            <translation>Crie um novo código de conta</translation>
        </message>
        <message>
            <source>Ficha de abono creada</source>
            <comment>IDS_3</comment>
            <translation>Ficha de crédito criada</translation>
        </message>
        <message>
            <source>Ficha de factura creada</source>
            <translation>Ficha de fatura criada</translation>
        </message>
        <message>
            <source>Lista de Vencimientos</source>
            <comment>IDS_12</comment>
            <translation>Lista de vencimentos</translation>
        </message>
        <message>
            <source>Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)</source>
            <comment>IDS_32</comment>
            <translation>Lista de vencimentos. (Introduza um n.º de vencimentos e prima a tecla Tab)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>O n.º de vencimentos deve estar entre 1 e 100. </translation>
        </message>
        <message>
            <source>La fecha de esta factura o abono pertenece a un trimestre del cual </source>
            <comment>IDS_8</comment>
            <translation>A data desta fatura ou crédito pertence a um trimestre do qual </translation>
        </message>
        <message>
            <source>ya se ha realizado la liquidación de IVA y/o IRPF. </source>
            <comment>IDS_60</comment>
            <translation>já foi feito o apuramento de IVA e/ou IRS. </translation>
        </message>
        <message>
            <source>No puede modificar una factura con la fecha indicada. </source>
            <comment>IDS_10</comment>
            <translation>Não pode modificar uma fatura com a data indicada. </translation>
        </message>
        <message>
            <source>La fecha de factura indicada pertenece a un trimestre del cual </source>
            <comment>IDS_59</comment>
            <translation>A data de fatura indicada pertence a um trimestre do qual </translation>
        </message>
        <message>
            <source>No puede crear una factura con la fecha indicada. </source>
            <comment>IDS_61</comment>
            <translation>Não pode criar uma fatura com a data indicada. </translation>
        </message>
        <message>
            <source>Debe indicar el dato de proveedor. </source>
            <comment>IDS_50</comment>
            <translation>Deve indicar o fornecedor. </translation>
        </message>
        <message>
            <source>Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. </source>
            <comment>IDS_51</comment>
            <translation>Deve indicar a conta de banco ou caixa com que é feito o pagamento inicial. </translation>
        </message>
        <message>
            <source>Las cifras numéricas no pueden ser inferiores a cero. </source>
            <comment>IDS_52</comment>
            <translation>Os valores numéricos não podem ser inferiores a zero. </translation>
        </message>
        <message>
            <source>Los porcentajes de IVA e IRPF deben estar entre 0 y 100.</source>
            <comment>IDS_53</comment>
            <translation>As percentagens de IVA e IRS devem estar entre 0 e 100.</translation>
        </message>
        <message>
            <source>Debe indicar la referencia de factura. </source>
            <comment>IDS_54</comment>
            <translation>Deve indicar a referência da fatura. </translation>
        </message>
        <message>
            <source>Hay fechas incorrectas en la lista de vencimientos. </source>
            <comment>IDS_55</comment>
            <translation>Há datas incorretas na lista de vencimentos. </translation>
        </message>
        <message>
            <source>La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. </source>
            <comment>IDS_56</comment>
            <translation>A soma dos montantes dos vencimentos não coincide com a quantia pendente de pagamento. </translation>
        </message>
        <message>
            <source>Existen vencimientos pagados de esta factura. No puede modificarla. </source>
            <comment>IDS_5</comment>
            <translation>Existem vencimentos pagos desta fatura. Não a pode modificar. </translation>
        </message>
        <message>
            <source>Otro puesto ha eliminado esta factura. No se ha grabado nada. </source>
            <translation>Outro posto eliminou esta fatura. Nada foi gravado. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. Vuelva a intentarlo. </source>
            <translation>Não foi possível gravar a fatura: outros postos estavam a gravar faturas ao mesmo tempo. Tente novamente. </translation>
        </message>
        <message>
            <source>No se ha podido grabar la factura. No se ha escrito nada. </source>
            <translation>Não foi possível gravar a fatura. Nada foi escrito. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasFacturasListados</name>
        <message>
            <source>Listados de Facturas de Proveedores</source>
            <translation>Listagens de faturas de fornecedores</translation>
        </message>
        <message>
            <source>Relación de Facturas Seleccionadas</source>
            <translation>Relação das faturas selecionadas</translation>
        </message>
        <message>
            <source>Relación de Facturas. Acumulados por Proveedor.</source>
            <translation>Relação de faturas. Acumulados por fornecedor.</translation>
        </message>
        <message>
            <source>Relación de Facturas. Modelo 347.</source>
            <translation>Relação de faturas. Modelo 347.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir.</source>
            <comment>IDS_22</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidos</name>
        <message>
            <source>Pedido a servir en obra</source>
            <comment>IDS_29</comment>
            <translation>Encomenda a entregar em obra</translation>
        </message>
        <message>
            <source>Pedido a servir en almacén</source>
            <comment>IDS_34</comment>
            <translation>Encomenda a entregar em armazém</translation>
        </message>
        <message>
            <source>Pedido: </source>
            <comment>IDS_30</comment>
            <translation>Encomenda: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_31</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_33</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_32</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Pedidos a proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Encomendas a fornecedores. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os fornecedores. Todos os armazéns. Todos os projetos.</translation>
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
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Generar Albarán...</source>
            <translation>Gerar Guia...</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Fecha, fecha de entrega y tipo de pedido</source>
            <translation>Data, data de entrega e tipo de encomenda</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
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
            <translation>Tipo de encomenda</translation>
        </message>
        <message>
            <source>Pdte?</source>
            <translation>Pend.?</translation>
        </message>
        <message>
            <source>Nº de Pedido</source>
            <translation>N.º de Encomenda</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origem do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para consultar.</source>
            <comment>IDS_39</comment>
            <translation>Deve selecionar uma encomenda para a consultar.</translation>
        </message>
        <message>
            <source>¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? </source>
            <comment>IDS_7</comment>
            <translation>Quer fechar a encomenda e cancelar o pendente de receber da mesma? </translation>
        </message>
        <message>
            <source>No se ha podido cerrar el pedido.</source>
            <translation>Não foi possível fechar a encomenda.</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para modificar.</source>
            <comment>IDS_4</comment>
            <translation>Deve selecionar uma encomenda para a alterar.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede modificar las líneas del mismo. </source>
            <comment>IDS_6</comment>
            <translation>Esta encomenda está parcialmente entregue. Não pode alterar as suas linhas. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. </source>
            <comment>IDS_10</comment>
            <translation>Esta encomenda está parcialmente entregue e fechada. Não pode alterar as suas linhas. </translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para eliminar.</source>
            <comment>IDS_40</comment>
            <translation>Deve selecionar uma encomenda para a eliminar.</translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido. No puede eliminarlo. </source>
            <comment>IDS_42</comment>
            <translation>Esta encomenda está parcialmente entregue. Não a pode eliminar. </translation>
        </message>
        <message>
            <source>Este pedido está parcialmente servido y cerrado. No puede eliminarlo. </source>
            <comment>IDS_46</comment>
            <translation>Esta encomenda está parcialmente entregue e fechada. Não a pode eliminar. </translation>
        </message>
        <message>
            <source>¿Está seguro de eliminar el pedido seleccionado? </source>
            <comment>IDS_47</comment>
            <translation>Tem a certeza de que quer eliminar a encomenda selecionada? </translation>
        </message>
        <message>
            <source>No se ha podido eliminar el pedido.</source>
            <translation>Não foi possível eliminar a encomenda.</translation>
        </message>
        <message>
            <source>Pedido eliminado</source>
            <comment>IDS_50</comment>
            <translation>Encomenda eliminada</translation>
        </message>
        <message>
            <source>Debe seleccionar un pedido para poder generar el albarán.</source>
            <comment>IDS_51</comment>
            <translation>Deve selecionar uma encomenda para poder gerar a guia.</translation>
        </message>
        <message>
            <source>El pedido seleccionado no está pendiente. </source>
            <comment>IDS_52</comment>
            <translation>A encomenda selecionada não está pendente. </translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_28</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir. </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosBuscar</name>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <translation>&lt; Todos os fornecedores &gt;</translation>
        </message>
        <message>
            <source>Selección de Pedidos a Proveedor</source>
            <translation>Seleção de Encomendas a Fornecedor</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha en el Intervalo...</source>
            <translation>Selecionar as Encomendas com Data no Intervalo...</translation>
        </message>
        <message>
            <source>Seleccionar los Pedidos con Fecha de Entrega en el Intervalo...</source>
            <translation>Selecionar as Encomendas com Data de Entrega no Intervalo...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origem:</translation>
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
            <translation>Armazém</translation>
        </message>
        <message>
            <source>A servir en obra</source>
            <translation>A entregar em obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <translation>A entregar em armazém</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de pedido &gt;</source>
            <translation>&lt; Todos os tipos de encomenda &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los almacenes &gt;</source>
            <translation>&lt; Todos os armazéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todas las obras &gt;</source>
            <translation>&lt; Todas as obras &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_15</comment>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_16</comment>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
        <message>
            <source>El intervalo de fechas de entrega no es correcto.</source>
            <comment>IDS_17</comment>
            <translation>O intervalo de datas de entrega não está correto.</translation>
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
            <translation>Encomendas a fornecedor entre </translation>
        </message>
        <message>
            <source>Pedidos a proveedor. </source>
            <comment>IDS_3</comment>
            <translation>Encomendas a fornecedor. </translation>
        </message>
        <message>
            <source>Fecha de entrega entre </source>
            <comment>IDS_4</comment>
            <translation>Data de entrega entre </translation>
        </message>
        <message>
            <source>Tipo de pedido: </source>
            <comment>IDS_7</comment>
            <translation>Tipo de encomenda: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_10</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_14</comment>
            <translation> Armazém de destino: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_12</comment>
            <translation> Projeto de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosFicha</name>
        <message>
            <source>Ud.</source>
            <comment>IDS_85</comment>
            <translation>Un.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_86</comment>
            <translation>&lt;Introduza família ou descrição e prima a tecla Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_133</comment>
            <translation>Deve indicar o material associado à linha.</translation>
        </message>
        <message>
            <source>La cantidad pedida debe ser superior a cero</source>
            <comment>IDS_134</comment>
            <translation>A quantidade encomendada deve ser superior a zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_135</comment>
            <translation>Quantidade, Preço e descontos não podem conter valores inferiores a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_136</comment>
            <translation>Os descontos não podem ser superiores a 100. </translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en almacén</source>
            <comment>IDS_77</comment>
            <translation>Encomenda a fornecedor a entregar no armazém</translation>
        </message>
        <message>
            <source>Pedido a proveedor a servir en obra</source>
            <comment>IDS_1</comment>
            <translation>Encomenda a fornecedor a entregar na obra</translation>
        </message>
        <message>
            <source> - (Pendiente) </source>
            <comment>IDS_52</comment>
            <translation> - (Pendente) </translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_78</comment>
            <translation>Fornecedor:</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <comment>IDS_80</comment>
            <translation>Nº Encomenda:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_82</comment>
            <translation>Armazém:</translation>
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
            <translation>Tipo de Encomenda a Realizar:</translation>
        </message>
        <message>
            <source>De proveedor a servir en obra</source>
            <translation>De fornecedor a entregar na obra</translation>
        </message>
        <message>
            <source>De proveedor a servir en almacén</source>
            <translation>De fornecedor a entregar no armazém</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Lista de materiais</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Cant. Pdte.</source>
            <translation>Qtd. Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Desc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Desc2</translation>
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
            <translation>Nova linha</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar linha</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Apagar linha</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_41</comment>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. </source>
            <comment>IDS_215</comment>
            <translation>Não pode mudar o fornecedor depois de ter indicado referências dele na encomenda. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de mostrar las referencias existentes del mismo</source>
            <comment>IDS_221</comment>
            <translation>Deve indicar um fornecedor antes de mostrar as referências existentes dele</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_195</comment>
            <translation>Deve indicar o fornecedor antes de poder introduzir uma referência.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>Não foi possível criar o material da linha.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor al que hace el pedido.</source>
            <comment>IDS_87</comment>
            <translation>Deve indicar o fornecedor a quem faz a encomenda.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_88</comment>
            <translation>Deve indicar o destino do material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_89</comment>
            <translation>A lista de materiais está vazia. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_90</comment>
            <translation>Alguma das linhas introduzidas tem preço zero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_91</comment>
            <translation>Se não indicar todos os preços, o controlo de custos e a valorização de existências </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_92</comment>
            <translation>posterior não lhe darão informação correta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_93</comment>
            <translation>Quer indicar os preços que faltam? </translation>
        </message>
        <message>
            <source>No se ha podido guardar el pedido. Inténtelo de nuevo. </source>
            <comment>IDS_131</comment>
            <translation>Não foi possível guardar a encomenda. Tente de novo. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Pedido nº </source>
            <comment>IDS_127</comment>
            <translation>Operação concluída corretamente. Encomenda nº </translation>
        </message>
        <message>
            <source> modificado. </source>
            <comment>IDS_130</comment>
            <translation> modificada. </translation>
        </message>
        <message>
            <source> creado. </source>
            <comment>IDS_128</comment>
            <translation> criada. </translation>
        </message>
        <message>
            <source>Pedido inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Encomenda inexistente. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_22</comment>
            <translation>A carregar materiais...</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasPedidosListados</name>
        <message>
            <source>Listados de Pedidos a Proveedor</source>
            <translation>Listagens de Encomendas a Fornecedor</translation>
        </message>
        <message>
            <source>Relación de Pedidos Seleccionados</source>
            <translation>Relação de Encomendas Selecionadas</translation>
        </message>
        <message>
            <source>Relación de Pedidos Pendientes</source>
            <translation>Relação de Encomendas Pendentes</translation>
        </message>
        <message>
            <source>Ficha del Pedido Seleccionado</source>
            <translation>Ficha da Encomenda Selecionada</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation type="vanished">Aceitar</translation>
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
            <translation>Modo de Utilização da Proposta de Compras</translation>
        </message>
        <message>
            <source>La previsión de compras muestra los materiales del presupuesto del proyecto, con la cantidad y el precio previstos, el stock disponible en la obra y lo consumido en ella.</source>
            <translation>A previsão de compras mostra os materiais do orçamento do projeto, com a quantidade e o preço previstos, o stock disponível na obra e o consumido nela.</translation>
        </message>
        <message>
            <source>Bajo la lista puede ver, para el material seleccionado, cuatro listas de consulta: el histórico de compras, los pedidos pendientes de recibir, el stock existente en cada almacén y obra, y las referencias de proveedor. Haga doble click sobre una línea del histórico, de los pedidos pendientes o de las referencias para asignar su proveedor y su precio a la propuesta.</source>
            <translation>Abaixo da lista pode ver, para o material selecionado, quatro listas de consulta: o histórico de compras, as encomendas pendentes de receber, o stock existente em cada armazém e obra, e as referências de fornecedor. Faça duplo clique sobre uma linha do histórico, das encomendas pendentes ou das referências para atribuir o seu fornecedor e o seu preço à proposta.</translation>
        </message>
        <message>
            <source>Indique en cada material la cantidad a pedir, el precio, los descuentos y el proveedor. "Generar Pedidos..." crea un pedido para cada uno de los proveedores asignados, a servir en la obra, con las líneas que tengan una cantidad.</source>
            <translation>Indique em cada material a quantidade a encomendar, o preço, os descontos e o fornecedor. "Gerar Encomendas..." cria uma encomenda para cada um dos fornecedores atribuídos, a entregar em obra, com as linhas que tenham uma quantidade.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepciones</name>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_26</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_27</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_30</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_25</comment>
            <translation>Guia entregue em obra</translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_28</comment>
            <translation>Guia entregue em armazém</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_31</comment>
            <translation>Devolução a fornecedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_34</comment>
            <translation>Devolução a fornecedor desde armazém</translation>
        </message>
        <message>
            <source>Albaranes de proveedores. De </source>
            <comment>IDS_0</comment>
            <translation>Guias de fornecedores. De </translation>
        </message>
        <message>
            <source> a </source>
            <comment>IDS_1</comment>
            <translation> a </translation>
        </message>
        <message>
            <source>. Todos los proveedores. Todos los almacenes. Todos los proyectos.</source>
            <comment>IDS_2</comment>
            <translation>. Todos os fornecedores. Todos os armazéns. Todos os projetos.</translation>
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
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipos de Guias que pode Realizar</translation>
        </message>
        <message>
            <source>Fecha y tipo de albarán</source>
            <translation>Data e tipo de guia</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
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
            <translation>Tipo de Guia</translation>
        </message>
        <message>
            <source>Pagado</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Guia</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Encomenda</translation>
        </message>
        <message>
            <source>Origen del Material</source>
            <translation>Origem do Material</translation>
        </message>
        <message>
            <source>Destino del Material</source>
            <translation>Destino do Material</translation>
        </message>
        <message>
            <source>Debe seleccionar un movimiento de almacén para visualizarlo.</source>
            <comment>IDS_4</comment>
            <translation>Deve selecionar um movimento de armazém para o ver.</translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para modificar.</source>
            <comment>IDS_400</comment>
            <translation>Deve selecionar uma guia para a alterar.</translation>
        </message>
        <message>
            <source>No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_401</comment>
            <translation>Não pode alterar uma guia que pertença a projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Debe seleccionar un albarán para eliminar.</source>
            <comment>IDS_37</comment>
            <translation>Deve selecionar uma guia para a eliminar.</translation>
        </message>
        <message>
            <source>No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. </source>
            <comment>IDS_402</comment>
            <translation>Não pode eliminar uma guia que pertença a projetos guardados anteriormente. </translation>
        </message>
        <message>
            <source>Al eliminar una devolución se aumentará el stock de los materiales </source>
            <comment>IDS_42</comment>
            <translation>Ao eliminar uma devolução será aumentado o stock dos materiais </translation>
        </message>
        <message>
            <source>incluídos en la misma. </source>
            <comment>IDS_43</comment>
            <translation>incluídos na mesma. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar la devolución seleccionada?</source>
            <comment>IDS_44</comment>
            <translation>Tem a certeza de que quer eliminar a devolução selecionada?</translation>
        </message>
        <message>
            <source>Al eliminar un albarán se rebajará el stock de los materiales </source>
            <comment>IDS_38</comment>
            <translation>Ao eliminar uma guia será reduzido o stock dos materiais </translation>
        </message>
        <message>
            <source>incluídos en el mismo y se aumentará el pendiente de recibir </source>
            <comment>IDS_39</comment>
            <translation>incluídos na mesma e será aumentado o pendente de receber </translation>
        </message>
        <message>
            <source>del pedido asociado, si lo hubiera. </source>
            <comment>IDS_40</comment>
            <translation>da encomenda associada, se houver. </translation>
        </message>
        <message>
            <source>¿Está seguro de querer eliminar el albarán seleccionado?</source>
            <comment>IDS_41</comment>
            <translation>Tem a certeza de que quer eliminar a guia selecionada?</translation>
        </message>
        <message>
            <source>No es posible eliminar este albarán. Se producirían stocks negativos.</source>
            <comment>IDS_53</comment>
            <translation>Não é possível eliminar esta guia. Resultariam stocks negativos.</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el albarán.</source>
            <translation>Não foi possível eliminar a guia.</translation>
        </message>
        <message>
            <source>Devolución eliminada. Stocks actualizados.</source>
            <comment>IDS_82</comment>
            <translation>Devolução eliminada. Stocks atualizados.</translation>
        </message>
        <message>
            <source>Albarán eliminado. Stocks actualizados.</source>
            <comment>IDS_81</comment>
            <translation>Guia eliminada. Stocks atualizados.</translation>
        </message>
        <message>
            <source>La lista de resultados está vacía. No hay nada que imprimir. </source>
            <comment>IDS_24</comment>
            <translation>A lista de resultados está vazia. Não há nada para imprimir. </translation>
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
            <translation>&lt; Todos os armazéns &gt;</translation>
        </message>
        <message>
            <source>&lt; Todos los proveedores &gt;</source>
            <comment>IDS_6</comment>
            <translation>&lt; Todos os fornecedores &gt;</translation>
        </message>
        <message>
            <source>Selección de Albaranes de Proveedor</source>
            <translation>Seleção de Guias de Fornecedor</translation>
        </message>
        <message>
            <source>Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final...</source>
            <translation>Conjunto de Guias a Selecionar. Data Inicial e Final...</translation>
        </message>
        <message>
            <source>Origen:</source>
            <translation>Origem:</translation>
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
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Obra</source>
            <translation>Obra</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Armazém</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>Do fornecedor para a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>Do fornecedor para o armazém </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>Da obra para o fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>Do armazém para o fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>&lt; Todos los tipos de albarán &gt;</source>
            <translation>&lt; Todos os tipos de guia &gt;</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un criterio de selección como mínimo. </source>
            <comment>IDS_18</comment>
            <translation>Deve escolher pelo menos um critério de seleção. </translation>
        </message>
        <message>
            <source>El intervalo de fechas no es correcto.</source>
            <comment>IDS_19</comment>
            <translation>O intervalo de datas não está correto.</translation>
        </message>
        <message>
            <source>Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. </source>
            <comment>IDS_20</comment>
            <translation>Só pode selecionar um fornecedor na origem ou no destino, nunca em ambos. </translation>
        </message>
        <message>
            <source>. </source>
            <comment>IDS_2</comment>
            <translation>. </translation>
        </message>
        <message>
            <source>Albaranes entre </source>
            <comment>IDS_0</comment>
            <translation>Guias entre </translation>
        </message>
        <message>
            <source> y </source>
            <comment>IDS_1</comment>
            <translation> e </translation>
        </message>
        <message>
            <source>Albaranes. </source>
            <comment>IDS_3</comment>
            <translation>Guias. </translation>
        </message>
        <message>
            <source>Tipo de albarán: </source>
            <comment>IDS_4</comment>
            <translation>Tipo de guia: </translation>
        </message>
        <message>
            <source>Proveedor de origen: </source>
            <comment>IDS_7</comment>
            <translation>Fornecedor de origem: </translation>
        </message>
        <message>
            <source>Proyecto de origen: </source>
            <comment>IDS_9</comment>
            <translation>Projeto de origem: </translation>
        </message>
        <message>
            <source>Almacén de origen: </source>
            <comment>IDS_11</comment>
            <translation>Armazém de origem: </translation>
        </message>
        <message>
            <source> Proveedor de destino: </source>
            <comment>IDS_13</comment>
            <translation> Fornecedor de destino: </translation>
        </message>
        <message>
            <source> Proyecto de destino: </source>
            <comment>IDS_15</comment>
            <translation> Projeto de destino: </translation>
        </message>
        <message>
            <source> Almacén de destino: </source>
            <comment>IDS_17</comment>
            <translation> Armazém de destino: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFicha</name>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_105</comment>
            <translation>&lt;Introduza família ou descrição e prima a tecla Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_209</comment>
            <translation>Deve indicar o material associado à linha.</translation>
        </message>
        <message>
            <source>La cifra de stock no puede contener un valor negativo. </source>
            <comment>IDS_210</comment>
            <translation>O valor de stock não pode ser negativo. </translation>
        </message>
        <message>
            <source>La cantidad debe ser superior a cero</source>
            <comment>IDS_211</comment>
            <translation>A quantidade deve ser superior a zero</translation>
        </message>
        <message>
            <source>Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_212</comment>
            <translation>Quantidade, Preço e descontos não podem conter valores inferiores a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_213</comment>
            <translation>Os descontos não podem ser superiores a 100. </translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_104</comment>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en almacén.</source>
            <comment>IDS_22</comment>
            <translation>A gerar guia de remessa a partir da encomenda. Guia de material entregue no armazém.</translation>
        </message>
        <message>
            <source>Generando albarán desde pedido. Albarán de material entregado en obra.</source>
            <comment>IDS_15</comment>
            <translation>A gerar guia de remessa a partir da encomenda. Guia de material entregue na obra.</translation>
        </message>
        <message>
            <source>Albaranes de Material Entregados en Obra</source>
            <translation>Guias de Material Entregue na Obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en obra</source>
            <comment>IDS_87</comment>
            <translation>Guias de material entregue na obra</translation>
        </message>
        <message>
            <source>Albaranes de material entregados en almacén</source>
            <comment>IDS_88</comment>
            <translation>Guias de material entregue no armazém</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde obra</source>
            <comment>IDS_89</comment>
            <translation>Devoluções de material ao fornecedor a partir da obra</translation>
        </message>
        <message>
            <source>Devoluciones de material a proveedor desde almacén</source>
            <comment>IDS_90</comment>
            <translation>Devoluções de material ao fornecedor a partir do armazém</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <comment>IDS_94</comment>
            <translation>Guia Paga</translation>
        </message>
        <message>
            <source>Proveedor:</source>
            <comment>IDS_10</comment>
            <translation>Fornecedor:</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_13</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_20</comment>
            <translation>Armazém:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>De proveedor a obra</source>
            <translation>Do fornecedor para a obra</translation>
        </message>
        <message>
            <source>De proveedor a almacén </source>
            <translation>Do fornecedor para o armazém </translation>
        </message>
        <message>
            <source>De obra a proveedor (Devoluciones)</source>
            <translation>Da obra para o fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>De almacén a proveedor (Devoluciones)</source>
            <translation>Do armazém para o fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>Nº Pedido:</source>
            <translation>Nº Encomenda:</translation>
        </message>
        <message>
            <source>NºAlbarán:</source>
            <comment>IDS_93</comment>
            <translation>N.º Guia:</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Albarán Pagado</source>
            <translation>Guia Paga</translation>
        </message>
        <message>
            <source>Lista de materiales</source>
            <translation>Lista de materiais</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Desc.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Desc.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova linha</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar linha</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Apagar linha</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_45</comment>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. </source>
            <comment>IDS_300</comment>
            <translation>Não pode mudar o fornecedor depois de ter indicado referências dele na guia. </translation>
        </message>
        <message>
            <source>No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la devolución. </source>
            <comment>IDS_340</comment>
            <translation>Não pode mudar o fornecedor depois de ter indicado referências dele na devolução. </translation>
        </message>
        <message>
            <source>Debe indicar un proveedor antes de seleccionar referencias del mismo.</source>
            <comment>IDS_348</comment>
            <translation>Deve indicar um fornecedor antes de selecionar referências dele.</translation>
        </message>
        <message>
            <source>Debe indicar la obra antes de mostrar el stock existente de la misma.</source>
            <comment>IDS_349</comment>
            <translation>Deve indicar a obra antes de mostrar o stock existente nela.</translation>
        </message>
        <message>
            <source>Debe indicar el proveedor antes de poder introducir una referencia.</source>
            <comment>IDS_279</comment>
            <translation>Deve indicar o fornecedor antes de poder introduzir uma referência.</translation>
        </message>
        <message>
            <source>No se ha podido crear el material de la línea.</source>
            <translation>Não foi possível criar o material da linha.</translation>
        </message>
        <message>
            <source>Debe indicar un nº de albarán. </source>
            <comment>IDS_108</comment>
            <translation>Deve indicar um n.º de guia. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_109</comment>
            <translation>Deve indicar a origem do material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_110</comment>
            <translation>Deve indicar o destino do material.</translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_111</comment>
            <translation>A lista de materiais está vazia. </translation>
        </message>
        <message>
            <source>Alguna de las líneas introducidas tiene precio cero. </source>
            <comment>IDS_112</comment>
            <translation>Alguma das linhas introduzidas tem preço zero. </translation>
        </message>
        <message>
            <source>Si no indica todos los precios, el control de costes y la valoración de existencias </source>
            <comment>IDS_113</comment>
            <translation>Se não indicar todos os preços, o controlo de custos e a valorização de existências </translation>
        </message>
        <message>
            <source>posterior, no le proporcionarán información correcta. </source>
            <comment>IDS_114</comment>
            <translation>posterior não lhe darão informação correta. </translation>
        </message>
        <message>
            <source>¿Quiere indicar los precios que faltan? </source>
            <comment>IDS_115</comment>
            <translation>Quer indicar os preços que faltam? </translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la devolución de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_119</comment>
            <translation>Stock insuficiente para efetuar a devolução de algum dos materiais. Não é possível efetuar o movimento. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_205</comment>
            <translation>Operação concluída corretamente. Stocks atualizados. </translation>
        </message>
        <message>
            <source>Cargando lineas pendientes del pedido...</source>
            <comment>IDS_23</comment>
            <translation>A carregar as linhas pendentes da encomenda...</translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_56</comment>
            <translation>Movimento inexistente. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_67</comment>
            <translation>A carregar materiais...</translation>
        </message>
        <message>
            <source>Tipos de Albaranes que puede Realizar</source>
            <translation>Tipos de Guias que pode Realizar</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_360</comment>
            <translation>Stocks existentes em </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesFichaInfo</name>
        <message>
            <source>Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar </source>
            <comment>IDS_2</comment>
            <translation>Se não utilizar o módulo de encomendas a fornecedor poderá utilizar </translation>
        </message>
        <message>
            <source>también el módulo de movimientos de almacén para registrar </source>
            <comment>IDS_3</comment>
            <translation>também o módulo de movimentos de armazém para registar </translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las devoluciones de material </source>
            <comment>IDS_12</comment>
            <translation>Com este tipo de movimento poderá registar as devoluções de material </translation>
        </message>
        <message>
            <source>las devoluciones de material a proveedor que se vayan produciendo. </source>
            <comment>IDS_16</comment>
            <translation>as devoluções de material a fornecedor que se forem produzindo. </translation>
        </message>
        <message>
            <source>Con este tipo de albarán podrá registrar las entregas de material de </source>
            <comment>IDS_0</comment>
            <translation>Com este tipo de guia de remessa poderá registar as entregas de material dos </translation>
        </message>
        <message>
            <source>sus proveedores directamente a obra. </source>
            <comment>IDS_1</comment>
            <translation>seus fornecedores diretamente em obra. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en las distintas </source>
            <comment>IDS_4</comment>
            <translation>as entradas de material que se forem produzindo nas diferentes </translation>
        </message>
        <message>
            <source>obras.</source>
            <comment>IDS_5</comment>
            <translation>obras.</translation>
        </message>
        <message>
            <source>Con este tipo de movimiento podrá registrar las entregas de material de </source>
            <comment>IDS_6</comment>
            <translation>Com este tipo de movimento poderá registar as entregas de material dos </translation>
        </message>
        <message>
            <source>sus proveedores en uno de sus almacenes. </source>
            <comment>IDS_7</comment>
            <translation>seus fornecedores num dos seus armazéns. </translation>
        </message>
        <message>
            <source>las entradas de material que se vayan produciendo en los distintos </source>
            <comment>IDS_10</comment>
            <translation>as entradas de material que se forem produzindo nos diferentes </translation>
        </message>
        <message>
            <source>almacenes.</source>
            <comment>IDS_11</comment>
            <translation>armazéns.</translation>
        </message>
        <message>
            <source>de una de sus obras a proveedor.</source>
            <comment>IDS_13</comment>
            <translation>de uma das suas obras a fornecedor.</translation>
        </message>
        <message>
            <source>de uno de sus almacenes a proveedor. </source>
            <comment>IDS_18</comment>
            <translation>de um dos seus armazéns a fornecedor. </translation>
        </message>
        <message>
            <source>Tipos de Albaranes</source>
            <translation>Tipos de Guias</translation>
        </message>
        <message>
            <source>Seleccione el tipo de albarán para visualizar una breve descripción</source>
            <translation>Selecione o tipo de guia de remessa para ver uma breve descrição</translation>
        </message>
        <message>
            <source> Descripción del Tipo de Albarán </source>
            <translation> Descrição do Tipo de Guia </translation>
        </message>
        <message>
            <source>De Proveedor a Obra</source>
            <translation>De Fornecedor a Obra</translation>
        </message>
        <message>
            <source>De Proveedor a Almacén</source>
            <translation>De Fornecedor a Armazém</translation>
        </message>
        <message>
            <source>De Obra a Proveedor (Devoluciones)</source>
            <translation>De Obra a Fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>De Almacén a Proveedor (Devoluciones)</source>
            <translation>De Armazém a Fornecedor (Devoluções)</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormComprasRecepcionesListados</name>
        <message>
            <source>Listados de Albaranes de Proveedor</source>
            <translation>Listagens de Guias de Fornecedor</translation>
        </message>
        <message>
            <source>Relación de Albaranes Seleccionados </source>
            <translation>Relação de Guias Selecionadas </translation>
        </message>
        <message>
            <source>Ficha del Albarán Seleccionado</source>
            <translation>Ficha da Guia Selecionada</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Ref. Material)</source>
            <translation>Fichas Guias Selecionadas (Ref. Material)</translation>
        </message>
        <message>
            <source>Fichas Albaranes Seleccionados (Cod. Proyecto)</source>
            <translation>Fichas Guias Selecionadas (Cód. Projeto)</translation>
        </message>
        <message>
            <source>Resumen por Proyectos</source>
            <translation>Resumo por Projetos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Armazém / Projeto</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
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
            <translation>Custo médio</translation>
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
            <translation>Tipo de movimento</translation>
        </message>
        <message>
            <source>Albarán / Ref.</source>
            <translation>Guia / Ref.</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Relación de stocks</source>
            <translation>Relação de stocks</translation>
        </message>
        <message>
            <source>Relación de movimientos de stock</source>
            <translation>Relação de movimentos de stock</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacion</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Faturas de fornecedores</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>N.º cta.</translation>
        </message>
        <message>
            <source>Factura</source>
            <translation>Fatura</translation>
        </message>
        <message>
            <source>Importe</source>
            <translation>Montante</translation>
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
            <translation>%IRS</translation>
        </message>
        <message>
            <source>T. IRPF</source>
            <translation>T. IRS</translation>
        </message>
        <message>
            <source>T. Factura</source>
            <translation>T. fatura</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListFacturasRelacionAcum</name>
        <message>
            <source>Facturas de proveedores</source>
            <translation>Faturas de fornecedores</translation>
        </message>
        <message>
            <source> Modelo 347.</source>
            <comment>IDS_18</comment>
            <translation> Modelo 347.</translation>
        </message>
        <message>
            <source> Datos acumulados por proveedor. </source>
            <comment>IDS_17</comment>
            <translation> Dados acumulados por fornecedor. </translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Nº Cta.</source>
            <translation>N.º cta.</translation>
        </message>
        <message>
            <source>Facturación</source>
            <translation>Faturação</translation>
        </message>
        <message>
            <source>Total IVA</source>
            <translation>Total IVA</translation>
        </message>
        <message>
            <source>Total IRPF</source>
            <translation>Total IRS</translation>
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
            <translation>Fornecedor: </translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Stock atual</translation>
        </message>
        <message>
            <source>Stock correcto</source>
            <translation>Stock correto</translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation type="vanished">Projeto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_8</comment>
            <translation type="vanished">Armazém: </translation>
        </message>
        <message>
            <source>Material sobrante de obra</source>
            <comment>IDS_10</comment>
            <translation type="vanished">Material sobrante de obra</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_15</comment>
            <translation type="vanished">Fornecimento de armazém a obra</translation>
        </message>
        <message>
            <source>Movimiento entre almacenes</source>
            <comment>IDS_20</comment>
            <translation type="vanished">Movimento entre armazéns</translation>
        </message>
        <message>
            <source>Movimiento entre obras</source>
            <comment>IDS_25</comment>
            <translation type="vanished">Movimento entre obras</translation>
        </message>
        <message>
            <source>Regularización de stock en almacén</source>
            <comment>IDS_40</comment>
            <translation type="vanished">Regularização de stock em armazém</translation>
        </message>
        <message>
            <source>Regularización de stock en obra</source>
            <comment>IDS_44</comment>
            <translation type="vanished">Regularização de stock em obra</translation>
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
            <translation>Tipo de movimento</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Movimientos de almacén</source>
            <translation>Movimentos de armazém</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormListPedidosFicha</name>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_0</comment>
            <translation>Encomenda n.º: </translation>
        </message>
        <message>
            <source>Lugar de entrega:</source>
            <translation>Local de entrega:</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_3</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_11</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_4</comment>
            <translation>Projeto: </translation>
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
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Pedidos pendientes</source>
            <translation>Encomendas pendentes</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipo de encomenda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de encomenda</translation>
        </message>
        <message>
            <source>Entrega</source>
            <translation>Entrega</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Encomenda</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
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
            <translation>A entregar em obra</translation>
        </message>
        <message>
            <source>A servir en almacén</source>
            <comment>IDS_7</comment>
            <translation>A entregar em armazém</translation>
        </message>
        <message>
            <source>Pedido nº: </source>
            <comment>IDS_1</comment>
            <translation>Encomenda n.º: </translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_2</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_3</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Si</source>
            <comment>IDS_5</comment>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <comment>IDS_6</comment>
            <translation>Não</translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_4</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Pedidos a proveedor</source>
            <translation>Encomendas a fornecedor</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de pedido</source>
            <translation>Tipo de encomenda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de encomenda</translation>
        </message>
        <message>
            <source>Pdte.?</source>
            <translation>Pend.?</translation>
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
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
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
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Pendiente</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor: </source>
            <comment>IDS_4</comment>
            <translation>Fornecedor: </translation>
        </message>
        <message>
            <source>Proyecto: </source>
            <comment>IDS_5</comment>
            <translation>Projeto: </translation>
        </message>
        <message>
            <source>Almacén: </source>
            <comment>IDS_12</comment>
            <translation>Armazém: </translation>
        </message>
        <message>
            <source>Albarán: </source>
            <comment>IDS_1</comment>
            <translation>Guia: </translation>
        </message>
        <message>
            <source>Albarán entregado en almacén</source>
            <comment>IDS_7</comment>
            <translation>Guia entregue em armazém</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde obra</source>
            <comment>IDS_14</comment>
            <translation>Devolução a fornecedor desde obra</translation>
        </message>
        <message>
            <source>Devolución a proveedor desde almacén</source>
            <comment>IDS_19</comment>
            <translation>Devolução a fornecedor desde armazém</translation>
        </message>
        <message>
            <source>Albarán entregado en obra</source>
            <comment>IDS_0</comment>
            <translation>Guia entregue em obra</translation>
        </message>
        <message>
            <source> - Pedido nº: </source>
            <comment>IDS_3</comment>
            <translation> - Encomenda n.º: </translation>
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
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Relación de albaranes</source>
            <translation>Relação de guias</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Tipo de movimiento</source>
            <translation>Tipo de movimento</translation>
        </message>
        <message>
            <source>Pag.</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Guia</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Encomenda</translation>
        </message>
        <message>
            <source>Origen</source>
            <translation>Origem</translation>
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
            <translation>Resumo de Projetos</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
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
            <translation>Ficha de guias</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Prove.</source>
            <translation>Forn.</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Guia</translation>
        </message>
        <message>
            <source>Proyecto</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Referencia</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Pdte.</source>
            <translation>Pend.</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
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
            <translation>Deve indicar uma referência. </translation>
        </message>
        <message>
            <source>Debe indicar el origen del material.</source>
            <comment>IDS_61</comment>
            <translation>Deve indicar a origem do material.</translation>
        </message>
        <message>
            <source>Debe indicar el destino del material.</source>
            <comment>IDS_62</comment>
            <translation>Deve indicar o destino do material.</translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser la misma obra. </source>
            <comment>IDS_63</comment>
            <translation>A origem e o destino do material não podem ser a mesma obra. </translation>
        </message>
        <message>
            <source>El origen y destino del material no puede ser el mismo almacén. </source>
            <comment>IDS_64</comment>
            <translation>A origem e o destino do material não podem ser o mesmo armazém. </translation>
        </message>
        <message>
            <source>La lista de materiales está vacía. </source>
            <comment>IDS_65</comment>
            <translation>A lista de materiais está vazia. </translation>
        </message>
        <message>
            <source>Movimiento inexistente. </source>
            <comment>IDS_11</comment>
            <translation>Movimento inexistente. </translation>
        </message>
        <message>
            <source>Entrega de material sobrante a almacén</source>
            <comment>IDS_34</comment>
            <translation>Entrega de material sobrante a armazém</translation>
        </message>
        <message>
            <source>Suministro de almacén a obra</source>
            <comment>IDS_35</comment>
            <translation>Fornecimento de armazém a obra</translation>
        </message>
        <message>
            <source>Movimientos entre almacenes</source>
            <comment>IDS_36</comment>
            <translation>Movimentos entre armazéns</translation>
        </message>
        <message>
            <source>Movimientos entre obras</source>
            <comment>IDS_37</comment>
            <translation>Movimentos entre obras</translation>
        </message>
        <message>
            <source>Regularización de stocks de almacén</source>
            <comment>IDS_38</comment>
            <translation>Regularização de stocks de armazém</translation>
        </message>
        <message>
            <source>Regularización de stocks en obra</source>
            <comment>IDS_39</comment>
            <translation>Regularização de stocks em obra</translation>
        </message>
        <message>
            <source>Obra:</source>
            <comment>IDS_40</comment>
            <translation>Obra:</translation>
        </message>
        <message>
            <source>Almacén:</source>
            <comment>IDS_41</comment>
            <translation>Armazém:</translation>
        </message>
        <message>
            <source>Alm. Origen:</source>
            <comment>IDS_46</comment>
            <translation>Arm. Origem:</translation>
        </message>
        <message>
            <source>Alm. Destino:</source>
            <comment>IDS_47</comment>
            <translation>Arm. Destino:</translation>
        </message>
        <message>
            <source>Obra Origen:</source>
            <comment>IDS_49</comment>
            <translation>Obra Origem:</translation>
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
            <translation>De obra a armazém (Material sobrante)</translation>
        </message>
        <message>
            <source>De almacén a obra (Suministro a obra)</source>
            <translation>De armazém a obra (Fornecimento a obra)</translation>
        </message>
        <message>
            <source>De almacén a almacén (Movimientos entre almacenes)</source>
            <translation>De armazém a armazém (Movimentos entre armazéns)</translation>
        </message>
        <message>
            <source>De obra a obra (Movimientos entre obras)</source>
            <translation>De obra a obra (Movimentos entre obras)</translation>
        </message>
        <message>
            <source>Regularización en almacén</source>
            <translation>Regularização em armazém</translation>
        </message>
        <message>
            <source>Regularización en obra</source>
            <translation>Regularização em obra</translation>
        </message>
        <message>
            <source>Referencia:</source>
            <comment>IDS_42</comment>
            <translation>Referência:</translation>
        </message>
        <message>
            <source>Introduzca la referencia del documento o nº de albarán del proveedor</source>
            <translation>Introduza a referência do documento ou nº da guia de remessa do fornecedor</translation>
        </message>
        <message>
            <source>Fecha:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Seleccionar el origen del material</source>
            <translation>Selecionar a origem do material</translation>
        </message>
        <message>
            <source>Seleccionar el destino del material</source>
            <translation>Selecionar o destino do material</translation>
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
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>% Dto.1</source>
            <translation>% Desc.1</translation>
        </message>
        <message>
            <source>% Dto.2</source>
            <translation>% Desc.2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Stock Actual</source>
            <translation>Stock Atual</translation>
        </message>
        <message>
            <source>Stock Correcto</source>
            <translation>Stock Correto</translation>
        </message>
        <message>
            <source>Nueva línea</source>
            <translation>Nova linha</translation>
        </message>
        <message>
            <source>Añadir nueva línea de material</source>
            <translation>Adicionar nova linha de material</translation>
        </message>
        <message>
            <source>Modificar línea</source>
            <translation>Modificar linha</translation>
        </message>
        <message>
            <source>Modificar la línea de material seleccionada</source>
            <translation>Modificar a linha de material selecionada</translation>
        </message>
        <message>
            <source>Borrar línea</source>
            <translation>Apagar linha</translation>
        </message>
        <message>
            <source>Eliminar la línea de material seleccionada</source>
            <translation>Eliminar a linha de material selecionada</translation>
        </message>
        <message>
            <source>Tipos de Movimiento de Almacén que puede Realizar</source>
            <translation>Tipos de Movimento de Armazém que pode Realizar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Imprimir listado del documento</source>
            <translation>Imprimir listagem do documento</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Salir</source>
            <comment>IDS_0</comment>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Ud.</source>
            <comment>IDS_174</comment>
            <translation>Un.</translation>
        </message>
        <message>
            <source>&lt;Introduzca familia o descripción y pulse tabulador&gt;</source>
            <comment>IDS_57</comment>
            <translation>&lt;Introduza família ou descrição e prima a tecla Tab&gt;</translation>
        </message>
        <message>
            <source>Debe indicar el almacén o el proyecto desde el cual hará el movimiento de stock.</source>
            <comment>IDS_166</comment>
            <translation>Deve indicar o armazém ou o projeto a partir do qual fará o movimento de stock.</translation>
        </message>
        <message>
            <source>No existe ningún material con esta descripción o familia. </source>
            <comment>IDS_173</comment>
            <translation>Não existe nenhum material com esta descrição ou família. </translation>
        </message>
        <message>
            <source>Debe indicar un almacén u obra de origen antes de mostrar las existencias del mismo</source>
            <comment>IDS_242</comment>
            <translation>Deve indicar um armazém ou obra de origem antes de mostrar as suas existências</translation>
        </message>
        <message>
            <source>Stocks existentes en </source>
            <comment>IDS_243</comment>
            <translation>Stocks existentes em </translation>
        </message>
        <message>
            <source>Debe indicar el material asociado a la línea.</source>
            <comment>IDS_162</comment>
            <translation>Deve indicar o material associado à linha.</translation>
        </message>
        <message>
            <source>Precio y descuentos no pueden contener valores inferiores a cero. </source>
            <comment>IDS_165</comment>
            <translation>O preço e os descontos não podem conter valores inferiores a zero. </translation>
        </message>
        <message>
            <source>Cargando stocks del almacén...</source>
            <comment>IDS_208</comment>
            <translation>A carregar os stocks do armazém...</translation>
        </message>
        <message>
            <source>Cargando stocks del proyecto...</source>
            <comment>IDS_224</comment>
            <translation>A carregar os stocks do projeto...</translation>
        </message>
        <message>
            <source>Stock insuficiente para realizar la entrega de alguno de los materiales. No puede realizarse el movimiento. </source>
            <comment>IDS_69</comment>
            <translation>Stock insuficiente para realizar a entrega de algum dos materiais. Não é possível realizar o movimento. </translation>
        </message>
        <message>
            <source>No se ha podido guardar el movimiento. Inténtelo de nuevo. </source>
            <comment>IDS_161</comment>
            <translation>Não foi possível guardar o movimento. Tente novamente. </translation>
        </message>
        <message>
            <source>Operación finalizada correctamente. Stocks actualizados. </source>
            <comment>IDS_160</comment>
            <translation>Operação concluída corretamente. Stocks atualizados. </translation>
        </message>
        <message>
            <source>Cargando materiales...</source>
            <comment>IDS_18</comment>
            <translation>A carregar materiais...</translation>
        </message>
        <message>
            <source>No se ha podido eliminar el movimiento.</source>
            <translation>Não foi possível eliminar o movimento.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaCompras</name>
        <message>
            <source>Cantidad y precio no pueden ser inferiores a cero. </source>
            <comment>IDS_41</comment>
            <translation>A quantidade e o preço não podem ser inferiores a zero. </translation>
        </message>
        <message>
            <source>Los descuentos no pueden ser superiores a 100. </source>
            <comment>IDS_42</comment>
            <translation>Os descontos não podem ser superiores a 100. </translation>
        </message>
        <message>
            <source>Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. </source>
            <comment>IDS_43</comment>
            <translation>Se indicar uma quantidade para fazer a encomenda, deve indicar também o fornecedor. </translation>
        </message>
        <message>
            <source>Esta línea corresponde a la descripción de un capítulo. No puede modificarse. </source>
            <comment>IDS_40</comment>
            <translation>Esta linha corresponde à descrição de um capítulo. Não pode ser modificada. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de Compras</source>
            <comment>IDS_0</comment>
            <translation>Previsão e Proposta de Compras</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Generar pedidos...</source>
            <translation>Gerar encomendas...</translation>
        </message>
        <message>
            <source>Modo de utilización</source>
            <translation>Modo de utilização</translation>
        </message>
        <message>
            <source>Ver histórico de compras,  pedidos pendientes de recibir, stock existente y referencias de proveedor del material</source>
            <translation>Ver histórico de compras,  encomendas pendentes de receber, stock existente e referências de fornecedor do material</translation>
        </message>
        <message>
            <source>Previsión de compras</source>
            <translation>Previsão de compras</translation>
        </message>
        <message>
            <source>Stocks en obra</source>
            <translation>Stocks em obra</translation>
        </message>
        <message>
            <source>Introduzca los datos para generar pedidos</source>
            <translation>Introduza os dados para gerar encomendas</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Cantidad</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Disponible</source>
            <translation>Disponível</translation>
        </message>
        <message>
            <source>Consumido</source>
            <translation>Consumido</translation>
        </message>
        <message>
            <source>Dto1</source>
            <translation>Desc1</translation>
        </message>
        <message>
            <source>Dto2</source>
            <translation>Desc2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Proveedor</source>
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Descripción del material del proveedor</source>
            <translation>Descrição do material do fornecedor</translation>
        </message>
        <message>
            <source>Histórico de compras</source>
            <translation>Histórico de compras</translation>
        </message>
        <message>
            <source>Pedidos Pendientes de Recibir</source>
            <translation>Encomendas Pendentes de Receber</translation>
        </message>
        <message>
            <source>Stock Existente</source>
            <translation>Stock Existente</translation>
        </message>
        <message>
            <source>Referencias de Proveedor</source>
            <translation>Referências de Fornecedor</translation>
        </message>
        <message>
            <source>Haga doble click sobre una de las líneas para asignar los datos de proveedor y precio a la propuesta de compras</source>
            <translation>Faça duplo clique sobre uma das linhas para atribuir os dados de fornecedor e preço à proposta de compras</translation>
        </message>
        <message>
            <source>Fecha</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Albarán</source>
            <translation>Guia</translation>
        </message>
        <message>
            <source>Fecha entrega</source>
            <translation>Data entrega</translation>
        </message>
        <message>
            <source>Pedido</source>
            <translation>Encomenda</translation>
        </message>
        <message>
            <source>Cant. Pedida</source>
            <translation>Quant. Encomendada</translation>
        </message>
        <message>
            <source>Cant. Recibida</source>
            <translation>Quant. Recebida</translation>
        </message>
        <message>
            <source>Almacén / Obra</source>
            <translation>Armazém / Obra</translation>
        </message>
        <message>
            <source>Stock Disponible</source>
            <translation>Stock Disponível</translation>
        </message>
        <message>
            <source>Coste Medio</source>
            <translation>Custo Médio</translation>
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
            <translation>Referência</translation>
        </message>
        <message>
            <source>Material según el proveedor</source>
            <translation>Material segundo o fornecedor</translation>
        </message>
        <message>
            <source> registros seleccionados. </source>
            <comment>IDS_37</comment>
            <translation> registos selecionados. </translation>
        </message>
        <message>
            <source>Generando previsión de compras...</source>
            <comment>IDS_100</comment>
            <translation>A gerar previsão de compras...</translation>
        </message>
        <message>
            <source>No se ha podido generar la previsión de compras.</source>
            <translation>Não foi possível gerar a previsão de compras.</translation>
        </message>
        <message>
            <source>Debe seleccionar un presupuesto para poder imprimir la propuesta de compras. </source>
            <comment>IDS_38</comment>
            <translation>Deve selecionar um orçamento para poder imprimir a proposta de compras. </translation>
        </message>
        <message>
            <source>No ha asociado ningún proveedor a ninguna de las líneas. </source>
            <comment>IDS_39</comment>
            <translation>Não associou nenhum fornecedor a nenhuma das linhas. </translation>
        </message>
        <message>
            <source>Debe seleccionar un proyecto para poder generar pedidos en base a la previsión de compras.</source>
            <comment>IDS_44</comment>
            <translation>Deve selecionar um projeto para poder gerar encomendas a partir da previsão de compras.</translation>
        </message>
        <message>
            <source>A continuación se generará un pedido para cada uno de los proveedores </source>
            <comment>IDS_45</comment>
            <translation>A seguir será gerada uma encomenda para cada um dos fornecedores </translation>
        </message>
        <message>
            <source>que se hayan asignado en la lista de previsión de compras. </source>
            <comment>IDS_46</comment>
            <translation>que tenham sido atribuídos na lista de previsão de compras. </translation>
        </message>
        <message>
            <source>¿Está seguro de realizar el proceso de generación? </source>
            <comment>IDS_47</comment>
            <translation>Tem a certeza de que quer fazer o processo de geração? </translation>
        </message>
        <message>
            <source>No ha asignado proveedores a ninguna de las líneas de la lista de previsión </source>
            <comment>IDS_48</comment>
            <translation>Não atribuiu fornecedores a nenhuma das linhas da lista de previsão </translation>
        </message>
        <message>
            <source>¿Quiere imprimir la previsión antes de generar los pedidos?</source>
            <comment>IDS_49</comment>
            <translation>Quer imprimir a previsão antes de gerar as encomendas?</translation>
        </message>
        <message>
            <source>Pedido nº </source>
            <comment>IDS_80</comment>
            <translation>Encomenda n.º </translation>
        </message>
        <message>
            <source> generado. </source>
            <comment>IDS_81</comment>
            <translation> gerada. </translation>
        </message>
        <message>
            <source>No se ha podido generar el pedido del proveedor: </source>
            <translation>Não foi possível gerar a encomenda do fornecedor: </translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormPropuestaComprasBuscar</name>
        <message>
            <source>Criterios de la Propuesta</source>
            <translation>Critérios da Proposta</translation>
        </message>
        <message>
            <source>Proyecto:</source>
            <translation>Projeto:</translation>
        </message>
        <message>
            <source>Agrupar los Materiales...</source>
            <translation>Agrupar os Materiais...</translation>
        </message>
        <message>
            <source>Globalmente, todo el proyecto</source>
            <translation>Globalmente, todo o projeto</translation>
        </message>
        <message>
            <source>Por capítulos</source>
            <translation>Por capítulos</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Debe escoger un proyecto para poder realizar la propuesta. </source>
            <comment>IDS_2</comment>
            <translation>Deve escolher um projeto para poder fazer a proposta. </translation>
        </message>
        <message>
            <source>Previsión y Propuesta de compras. Proyecto: </source>
            <comment>IDS_0</comment>
            <translation>Previsão e Proposta de compras. Projeto: </translation>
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
            <translation>Seleção de Armazém</translation>
        </message>
        <message>
            <source>Seleccione el almacén que desee</source>
            <translation>Selecione o armazém que deseja</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Almacén</source>
            <translation>Armazém</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Seleção de Material com Referência de Fornecedor Idêntica</translation>
        </message>
        <message>
            <source>Seleccione el material que desee</source>
            <translation>Selecione o material que deseja</translation>
        </message>
        <message>
            <source>%Dto1</source>
            <translation>%Desc1</translation>
        </message>
        <message>
            <source>%Dto2</source>
            <translation>%Desc2</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Seleção de Encomenda Pendente de Fornecedor</translation>
        </message>
        <message>
            <source>Seleccione el pedido que desee</source>
            <translation>Selecione a encomenda que desejar</translation>
        </message>
        <message>
            <source>Nº de pedido</source>
            <translation>N.º de encomenda</translation>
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
            <translation>Fornecedor</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Seleção de Referência de Fornecedor</translation>
        </message>
        <message>
            <source>Mostrar referencias del proveedor cuya descripción de material contenga...</source>
            <translation>Mostrar referências do fornecedor cuja descrição de material contenha...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>% Dto1</source>
            <translation>% Desc1</translation>
        </message>
        <message>
            <source>% Dto2</source>
            <translation>% Desc2</translation>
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
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No se ha podido eliminar la referencia.</source>
            <translation>Não foi possível eliminar a referência.</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
    </context>
    <context>
        <name>kuvo::purchasing::TFormSeleccionStock</name>
        <message>
            <source>Selección de Stock de Almacén u Obra</source>
            <translation>Seleção de Stock de Armazém ou Obra</translation>
        </message>
        <message>
            <source>Mostrar materiales cuya descripción contenga ...</source>
            <translation>Mostrar materiais cuja descrição contenha ...</translation>
        </message>
        <message>
            <source>Mostrar</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Ref. Proveedor</source>
            <translation>Ref. Fornecedor</translation>
        </message>
        <message>
            <source>Ud.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Stock actual</source>
            <translation>Stock atual</translation>
        </message>
        <message>
            <source>Precio</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceitar</translation>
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
            <translation>Não é possível escrever o ficheiro «%1»: a pasta «%2» não existe.</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1»: %2</source>
            <translation>Não é possível escrever o ficheiro «%1»: %2</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Não é possível escrever o ficheiro «%1».</translation>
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
            <translation>Não foi indicado o ficheiro para onde exportar a listagem.</translation>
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
        <message>
            <source>campo desconocido «%1»</source>
            <translation>campo desconhecido «%1»</translation>
        </message>
        <message>
            <source>Expresión «%1», posición %2: %3</source>
            <translation>Expressão «%1», posição %2: %3</translation>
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
            <translation>a expressão está vazia</translation>
        </message>
        <message>
            <source>sobra «%1» tras la expresión</source>
            <translation>sobra «%1» depois da expressão</translation>
        </message>
        <message>
            <source>número mal escrito</source>
            <translation>número mal escrito</translation>
        </message>
        <message>
            <source>falta la comilla que cierra el texto</source>
            <translation>falta a aspa que fecha o texto</translation>
        </message>
        <message>
            <source>falta el nombre del campo tras «.»</source>
            <translation>falta o nome do campo depois de «.»</translation>
        </message>
        <message>
            <source>punto fuera de lugar</source>
            <translation>ponto fora do lugar</translation>
        </message>
        <message>
            <source>carácter no válido «%1»</source>
            <translation>carácter não válido «%1»</translation>
        </message>
        <message>
            <source>falta %1 al final</source>
            <translation>falta %1 no final</translation>
        </message>
        <message>
            <source>se esperaba %1 en lugar de «%2»</source>
            <translation>esperava-se %1 em vez de «%2»</translation>
        </message>
        <message>
            <source>se esperaba un número</source>
            <translation>esperava-se um número</translation>
        </message>
        <message>
            <source>no se puede comparar un número con un texto</source>
            <translation>não é possível comparar um número com um texto</translation>
        </message>
        <message>
            <source>dos comparaciones seguidas necesitan paréntesis</source>
            <translation>duas comparações seguidas precisam de parênteses</translation>
        </message>
        <message>
            <source>«)»</source>
            <translation>«)»</translation>
        </message>
        <message>
            <source>falta un operando al final</source>
            <translation>falta um operando no final</translation>
        </message>
        <message>
            <source>se esperaba un operando en lugar de «%1»</source>
            <translation>esperava-se um operando em vez de «%1»</translation>
        </message>
        <message>
            <source>función desconocida «%1»</source>
            <translation>função desconhecida «%1»</translation>
        </message>
        <message>
            <source>se esperaba una condición</source>
            <translation>esperava-se uma condição</translation>
        </message>
        <message>
            <source>«,»</source>
            <translation>«,»</translation>
        </message>
        <message>
            <source>una suma no puede contener otra</source>
            <translation>uma soma não pode conter outra</translation>
        </message>
        <message>
            <source>la máscara ha de ser un texto</source>
            <translation>a máscara tem de ser um texto</translation>
        </message>
        <message>
            <source>falta «(» tras %1</source>
            <translation>falta «(» depois de %1</translation>
        </message>
        <message>
            <source>campo sin enlazar «%1»</source>
            <translation>campo sem ligação «%1»</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Layout</name>
        <message>
            <source>El elemento «%1» muestra el campo «%2», que su conjunto de datos no tiene.</source>
            <translation>O elemento «%1» mostra o campo «%2», que o seu conjunto de dados não tem.</translation>
        </message>
        <message>
            <source>El conjunto de datos del informe no está abierto.</source>
            <translation>O conjunto de dados do relatório não está aberto.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Printing</name>
        <message>
            <source>No hay ninguna impresora instalada.</source>
            <translation>Não há nenhuma impressora instalada.</translation>
        </message>
        <message>
            <source>No se puede imprimir en la impresora «%1».</source>
            <translation>Não é possível imprimir na impressora «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::report::Report</name>
        <message>
            <source>Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda.</source>
            <translation>As bandas de grupo, de subdetalhe e filhas são criadas com o seu grupo, o seu subdetalhe ou a sua banda.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::IniFile</name>
        <message>
            <source>La clave «%1» de la sección «%2» no se puede escribir en «%3».</source>
            <translation>A chave «%1» da secção «%2» não pode ser escrita em «%3».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero «%1».</source>
            <translation>Não é possível escrever o ficheiro «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::InstanceGuard</name>
        <message>
            <source>No hay carpeta de ejecución del usuario para el control de instancia única.</source>
            <translation>Não há pasta de execução do utilizador para o controlo de instância única.</translation>
        </message>
        <message>
            <source>No se puede abrir el fichero de instancia única «%1»: %2.</source>
            <translation>Não é possível abrir o ficheiro de instância única «%1»: %2.</translation>
        </message>
        <message>
            <source>No se puede bloquear el fichero de instancia única «%1»: %2.</source>
            <translation>Não é possível bloquear o ficheiro de instância única «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Secrets</name>
        <message>
            <source>El nombre de clave «%1» no es válido.</source>
            <translation>O nome de chave «%1» não é válido.</translation>
        </message>
        <message>
            <source>La clave «%1» no puede contener saltos de línea.</source>
            <translation>A chave «%1» não pode conter quebras de linha.</translation>
        </message>
        <message>
            <source>No se puede leer el fichero de claves «%1».</source>
            <translation>Não é possível ler o ficheiro de chaves «%1».</translation>
        </message>
        <message>
            <source>No se puede escribir el fichero de claves «%1».</source>
            <translation>Não é possível escrever o ficheiro de chaves «%1».</translation>
        </message>
    </context>
    <context>
        <name>kuvo::sys::Settings</name>
        <message>
            <source>El valor «%1» de la configuración no es un texto.</source>
            <translation>O valor «%1» da configuração não é um texto.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un número entero.</source>
            <translation>O valor «%1» da configuração não é um número inteiro.</translation>
        </message>
        <message>
            <source>El valor «%1» de la configuración no es un indicador (0 o 1).</source>
            <translation>O valor «%1» da configuração não é um indicador (0 ou 1).</translation>
        </message>
        <message>
            <source>No se puede guardar la configuración en «%1».</source>
            <translation>Não é possível guardar a configuração em «%1».</translation>
        </message>
        <message>
            <source>El nombre de valor «%1» de la configuración no es válido.</source>
            <translation>O nome de valor «%1» da configuração não é válido.</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::DataGrid</name>
        <message>
            <source>¿Desea eliminar el registro?</source>
            <translation>Deseja eliminar o registo?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Sim</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::ListRefresh</name>
        <message>
            <source>Actualizar</source>
            <translation>Atualizar</translation>
        </message>
    </context>
    <context>
        <name>kuvo::ui::TypedNumber</name>
        <message>
            <source>«%1» no se puede leer como un número. Escríbalo, por ejemplo, como 1234,5 o 1.234,5.</source>
            <translation>«%1» não pode ser lido como um número. Escreva-o, por exemplo, como 1234,5 ou 1.234,5.</translation>
        </message>
        <message>
            <source>%1 está fuera de los valores admitidos, de %2 a %3.</source>
            <translation>%1 está fora dos valores admitidos, de %2 a %3.</translation>
        </message>
    </context>
</TS>
