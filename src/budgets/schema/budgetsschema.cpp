#include "budgets/schema/budgetsschema.h"

#include "platform/db/schema.h"

namespace kuvo::budgets {
namespace {
struct Col {
    const char *name;
    const char *type;
};

struct Index {
    const char *tag;
    const char *key;
    bool unique = false;
};

// Columns in stored order; `key` is a key expression such as "IDPROYECT;NUMREG", empty for none.
db::TableDecl table(const char *name, std::initializer_list<Col> columns, const char *key,
                    std::initializer_list<Index> indexes = {})
{
    db::TableDecl t;
    t.name = QString::fromLatin1(name);
    for (const Col &c : columns)
        t.columns << db::ColumnDecl::parse(QString::fromLatin1(c.name), QString::fromLatin1(c.type));
    if (*key)
        t.primaryKey = db::IndexDecl::parseKeyExpression(QString::fromLatin1(key));
    for (const Index &i : indexes) {
        const QStringList keyColumns = db::IndexDecl::parseKeyExpression(QString::fromLatin1(i.key));
        t.indexes << db::IndexDecl{QString::fromLatin1(i.tag), keyColumns, i.unique, false};
    }
    return t;
}
} // namespace

void registerSchema(db::SchemaRegistry &registry)
{
    // Every budget of every kind: its lines and, while a line table is open, the header rows of its
    // chapters and work units (negative NUMREG). PARTIDA reads them in budget order.
    registry.add(table("REN_PROY",
                       {{"IDPROYECT", "Integer"},
                        {"NUMREG", "Integer"},
                        {"CODPROY", "Char(10)"},
                        {"CAMBIO", "Char(1)"},
                        {"PARTIDA", "Char(6)"},
                        {"CODKUVO", "Char(18)"},
                        {"CODOPE", "Char(4)"},
                        {"NIVEL", "Char(15)"},
                        {"UNIDAD", "Char(5)"},
                        {"TEXTO", "Char(100)"},
                        {"OPMEMO", "Memo"},
                        {"REND_OP", "Double"},
                        {"REND_AY", "Double"},
                        {"REND_PE", "Double"},
                        {"PHORA_OP", "Double"},
                        {"PHORA_AY", "Double"},
                        {"PHORA_PE", "Double"},
                        {"OPCION", "Char(1)"},
                        {"MEDICION", "Double"},
                        {"T_PRECIO_UD", "Double"},
                        {"T_PRECIO_OPE", "Double"},
                        {"TpcCRMO", "Double"},
                        {"CosteMO", "Double"},
                        {"T_COSTE_MO", "Double"},
                        {"TpcCRMAT", "Double"},
                        {"CosteMAT", "Double"},
                        {"T_COSTE_MAT", "Double"},
                        {"T_COSTE_VAR", "Double"},
                        {"T_COSTE_OPE", "Double"},
                        {"T_VALOR_REG", "Double"},
                        {"T_COSTE_REG", "Double"},
                        {"T_VALOR_BFO", "Double"},
                        {"T_PRESUPTO", "Double"},
                        {"CoefMatEstimat", "Double"},
                        {"CoefMOEstimat", "Double"},
                        {"CoefGastosGenEstimat", "Double"},
                        {"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"CODOBR", "Char(3)"},
                        {"CODCAR", "Char(3)"},
                        {"EsManual", "Logical"},
                        {"TpcCRBfo", "Double"},
                        {"RENDTML", "Double"},
                        {"NumOp", "Double"},
                        {"NumAy", "Double"},
                        {"NumPe", "Double"},
                        {"RendReqTML", "Double"},
                        {"CodPartA", "Integer"},
                        {"CodPartB", "Integer"},
                        {"CodPartC", "Integer"},
                        {"CostUdMat", "Double"},
                        {"Tipus", "Integer"},
                        {"CodPartAUser", "Char(6)"},
                        {"CodPartBUser", "Char(6)"},
                        {"CodPartCUser", "Char(6)"},
                        {"CodPartUser", "Char(20)"},
                        {"RendTMLRapid", "Double"},
                        {"RendOpA", "Double"},
                        {"RendAyA", "Double"},
                        {"RendPeA", "Double"},
                        {"RendOpB", "Double"},
                        {"RendOpC", "Double"},
                        {"RendOpD", "Double"},
                        {"RendAyB", "Double"},
                        {"RendAyC", "Double"},
                        {"RendAyD", "Double"},
                        {"RendPeB", "Double"},
                        {"RendPeC", "Double"},
                        {"RendPeD", "Double"},
                        {"CostUdMatA", "Double"},
                        {"CostUdMatB", "Double"},
                        {"CostUdMatC", "Double"},
                        {"CostUdMatD", "Double"},
                        {"esAnexo", "Logical"},
                        {"CODIGOFIEBDC", "Char(100)"},
                        {"CostUdMaq", "Double"},
                        {"TpcCRMAQ", "Double"},
                        {"T_COSTE_MAQ", "Double"},
                        {"T_COSTE_MEDAUX", "Double"},
                        {"CostUdMo", "Double"},
                        {"T_VALOR_GG", "Double"},
                        {"CostUdMedAux", "Double"},
                        {"CosteMAQ", "Double"},
                        {"CosteMEDAUX", "Double"},
                        {"TieneDescompuesto", "Logical"},
                        {"REND_MO", "Double"}},
                       "IDPROYECT;NUMREG", {{"PARTIDA", "IDPROYECT;CodPartA;CodPartB;CodPartC"}}));

    // Chapters and work units: the lasting store of the header rows. Both are inserted positionally.
    registry.add(table("PARTIDESGRUP",
                       {{"IDPROYECT", "Integer"},
                        {"CODPARTA", "Integer"},
                        {"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"DESCRI", "Memo"},
                        {"SHORTDESCRI", "Char(100)"},
                        {"CODPARTAUSER", "Char(6)"},
                        {"ESANEXO", "Logical"}},
                       "IDPROYECT;CODPARTA"));
    registry.add(table("PARTIDESSUBGRUP",
                       {{"IDPROYECT", "Integer"},
                        {"CODPARTA", "Integer"},
                        {"CODPARTB", "Integer"},
                        {"CODBAS", "Char(3)"},
                        {"CODCAP", "Char(3)"},
                        {"CODOBR", "Char(3)"},
                        {"DESCRI", "Memo"},
                        {"SHORTDESCRI", "Char(100)"},
                        {"CODPARTAUSER", "Char(6)"},
                        {"CODPARTBUSER", "Char(6)"},
                        {"ESANEXO", "Logical"}},
                       "IDPROYECT;CODPARTA;CODPARTB", {{"PRIMARY", "IDPROYECT;CODPARTA;CODPARTB", true}}));

    // Labour and material rows of a line; the FIEBDC kind keeps a tree of up to five levels here
    // (NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE). Two rows of a line may carry one material: no key.
    registry.add(table("REN_MATER",
                       {{"idProyect", "Integer"},
                        {"CODPROY", "Char(10)"},
                        {"NUMREG", "Integer"},
                        {"CAMBIO", "Char(1)"},
                        {"CODMAT", "Char(10)"},
                        {"UNIDAD", "Char(5)"},
                        {"DESCRIP", "Char(100)"},
                        {"RENDTO", "Double"},
                        {"PRECIO", "Money"},
                        {"CR_MAT", "Double"},
                        {"TOTAL", "Money"},
                        {"ORDEN1", "Integer"},
                        {"ORDEN2", "Integer"},
                        {"CODIGOFIEBDC", "Char(100)"},
                        {"TIPO", "Integer"},
                        {"NIVEL", "Integer"},
                        {"NUMREG2", "Integer"},
                        {"NUMREG2MAESTRO", "Integer"},
                        {"NUMREG2DETALLE", "Integer"},
                        {"RENDTONIVEL1", "Double"}},
                       "", {{"IDPNR2NUMREG2DETALLE", "idProyect;NUMREG2;NUMREG2DETALLE;TIPO;CODIGOFIEBDC"}}));

    // Measurement lines, written positionally (ALTO comes before ANCHO).
    registry.add(table("REN_MEDI",
                       {{"IDPROYECT", "Integer"},
                        {"NUMREG", "Integer"},
                        {"IDMEDI", "Integer"},
                        {"CODPROY", "Char(10)"},
                        {"DESCRIP", "Char(40)"},
                        {"PIGUAL", "Double"},
                        {"LARGO", "Double"},
                        {"ALTO", "Double"},
                        {"ANCHO", "Double"},
                        {"TOTAL", "Double"},
                        {"ESMEDICIO", "Logical"}},
                       "IDPROYECT;NUMREG;IDMEDI",
                       {{"SEC_1", "IDPROYECT;NUMREG"},
                        {"IDPROYECT", "IDPROYECT"},
                        {"NUMREG", "NUMREG"},
                        {"IDMEDI", "IDMEDI"},
                        {"CODPROY", "CODPROY"}}));

    // One row per parameter family (the captions of its PARAMDETALL rows), inserted positionally.
    registry.add(table("PARAMFAMILIA",
                       {{"idGrup", "Integer"},
                        {"idFamilia", "Integer"},
                        {"Descripcion", "Char(100)"},
                        {"TitulValor1", "Char(50)"},
                        {"TitulValor2", "Char(50)"},
                        {"TitulValor3", "Char(50)"}},
                       "idGrup;idFamilia"));
}

} // namespace kuvo::budgets
