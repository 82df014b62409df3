/*
 * Loads the custom colours from CUSTCOL.CFG and hands them to the Ui chooser, which may edit them.
 * It then writes them back whether a colour was chosen or not, reporting any failed write. After a
 * choice it resets the guide line.
 */
#include "state/custom_colours.h"

#include "state/setting_write_report.h"
#include "state/settings_files.h"

#include <string>
#include <vector>

namespace velmora {

std::optional<Colorref> ChooseColour(AppState& state, Ui& ui, Colorref initial) {
    std::vector<Colorref> custom;
    // A missing file leaves the list empty, so no custom colours are exchanged.
    if (auto stored = ReadSettings(state.HomePath, "CUSTCOL.CFG"))
        for (double n : stored->Numbers)
            custom.push_back(static_cast<Colorref>(n));
    const std::optional<Colorref> chosen = ui.ChooseColour(initial, custom);
    std::string text;
    // The file holds one decimal Colorref per line.
    for (Colorref c : custom)
        text += std::to_string(c) + "\n";
    std::string error;
    ReportSettingWrite(ui, WriteSettingsText(state.HomePath, "CUSTCOL.CFG", text, error), error);
    if (chosen)
        ui.SetPanel(0, state.DrawingReady >= 2 ? "GUIDE: Select a function or view"
                                               : "Press FILE/NEW or FILE/OPEN");
    return chosen;
}

} // namespace velmora
