#pragma once

#include "purchasing/consultas/busquedastock.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Selección de Stock y Movimientos de Stock": the place (a site or a warehouse), the material
// and the days of the movements.
class TFormAlmacenesConsultasStockBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormAlmacenesConsultasStockBuscar(QWidget *parent = nullptr);

    // The defaults (this month), shown modally: the search on OK, a cancelled one on any other close.
    consultas::TBusquedaStock Preparar_Y_Mostrar(const QDate &hoy = QDate::currentDate());
    static consultas::TBusquedaStock Seleccionar_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarCriteriosClick();
    void sbSelLugarClick();
    void sbSelMaterialClick();
    // A place or material chosen as its picker would give it.
    void Poner_Lugar(int proyecto, const QString &almacen, const QString &texto);
    void Poner_Material(const QString &codMat, const QString &unidad, const QString &descripcion);

    QCheckBox *cbFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QCheckBox *cbLugar = nullptr;
    QComboBox *coLugar = nullptr;
    QLineEdit *deLugar = nullptr;
    QPushButton *sbSelLugar = nullptr;
    QCheckBox *cbMaterial = nullptr;
    QLineEdit *deMaterial = nullptr;
    QPushButton *sbSelMaterial = nullptr;
    QPushButton *bbAceptarCriterios = nullptr;
    QPushButton *bbCancelarCriterios = nullptr;

private:
    void retraducir();
    void vaciarLugar(int elemento);
    void vaciarMaterial();
    QString todos(int elemento) const;
    consultas::TBusquedaStock busqueda() const;

    QString m_almacen = QStringLiteral("-");
    int m_proyecto = 0;
    QString m_codMat;
    QString m_unidad;
    int m_bdMat = 0;
};

} // namespace kuvo::purchasing
