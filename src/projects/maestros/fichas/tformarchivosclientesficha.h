#pragma once

#include "projects/maestros/fichas/tformarchivosficha.h"

class QComboBox;

namespace kuvo::projects {

// The customer record ("Ficha de Cliente") over BD_CLIEN, classified by the customer types of
// BD_SECTOR.
class TFormArchivosClientesFicha : public TFormArchivosFicha {
    Q_OBJECT

public:
    // Each creates the form, shows it modally in its mode and frees it.
    static ResultadoFicha Ver_Cliente(int nreg);
    static ResultadoFicha Editar_Cliente(int nreg);
    static ResultadoFicha Nuevo_Cliente();

    explicit TFormArchivosClientesFicha(QWidget *parent = nullptr);

    // "< Sin clasificar >", then "code - description" of each type in code order.
    QComboBox *cbTipo = nullptr;
    QComboBox *cbPortes = nullptr;
    QLineEdit *deNIF = nullptr;

protected:
    QString tituloVer() const override;
    QString tituloEditar() const override;
    QString tituloNuevo() const override;
    void prepararListas() override;
    void mostrarFila() override;
    void nuevaFila(db::Dataset &ficha) override;
    QString validar() override;
    void completarFila() override;
    void reiniciar() override;
    QWidget *campoInicial() const override;
    void retraducir() override;
};

} // namespace kuvo::projects
