// The part of the drawing window that tools and commands below the window's own logic reach: painting an
// object at once, invalidating the area of a change, and the read-out's reference point. The drawing window
// (window/drawing_window.h) is the one implementation.
#pragma once

#include "platform/canvas.h"

namespace velmora {

class TObj;

// The areas InvalidateChange can invalidate around the tool's last change.
enum : int {
    ChangeAroundTool = 1,    // the tool's points and its Box, 50 logical units around
    ChangeBoxOnly = 2,       // the tool's Box, 10 logical units around
    ChangeAfterWallEdit = 3, // the tool's points and its Box, 10 logical units around
    ChangeAfterRoomEdit = 4, // the Box and the end point, 10 logical units plus the merging distance around
};

class ToolWindow {
public:
    // Read-out reference point (world units) and mode: 1 nothing yet; 2, 3 offsets only (3 during Zoom Up);
    // 4 offsets, length and bearing from the datum; 5 from a temporary datum; 6 waiting for Enter to fix one.
    int RefX = 0, RefY = 0;
    int ReadoutMode = 1;

    // Paints one object into the window's picture as the full repaint would (a commit shows its object at
    // once, before the repaint of its box).
    virtual void PaintNow(Canvas& dc, const TObj& obj) const = 0;
    // Invalidates the screen area of the tool's last change (kinds above); the whole window while the
    // layout grid is shown.
    virtual void InvalidateChange(int kind) = 0;

protected:
    ToolWindow() = default;
    ~ToolWindow() = default;
    ToolWindow(const ToolWindow&) = default;
    ToolWindow& operator=(const ToolWindow&) = default;
};

} // namespace velmora
