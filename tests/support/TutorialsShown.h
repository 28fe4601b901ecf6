#pragma once
#include <string>

namespace marlo::test {

// Every first-time tutorial counts as shown, for tests of other pieces that a tutorial's dialog
// would cover. Call it on the run before the scene is built.
void markTutorialsShown();

// The same as saved rows for DriverRun::presetPrefs. firstGoods false: the player has not
// bought a first decoration yet (its tutorial is the one still to come).
std::string tutorialsShownRows(bool firstGoods = true);

}  // namespace marlo::test
