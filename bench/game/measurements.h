#pragma once

// What is measured on the real game. Each gets a process of its own, and a folder that holds the save of a player at
// level 1000.

#include <functional>
#include <map>
#include <string>

namespace bench {

/// Writes that save, into an empty folder.
void PrepareSave(const std::string& folder);
void MeasureStart(const std::string& folder);
void MeasureSave(const std::string& folder);
void MeasureMinimised(const std::string& folder);

void MeasureIdle(const std::string& folder);
/// The installed game: the program and what it loads.
void MeasureSize(const std::string& folder);

void MeasureScreens(const std::string& folder);
void MeasureGrowth(const std::string& folder);

using Measurement = std::function<void(const std::string& folder)>;

/// A measurement of a mode's own. The mode's bench file adds it by itself, as
/// `const ModeMeasurement kLevelRow("level", MeasureLevel);`, and its folder is one line in bench/CMakeLists.txt. The
/// rows that every mode's fullest board is held to come from ModeBoards (boards.h).
struct ModeMeasurement {
    ModeMeasurement(const char* name, Measurement measure);
};

/// The modes' measurements, by name.
std::map<std::string, Measurement>& ModeMeasurements();

}  // namespace bench
