#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/tabledataset.h"

#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {

namespace {

template <typename T> T &requerido(T *modulo, const char *falta)
{
    if (!modulo)
        throw std::logic_error(falta);
    return *modulo;
}

} // namespace

TPresupRapidForm::TPresupRapidForm(QWidget *parent)
    : TPresupRapidForm(requerido(core::DBKUVO(), "The quick budget window needs the core data module."),
                       requerido(budgets::PartidesDm(), "The quick budget window needs the chapter module."),
                       requerido(PresupRapidDm(), "The quick budget window needs the quick line module."), parent)
{
}

TPresupRapidForm::TPresupRapidForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupRapidDm &rapido,
                                   QWidget *parent)
    : QWidget(parent), m_core(core), m_partides(partides), m_rapido(rapido)
{
}

TPresupRapidForm::~TPresupRapidForm() = default;

db::TableDataset &TPresupRapidForm::Lineas()
{
    return m_rapido.PartidesProjecteTb();
}

int TPresupRapidForm::Proyecto() const
{
    return m_core.perfilTb().field("IDPROYECT").asInt();
}

void TPresupRapidForm::Abrir_Lineas()
{
    db::TableDataset &l = Lineas();
    l.close();
    l.open();
}

} // namespace kuvo::budgets_quick_fiebdc
