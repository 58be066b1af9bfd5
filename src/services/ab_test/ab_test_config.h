#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

struct ABTestDate;

/// One AB test as authored: its key, its variants with their weights, and the actions that apply it.
struct ABTestConfig {
    static constexpr std::string_view RESULT_PREFIX = "ResultAb";
    static constexpr std::string_view UPDATE_PREFIX = "UpdateAb";

    /// "AB_" and the date on which the test started, as yyyymmdd. The assignment is stored under it.
    std::string KeyName;
    /// Whether the test assigns variants now.
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    /// The variants' names: the key, "_v" and a version number. What is stored and applied is the index.
    std::vector<std::string> ListEventsAB;
    std::vector<int> ListRandomRatio;
    /// The index of a player who has no assignment.
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;
    /// Blank for every platform.
    std::string platform;
    /// When not blank, these replace the actions named after the date.
    std::string customResultAction;
    std::string customUpdateAction;
    /// The test overrides older assignments only for this share of the players.
    bool isSemiOverride = false;
    float percentOverride = 0;

    /// Throws when the key doesn't end in a number.
    int Date() const;
    /// Draws whether this player falls into the overridden share.
    bool CheckSemiOverride() const;
    /// For authors: equal weights, and variants numbered on from the first.
    void SetDefaultRatioAndAB();
    /// Empty when there are no variants.
    std::string GetLastAbName() const;
    bool IsPlatform(std::string_view platformName) const;
    std::string GetAbTestAction(std::string_view prefix) const;
    std::string GetUpdateAbTestAction() const;
    std::string GetResultAbTestAction() const;
    /// The number that ends the variant's name, or 1 when it has none.
    int GetVersion(int abValue) const;
    ABTestDate GetAbTestDate(int abValue) const;

    /// Everything that makes the test unusable, one line each.
    std::vector<std::string> Faults() const;
    void Fields(FieldTable& table);
};

/// A test and one of its variants, reduced to what decides which results apply to a player.
struct ABTestDate {
    static constexpr int kNoOverride = -1;
    /// Says which players, by the date and version of their test, an override leaves alone. May be empty.
    using Exemption = std::function<bool(int date, int version)>;
    /// From the latest date down.
    using OverrideDates = std::map<int, Exemption, std::greater<>>;

    const ABTestConfig* config = nullptr;
    int date = 0;
    int version = 0;

    std::string FullVersion() const;
    bool IsApplyResult(const ABTestDate& curTest, int overrideDate) const;
    bool IsApplyUpdate(int overrideDate) const { return date >= overrideDate; }
    /// Finds the latest override in force from this test up to the newest active one.
    bool IsOverrideResult(const ABTestDate& activeDate, const OverrideDates& dictOverrideDate,
                          const std::map<int, bool>& dictApplyOverride, int& overrideDate) const;
};

}  // namespace Qelv
