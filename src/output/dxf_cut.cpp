#include "output/dxf_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace velmora {

namespace {

constexpr double Tiny = 1e-9;

double SquaredDistanceToSegment(DxfPoint p, DxfPoint a, DxfPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.X - (a.X + t * dx), ey = p.Y - (a.Y + t * dy);
    return ex * ex + ey * ey;
}

} // namespace

bool MaskCovers(DxfPoint p, const std::vector<DxfPoint>& outline) {
    if (outline.size() < 3) return false;
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const DxfPoint a = outline[i], b = outline[j];
        if (SquaredDistanceToSegment(p, a, b) <= MaskReach * MaskReach) return true;
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

namespace {

// Where the segment meets the edge c-d drawn MaskReach longer at both ends, as parameters along a-b; for an
// edge along the segment, where the edge's ends lie along it.
void Crossings(DxfPoint a, DxfPoint b, DxfPoint c, DxfPoint d, std::vector<double>& ts) {
    const double rx = b.X - a.X, ry = b.Y - a.Y;
    const double len = std::hypot(d.X - c.X, d.Y - c.Y);
    if (len <= 0) return;
    const double rr = rx * rx + ry * ry;
    if (std::abs(rx * (d.Y - c.Y) - ry * (d.X - c.X)) <= Tiny * std::sqrt(rr) * len) {
        // Parallel: the ends of the edge where it runs along the segment (a line along a mask's edge stops
        // where the edge does, not MaskReach further).
        for (const DxfPoint e : {c, d})
            ts.push_back(((e.X - a.X) * rx + (e.Y - a.Y) * ry) / rr);
        return;
    }
    const double ux = (d.X - c.X) / len, uy = (d.Y - c.Y) / len;
    c = {c.X - ux * MaskReach, c.Y - uy * MaskReach};
    d = {d.X + ux * MaskReach, d.Y + uy * MaskReach};
    const double sx = d.X - c.X, sy = d.Y - c.Y;
    const double denom = rx * sy - ry * sx;
    const double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / denom;
    const double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / denom;
    if (u >= -Tiny && u <= 1 + Tiny) ts.push_back(t);
}

// Stored coordinates are whole units; a cut across an upright or level line lands on one.
double Snap(double v) {
    const double r = std::round(v);
    return std::abs(v - r) < 1e-6 ? r : v;
}

DxfPoint At(DxfPoint a, DxfPoint b, double t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return {Snap(a.X + t * (b.X - a.X)), Snap(a.Y + t * (b.Y - a.Y))};
}

struct Bounds {
    double MinX, MinY, MaxX, MaxY;
    bool Meets(const Bounds& o) const {
        return MinX <= o.MaxX && o.MinX <= MaxX && MinY <= o.MaxY && o.MinY <= MaxY;
    }
};

Bounds BoundsOf(const DxfLine& l) {
    return {std::min(l.A.X, l.B.X), std::min(l.A.Y, l.B.Y), std::max(l.A.X, l.B.X), std::max(l.A.Y, l.B.Y)};
}

Bounds BoundsOf(const std::vector<DxfPoint>& outline) {
    Bounds b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const DxfPoint p : outline)
        b = {std::min(b.MinX, p.X), std::min(b.MinY, p.Y), std::max(b.MaxX, p.X), std::max(b.MaxY, p.Y)};
    return {b.MinX - MaskReach, b.MinY - MaskReach, b.MaxX + MaskReach, b.MaxY + MaskReach};
}

// The lines by the square cells their box touches, in one flat table (counted, then filled), so that a mask
// meets only the lines near it. Lines that would fill too many cells are kept apart and met by every mask.
class LineGrid {
public:
    LineGrid(const std::vector<Bounds>& boxes, const Bounds& all) : Origin(all) {
        const double w = all.MaxX - all.MinX, h = all.MaxY - all.MinY;
        // Cells about as big as an opening, fewer on a very wide drawing.
        Cell = std::max(256.0, std::sqrt(std::max(1.0, w * h) / (1 << 22)));
        Columns = static_cast<std::int64_t>(w / Cell) + 1;
        Rows = static_cast<std::int64_t>(h / Cell) + 1;
        Start.assign(static_cast<std::size_t>(Columns * Rows + 1), 0);
        for (std::size_t pass = 0; pass < 2; ++pass) {
            std::vector<std::uint32_t> fill;
            if (pass == 1) {
                for (std::size_t c = 1; c < Start.size(); ++c)
                    Start[c] += Start[c - 1];
                Entries.resize(Start.back());
                fill.assign(Start.begin(), Start.end() - 1);
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Range r = Cells(boxes[i]);
                if ((r.X1 - r.X0 + 1) * (r.Y1 - r.Y0 + 1) > MaxCells) {
                    if (pass == 0) Long.push_back(static_cast<std::uint32_t>(i));
                    continue;
                }
                for (std::int64_t y = r.Y0; y <= r.Y1; ++y)
                    for (std::int64_t x = r.X0; x <= r.X1; ++x) {
                        const auto c = static_cast<std::size_t>(y * Columns + x);
                        if (pass == 0)
                            ++Start[c + 1];
                        else
                            Entries[fill[c]++] = static_cast<std::uint32_t>(i);
                    }
            }
        }
    }

    template <class F> void Near(const Bounds& b, F&& visit) const {
        const Range r = Cells(b);
        for (std::int64_t y = r.Y0; y <= r.Y1; ++y)
            for (std::int64_t x = r.X0; x <= r.X1; ++x) {
                const auto c = static_cast<std::size_t>(y * Columns + x);
                for (std::uint32_t k = Start[c]; k < Start[c + 1]; ++k)
                    visit(Entries[k]);
            }
        for (const std::uint32_t i : Long)
            visit(i);
    }

private:
    static constexpr std::int64_t MaxCells = 4096;
    Bounds Origin;
    double Cell = 256;
    std::int64_t Columns = 1, Rows = 1;
    std::vector<std::uint32_t> Start, Entries, Long;

    struct Range {
        std::int64_t X0, Y0, X1, Y1;
    };
    std::int64_t Column(double x) const {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((x - Origin.MinX) / Cell)), 0,
                                        Columns - 1);
    }
    std::int64_t Row(double y) const {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((y - Origin.MinY) / Cell)), 0,
                                        Rows - 1);
    }
    Range Cells(const Bounds& b) const { return {Column(b.MinX), Row(b.MinY), Column(b.MaxX), Row(b.MaxY)}; }
};

// Most masks are upright rectangles and most line work level or upright: then the covered part is the
// rectangle's extent along the line, MaskReach either side across it, worked out directly.
std::optional<std::vector<std::pair<double, double>>> RectangleSpans(DxfPoint a, DxfPoint b,
                                                                     const std::vector<DxfPoint>& r) {
    if (r.size() != 4) return std::nullopt;
    const bool upright = (r[0].X == r[1].X && r[1].Y == r[2].Y && r[2].X == r[3].X && r[3].Y == r[0].Y) ||
                         (r[0].Y == r[1].Y && r[1].X == r[2].X && r[2].Y == r[3].Y && r[3].X == r[0].X);
    const bool level = a.Y == b.Y, plumb = a.X == b.X;
    if (!upright || level == plumb) return std::nullopt;
    const double x0 = std::min({r[0].X, r[1].X, r[2].X}), x1 = std::max({r[0].X, r[1].X, r[2].X});
    const double y0 = std::min({r[0].Y, r[1].Y, r[2].Y}), y1 = std::max({r[0].Y, r[1].Y, r[2].Y});
    // Across the line: clear of the rectangle and its reach, nothing is covered.
    const double across = level ? a.Y : a.X, lo = level ? y0 : x0, hi = level ? y1 : x1;
    if (across < lo - MaskReach || across > hi + MaskReach)
        return std::vector<std::pair<double, double>>{{0.0, 1.0}};
    const double from = level ? a.X : a.Y, to = level ? b.X : b.Y;
    double t0 = ((level ? x0 : y0) - from) / (to - from), t1 = ((level ? x1 : y1) - from) / (to - from);
    if (t0 > t1) std::swap(t0, t1);
    std::vector<std::pair<double, double>> spans;
    if (t0 > Tiny) spans.emplace_back(0.0, std::min(t0, 1.0));
    if (t1 < 1 - Tiny) spans.emplace_back(std::max(t1, 0.0), 1.0);
    return spans;
}

} // namespace

std::vector<std::pair<double, double>> UncoveredSpans(DxfPoint a, DxfPoint b,
                                                      const std::vector<DxfPoint>& outline) {
    if (outline.size() < 3 || a == b) return {{0.0, 1.0}};
    if (auto spans = RectangleSpans(a, b, outline)) return *spans;
    std::vector<double> ts{0.0, 1.0};
    for (std::size_t i = 0; i < outline.size(); ++i)
        Crossings(a, b, outline[i], outline[(i + 1) % outline.size()], ts);
    std::erase_if(ts, [](double t) { return t < 0 || t > 1; });
    std::sort(ts.begin(), ts.end());
    std::vector<std::pair<double, double>> spans;
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        const double t0 = ts[i], t1 = ts[i + 1];
        if (t1 - t0 <= Tiny) continue;
        if (MaskCovers(At(a, b, (t0 + t1) / 2), outline)) continue;
        if (!spans.empty() && t0 - spans.back().second <= Tiny)
            spans.back().second = t1;
        else
            spans.emplace_back(t0, t1);
    }
    return spans;
}

void CutLinesAtMasks(DxfPlan& plan) {
    if (plan.Masks.empty() || plan.Lines.empty()) return;
    const std::size_t originals = plan.Lines.size();
    std::vector<Bounds> boxes(originals);
    Bounds all = BoundsOf(plan.Lines[0]);
    for (std::size_t i = 0; i < originals; ++i) {
        boxes[i] = BoundsOf(plan.Lines[i]);
        all = {std::min(all.MinX, boxes[i].MinX), std::min(all.MinY, boxes[i].MinY),
               std::max(all.MaxX, boxes[i].MaxX), std::max(all.MaxY, boxes[i].MaxY)};
    }
    const LineGrid grid(boxes, all);
    // A cut line keeps its first piece in its place; the other pieces follow it in a chain, so the grid,
    // which knows only the lines as painted, leads a later mask to every piece.
    std::vector<std::size_t> next(originals, SIZE_MAX);
    std::vector<std::size_t> near;
    for (const DxfMask& mask : plan.Masks) {
        const Bounds box = BoundsOf(mask.Outline);
        if (!box.Meets(all)) continue;
        near.clear();
        grid.Near(box, [&](std::uint32_t i) {
            if (plan.Lines[i].Order < mask.Order && boxes[i].Meets(box)) near.push_back(i);
        });
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const std::size_t original : near)
            for (std::size_t i = original; i != SIZE_MAX; i = next[i]) {
                DxfLine& line = plan.Lines[i];
                if (line.Gone || !BoundsOf(line).Meets(box)) continue;
                const auto spans = UncoveredSpans(line.A, line.B, mask.Outline);
                if (spans.size() == 1 && spans[0].first <= 0 && spans[0].second >= 1) continue;
                if (spans.empty()) {
                    line.Gone = true;
                    continue;
                }
                const DxfLine whole = line;
                std::size_t after = i;
                for (std::size_t k = 0; k < spans.size(); ++k) {
                    DxfLine piece = whole;
                    piece.A = At(whole.A, whole.B, spans[k].first);
                    piece.B = At(whole.A, whole.B, spans[k].second);
                    if (k == 0) {
                        plan.Lines[i] = piece;
                        continue;
                    }
                    plan.Lines.push_back(piece);
                    next.push_back(next[after]);
                    next[after] = plan.Lines.size() - 1;
                    after = plan.Lines.size() - 1;
                }
                i = after; // the new pieces are clear of this mask
            }
    }
}

} // namespace velmora
