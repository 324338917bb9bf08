/*
 * Builds the customer form on top of TFormArchivosFicha, which opens, shows and saves the row. The
 * boxes made by the base's helpers are tied to their columns by enlace, but cbTipo is not:
 * prepararListas fills it, mostrarFila selects the row's SECTOR, completarFila writes the choice
 * back and reiniciar clears it for the next new record. The list must therefore be filled before a
 * row is shown. completarFila also fills empty _ENT columns from their counterparts just before a
 * save.
 */
#include "projects/maestros/fichas/tformarchivosclientesficha.h"

#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/maestros/listados/tformlistarchivos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

namespace kuvo::projects {

ResultadoFicha TFormArchivosClientesFicha::Ver_Cliente(int nreg)
{
    TFormArchivosClientesFicha form;
    return form.Ver(nreg);
}

ResultadoFicha TFormArchivosClientesFicha::Editar_Cliente(int nreg)
{
    TFormArchivosClientesFicha form;
    return form.Editar(nreg);
}

ResultadoFicha TFormArchivosClientesFicha::Nuevo_Cliente()
{
    TFormArchivosClientesFicha form;
    return form.Nuevo();
}

TFormArchivosClientesFicha::TFormArchivosClientesFicha(QWidget *parent)
    : TFormArchivosFicha(TipoMaestro::Cliente, parent)
{
    setObjectName(QStringLiteral("FormArchivosClientesFicha"));
    TFormListArchivos::Conectar_Ficha(*this);

    QGridLayout *g = anadirPestana(QT_TR_NOOP("Ficha General"),
                                   QT_TR_NOOP("Escriba aquí la información sobre la ficha de cliente"));
    QLabel *tipo = etiqueta(pestanaDeFila(g), QT_TR_NOOP("Tipo"));
    cbTipo = new QComboBox(tipo->parentWidget());
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    tipo->setBuddy(cbTipo);
    g->addWidget(tipo, 0, 0, Qt::AlignRight);
    g->addWidget(cbTipo, 0, 1, 1, 3);
    deNIF = campoTexto(g, 1, 0, QT_TR_NOOP("NIF"), QStringLiteral("NIF"), 15);
    campoTexto(g, 1, 2, QT_TR_NOOP("Ref."), QStringLiteral("REF"), 9);
    campoCuenta(g, 1, 4, QT_TR_NOOP("Nº Contable"));
    campoTexto(g, 2, 0, QT_TR_NOOP("Nombre"), QStringLiteral("NOM"), 35, 5);
    campoTexto(g, 3, 0, QT_TR_NOOP("Pers. Contacto"), QStringLiteral("PER"), 35, 5);
    campoTexto(g, 4, 0, QT_TR_NOOP("Dirección"), QStringLiteral("DIR"), 35, 5);
    QLineEdit *cp = campoTexto(g, 5, 0, QT_TR_NOOP("Población"), QStringLiteral("CP"), 5);
    cp->setMaximumWidth(70);
    auto *pob = new QLineEdit(cp->parentWidget());
    pob->setObjectName(QStringLiteral("dePOB"));
    g->addWidget(pob, 5, 2, 1, 2);
    enlace->texto(pob, QStringLiteral("POB"), 25);
    campoTexto(g, 5, 4, QT_TR_NOOP("Plano"), QStringLiteral("PLANO"), 10);
    campoTexto(g, 6, 0, QT_TR_NOOP("Provincia / País"), QStringLiteral("PRV"), 20, 3);
    campoTexto(g, 7, 0, QT_TR_NOOP("Teléfono"), QStringLiteral("TEL1"), 15);
    campoTexto(g, 7, 2, QT_TR_NOOP("Tel.2"), QStringLiteral("TEL2"), 15);
    campoTexto(g, 7, 4, QT_TR_NOOP("Fax"), QStringLiteral("FAX"), 15);
    campoTexto(g, 8, 0, QT_TR_NOOP("Web"), QStringLiteral("WEB"), 63, 5);
    campoTexto(g, 9, 0, QT_TR_NOOP("E-Mail"), QStringLiteral("MAIL"), 63, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    QGridLayout *f = anadirPestana(QT_TR_NOOP("Datos de Facturación"),
                                   QT_TR_NOOP("Escriba aquí los datos de facturación del cliente"));
    campoNumero(f, 0, 0, QT_TR_NOOP("% Dto Cliente"), QStringLiteral("PC_DTO"));
    campoNumero(f, 1, 0, QT_TR_NOOP("% IVA/IGIC"), QStringLiteral("PC_IVA"));
    campoNumero(f, 1, 2, QT_TR_NOOP("% R. E."), QStringLiteral("PC_REC"));
    campoNumero(f, 1, 4, QT_TR_NOOP("% IRPF"), QStringLiteral("PC_IRPF"));
    campoTexto(f, 2, 0, QT_TR_NOOP("Forma de Pago"), QStringLiteral("FPAGO"), 40, 5);
    campoTexto(f, 3, 0, QT_TR_NOOP("Documento de Pago"), QStringLiteral("DOCPAGO"), 40, 5);
    campoTexto(f, 4, 0, QT_TR_NOOP("Banco"), QStringLiteral("BANCO"), 25, 5);
    campoCuentaBancaria(f, 5, 0, QT_TR_NOOP("Nº Cuenta"), QStringLiteral("CUENTA"), 3);
    campoTexto(f, 6, 0, QT_TR_NOOP("Forma de Envío"), QStringLiteral("FENVIO"), 15);
    cbPortes = campoPortes(f, 6, 2, QT_TR_NOOP("Portes"));
    f->setColumnStretch(5, 1);

    pestanaNotas(QT_TR_NOOP("Notas"), QT_TR_NOOP("Escriba aquí la información del historial para este cliente."));
    traducible(paCreada, QT_TR_NOOP("Ficha de cliente creada"));
    resize(620, 420);
    retraducir();
}

void TFormArchivosClientesFicha::retraducir()
{
    TFormArchivosFicha::retraducir();
    if (modo().isEmpty())
        setWindowTitle(tr("Ficha de Cliente"));
    traducirPortes(cbPortes);
    // The constructor calls this before prepararListas has run, when the list is still empty. The
    // later items come from BD_SECTOR and are not translated.
    if (cbTipo->count() > 0)
        cbTipo->setItemText(0, tr("< Sin clasificar >"));
}

QString TFormArchivosClientesFicha::tituloVer() const
{
    return tr("Consultando ficha de cliente... ");
}

QString TFormArchivosClientesFicha::tituloEditar() const
{
    return tr("Editando ficha de cliente... ");
}

QString TFormArchivosClientesFicha::tituloNuevo() const
{
    return tr("Creando fichas de clientes... ");
}

void TFormArchivosClientesFicha::prepararListas()
{
    cbTipo->clear();
    cbTipo->addItem(tr("< Sin clasificar >"));
    QSqlQuery q = qrFicha->connection().exec(db::SqlStatement("SELECT SECTOR, SECDES FROM BD_SECTOR ORDER BY SECTOR"));
    // The visible text joins code and description, while the item data keeps the bare code: "03"
    // with "Obras" shows "03 - Obras" and stores "03". Item 0 carries no data.
    while (q.next())
        cbTipo->addItem(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString(), q.value(0).toString());
    cbTipo->setCurrentIndex(0);
}

void TFormArchivosClientesFicha::mostrarFila()
{
    const QString sector = qrFicha->field("SECTOR").asString();
    int elegida = 0;
    // The search starts at 1 because item 0 stands for no type. With codes 01, 02 and 03 listed, a
    // SECTOR of "02" selects item 2; an empty code, or one not listed, selects 0.
    for (int i = 1; i < cbTipo->count(); ++i)
        if (cbTipo->itemData(i).toString() == sector) {
            elegida = i;
            break;
        }
    cbTipo->setCurrentIndex(elegida);
    // cbTipo is not bound to enlace, so its read-only switch does not reach this list.
    cbTipo->setEnabled(modo() != QLatin1String("VER"));
}

void TFormArchivosClientesFicha::nuevaFila(db::Dataset &ficha)
{
    ficha.field("NREGPAIS").setValue(-1);
}

QString TFormArchivosClientesFicha::validar()
{
    if (qrFicha->field("NOM").asString().trimmed().isEmpty())
        return tr("Debe indicar el nombre del cliente. ");
    return {};
}

// Runs after validar() has passed and before the account check and the save; a refusal there
// leaves these values in the row, still unsaved.
void TFormArchivosClientesFicha::completarFila()
{
    db::QueryDataset &c = *qrFicha;
    const auto vacio = [&c](const char *campo) { return c.field(campo).asString().isEmpty(); };
    const auto copiar = [&c](const char *destino, const char *origen) {
        c.field(destino).setValue(c.field(origen).value());
    };
    // DIR_ENT decides for the four address columns together, so that parts of two addresses are
    // not mixed: when it is empty, a CP_ENT already present is overwritten by CP; when it holds
    // text, an empty CP_ENT stays empty. Once filled, it no longer follows changes to DIR.
    if (vacio("DIR_ENT")) {
        copiar("DIR_ENT", "DIR");
        copiar("CP_ENT", "CP");
        copiar("POB_ENT", "POB");
        copiar("PRV_ENT", "PRV");
    }
    // These columns are decided one by one: an empty FAX_ENT takes FAX even when TEL_ENT has its
    // own number.
    if (vacio("TEL_ENT"))
        copiar("TEL_ENT", "TEL1");
    if (vacio("TEL2_ENT"))
        copiar("TEL2_ENT", "TEL2");
    if (vacio("FAX_ENT"))
        copiar("FAX_ENT", "FAX");
    if (vacio("MAIL_ENT"))
        copiar("MAIL_ENT", "MAIL");
    const int i = cbTipo->currentIndex();
    // Item 0, or no selection (-1), gives an empty SECTOR; otherwise the code comes from the item
    // data.
    c.field("SECTOR").setValue(i <= 0 ? QString() : cbTipo->itemData(i).toString());
}

// After a save in "NUEVO" enlace reloads its own boxes but not cbTipo; without this the next
// customer would start with the previous one's type.
void TFormArchivosClientesFicha::reiniciar()
{
    cbTipo->setCurrentIndex(0);
}

QWidget *TFormArchivosClientesFicha::campoInicial() const
{
    return deNIF;
}

} // namespace kuvo::projects
