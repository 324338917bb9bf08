#include "core/lineas/tdatabasedm.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include <stdexcept>

namespace kuvo::core {
namespace {

TDBKUVO &coreConectado()
{
    TDBKUVO *core = DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The line tables module needs the connected core data module.");
    return *core;
}

std::unique_ptr<db::TableDataset> tabla(TDBKUVO &core, const char *table, const char *name)
{
    auto t = std::make_unique<db::TableDataset>(core.dbKuvoConst2(), QString::fromLatin1(table));
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

} // namespace

TDatabaseDm *TDatabaseDm::s_instance = nullptr;

TDatabaseDm::TDatabaseDm(QObject *parent) : TDatabaseDm(coreConectado(), parent) {}

TDatabaseDm::TDatabaseDm(TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core), m_medicions(tabla(core, "REN_MEDI", "Medicions")),
      m_operacioUsuari(tabla(core, "OPERACIOUSUARI", "OperacioUsuari")),
      m_renProy(tabla(core, "REN_PROY", "renProy")), m_paramDetall(tabla(core, "PARAMDETALL", "ParamDetall"))
{
    setObjectName(QStringLiteral("DatabaseDm"));
    m_medicions->onNewRecord = &TDatabaseDm::MedicionsNewRecord;
    m_operacioUsuari->onNewRecord = [this](db::Dataset &d) { OperacioUsuariNewRecord(d); };
    s_instance = this;
}

TDatabaseDm::~TDatabaseDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TDatabaseDm::MedicionsNewRecord(db::Dataset &medicion) { medicion.field("esMedicio").setValue(true); }

void TDatabaseDm::OperacioUsuariNewRecord(db::Dataset &operacion)
{
    // Numbered when the row is started, over the whole table.
    operacion.field("IdOperacio").setValue(m_core.Siguiente_Valor(QStringLiteral("OPERACIOUSUARI"), QStringLiteral("IdOperacio")));
    operacion.field("Descrip").setValue(TextoNuevaOperacion());
}

QString TDatabaseDm::TextoNuevaOperacion()
{
    return i18n::LanguageManager::instance().language() == i18n::Catalan ? QStringLiteral("Nou..")
                                                                         : QStringLiteral("Nuevo..");
}

} // namespace kuvo::core
