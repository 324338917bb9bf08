#pragma once

#include "purchasing/albaranes/criteriosalbaranes.h"
#include "purchasing/comun/elegirlistado.h"

namespace kuvo::purchasing {

// "Listados de Albaranes de Proveedor": one of the five listings of the list's selection or of
// its focused note, previewed.
class TFormComprasRecepcionesListados : public ElegirListadoCompras {
    Q_OBJECT

public:
    TFormComprasRecepcionesListados(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen,
                                    QWidget *parent = nullptr);

    // Shown modally; the chosen listing's preview runs before it closes.
    static void Mostrar(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen, QWidget *parent = nullptr);

    QRadioButton *rbRelacionMovimientos;
    QRadioButton *rbFichaMovimiento;
    QRadioButton *rbFichaTodosMaterial;
    QRadioButton *rbFichaTodosProyecto;
    QRadioButton *rbResumenPorProyectos;

private:
    std::shared_ptr<report::Document> documento() override;
    void retraducir();

    albaranes::CriteriosAlbaranes m_criterios;
    int m_idMovAlmacen;
};

} // namespace kuvo::purchasing
