// The text defaults of CFG/TEXT.CFG as New, Open and the text tools take them.
#pragma once

#include "state/app_state.h"
#include "state/settings_files.h"

namespace velmora {

// Reads TEXT.CFG into the text defaults (DefaultFontName, ItalicFlag) and returns what it read; a missing
// or unreadable file gives the fallback font, upright.
TextSettings ReadTextDefaults(AppState& state);

} // namespace velmora
