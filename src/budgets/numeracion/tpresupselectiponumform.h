#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kuvo::db {
class Dataset;
class MemDataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// "Numeración del Presupuesto": automatic or manual codes, chapters and lines or chapters, work
// units and lines, and the number format of each level (a text before, one of the delivered
// number formats, a text after), with a sample budget numbered as chosen. OK writes the choice
// into the current project row (the core's perfilTb, put in edit when it is not); the caller
// posts it. Made per use.
class TPresupSelecTipoNumForm : public QDialog {
    Q_OBJECT

public:
    explicit TPresupSelecTipoNumForm(QWidget *parent = nullptr);
    ~TPresupSelecTipoNumForm() override;

    // Made, set and shown modally over the current project in one call; true on OK.
    static bool Seleccionar(bool permitirTipo, bool permitirEstructura, QWidget *parent = nullptr);

    // Whether the user may choose between automatic and manual numbering; kept until the next
    // call applies it.
    void Permitir_Tipo_Numeracion(bool permitir);
    // Whether the structure may change; applies both permissions.
    void Permitir_Estructura_Numeracion(bool permitir);
    // Shown modally: the controls from the project row, the sample filled. QDialog's result.
    int Mostrar();

    // A format built from a level's controls: the texts trimmed and literal, the conversion
    // "%d" when none (or no number conversion) is given.
    static QString Formato(const QString &antes, const QString &conversion, const QString &despues);

    QLabel *lbTitulo = nullptr;
    QLabel *imgDosNiveles = nullptr;
    QLabel *imgTresNiveles = nullptr;
    QGroupBox *gbTipo = nullptr;
    QCheckBox *AutonumerarCb = nullptr;
    QCheckBox *ManualCB = nullptr;
    QGroupBox *gbEstructura = nullptr;
    QCheckBox *NumeraPerCapitulCb = nullptr;
    QCheckBox *NumeraPerUObraCb = nullptr;
    QGroupBox *gbFormato = nullptr;
    QLabel *lbCapitulo = nullptr;
    QLabel *lbUObra = nullptr;
    QLabel *lbPartida = nullptr;
    QLineEdit *PartAPreEdt = nullptr;
    QLineEdit *PartBPreEdt = nullptr;
    QLineEdit *PartCPreEdt = nullptr;
    QListWidget *PartANumeroLb = nullptr;
    QListWidget *PartBNumeroLb = nullptr;
    QListWidget *PartCNumeroLb = nullptr;
    QLineEdit *PartAPostEdt = nullptr;
    QLineEdit *PartBPostEdt = nullptr;
    QLineEdit *PartCPostEdt = nullptr;
    QGroupBox *gbEjemplo = nullptr;
    ui::DataGrid *EjemploGrd = nullptr;
    QPushButton *AcceptarBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    db::MemDataset *DadesExemple = nullptr;

    // The three formats as the controls build them now.
    QString FormatoCapitulo() const;
    QString FormatoUObra() const;
    QString FormatoPartida() const;

public slots:
    void accept() override;
    void done(int result) override;

private:
    struct Nivel {
        QLineEdit *antes;
        QListWidget *numero;
        QLineEdit *despues;
    };
    Nivel nivel(int i) const;
    static QString formatoDe(const Nivel &n);

    void retraducir();
    void FormShow();
    void cargarFormatos();
    static void rotularFormato(QListWidgetItem &item);
    void cargarNivel(const Nivel &n, const QString &formato);
    void habilitar();
    void refrescarMuestra();
    void DadesExempleCalcFields(db::Dataset &fila) const;
    // False, with the user told why, when a format does not fit the project's column.
    bool formatosCaben();

    bool m_permitirTipo = false;
    bool m_permitirEstructura = false;
};

} // namespace kuvo::budgets
