#pragma once

#include "platform/db/sqlstatement.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"
#include "projects/maestros/ventanas/tformarchivosdialogo.h"

#include <QString>

class QRadioButton;

namespace kuvo::projects {

// What the four listing choosers share: the card of the window's current record or the list
// of the rows it shows ("relación", with its caption as the selection criteria), previewed.
class TFormArchivosListados : public TFormArchivosDialogo {
    Q_OBJECT

public:
    ~TFormArchivosListados() override;

    // Shows the chooser modally; the chosen listing is previewed before it returns.
    void Mostrar();

    QRadioButton *rbFicha = nullptr;
    QRadioButton *rbRelacion = nullptr;

public:
    // What each dialog of the family says and does differently.
    struct Clase {
        TipoMaestro tipo;
        const char *nombreObjeto;
        const char *titulo;
        const char *ficha;
        const char *relacion;
    };

protected:
    // The window's list statement, its caption and the key of its current row.
    TFormArchivosListados(const Clase &clase, const db::SqlStatement &lista, const QString &criterios, int nreg,
                          QWidget *parent);

private:
    void retraducir();
    void bbAceptarClick();
    void bbCancelarClick();

    const Clase &m_clase;
    db::SqlStatement m_lista;
    QString m_criterios;
    int m_nreg;
};

} // namespace kuvo::projects
