#pragma once

namespace Qelv {

// Both quit the game, and nothing that saves on the way out can undo them.

/// Deletes everything in the preference store, so that the next start is a new install.
void ResetPlayerData();
/// Deletes the player's record and every feature's. The AB assignments, the consent and the hub's state stay.
void ResetPlayerDataWithoutChangeAb();

}  // namespace Qelv
