// What painting on screen knows of the program's state: the units, zoom, display mode, view and colours.
#pragma once

#include "state/app_state.h"
#include "view/paint_context.h"

namespace velmora {

PaintContext ScreenPaintContext(const AppState& state);

} // namespace velmora
