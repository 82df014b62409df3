// Openings on a plan are masks in the background colour painted over the wall lines across the opening. An
// exchange file has no such idea, so the masks are turned into cuts: every straight piece of line work
// painted before a mask loses the part the mask covers, its edge included, and the masks themselves go.
// Fills, curves and texts stay whole (no mask of an opening lies over them).
#pragma once

#include "output/dxf_plan.h"

#include <utility>
#include <vector>

namespace velmora {

// How far outside its outline a mask still covers a line, in world units: the mask's own outline is drawn
// with a pen, and the corners of a mask turned with an angled wall are truncated to whole units.
inline constexpr double MaskReach = 1.0;

// Whether the mask with this outline covers the point: inside, on the outline or within MaskReach of it.
bool MaskCovers(DxfPoint p, const std::vector<DxfPoint>& outline);

// The parts of the segment a-b (as parameters from 0 at a to 1 at b, in order) that the closed outline does
// not cover.
std::vector<std::pair<double, double>> UncoveredSpans(DxfPoint a, DxfPoint b,
                                                      const std::vector<DxfPoint>& outline);

// Cuts plan.Lines at every mask of plan.Masks, each mask cutting only the lines painted before it. A cut
// line keeps its first uncovered part and adds the others as lines of its own; a covered line is Gone.
void CutLinesAtMasks(DxfPlan& plan);

} // namespace velmora
