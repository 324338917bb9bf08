#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kuvo::pricedb {

// The codes being expanded, from the item at the top down to the line whose own lines are about
// to be read. A decomposition from an imported base, or typed by hand, can lead back to a code
// on its own path or go on without end; whoever walks one asks here before going down, and
// stops (adding nothing) once this says no. Only the first reason is kept, so the walk tells
// the user once.
class RutaExpansion {
    Q_DECLARE_TR_FUNCTIONS(RutaExpansion)

public:
    // How many levels below the top item a walk may read.
    static constexpr int ProfundidadMaxima = 50;
    // How many lines a walk may give: shared parts repeat on every path that reaches them, so
    // a few levels of wide decompositions would give more than any window can show.
    static constexpr int LineasMaximas = 20000;
    enum class Motivo { Ninguno, Ciclo, Profundidad, Lineas };

    // Starts a walk at its top item (level 0).
    void Empezar(const QString &raiz);
    // Before reading the lines of `codigo`, which sit one level below the path's last code:
    // false when the code is already on the path or those lines would pass the deepest level
    // (the walk then stays stopped); true otherwise, and the code joins the path.
    bool Entrar(const QString &codigo);
    // Back from the lines of the path's last code.
    void Salir();
    // Before the walk gives one more line: false when that would pass LineasMaximas (the walk
    // then stays stopped).
    bool Anadir_Linea();

    bool Detenida() const { return m_motivo != Motivo::Ninguno; }
    Motivo motivo() const { return m_motivo; }
    // The codes of the path where the walk stopped, the offending one last, joined by " > ".
    QString Camino() const { return m_camino.join(QStringLiteral(" > ")); }
    // Codes joined by " > ", a long list with its middle left out, for a message.
    static QString Abreviar(const QStringList &codigos);
    // What the user is told when the walk stopped; empty while it did not.
    QString Mensaje() const;
    // Codes on the path now, the top item included.
    int Longitud() const { return static_cast<int>(m_ruta.size()); }

    // Enters on construction and leaves on destruction when it entered.
    class Paso {
    public:
        Paso(RutaExpansion &ruta, const QString &codigo) : m_ruta(ruta), m_dentro(ruta.Entrar(codigo)) {}
        ~Paso()
        {
            if (m_dentro)
                m_ruta.Salir();
        }
        Paso(const Paso &) = delete;
        Paso &operator=(const Paso &) = delete;
        explicit operator bool() const { return m_dentro; }

    private:
        RutaExpansion &m_ruta;
        bool m_dentro;
    };

private:
    QStringList m_ruta;
    QStringList m_camino;
    Motivo m_motivo = Motivo::Ninguno;
    int m_lineas = 0;
};

} // namespace kuvo::pricedb
