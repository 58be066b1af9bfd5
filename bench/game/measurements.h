#pragma once

// What is measured on the real game. Each gets a process of its own, and a folder that holds the save of a player at
// level 1000.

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

void MeasureLevel(const std::string& folder);
void MeasureLevelFrames(const std::string& folder);
void MeasureBalloonLevel(const std::string& folder);
void MeasureTileLevel(const std::string& folder);
void MeasureMemory(const std::string& folder);

void MeasureScreens(const std::string& folder);
void MeasureGrowth(const std::string& folder);

}  // namespace bench
