#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace kuvo::followup {

// "Listados de Comparativo de Mano de Obra": which of the two listings to preview.
class TFormSegObEvolucionObraListados : public QDialog {
    Q_OBJECT

public:
    explicit TFormSegObEvolucionObraListados(QWidget *parent = nullptr);

    // 1 the comparison, 2 the incidents, 0 when cancelled or closed.
    int Elegir_Listado();

    QRadioButton *rbConsumos = nullptr;
    QRadioButton *rbIncidencias = nullptr;
    QPushButton *bbAceptarCriterios = nullptr;
    QPushButton *bbCancelarCriterios = nullptr;

private:
    int m_eleccion = 0;
};

} // namespace kuvo::followup
