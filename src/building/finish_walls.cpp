/*
 * Reads partition thicknesses from settings and makes ground-floor external walls from the
 * layout's corner marks through the external-wall tool. CurrentView and the tool's Mode are set
 * before the first MakeWall call; the marks are removed and the drawing written only after every
 * line has been tried.
 */
#include "building/finish_walls.h"

#include "building/external_wall_tool.h"
#include "building/finish_marks.h"
#include "model/drawing_objects.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/settings_files.h"
#include "state/wall_types.h"

namespace velmora {

int PartitionThickness(const AppState& s, int view) {
    const bool metric = s.MetricFlag == 1;
    const auto v = ReadSettingsInts(s.HomePath, metric ? "RMPTNM.CFG" : "RMPTNI.CFG", 6);
    // Views from ViewGround to ViewNone read their own entry; any other view reads entry 0.
    const int index = view >= ViewGround && view <= ViewNone ? view - ViewGround : 0;
    // A zero or negative entry takes the default, just as an unreadable file does.
    if (!v || (*v)[static_cast<std::size_t>(index)] <= 0) return metric ? 100 : 96;
    return (*v)[static_cast<std::size_t>(index)];
}

int MakeWallsFromMarks(AppState& s, Ui& ui, TExtwallobjtool& tool) {
    std::vector<CornerMark> marks = CornerMarksOf(s.DrawingObjects, ViewLayoutMarking);
    // At ZoomFactor 2 the value passed to TrueMarks is 10 metric or 12 imperial; the cast
    // truncates any fraction.
    const int m = static_cast<int>(s.ZoomFactor * (s.MetricFlag == 1 ? 5 : 6));
    TrueMarks(marks, LayoutRoomsOf(s.DrawingObjects, ViewLayout), m, PartitionThickness(s, ViewLayout));
    const WallType type = ReadExtWallSettings(s.HomePath, s.MetricFlag).Type;
    const int t = type.Leaf1 + type.Cavity + type.Leaf2;
    s.CurrentView = ViewGround;
    tool.Mode = ModeExtWall;
    int made = 0;
    for (const CornerMark& line : OuterLines(marks, t)) {
        // A line with a zero coordinate at its start, or with no length, is skipped and makes no
        // wall.
        if (line.Start.X == 0 || line.Start.Y == 0 || line.Start == line.End) continue;
        tool.X1 = line.Start.X, tool.Y1 = line.Start.Y, tool.X2 = line.End.X, tool.Y2 = line.End.Y;
        tool.Angle = line.Bearing;
        // Clockwise marks put the house on the right: the inner lines of a wall that meets no other yet
        // (the first) face in, as those of its neighbours do.
        tool.SetInnerSide(InnerSideOf(line.Bearing));
        if (tool.MakeWall() >= 0) ++made;
    }
    // Removal starts at FloorRecordCount, so the floor records are never touched.
    s.DrawingObjects.RemoveFrom(FloorRecordCount,
                                [](const TObj& o) { return o.View == ViewLayoutMarking && o.Kind == 11; });
    WriteDrawing(s, ui, ModeWorking);
    return made;
}

} // namespace velmora
