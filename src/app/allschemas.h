#pragma once

namespace kuvo::app {
// Declares every table of the system in the schema registry (once per process).
void registerAllSchemas();
} // namespace kuvo::app
