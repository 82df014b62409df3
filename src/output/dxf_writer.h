// The DXF text of a plan, written with dxflib: DXF 2000 (AC1015), model space, the units in the header
// (millimetres for a metric drawing; inches for feet and inches, world units divided by 24), one layer for
// each kind of object, line types for the dashed and dotted pens, colours as true colours.
#pragma once

#include "output/dxf_plan.h"

#include <filesystem>
#include <string>

namespace velmora {

std::string DxfFileText(const DxfPlan& plan);

} // namespace velmora
