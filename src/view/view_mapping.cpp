/*
 * Converts between logical units and client pixels, derives scroll ranges, scroll positions and
 * view origins from the zoom factor, and builds the cursor read-out text. ViewMappingFor builds a
 * Mapping whose y axis is flipped so that logical y grows upward, and LogicalToPixel and
 * PixelToLogical apply it one axis at a time through MapAxis, using 128-bit arithmetic, rounding
 * halves up and saturating to int. The scroll helpers first pass the zoom through UsableZoom, so
 * no division by a zero, negative or non-finite zoom can happen. ShowReadoutText snaps the
 * reference to a nearby cursor, then measures the offsets, length and bearing, and formats them in
 * millimetres or in feet and inches.
 */
#include "view/view_mapping.h"

#include "model/units.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace velmora {

namespace {

using Wide = __int128;

// Results are computed in 128 bits and clamped here, so an out-of-range value sticks at INT_MAX or
// INT_MIN instead of wrapping.
int Saturate(Wide v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Built-in division truncates toward zero; when the remainder is nonzero and the signs differ,
// this steps down one. For example, -7 / 2 gives -3, which becomes -4.
Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// round(num / den) with halves going up: floor((2 num + den) / (2 den)) for den > 0.
Wide RoundedDiv(Wide num, Wide den) {
    // Making den positive keeps the floor formula valid. For num 5 and den 2, floor(12 / 4) = 3
    // (2.5 goes up); for num -5, floor(-8 / 4) = -2 (-2.5 also goes up).
    if (den < 0) num = -num, den = -den;
    return FloorDiv(2 * num + den, 2 * den);
}

// One axis of the transform: from (value - fromOrg) * toExt / fromExt + toOrg.
int MapAxis(int value, int fromOrg, int fromExt, int toOrg, int toExt) {
    // A zero source extent would divide by zero, so the whole axis collapses onto the target
    // origin; ViewMappingFor never builds such a mapping.
    if (fromExt == 0) return toOrg;
    // For example, value 300, fromOrg 100, fromExt 400, toOrg 0 and toExt 200 give 200 * 200 / 400
    // = 100.
    return Saturate(RoundedDiv((Wide{value} - fromOrg) * toExt, fromExt) + toOrg);
}

template <typename... Args> std::string Format(const char* format, Args... args) {
    // snprintf cuts any text longer than 159 characters, so the result is never longer than that.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// An imperial offset split for the read-out: whole feet and inches of the magnitude, the rest in 24ths.
// A negative offset shows its sign on the feet, or on the inches when the feet are 0.
struct FeetInches {
    long long Feet = 0;
    long long Inches = 0;
    int Rest = 0;
};

FeetInches SplitImperial(int value) {
    // The magnitude is taken in long long, so even INT_MIN has a positive magnitude.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    FeetInches s{magnitude / WorldPerFoot, magnitude / WorldPerInch % 12,
                 static_cast<int>(magnitude % WorldPerInch)};
    // A feet count of 0 cannot show a minus sign, so in that case the sign moves to the inches.
    if (value < 0) {
        if (s.Feet != 0)
            s.Feet = -s.Feet;
        else
            s.Inches = -s.Inches;
    }
    return s;
}

std::string FeetText(const FeetInches& s) {
    return Format("%lld' %lld", s.Feet, s.Inches);
}

// The eighths the rest is rounded down to, as a reduced fraction; nothing below one eighth.
std::optional<InchFraction> EighthsBelow(int rest24) {
    // Subtracting rest24 % 3 rounds down to whole eighths; for example, a rest of 7 becomes 6.
    return EighthsOf(rest24 - rest24 % 3);
}

std::string WithFraction(const FeetInches& s, const InchFraction& f) {
    return FeetText(s) + Format(" %d/%d", f.Numerator, f.Denominator);
}

std::string ImperialReadoutText(int dx, int dy, const Measure& measure, float zoomFactor) {
    const FeetInches h = SplitImperial(dx), v = SplitImperial(dy), len = SplitImperial(measure.Length);
    const std::string tail = ": leng " + FeetText(len) + Format(": degs %.1f", measure.Bearing);
    std::optional<InchFraction> hf, vf;
    // A smaller zoom factor means fewer logical units per pixel, so fractions appear only when the
    // view is enlarged beyond the imperial default.
    if (zoomFactor < static_cast<float>(DefaultZoomFor(0)))
        hf = EighthsBelow(h.Rest), vf = EighthsBelow(v.Rest);
    // Only when both offsets have a fraction is the unlabelled form used; otherwise each side
    // falls back to feet and inches on its own.
    if (hf && vf) return WithFraction(h, *hf) + ": " + WithFraction(v, *vf) + tail;
    const std::string hor = hf ? WithFraction(h, *hf) : FeetText(h);
    const std::string ver = vf ? WithFraction(v, *vf) : FeetText(v);
    return " hor " + hor + ": ver " + ver + tail;
}

} // namespace

// Zero frame extents become 1 and negative client sizes become 0, so no mapped axis has a zero
// extent. The viewport origin sits at the client's bottom edge with a negative y extent. For
// example, frame (0,0,1000,500) in a 500×250 client maps logical (1000,500) to pixel (500,0).
Mapping ViewMappingFor(const ViewFrame& frame, int clientWidth, int clientHeight) {
    const int width = std::max(clientWidth, 0);
    const int height = std::max(clientHeight, 0);
    Mapping m;
    m.WindowOrgX = frame.OrgX;
    m.WindowOrgY = frame.OrgY;
    m.WindowExtX = frame.ExtX == 0 ? 1 : frame.ExtX;
    m.WindowExtY = frame.ExtY == 0 ? 1 : frame.ExtY;
    m.ViewportOrgX = 0;
    m.ViewportOrgY = height;
    m.ViewportExtX = std::max(width, 1);
    m.ViewportExtY = -std::max(height, 1);
    return m;
}

void ApplyViewMapping(Canvas& dc, const ViewFrame& frame, int clientWidth, int clientHeight) {
    dc.SetMapping(ViewMappingFor(frame, clientWidth, clientHeight));
}

Point LogicalToPixel(const Mapping& m, int lx, int ly) {
    return {MapAxis(lx, m.WindowOrgX, m.WindowExtX, m.ViewportOrgX, m.ViewportExtX),
            MapAxis(ly, m.WindowOrgY, m.WindowExtY, m.ViewportOrgY, m.ViewportExtY)};
}

// This is the same transform with the two sides swapped; because both directions round, a round
// trip can drift by one unit when the extents differ.
Point PixelToLogical(const Mapping& m, int px, int py) {
    return {MapAxis(px, m.ViewportOrgX, m.ViewportExtX, m.WindowOrgX, m.WindowExtX),
            MapAxis(py, m.ViewportOrgY, m.ViewportExtY, m.WindowOrgY, m.WindowExtY)};
}

float UsableZoom(float zoomFactor) {
    return std::isfinite(zoomFactor) && zoomFactor > 0.0f ? zoomFactor : 1.0f;
}

// Scroll units are pixels: for example, a sheet 10000 wide at zoom 2.5 gives a range of 4000.
ScrollRanges ScrollRangesFor(int sheetWidth, int sheetHeight, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    return {TruncToInt(sheetWidth / z), TruncToInt(sheetHeight / z)};
}

Point OriginFromScroll(const ScrollPositions& pos, int vScrollRange, int clientHeight, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    const double rows = static_cast<double>(vScrollRange) - pos.Vertical - clientHeight;
    return {TruncToInt(pos.Horizontal * z), TruncToInt(rows * z)};
}

// This inverts OriginFromScroll: OrgY 6000, ExtY 1500, range 4000 and zoom 2.5 give (10000 - 6000
// - 1500) / 2.5 = 1000.
ScrollPositions ScrollFromOrigin(const ViewFrame& frame, int vScrollRange, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    return {TruncToInt(frame.OrgX / z),
            RoundHalfUp((vScrollRange * z - frame.OrgY - static_cast<double>(frame.ExtY)) / z)};
}

ViewFrame ExtentsForClient(int clientWidth, int clientHeight, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    return {0, 0, TruncToInt(clientWidth * z), TruncToInt(clientHeight * z)};
}

// The origin is truncated to whole pixels at this zoom: a sheet of 10000 with an extent of 1500
// centres at 4250, which becomes 4248 at zoom 3. The origin is negative when the extent exceeds
// the sheet.
ViewFrame CentredOnSheet(const ViewFrame& frame, int sheetWidth, int sheetHeight, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    auto centre = [z](int sheet, int extent) {
        const int origin = Saturate((Wide{sheet} - extent) / 2);
        return TruncToInt(TruncToInt(origin / z) * z);
    };
    ViewFrame out = frame;
    out.OrgX = centre(sheetWidth, frame.ExtX);
    out.OrgY = centre(sheetHeight, frame.ExtY);
    return out;
}

// The height keeps the frame's aspect ratio and is rounded down to a multiple of 25 (metric) or
// 24. For example, width 10000 with ExtX 2000 and ExtY 1500 gives 7500 metric or 7488 imperial.
// Nothing is returned for non-positive extents, a height below one step, or a height beyond int.
std::optional<int> SheetHeightForView(int sheetWidth, const ViewFrame& frame, int metricFlag) {
    if (frame.ExtX <= 0 || frame.ExtY <= 0) return std::nullopt;
    const Wide height = Wide{sheetWidth} * frame.ExtY / frame.ExtX;
    const int step = metricFlag == 1 ? 25 : 24;
    if (height < step || height > INT_MAX) return std::nullopt;
    return static_cast<int>(height / step * step);
}

ScrollPositions CentredScrollPositions(const ViewFrame& frame, float zoomFactor) {
    const double z = UsableZoom(zoomFactor);
    return {RoundHalfUp(frame.OrgX / z), RoundHalfUp(frame.OrgY / z)};
}

// Offsets both within 24 world units read as length 0 and bearing 0. Bearings run clockwise from
// +y, so +x is 90. A slanted length is the floor of the hypotenuse in logical units: dx 300, dy
// 400 with 10 units per logical gives 500 and bearing 36.9.
Measure MeasureFromRef(int dx, int dy, int unitsPerLogical) {
    const long long ax = std::llabs(static_cast<long long>(dx));
    const long long ay = std::llabs(static_cast<long long>(dy));
    if (ax <= 24 && ay <= 24) return {0, 0.0};
    if (dy == 0) return {Saturate(ax), dx > 0 ? 90.0 : 270.0};
    if (dx == 0) return {Saturate(ay), dy > 0 ? 0.0 : 180.0};
    // Clamping to at least 1 keeps the division by units per logical away from zero.
    const double u = std::max(unitsPerLogical, 1);
    const double logical = std::floor(std::hypot(ax / u, ay / u));
    const int length = TruncToInt(logical * u);
    const double r = std::atan(static_cast<double>(ax) / static_cast<double>(ay)) * 180.0 / std::numbers::pi;
    double bearing;
    if (dx > 0)
        bearing = dy > 0 ? r : 180.0 - r;
    else
        bearing = dy < 0 ? 180.0 + r : 360.0 - r;
    return {length, bearing};
}

// b is half of the zoom times the default zoom. A cursor in [reference - b + 1, reference + b]
// becomes the reference, which zeroes that offset. The long long copy keeps r + b + 1 from
// overflowing.
int CaptureReference(int reference, int cursor, float zoomFactor, int metricFlag) {
    const int b = TruncToInt(static_cast<double>(UsableZoom(zoomFactor)) * DefaultZoomFor(metricFlag) * 0.5);
    const long long r = reference;
    return r - b < cursor && cursor < r + b + 1 ? cursor : reference;
}

std::string ReadoutText(int dx, int dy, const Measure& measure, int readoutMode, int metricFlag,
                        float zoomFactor) {
    // Any flag other than 1 is imperial, which always shows length and bearing; metric modes 2 and
    // 3 show the offsets only.
    if (metricFlag != 1) return ImperialReadoutText(dx, dy, measure, zoomFactor);
    if (readoutMode == 2 || readoutMode == 3) return Format(" hor %d: ver %d mm.", dx, dy);
    return Format(" hor %d: ver %d: leng %d mm: degs %.1f: ", dx, dy, measure.Length, measure.Bearing);
}

std::optional<Readout> ShowReadoutText(const ReadoutInput& in) {
    // Modes below 2 have no reference yet, so there is no read-out; otherwise the snapped
    // reference is returned for the caller to keep.
    if (in.ReadoutMode < 2) return std::nullopt;
    Readout out;
    out.RefX = CaptureReference(in.RefX, in.CursorX, in.ZoomFactor, in.MetricFlag);
    out.RefY = CaptureReference(in.RefY, in.CursorY, in.ZoomFactor, in.MetricFlag);
    const int dx = Saturate(Wide{in.CursorX} - out.RefX);
    const int dy = Saturate(Wide{in.CursorY} - out.RefY);
    const Measure measure = MeasureFromRef(dx, dy, UnitsPerLogicalFor(in.MetricFlag));
    out.Text = ReadoutText(dx, dy, measure, in.ReadoutMode, in.MetricFlag, in.ZoomFactor);
    return out;
}

} // namespace velmora
