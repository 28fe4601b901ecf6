#pragma once

namespace marlo::test {

// Every first-time tutorial counts as shown, for tests of other pieces that a tutorial's dialog
// would cover. Call it on the run before the scene is built.
void markTutorialsShown();

}  // namespace marlo::test
