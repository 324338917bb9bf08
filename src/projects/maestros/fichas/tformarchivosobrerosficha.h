#pragma once

#include "platform/db/money.h"
#include "projects/maestros/fichas/tformarchivosficha.h"

class QCheckBox;
class QComboBox;

namespace kuvo::projects {

// The worker record ("Ficha de obrero") over BD_OBREROS, with its pay and cost calculator.
class TFormArchivosObrerosFicha : public TFormArchivosFicha {
    Q_OBJECT

public:
    // Each creates the form, shows it modally in its mode and frees it.
    static ResultadoFicha Ver_Obrero(int nreg);
    static ResultadoFicha Editar_Obrero(int nreg);
    static ResultadoFicha Nuevo_Obrero();

    explicit TFormArchivosObrerosFicha(QWidget *parent = nullptr);

    // The cost rules of a worker row in edit or insert.
    // The worker's social security and withholding from the pay items and their rates.
    static void Calcular_Costes(db::Dataset &obrero);
    // A value entered in a box of the cost tab (null: the box was emptied), with what follows
    // from it. Ignored (false) unless the row is in edit or insert.
    static bool Introducir_Coste(db::Dataset &obrero, const QString &campo, const QVariant &valor);
    // "Total Nómina" and "Total Coste Empresa", to the cent.
    static Money Total_Sueldo(const db::Dataset &obrero);
    static Money Total_Coste_Empresa(const db::Dataset &obrero);

    QCheckBox *chActivo = nullptr;
    QComboBox *cbCategoria = nullptr;
    QLineEdit *deNIF = nullptr;

protected:
    QString tituloVer() const override;
    QString tituloEditar() const override;
    QString tituloNuevo() const override;
    void mostrarFila() override;
    void nuevaFila(db::Dataset &ficha) override;
    QString validar() override;
    void qrFichaBeforePost(db::Dataset &ficha) override;
    void reiniciar() override;
    QWidget *campoInicial() const override;
    void retraducir() override;

private:
    // After the first save the focus goes to the category of the next worker.
    bool m_siguiente = false;
    QLineEdit *numeroEn(QGridLayout *grid, int fila, int columna, const QString &campo, bool calculado = false);
};

} // namespace kuvo::projects
