#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::pricedb {

class TFrm_ArbolGeneral;

// Who picks: the own-kind budget editor keeps an operation's generic materials, the quick and
// the FIEBDC editors have each replaced by a concrete material.
struct ModoSeleccion {
    enum : int { PresupuestoKuvo = 1, PresupuestoRapido = 2, PresupuestoFIEBDC = 3 };
};

// What a pick hands over. Numbers as texts in the program's format (ui::formatNumber); the
// decomposition as "D1|code|unit|summary|yield|price|type|factor|" lines.
struct OperacionElegida {
    QString codigo; // empty: nothing was chosen
    QString descripcion;
    QString precio;
    QString unidad;
    QString rendimientoMO;
    QString costeMedAux;
    QString costeMO;
    QString costeMat;
    QString costeMaq;
    QStringList descompuesto;
    QString textoCapitulo;
    QString textoObra;
    QString codbas, codcap, codobr, codcar;
    double coefMO = 0;
    double coefMat = 0;
    double coefGastosGen = 0;
    double reguladorMO = 0;
    double reguladorMat = 0;
    double reguladorMaq = 0;
};

// The operations picker of the budget editors: the one operations tree, built on first use and
// hidden between picks, shown modally. A cancelled pick gives an empty code, the current
// project's coefficients and regulators 0.
OperacionElegida Seleccionar_Operacion(int modo);

// The same, each output on its own; description, price, unit and the five costs are written
// only when an operation is chosen.
void SeleccionarOperacion(QString &codigo, QString &descripcion, QString &precio, QString &unidad,
                          QString &rendimientoMO, QString &costeMedAux, QString &costeMO, QString &costeMat,
                          QString &costeMaq, QStringList &descompuesto, QString &textoCapitulo, QString &textoObra,
                          int modo, QString &codbas, QString &codcap, QString &codobr, QString &codcar, double &coefMO,
                          double &coefMat, double &coefGastosGen, double &reguladorMO, double &reguladorMat,
                          double &reguladorMaq);

// Stops a build of the tree in progress (the editor that asked for it is closing): the pick
// that started it frees the half-built window and returns nothing chosen.
void CancelarArbolOperaciones();

// The window kept between picks, or none.
TFrm_ArbolGeneral *ArbolOperaciones();
// Frees the window; the next pick builds it again.
void Liberar_Arbol_Operaciones_Existente();

} // namespace kuvo::pricedb
