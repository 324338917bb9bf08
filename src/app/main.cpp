#include "app/programa.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kuvo::app::Programa program;
    return program.run(app);
}
