#pragma once

#include "platform/ui/displaymask.h"

namespace kuvo::core {

// The display masks of the grids and listings: kuvo::ui::formatWithMask.
inline QString FormatearConMascara(double valor, QStringView mascara)
{
    return ui::formatWithMask(valor, mascara);
}

} // namespace kuvo::core
