/*
 * Copies the screen-relevant settings of the program's state into a fresh PaintContext, which the
 * painting code reads instead of AppState.
 */
#include "view/screen_context.h"

namespace velmora {

PaintContext ScreenPaintContext(const AppState& s) {
    PaintContext pc;
    pc.UnitsPerLogical = s.UnitsPerLogical;
    pc.DefaultZoom = s.DefaultZoom;
    pc.ZoomFactor = s.ZoomFactor;
    pc.WallDisplayMode = s.WallDisplayMode;
    pc.View = s.CurrentView;
    pc.BackgroundColour = s.BackgroundColour;
    pc.HighlightColour = s.HighlightColour;
    pc.CurrentColour = s.CurrentColour;
    pc.DefaultFontName = s.DefaultFontName;
    // The flag counts as italic only when it holds exactly 1; any other value gives upright
    // letters.
    pc.ItalicFlag = s.ItalicFlag == 1;
    return pc;
}

} // namespace velmora
