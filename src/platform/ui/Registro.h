#pragma once
// The old name of ui::Carga, kept only until the branches that still use it have merged.

#include "platform/ui/Carga.h"

namespace lumven::ui {
template <class W> using Registro = Carga<W>;
} // namespace lumven::ui
