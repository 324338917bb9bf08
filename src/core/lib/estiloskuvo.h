#pragma once

class QLabel;
class QWidget;

namespace kuvo::core {

// The grids' shared styles and editor items of the core (TitulCapitul, InfoBlk, StandardEuro,
// ...), registered by name in the platform's repositories; called once at start, again
// harmlessly.
void RegistrarEstilosKuvo();

// The warning line of a window: the red «!» block (objectName "BlinkPnl", its text left to the
// caller) and the bold text on the tooltip colours that follows it.
QLabel *NuevaMarcaAviso(QWidget *parent);
QLabel *NuevoTextoAviso(QWidget *parent);

} // namespace kuvo::core
