// Every tool kind the program knows: the shell gives the state the makers of the layers above the tool
// framework, so that installing a tool by its kind code reaches every tool class.
#pragma once

#include "state/app_state.h"

namespace velmora {

void InstallToolKinds(AppState& state);

} // namespace velmora
