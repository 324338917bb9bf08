#include "projects/maestros/fichas/tformarchivosobrerosficha.h"

#include "platform/db/querydataset.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/maestros/listados/tformlistarchivos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kuvo::projects {
namespace {

// The four pay rows: days, value per day, amount.
struct FilaPaga {
    const char *dias;
    const char *valor;
    const char *importe;
};
constexpr FilaPaga FilasPaga[] = {
    {"SB_DIAS", "SB_VALOR", "SUELDO"},
    {"PC_DIAS", "PC_VALOR", "PLUSES"},
    {"PL_DIAS", "PL_VALOR", "PLUSES2"},
    {"PTR_DIAS", "PTR_VALOR", "PLUSES20"},
};

Money importe(const db::Dataset &d, const char *campo)
{
    return d.field(QLatin1String(campo)).asMoney();
}

QVariant dinero(const QVariant &valor)
{
    return QVariant::fromValue(valor.isNull() ? Money() : db::values::toMoney(valor));
}

} // namespace

ResultadoFicha TFormArchivosObrerosFicha::Ver_Obrero(int nreg)
{
    TFormArchivosObrerosFicha form;
    return form.Ver(nreg);
}

ResultadoFicha TFormArchivosObrerosFicha::Editar_Obrero(int nreg)
{
    TFormArchivosObrerosFicha form;
    return form.Editar(nreg);
}

ResultadoFicha TFormArchivosObrerosFicha::Nuevo_Obrero()
{
    TFormArchivosObrerosFicha form;
    return form.Nuevo();
}

void TFormArchivosObrerosFicha::Calcular_Costes(db::Dataset &d)
{
    const Money base = importe(d, "SUELDO") + importe(d, "PLUSES") + importe(d, "PLUSES20") + importe(d, "PRORRATA_EXTRAS");
    const Money baseIrpf = importe(d, "SUELDO") + importe(d, "PLUSES") + importe(d, "PLUSES2") + importe(d, "PLUSES20");
    const Money cien = Money::fromInt(100);
    d.field("COST_SEG_SOCIAL").setValue((base * importe(d, "PC_SEG_SOCIAL") / cien).rounded(2));
    d.field("COST_IRPF").setValue((baseIrpf * importe(d, "PC_IRPF") / cien).rounded(2));
}

Money TFormArchivosObrerosFicha::Total_Sueldo(const db::Dataset &d)
{
    return (importe(d, "SUELDO") + importe(d, "PLUSES") + importe(d, "PLUSES2") + importe(d, "PLUSES20")
            - importe(d, "COST_SEG_SOCIAL") - importe(d, "COST_IRPF"))
        .rounded(2);
}

Money TFormArchivosObrerosFicha::Total_Coste_Empresa(const db::Dataset &d)
{
    return (importe(d, "SUELDO") + importe(d, "PLUSES") + importe(d, "PLUSES2") + importe(d, "PLUSES20")
            + importe(d, "PRORRATA_EXTRAS") + importe(d, "COST_EMPRESA_SS"))
        .rounded(2);
}

bool TFormArchivosObrerosFicha::Introducir_Coste(db::Dataset &d, const QString &campo, const QVariant &valor)
{
    if (!d.isEditing())
        return false;
    for (const FilaPaga &f : FilasPaga) {
        const bool dias = campo.compare(QLatin1String(f.dias), Qt::CaseInsensitive) == 0;
        const bool valorDia = campo.compare(QLatin1String(f.valor), Qt::CaseInsensitive) == 0;
        if (dias || valorDia) {
            // An emptied box clears that field alone; the amount stays as it was.
            d.field(campo).setValue(dinero(valor));
            if (valor.isNull())
                return true;
            d.field(QLatin1String(f.importe)).setValue(importe(d, f.dias) * importe(d, f.valor));
            Calcular_Costes(d);
            return true;
        }
        if (campo.compare(QLatin1String(f.importe), Qt::CaseInsensitive) == 0) {
            // A typed amount stands on its own: the row no longer shows days and value.
            d.field(campo).setValue(dinero(valor));
            Calcular_Costes(d);
            d.field(QLatin1String(f.valor)).setValue(Money());
            d.field(QLatin1String(f.dias)).setValue(Money());
            return true;
        }
    }
    for (const char *c : {"PRORRATA_EXTRAS", "PC_SEG_SOCIAL", "PC_IRPF", "COST_EMPRESA_SS"})
        if (campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
            d.field(campo).setValue(dinero(valor));
            Calcular_Costes(d);
            return true;
        }
    d.field(campo).setValue(valor.isNull() ? QVariant() : dinero(valor));
    return true;
}

TFormArchivosObrerosFicha::TFormArchivosObrerosFicha(QWidget *parent)
    : TFormArchivosFicha(TipoMaestro::Obrero, parent)
{
    setObjectName(QStringLiteral("FormArchivosObrerosFicha"));
    TFormListArchivos::Conectar_Ficha(*this);
    qrFicha->addCalculatedField(QStringLiteral("TotalSueldo"), db::FieldType::Money);
    qrFicha->addCalculatedField(QStringLiteral("TotalCosteEmpresa"), db::FieldType::Money);
    qrFicha->onCalcFields = [](db::Dataset &d) {
        d.field("TotalSueldo").setValue(Total_Sueldo(d));
        d.field("TotalCosteEmpresa").setValue(Total_Coste_Empresa(d));
    };
    enlace->alIntroducirNumero = [this](const QString &campo, const QVariant &valor) {
        Introducir_Coste(*qrFicha, campo, valor);
    };

    QGridLayout *g = anadirPestana(QT_TR_NOOP("Ficha General"),
                                   QT_TR_NOOP("Escriba aquí la información sobre la ficha del obrero"));
    chActivo = new QCheckBox(pestanaDeFila(g));
    chActivo->setObjectName(QStringLiteral("chActivo"));
    traducible(chActivo, QT_TR_NOOP("Activo"));
    g->addWidget(chActivo, 0, 1);
    enlace->logico(chActivo, QStringLiteral("Activo"));
    QLabel *categoria = etiqueta(pestanaDeFila(g), QT_TR_NOOP("Categoría"));
    cbCategoria = new QComboBox(categoria->parentWidget());
    cbCategoria->setObjectName(QStringLiteral("cbCategoria"));
    // Stored values, the same in every language.
    cbCategoria->addItems({QStringLiteral("OPERARIO"), QStringLiteral("AYUDANTE"), QStringLiteral("PEON"),
                           QStringLiteral("OTROS")});
    categoria->setBuddy(cbCategoria);
    g->addWidget(categoria, 1, 0, Qt::AlignRight);
    g->addWidget(cbCategoria, 1, 1);
    enlace->lista(cbCategoria, QStringLiteral("CATEGORIA"));
    campoCuenta(g, 1, 2, QT_TR_NOOP("Nº Contable"), 3);
    deNIF = campoTexto(g, 2, 0, QT_TR_NOOP("NIF"), QStringLiteral("NIF"), 15);
    campoTexto(g, 2, 2, QT_TR_NOOP("Nº Seg. Social"), QStringLiteral("SEG_SOCIAL"), 20, 3);
    campoTexto(g, 3, 0, QT_TR_NOOP("Nombre"), QStringLiteral("NOM"), 35, 5);
    campoTexto(g, 4, 0, QT_TR_NOOP("Dirección"), QStringLiteral("DIR"), 35, 5);
    QLineEdit *cp = campoTexto(g, 5, 0, QT_TR_NOOP("Población"), QStringLiteral("CP"), 5);
    cp->setMaximumWidth(70);
    auto *pob = new QLineEdit(cp->parentWidget());
    pob->setObjectName(QStringLiteral("dePOB"));
    g->addWidget(pob, 5, 2, 1, 4);
    enlace->texto(pob, QStringLiteral("POB"), 25);
    campoTexto(g, 6, 0, QT_TR_NOOP("Provincia "), QStringLiteral("PRV"), 20, 3);
    campoTexto(g, 7, 0, QT_TR_NOOP("Teléfono"), QStringLiteral("TEL1"), 15);
    campoTexto(g, 7, 2, QT_TR_NOOP("Tel.2"), QStringLiteral("TEL2"), 15);
    campoTexto(g, 7, 4, QT_TR_NOOP("Fax"), QStringLiteral("FAX"), 15);
    campoTexto(g, 8, 0, QT_TR_NOOP("E-Mail"), QStringLiteral("EMAIL"), 63, 5);
    campoTexto(g, 9, 0, QT_TR_NOOP("Banco"), QStringLiteral("BANCO"), 25, 5);
    campoCuentaBancaria(g, 10, 0, QT_TR_NOOP("Nº Cuenta"), QStringLiteral("CUENTA"), 3);
    campoTexto(g, 11, 0, QT_TR_NOOP("Forma de Pago"), QStringLiteral("FPAGO"), 40, 5);
    campoTexto(g, 12, 0, QT_TR_NOOP("Documento de Pago"), QStringLiteral("DOCPAGO"), 40, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    QGridLayout *c = anadirPestana(QT_TR_NOOP("Coste"),
                                   QT_TR_NOOP("Escriba aquí la información de coste para este obrero"));
    QWidget *coste = pestanaDeFila(c);
    const auto titulo = [&](int fila, int columna, const char *texto, Qt::Alignment a = Qt::AlignRight) {
        c->addWidget(etiqueta(coste, texto), fila, columna, a);
    };
    titulo(0, 1, QT_TR_NOOP("Días"), Qt::AlignCenter);
    titulo(0, 2, QT_TR_NOOP("Valor"), Qt::AlignCenter);
    titulo(0, 3, QT_TR_NOOP("Importe"), Qt::AlignCenter);
    const char *const filas[] = {QT_TR_NOOP("Salario Base"), QT_TR_NOOP("Plus Convenio"), QT_TR_NOOP("Pluses"),
                                 QT_TR_NOOP("Plus D.TR > 20% SMI")};
    for (int i = 0; i < 4; ++i) {
        titulo(i + 1, 0, filas[i]);
        numeroEn(c, i + 1, 1, QLatin1String(FilasPaga[i].dias));
        numeroEn(c, i + 1, 2, QLatin1String(FilasPaga[i].valor));
        numeroEn(c, i + 1, 3, QLatin1String(FilasPaga[i].importe));
    }
    titulo(5, 2, QT_TR_NOOP("Prorrata Extras"));
    numeroEn(c, 5, 3, QStringLiteral("PRORRATA_EXTRAS"));
    titulo(6, 0, QT_TR_NOOP("% S.S."));
    numeroEn(c, 6, 2, QStringLiteral("PC_SEG_SOCIAL"));
    numeroEn(c, 6, 3, QStringLiteral("COST_SEG_SOCIAL"), true);
    titulo(7, 0, QT_TR_NOOP("% IRPF."));
    numeroEn(c, 7, 2, QStringLiteral("PC_IRPF"));
    numeroEn(c, 7, 3, QStringLiteral("COST_IRPF"), true);
    titulo(8, 2, QT_TR_NOOP("Total Nómina"));
    numeroEn(c, 8, 3, QStringLiteral("TotalSueldo"), true);
    titulo(9, 2, QT_TR_NOOP("S.S. Empresa"));
    numeroEn(c, 9, 3, QStringLiteral("COST_EMPRESA_SS"));
    titulo(10, 2, QT_TR_NOOP("Total Coste Empresa"));
    QLineEdit *total = numeroEn(c, 10, 3, QStringLiteral("TotalCosteEmpresa"), true);
    QPalette amarillo = total->palette();
    amarillo.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    total->setPalette(amarillo);
    auto *linea = new QFrame(coste);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    c->addWidget(linea, 11, 0, 1, 4);
    titulo(12, 0, QT_TR_NOOP("Precio Hora Laborable Diurna"));
    numeroEn(c, 12, 1, QStringLiteral("PHORA_NORMAL"));
    titulo(12, 2, QT_TR_NOOP("Nocturna"));
    numeroEn(c, 12, 3, QStringLiteral("PHORA_NOCTURNA"));
    titulo(13, 0, QT_TR_NOOP("Precio Hora Extra Día Laborable"));
    numeroEn(c, 13, 1, QStringLiteral("PHORA_EXT_LAB"));
    titulo(13, 2, QT_TR_NOOP("Festivo"));
    numeroEn(c, 13, 3, QStringLiteral("PHORA_EXT_FES"));
    c->setColumnStretch(4, 1);

    pestanaNotas(QT_TR_NOOP("Notas"), QT_TR_NOOP("Escriba aquí la información del historial para este obrero"));
    traducible(paCreada, QT_TR_NOOP("Ficha de obrero creada"));
    resize(600, 500);
    retraducir();
}

QLineEdit *TFormArchivosObrerosFicha::numeroEn(QGridLayout *grid, int fila, int columna, const QString &campo,
                                               bool calculado)
{
    auto *edit = new QLineEdit(pestanaDeFila(grid));
    edit->setObjectName(QStringLiteral("de") + campo);
    edit->setMaximumWidth(110);
    grid->addWidget(edit, fila, columna);
    enlace->numero(edit, campo, QStringLiteral("#,##0.00"));
    if (calculado) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    return edit;
}

void TFormArchivosObrerosFicha::retraducir()
{
    TFormArchivosFicha::retraducir();
    if (modo().isEmpty())
        setWindowTitle(tr("Ficha de obrero"));
}

QString TFormArchivosObrerosFicha::tituloVer() const
{
    return tr("Consultando ficha de obrero... ");
}

QString TFormArchivosObrerosFicha::tituloEditar() const
{
    return tr("Editando ficha de obrero... ");
}

QString TFormArchivosObrerosFicha::tituloNuevo() const
{
    return tr("Creando fichas de obreros... ");
}

void TFormArchivosObrerosFicha::mostrarFila()
{
    cbCategoria->setEnabled(modo() != QLatin1String("VER"));
}

void TFormArchivosObrerosFicha::nuevaFila(db::Dataset &ficha)
{
    ficha.field("NREGPAIS").setValue(-1);
    ficha.field("CATEGORIA").setValue(QStringLiteral("OPERARIO"));
    ficha.field("Activo").setValue(true);
}

QString TFormArchivosObrerosFicha::validar()
{
    const db::QueryDataset &d = *qrFicha;
    if (d.field("NOM").asString().trimmed().isEmpty() || d.field("NIF").asString().trimmed().isEmpty())
        return tr("Debe indicar el nombre del obrero y el NIF.");
    if (importe(d, "SUELDO") <= Money())
        return tr("El salario base debe ser superior a cero. ");
    for (const char *c : {"PLUSES", "COST_SEG_SOCIAL", "COST_IRPF", "COST_EMPRESA_SS", "PRORRATA_EXTRAS",
                          "PHORA_EXT_LAB", "PHORA_EXT_FES"})
        if (importe(d, c) < Money())
            return tr("Los datos de pluses, coste seg. social, irpf y precios hora extra no pueden ser inferiores a "
                      "cero. ");
    return {};
}

void TFormArchivosObrerosFicha::qrFichaBeforePost(db::Dataset &ficha)
{
    if (ficha.state() == db::Dataset::State::Insert && ficha.field("Activo").isNull())
        ficha.field("Activo").setValue(true);
}

void TFormArchivosObrerosFicha::reiniciar()
{
    m_siguiente = true;
}

QWidget *TFormArchivosObrerosFicha::campoInicial() const
{
    return m_siguiente ? static_cast<QWidget *>(cbCategoria) : static_cast<QWidget *>(deNIF);
}

} // namespace kuvo::projects
