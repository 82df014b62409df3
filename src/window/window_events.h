// The kinds of mouse button and scroll-bar request the front end passes to the drawing window.
#pragma once

namespace velmora {

enum class MouseButton { Left, Right };
enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Other };

} // namespace velmora
