#pragma once

#include "platform/db/money.h"

#include <QObject>
#include <QString>

#include <array>

namespace kuvo::core {

// Money amounts written in words, upper case, followed by the current project's currency and,
// when there are cents, by the cents in words: what the budget and certification reports print
// under their totals. Exactly one exists, created at start-up right after the core data module.
class TDMConversorNumeros : public QObject {
    Q_OBJECT
public:
    static constexpr int NumeroPalabras = 60;
    static constexpr int Masculino = 1;
    static constexpr int Femenino = 2;
    // The text left in place of the words when the arguments are refused.
    static constexpr const char *ErrorArgumentos = "ERROR EN ARGUMENTOS";

    explicit TDMConversorNumeros(QObject *parent = nullptr);
    ~TDMConversorNumeros() override;

    static TDMConversorNumeros *instance() { return s_instance; }

    // The amount in words by gender (1 masculine, 2 feminine). A negative amount, one above
    // 999,999,999,999.99 or another gender leaves "ERROR EN ARGUMENTOS" in texto and throws
    // db::Abort, which ends the caller's action without a message.
    void Importe_En_Letras(int genero, QString &texto, Money importe);

    // The word table of the active interface language; every conversion loads it again, so a
    // change of language shows at the next call.
    void Cargar_Palabras();
    // The current project's MONEDA; empty without a current project.
    QString Nombre_Moneda() const;
    // The word for cents in the active language.
    QString Nombre_Centimos() const;

    // The loaded word W[i], with its trailing blank.
    const QString &palabra(int i) const { return m_palabras[static_cast<std::size_t>(i)]; }

private:
    void PrepararGenero(int genero);
    // One pass over twelve digits, appending the words to resultado.
    void escribirCifras(const QString &cifras, QString &resultado) const;

    static TDMConversorNumeros *s_instance;
    std::array<QString, NumeroPalabras> m_palabras;
};

// The one instance, named after its class as every module reaches it.
inline TDMConversorNumeros *DMConversorNumeros() { return TDMConversorNumeros::instance(); }

} // namespace kuvo::core
