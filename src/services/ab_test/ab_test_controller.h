#pragma once

#include "core/base_behaviour.h"
#include "services/ab_test/ab_test_actions.h"
#include "services/ab_test/ab_test_config.h"

namespace Qelv {

/// The one place that sets the feature flags. At start it finds the test that the player is in, and builds a fresh
/// Game from the outcomes of the older tests and the player's variant of that one. The two platforms' controllers
/// differ in their tests and in what they do for a player who is in none.
class ABTestControllerBase : public _BaseBehaviour, public IController, public IEventStart {
public:
    static constexpr const char* SEMI_OVERRIDE_KEY = "Override.";
    static constexpr const char* FORCE_SET_KEY = "ForceSetAB";

    bool IsActive() const override { return node().ActiveSelf(); }
    void BehaviourStart() override;

    // For testers. Both apply the choice at once and keep it for later starts.
    /// By its index in the services configuration's list.
    void ForceTest(int index);
    /// Of the test that was applied last.
    void ChooseVariant(int variant);

protected:
    using TestList = std::vector<const ABTestConfig*>;

    explicit ABTestControllerBase(std::span<const ABTestActions> actions) : m_Actions(actions) {}

    static TestList Tests();
    /// The last active test, or null.
    static const ABTestConfig* NewestActive();
    /// Applies the player's test, or just renews Game when it is null.
    void StartWith(const ABTestConfig* current);
    virtual void StartUnassigned() = 0;
    virtual void RecordVersion(const ABTestDate& /*shipped*/) {}

private:
    void ApplyAbTest(const ABTestConfig* abConfig);
    // The debug panel's two dropdowns.
    void OfferTests(const ABTestConfig* current);
    void OfferVariants(const ABTestConfig& test, int variant);
    int OverrideDateOf(const ABTestDate& current, const ABTestDate& active) const;

    std::span<const ABTestActions> m_Actions;
    const ABTestConfig* m_Applied = nullptr;
};

/// Android: a player who is in no test joins the newest.
class ABTestController : public ABTestControllerBase {
public:
    ABTestController() : ABTestControllerBase(AndroidTestActions()) {}
    void LocateController() override { Controllers::Add(this); }

private:
    void StartUnassigned() override;
    void RecordVersion(const ABTestDate& shipped) override;
};

/// iOS: a player who is in no test keeps the default flags.
class ABTestControllerIOS : public ABTestControllerBase {
public:
    ABTestControllerIOS() : ABTestControllerBase(IosTestActions()) {}
    void LocateController() override { Controllers::Add(this); }

private:
    void StartUnassigned() override;
};

}  // namespace Qelv
