#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// What the materials tree shows: the two views of BD_MATERIALES, or one FIEBDC base by its ID.
namespace fuente {
inline constexpr int Ninguna = -1; // before any choice
inline constexpr int Kuvo = 0;     // every material, by family
inline constexpr int Usuario = 1;  // the users' materials, by family
} // namespace fuente

// An item of the source selector.
struct FuenteMateriales {
    int valor = fuente::Ninguna;
    QString descripcion;
    bool operator==(const FuenteMateriales &) const = default;
};

// The source a rebuilt window starts on.
enum class PeticionReconstruccion { Ninguna, Entregados, UltimaBase };

class FuentesMateriales {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::FuentesMateriales)

public:
    static QString TextoUsuario() { return tr("Materiales de Usuario"); }
    static QString TextoKuvo() { return tr("Materiales KUVO"); }
    static bool EsBaseFiebdc(int valor) { return valor > fuente::Usuario; }

    // The selector's items: "Materiales de Usuario", "Materiales KUVO", then every FIEBDC base
    // but the user's own, by ID. Database errors reach the caller.
    static QList<FuenteMateriales> Leer(db::Connection &conexion);
    // The same under the names of another tree's two fixed sources.
    static QList<FuenteMateriales> Leer(db::Connection &conexion, const QString &usuario, const QString &kuvo);

    // The position to select among the items: a rebuild request first (the last base, or
    // "Materiales KUVO"); then the stored source: "Materiales KUVO" when nothing was stored, the
    // item of the stored number, "Materiales de Usuario" when there is none or its text is not
    // the stored name. -1 when there is nothing to select.
    static int Elegir(const QList<FuenteMateriales> &fuentes, int guardada, const QString &nombreGuardado,
                      PeticionReconstruccion peticion);

    // The registry values of the source and of the page.
    static int LeerGuardada();
    static QString LeerNombreGuardado();
    static void Guardar(const FuenteMateriales &fuente);
    // The same under another tree's two registry values.
    static int LeerGuardada(const QString &valorFuente);
    static QString LeerNombreGuardado(const QString &valorNombre);
    static void Guardar(const FuenteMateriales &fuente, const QString &valorFuente, const QString &valorNombre);
    static int LeerPagina();
    static void GuardarPagina(int pagina);
};

} // namespace kuvo::pricedb
