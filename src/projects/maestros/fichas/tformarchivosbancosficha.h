#pragma once

#include "projects/maestros/fichas/tformarchivosficha.h"

namespace kuvo::projects {

// The bank record ("Ficha de Banco") over BD_BANCS: one of the contractor's own banks, offered
// by its "572" sub-account.
class TFormArchivosBancosFicha : public TFormArchivosFicha {
    Q_OBJECT

public:
    // Each creates the form, shows it modally in its mode and frees it.
    static ResultadoFicha Ver_Banco(int nreg);
    static ResultadoFicha Editar_Banco(int nreg);
    static ResultadoFicha Nuevo_Banco();

    explicit TFormArchivosBancosFicha(QWidget *parent = nullptr);

    QLineEdit *deNIF = nullptr;

protected:
    QString tituloVer() const override;
    QString tituloEditar() const override;
    QString tituloNuevo() const override;
    void nuevaFila(db::Dataset &ficha) override;
    QString validar() override;
    QWidget *campoInicial() const override;
    void retraducir() override;
};

} // namespace kuvo::projects
