#pragma once

#include "pricedb/fiebdc/lectorbc3.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kuvo::core {
class TDBKUVO;
} // namespace kuvo::core

namespace kuvo::pricedb {

// The columns a base's nodes and decomposition lines are written with, in the order their rows are added.
QStringList ColumnasNodosFiebdc();
QStringList ColumnasHojasFiebdc();

// The row of a new price base: its texts, cut to the widths of their columns when written.
struct DatosBaseFiebdc {
    QString idExterno{}, propiedad{}, version{}, juego{}, descripcion{}, divisa{}, pliegos{};
};
// Writes it under the next free number (never the user base's), inside the caller's transaction, and gives the number;
// a number another workstation takes meanwhile makes it try the next. Database errors propagate.
int Crear_Base_Fiebdc(core::TDBKUVO &core, const DatosBaseFiebdc &datos);

// What an import stored: concepts of each kind, the concepts with a decomposition and their
// lines, the long texts, the files copied and the incidents met.
struct ResumenImportacionBc3 {
    int capitulos = 0, sinClasificar = 0, manoObra = 0, maquinaria = 0, materiales = 0;
    int descompuestos = 0;
    qint64 lineas = 0;
    int textos = 0;
    int ficheros = 0;
    qint64 incidencias = 0;
    int conceptos() const { return capitulos + sinClasificar + manoObra + maquinaria + materiales; }
};

// What an import ends with: the new base's number (0 when nothing was written), whether the
// user cancelled it, every incident with its line, and what was stored.
struct ResultadoImportacionBc3 {
    int base = 0;
    bool cancelada = false;
    QList<IncidenciaBc3> incidencias;
    ResumenImportacionBc3 resumen;
};

// Reads a FIEBDC-3 file into a new price base: the base row, one node per placement of a concept
// (chapters and items under the root), the decomposition lines with their roll-up prices, each
// concept's texts and parametric definition once (BD_FIEBDCTEXTOS), conditions texts (pliegos) and the files beside it copied into the external
// files folder. The rows in one transaction: a failure or a cancel leaves no row and no file; the
// files are copied once the rows are committed, so none is ever left without its base.
class ImportadorBc3 {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::ImportadorBc3)

public:
    // Called now and then with the bytes read so far and the whole; false cancels.
    using Progreso = std::function<bool(qint64 posicion, qint64 total)>;
    // An earlier import of a file of the same name and bytes.
    struct ImportacionAnterior {
        int base = 0;
        QString descripcion;
        QDateTime fecha;
    };
    // Asked when the file was imported before: false leaves it (the result says cancelled).
    using ConfirmarRepetida = std::function<bool(const ImportacionAnterior &anterior)>;

    explicit ImportadorBc3(core::TDBKUVO &core);
    void setConfirmarRepetida(ConfirmarRepetida confirmar) { m_confirmarRepetida = std::move(confirmar); }

    // The digest by which a file's bytes are recognised.
    static QString Huella(const QByteArray &datos);

    // The file's folder is where the pictures and documents it names are looked for.
    ResultadoImportacionBc3 Importar(const QString &ruta, const Progreso &progreso = {});
    // The bytes of a file of that name in that folder.
    ResultadoImportacionBc3 Importar_Datos(QByteArray datos, const QString &nombre, const QString &carpeta,
                                           const Progreso &progreso = {});

    // The summary as the user reads it.
    static QString Texto_Resumen(const ResumenImportacionBc3 &resumen);

    // Its lines, nodes and base row in one transaction, then the external files its rows name.
    // The user base is never removed (std::invalid_argument). Database errors propagate.
    void Eliminar_Base(int base);

private:
    core::TDBKUVO &m_core;
    ConfirmarRepetida m_confirmarRepetida;
};

} // namespace kuvo::pricedb
