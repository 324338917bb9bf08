/*
 * Holds the expected database schema as fixed data: one list of tables with their columns, key and
 * indexes, and one list of views. Each list is built once on first use and then shared by
 * reference, and names are looked up in the table list without regard to case. Column and key
 * strings stay in their compact typed form until a layout is asked for them, when they are split
 * and uppercased into lists. A view either borrows the columns of the table it names or carries
 * its own. A final helper joins such a list back into one line of text.
 */
#include "layouts.h"

#include <stdexcept>

namespace kuvo::test {
namespace {
// Stands for the third value of an index entry, so that a row reads as name, columns, Unique
// rather than ending in a bare true. Entries that leave it out take whatever the index struct
// defaults to. It has to stay a plain bool, because the entries are filled by position.
constexpr bool Unique = true;

// Turns one typed string into a list of uppercase names, in the order typed. Both the column and
// the key strings of a table go through here and differ only in the separator. Duplicates are
// kept, and an empty string gives an empty list, which is how a table without a key ends up with
// no key names.
QStringList upperWords(const QString &text, QChar separator)
{
    // Filled in source order and never sorted, since the order of names carries meaning for a
    // compound key: "CODBAS;CODCAP" and "CODCAP;CODBAS" yield different lists.
    QStringList out;
    // Empty parts are dropped before the trimming below, not after. So "A;;B" gives A and B, but
    // "A; ;B" gives A, an empty name and B, because the middle part still holds a space when it is
    // tested. Keep stray blanks from standing alone between two separators.
    for (const QString &w : text.split(separator, Qt::SkipEmptyParts))
        out << w.trimmed().toUpper();
    // Uppercasing in Qt does not depend on the system locale, so the names come out the same on
    // every machine, and lists from differently typed entries can be compared directly.
    return out;
}
} // namespace

// Gives the table's columns in declared order, uppercased, whatever case the entry was typed in.
// "TimeId" in BD_UOPER and "timeid" in ROPERMATER both come out as TIMEID. The list is built anew
// on each call, so a caller that needs it repeatedly in a loop does better to keep it.
QStringList TableLayout::columnList() const
{
    // Collapsing runs of whitespace first turns tabs and line breaks into single spaces, so
    // splitting on the space alone is enough. It cannot restore a missing space, though: two names
    // that run together stay one name.
    return upperWords(QString::fromLatin1(columns).simplified(), u' ');
}

// Gives the key columns in key order, uppercased so that they match the names from columnList. For
// PARAMDETALL that is IDGRUP, IDFAMILIA, IDDETALL. An empty list means the entry declares no key,
// as with BD_ZONA; it is not an error.
QStringList TableLayout::keyList() const
{
    // Only the semicolon separates key columns. Blanks around a name are trimmed away by the
    // helper, but a space or comma used as separator would leave several columns fused into one
    // name, with no error raised here.
    return upperWords(QString::fromLatin1(key), u';');
}

// Gives the whole table list, in the order written below. The vector is constant and lives until
// the program ends, so references to its elements, such as those tableLayout hands out, stay valid
// for the rest of the run.
const std::vector<TableLayout> &tableLayouts()
{
    // Fields are positional: name, columns, key, indexes. Long column strings are adjacent
    // literals the compiler joins, so each piece but the last must end in a space; without it
    // "PC_GG " and "EstadoProyecto" would become one column, PC_GGESTADOPROYECTO. Index columns
    // use semicolons like the key but are kept as typed. Key and indexes are independent:
    // OPERACIOUSUARI has the key IDOPERACIO, while its index named PRIMARY covers two columns.
    // Index names repeat across tables. The PRES_FECHA index of PROYECT spells out false only to
    // reach the fourth field.
    static const std::vector<TableLayout> layouts = {
        // The core
        {"CtrlVersion",
         "Version Fecha",
         "",
         {}},
        {"BD_CFG_COMPARTIDA",
         "PiePag01 PiePag02 UserNif UserCP UserDir UserPob UserPrv Empresa",
         "",
         {}},
        // The project record and the master files
        {"PROYECT",
         "idProyect CODPROY DESCRIP MONEDA M2_CONSTR M2_ANEXOS M2_PANEXO M2_PNUEVO N_DIAS N_OBREROS N_EMPLE "
         "PC_GDGI PC_GUSER FEC_PLANINI FEC_PLANFIN SIST_CONST NOM_ARQUIT NOM_ARQTEC OBRA OBRA_DIR OBRA_POB "
         "OBRA_PRV OBRA_CP OBRA_TELEF OBRA_MOVIL OBRA_FAX PROPIEDAD PROP_DIR PROP_POB PROP_PRV PROP_CP "
         "PROP_NIF PROP_TELEF PROP_MOVIL PROP_FAX PROP_BANCO PROP_CUENTA GV_01 GV_02 GV_03 GV_04 GV_05 GV_06 "
         "GV_07 GV_08 GV_09 GV_10 GV_11 GV_12 GV_13 GV_14 GV_15 GV_16 GV_17 GV_18 GV_19 GV_20 GV_21 GV_22 "
         "GV_23 GV_24 GV_25 GV_26 GV_27 GV_28 GV_29 GV_30 GV_TOTAL RF_PRESUP RF_ACTEXP RF_TSALDO RF_CPROPIO "
         "RF_ANTICIP RF_CBANCOS RF_TCAPITAL CR_MO1 CR_MO2 CR_MO3 CR_MO4 CR_MO5 CR_MO6 CR_MO7 CR_MO8 CR_MO9 "
         "CR_MO10 CR_MO11 CR_MO12 CR_MO13 CR_MO14 CR_MAT1 CR_MAT2 CR_MAT3 CR_MAT4 CR_MAT5 CR_MAT6 CR_MAT7 "
         "CR_MAT8 CR_MAT9 CR_MAT10 CR_MAT11 CR_MAT12 CR_MAT13 CR_MAT14 PC_REG PC_BFO PC_IVA PC_RET PC_ANT "
         "PC_ANEXO PRES_FECHA PRES_NREF PRES_SREF PRES_FPAGO PRES_TOTAL ZONA_PAIS ZONA_PROV ZCONVENIO ZNIV_OP "
         "ZNIV_AY ZNIV_PE ZHPR_OP ZHPR_AY ZHPR_PE ZBASE_OP ZBASE_AY ZBASE_PE ZCONV_OP ZCONV_AY ZCONV_PE "
         "ZASIS_OP ZASIS_AY ZASIS_PE ZEXTR_OP ZEXTR_AY ZEXTR_PE ZRESP_OP ZRESP_AY ZRESP_PE ZJNAV_OP ZJNAV_AY "
         "ZJNAV_PE ZVACA_OP ZVACA_AY ZVACA_PE ZINDEM_OP ZINDEM_AY ZINDEM_PE ZTRANS_OP ZTRANS_AY ZTRANS_PE "
         "ZHERRA_OP ZHERRA_AY ZHERRA_PE ZROPAT_OP ZROPAT_AY ZROPAT_PE ZSGSOC_OP ZSGSOC_AY ZSGSOC_PE ZACCID_OP "
         "ZACCID_AY ZACCID_PE ZDESEM_OP ZDESEM_AY ZDESEM_PE ZFOGAS_OP ZFOGAS_AY ZFOGAS_PE ZFPROF_OP ZFPROF_AY "
         "ZFPROF_PE ZIMPRE_OP ZIMPRE_AY ZIMPRE_PE ZTOTAL1_OP ZTOTAL1_AY ZTOTAL1_PE ZTOTAL2_OP ZTOTAL2_AY "
         "ZTOTAL2_PE ZTOTAL3_OP ZTOTAL3_AY ZTOTAL3_PE ZGRNTOT_OP ZGRNTOT_AY ZGRNTOT_PE DIETAS_OP DIETAS_AY "
         "DIETAS_PE MDIETA_OP MDIETA_AY MDIETA_PE PREKMS_OP PREKMS_AY PREKMS_PE PANTIG_OP PANTIG_AY PANTIG_PE "
         "THGTO_OP THGTO_AY THGTO_PE THGDI_OP THGDI_AY THGDI_PE TCONV_OP TCONV_AY TCONV_PE THORA_OP THORA_AY "
         "THORA_PE ModoNumeraPartida TipusPresupto CoefMatEstimat CoefMoEstimat CoefGastosGenEstimat FmtPartA "
         "FmtPartB FmtPartC SeparadorPartida AutoNumerar Mail Pres_DocPago SistemaCertif PROP_NCONTABLE PC_GG "
         "EstadoProyecto CheckBoxBackup ImportePresupuesto ELIMINADO OBSERVACIONES",
         "IDPROYECT",
         {{"PRIMARY", "IDPROYECT", Unique}, {"IDX_CODPROY", "CODPROY"}, {"IDX_DESCRIP", "DESCRIP"},
          {"IDX_M2_CONSTR", "M2_CONSTR"}, {"IDX_IMPORTEPRESUPUESTO", "IMPORTEPRESUPUESTO"},
          {"IDX_ESTADOPROYECTO", "ESTADOPROYECTO"}, {"IDX_PROP_NIF", "PROP_NIF"}, {"IDX_PROPIEDAD", "PROPIEDAD"},
          {"IDX_PROP_DIR", "PROP_DIR"}, {"IDX_PROP_CP", "PROP_CP"}, {"IDX_PROP_POB", "PROP_POB"},
          {"IDX_PROP_PRV", "PROP_PRV"}, {"IDX_PROP_TELEF", "PROP_TELEF"}, {"PRES_FECHA", "PRES_FECHA", false, true}}},
        {"BD_ZONA",
         "PAIS PROVINCIA CONVENIO BORRAR NIV_OP NIV_AY NIV_PE HPR_OP HPR_AY HPR_PE PBASE_OP PBASE_AY PBASE_PE "
         "PCONV_OP PCONV_AY PCONV_PE PASIS_OP PASIS_AY PASIS_PE PEXTR_OP PEXTR_AY PEXTR_PE PRESP_OP PRESP_AY "
         "PRESP_PE PJNAV_OP PJNAV_AY PJNAV_PE PVACA_OP PVACA_AY PVACA_PE PTOTAL1_OP PTOTAL1_AY PTOTAL1_PE "
         "PINDEM_OP PINDEM_AY PINDEM_PE PTRANS_OP PTRANS_AY PTRANS_PE PHERRA_OP PHERRA_AY PHERRA_PE PROPAT_OP "
         "PROPAT_AY PROPAT_PE PTOTAL2_OP PTOTAL2_AY PTOTAL2_PE PSGSOC_OP PSGSOC_AY PSGSOC_PE PACCID_OP "
         "PACCID_AY PACCID_PE PDESEM_OP PDESEM_AY PDESEM_PE PFOGAS_OP PFOGAS_AY PFOGAS_PE PFPROF_OP PFPROF_AY "
         "PFPROF_PE PIMPRE_OP PIMPRE_AY PIMPRE_PE PTOTAL3_OP PTOTAL3_AY PTOTAL3_PE GRNTOT_OP GRNTOT_AY "
         "GRNTOT_PE PUSER_OP PUSER_AY PUSER_PE CAMBIO PC_REG CAMBIO_OP CAMBIO_AY CAMBIO_PE",
         "",
         {}},
        {"BD_ZPAIS",
         "PAIS MONEDA CAMBIO SEGURO BORRAR",
         "",
         {}},
        {"BD_SUBCUENTAS",
         "CUENTA DESCRIPCION USUARIO TIPOCUENTA UTILIZADA",
         "CUENTA",
         {}},
        {"BD_CLIEN",
         "NREG SECTOR NIF NOM PER DIR CP POB PRV TEL1 TEL2 FAX MAIL WEB PLANO REF NCONTABLE FPAGO DOCPAGO "
         "BANCO CUENTA FENVIO PORTES PC_DTO PC_IVA PC_REC PC_IRPF PC_DTOPP PC_COM PER_ENT DIR_ENT POB_ENT "
         "PRV_ENT CP_ENT TEL_ENT TEL2_ENT FAX_ENT MAIL_ENT NREGPAIS NREGPAIS_ENT ConfUseDirEntregaPedido NOTAS "
         "ELIMINADO",
         "NREG",
         {}},
        {"BD_SECTOR",
         "SECTOR SECDES",
         "SECTOR",
         {}},
        {"BD_PROVE",
         "NREG idSector NIF NOM PER DIR CP POB PRV TEL1 TEL2 tel_movil contacto1 contacto2 contacto3 FAX WEB "
         "MAIL NCONTABLE BANCO CUENTA FPAGO DOCPAGO FENVIO PORTES SEG NREGPAIS NOTAS ELIMINADO",
         "NREG",
         {}},
        {"BD_OBREROS",
         "NREG CATEGORIA Activo NCONTABLE NIF SEG_SOCIAL NOM DIR CP POB PRV NREGPAIS TEL1 TEL2 FAX EMAIL BANCO "
         "CUENTA FPAGO DOCPAGO SB_DIAS SB_VALOR SUELDO PC_DIAS PC_VALOR PLUSES PL_DIAS PL_VALOR PLUSES2 "
         "PTR_DIAS PTR_VALOR PLUSES20 PRORRATA_EXTRAS PC_SEG_SOCIAL COST_SEG_SOCIAL PC_IRPF COST_IRPF "
         "COST_EMPRESA_SS PHORA_NORMAL PHORA_NOCTURNA PHORA_EXT_LAB PHORA_EXT_FES NOTAS ELIMINADO",
         "NREG",
         {}},
        {"BD_BANCS",
         "NREG NIF NOM PER CUENTA DIR CP POB PRV TEL1 TEL2 FAX WEB MAIL NCONTABLE NOTAS SEG BANCO FPAGO FENVIO "
         "PORTES NREGPAIS ELIMINADO",
         "NREG",
         {}},
        // The price databases
        {"PARAMDETALL",
         "idGrup idFamilia idDetall Valor1 Valor2 Valor3 IntValor1",
         "IDGRUP;IDFAMILIA;IDDETALL",
         {{"PRIMARY", "IDGRUP;IDFAMILIA;IDDETALL", Unique}, {"IVAL1", "INTVALOR1"}}},
        {"BD_UBASE",
         "CODBAS DESCRI EsManual",
         "CODBAS",
         {}},
        {"BD_UCAPI",
         "CODBAS CODCAP DESCRI EsManual",
         "CODBAS;CODCAP",
         {}},
        {"BD_UOBRA",
         "CODBAS CODCAP CODOBR DESCRI EsManual",
         "CODBAS;CODCAP;CODOBR",
         {}},
        {"BD_UCARA",
         "CODBAS CODCAP CODOBR CODCAR DESCRI EsManual",
         "CODBAS;CODCAP;CODOBR;CODCAR",
         {}},
        {"BD_UOPER",
         "CODBAS CODCAP CODOBR CODCAR CODOPE UNIDAD NOMBRE DESCRIP REND_OP REND_AY REND_PE PRECIO NTE EsManual "
         "TimeId CRMO CRMAT",
         "CODOPE",
         {{"POSICION", "CODBAS;CODCAP;CODOBR;CODCAR;CODOPE"}, {"ESMANCODBASCODCAP", "ESMANUAL;CODBAS;CODCAP"}}},
        {"ROPERMATER",
         "CodOpe Opc CodMat Unidad Descrip RendTo esManual timeid",
         "",
         {{"CODOPEOPCCODMAT", "CODOPE;OPC;CODMAT"}}},
        {"BD_RMOBRA",
         "CODOPE OPC HOR_OP HOR_AY HOR_PE MIN_OP MIN_AY MIN_PE FATIGA NTE",
         "CODOPE;OPC",
         {{"CODOPE", "CODOPE"}}},
        {"BD_NTE",
         "CN C1 C2 C3 C4 C5 C6 TITULO DESCRI FLAG",
         "",
         {}},
        {"OPERACIOUSUARI",
         "IdOperacioGrup IdOperacio Descrip Unidad PreuUd CoefMatEstimat CoefMOEstimat CoefGastosGenEstimat",
         "IDOPERACIO",
         {{"PRIMARY", "IDOPERACIOGRUP;IDOPERACIO"}}},
        {"BD_MATERIALES",
         "NUM_MATERIAL BDMAT CODMAT UNIDAD DESCRIP PRECIO CR_MAT CAMBIO PC_REG PRECIO2 indirecto esManual "
         "COSTE_MINIMO COSTE_MAXIMO COSTE_MEDIO_PONDERADO FAMILIA REF_PROVEEDOR CODMATUSU",
         "NUM_MATERIAL",
         {{"PRIMARY", "NUM_MATERIAL", Unique}, {"SEC1", "BDMAT;CODMAT"}, {"SEC2", "REF_PROVEEDOR"},
          {"DESCRIP", "DESCRIP"}, {"FAMILIA", "FAMILIA"}, {"ESMANUALFAMILIA", "ESMANUAL;FAMILIA"}}},
        {"BD_FAMILIAS",
         "FAMILIA DESC_FAMILIA",
         "FAMILIA",
         {{"PRIMARY", "FAMILIA", Unique}, {"DESCFAMILIA", "DESC_FAMILIA"}}},
        {"BD_MATREFPROV",
         "BdMat CodMat NumRef Proveedor RefProveedor DescMatProveedor Precio DTO1 DTO2",
         "",
         {}},
        {"BD_MANOOBRA",
         "CODIGO UNIDAD DESCRIPCION PRECIO FAMILIA",
         "",
         {{"FAMILIA_CODIGO", "FAMILIA;CODIGO"}}},
        {"BD_FAMILIASMO",
         "FAMILIA DESCRIPCION",
         "",
         {{"FAMILIA", "FAMILIA;DESCRIPCION", Unique}, {"DESCRIPCION", "DESCRIPCION", Unique}}},
        {"BD_FIEBDCBD",
         "ID IDEXTERNO PROPIEDAD VERSION JUEGOCARACTERES DESCRIPCION DIVISA PLIEGOS",
         "ID",
         {{"ID", "ID", Unique}}},
        // Where each imported base came from (not in the Parts: the bases list tells them apart by it).
        {"BD_FIEBDCIMPORTADAS",
         "IDBD FICHERO FECHA HUELLA CONCEPTOS LINEAS",
         "IDBD",
         {{"IDBD", "IDBD", Unique}, {"HUELLA", "HUELLA"}}},
        {"BD_FIEBDCNODOS",
         "IDBD CODIGO CODIGOPADRE RESUMEN TEXTO DESCRIPCION TIPONODO UNIDAD PRECIO TIPO PARAMETRICA REND_MO "
         "CostUdMedAux CostUdMo CostUdMat CostUdMaq CODIGOVAL CRMO CRMAT CRMAQ CRMATEXCEL FICHEROSGRAFICOS "
         "FICHEROSADJUNTOS",
         "",
         {{"CODIGO", "IDBD;CODIGO;CODIGOPADRE"}, {"CODIGOPADRE", "IDBD;CODIGOPADRE;CODIGO"},
          {"TIPONODO", "IDBD;TIPONODO;CODIGOPADRE;CODIGO"}}},
        // An imported concept's texts, once (not in the Parts: the nodes of older bases keep theirs).
        {"BD_FIEBDCTEXTOS",
         "IDBD CODIGO TEXTO DESCRIPCION PARAMETRICA",
         "IDBD;CODIGO",
         {}},
        {"BD_FIEBDCHOJAS",
         "IDBD CODIGO CODIGOPADRE RESUMEN TEXTO DESCRIPCION UNIDAD PRECIO TIPO FACTOR RENDIMIENTO PARAMETRICA "
         "CODIGOVAL CODIGOOPUSU FICHEROSGRAFICOS FICHEROSADJUNTOS",
         "",
         {{"CODIGOPADRE", "IDBD;CODIGOPADRE;CODIGO"}, {"CODIGO", "IDBD;CODIGO;CODIGOPADRE"},
          {"CODIGOPADRETIPO", "IDBD;CODIGOPADRE;TIPO"}}},
        // The budget line store
        {"REN_PROY",
         "IDPROYECT NUMREG CODPROY CAMBIO PARTIDA CODKUVO CODOPE NIVEL UNIDAD TEXTO OPMEMO REND_OP REND_AY "
         "REND_PE PHORA_OP PHORA_AY PHORA_PE OPCION MEDICION T_PRECIO_UD T_PRECIO_OPE TpcCRMO CosteMO "
         "T_COSTE_MO TpcCRMAT CosteMAT T_COSTE_MAT T_COSTE_VAR T_COSTE_OPE T_VALOR_REG T_COSTE_REG T_VALOR_BFO "
         "T_PRESUPTO CoefMatEstimat CoefMOEstimat CoefGastosGenEstimat CODBAS CODCAP CODOBR CODCAR EsManual "
         "TpcCRBfo RENDTML NumOp NumAy NumPe RendReqTML CodPartA CodPartB CodPartC CostUdMat Tipus "
         "CodPartAUser CodPartBUser CodPartCUser CodPartUser RendTMLRapid RendOpA RendAyA RendPeA RendOpB "
         "RendOpC RendOpD RendAyB RendAyC RendAyD RendPeB RendPeC RendPeD CostUdMatA CostUdMatB CostUdMatC "
         "CostUdMatD esAnexo CODIGOFIEBDC CostUdMaq TpcCRMAQ T_COSTE_MAQ T_COSTE_MEDAUX CostUdMo T_VALOR_GG "
         "CostUdMedAux CosteMAQ CosteMEDAUX TieneDescompuesto REND_MO",
         "IDPROYECT;NUMREG",
         {{"PARTIDA", "IDPROYECT;CODPARTA;CODPARTB;CODPARTC"}}},
        {"PARTIDESGRUP",
         "IDPROYECT CODPARTA CODBAS CODCAP DESCRI SHORTDESCRI CODPARTAUSER ESANEXO",
         "IDPROYECT;CODPARTA",
         {}},
        {"PARTIDESSUBGRUP",
         "IDPROYECT CODPARTA CODPARTB CODBAS CODCAP CODOBR DESCRI SHORTDESCRI CODPARTAUSER CODPARTBUSER "
         "ESANEXO",
         "IDPROYECT;CODPARTA;CODPARTB",
         {{"PRIMARY", "IDPROYECT;CODPARTA;CODPARTB", Unique}}},
        {"REN_MATER",
         "idProyect CODPROY NUMREG CAMBIO CODMAT UNIDAD DESCRIP RENDTO PRECIO CR_MAT TOTAL ORDEN1 ORDEN2 "
         "CODIGOFIEBDC TIPO NIVEL NUMREG2 NUMREG2MAESTRO NUMREG2DETALLE RENDTONIVEL1",
         "",
         {{"IDPNR2NUMREG2DETALLE", "IDPROYECT;NUMREG2;NUMREG2DETALLE;TIPO;CODIGOFIEBDC"},
          {"IDPNR2NUMREG2MAESTRO", "IDPROYECT;NUMREG2;NUMREG2MAESTRO"},
          {"IDPNUMREGTIPO", "IDPROYECT;NUMREG;TIPO;CODIGOFIEBDC"},
          {"NUMREG2DETALLETIPO", "NUMREG2DETALLE;TIPO;CODIGOFIEBDC"}}},
        {"REN_MEDI",
         "IDPROYECT NUMREG IDMEDI CODPROY DESCRIP PIGUAL LARGO ALTO ANCHO TOTAL ESMEDICIO",
         "IDPROYECT;NUMREG;IDMEDI",
         {{"SEC_1", "IDPROYECT;NUMREG"}, {"IDPROYECT", "IDPROYECT"}, {"NUMREG", "NUMREG"}, {"IDMEDI", "IDMEDI"},
          {"CODPROY", "CODPROY"}}},
        {"AUX_COPY",
         "CODPROY DESCRIP PIGUAL LARGO ALTO ANCHO TOTAL IdProjecte idProyect esMedicio",
         "",
         {}},
        {"PARAMFAMILIA",
         "idGrup idFamilia Descripcion TitulValor1 TitulValor2 TitulValor3",
         "IDGRUP;IDFAMILIA",
         {}},
        // Planning
        {"GANTT_PROYECTOS",
         "IDPROJECT IDPROYECTO IDGANTT PRDESCRIPTION DESCGANTT prstart prstop RESERVADO1 RESERVADO2 RESERVADO3 "
         "RESERVADO4 RESERVADO5 RESERVADO6 RESERVADO7 RESERVADO8 ELIMINADO",
         "IDPROJECT",
         {}},
        {"GANTT_TAREAS",
         "IdTask TaidParent TaidProject TaDescription TaStart TaActualStart TaStop TaActualStop TaProgress "
         "TaWork DuracionTarea TaIdConstraint TaConstraintDate TaIdPriority TaIdStatus TaMemo TaLocked "
         "CodPartA CodPartB CodPartC NumPartida NumOp NumAy NumPe HorasConOp HorasConAy HorasConPe NivelTarea "
         "IdAbuelo FlagFinalizada IncidenciaABS IncidenciaPFM IncidenciaCUT IncidenciaEAT IncidenciaFSE "
         "IncidenciaPIT UNIDAD",
         "IDTASK",
         {}},
        {"GANTT_KUVOPRED", "CODIGO CODBAS CODCAP IdPredecesor PorcentajePred", "CODIGO", {}},
        {"GANTT_RAPIDOPRED", "Codigo Descripcion IdPredecesor PorcentajePred", "Codigo", {}},
        {"CalcAvg",
         "idProyect CODBAS CodPartA CodPartB AvgPartBOp AvgPartBAy AvgPartBPe AvgPartAOp AvgPartAAy AvgPartAPe "
         "AvgBasOp AvgBasAy AvgBasPe",
         "",
         {}},
        // Certifications and customer invoices
        {"CERTMASTER",
         "IDPROYECT IDCERTIFICACIO NUMCERTIFICACIO NUMFACTURA FECHA FPAGO DOCPAGO TPCDTO IMPORTDTO TPCRET "
         "IMPORTRET TPCANT IMPORTANT IVAENANT PC_IVA OBS TipusCertif ImportRetFact ImportAntFact DocumentId "
         "OPCION",
         "IDPROYECT;IDCERTIFICACIO",
         {}},
        {"CERTLINEES",
         "IDPROYECT IDCERTIFICACIO IDOPERACIO MEDICION MEDICIONANT PREUUD CODPARTA CODPARTB CODPARTC "
         "COSTOPERUD TIPUS",
         "IDPROYECT;IDCERTIFICACIO;IDOPERACIO",
         {{"PRIMARY", "IDPROYECT;IDCERTIFICACIO;IDOPERACIO", Unique}, {"IDPROYECT", "IDPROYECT"},
          {"IDCERTIFICACIO", "IDCERTIFICACIO"}, {"IDOPERACIO", "IDOPERACIO"}, {"CODPARTA", "CODPARTA"},
          {"CODPARTB", "CODPARTB"}, {"CODPARTC", "CODPARTC"}, {"TIPUS", "TIPUS"}}},
        {"CERTEXTRAS",
         "IDPROYECT IDCERTIFICACIO Codigo DESCRI IMPORT TIPUSCERTIF",
         "IDPROYECT;IDCERTIFICACIO",
         {{"PRIMARY", "IDPROYECT;IDCERTIFICACIO", Unique}}},
        {"CERTLIBRE",
         "IdProyect IDCERTIFICACIO IDLINIA NUM UNIDADES DESCRIP MEDICION PRECIOUD TOTAL",
         "IDPROYECT;IDCERTIFICACIO;IDLINIA",
         {{"PROCERLIN", "IDPROYECT;IDCERTIFICACIO;IDLINIA", Unique}}},
        {"CERTMEDI",
         "IdProyect NUMREG IDCERTIFICACIO IdMedi PIGUAL LARGO ALTO ANCHO TOTAL DESCRIP ESMEDICIO FANTASMA "
         "PORCENTAJE",
         "",
         {}},
        {"BD_FACCLIEN",
         "IdFactura RefFactura FechaFactura Proyecto Cliente CuentaCliente CuentaContrapartida "
         "DescContrapartida Concepto BaseImponible Iva TotalIva Irpf TotalIrpf TotalFactura FormaPago DocPago "
         "PagoInicial CuentaPagoInicial CantidadPendiente NumVencimientos IdAsientoFactura FlagAbono",
         "IDFACTURA",
         {}},
        // Purchasing and the warehouse
        {"BD_MOVSALMACENCAB",
         "IdMovAlmacen Proveedor RefProveedor Fecha AlmacenOrigen ProyectoOrigen AlmacenDestino "
         "ProyectoDestino TipoMov PedidoAsociado Pagado ELIMINADO COD_ALBARAN_CLIENTE",
         "IDMOVALMACEN",
         {{"DESTINOTIPO", "PROYECTODESTINO;TIPOMOV"}}},
        {"BD_MOVSALMACENLIN",
         "IdMovAlmacen IdLinMovAlmacen Proveedor RefMatProveedor BdMat Material Unidad DescMaterial Cantidad "
         "Precio Dto1 Dto2 Total StockActual StockCorrecto PedidoAsociado LinPedidoAsociado CantidadPendiente "
         "CantidadPedida",
         "IDMOVALMACEN;IDLINMOVALMACEN",
         {{"BDMATMATERIAL", "BDMAT;MATERIAL"}}},
        {"BD_STOCKSMOV",
         "IdMov IdMovLin Fecha Proveedor AlmacenOrigen AlmacenDestino ProyectoOrigen ProyectoDestino BdMat "
         "CodMat Cantidad TipoMov RefDocumento ELIMINADO",
         "IDMOV;IDMOVLIN",
         {{"IDMOV", "IDMOV"}}},
        {"BD_STOCKS",
         "Almacen Proyecto BdMat CodMat StockMinimo StockDisponible CosteMedio ELIMINADO",
         "ALMACEN;PROYECTO;BDMAT;CODMAT",
         {}},
        {"BD_PEDIDOSCAB",
         "IdPedido Proveedor Fecha TipoPedido Proyecto Almacen FechaEntrega FlagPendiente",
         "IDPEDIDO",
         {}},
        {"BD_PEDIDOSLIN",
         "IdPedido IdLinPedido Fecha FechaEntrega Proveedor RefMatProveedor BdMat Material Unidad DescMaterial "
         "CantidadPedida CantidadRecibida Precio Dto1 Dto2 Total FlagPendiente",
         "IDPEDIDO;IDLINPEDIDO",
         {}},
        {"BD_ALMACENES",
         "ALMACEN DESC_ALMACEN NOTAS_ALMACEN ALMACEN_DIR ALMACEN_POB ALMACEN_CP ALMACEN_PRV ALMACEN_TELF "
         "ELIMINADO",
         "ALMACEN",
         {}},
        {"BD_FACPROVE",
         "IdFactura RefFactura FechaFactura Proyecto Proveedor CuentaProveedor CuentaContrapartida "
         "DescContrapartida Concepto BaseImponible Iva TotalIva Irpf TotalIrpf TotalFactura FormaPago DocPago "
         "PagoInicial CuentaPagoInicial CantidadPendiente NumVencimientos IdAsientoFactura FlagAbono",
         "IDFACTURA",
         {}},
        // Bookkeeping
        {"BD_DIARIO",
         "IdAsiento IdApunte TipoAsiento FechaAsiento Cuenta Concepto Debe Haber Flag IdProyecto RefFactura",
         "IDASIENTO;IDAPUNTE",
         {}},
        {"BD_VTOS",
         "IdVencimiento IdTipo IdFactura RefFactura FechaFactura FechaVencimiento ImporteAPagar ImporteACobrar "
         "Cliente Proveedor CuentaCliente CuentaProveedor CuentaBanco DocPago FlagPagado IdAsiento NumRecibos "
         "IdProyecto FlagCobroPago",
         "IDVENCIMIENTO",
         {}},
        {"BD_PERSONAL",
         "IdNota TipoNota FechaNota Proyecto Obrero CuentaObrero CuentaContrapartida DescContrapartida "
         "Concepto BaseImponible SegSocial TotalSegSocial Irpf TotalIrpf TotalNetoObrero FormaPago DocPago "
         "Pago CuentaPago AnticiposPagados IdAsientoNota ProrrataExtras CosteEmpresaSS SB_DIAS SB_VALOR SB "
         "PC_DIAS PC_VALOR PC PL_DIAS PL_VALOR PL PTR_DIAS PTR_VALOR PTR",
         "IDNOTA",
         {}},
        // Site follow-up
        {"BD_PRESENCIA",
         "NUMFICHA FECHA OBRERO CATEGORIA PROYECTO REFTRABAJO ENTSALAM ENTSALPM HORAS FLAG_HN PRECIO_H "
         "IMPORTE_H ENTSALHE HORAS_EXTRAS FLAG_HE PRECIO_HE IMPORTE_HE HORAS_DESP FALTA HORAS_FALTA SEMANA MES "
         "QUINCENA OBSERVACIONES EsAnexo NumPartidaAnexa DescPartidaAnexa",
         "NUMFICHA",
         {{"FECHA", "FECHA"}, {"REFTRABAJO", "REFTRABAJO"}, {"PROYOBRFECHA", "PROYECTO;OBRERO;FECHA"}}},
        {"AUX_HOJAS",
         "CODPROY DESCRIP",
         "",
         {}},
        {"BD_STOCKSCONS",
         "Almacen Proyecto BdMat CodMat Fecha RefProyecto StockConsumido CosteMedio ELIMINADO NUMPARTIDA "
         "ESANEXO NUMPARTIDAANEXA DESCPARTIDAANEXA NUMUOANEXA DESCUOANEXA NUMCAPANEXA DESCCAPANEXA UNIDAD "
         "CODPARTA CODPARTB CODPARTC",
         "ALMACEN;PROYECTO;BDMAT;CODMAT;FECHA",
         {}},
    };
    // Returned by reference, so callers share the one copy; binding the result to a plain vector
    // instead of a reference would copy every entry along with its index list.
    return layouts;
}

// Gives the expected views, kept apart from the tables. A view name is therefore unknown to
// tableLayout: asking it for "vwRenProy" throws, while "REN_PROY" is found. Code that has to cover
// both kinds must walk both lists.
const std::vector<ViewLayout> &viewLayouts()
{
    // Each entry is the view's name, the table whose columns it repeats, and its own columns. The
    // first two name a table and omit the columns; the others leave the table empty and list their
    // own. The two invoice views repeat the 23 columns of BD_FACCLIEN and BD_FACPROVE and add four
    // calc columns, 27 in all. Being typed out, they do not follow a change to those tables: a
    // column added there must be added here too if the view is to show it.
    static const std::vector<ViewLayout> views = {
        // The copies of a budget line read through these.
        {"vwRenProy", "REN_PROY"},
        {"vwRenMater", "REN_MATER"},
        // Certified amounts per budget line.
        {"vwCertLineesTotal", "", "IDPROYECT IDOPERACIO TOTALIMPORTE"},
        // Customer invoices with their amounts signed.
        {"vwFacclien", "",
         "IdFactura RefFactura FechaFactura Proyecto Cliente CuentaCliente CuentaContrapartida DescContrapartida "
         "Concepto BaseImponible Iva TotalIva Irpf TotalIrpf TotalFactura FormaPago DocPago PagoInicial "
         "CuentaPagoInicial CantidadPendiente NumVencimientos IdAsientoFactura FlagAbono calcImporte calcIva "
         "calcIrpf calcTotalFactura"},
        // Supplier invoices with their amounts signed.
        {"vwFacprove", "",
         "IdFactura RefFactura FechaFactura Proyecto Proveedor CuentaProveedor CuentaContrapartida DescContrapartida "
         "Concepto BaseImponible Iva TotalIva Irpf TotalIrpf TotalFactura FormaPago DocPago PagoInicial "
         "CuentaPagoInicial CantidadPendiente NumVencimientos IdAsientoFactura FlagAbono calcImporte calcIva "
         "calcIrpf calcTotalFactura"},
    };
    // Table names in the entries are not checked while this list is built. A misspelt one only
    // shows when columnList is called on that view, as the exception from tableLayout.
    return views;
}

// Resolves the view's columns on each call, from the table list or from its own string. In both
// cases the names come back uppercased and in declared order, so callers need not know which kind
// of view they hold.
QStringList ViewLayout::columnList() const
{
    // Tests the first character, so an empty string means the view has no table to borrow from;
    // the pointer itself must not be null. When a table is named it wins and the view's own
    // columns are ignored. Thus vwRenProy always has exactly the columns of REN_PROY, including
    // any added to that entry later.
    if (*table)
        return tableLayout(QString::fromLatin1(table)).columnList();
    // Skipping empty parts makes doubled spaces between the joined literals harmless. Unlike the
    // table version, whitespace is not collapsed first, so a tab or line break would stay inside a
    // name: separate these columns with spaces only. For vwCertLineesTotal the result is
    // IDPROYECT, IDOPERACIO, TOTALIMPORTE.
    return QString::fromLatin1(columns).toUpper().split(u' ', Qt::SkipEmptyParts);
}

// Finds a table by name, ignoring case, so "bd_clien" finds BD_CLIEN. The result is a reference
// into the shared list, not a copy, and never a null or empty layout: an unknown name ends in an
// exception.
const TableLayout &tableLayout(const QString &name)
{
    // A linear walk that stops at the first match. If two entries had names differing only in
    // case, the later one could not be reached by name, though it would still appear when walking
    // tableLayouts, so keep names unique without regard to case.
    for (const TableLayout &t : tableLayouts())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t;
    // The message carries the name as the caller passed it, which makes a typo easy to spot. Views
    // that borrow from a table let this exception pass through from their columnList.
    throw std::logic_error("no layout for " + name.toStdString());
}

// Flattens a list into one line, so that two lists can be compared or printed as single strings.
// The columns of BD_SECTOR become "SECTOR SECDES". An empty list gives an empty string.
std::string text(const QStringList &names)
{
    // Case and order are left as they are, so two lists give equal text only if both hold the same
    // names in the same order and case. Names from columnList and keyList are already uppercase;
    // names from elsewhere need the same treatment first. The result is UTF-8.
    return names.join(u' ').toStdString();
}

} // namespace kuvo::test
