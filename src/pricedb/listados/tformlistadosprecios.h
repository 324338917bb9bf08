#pragma once

#include "projects/maestros/ventanas/tformarchivosdialogo.h"

#include <QString>

#include <memory>

class QRadioButton;

namespace kuvo::report {
class Document;
}

namespace kuvo::pricedb {

class TFormListPrecios;

// What the materials and labour listing choosers share: the listing of the family (or chapter)
// chosen in the tree, or every row by family, of the tree's source, previewed.
class TFormListadosPrecios : public projects::TFormArchivosDialogo {
    Q_OBJECT

public:
    ~TFormListadosPrecios() override;

    // Set before Establecer_Familia and Mostrar: the tree's source, its name and the text of
    // the node chosen.
    int Fuente = 1;
    QString NombreFuente;
    QString TextoFamilia;

    // The family code, or a FIEBDC chapter's code; empty offers only the grouped listing.
    void Establecer_Familia(const QString &familia);
    // Shows the chooser modally; the listing chosen is previewed before it returns.
    void Mostrar();
    // The pages of the listing chosen; null when the source lists nothing.
    std::shared_ptr<report::Document> Documento();

    QRadioButton *rbFamilia = nullptr;
    QRadioButton *rbTodos = nullptr;

    // The chooser's name, caption and its two choices.
    struct Textos {
        const char *nombreObjeto;
        const char *titulo;
        const char *familia;
        const char *todos;
    };

protected:
    TFormListadosPrecios(const Textos &textos, QWidget *parent);

    // The listing of the choice with its rows, caption and criteria; null when there is none.
    virtual std::unique_ptr<TFormListPrecios> Listado(bool deFamilia) = 0;
    // The criteria: the source's line, then the family's or "Agrupados por Familia".
    QString Criterios(const QString &primera, bool deFamilia) const;

    QString m_familia;

private:
    void retraducir();
    void bbAceptarClick();

    const Textos &m_textos;
};

// "Listados de Materiales" of the materials tree: source 0 every material, 1 the user's, any
// other a FIEBDC base's materials and machinery.
class TFormMaterialesListados : public TFormListadosPrecios {
    Q_OBJECT

public:
    explicit TFormMaterialesListados(QWidget *parent = nullptr);
    // Whether the listings print the waste column "% Cob.".
    bool Mermas = true;

protected:
    std::unique_ptr<TFormListPrecios> Listado(bool deFamilia) override;
};

// "Listados de Mano de Obra" of the labour tree: source 1 the user's labour, any other but 0 a
// FIEBDC base's labour; 0 lists nothing.
class TFormMOListados : public TFormListadosPrecios {
    Q_OBJECT

public:
    explicit TFormMOListados(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TFormListPrecios> Listado(bool deFamilia) override;
};

} // namespace kuvo::pricedb
