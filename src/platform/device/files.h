#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or nothing when there is none. Throws when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Whether a write has to survive a power cut. Waiting for the disk takes milliseconds.
enum class Durability { Cached, OnDisk };

/// Replaces the file in one step, so a reader never sees half of it. Only its owner may read it. Throws on failure.
void WriteFile(const std::string& path, std::string_view content, Durability durability = Durability::Cached);

/// Renames a file that cannot be used to a free name beside it, and returns the new path. Throws on failure.
std::string MoveAside(const std::string& path);
/// The same, but the file stays where it is, for one that is about to be replaced in one step.
std::string CopyAside(const std::string& path);

}  // namespace platform
