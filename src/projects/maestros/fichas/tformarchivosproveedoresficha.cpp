#include "projects/maestros/fichas/tformarchivosproveedoresficha.h"

#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/maestros/listados/tformlistarchivos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

namespace kuvo::projects {

ResultadoFicha TFormArchivosProveedoresFicha::Ver_Proveedor(int nreg)
{
    TFormArchivosProveedoresFicha form;
    return form.Ver(nreg);
}

ResultadoFicha TFormArchivosProveedoresFicha::Editar_Proveedor(int nreg)
{
    TFormArchivosProveedoresFicha form;
    return form.Editar(nreg);
}

ResultadoFicha TFormArchivosProveedoresFicha::Nuevo_Proveedor()
{
    TFormArchivosProveedoresFicha form;
    return form.Nuevo();
}

TFormArchivosProveedoresFicha::TFormArchivosProveedoresFicha(QWidget *parent)
    : TFormArchivosFicha(TipoMaestro::Proveedor, parent)
{
    setObjectName(QStringLiteral("FormArchivosProveedoresFicha"));
    TFormListArchivos::Conectar_Ficha(*this);

    QGridLayout *g = anadirPestana(QT_TR_NOOP("Ficha General"),
                                   QT_TR_NOOP("Escriba aquí la información sobre la ficha de la factura de proveedor"));
    QLabel *tipo = etiqueta(pestanaDeFila(g), QT_TR_NOOP("Tipo"));
    cbTipo = new QComboBox(tipo->parentWidget());
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    tipo->setBuddy(cbTipo);
    g->addWidget(tipo, 0, 0, Qt::AlignRight);
    g->addWidget(cbTipo, 0, 1, 1, 3);
    deNIF = campoTexto(g, 1, 0, QT_TR_NOOP("NIF"), QStringLiteral("NIF"), 15);
    campoCuenta(g, 1, 2, QT_TR_NOOP("Nº Contable"));
    campoTexto(g, 2, 0, QT_TR_NOOP("Nombre"), QStringLiteral("NOM"), 35, 3);
    campoTexto(g, 3, 0, QT_TR_NOOP("Pers. Contacto"), QStringLiteral("PER"), 35, 3);
    campoTexto(g, 4, 0, QT_TR_NOOP("Dirección"), QStringLiteral("DIR"), 35, 3);
    QLineEdit *cp = campoTexto(g, 5, 0, QT_TR_NOOP("Población"), QStringLiteral("CP"), 5);
    cp->setMaximumWidth(70);
    auto *pob = new QLineEdit(cp->parentWidget());
    pob->setObjectName(QStringLiteral("dePOB"));
    g->addWidget(pob, 5, 2, 1, 2);
    enlace->texto(pob, QStringLiteral("POB"), 25);
    campoTexto(g, 6, 0, QT_TR_NOOP("Provincia / País"), QStringLiteral("PRV"), 20, 3);
    campoTexto(g, 7, 0, QT_TR_NOOP("Teléfono"), QStringLiteral("TEL1"), 15);
    campoTexto(g, 7, 2, QT_TR_NOOP("Contacto"), QStringLiteral("contacto1"), 15);
    campoTexto(g, 8, 0, QT_TR_NOOP("Teléfono 2"), QStringLiteral("TEL2"), 15);
    campoTexto(g, 8, 2, QT_TR_NOOP("Contacto"), QStringLiteral("contacto2"), 15);
    campoTexto(g, 9, 0, QT_TR_NOOP("Teléfono 3"), QStringLiteral("tel_movil"), 15);
    campoTexto(g, 9, 2, QT_TR_NOOP("Contacto"), QStringLiteral("contacto3"), 15);
    campoTexto(g, 10, 0, QT_TR_NOOP("Fax"), QStringLiteral("FAX"), 15);
    campoTexto(g, 11, 0, QT_TR_NOOP("Web"), QStringLiteral("WEB"), 63, 3);
    campoTexto(g, 12, 0, QT_TR_NOOP("E-Mail"), QStringLiteral("MAIL"), 63, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    QGridLayout *f = anadirPestana(QT_TR_NOOP("Datos de Facturación"),
                                   QT_TR_NOOP("Escriba aquí los datos de facturación del proveedor"));
    campoTexto(f, 0, 0, QT_TR_NOOP("Banco"), QStringLiteral("BANCO"), 25, 3);
    campoCuentaBancaria(f, 1, 0, QT_TR_NOOP("Nº Cuenta"), QStringLiteral("CUENTA"), 3);
    campoTexto(f, 2, 0, QT_TR_NOOP("Forma de Pago"), QStringLiteral("FPAGO"), 15, 3);
    campoTexto(f, 3, 0, QT_TR_NOOP("Documento de Pago"), QStringLiteral("DOCPAGO"), 40, 3);
    campoTexto(f, 4, 0, QT_TR_NOOP("Forma de Envío"), QStringLiteral("FENVIO"), 15);
    cbPortes = campoPortes(f, 5, 0, QT_TR_NOOP("Portes"));
    f->setColumnStretch(3, 1);

    pestanaNotas(QT_TR_NOOP("Notas"), QT_TR_NOOP("Escriba aquí la información del historial para este proveedor."));
    traducible(paCreada, QT_TR_NOOP("Ficha de proveedor creada"));
    resize(560, 470);
    retraducir();
}

void TFormArchivosProveedoresFicha::retraducir()
{
    TFormArchivosFicha::retraducir();
    if (modo().isEmpty())
        setWindowTitle(tr("Ficha de Proveedor"));
    traducirPortes(cbPortes);
    if (cbTipo->count() > 0)
        cbTipo->setItemText(0, tr("< Sin clasificar >"));
}

QString TFormArchivosProveedoresFicha::tituloVer() const
{
    return tr("Consultando ficha de proveedor... ");
}

QString TFormArchivosProveedoresFicha::tituloEditar() const
{
    return tr("Editando ficha de proveedor... ");
}

QString TFormArchivosProveedoresFicha::tituloNuevo() const
{
    return tr("Creando fichas de proveedores... ");
}

void TFormArchivosProveedoresFicha::prepararListas()
{
    cbTipo->clear();
    cbTipo->addItem(tr("< Sin clasificar >"), 0);
    db::SqlStatement s("SELECT idDetall, Valor1 FROM PARAMDETALL WHERE idGrup = :1 AND idFamilia = :2 "
                       "ORDER BY idDetall");
    s.bind(QStringLiteral("1"), 2).bind(QStringLiteral("2"), 1);
    QSqlQuery q = qrFicha->connection().exec(s);
    while (q.next())
        cbTipo->addItem(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString(), q.value(0).toInt());
    cbTipo->setCurrentIndex(0);
}

void TFormArchivosProveedoresFicha::mostrarFila()
{
    const int sector = qrFicha->field("idSector").asInt();
    int elegida = 0;
    for (int i = 1; i < cbTipo->count(); ++i)
        if (!qrFicha->field("idSector").isNull() && cbTipo->itemData(i).toInt() == sector) {
            elegida = i;
            break;
        }
    cbTipo->setCurrentIndex(elegida);
    cbTipo->setEnabled(modo() != QLatin1String("VER"));
}

void TFormArchivosProveedoresFicha::nuevaFila(db::Dataset &ficha)
{
    ficha.field("NREGPAIS").setValue(-1);
}

QString TFormArchivosProveedoresFicha::validar()
{
    if (qrFicha->field("NOM").asString().trimmed().isEmpty())
        return tr("Debe indicar el nombre del proveedor. ");
    return {};
}

void TFormArchivosProveedoresFicha::completarFila()
{
    const int i = cbTipo->currentIndex();
    qrFicha->field("idSector").setValue(i <= 0 ? 0 : cbTipo->itemData(i).toInt());
}

void TFormArchivosProveedoresFicha::reiniciar()
{
    cbTipo->setCurrentIndex(0);
}

QWidget *TFormArchivosProveedoresFicha::campoInicial() const
{
    return deNIF;
}

} // namespace kuvo::projects
