#pragma once

#include "purchasing/albaranes/criteriosalbaranes.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QRadioButton;

namespace kuvo::purchasing {

class ListadoAlbaranes;

// "Listados de Albaranes de Proveedor": one of the five listings of the list's selection or of
// its focused note, previewed.
class TFormComprasRecepcionesListados : public QDialog {
    Q_OBJECT

public:
    TFormComprasRecepcionesListados(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen,
                                    QWidget *parent = nullptr);

    // Shown modally; the chosen listing's preview runs before it closes.
    static void Mostrar(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen, QWidget *parent = nullptr);
    // "Aceptar": the chosen listing previewed, modally; then the dialog closes.
    void bbAceptarClick();

    QRadioButton *rbRelacionMovimientos = nullptr;
    QRadioButton *rbFichaMovimiento = nullptr;
    QRadioButton *rbFichaTodosMaterial = nullptr;
    QRadioButton *rbFichaTodosProyecto = nullptr;
    QRadioButton *rbResumenPorProyectos = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    albaranes::CriteriosAlbaranes m_criterios;
    int m_idMovAlmacen;
};

} // namespace kuvo::purchasing
