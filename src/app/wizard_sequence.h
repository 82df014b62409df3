// Help/Wizards: starts a guided sequence on its sample drawing. Where a running sequence stands and how it
// moves on is state/wizard_progress.h.
#pragma once

namespace velmora {

class Program;

// Help/Wizards.
void CmWizardsExecute(Program& program);

} // namespace velmora
