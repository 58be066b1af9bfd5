/*
 * Chooses the player's test at start and rebuilds Game from it. A test forced by a tester comes
 * first, then the last one in the list with a stored assignment; failing both, the platform's
 * StartUnassigned decides. ApplyAbTest does the rebuilding: it settles which override holds, runs
 * the result actions of the tests the player is past, then the update action of the player's own
 * variant. Testers' choices are saved first and then go through the same ApplyAbTest, so a change
 * made there affects starts and the debug panel alike.
 */
#include "services/ab_test/ab_test_controller.h"

#include "core/cheats/cheat_code.h"
#include "core/core.h"
#include "core/utils/debug_x.h"
#include "platform/platform.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/analytic_ab_test_service.h"
#include "services/interfaces/data_service.h"
#include "services/reminders/module_controller.h"

namespace Qelv {
namespace {

constexpr float kTimeDelayFullAds = 30;
/// A test may adopt another's winning variant as its outcome, by naming that test's update action as its result.
constexpr int kAdoptedVariant = 1;

template <class Predicate>
const ABTestConfig* LastWhere(const std::vector<const ABTestConfig*>& tests, Predicate isWanted) {
    // Searches from the back and compares no dates, so "newest" relies on the configured list
    // running from the oldest test to the newest.
    const auto found = std::find_if(tests.rbegin(), tests.rend(), [&](auto* test) { return isWanted(*test); });
    return found == tests.rend() ? nullptr : *found;
}

int VariantOf(const ABTestConfig& test) {
    const int stored = Shared::Services().ABTest().GetValue(test.KeyName, 0);
    // A negative index means the default, wrapped to the number of variants: a DefaultValue of 5
    // among 3 variants gives 2. The test must have at least one variant for the remainder to be
    // defined.
    return stored >= 0 ? stored : test.DefaultValue % static_cast<int>(test.ListEventsAB.size());
}

std::string OverrideKey(int date) {
    return ABTestControllerBase::SEMI_OVERRIDE_KEY + std::to_string(date);
}

/// Decides, once, whether a player of an older test is among those whom the newest one overrides.
void DrawSemiOverride(const ABTestDate& current, const ABTestDate& active) {
    ServicesController& services = Shared::Services();
    if (!active.config->isSemiOverride || services.ABTest().HasValue(OverrideKey(active.date))) return;
    const bool isOverridden = active.config->CheckSemiOverride();
    // Both outcomes are stored, so a player who was not overridden isn't drawn again at the next
    // start. OverrideDateOf later reads this value and counts only 1 as overridden.
    services.ABTest().SetValue(OverrideKey(active.date), isOverridden ? 1 : 0);

    const auto nameOf = [](const ABTestDate& test) { return fmt::format("AB_{}_v{}", test.date, test.version); };
    AnalyticEvent report(fmt::format("{}Override_AB_{}", isOverridden ? "" : "Non", active.date));
    report.Add("new_version", nameOf(active)).Add("old_version", nameOf(current));
    report.Add("levelUpdate", Shared::PlayerData().level);
    services.PushEvent(report.Name(), 0, report.GetParams());
}

}  // namespace

ABTestControllerBase::TestList ABTestControllerBase::Tests() {
    return Services().config->GetListAbTestConfig();
}

const ABTestConfig* ABTestControllerBase::NewestActive() {
    return LastWhere(Tests(), [](const ABTestConfig& test) { return test.IsActive; });
}

void ABTestControllerBase::BehaviourStart() {
    const std::string forcedName = Services().DataSecure().GetString(FORCE_SET_KEY, "No Force Set");
    const auto* current = LastWhere(Tests(), [&](const ABTestConfig& test) { return test.KeyName == forcedName; });
    if (!current)
        current =
            LastWhere(Tests(), [](const ABTestConfig& test) { return Services().ABTest().HasValue(test.KeyName); });
    current ? StartWith(current) : StartUnassigned();
}

void ABTestControllerBase::StartWith(const ABTestConfig* current) {
    OfferTests(current);
    ApplyAbTest(current);
}

void ABTestControllerBase::OfferTests(const ABTestConfig* current) {
    CheatCode* panel = ModuleController::FindCheatCode();
    if (!panel) return;
    std::vector<std::string> keys;
    int selected = -1;
    for (const ABTestConfig* test : Tests()) {
        // The position in keys equals the position in Tests(), which is what ForceTest looks up.
        // Leaving a test out of the dropdown would shift that index. With no current test, the
        // selection stays -1.
        if (test == current) selected = static_cast<int>(keys.size());
        keys.push_back(test->KeyName);
    }
    const auto force = WhileAlive(*this, [this](CheatCodeParam& item) { ForceTest(item.dropdownParam.value); });
    panel->AddCheatCodeButtonWithDropdown("AB Test Config", force, keys, selected);
}

void ABTestControllerBase::OfferVariants(const ABTestConfig& test, int variant) {
    CheatCode* panel = ModuleController::FindCheatCode();
    if (!panel) return;
    // Changed in place, so that the row doesn't jump away from under the tester's finger.
    CheatCodeParam* row = panel->GetCheatCodeParam("AB Test Version");
    if (!row) row = panel->AddCheatCodeButtonWithDropdown("AB Test Version").get();
    row->action = WhileAlive(*this, [this](CheatCodeParam& item) { ChooseVariant(item.dropdownParam.value); });
    row->dropdownParam = {test.ListEventsAB, variant};
}

void ABTestControllerBase::ForceTest(int index) {
    const ABTestConfig* test = Tests().at(index);
    Services().DataSecure().SetString(FORCE_SET_KEY, test->KeyName);
    ApplyAbTest(test);
}

void ABTestControllerBase::ChooseVariant(int variant) {
    // The choice is written under the test's key first, because ApplyAbTest takes the variant from
    // storage and not as an argument.
    if (m_Applied) Services().DataNormal().SetInt(m_Applied->KeyName, variant);
    ApplyAbTest(m_Applied);
}

void ABTestControllerBase::ApplyAbTest(const ABTestConfig* abConfig) {
    // Actions change Game in place, so it starts afresh each time; otherwise flags from a
    // previously applied test would remain. With no test, the new Game keeps its defaults apart
    // from the ad delay, and no event is raised.
    Pool::Set(std::make_shared<Qelv::Game>());
    Game().timeDelayFullAds = kTimeDelayFullAds;
    m_Applied = abConfig;
    if (!abConfig) return DebugX::LogError("ApplyAbTest found no AB test");

    const int variant = VariantOf(*abConfig);
    const ABTestConfig* newest = NewestActive() ? NewestActive() : abConfig;
    const ABTestDate current = abConfig->GetAbTestDate(variant);
    const ABTestDate active = newest->GetAbTestDate(0);
    RecordVersion(newest == abConfig ? current : active);
    // This has to come before OverrideDateOf, which would otherwise find no stored draw and treat
    // the partial override as not in force.
    if (newest != abConfig) DrawSemiOverride(current, active);

    const int overrideDate = OverrideDateOf(current, active);
    for (const ABTestConfig* test : Tests()) {
        // Only the date matters in this comparison, but variant 0 must exist for GetAbTestDate to
        // succeed.
        if (!test->GetAbTestDate(0).IsApplyResult(current, overrideDate)) continue;
        RunTestAction(m_Actions, test->GetResultAbTestAction(), Game(), kAdoptedVariant);
    }
    // The update runs after the results so that the player's own variant has the last word. For a
    // player in test 100 with an override at 200, it is skipped, since 100 is before 200; with no
    // override, the date is compared with -1 and it runs.
    if (current.IsApplyUpdate(overrideDate))
        RunTestAction(m_Actions, abConfig->GetUpdateAbTestAction(), Game(), variant);

    OfferVariants(*abConfig, variant);
    Game().abVersion = current.version;
    // Raised last, so that listeners find the flags and abVersion already set.
    RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

int ABTestControllerBase::OverrideDateOf(const ABTestDate& current, const ABTestDate& active) const {
    ABTestDate::OverrideDates overrideDates;
    std::map<int, bool> applyOverride;
    for (const ABTestConfig* test : Tests()) {
        const int date = test->Date();
        const auto actions = std::ranges::find(m_Actions, date, &ABTestActions::date);
        if (actions == m_Actions.end() || !actions->isOverride) continue;
        // The exemption stays empty, so no player is left alone by these overrides. Both maps get
        // the same dates, which the lookup in IsOverrideResult depends on.
        overrideDates.try_emplace(date);
        // A partial override counts only if this player's stored draw is 1. Draws are made just
        // for the newest active test, so older partial overrides rely on what was stored while
        // they were the newest.
        applyOverride[date] = !test->isSemiOverride || Services().ABTest().GetValue(OverrideKey(date), 0) == 1;
    }
    int overrideDate = ABTestDate::kNoOverride;
    current.IsOverrideResult(active, overrideDates, applyOverride, overrideDate);
    return overrideDate;
}

void ABTestController::StartUnassigned() {
    Log::Error("No AB Test, Use Latest AB Test");
    const ABTestConfig* newest = NewestActive();
    // The assignment comes before StartWith, which reads the player's variant from storage. With
    // no active test, StartWith gets null and only renews Game.
    if (newest) Services().SetUpAbTest(*newest, true);
    StartWith(newest);
}

void ABTestController::RecordVersion(const ABTestDate& shipped) {
    PlayerData().AddUserVersion(platform::Platform::Version(), shipped.FullVersion());
}

void ABTestControllerIOS::StartUnassigned() {
    DebugX::LogError("No AB Test");
    // ApplyAbTest doesn't run on this path, so the delay and the event that it would provide are
    // supplied here. The existing Game is kept, and the panel's dropdowns aren't offered.
    Game().timeDelayFullAds = kTimeDelayFullAds;
    RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

}  // namespace Qelv
