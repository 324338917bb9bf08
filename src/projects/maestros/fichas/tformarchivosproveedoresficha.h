#pragma once

#include "projects/maestros/fichas/tformarchivosficha.h"

class QComboBox;

namespace kuvo::projects {

// The supplier record ("Ficha de Proveedor") over BD_PROVE, classified by the supplier types, the
// PARAMDETALL rows of group 2 and family 1.
class TFormArchivosProveedoresFicha : public TFormArchivosFicha {
    Q_OBJECT

public:
    // Each creates the form, shows it modally in its mode and frees it.
    static ResultadoFicha Ver_Proveedor(int nreg);
    static ResultadoFicha Editar_Proveedor(int nreg);
    static ResultadoFicha Nuevo_Proveedor();

    explicit TFormArchivosProveedoresFicha(QWidget *parent = nullptr);

    // "< Sin clasificar >", then "number - description" of each type in number order.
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
