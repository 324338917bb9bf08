#pragma once

#include "pricedb/operaciones/lectorentregado.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kuvo::db {
class Dataset;
class KeylessDataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::pricedb {

// The datasets through which the budget editors, the price trees and the quick budgets reach
// the own-kind price database: operations, their labour times and materials, and the groups of
// quick user operations with their members, with the rules they apply when rows are read or
// made. They carry no budget logic; the line data module holds them under these names, and the
// trees use them without it. All on the core data module's connection; none is opened here.
class TablasOperaciones : public QObject {
    Q_OBJECT

public:
    explicit TablasOperaciones(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TablasOperaciones() override;

    // BD_RMOBRA by CODOPE: the labour times of an operation per option (scrambled hours).
    db::TableDataset &rend_mobra() { return *m_rendMobra; }
    // BD_UOPER: the operation being edited or picked.
    db::TableDataset &bd_oper() { return *m_bdOper; }
    // BD_UOPER in price-tree order, with imgEsManual: the tree's picture of a user operation.
    db::TableDataset &BDOperacions() { return *m_bdOperacions; }
    // ROPERMATER, read only: the materials of BDOperacions' operation, with DescripOpen and
    // RendToOpen in clear.
    db::TableDataset &ROperMater() { return *m_rOperMater; }
    // ROPERMATER: the user's materials (option "D") of bd_oper's operation, with the material's
    // price and surcharge and the row's total.
    db::KeylessDataset &ROperMaterManual();
    // ROPERMATER: the materials of one operation, user flag and option (Abrir_quRoperMater), with
    // the same calculated values.
    db::KeylessDataset &quRoperMater();
    // PARAMDETALL, group 2 family 3: the groups of quick user operations.
    db::TableDataset &OperacioGrup() { return *m_operacioGrup; }
    // OPERACIOUSUARI: the quick user operations of OperacioGrup's group.
    db::TableDataset &OperacioUsuari() { return *m_operacioUsuari; }

    // quRoperMater's three parameters; it opens again with them. Its new rows are of that
    // operation.
    void Abrir_quRoperMater(const QString &codope, bool esManual, const QString &opc);

    // A code for a new user operation: the core's next three-letter code, whatever the place in
    // the tree; empty when none is left (the user has been told).
    QString Nuevo_Codigo_Operacion(const QString &codbas, const QString &codcap, const QString &codobr,
                                   const QString &codcar);

    // The hours of rend_mobra's row in clear: skilled worker, helper, labourer; zeros without a row.
    struct HorasManoObra {
        double op = 0;
        double ay = 0;
        double pe = 0;
    };
    HorasManoObra Horas_Mano_Obra();
    // The hours of the operation's option through rend_mobra, opened for the look-up and left
    // closed; nothing when BD_RMOBRA has no row of that option.
    std::optional<HorasManoObra> Horas_Opcion(const QString &codope, const QString &opc);
    // The options (OPC) that BD_RMOBRA holds for the operation, each once, in the table's order.
    QStringList Opciones_Mano_Obra(const QString &codope);

    // The rules, bound to the datasets above.
    static void bd_operNewRecord(db::Dataset &operacion);
    static void bd_operBeforePost(db::Dataset &operacion);
    static void BDOperacionsCalcFields(db::Dataset &operacion);
    static void ROperMaterCalcFields(db::Dataset &material, LectorEntregado &lector);
    void MaterialesCalcFields(db::Dataset &material, LectorEntregado &lector);
    static void MaterialesNewRecord(db::Dataset &material);
    void OperacioGrupNewRecord(db::Dataset &grupo);
    void OperacioUsuariNewRecord(db::Dataset &operacion);

    // The description of a new material row and of a new group, in the active language.
    static QString TextoNuevoMaterial();
    static QString TextoNuevoGrupo();

private:
    core::TDBKUVO &m_core;
    std::unique_ptr<db::TableDataset> m_rendMobra;
    std::unique_ptr<db::TableDataset> m_bdOper;
    std::unique_ptr<db::TableDataset> m_bdOperacions;
    std::unique_ptr<db::TableDataset> m_rOperMater;
    class MaterialesOperacion;
    std::unique_ptr<MaterialesOperacion> m_rOperMaterManual;
    std::unique_ptr<MaterialesOperacion> m_quRoperMater;
    std::unique_ptr<db::TableDataset> m_operacioGrup;
    std::unique_ptr<db::TableDataset> m_operacioUsuari;
    QString m_codopeConsulta;
    bool m_manualConsulta = false;
    QString m_opcConsulta;
    // One per dataset: each reads the key when its dataset opens.
    LectorEntregado m_lectorHoras;
    LectorEntregado m_lectorMateriales;
    LectorEntregado m_lectorManuales;
    LectorEntregado m_lectorConsulta;
};

} // namespace kuvo::pricedb
