#pragma once

#include "core/diario/diario.h"

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace kuvo::db {
class MemDataset;
}
namespace kuvo::ui {
class ButtonEditor;
class DataGrid;
} // namespace kuvo::ui

namespace kuvo::core {

// The due-date schedule of a document on screen: date, share, amount, bank and paid, rows
// added but never deleted, bank and paid read-only, the amount and share summed below. A
// share typed sets the amount and an amount typed sets the share, both of the pending amount.
class RejillaVencimientos : public QWidget {
    Q_OBJECT

public:
    explicit RejillaVencimientos(QWidget *parent = nullptr);
    ~RejillaVencimientos() override;

    void Fijar_Pendiente(Money pendiente) { m_pendiente = pendiente; }
    void Cargar(const QList<FilaVencimiento> &filas);
    // The rows, a pending edit posted first; nothing when that post was refused.
    std::optional<QList<FilaVencimiento>> Filas();
    int Numero_Filas() const;
    void Fijar_Solo_Lectura(bool soloLectura);
    void Fijar_Titulo(const QString &titulo);
    // Asked by the bank button: the bank's sub-account, " - " and its name; empty keeps the row's.
    std::function<QString()> elegirBanco;

    ui::DataGrid &rejilla() { return *m_rejilla; }
    db::MemDataset &datos() { return *m_datos; }

private:
    void retraducir();

    std::unique_ptr<db::MemDataset> m_datos;
    ui::DataGrid *m_rejilla = nullptr;
    std::shared_ptr<ui::ButtonEditor> m_editorBanco;
    Money m_pendiente;
    bool m_soloLectura = false;
    bool m_cambiando = false;
};

// Opens bookkeeping's sub-account dialog for a kind and returns the account chosen, nothing when
// cancelled. Bookkeeping sits above the documents that create accounts from their counterpart
// list, so the program sets it at start-up; while it is not set their create-account buttons are off.
using CrearSubcuenta = std::function<std::optional<QString>(QWidget *parent, int tipoCuenta)>;
void Fijar_Crear_Subcuenta(CrearSubcuenta crear);
const CrearSubcuenta &Crear_Subcuenta();

// One choice of a document's counterpart account.
struct CuentaContrapartida {
    QString cuenta;
    QString descripcion;
    bool usuario = false; // made by the user (shown in blue)
    QString texto() const { return cuenta + QStringLiteral(" - ") + descripcion; }
};

// The counterpart accounts of a document, sorted as shown, the user's own in blue.
class ListaCuentas : public QComboBox {
    Q_OBJECT

public:
    explicit ListaCuentas(QWidget *parent = nullptr);
    // Sorted by their text; the first that contains `elegida` is selected (none without it).
    void Cargar(QList<CuentaContrapartida> cuentas, const QString &elegida);
    std::optional<CuentaContrapartida> Actual() const;
    bool Es_De_Usuario(int indice) const;

private:
    QList<CuentaContrapartida> m_cuentas;
};

} // namespace kuvo::core
