#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace kuvo::core {

// Indexes of the shared pictures that the windows name.
namespace imagen {
inline constexpr int Material = 2;               // decomposition type 30, a material row
inline constexpr int FilaUsuario = 5;            // a row the user made
inline constexpr int BaseDatos = 21;             // an item of the database selectors
inline constexpr int Maquinaria = 22;            // decomposition type 20
inline constexpr int NumeracionDosNiveles = 65;  // chapters and lines
inline constexpr int NumeracionTresNiveles = 66; // chapters, work units and lines
inline constexpr int AgruparCapitulo = 68;
inline constexpr int AgruparUnidadObra = 69;
inline constexpr int PresupuestoKuvo = 75;
inline constexpr int PresupuestoRapido = 76;
inline constexpr int ManoObra = 79;              // decomposition type 10, a labour row
inline constexpr int Porcentaje = 89;            // decomposition type 40
inline constexpr int PresupuestoFiebdc = 91;
// The main window's tool bar.
inline constexpr int GuardarCopia = 100;
inline constexpr int RestaurarCopia = 101;
inline constexpr int Obreros = 102;
inline constexpr int Clientes = 103;
inline constexpr int Proveedores = 104;
inline constexpr int Bancos = 105;
inline constexpr int FichaProyecto = 106;
inline constexpr int Certificaciones = 107;
inline constexpr int FacturasClientes = 108;
inline constexpr int PrevisionCompras = 109;
inline constexpr int PedidosProveedores = 110;
inline constexpr int AlbaranesProveedores = 111;
inline constexpr int FacturasProveedores = 112;
inline constexpr int Almacenes = 113;
inline constexpr int MovimientosAlmacen = 114;
inline constexpr int Stocks = 115;
inline constexpr int Presencia = 116;
inline constexpr int Planning = 117;
inline constexpr int Incentivos = 118;
inline constexpr int ComparativoManoObra = 119;
inline constexpr int ComparativoMateriales = 120;
inline constexpr int ComparativoEconomico = 121;
inline constexpr int Vencimientos = 122;
inline constexpr int PagosPersonal = 123;
inline constexpr int CuentaResultados = 124;
inline constexpr int CuentasCorrientes = 125;
inline constexpr int CuentasIva = 126;
} // namespace imagen

// The shared image list: one table from each index to the name of an icon of the Breeze
// theme, which the program draws with. The theme is looked up by name (installed with the
// system's icon themes).
class ImagenesKuvo {
public:
    static const ImagenesKuvo &instance();

    // The picture of the index; a null icon for an index the table lacks.
    QIcon icono(int indice) const;
    // The theme's name of the picture; empty for an index the table lacks.
    QString nombre(int indice) const;
    QList<int> indices() const;
    static QString tema() { return QStringLiteral("breeze"); }

private:
    ImagenesKuvo();
};

} // namespace kuvo::core
