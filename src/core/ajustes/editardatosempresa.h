#pragma once

namespace kuvo::core {

// The company-data dialog of the main menu: tax number, user name, company name, address,
// postcode, town and province. It edits the configuration row; on OK the values go to the
// registry and, but for the user name, to the shared row BD_CFG_COMPARTIDA that every
// workstation reads. A shared row that cannot be written after its retries is reported.
void EditarDatosEmpresa();

} // namespace kuvo::core
