#include "followup/schema/followupschema.h"

#include "platform/db/schema.h"

namespace kuvo::followup {

void registerSchema(db::SchemaRegistry &registry)
{
    // Attendance cards. PROYECTO is the project's Gantt chart and REFTRABAJO its task, not the
    // project's own id.
    registry.add(db::declareTable("BD_PRESENCIA",
                       {{"NUMFICHA", "Integer"},
                        {"FECHA", "Date"},
                        {"OBRERO", "Integer"},
                        {"CATEGORIA", "Char(10)"},
                        {"PROYECTO", "Integer"},
                        {"REFTRABAJO", "Integer"},
                        {"ENTSALAM", "Char(15)"},
                        {"ENTSALPM", "Char(15)"},
                        {"HORAS", "Double"},
                        {"FLAG_HN", "Char(1)"},
                        {"PRECIO_H", "Money"},
                        {"IMPORTE_H", "Money"},
                        {"ENTSALHE", "Char(15)"},
                        {"HORAS_EXTRAS", "Double"},
                        {"FLAG_HE", "Char(1)"},
                        {"PRECIO_HE", "Money"},
                        {"IMPORTE_HE", "Money"},
                        {"HORAS_DESP", "Double"},
                        {"FALTA", "Char(20)"},
                        {"HORAS_FALTA", "Double"},
                        {"SEMANA", "Char(7)"},
                        {"MES", "Char(7)"},
                        {"QUINCENA", "Char(9)"},
                        {"OBSERVACIONES", "Memo"},
                        {"EsAnexo", "Logical"},
                        {"NumPartidaAnexa", "Char(20)"},
                        {"DescPartidaAnexa", "Char(100)"}},
                       "NUMFICHA",
                       // The week's list, the task dates' counts and the duplicate check; the
                       // upgrade drops an index "SEC_1", so none is called so.
                       {{"FECHA", "FECHA"}, {"REFTRABAJO", "REFTRABAJO"}, {"PROYOBRFECHA", "PROYECTO;OBRERO;FECHA"}}));

    // One row per sheet of the blank staff-control form, refilled at every print.
    registry.add(db::declareTable("AUX_HOJAS", {{"CODPROY", "Char(10)"}, {"DESCRIP", "Char(30)"}}, ""));

    // Site consumption notes, inserted positionally; at most one per site, material and day.
    registry.add(db::declareTable("BD_STOCKSCONS",
                       {{"Almacen", "Char(4)"},
                        {"Proyecto", "Integer"},
                        {"BdMat", "Integer"},
                        {"CodMat", "Char(10)"},
                        {"Fecha", "Date"},
                        {"RefProyecto", "Integer"},
                        {"StockConsumido", "Double"},
                        {"CosteMedio", "Double"},
                        {"ELIMINADO", "Logical"},
                        {"NUMPARTIDA", "Char(20)"},
                        {"ESANEXO", "Logical"},
                        {"NUMPARTIDAANEXA", "Char(20)"},
                        {"DESCPARTIDAANEXA", "Char(100)"},
                        {"NUMUOANEXA", "Char(20)"},
                        {"DESCUOANEXA", "Char(100)"},
                        {"NUMCAPANEXA", "Char(20)"},
                        {"DESCCAPANEXA", "Char(100)"},
                        {"UNIDAD", "Char(5)"},
                        {"CODPARTA", "Integer"},
                        {"CODPARTB", "Integer"},
                        {"CODPARTC", "Integer"}},
                       "Almacen;Proyecto;BdMat;CodMat;Fecha"));
}

} // namespace kuvo::followup
