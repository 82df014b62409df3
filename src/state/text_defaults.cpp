/*
 * Reads the stored text settings, or defaults when none can be read, and copies the font name and
 * italic flag into the state.
 */
#include "state/text_defaults.h"

namespace velmora {

TextSettings ReadTextDefaults(AppState& state) {
    const TextSettings stored = ReadTextSettings(state.HomePath).value_or(TextSettings{});
    state.DefaultFontName = stored.FontName;
    state.ItalicFlag = stored.Italic;
    return stored;
}

} // namespace velmora
