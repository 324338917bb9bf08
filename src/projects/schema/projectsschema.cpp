/*
 * Declares the tables for projects, labour agreements, countries, sub-accounts and master records,
 * and adds them to a schema registry. A Columns object collects name and type pairs in order,
 * expanding repeated groups into single columns, and table or keyless turns the result into a
 * declaration with or without a key. The order of the calls on a Columns object is the stored
 * order of the columns, so moving a call changes the table. registerSchema is the only entry
 * point; the rest is private to this unit.
 */
#include "projects/schema/projectsschema.h"

#include "platform/db/schema.h"

namespace kuvo::projects {
namespace {
using db::ColumnDecl;

using Col = db::ColumnSpec;
using Index = db::IndexSpec;

// Columns in stored order; positional inserts depend on it.
class Columns {
public:
    // Left non-explicit on purpose of use: registerSchema passes braced lists straight to table
    // and keyless, and they convert to Columns here.
    Columns(std::initializer_list<Col> columns) { add(columns); }

    Columns &add(std::initializer_list<Col> columns)
    {
        // Appends after whatever is already there, so plain lists and generated groups can be
        // mixed in one chain and keep the order in which they are written.
        for (const Col &c : columns)
            append(QString::fromLatin1(c.name), c.type);
        return *this;
    }

    // Labour amounts exist once per worker category: skilled worker, helper, labourer.
    Columns &each(std::initializer_list<const char *> stems, const char *type)
    {
        // The stem is the outer loop, so the three categories of one amount lie together:
        // {"DIETAS_", "MDIETA_"} gives DIETAS_OP, DIETAS_AY, DIETAS_PE, then MDIETA_OP and so on.
        // Swapping the loops would keep the names but change the stored order.
        for (const char *stem : stems)
            for (const char *category : {"OP", "AY", "PE"})
                append(QString::fromLatin1(stem) + QLatin1String(category), type);
        return *this;
    }

    // stem + first .. stem + last, the number padded with zeros to `digits`.
    Columns &series(const char *stem, int first, int last, int digits, const char *type)
    {
        // Both ends are included, and padding never shortens a number. "GV_" from 1 to 30 with 2
        // digits gives GV_01 to GV_30; "CR_MO" from 1 to 14 with 1 digit gives CR_MO1 to CR_MO14.
        // A last below first adds nothing.
        for (int n = first; n <= last; ++n)
            append(QString::fromLatin1(stem) + QString::number(n).rightJustified(digits, u'0'), type);
        return *this;
    }

    // Read by table and keyless when the declaration is made; code that fills it goes through
    // append.
    QList<ColumnDecl> list;

private:
    // The one place where a column enters the list, so every name, listed or generated, has its
    // type text parsed the same way. Duplicate names are not checked here.
    void append(const QString &name, const char *type)
    {
        list << ColumnDecl::parse(name, QString::fromLatin1(type));
    }
};

// For tables with a key. The secondary indexes are optional, and only PROYECT gives them; the
// other keyed tables here rely on the key alone.
db::TableDecl table(const char *name, const Columns &columns, const char *key,
                    std::initializer_list<Index> indexes = {})
{
    return db::declareTable(name, columns.list, key, indexes);
}

// Passes neither key nor indexes. BD_ZONA is declared this way, and the regulation dialog
// accordingly opens it through a KeylessDataset.
db::TableDecl keyless(const char *name, const Columns &columns)
{
    return db::declareTable(name, columns.list);
}

// The project record, built in one chain because its columns mix single fields with numbered and
// per-category groups. The key and index names are in capitals while some columns are in mixed
// case, such as IDPROYECT for idProyect, so a search for the uses of a column must ignore case.
db::TableDecl proyect()
{
    Columns c{{"idProyect", "Integer"},   {"CODPROY", "Char(10)"},    {"DESCRIP", "Char(40)"},
              {"MONEDA", "Char(20)"},     {"M2_CONSTR", "Double"},    {"M2_ANEXOS", "Double"},
              {"M2_PANEXO", "Money"},     {"M2_PNUEVO", "Money"},     {"N_DIAS", "Double"},
              {"N_OBREROS", "Double"},    {"N_EMPLE", "Integer"},     {"PC_GDGI", "Integer"},
              {"PC_GUSER", "Integer"},    {"FEC_PLANINI", "Date"},    {"FEC_PLANFIN", "Date"},
              {"SIST_CONST", "Char(30)"}, {"NOM_ARQUIT", "Char(30)"}, {"NOM_ARQTEC", "Char(30)"},
              {"OBRA", "Char(40)"},       {"OBRA_DIR", "Char(40)"},   {"OBRA_POB", "Char(40)"},
              {"OBRA_PRV", "Char(30)"},   {"OBRA_CP", "Char(5)"},     {"OBRA_TELEF", "Char(15)"},
              {"OBRA_MOVIL", "Char(15)"}, {"OBRA_FAX", "Char(15)"},   {"PROPIEDAD", "Char(40)"},
              {"PROP_DIR", "Char(40)"},   {"PROP_POB", "Char(40)"},   {"PROP_PRV", "Char(30)"},
              {"PROP_CP", "Char(5)"},     {"PROP_NIF", "Char(15)"},   {"PROP_TELEF", "Char(15)"},
              {"PROP_MOVIL", "Char(15)"}, {"PROP_FAX", "Char(15)"},   {"PROP_BANCO", "Char(25)"},
              {"PROP_CUENTA", "Char(24)"}};
    // The list above has 37 columns, so GV_01 is the 38th, GV_30 the 67th and GV_TOTAL the 68th; a
    // column inserted earlier shifts them all. Further down, the agreement amounts do not follow
    // the order of BD_ZONA: the eighth Money stem is ZINDEM_ here but PTOTAL1_ there, and PUSER_
    // has no counterpart. Values must therefore be copied by name, not by position.
    c.series("GV_", 1, 30, 2, "Money")
        .add({{"GV_TOTAL", "Money"},
              {"RF_PRESUP", "Money"},
              {"RF_ACTEXP", "Money"},
              {"RF_TSALDO", "Money"},
              {"RF_CPROPIO", "Money"},
              {"RF_ANTICIP", "Money"},
              {"RF_CBANCOS", "Money"},
              {"RF_TCAPITAL", "Money"}})
        .series("CR_MO", 1, 14, 1, "Double")
        .series("CR_MAT", 1, 14, 1, "Double")
        .add({{"PC_REG", "Double"},
              {"PC_BFO", "Double"},
              {"PC_IVA", "Double"},
              {"PC_RET", "Double"},
              {"PC_ANT", "Double"},
              {"PC_ANEXO", "Double"},
              {"PRES_FECHA", "Date"},
              {"PRES_NREF", "Char(10)"},
              {"PRES_SREF", "Char(10)"},
              {"PRES_FPAGO", "Char(40)"},
              {"PRES_TOTAL", "Money"},
              {"ZONA_PAIS", "Char(20)"},
              {"ZONA_PROV", "Char(20)"},
              {"ZCONVENIO", "Char(20)"}})
        // The copy of a labour agreement (BD_ZONA) and the hourly cost built on it.
        .each({"ZNIV_"}, "Char(5)")
        .each({"ZHPR_"}, "Double")
        .each({"ZBASE_", "ZCONV_", "ZASIS_", "ZEXTR_", "ZRESP_", "ZJNAV_", "ZVACA_", "ZINDEM_", "ZTRANS_", "ZHERRA_",
               "ZROPAT_", "ZSGSOC_", "ZACCID_", "ZDESEM_", "ZFOGAS_", "ZFPROF_", "ZIMPRE_", "ZTOTAL1_", "ZTOTAL2_",
               "ZTOTAL3_", "ZGRNTOT_"},
              "Money")
        .each({"DIETAS_", "MDIETA_", "PREKMS_", "PANTIG_"}, "Money")
        .each({"THGTO_", "THGDI_", "TCONV_", "THORA_"}, "Money")
        .add({{"ModoNumeraPartida", "Integer"},
              {"TipusPresupto", "Integer"},
              {"CoefMatEstimat", "Double"},
              {"CoefMoEstimat", "Double"},
              {"CoefGastosGenEstimat", "Double"},
              {"FmtPartA", "Char(10)"},
              {"FmtPartB", "Char(10)"},
              {"FmtPartC", "Char(10)"},
              {"SeparadorPartida", "Char(3)"},
              {"AutoNumerar", "Logical"},
              {"Mail", "Char(63)"},
              {"Pres_DocPago", "Char(40)"},
              {"SistemaCertif", "ShortInt"},
              {"PROP_NCONTABLE", "Char(10)"},
              {"PC_GG", "Double"},
              {"EstadoProyecto", "Integer"},
              {"CheckBoxBackup", "Logical"},
              {"ImportePresupuesto", "Double"},
              {"ELIMINADO", "Logical"},
              {"OBSERVACIONES", "Memo"}});
    // The secondary indexes serve the project list's sort by column.
    return table("PROYECT", c, "IDPROYECT",
                 {{"PRIMARY", "IDPROYECT", true},
                  {"IDX_CODPROY", "CODPROY"},
                  {"IDX_DESCRIP", "DESCRIP"},
                  {"IDX_M2_CONSTR", "M2_CONSTR"},
                  {"IDX_IMPORTEPRESUPUESTO", "IMPORTEPRESUPUESTO"},
                  {"IDX_ESTADOPROYECTO", "ESTADOPROYECTO"},
                  {"IDX_PROP_NIF", "PROP_NIF"},
                  {"IDX_PROPIEDAD", "PROPIEDAD"},
                  {"IDX_PROP_DIR", "PROP_DIR"},
                  {"IDX_PROP_CP", "PROP_CP"},
                  {"IDX_PROP_POB", "PROP_POB"},
                  {"IDX_PROP_PRV", "PROP_PRV"},
                  {"IDX_PROP_TELEF", "PROP_TELEF"},
                  {"PRES_FECHA", "PRES_FECHA", false, true}});
}

// The regulation dialog finds its columns by these names: PROVINCIA, the GRNTOT_ group, CAMBIO,
// PC_REG and the CAMBIO_ group. Renaming one here means changing the dialog's column table too.
db::TableDecl zona()
{
    Columns c{{"PAIS", "Char(20)"}, {"PROVINCIA", "Char(20)"}, {"CONVENIO", "Char(20)"}, {"BORRAR", "Char(1)"}};
    // After the four single columns, NIV_OP is the 5th and HPR_OP the 8th; the 22 Money stems then
    // take 66 columns, from the 11th to the 76th. CAMBIO is one Double for the whole row, while
    // the closing CAMBIO_ group adds one Money amount per category, giving 81 columns in all.
    c.each({"NIV_"}, "Char(5)")
        .each({"HPR_"}, "Double")
        .each({"PBASE_", "PCONV_", "PASIS_", "PEXTR_", "PRESP_", "PJNAV_", "PVACA_", "PTOTAL1_", "PINDEM_", "PTRANS_",
               "PHERRA_", "PROPAT_", "PTOTAL2_", "PSGSOC_", "PACCID_", "PDESEM_", "PFOGAS_", "PFPROF_", "PIMPRE_",
               "PTOTAL3_", "GRNTOT_", "PUSER_"},
              "Money")
        .add({{"CAMBIO", "Double"}, {"PC_REG", "Double"}})
        .each({"CAMBIO_"}, "Money");
    // Without a key, the declaration itself does not keep two rows with the same PAIS and
    // PROVINCIA apart.
    return keyless("BD_ZONA", c);
}
} // namespace

// Each declaration is built complete and then handed to the registry, so no table here depends on
// another having been added before it.
void registerSchema(db::SchemaRegistry &registry)
{
    registry.add(proyect());
    // Labour agreements, one per province of a country, and the countries with their currencies.
    registry.add(zona());
    // PAIS has the same Char(20) as in BD_ZONA and as ZONA_PAIS in PROYECT, and MONEDA the same as
    // in PROYECT. Widening one alone would let it hold names that do not fit the others.
    registry.add(keyless("BD_ZPAIS", {{"PAIS", "Char(20)"},
                                      {"MONEDA", "Char(20)"},
                                      {"CAMBIO", "Double"},
                                      {"SEGURO", "Double"},
                                      {"BORRAR", "Char(1)"}}));

    // Master records insert their sub-account positionally; the key refuses a second row of one
    // account, which sends a new master record back to its numbering.
    registry.add(table("BD_SUBCUENTAS",
                       {{"CUENTA", "Char(10)"},
                        {"DESCRIPCION", "Char(100)"},
                        {"USUARIO", "Logical"},
                        {"TIPOCUENTA", "Integer"},
                        {"UTILIZADA", "Logical"}},
                       "CUENTA"));

    // The columns ending in _ENT repeat the main contact and address fields with the same types
    // and widths, so a value that fits one set fits the other. NCONTABLE is Char(10) like the key
    // of BD_SUBCUENTAS, whereas CUENTA here is Char(25) and must not be taken for that key.
    registry.add(table("BD_CLIEN",
                       {{"NREG", "Integer"},        {"SECTOR", "Char(3)"},     {"NIF", "Char(15)"},
                        {"NOM", "Char(35)"},        {"PER", "Char(35)"},       {"DIR", "Char(35)"},
                        {"CP", "Char(5)"},          {"POB", "Char(25)"},       {"PRV", "Char(20)"},
                        {"TEL1", "Char(15)"},       {"TEL2", "Char(15)"},      {"FAX", "Char(15)"},
                        {"MAIL", "Char(63)"},       {"WEB", "Char(63)"},       {"PLANO", "Char(10)"},
                        {"REF", "Char(9)"},         {"NCONTABLE", "Char(10)"}, {"FPAGO", "Char(40)"},
                        {"DOCPAGO", "Char(40)"},    {"BANCO", "Char(25)"},     {"CUENTA", "Char(25)"},
                        {"FENVIO", "Char(15)"},     {"PORTES", "Char(10)"},    {"PC_DTO", "Double"},
                        {"PC_IVA", "Double"},       {"PC_REC", "Double"},      {"PC_IRPF", "Double"},
                        {"PC_DTOPP", "Double"},     {"PC_COM", "Double"},      {"PER_ENT", "Char(35)"},
                        {"DIR_ENT", "Char(35)"},    {"POB_ENT", "Char(25)"},   {"PRV_ENT", "Char(20)"},
                        {"CP_ENT", "Char(5)"},      {"TEL_ENT", "Char(15)"},   {"TEL2_ENT", "Char(15)"},
                        {"FAX_ENT", "Char(15)"},    {"MAIL_ENT", "Char(63)"},  {"NREGPAIS", "Integer"},
                        {"NREGPAIS_ENT", "Integer"}, {"ConfUseDirEntregaPedido", "Logical"},
                        {"NOTAS", "Memo"},          {"ELIMINADO", "Logical"}},
                       "NREG"));
    // The Char(3) key has the type of SECTOR in BD_CLIEN. BD_PROVE holds an Integer idSector
    // instead, which cannot be compared with this key directly.
    registry.add(table("BD_SECTOR", {{"SECTOR", "Char(3)"}, {"SECDES", "Char(25)"}}, "SECTOR"));

    // Close to BD_CLIEN but not in the same order: WEB comes before MAIL, and BANCO and CUENTA
    // before FPAGO. A list of values written by position for one table does not suit the other.
    // FPAGO is also narrower, Char(15) against Char(40), so a text of 20 characters fits only the
    // client's.
    registry.add(table("BD_PROVE",
                       {{"NREG", "Integer"},       {"idSector", "Integer"},   {"NIF", "Char(15)"},
                        {"NOM", "Char(35)"},       {"PER", "Char(35)"},       {"DIR", "Char(35)"},
                        {"CP", "Char(5)"},         {"POB", "Char(25)"},       {"PRV", "Char(20)"},
                        {"TEL1", "Char(15)"},      {"TEL2", "Char(15)"},      {"tel_movil", "Char(15)"},
                        {"contacto1", "Char(15)"}, {"contacto2", "Char(15)"}, {"contacto3", "Char(15)"},
                        {"FAX", "Char(15)"},       {"WEB", "Char(63)"},       {"MAIL", "Char(63)"},
                        {"NCONTABLE", "Char(10)"}, {"BANCO", "Char(25)"},     {"CUENTA", "Char(25)"},
                        {"FPAGO", "Char(15)"},     {"DOCPAGO", "Char(40)"},   {"FENVIO", "Char(15)"},
                        {"PORTES", "Char(10)"},    {"SEG", "Char(15)"},       {"NREGPAIS", "Integer"},
                        {"NOTAS", "Memo"},         {"ELIMINADO", "Logical"}},
                       "NREG"));

    // Money is used here for more than amounts: the _DIAS columns and the PC_ columns have it too,
    // so PC_IRPF is Money here but Double in BD_CLIEN. The mail column is called EMAIL, not MAIL
    // as in the other master tables, so code shared between them cannot assume one field name.
    registry.add(table("BD_OBREROS",
                       {{"NREG", "Integer"},          {"CATEGORIA", "Char(10)"},      {"Activo", "Logical"},
                        {"NCONTABLE", "Char(10)"},    {"NIF", "Char(15)"},            {"SEG_SOCIAL", "Char(20)"},
                        {"NOM", "Char(35)"},          {"DIR", "Char(35)"},            {"CP", "Char(5)"},
                        {"POB", "Char(25)"},          {"PRV", "Char(20)"},            {"NREGPAIS", "Integer"},
                        {"TEL1", "Char(15)"},         {"TEL2", "Char(15)"},           {"FAX", "Char(15)"},
                        {"EMAIL", "Char(63)"},        {"BANCO", "Char(25)"},          {"CUENTA", "Char(25)"},
                        {"FPAGO", "Char(40)"},        {"DOCPAGO", "Char(40)"},        {"SB_DIAS", "Money"},
                        {"SB_VALOR", "Money"},        {"SUELDO", "Money"},            {"PC_DIAS", "Money"},
                        {"PC_VALOR", "Money"},        {"PLUSES", "Money"},            {"PL_DIAS", "Money"},
                        {"PL_VALOR", "Money"},        {"PLUSES2", "Money"},           {"PTR_DIAS", "Money"},
                        {"PTR_VALOR", "Money"},       {"PLUSES20", "Money"},          {"PRORRATA_EXTRAS", "Money"},
                        {"PC_SEG_SOCIAL", "Money"},   {"COST_SEG_SOCIAL", "Money"},   {"PC_IRPF", "Money"},
                        {"COST_IRPF", "Money"},       {"COST_EMPRESA_SS", "Money"},   {"PHORA_NORMAL", "Money"},
                        {"PHORA_NOCTURNA", "Money"},  {"PHORA_EXT_LAB", "Money"},     {"PHORA_EXT_FES", "Money"},
                        {"NOTAS", "Memo"},            {"ELIMINADO", "Logical"}},
                       "NREG"));

    // CUENTA stands fifth here, before the address, while in the other master tables it directly
    // follows BANCO. As in those, NREG is the key and ELIMINADO closes the row, so a column added
    // after it would break that shared ending.
    registry.add(table("BD_BANCS",
                       {{"NREG", "Integer"},    {"NIF", "Char(15)"},       {"NOM", "Char(35)"},
                        {"PER", "Char(35)"},    {"CUENTA", "Char(25)"},    {"DIR", "Char(35)"},
                        {"CP", "Char(5)"},      {"POB", "Char(25)"},       {"PRV", "Char(20)"},
                        {"TEL1", "Char(15)"},   {"TEL2", "Char(15)"},      {"FAX", "Char(15)"},
                        {"WEB", "Char(63)"},    {"MAIL", "Char(63)"},      {"NCONTABLE", "Char(10)"},
                        {"NOTAS", "Memo"},      {"SEG", "Char(15)"},       {"BANCO", "Char(25)"},
                        {"FPAGO", "Char(15)"},  {"FENVIO", "Char(15)"},    {"PORTES", "Char(10)"},
                        {"NREGPAIS", "Integer"}, {"ELIMINADO", "Logical"}},
                       "NREG"));
}

} // namespace kuvo::projects
