/*
 * Reads a drawing file for printing, independent of the window, and derives the page geometry from
 * its objects. ReadPrintDrawing takes the units and sheet from the file itself. PrintExtents
 * bounds one view's drawable objects, and that box feeds SplitHalves or, through PartPrintExtents,
 * MakePartPrintMasks. MakeScaleLine places a name-and-scale text below the lowest reference text
 * or wall. Sums are done in 64 bits and saturated to int by Clamped.
 */
#include "output/print_drawing.h"

#include "model/drawing_objects.h"
#include "model/file_io.h"
#include "state/app_state.h"
#include "state/drawing_store.h"
#include "state/settings_files.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

// Subtracted from the scale line's x for a split print.
constexpr int SplitShiftLeft = 2400;
constexpr int FirstUndrawnPrintKind = 29500; // the plans paint no object from this kind on // a split print's scale line sits this far left of its reference

// The first point sets all four bounds and later points only widen them; Any stays false when no
// point was added.
struct Box {
    bool Any = false;
    WorldArea A;
    void Add(int x, int y) {
        if (!Any) {
            A = {x, x, y, y};
            Any = true;
            return;
        }
        A.MinX = std::min(A.MinX, x), A.MaxX = std::max(A.MaxX, x);
        A.MinY = std::min(A.MinY, y), A.MaxY = std::max(A.MaxY, y);
    }
};

void AddObject(Box& box, const TObj& obj) {
    if (const auto* poly = dynamic_cast<const TPolyobj*>(&obj)) {
        // The count is clamped, so a negative count reads nothing and no more than MaxVertices
        // points are read.
        const int n = std::clamp(poly->VertexCount, 0, TPolyobj::MaxVertices);
        for (int i = 0; i < n; ++i)
            box.Add(poly->Xs[static_cast<std::size_t>(i)], poly->Ys[static_cast<std::size_t>(i)]);
        return;
    }
    box.Add(obj.X1, obj.Y1);
    if (!IsTextKind(obj.Kind)) box.Add(obj.X2, obj.Y2); // a text has only its anchor
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The first text of kind 37 on the view wins at once. Otherwise the lowest (smallest Y1) text of
// kind 4, 24 or 34 is taken, and ties keep the earlier one.
const TTextobj* ReferenceText(const TFlist& list, int view) {
    const TTextobj* lowest = nullptr;
    for (const auto& obj : list) {
        if (obj->View != view || !IsTextKind(obj->Kind)) continue;
        const auto* text = static_cast<const TTextobj*>(obj.get());
        if (obj->Kind == 37) return text;
        if ((obj->Kind == 4 || obj->Kind == 24 || obj->Kind == 34) && (!lowest || text->Y1 < lowest->Y1))
            lowest = text;
    }
    return lowest;
}

// Returns the smallest Y1 of wall kinds when the view is in 120–189. On the site view it instead
// uses kind 500 objects, taking every vertex of a polygon. It is nullopt when nothing matches.
std::optional<int> LowestWall(const TFlist& list, int view) {
    std::optional<int> lowest;
    auto take = [&](int y) { lowest = lowest ? std::min(*lowest, y) : y; };
    for (const auto& obj : list) {
        if (obj->View != view) continue;
        if (InRange(view, 120, 189) && IsWallKind(obj->Kind)) take(obj->Y1);
        if (view == ViewSite && obj->Kind == 500) {
            if (const auto* poly = dynamic_cast<const TPolyobj*>(obj.get())) {
                const int n = std::clamp(poly->VertexCount, 0, TPolyobj::MaxVertices);
                for (int i = 0; i < n; ++i)
                    take(poly->Ys[static_cast<std::size_t>(i)]);
            } else {
                take(obj->Y1);
            }
        }
    }
    return lowest;
}

// Saturates to the int range, e.g. 3000000000 becomes 2147483647.
int Clamped(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// A rectangle filled white with a null pen, so it hides what lies under it without drawing an
// outline.
std::unique_ptr<TObj> Mask(int view, int x1, int y1, int x2, int y2) {
    const Colorref white = Rgb(255, 255, 255);
    auto mask = std::make_unique<TPolyobj>(2000, view, 0, 0,
                                           std::vector<Point>{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, white,
                                           white, 1, static_cast<int>(PenStyle::Null));
    return mask;
}

} // namespace

std::optional<PrintDrawing> ReadPrintDrawing(const std::filesystem::path& home,
                                             const std::filesystem::path& file, std::string& error) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The drawing's own measuring system and sheet place its coordinates, whatever the window shows.
    AppState units;
    units.HomePath = home;
    TakeUnitsOfDrawing(units, *text);
    PrintDrawing d;
    DrawingHeader header;
    // The error reads "file:line: message".
    if (const auto fault = ParseDrawing(*text, units.Shift(), d.Objects, header)) {
        error = file.string() + ":" + std::to_string(fault->Line) + ": " + fault->Message;
        return std::nullopt;
    }
    // Any metric flag other than 1 is treated as 0.
    d.MetricFlag = header.MetricFlag == 1 ? 1 : 0;
    d.UnitsPerLogical = units.UnitsPerLogical;
    d.SheetWidth = units.SheetWidth;
    d.SheetHeight = units.SheetHeight;
    d.Name = file.stem().string();
    return d;
}

std::optional<WorldArea> PrintExtents(const TFlist& list, int view) {
    Box box;
    // Starts at FloorRecordCount, so the leading floor records never count.
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj* obj = list.At(i);
        // Plan rooms and the window and door information records draw nothing on a plan, so they must not
        // stretch the page: their numbers are sizes, not places.
        if (obj->View == view && obj->Kind < FirstUndrawnPrintKind) AddObject(box, *obj);
    }
    if (!box.Any) return std::nullopt;
    return box.A;
}

std::vector<WorldArea> SplitHalves(const WorldArea& e, bool topAndBottom) {
    if (topAndBottom) {
        // For MinY 0 and MaxY 1001, h is 500, so the top half is 1001..501 and the bottom 501..0.
        // The halves share y 501, and the odd unit goes to the bottom half.
        const int h = static_cast<int>((static_cast<std::int64_t>(e.MaxY) - e.MinY) / 2);
        return {WorldArea{e.MinX, e.MaxX, e.MaxY, e.MaxY - h}, WorldArea{e.MinX, e.MaxX, e.MaxY - h, e.MinY}};
    }
    // For MinX 0 and MaxX 1001, h is 500, so the halves are 0..500 and 501..1001.
    const int h = static_cast<int>((static_cast<std::int64_t>(e.MaxX) - e.MinX) / 2);
    return {WorldArea{e.MinX, e.MinX + h, e.MaxY, e.MinY}, WorldArea{e.MaxX - h, e.MaxX, e.MaxY, e.MinY}};
}

ScaleLineSettings ReadScaleLineSettings(const std::filesystem::path& home, int metricFlag) {
    ScaleLineSettings s;
    // Non-metric drawings default to 576 and 960. Three numbers in the MOFFSET file override both,
    // using its second and third.
    if (metricFlag != 1) s.TextHeight = 576, s.Gap = 960;
    if (const auto v = ReadSettingsInts(home, SettingsFileFor("MOFFSET.CFG", metricFlag), 3)) {
        s.TextHeight = (*v)[1];
        s.Gap = (*v)[2];
    }
    if (const auto text = ReadTextSettings(home)) {
        s.DefaultFont = text->FontName;
        s.DefaultHeight = text->Size;
        s.DefaultWeight = text->Weight;
    }
    return s;
}

std::unique_ptr<TObj> MakeScaleLine(const PrintDrawing& drawing, int view, const PrintOptions& options,
                                    const ScaleLineSettings& settings, bool splitPrint) {
    const TTextobj* ref = ReferenceText(drawing.Objects, view);
    const std::optional<int> wall = LowestWall(drawing.Objects, view);
    if (!ref && !wall) return nullptr;
    // The height scales with the print: 576 at scale 192 on a non-metric drawing gives 576*192/96
    // = 1152.
    const std::int64_t s = options.Scale;
    const std::int64_t h =
        drawing.MetricFlag == 1 ? settings.TextHeight * s / 100 : settings.TextHeight * s / 96;
    // The line goes 2h below the reference text when that text lies below the lowest wall or there
    // is no wall. Otherwise it goes 4h plus Gap below the wall; h 1152 and Gap 960 put it 5568
    // below.
    const bool refBelowWall = ref && (!wall || ref->Y1 < *wall);
    const int y = refBelowWall ? Clamped(ref->Y1 - 2 * h) : Clamped(*wall - (4 * h + settings.Gap));
    // Without a reference text the line is centred on the sheet width converted to world units.
    std::int64_t x =
        ref ? ref->X1 : static_cast<std::int64_t>(drawing.SheetWidth) * drawing.UnitsPerLogical / 2;
    if (splitPrint) x -= SplitShiftLeft;

    std::string text = drawing.Name;
    if (options.ShowScale) text += " scale " + std::to_string(options.Scale) + " : 1";
    // A reference text lends its font, height and weight; otherwise the text settings' defaults
    // are used.
    auto line = std::make_unique<TTextobj>(4, view, 0, 0, Clamped(x), y, text,
                                           ref ? ref->FontName() : settings.DefaultFont,
                                           ref ? ref->Height : settings.DefaultHeight, 0, ref ? 1 : 6,
                                           ref ? ref->Weight : settings.DefaultWeight, settings.Colour);
    return line;
}

WorldArea PartPrintExtents(const WorldArea& extents, const WorldArea& area, int unitsPerLogical) {
    constexpr int Beyond = 500;
    // e.g. unitsPerLogical 10 widens every side by 2000.
    const std::int64_t out = 200LL * unitsPerLogical;
    std::int64_t minX = extents.MinX, maxX = extents.MaxX, maxY = extents.MaxY, minY = extents.MinY;
    // Each side the dragged area reaches or passes moves 500 beyond the area before the common
    // widening. Extents MinX 0 and area MinX -100 give -600 - 2000 = -2600.
    if (area.MinX <= minX) minX = static_cast<std::int64_t>(area.MinX) - Beyond;
    if (area.MaxX >= maxX) maxX = static_cast<std::int64_t>(area.MaxX) + Beyond;
    if (area.MaxY >= maxY) maxY = static_cast<std::int64_t>(area.MaxY) + Beyond;
    if (area.MinY <= minY) minY = static_cast<std::int64_t>(area.MinY) - Beyond;
    return {Clamped(minX - out), Clamped(maxX + out), Clamped(maxY + out), Clamped(minY - out)};
}

std::vector<std::unique_ptr<TObj>> MakePartPrintMasks(const WorldArea& e, const WorldArea& a, int view,
                                                      int unitsPerLogical) {
    // The side bands reach a little over the top and bottom bands, so no hairline of the drawing shows
    // between two masks.
    const int overlap = unitsPerLogical * unitsPerLogical;
    std::vector<std::unique_ptr<TObj>> masks;
    // Top and bottom bands span the whole outer width, from the area's edge out to the outer edge;
    // the two side bands fill in between them.
    masks.push_back(Mask(view, e.MinX, a.MaxY, e.MaxX, e.MaxY));
    masks.push_back(Mask(view, e.MinX, e.MinY, e.MaxX, a.MinY));
    masks.push_back(Mask(view, e.MinX, Clamped(static_cast<std::int64_t>(a.MinY) - overlap), a.MinX,
                         Clamped(static_cast<std::int64_t>(a.MaxY) + overlap)));
    masks.push_back(Mask(view, a.MaxX, Clamped(static_cast<std::int64_t>(a.MinY) - overlap), e.MaxX,
                         Clamped(static_cast<std::int64_t>(a.MaxY) + overlap)));
    return masks;
}

} // namespace velmora
