/*
 * Gives tests a database and helpers that insert one row per call, filling in fixed values for the
 * columns a test doesn't care about. SetUp runs the parent's set-up before resetting the
 * remembered source and page, so a test seeds its rows, and stores a source if it wants one, after
 * that and before opening the window.
 */
#pragma once

#include "basespreciosfixture.h"

#include "pricedb/arbolmateriales/fuentesmateriales.h"

#include <QString>

namespace kuvo::test {

// A database for the materials tree: materials and families, and FIEBDC bases written node by
// node; the stored source is forgotten first, as on a first use.
class ArbolMaterialesTest : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A fatal assertion in the parent's SetUp returns from that function alone, so without
        // this check the code below would run on a half-made database.
        if (HasFatalFailure())
            return;
        pricedb::FuentesMateriales::Guardar({pricedb::fuente::Ninguna, QString()});
        pricedb::FuentesMateriales::GuardarPagina(0);
    }
    void base(int id, const QString &nombre, const QString &propiedad = {})
    {
        insertar(QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID, IDEXTERNO, DESCRIPCION, PROPIEDAD"),
                 {id, QStringLiteral("BASE%1").arg(id), nombre, propiedad});
    }
    // A root, chapter (tipoNodo 0) or item (1) of a base.
    void nodo(int base, const QString &codigo, const QString &padre, int tipoNodo, int tipo = 0,
              const QString &resumen = {}, double precio = 0)
    {
        // An empty resumen leaves RESUMEN empty but puts the code in DESCRIPCION, so the item
        // still has a readable description.
        insertar(QStringLiteral("BD_FIEBDCNODOS"),
                 QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, RESUMEN, DESCRIPCION, UNIDAD, PRECIO"),
                 {base, codigo, padre, tipoNodo, tipo, resumen, resumen.isEmpty() ? codigo : resumen, QStringLiteral("u"),
                  precio});
    }
    void familia(const QString &codigo, const QString &nombre)
    {
        insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"), {codigo, nombre});
    }
    void material(int num, const QString &codmat, const QString &familia, bool usuario, const QString &descrip = {},
                  double precio = 0, double mermas = 0, const QString &unidad = QStringLiteral("kg"))
    {
        // BDMAT is fixed at 1, and usuario goes to ESMANUAL, which separates the user's materials
        // from the delivered ones.
        insertar(QStringLiteral("BD_MATERIALES"),
                 QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT, ESMANUAL"),
                 {num, 1, codmat, familia, unidad, descrip.isEmpty() ? codmat : descrip, precio, mermas, usuario});
    }
};

} // namespace kuvo::test
