#include "pricedb/schema/pricedbschema.h"

#include "platform/db/schema.h"

namespace kuvo::pricedb {

void registerSchema(db::SchemaRegistry &registry)
{
    // Parameter values by group, family and detail (counters, groups, number formats, levels).
    registry.add(db::declareTable("PARAMDETALL",
                       {{"IDGRUP", "Integer"},
                        {"IDFAMILIA", "Integer"},
                        {"IDDETALL", "Integer"},
                        {"VALOR1", "Char(64)"},
                        {"VALOR2", "Char(16)"},
                        {"VALOR3", "Char(16)"},
                        {"INTVALOR1", "Integer"}},
                       "IDGRUP;IDFAMILIA;IDDETALL",
                       {{"PRIMARY", "IDGRUP;IDFAMILIA;IDDETALL", true}, {"IVAL1", "INTVALOR1"}}));

    // The delivered price tree: base units, chapters, works and operations.
    registry.add(db::declareTable("BD_UBASE", {{"CODBAS", "Char(3)"}, {"DESCRI", "Char(30)"}, {"EsManual", "Logical"}}, "CODBAS"));
    registry.add(db::declareTable("BD_UCAPI",
                       {{"CODBAS", "Char(3)"}, {"CODCAP", "Char(3)"}, {"DESCRI", "Char(30)"}, {"EsManual", "Logical"}},
                       "CODBAS;CODCAP"));
    registry.add(db::declareTable("BD_UOBRA",
                       {{"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"CODOBR", "Char(3)"},
                        {"DESCRI", "Char(30)"},
                        {"EsManual", "Logical"}},
                       "CODBAS;CODCAP;CODOBR"));
    // The tree of operations is built from the characteristics alone.
    registry.add(db::declareTable("BD_UCARA",
                       {{"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"CODOBR", "Char(3)"},
                        {"CODCAR", "Char(3)"},
                        {"DESCRI", "Char(45)"},
                        {"EsManual", "Logical"}},
                       "CODBAS;CODCAP;CODOBR;CODCAR"));
    // PRECIO is a 20-digit BCD of four decimals in the delivered tables: money.
    registry.add(db::declareTable("BD_UOPER",
                       {{"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"CODOBR", "Char(3)"},
                        {"CODCAR", "Char(3)"},
                        {"CODOPE", "Char(4)"},
                        {"UNIDAD", "Char(4)"},
                        {"NOMBRE", "Char(120)"},
                        {"DESCRIP", "Memo"},
                        {"REND_OP", "Double"},
                        {"REND_AY", "Double"},
                        {"REND_PE", "Double"},
                        {"PRECIO", "Money"},
                        {"NTE", "Char(25)"},
                        {"EsManual", "Logical"},
                        {"TimeId", "Integer"},
                        {"CRMO", "Double"},
                        {"CRMAT", "Double"}},
                       "CODOPE",
                       {{"POSICION", "CODBAS;CODCAP;CODOBR;CODCAR;CODOPE"},
                        {"ESMANCODBASCODCAP", "EsManual;CODBAS;CODCAP"}}));
    // Materials of an operation per option; the budget editor inserts user rows positionally. No
    // key: a row without a material code may come more than once.
    registry.add(db::declareTable("ROPERMATER",
                       {{"CodOpe", "Char(4)"},
                        {"Opc", "Char(1)"},
                        {"CodMat", "Char(10)"},
                        {"Unidad", "Char(4)"},
                        {"Descrip", "Char(100)"},
                        {"RendTo", "Char(10)"},
                        {"esManual", "Logical"},
                        {"timeid", "Integer"}},
                       "", {{"CODOPEOPCCODMAT", "CODOPE;OPC;CODMAT"}}));
    // Labour times of the delivered operations, one row per operation and option.
    registry.add(db::declareTable("BD_RMOBRA",
                       {{"CODOPE", "Char(4)"},
                        {"OPC", "Char(1)"},
                        {"HOR_OP", "Char(10)"},
                        {"HOR_AY", "Char(10)"},
                        {"HOR_PE", "Char(10)"},
                        {"MIN_OP", "Char(10)"},
                        {"MIN_AY", "Char(10)"},
                        {"MIN_PE", "Char(10)"},
                        {"FATIGA", "Char(8)"},
                        {"NTE", "Char(8)"}},
                       "CODOPE;OPC", {{"CODOPE", "CODOPE"}}));
    // Technical-standard entries. FLAG stays in the table but is no longer written: a marking run
    // keeps its marks to itself, so that two runs never list each other's.
    registry.add(db::declareTable("BD_NTE",
                       {{"CN", "Char(2)"},
                        {"C1", "Char(3)"},
                        {"C2", "Char(3)"},
                        {"C3", "Char(3)"},
                        {"C4", "Char(3)"},
                        {"C5", "Char(3)"},
                        {"C6", "Char(6)"},
                        {"TITULO", "Char(200)"},
                        {"DESCRI", "Memo"},
                        {"FLAG", "Char(2)"}},
                       ""));
    // Quick user operations: IdOperacio is unique over the whole table.
    registry.add(db::declareTable("OPERACIOUSUARI",
                       {{"IdOperacioGrup", "ShortInt"},
                        {"IdOperacio", "Integer"},
                        {"Descrip", "Memo"},
                        {"Unidad", "Char(5)"},
                        {"PreuUd", "Double"},
                        {"CoefMatEstimat", "Double"},
                        {"CoefMOEstimat", "Double"},
                        {"CoefGastosGenEstimat", "Double"}},
                       "IdOperacio", {{"PRIMARY", "IdOperacioGrup;IdOperacio"}}));

    // The materials database; purchasing appends rows positionally.
    registry.add(db::declareTable("BD_MATERIALES",
                       {{"NUM_MATERIAL", "Integer"},
                        {"BDMAT", "Integer"},
                        {"CODMAT", "Char(10)"},
                        {"UNIDAD", "Char(4)"},
                        {"DESCRIP", "Char(110)"},
                        {"PRECIO", "Money"},
                        {"CR_MAT", "Double"},
                        {"CAMBIO", "Double"},
                        {"PC_REG", "Double"},
                        {"PRECIO2", "Money"},
                        {"indirecto", "Logical"},
                        {"esManual", "Logical"},
                        {"COSTE_MINIMO", "Double"},
                        {"COSTE_MAXIMO", "Double"},
                        {"COSTE_MEDIO_PONDERADO", "Double"},
                        {"FAMILIA", "Char(10)"},
                        {"REF_PROVEEDOR", "Char(25)"},
                        {"CODMATUSU", "Char(100)"}},
                       "NUM_MATERIAL",
                       {{"PRIMARY", "NUM_MATERIAL", true},
                        {"SEC1", "BDMAT;CODMAT"},
                        {"SEC2", "REF_PROVEEDOR"},
                        {"DESCRIP", "DESCRIP"},
                        {"FAMILIA", "FAMILIA"},
                        {"ESMANUALFAMILIA", "ESMANUAL;FAMILIA"}}));
    // Families of materials; a new family's code is the next of the largest, which the unique
    // index keeps from being taken twice.
    registry.add(db::declareTable("BD_FAMILIAS", {{"FAMILIA", "Char(10)"}, {"DESC_FAMILIA", "Char(30)"}}, "FAMILIA",
                       {{"PRIMARY", "FAMILIA", true}, {"DESCFAMILIA", "DESC_FAMILIA"}}));
    // Supplier references of materials, rewritten positionally. No key: a row is told apart by the
    // supplier's reference text, which may be empty.
    registry.add(db::declareTable("BD_MATREFPROV",
                       {{"BdMat", "Integer"},
                        {"CodMat", "Char(10)"},
                        {"NumRef", "Integer"},
                        {"Proveedor", "Integer"},
                        {"RefProveedor", "Char(25)"},
                        {"DescMatProveedor", "Char(100)"},
                        {"Precio", "Money"},
                        {"DTO1", "Double"},
                        {"DTO2", "Double"}},
                       ""));

    // The user's labour items and their families.
    registry.add(db::declareTable("BD_MANOOBRA",
                       {{"CODIGO", "Char(100)"},
                        {"UNIDAD", "Char(50)"},
                        {"DESCRIPCION", "Memo"},
                        {"PRECIO", "Double"},
                        {"FAMILIA", "Integer"}},
                       "", {{"FAMILIA_CODIGO", "FAMILIA;CODIGO"}}));
    registry.add(db::declareTable("BD_FAMILIASMO", {{"FAMILIA", "Integer"}, {"DESCRIPCION", "Char(100)"}}, "",
                       {{"FAMILIA", "FAMILIA;DESCRIPCION", true}, {"DESCRIPCION", "DESCRIPCION", true}}));

    // FIEBDC price bases: one row per base (1 is the user's own), the nodes of each base's tree and the decomposition lines of its concepts.
    registry.add(db::declareTable("BD_FIEBDCBD",
                       {{"ID", "Integer"},
                        {"IDEXTERNO", "Char(100)"},
                        {"PROPIEDAD", "Char(100)"},
                        {"VERSION", "Char(100)"},
                        {"JUEGOCARACTERES", "Char(100)"},
                        {"DESCRIPCION", "Char(250)"},
                        {"DIVISA", "Char(20)"},
                        {"PLIEGOS", "Memo"}},
                       "ID", {{"ID", "ID", true}}));
    // Where each imported base came from: its file, when, a digest of its bytes and what it brought.
    registry.add(db::declareTable("BD_FIEBDCIMPORTADAS",
                       {{"IDBD", "Integer"},
                        {"FICHERO", "Char(250)"},
                        {"FECHA", "TimeStamp"},
                        {"HUELLA", "Char(64)"},
                        {"CONCEPTOS", "Integer"},
                        {"LINEAS", "Integer"}},
                       "IDBD", {{"IDBD", "IDBD", true}, {"HUELLA", "HUELLA"}}));
    registry.add(db::declareTable("BD_FIEBDCNODOS",
                       {{"IDBD", "Integer"},
                        {"CODIGO", "Char(100)"},
                        {"CODIGOPADRE", "Char(100)"},
                        {"RESUMEN", "Char(250)"},
                        {"TEXTO", "Memo"},
                        {"DESCRIPCION", "Memo"},
                        {"TIPONODO", "Integer"},
                        {"UNIDAD", "Char(50)"},
                        {"PRECIO", "Double"},
                        {"TIPO", "Integer"},
                        {"PARAMETRICA", "Memo"},
                        {"REND_MO", "Double"},
                        {"CostUdMedAux", "Double"},
                        {"CostUdMo", "Double"},
                        {"CostUdMat", "Double"},
                        {"CostUdMaq", "Double"},
                        {"CODIGOVAL", "Integer"},
                        {"CRMO", "Double"},
                        {"CRMAT", "Double"},
                        {"CRMAQ", "Double"},
                        {"CRMATEXCEL", "Double"},
                        {"FICHEROSGRAFICOS", "Memo"},
                        {"FICHEROSADJUNTOS", "Memo"}},
                       "",
                       {{"CODIGO", "IDBD;CODIGO;CODIGOPADRE"},
                        {"CODIGOPADRE", "IDBD;CODIGOPADRE;CODIGO"},
                        {"TIPONODO", "IDBD;TIPONODO;CODIGOPADRE;CODIGO"}}));
    // The long text, description and parametric definition of an imported concept, once per base and
    // code however many chapters place it (not in the Parts: the nodes keep them where a base was stored before).
    registry.add(db::declareTable("BD_FIEBDCTEXTOS",
                       {{"IDBD", "Integer"},
                        {"CODIGO", "Char(100)"},
                        {"TEXTO", "Memo"},
                        {"DESCRIPCION", "Memo"},
                        {"PARAMETRICA", "Memo"}},
                       "IDBD;CODIGO"));
    registry.add(db::declareTable("BD_FIEBDCHOJAS",
                       {{"IDBD", "Integer"},
                        {"CODIGO", "Char(100)"},
                        {"CODIGOPADRE", "Char(100)"},
                        {"RESUMEN", "Char(250)"},
                        {"TEXTO", "Memo"},
                        {"DESCRIPCION", "Memo"},
                        {"UNIDAD", "Char(50)"},
                        {"PRECIO", "Double"},
                        {"TIPO", "Integer"},
                        {"FACTOR", "Double"},
                        {"RENDIMIENTO", "Double"},
                        {"PARAMETRICA", "Memo"},
                        {"CODIGOVAL", "Integer"},
                        {"CODIGOOPUSU", "Char(100)"},
                        {"FICHEROSGRAFICOS", "Memo"},
                        {"FICHEROSADJUNTOS", "Memo"}},
                       "",
                       {{"CODIGOPADRE", "IDBD;CODIGOPADRE;CODIGO"},
                        {"CODIGO", "IDBD;CODIGO;CODIGOPADRE"},
                        {"CODIGOPADRETIPO", "IDBD;CODIGOPADRE;TIPO"}}));
}

} // namespace kuvo::pricedb
