/*
 * Runs a small ad network inside the game, with loads that fill or fail by script and by network.
 * A full-screen ad goes from Load into m_Loaded, through Show into m_Showing, and ends in EndShow,
 * which pays for it and reports it hidden. The banner is driven by the flags in m_Banner instead:
 * calls only set them, and Update reloads, shows and pays by them. Update must run each frame, or
 * neither the countdown nor the banner moves.
 */
#include "platform/standins/ads/local_mediation_sdk.h"

#include "engine/records/record.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "platform/device/device_info.h"
#include "platform/script_registry.h"

namespace platform {
namespace {

using engine::Time;

constexpr double kBannerRefreshSeconds = 60;
constexpr double kBannerRetrySeconds = 5;

struct FormatTerms {
    const char* name;
    double revenue;
    /// Until an interstitial may be closed, or a reward is earned.
    float seconds;
};

// The rows follow the order of AdFormat, so a new format needs its row in the same place; at()
// throws for one without.
const FormatTerms& TermsOf(AdFormat format) {
    static constexpr std::array<FormatTerms, 3> kTerms{
        {{"BANNER", 0.0002, 0}, {"INTER", 0.008, 3}, {"REWARDED", 0.015, 5}}};
    return kTerms.at(static_cast<int>(format));
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(Platform& platform) : m_Platform(platform), m_Answers(platform) {
    AddScripts();
}

void LocalMediationSdk::AddScripts() {
    using enum Outcome;
    ScriptRegistry& scripts = m_Platform.Scripts();
    for (const auto& choice : {std::pair{"ok", Ok},
                               {"no-fill", NoFill},
                               {"fail", FailShow},
                               {"silent", Silent},
                               {"watched", Watched},
                               {"closed-early", ClosedEarly}}) {
        // A choice also acts at once, beyond setting the outcome: any but silent ends the silence,
        // and no-fill empties what was loaded. Going back to ok refills nothing until the next
        // load.
        scripts.Add("ads", choice.first, [this, outcome = choice.second] {
            m_Outcome = outcome;
            m_Answers.SetSilent(outcome == Silent);
            if (outcome != NoFill) return;
            m_Loaded.clear();
            m_Banner.isFilled = false;
        });
    }
    scripts.AddWithValue("ads", "revenue", [this](const std::string& dollars) {
        const double revenue = engine::FromJson<double>(dollars);
        if (revenue < 0 || revenue > 1000) engine::Fail("The revenue of an ad is from 0 to 1000 dollars");
        m_Revenue = revenue;
    });
    scripts.AddChoice("consent", m_ConsentState,
                      {{"applies", ConsentDialogState::Applies},
                       {"unknown", ConsentDialogState::Unknown},
                       {"does-not-apply", ConsentDialogState::DoesNotApply}});
}

void LocalMediationSdk::Update() {
    if (m_Showing && m_FullScreenView) m_FullScreenView->SetElapsed(Time::RealSinceStart() - m_Showing->startTime);
    if (!m_Banner.unit.empty()) UpdateBanner();
}

void LocalMediationSdk::Start(const std::vector<std::string>&) {
    m_Answers.Post([this] {
        // Set before the signal, so that listeners find IsInitialized true.
        m_IsInitialized = true;
        started(m_ConsentState);
    });
}

std::string LocalMediationSdk::DebugReport() const {
    return fmt::format("Mediation: local test ads\nLoads: {}\nReady: {}\nShown: {}\nBanner: {}, {}",
                       LoadError().value_or("filled"), fmt::join(m_Loaded, ", "), m_ShowCount,
                       m_Banner.isFilled ? "filled" : "empty", m_Banner.isWanted ? "wanted" : "hidden");
}

std::optional<std::string> LocalMediationSdk::LoadError() const {
    if (!m_Platform.IsReachable()) return "NoNetwork";
    if (m_Outcome == Outcome::NoFill) return "NoFill";
    return std::nullopt;
}

void LocalMediationSdk::Load(AdFormat format, const std::string& unit) {
    m_Answers.Post([this, format, unit] {
        // Judged when answered, not when asked, so a network lost in between fails the load.
        // Loading a unit twice leaves one entry, good for one show.
        if (const auto error = LoadError()) return Notices(format).loadFailed(*error);
        m_Loaded.insert(unit);
        Notices(format).loaded();
    });
}

bool LocalMediationSdk::IsReady(const std::string& unit) const {
    return m_Loaded.contains(unit) && !(m_Showing && m_Showing->unit == unit);
}

void LocalMediationSdk::Show(AdFormat format, const std::string& unit) {
    // Taken out before the other checks, so a refused show uses up the ad too and the unit has to
    // be loaded again.
    const bool wasLoaded = m_Loaded.erase(unit);
    if (!wasLoaded || m_Showing || m_Outcome == Outcome::FailShow) {
        return m_Platform.Later([this, format] { Notices(format).displayFailed("DisplayFailed"); });
    }
    m_Showing = {format, unit, Time::RealSinceStart()};
    if (m_Outcome == Outcome::Watched || m_Outcome == Outcome::ClosedEarly) {
        return m_Platform.Later([this, isWatched = m_Outcome == Outcome::Watched] { EndShow(isWatched); });
    }
    m_FullScreenView = FullScreenAdView::Create({.creative = m_ShowCount++,
                                                 .seconds = TermsOf(format).seconds,
                                                 .isRewarded = format == AdFormat::Rewarded,
                                                 .onClose = [this] { Close(); }});
    engine::Application::SetFrozen(true);
}

void LocalMediationSdk::Close() {
    // Fixed at the tap: a rewarded ad closed at 4.9 of its 5 seconds stays unwatched, even if the
    // time runs out before the deferred part.
    const bool isWatched = m_FullScreenView->IsFinished();
    m_Platform.Later([this, isWatched] {
        // A second tap before the first is handled queues this twice. The later run must stop
        // here, because EndShow needs m_Showing and the first run has emptied it.
        if (!m_FullScreenView) return;
        std::exchange(m_FullScreenView, {})->node().Destroy();
        engine::Application::SetFrozen(false);
        EndShow(isWatched);
    });
}

void LocalMediationSdk::EndShow(bool isWatched) {
    // Emptied before the notices, so a listener may start the next show from within one.
    const Showing shown = *std::exchange(m_Showing, {});
    // Each notice is a boundary of its own: the game must hear of the end whatever became of the ones before.
    engine::Guard("ad revenue", [&] { PayRevenue(shown.format, shown.unit); });
    // Revenue is paid for an ad closed early too; only the reward depends on watching to the end.
    if (shown.format == AdFormat::Rewarded && isWatched) {
        engine::Guard("ad reward", [&] { Notices(shown.format).rewardEarned(); });
    }
    Notices(shown.format).hidden();
}

void LocalMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    m_Banner.unit = unit;
    m_Banner.position = position;
    LoadBanner();
}

void LocalMediationSdk::LoadBanner() {
    // No refresh can fall due while an answer is pending; otherwise UpdateBanner would post
    // another load each frame.
    m_Banner.refreshTime = std::numeric_limits<double>::infinity();
    m_Answers.Post([this] {
        const auto error = LoadError();
        // Answered at 100 seconds, an error sets the next try to 105 and a fill to 160. An error
        // leaves isFilled alone, so an ad that is already up stays.
        m_Banner.refreshTime = Time::RealSinceStart() + (error ? kBannerRetrySeconds : kBannerRefreshSeconds);
        if (error) return Notices(AdFormat::Banner).loadFailed(*error);
        m_Banner.isFilled = true;
        m_Banner.isPaid = false;
        Notices(AdFormat::Banner).loaded();
    });
}

void LocalMediationSdk::UpdateBanner() {
    const bool isWatchable = m_Banner.isWanted && !m_Showing;
    // A refresh that falls due while the banner is hidden or a full-screen ad is up waits for the
    // first frame on which it can be seen.
    if (isWatchable && Time::RealSinceStart() >= m_Banner.refreshTime) LoadBanner();

    const bool isVisible = isWatchable && m_Banner.isFilled;
    if (isVisible && !m_BannerView)
        m_BannerView = BannerAdView::Create([this] { Notices(AdFormat::Banner).clicked(); });
    if (m_BannerView) m_BannerView->node().SetActive(isVisible);
    if (!isVisible) return;
    m_BannerView->Arrange(m_Banner.position == BannerPosition::TopCentre, m_Banner.background);
    // Pays once for each fill, on the first frame it is visible; a fill that is never seen pays
    // nothing.
    if (!std::exchange(m_Banner.isPaid, true)) PayRevenue(AdFormat::Banner, m_Banner.unit);
}

float LocalMediationSdk::ScreenDensity() const {
    // 160 dots per inch make one pixel to a point, so a 420 dpi screen gives 2.625.
    return DeviceInfo::Dpi() / 160;
}

void LocalMediationSdk::PayRevenue(AdFormat format, const std::string& unit) {
    const FormatTerms& terms = TermsOf(format);
    Notices(format).revenuePaid(unit, {m_Revenue.value_or(terms.revenue), "Test network", unit, "", terms.name});
}

}  // namespace platform
