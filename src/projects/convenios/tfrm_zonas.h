#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class Dataset;
class KeylessDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

class BotonesEdicion;
class EnlaceCampos;

// "Configuración M.Obra": the labour agreements (BD_ZONA) of one country, a grid of its
// provinces and, under it, the sheet of the agreement under the cursor, edited in place. The
// totals of a sheet always follow its amounts.
class TFrm_Zonas : public QDialog {
    Q_OBJECT

public:
    // One line of an agreement's sheet: the column stem (with _OP, _AY, _PE), its label in the
    // dialog and in the report, and the total it adds to (1 to 3; 0 none; Total: it is one).
    struct Linea {
        enum class Tipo { Nivel, Horas, Importe, Total };
        const char *raiz;
        const char *etiqueta;
        const char *etiquetaInforme;
        Tipo tipo;
        int total;
    };
    static const std::vector<Linea> &Lineas();
    static const char *const Categorias[3];

    // The record window's "Provincia" button: the dialog on the country of `proyecto` (its row in
    // edit or insert) with the cursor on its province; on "Aceptar" the chosen agreement is copied
    // into the row and its hour cost recomputed. True when an agreement was copied.
    static bool Elegir_Convenio(db::Dataset &proyecto, QWidget *parent = nullptr);

    // The three totals of each category and the grand total from the amounts (empty ones count as
    // 0), on the row in edit or insert.
    static void Calcular_Totales(db::Dataset &zona);

    explicit TFrm_Zonas(QWidget *parent = nullptr);
    ~TFrm_Zonas() override;

    // The country the dialog opens on (empty: the main country of the configuration, else the
    // first of the list) and the province its cursor goes to.
    void Preparar(const QString &pais, const QString &provincia);
    QString Pais() const;

    QComboBox *Box_Paises = nullptr;
    ui::DataGrid *Grid_Provincias = nullptr;
    QLineEdit *Edit_Pais = nullptr;
    QLineEdit *Edit_Provincia = nullptr;
    QLineEdit *Edit_Convenio = nullptr;
    QPushButton *Btn_Nuevo = nullptr;
    QPushButton *Btn_Borrar = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    db::KeylessDataset *tbZonas = nullptr;
    // The box of a field of the sheet ("PBASE_OP", "NIV_PE", …).
    QLineEdit *Edit(const QString &campo) const { return m_edits.value(campo.toUpper()); }

    void FormActivate();
    void Box_PaisesClick();
    void Btn_NuevoClick();
    void Btn_BorrarClick();
    // Leaving the country, province, agreement or a level box.
    void Calcular_Convenio_Exit();
    // A value entered in any amount box of the sheet.
    void dePE2PropertiesValidate(const QString &campo, const QVariant &valor);

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construir();
    void retraducir();
    void cargarPaises();
    void cargarPais(const QString &pais);
    // Puts the row in edit when the user starts typing into a box; false when it cannot be.
    bool editarAlEscribir();

    std::unique_ptr<BotonesEdicion> m_botones;
    EnlaceCampos *m_enlace = nullptr;
    QHash<QString, QLineEdit *> m_edits;
    QHash<QString, QLabel *> m_etiquetas;
    QList<QLabel *> m_cabeceras;
    QLabel *m_lblPais = nullptr;
    QLabel *m_lblProvincia = nullptr;
    QLabel *m_lblConvenio = nullptr;
    QLabel *m_lblPaises = nullptr;
    QString m_paisPedido;
    QString m_provincia;
};

} // namespace kuvo::projects
