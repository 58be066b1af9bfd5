/*
 * Turns a test's authored key and variant names into the date, version and action names that
 * identify it, and decides which results and overrides reach a player. Date and version aren't
 * stored in the config but parsed from the text on each call, so renaming a key or a variant
 * changes them. GetAbTestDate packs both into an ABTestDate, whose comparisons then need only
 * numbers. That value points back to its config, which must outlive it.
 */
#include "services/ab_test/ab_test_config.h"

#include <numeric>
#include <set>

#include "core/utils/string_helper.h"

namespace Qelv {
namespace {

// When the mark is absent, rfind gives npos and adding 1 wraps to 0, so the whole text is parsed.
// "AB_500" with '_' gives 500, and "AB_500_v3" with 'v' gives 3.
std::optional<int> NumberAfterLast(char mark, std::string_view text) {
    return StringHelper::ParseInt(text.substr(text.rfind(mark) + 1));
}

}  // namespace

int ABTestConfig::Date() const {
    const auto date = NumberAfterLast('_', KeyName);
    if (!date) Fail("The AB test " + KeyName + " has no date");
    return *date;
}

bool ABTestConfig::CheckSemiOverride() const {
    // A share of 0 must be ruled out first, because a draw of exactly 0 would pass the comparison.
    // Each call draws anew, so the caller has to store the outcome.
    return percentOverride > 0 && Random::Range(0.0f, 100.0f) <= percentOverride;
}

void ABTestConfig::SetDefaultRatioAndAB() {
    ListRandomRatio.assign(ListEventsAB.size(), 1);
    // The first name is kept and sets the start: after "AB_500_v3" come v4 and v5. An empty list
    // never enters the loop, so GetVersion(0) can't throw here.
    for (int i = 1; i < std::ssize(ListEventsAB); ++i) {
        ListEventsAB[i] = fmt::format("{}_v{}", KeyName, std::int64_t{GetVersion(0)} + i);
    }
}

std::string ABTestConfig::GetLastAbName() const {
    return ListEventsAB.empty() ? std::string() : ListEventsAB.back();
}

bool ABTestConfig::IsPlatform(std::string_view platformName) const {
    return StringHelper::IsBlank(platformName) || StringHelper::IsBlank(platform) ||
           StringHelper::ToLower(platformName) == StringHelper::ToLower(platform);
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const {
    return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

std::string ABTestConfig::GetUpdateAbTestAction() const {
    return StringHelper::IsBlank(customUpdateAction) ? fmt::format("{}{}", UPDATE_PREFIX, Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const {
    return StringHelper::IsBlank(customResultAction) ? fmt::format("{}{}", RESULT_PREFIX, Date()) : customResultAction;
}

int ABTestConfig::GetVersion(int abValue) const {
    return NumberAfterLast('v', ListEventsAB.at(abValue)).value_or(1);
}

ABTestDate ABTestConfig::GetAbTestDate(int abValue) const {
    return {this, Date(), GetVersion(abValue)};
}

std::vector<std::string> ABTestConfig::Faults() const {
    std::vector<std::string> faults;
    const auto check = [&](bool isSound, const char* problem) {
        if (!isSound) faults.push_back(problem + KeyName);
    };
    if (StringHelper::IsBlank(KeyName)) faults.emplace_back("AB Key name is empty");
    std::set<std::string> seen;
    for (const std::string& name : ListEventsAB) {
        check(!StringHelper::IsBlank(name), "AB event name is empty:");
        check(seen.insert(name).second, "AB Duplicate event name:");
    }
    check(ListRandomRatio.size() == ListEventsAB.size(), "AB Event array and ratio array are not same size:");
    // The 64-bit start value keeps large weights from overflowing the sum. A test without variants
    // fails here or in the size check above, even when both lists are empty.
    check(std::accumulate(ListRandomRatio.begin(), ListRandomRatio.end(), std::int64_t{0}) != 0, "AB Sum ratio = 0:");
    check(!IsForceValue || (ForceValue >= 0 && ForceValue < std::ssize(ListEventsAB)),
          "AB Force value is not a variant:");
    // There is no upper bound because readers wrap the index to the number of variants.
    check(DefaultValue >= 0, "AB Default value is negative:");
    return faults;
}

void ABTestConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, KeyName, IsActive, IsOnlyNewInstall, IsOverride, ListEventsAB, ListRandomRatio, DefaultValue,
                  IsForceValue, ForceValue, platform, customResultAction, customUpdateAction, isSemiOverride,
                  percentOverride);
    table.Limit(ListRandomRatio, AtLeast(0)).Limit(percentOverride, Between(0, 100));
}

std::string ABTestDate::FullVersion() const {
    return fmt::format("{}_v{}", config->KeyName, version);
}

bool ABTestDate::IsApplyResult(const ABTestDate& curTest, int overrideDate) const {
    // An override includes its own date, while the player's own test is excluded. For a player in
    // test 100, an override at 200 lets the results of 100 and 200 through; without one, only
    // those before 100 pass.
    return (overrideDate >= 0 && date <= overrideDate) || date < curTest.date;
}

bool ABTestDate::IsOverrideResult(const ABTestDate& activeDate, const OverrideDates& dictOverrideDate,
                                  const std::map<int, bool>& dictApplyOverride, int& overrideDate) const {
    // The map runs from the latest date down, so the first match is the latest override. Every
    // candidate in range needs an entry in dictApplyOverride, or at() throws.
    for (const auto& [candidate, isExempt] : dictOverrideDate) {
        if (candidate < date || candidate > activeDate.date || !dictApplyOverride.at(candidate)) continue;
        if (isExempt && isExempt(date, version)) continue;
        overrideDate = candidate;
        return true;
    }
    overrideDate = kNoOverride;
    return false;
}

}  // namespace Qelv
