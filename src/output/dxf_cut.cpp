#include "output/dxf_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace velmora {

namespace {

constexpr double Tiny = 1e-9;

double DistanceToSegment(DxfPoint p, DxfPoint a, DxfPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

} // namespace

bool MaskCovers(DxfPoint p, const std::vector<DxfPoint>& outline) {
    if (outline.size() < 3) return false;
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const DxfPoint a = outline[i], b = outline[j];
        if (DistanceToSegment(p, a, b) <= MaskReach) return true;
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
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

// Lines by the square cells their box touches, so a mask meets only the lines near it.
class LineGrid {
public:
    static constexpr double Cell = 1024;
    // Lines longer than this many cells are kept apart and met by every mask.
    static constexpr std::int64_t MaxCells = 4096;

    void Add(std::size_t index, const Bounds& b) {
        const auto [x0, y0, x1, y1] = Cells(b);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > MaxCells) {
            Long.push_back(index);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                Map[Key(x, y)].push_back(index);
    }

    template <class F> void Near(const Bounds& b, F&& visit) const {
        const auto [x0, y0, x1, y1] = Cells(b);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                if (const auto it = Map.find(Key(x, y)); it != Map.end())
                    for (const std::size_t i : it->second)
                        visit(i);
        for (const std::size_t i : Long)
            visit(i);
    }

private:
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> Map;
    std::vector<std::size_t> Long;

    static std::int64_t C(double v) { return static_cast<std::int64_t>(std::floor(v / Cell)); }
    struct Range {
        std::int64_t X0, Y0, X1, Y1;
    };
    static Range Cells(const Bounds& b) { return {C(b.MinX), C(b.MinY), C(b.MaxX), C(b.MaxY)}; }
    static std::uint64_t Key(std::int64_t x, std::int64_t y) {
        return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffu);
    }
};

} // namespace

std::vector<std::pair<double, double>> UncoveredSpans(DxfPoint a, DxfPoint b, const std::vector<DxfPoint>& outline) {
    if (outline.size() < 3 || a == b) return {{0.0, 1.0}};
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
    if (plan.Masks.empty()) return;
    LineGrid grid;
    for (std::size_t i = 0; i < plan.Lines.size(); ++i)
        grid.Add(i, BoundsOf(plan.Lines[i]));
    std::vector<std::size_t> seen(plan.Lines.size(), 0); // the mask (number + 1) that last looked at a line
    for (std::size_t m = 0; m < plan.Masks.size(); ++m) {
        const DxfMask& mask = plan.Masks[m];
        const Bounds box = BoundsOf(mask.Outline);
        std::vector<std::size_t> near;
        grid.Near(box, [&](std::size_t i) {
            if (seen[i] == m + 1) return;
            seen[i] = m + 1;
            near.push_back(i);
        });
        for (const std::size_t i : near) {
            DxfLine& line = plan.Lines[i];
            if (line.Gone || line.Order > mask.Order || !BoundsOf(line).Meets(box)) continue;
            const auto spans = UncoveredSpans(line.A, line.B, mask.Outline);
            if (spans.size() == 1 && spans[0].first <= 0 && spans[0].second >= 1) continue;
            if (spans.empty()) {
                line.Gone = true;
                continue;
            }
            const DxfLine whole = line;
            for (std::size_t k = 0; k < spans.size(); ++k) {
                DxfLine piece = whole;
                piece.A = At(whole.A, whole.B, spans[k].first);
                piece.B = At(whole.A, whole.B, spans[k].second);
                if (k == 0) {
                    plan.Lines[i] = piece;
                    continue;
                }
                plan.Lines.push_back(piece);
                seen.push_back(m + 1);
                grid.Add(plan.Lines.size() - 1, BoundsOf(piece));
            }
        }
    }
}

} // namespace velmora
