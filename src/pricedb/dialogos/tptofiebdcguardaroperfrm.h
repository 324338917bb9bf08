#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolBar;

namespace kuvo::db {
class Dataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

// "Seleccionar Capítulo": the chapter of the user's FIEBDC price base that will hold a budget
// line saved as a user item. The user may also add, insert, rename and delete chapters; their
// codes «C001», «C002» … follow their order and are rewritten in one transaction whenever a
// chapter is inserted or deleted, while the serials that items point to never change. What it
// changes stays, whichever way it closes. Made and freed per use.
class TPtoFIEBDCGuardarOperFrm : public QDialog {
    Q_OBJECT

public:
    explicit TPtoFIEBDCGuardarOperFrm(QWidget *parent = nullptr);
    // Posts the chapter being typed.
    ~TPtoFIEBDCGuardarOperFrm() override;

    // The code after a chapter's: the number after its first character plus one, with at least
    // three digits ("C" alone or nothing counts as «C1», a number that cannot be read as 0).
    static QString SiguienteCodigoCapitulo(const QString &codigo);

    // The user chapters: the data module's list of them.
    db::Dataset &taCap() const;

    void NewGrupActExecute();
    void InsGrupActExecute();
    void DelGrupActExecute();
    // Down on the last row (or in an empty list) adds a chapter, Insert inserts one, Delete
    // deletes the current one; true when the key was one of them.
    bool GrupTvKeyDown(QKeyEvent *event);

    QLabel *LbAyuda = nullptr;
    ui::DataGrid *GrupGd = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QAction *NewGrupAct = nullptr;
    QAction *InsGrupAct = nullptr;
    QAction *DelGrupAct = nullptr;
    QAction *OkAct = nullptr;
    QAction *CancelAct = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *Btn_Aceptar = nullptr;

public slots:
    void accept() override;

private:
    struct Capitulo {
        QString codigo;
        int serial = 0;
    };
    // The chapters in their order: by the number of their code.
    QList<Capitulo> capitulos() const;
    // Writes the new codes of the chapters in one transaction (after deleting one, when given),
    // then reads the list again on the chapter of the serial; false when it failed (the user
    // is told, nothing was changed).
    bool escribirCodigos(const QList<Capitulo> &nuevos, int borrar, int volverA);
    bool grabarPendiente();
    // A chapter of that code, after the last one or before the current one, its name open for typing.
    void capituloNuevo(bool alFinal, const QString &codigo);
    void retraducir();
};

// Asks for the chapter of the user's FIEBDC base that will hold a saved budget line: true when
// accepted, with the chapter's serial as text (empty when there is no chapter); false and an
// empty text otherwise.
bool SeleccionarCapituloBD(QString &serial);

} // namespace kuvo::pricedb
