/*
 * Shows an error with the writer's reason only when the write failed; a successful write shows
 * nothing.
 */
#include "state/setting_write_report.h"

namespace velmora {

void ReportSettingWrite(Ui& ui, bool written, const std::string& error) {
    if (!written) ui.Message("", "Error: the setting was not saved\n" + error, MessageKind::Error);
}

} // namespace velmora
