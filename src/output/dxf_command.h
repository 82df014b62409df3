// "Export DXF...": the view on screen written to EXPORT/<name>.dxf for CAD programs.
#pragma once

#include "platform/ui.h"
#include "state/app_state.h"

namespace velmora {

void CmDxfExecute(AppState& state, Ui& ui);

inline constexpr const char* DxfExplain =
    "EXPORT DXF\nThis function exports the view on screen as a DXF drawing for CAD programs";
inline constexpr const char* DxfRequest = "input name of '.dxf' file to save to";

} // namespace velmora
