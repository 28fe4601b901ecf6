#pragma once
#include <vector>

#include "save/UserItem.h"
#include "support/DriverRun.h"

namespace marlo::test {

// A player who has played before: this balance and these owned items, saved in the run's data
// folder, and the first-time explanations seen.
void savePlayer(const DriverRun& run, int points, const std::vector<UserItem>& items);

}  // namespace marlo::test
