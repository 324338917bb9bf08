#include "pricedb/parametrica/tptofiebdcparametricafrm.h"

namespace kuvo::pricedb {

TPtoFIEBDCParametricaFrm::TPtoFIEBDCParametricaFrm(QWidget *parent)
    : QDialog(parent), operacion_(std::make_unique<TOperacionParametrica>())
{
}

TPtoFIEBDCParametricaFrm::~TPtoFIEBDCParametricaFrm() = default;

bool TPtoFIEBDCParametricaFrm::Preparar(const QString &, const QString &, const QString &, const QString &)
{
    return false;
}

void TPtoFIEBDCParametricaFrm::ComboBoxOpcChange(int) {}

std::array<int, 4> TPtoFIEBDCParametricaFrm::OpcionesMostradas() const
{
    return {-1, -1, -1, -1};
}

ResultadoParametrica TPtoFIEBDCParametricaFrm::Resultados() const
{
    return {};
}

void TPtoFIEBDCParametricaFrm::conectarListas(bool) {}
void TPtoFIEBDCParametricaFrm::mostrarError(const QString &) {}
void TPtoFIEBDCParametricaFrm::retraducir() {}

bool SeleccionarParametrica(const QString &, const QString &, const QString &, const QString &, ResultadoParametrica &,
                            QWidget *)
{
    return false;
}

} // namespace kuvo::pricedb
