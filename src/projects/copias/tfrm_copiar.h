#pragma once

#include "projects/copias/copiaformato.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kuvo::projects {

// The home of the project copies, created once at start-up and never shown. A copy holds the
// project's row, its budget (lines, line materials, measurements, chapters, work units) and
// its Gantt chart, as a data file with its index file or as one zip file (KV2) holding that
// pair, encrypted with AES-256 under the installation's copy password. A restore checks the
// index, the data file's checksum, every part's structure and the project's row before it
// writes anything, then streams the budget's rows one by one into a new project in one
// transaction, checking each as it is read (a refused value leaves nothing written); the
// chart is never restored. Memory stays bounded by one row whatever the copy's size.
//
// The caller opens the progress dialog beforehand; each operation steps it once per part and
// closes it at the end. A copy is written under a temporary name beside its target and takes
// the target's place only when complete: a failed copy leaves the earlier file as it was. Every
// failure or refusal, running out of memory included, throws CopiaError, whose text is the
// message to show; nothing else leaves these operations. Success messages are shown here.
class TFrm_Copiar : public QObject
{
    Q_OBJECT

public:
    // The copy password's name in the secrets file. When it is missing, the first copy draws
    // one from libsodium's random source (22 characters of 64: 132 bits) and keeps it there;
    // one already there is kept, whatever its form, so that older copies still restore.
    static inline const QString NombreClaveCopias = QStringLiteral("ClaveCopiasProyecto");
    static constexpr int LongitudClaveCopias = 22;
    static constexpr char AlfabetoClaveCopias[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // The largest data file a copy may have.
    static constexpr qint64 LimiteCopiaPorDefecto = qint64(1) << 30;

    explicit TFrm_Copiar(QObject *parent = nullptr);
    ~TFrm_Copiar() override;

    static TFrm_Copiar *instance() { return s_instance; }

    // Copies of the current project (the core's perfilTb row).
    void Comprimir_Proyecto(const QString &archivoDatos, const QString &archivoIndice);
    void Comprimir_ProyectoKV2(const QString &archivoCopia);

    // Restores a copy as a new project; its id, or nothing when the user declined (the
    // project exists and the user answered No, a pair written without a checksum was not to be
    // restored unchecked, or the copy's password was not given).
    std::optional<int> DesComprimir_Proyecto(const QString &archivoDatos, const QString &archivoIndice);
    std::optional<int> DesComprimir_ProyectoKV2(const QString &archivoCopia);

    // The bar of its own: 0 to 10 while the tables are exported or inserted.
    int Barra() const { return m_barra; }

    // For tests: a smaller limit for the data file.
    void setLimiteCopia(qint64 bytes) { m_limite = bytes; }

signals:
    void barraCambiada(int posicion, int maximo);

private:
    struct Copia;
    class Trabajo;

    int proyectoActual() const;
    // The 13 parts of the project's copy in the working folder.
    void Copiar_Proyecto_Completo(int idProyect, const Trabajo &trabajo);
    // Writes the pair from the parts, each file under its own name.
    CopiaFormato::Indice escribirPar(int idProyect, const Trabajo &trabajo, const QString &datos,
                                     const QString &indice);
    // Nothing when the user declined to restore a pair that cannot be checked; asked only
    // when `avisarSinSuma`.
    std::optional<Copia> leerPar(const QString &datos, const QString &indice, const Trabajo &trabajo,
                                 bool avisarSinSuma);
    std::optional<int> restaurar(Copia &copia);
    // The budget of the copy as a new project, in one transaction.
    int Volcar_Proyecto_Completo(Copia &copia);
    QString claveCopias(bool crear) const;
    void fijarBarra(int posicion);

    static TFrm_Copiar *s_instance;
    QString m_temp;
    qint64 m_limite = LimiteCopiaPorDefecto;
    int m_barra = 0;
};

} // namespace kuvo::projects
