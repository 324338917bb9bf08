#pragma once

#include <QString>

#include <stdexcept>

class QWidget;

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::pricedb {

// An exchange file that cannot be read or written; the text is the one to show.
class ErrorIntercambio : public std::runtime_error {
public:
    explicit ErrorIntercambio(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromUtf8(what()); }
};

// What an import of user operations found, as its result message counts it.
struct ResultadoImportacion {
    int operacionesModificadas = 0;
    int nuevasOperaciones = 0;
    int nuevosMateriales = 0;
    int materialesOperacionModificados = 0;
    int nuevosMaterialesOperacion = 0;

    QString texto() const;
};

// The exchange files of the user's own entries: "zzz" (user operations with their materials and
// yields: Oper.xml, Mater.xml, Rend.xml) and "ouq" (quick operations with their groups:
// OperacioGrup.xml, OperacioUsuari.xml), zip archives of XML data packets. A resident object
// with no window; the operations tree's menu asks the file names. Imports extract into a private
// folder, take only the expected entry names, check every packet before anything changes and
// write in one transaction: any failure (ErrorIntercambio, database errors) leaves the tables
// as they were.
class TFrm_GuardarZZZ {
public:
    explicit TFrm_GuardarZZZ(core::TDBKUVO &dm) : m_dm(dm) {}

    void Exportar_Partidas(const QString &archivo);
    ResultadoImportacion Importar_Partidas(const QString &archivo);
    void Exportar_Operaciones_Rapidas(const QString &archivo);
    // Replaces the groups and the quick operations; gives how many quick operations came.
    int Importar_Operaciones_Rapidas(const QString &archivo);

    // The menu's entries: the file dialog, the operation, its message. The parent centres them.
    void ExportarOperActExecute(QWidget *parent);
    void ImportarOperActExecute(QWidget *parent);
    void ExportarOperUsrActExecute(QWidget *parent);
    void ImportarOperUsrActExecute(QWidget *parent);

    // The text of a refused file.
    static QString Texto_Error_Fichero();

private:
    core::TDBKUVO &m_dm;
};

} // namespace kuvo::pricedb
