#pragma once

#include <string>

#include "modes/goods_sort/levels/blind_mode_config.h"
#include "trial.h"

namespace levels {

// The files of assets/levels/goods_sort.
inline constexpr const char* kAuthoredFile = "authored.json";
inline constexpr const char* kMainSetFile = "set_main.json";
inline constexpr const char* kStillSetFile = "set_still.json";
inline constexpr const char* kCoveredSetFile = "set_covered.json";
inline constexpr const char* kDailySetFile = "set_daily.json";
inline constexpr const char* kCalendarFile = "blind_calendar.json";

// These write one record a line and leave out fields at their default, so that a change reads well in a diff.
void Save(const std::string& path, Qelv::StuffMode::StuffLevelDataInput list);
void Save(const std::string& path, StuffLevelMakerConfig set);
void Save(const std::string& path, Qelv::BlindModeConfig calendar);

}  // namespace levels
