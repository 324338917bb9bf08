/*
 * Builds the form for one bank record and leaves opening, showing and saving to
 * TFormArchivosFicha. The constructor lays out labelled boxes that enlace ties to columns of the
 * row in qrFicha, so no code here copies what is typed. The overrides supply what differs for a
 * bank: titles, the starting value of a new row, the check before saving and the box that gets the
 * focus. The base calls them while it opens, saves and restarts a record.
 */
#include "projects/maestros/fichas/tformarchivosbancosficha.h"

#include "platform/db/querydataset.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/maestros/listados/tformlistarchivos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kuvo::projects {

ResultadoFicha TFormArchivosBancosFicha::Ver_Banco(int nreg)
{
    TFormArchivosBancosFicha form;
    return form.Ver(nreg);
}

ResultadoFicha TFormArchivosBancosFicha::Editar_Banco(int nreg)
{
    TFormArchivosBancosFicha form;
    return form.Editar(nreg);
}

// The form stays open after each save, so several banks can be entered; the result names the last
// one saved.
ResultadoFicha TFormArchivosBancosFicha::Nuevo_Banco()
{
    TFormArchivosBancosFicha form;
    return form.Nuevo();
}

TFormArchivosBancosFicha::TFormArchivosBancosFicha(QWidget *parent) : TFormArchivosFicha(TipoMaestro::Banco, parent)
{
    setObjectName(QStringLiteral("FormArchivosBancosFicha"));
    TFormListArchivos::Conectar_Ficha(*this);

    QGridLayout *g = anadirPestana(QT_TR_NOOP("Ficha General"),
                                   QT_TR_NOOP("Escriba aquí la información sobre la ficha del banco..."));
    deNIF = campoTexto(g, 0, 0, QT_TR_NOOP("NIF"), QStringLiteral("NIF"), 15);
    campoCuenta(g, 0, 2, QT_TR_NOOP("Nº Contable"), 3);
    campoTexto(g, 1, 0, QT_TR_NOOP("Pers. Contacto"), QStringLiteral("PER"), 35, 5);
    campoTexto(g, 2, 0, QT_TR_NOOP("Nombre"), QStringLiteral("NOM"), 35, 5);
    campoCuentaBancaria(g, 3, 0, QT_TR_NOOP("Nº Cuenta"), QStringLiteral("CUENTA"), 3);
    campoTexto(g, 4, 0, QT_TR_NOOP("Dirección"), QStringLiteral("DIR"), 35, 5);
    QLineEdit *cp = campoTexto(g, 5, 0, QT_TR_NOOP("Población"), QStringLiteral("CP"), 5);
    cp->setMaximumWidth(70);
    // This box shares the "Población" label with the CP box, so it is built by hand: campoTexto
    // would add a label of its own. It spans columns 2 to 5, beside CP.
    auto *pob = new QLineEdit(cp->parentWidget());
    pob->setObjectName(QStringLiteral("dePOB"));
    g->addWidget(pob, 5, 2, 1, 4);
    enlace->texto(pob, QStringLiteral("POB"), 25);
    campoTexto(g, 6, 0, QT_TR_NOOP("Província / País"), QStringLiteral("PRV"), 20, 3);
    campoTexto(g, 7, 0, QT_TR_NOOP("Teléfono"), QStringLiteral("TEL1"), 15);
    campoTexto(g, 7, 2, QT_TR_NOOP("Tel.2"), QStringLiteral("TEL2"), 15);
    campoTexto(g, 7, 4, QT_TR_NOOP("Fax"), QStringLiteral("FAX"), 15);
    campoTexto(g, 8, 0, QT_TR_NOOP("Web"), QStringLiteral("WEB"), 63, 5);
    campoTexto(g, 9, 0, QT_TR_NOOP("E-Mail"), QStringLiteral("MAIL"), 63, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    pestanaNotas(QT_TR_NOOP("Notas"), QT_TR_NOOP("Escriba aquí las notas referentes al banco..."));
    traducible(paCreada, QT_TR_NOOP("Ficha de banco creada"));
    resize(600, 380);
    retraducir();
}

void TFormArchivosBancosFicha::retraducir()
{
    TFormArchivosFicha::retraducir();
    // Once a mode is set, the base has already chosen the title from tituloVer, tituloEditar or
    // tituloNuevo.
    if (modo().isEmpty())
        setWindowTitle(tr("Ficha de Banco"));
}

QString TFormArchivosBancosFicha::tituloVer() const
{
    return tr("Consultando ficha de banco... ");
}

QString TFormArchivosBancosFicha::tituloEditar() const
{
    return tr("Editando ficha de banco... ");
}

QString TFormArchivosBancosFicha::tituloNuevo() const
{
    return tr("Creando fichas de bancos... ");
}

// Runs on the row just appended, before the boxes are loaded from it.
void TFormArchivosBancosFicha::nuevaFila(db::Dataset &ficha)
{
    ficha.field("NREGPAIS").setValue(-1);
}

// A name made only of blanks counts as missing; the trimming serves the test and leaves the text
// in the row as typed.
QString TFormArchivosBancosFicha::validar()
{
    if (qrFicha->field("NOM").asString().trimmed().isEmpty())
        return tr("Debe indicar el nombre del banco. ");
    return {};
}

QWidget *TFormArchivosBancosFicha::campoInicial() const
{
    return deNIF;
}

} // namespace kuvo::projects
