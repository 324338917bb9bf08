#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace kuvo::app {

class TFrm_Inicio;

// The program block: one instance per user session, the splash, the process-wide data
// modules and resident windows created in a fixed order, the event loop, and the release
// of everything in the reverse order.
class Programa {
public:
    struct Row {
        int number;
        const char *className;
        // Creates the row's object (owned by the program from then on); null while the
        // subsystem that provides it is not part of the program yet.
        std::function<QObject *()> create;
        // Status texts shown once the row is done, in order.
        std::vector<const char *> textsAfter;
    };

    // The creation order; rows 3 and later exist only when the database is connected.
    static std::vector<Row> creationOrder();

    // Runs the whole life of the process and returns its exit code.
    int run(QApplication &app);

    // What the splash showed, in order (kept for the start-up's own checks).
    const std::vector<QString> &splashTexts() const { return m_texts; }
    // The classes created, in order.
    const std::vector<QString> &created() const { return m_created; }

private:
    void show(TFrm_Inicio &splash, const QString &text);

    std::vector<QString> m_texts;
    std::vector<QString> m_created;
    std::vector<QObject *> m_objects;
};

// The texts of the single-instance notice and the product title.
QString instanceNotice();
QString productTitle();

} // namespace kuvo::app
