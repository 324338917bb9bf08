/*
 * Guards a recursive walk through a decomposition against cycles, too much depth and too many
 * lines. A walk starts with Empezar, pairs each successful Entrar with a Salir and asks
 * Anadir_Linea before giving a line. The first refusal keeps its reason and a copy of the path for
 * Mensaje, and from then on both questions are refused until Empezar runs again.
 */
#include "pricedb/descomposicion/rutaexpansion.h"

namespace kuvo::pricedb {

void RutaExpansion::Empezar(const QString &raiz)
{
    m_ruta = {raiz};
    m_camino.clear();
    m_motivo = Motivo::Ninguno;
    m_lineas = 0;
}

bool RutaExpansion::Entrar(const QString &codigo)
{
    if (Detenida())
        return false;
    Motivo motivo = Motivo::Ninguno;
    // The top item is on the path from Empezar, so entering it again already counts as a cycle.
    // With 50 codes on the path, a new one is refused for depth.
    if (m_ruta.contains(codigo))
        motivo = Motivo::Ciclo;
    // The path holds the top item and one code per level above the lines to be read.
    else if (m_ruta.size() >= ProfundidadMaxima)
        motivo = Motivo::Profundidad;
    if (motivo != Motivo::Ninguno) {
        m_motivo = motivo;
        m_camino = m_ruta;
        m_camino << codigo;
        return false;
    }
    m_ruta << codigo;
    return true;
}

void RutaExpansion::Salir()
{
    if (!m_ruta.isEmpty())
        m_ruta.removeLast();
}

bool RutaExpansion::Anadir_Linea()
{
    if (Detenida())
        return false;
    if (m_lineas >= LineasMaximas) {
        m_motivo = Motivo::Lineas;
        m_camino = m_ruta;
        return false;
    }
    ++m_lineas;
    return true;
}

QString RutaExpansion::Abreviar(const QStringList &codigos)
{
    // Up to 13 codes are joined whole; 14 give the first 6, the ellipsis and the last 6, hiding 2.
    constexpr qsizetype Extremo = 6;
    if (codigos.size() <= 2 * Extremo + 1)
        return codigos.join(QStringLiteral(" > "));
    return (codigos.mid(0, Extremo) + QStringList{QStringLiteral("…")} + codigos.mid(codigos.size() - Extremo))
        .join(QStringLiteral(" > "));
}

QString RutaExpansion::Mensaje() const
{
    switch (m_motivo) {
    case Motivo::Ciclo:
        return tr("La descomposición de «%1» vuelve a contenerse a sí misma (%2). No se ha calculado.")
            .arg(m_camino.constLast(), Camino());
    case Motivo::Profundidad:
        return tr("La descomposición de «%1» tiene más de %2 niveles (llega a «%3»). No se ha calculado.")
            .arg(m_camino.constFirst())
            .arg(ProfundidadMaxima)
            .arg(m_camino.constLast());
    case Motivo::Lineas:
        return tr("La descomposición de «%1» pasa de %2 líneas. No se ha calculado.")
            .arg(m_camino.constFirst())
            .arg(LineasMaximas);
    case Motivo::Ninguno: break;
    }
    return {};
}

} // namespace kuvo::pricedb
