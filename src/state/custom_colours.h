// The colour chooser as every command that picks a colour opens it: with the user's custom colours of
// CFG/CUSTCOL.CFG, which are saved back afterwards.
#pragma once

#include "platform/ui.h"
#include "state/app_state.h"

#include <optional>

namespace velmora {

// The colour chooser with the custom colours of CUSTCOL.CFG, saved back afterwards. On O K the guide line
// tells the user what to do next.
std::optional<Colorref> ChooseColour(AppState& state, Ui& ui, Colorref initial);

} // namespace velmora
