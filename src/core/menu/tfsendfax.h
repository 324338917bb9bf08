#pragma once

#include "platform/report/document.h"
#include "platform/sys/fax.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTextEdit;

namespace kuvo::core {

// "Enviar Fax": the listing's pages as fax pages, the addressee, subject and message, fax
// documents saved earlier, a look at the whole fax, and the sending through the installation's
// fax program, optionally with a cover page first and a transmission report printed after.
class TfSendFax : public QDialog {
    Q_OBJECT
public:
    explicit TfSendFax(QWidget *parent = nullptr);
    ~TfSendFax() override;

    // The listing: its pages become fax pages in the staging folder and the send list.
    void Cargar_Listado(const report::Document &listado, const QString &titulo);
    // Prefills the addressee, sender, telephone and fax number.
    void Rellenar(const QString &para, const QString &de, const QString &telefono, const QString &fax);

    // The fax files in send order (cover first while a send with cover runs).
    const QStringList &listaEnvio() const { return m_lista; }
    int paginas() const { return m_paginas; }
    // The cover page as it would be sent now.
    report::Document Portada() const;
    // The transmission report of the last successful send.
    report::Document Resguardo(qint64 duracionMs, const QString &identificacion) const;

    // The steps of the buttons, for the buttons and for tests.
    void Enviar();
    void Guardar();
    void Adjuntar();
    void ImprimirPortada();
    void MostrarVistaPrevia();

    QTabWidget *pcFax = nullptr;
    QLineEdit *edPara = nullptr;
    QLineEdit *edDe = nullptr;
    QLineEdit *edTelf = nullptr;
    QLineEdit *edFax = nullptr;
    QLineEdit *edAsunto = nullptr;
    QTextEdit *reComunicado = nullptr;
    QPushButton *btnAdjuntar = nullptr;
    QListWidget *lvAdjuntos = nullptr;
    QCheckBox *cbPortada = nullptr;
    QCheckBox *cbResguardo = nullptr;
    QCheckBox *cbUrgente = nullptr;
    QCheckBox *cbRevisar = nullptr;
    QCheckBox *cbComentarios = nullptr;
    QCheckBox *cbResponder = nullptr;
    QCheckBox *cbReciclar = nullptr;
    QPushButton *btnAnterior = nullptr;
    QPushButton *btnSiguiente = nullptr;
    QLabel *lblPagina = nullptr;
    QComboBox *cbZoom = nullptr;
    QLabel *imgFax = nullptr;
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnPortada = nullptr;
    QPushButton *btnGuardar = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retraducir();
    void terminado(const sys::FaxResult &resultado);
    void quitarPortada();
    // The fax's pages: what the send list holds, and the cover when it is asked for.
    int paginasFax() const;
    void mostrarPagina();
    QString unirLista() const;

    QString m_titulo;
    QStringList m_lista;
    QStringList m_paginasListado; // the listing's page files, deleted with the window
    int m_paginas = 0;
    bool m_portadaEnLista = false;
    bool m_enviando = false;
    QList<QImage> m_vista;
    int m_paginaVista = 0;
};

// From the preview: the listing faxed through the window, prefilled from its description
// lines ("NOM", "DE", "TEL", "FAX"); "FaxDe" of the registry stands in for a missing sender and
// keeps what the user typed there.
void Enviar_Fax_Listado(const report::Document &listado, const QString &titulo);
// From the preview's save dialog: the listing as one fax document.
void Guardar_Documento_Fax(const report::Document &listado, const QString &ruta);

// Prints the cover and the transmission report at once on the program's printer, without a
// preview (tests put a recorder in its place).
std::function<void(const report::Document &)> &Impresion_Directa_Fax();

// The installation's fax programs ("Fax.ini" in the program folder), and the one chosen with
// "Configurar FaxModem" (registry "FaxModem"); none when it names no configured program.
QList<sys::FaxProgram> Programas_Fax();
std::optional<sys::FaxProgram> Programa_Fax_Elegido();
// "Configurar FaxModem": the user picks one of the programs; its name, empty when none.
QString Elegir_Programa_Fax();

} // namespace kuvo::core
