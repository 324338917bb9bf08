#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace kuvo::db {
class KeylessDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

class BotonesEdicion;

// "Paises y Monedas Internacionales": the countries of BD_ZPAIS with their currency, exchange
// value against the reference currency and exchange insurance, edited in a grid; the user picks
// one. Resident: created once at start and hidden between uses; its table is also the country
// list of the labour agreements.
class TFrm_Paises : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Paises(QWidget *parent = nullptr);
    ~TFrm_Paises() override;

    static TFrm_Paises *instance() { return s_instance; }

    // What the caller takes from the row under the cursor.
    struct Pais {
        QString pais;
        QString moneda;
        double cambio = 0;
        double seguro = 0;
    };
    // The resident window (a passing one when none was created) shown modally: the chosen
    // country on "Aceptar", nothing on "Cancelar" or with no country.
    static std::optional<Pais> Elegir_Pais();

    // Opens the table when it is closed (the agreements dialog lists its countries).
    void Abrir_Tabla();
    // Shows the window modally; true on "Aceptar". The table stays open on its chosen row.
    bool Mostrar();
    // The row under the cursor; nothing on an empty table.
    std::optional<Pais> PaisActual() const;

    QLabel *Lbl_Ayuda = nullptr;
    ui::DataGrid *Grid_Paises = nullptr;
    QPushButton *Btn_Nuevo = nullptr;
    QPushButton *Btn_Borrar = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    db::KeylessDataset *tbPaises = nullptr;

    void FormActivate();
    void Btn_NuevoClick();
    void Btn_BorrarClick();

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();

    std::unique_ptr<BotonesEdicion> m_botones;
    static TFrm_Paises *s_instance;
};

// The one instance, created at start-up, named after its class.
inline TFrm_Paises *Frm_Paises() { return TFrm_Paises::instance(); }

} // namespace kuvo::projects
