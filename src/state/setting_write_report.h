// Telling the user that a settings file could not be written: a setting that was not saved must not pass for
// saved.
#pragma once

#include "platform/ui.h"

#include <string>

namespace velmora {

// Shows "Error: the setting was not saved" with the writer's reason when the write failed.
void ReportSettingWrite(Ui& ui, bool written, const std::string& error);

} // namespace velmora
