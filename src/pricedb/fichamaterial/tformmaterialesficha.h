#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;

namespace kuvo::db {
class Connection;
class Dataset;
class MemDataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
class FlashBanner;
} // namespace kuvo::ui

namespace kuvo::pricedb {

// "Ficha de Material": the record of one material, its picture and its supplier references.
// Each use creates the form, runs one mode and frees it: "NUEVO" creates user materials one
// after another, "EDITAR" edits one row of BD_MATERIALES, "VER" shows an item of a FIEBDC base
// read only, "CREAR" copies a row into a new user material without a window.
class TFormMaterialesFicha : public QDialog {
    Q_OBJECT

public:
    // Each static creates the form, runs the mode and frees it; parent: the window it centres on.
    // New user materials of the family until the user cancels; `refrescar` (may be empty) after
    // each one saved. How many were saved.
    static int Nuevo_Material(const QString &familia, const std::function<void()> &refrescar,
                              QWidget *parent = nullptr);
    // The row NUM_MATERIAL = numMaterial with its references; bloquearCodigo from the view of the
    // delivered materials (CODMAT shown read only). True when saved.
    static bool Editar_Material(bool bloquearCodigo, int numMaterial, QWidget *parent = nullptr);
    // An item of a FIEBDC base (numBase: its IDBD in decimal), with its pictures and documents as
    // the item lists them.
    static void Ver_Material(const QString &numBase, const QString &codigo, const QString &familia,
                             const QString &nombreFamilia, const QString &unidad, const QString &descripcion,
                             double precio, const QString &ficherosGraficos, const QString &ficherosAdjuntos,
                             double cobertura, bool verCobertura, QWidget *parent = nullptr);
    // A new user material of the family from a tree row, with the first picture of the list when it
    // is in the external-files folder. Says nothing: NUM_MATERIAL of the new row, 0 when it was not
    // saved (the reason in *error when given).
    static int Crear_Material_Desde_Arbol(const QString &numBase, const QString &codigo,
                                          const QString &ficherosGraficos, double cobertura, double precio,
                                          const QString &descripcion, const QString &unidad,
                                          const QString &familia, QString *error = nullptr);

    explicit TFormMaterialesFicha(QWidget *parent = nullptr);
    ~TFormMaterialesFicha() override;

    // The modes, without showing the form (the statics show it after).
    void prepararNuevo(const QString &familia, std::function<void()> refrescar);
    void prepararEditar(bool bloquearCodigo, int numMaterial);
    void prepararVer(const QString &numBase, const QString &codigo, const QString &familia,
                     const QString &nombreFamilia, const QString &unidad, const QString &descripcion,
                     double precio, const QString &ficherosGraficos, const QString &ficherosAdjuntos,
                     double cobertura, bool verCobertura);
    int crearDesdeArbol(const QString &numBase, const QString &ficherosGraficos, double cobertura, double precio,
                        const QString &descripcion, const QString &unidad, const QString &familia,
                        QString *error);

    const QString &modo() const { return m_modo; }
    int guardados() const { return m_guardados; }
    bool hayImagen() const { return !m_imagen.isNull(); }
    // The panel "Ficha de material creada" flashes after each creation; tests can leave it out.
    void setParpadeo(bool parpadear) { m_parpadeo = parpadear; }

    // Handlers of the controls.
    void Controlar_Aceptar();
    void Btn_CancelarClick();
    void sbNuevaRefClick();
    void sbModificarRefClick();
    void sbEliminarRefClick();
    void Image1DblClick();
    void SBAmpliarImagenClick();
    void TabControlImagenesChange(int indice);
    void cxGridDBBandedTableView1DblClick(int fila);

    QLabel *LblAyuda = nullptr;
    QLineEdit *edFamilia = nullptr;
    QLineEdit *edNombreFamilia = nullptr;
    QLineEdit *edCodigo = nullptr;
    QComboBox *cbUnidad = nullptr;
    QLineEdit *edUnidadVer = nullptr;
    QPlainTextEdit *meDescrip = nullptr;
    QLineEdit *dePrecio = nullptr;
    QLabel *LblCobertura = nullptr;
    QLineEdit *deCobertura = nullptr;
    ui::DataGrid *grRefsProveedor = nullptr;
    QToolButton *sbNuevaRef = nullptr;
    QToolButton *sbModificarRef = nullptr;
    QToolButton *sbEliminarRef = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *LblImagen = nullptr;
    QPushButton *SBAmpliarImagen = nullptr;
    QTabBar *TabControlImagenes = nullptr;
    QLabel *LblCaracteristicas = nullptr;
    ui::DataGrid *cxGridDBBandedTableView1 = nullptr;
    ui::FlashBanner *PnlCreada = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    db::QueryDataset *qrFichaMaterial = nullptr;
    db::MemDataset *taRefsProveedor = nullptr;
    db::MemDataset *taAdjuntos = nullptr;

    // The fixed items of "Unidad", sorted.
    static QStringList UnidadesFijas();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retraducir();
    void abrirFicha(int numMaterial);
    void buscarFamilia(const QString &familia);
    void cargarReferencias();
    void nuevaFila();
    void mostrarFila();
    void recogerFila();
    void fijarPrecio(QLineEdit *caja, const char *campo);
    bool guardar(QString *error);
    // Why the row may not be saved (a negative price, no family); empty when it may.
    static QString rechazoFila(const db::Dataset &fila);
    void limpiarImagen();
    bool cargarImagen(const QString &ruta);
    void mostrarImagen();
    void parpadear();
    void bloquearCodigo(bool bloquear);
    void validarReferencia(const QString &texto);

    QLabel *m_lblFamilia = nullptr;
    QLabel *m_lblCodigo = nullptr;
    QLabel *m_lblUnidad = nullptr;
    QLabel *m_lblMaterial = nullptr;
    QLabel *m_lblPrecio = nullptr;

    db::Connection &m_conexion;
    QString m_modo;
    QString m_familia;
    std::function<void()> m_refrescar;
    QStringList m_ficherosGraficos;
    QString m_numBase;
    QString m_carpeta;
    bool m_imagenPendiente = false;
    bool m_puedeElegirImagen = true;
    bool m_codigoBloqueado = false;
    bool m_parpadeo = true;
    bool m_rellenandoReferencia = false;
    int m_guardados = 0;
    QString m_codmatVer;
    QString m_descripVer;
    QImage m_imagen;
    QByteArray m_datosImagen;
};

// The enlarged picture: 586 × 426, centred, the picture kept in proportion.
class TFMaterialesFichaVerFoto : public QDialog {
    Q_OBJECT

public:
    TFMaterialesFichaVerFoto(const QString &titulo, const QImage &imagen, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_imagen;
};

// Shows the enlarged picture modally and frees it.
void Ver_Foto(const QString &titulo, const QImage &imagen, QWidget *parent = nullptr);

} // namespace kuvo::pricedb
