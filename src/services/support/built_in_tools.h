#pragma once

namespace Qelv {

class CheatCode;

/// The debug panel's own items, which know nothing of the game: log, time, errors, resets and the services' settings.
void AddBuiltInTools(CheatCode& panel);
/// Those that need the services hub.
void AddHubTools(CheatCode& panel);

inline constexpr const char* kResetLabel = "RESET Player Data!!!!!";
inline constexpr const char* kResetKeepingAbLabel = "RESET Player Data but same AB test";

}  // namespace Qelv
