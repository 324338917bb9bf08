#pragma once

#include <memory>

namespace kuvo::report {
class Document;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Estado Comparativo": the budget at the certify dialog's level (2 chapters, 3 work units, 5
// lines) with what is certified and pending of each, on the pending print rows of the current
// certification; under system 1 with quantities, prices and both percentages. Laid out and
// handed back; throws as the budget printout does.
std::shared_ptr<report::Document> Estado_Comparativo(TCertificacioDm &dm, int nivel, int sistema, int modoNumeracion);

} // namespace kuvo::certification
