#pragma once

#include "followup/presencia/fichapresencia.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kuvo::db {
class Connection;
}
namespace kuvo::ui {
class FlashBanner;
}

namespace kuvo::followup {

// "Ficha de Presencia": one attendance card, created one after another ("NUEVO"), changed under
// its record lock, held while the form is open ("EDITAR"), or only shown ("VER"). The caller
// creates the form, calls one entry point (which shows it modally) and frees it.
class TFormPresenciaFicha : public QDialog {
    Q_OBJECT

public:
    explicit TFormPresenciaFicha(QWidget *parent = nullptr);
    ~TFormPresenciaFicha() override;

    // A new card starts with this worker, chart and reference (any of them 0 or empty).
    void Nueva_Ficha(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                     const QString &descAnexa);
    // False, with the record-in-use message, when another workstation holds the card.
    bool Editar_Ficha(int numFicha);
    void Ver_Ficha(int numFicha);

    // The steps the entry points take before the form is shown; the tests call them directly.
    void Preparar_Nueva(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                        const QString &descAnexa);
    bool Preparar_Edicion(int numFicha);
    bool Preparar_Consulta(int numFicha);

    // The worker's prices of the hour kinds, as leaving each list sets them.
    void coTipoHoraExit();
    void coTipoHoraNocturnaExit();
    void sbSelObreroClick();
    void sbSelProyectoClick();
    void sbSelRefTrabajoClick();
    void Controlar_Aceptar();

    const QString &modo() const { return m_modo; }
    // Cards stored while the form was open.
    int guardadas() const { return m_guardadas; }
    // The card as the boxes hold it now.
    FichaPresencia Ficha_Actual() const;
    // The absence kinds in the interface language, the empty one first.
    static QStringList Tipos_Falta();

    QLabel *lbAyuda = nullptr;
    QLineEdit *deObrero = nullptr;
    QLineEdit *deCategoria = nullptr;
    QToolButton *sbSelObrero = nullptr;
    QDateEdit *dtFecha = nullptr;
    QLineEdit *deProyecto = nullptr;
    QToolButton *sbSelProyecto = nullptr;
    QLineEdit *deRefTrabajo = nullptr;
    QLineEdit *deDescTrabajo = nullptr;
    QToolButton *sbSelRefTrabajo = nullptr;
    QLineEdit *deAM = nullptr;
    QLineEdit *dePM = nullptr;
    QComboBox *coTipoHoraNocturna = nullptr;
    QLineEdit *deHoras = nullptr;
    QLineEdit *dePrecioHoraDN = nullptr;
    QLineEdit *deHorarioHE = nullptr;
    QComboBox *coTipoHora = nullptr;
    QLineEdit *deHorasExtras = nullptr;
    QLineEdit *dePrecioHora = nullptr;
    QLineEdit *deHorasViajes = nullptr;
    QComboBox *coTipoFalta = nullptr;
    QLineEdit *deHorasFalta = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr;
    ui::FlashBanner *paFichaCreada = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Obrero {
        int nreg = 0;
        QString categoria;
        double normal = 0, nocturna = 0, extLab = 0, extFes = 0;
    };

    db::Connection &conexion() const;
    void retraducir();
    void prepararModo(const QString &modo);
    // Steps 4 to 6 of the opening: worker, chart and reference as they stand in the database.
    void cargarReferencias(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                           const QString &descAnexa);
    bool leerObrero(int nreg);
    void mostrarFicha(const FichaPresencia &f);
    void nuevaFicha();
    void ponerNumero(QLineEdit *edit, double valor);
    // False when a number box holds a text that is no number (the user is told).
    bool leerNumeros();
    void botonesHabilitados(bool si);
    void soltarBloqueo();
    QString mensajeRechazo(RechazoFicha r) const;

    QString m_modo;
    Obrero m_obrero;
    int m_chart = 0;
    int m_tarea = 0;
    bool m_anexo = false;
    QString m_numAnexa;
    int m_numFicha = 0;
    std::optional<ReferenciaFicha> m_anterior;
    QString m_falta;
    bool m_bloqueada = false;
    int m_guardadas = 0;
    QList<QLabel *> m_etiquetas;
    // The six number boxes' values, held to four decimals (the boxes show two).
    QHash<QLineEdit *, double> m_valores;
};

} // namespace kuvo::followup
