#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

namespace kuvo::core {
class TDBKUVO;
} // namespace kuvo::core
namespace kuvo::office {
class Workbook;
} // namespace kuvo::office

namespace kuvo::pricedb {

// The PROPIEDAD of the bases made from a materials workbook.
inline const QString PropiedadBaseImportada = QStringLiteral("VARNO SL BASE IMPORTADA");

// The fields a worksheet column can hold, in the order the column map lists them.
enum class CampoExcel { Codigo, Familia, Unidad, Material, Precio, Cobertura };
inline constexpr int NumCamposExcel = 6;

// The column of each field: 0 for A up to 25 for Z; -1 when the field has none (it reads as
// empty).
struct ColumnasExcel {
    std::array<int, NumCamposExcel> columna{-1, -1, -1, -1, -1, -1};
    int &operator[](CampoExcel c) { return columna[std::size_t(c)]; }
    int operator[](CampoExcel c) const { return columna[std::size_t(c)]; }
};

struct ResultadoImportacionExcel {
    // The new base's number; 0 when no row named a material (nothing is written then).
    int base = 0;
    bool cancelada = false;
    int familias = 0;
    int materiales = 0;
};

// A materials workbook made a new FIEBDC base: the base row, its root, one chapter per family
// ("F 1", "F 2" … in the order the families first appear) and one material item per row whose
// material cell is not empty. Read from the first sheet; all of it in one transaction, so a
// failure or a cancel leaves no base and its name free.
class ImportadorExcelMateriales {
public:
    // Called after every row with the rows done and the whole; false cancels.
    using Progreso = std::function<bool(int fila, int total)>;

    explicit ImportadorExcelMateriales(core::TDBKUVO &core);

    // The name is trimmed. Database errors propagate, nothing written.
    ResultadoImportacionExcel Importar(const office::Workbook &libro, const QString &nombre,
                                       const ColumnasExcel &columnas, const Progreso &progreso = {});
    // Some base already has that description (trimmed).
    bool Nombre_Usado(const QString &nombre) const;

    // The family every row belongs to until a family cell names another.
    static QString FamiliaUnica() { return QStringLiteral("FAMILIA ÚNICA"); }
    // A cell as the import reads it: its text, a number in its general form with '.', trimmed.
    static QString TextoCelda(const QVariant &valor);
    // Empty or "0": 0. Points count as the decimal comma; what is not a number gives 0 (so
    // "1.234,56" gives 0).
    static double ValorNumericoExcel(const QString &texto);
    // "A" to "Z" (any case) to 0 to 25; -1 for anything else.
    static int ColumnaDeLetra(const QString &letra);

private:
    core::TDBKUVO &m_core;
};

} // namespace kuvo::pricedb
