#include "app/programa.h"
#include "platform/ui/application.h"

int main(int argc, char **argv)
{
    // Its notify stops every exception at the event loop (the program hands it to the menu's handler).
    kuvo::ui::Application app(argc, argv);
    kuvo::app::Programa program;
    return program.run(app);
}
