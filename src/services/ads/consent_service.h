#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "services/ads/ads_config.h"

namespace Qelv {

/// Says whether the consent screen has to ask, and remembers that the player accepted.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    /// Answers true when consent was given or isn't needed; perhaps later, and perhaps never.
    virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
    virtual bool IsHaveConsent() const = 0;
    virtual void SetAcceptConsent() = 0;
};

/// Consent by the stored flag alone, for runs with no ad network.
class ConsentMock : public IConsentService {
public:
    static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

    void CheckConsent(std::function<void(bool)> onConsentState) override { onConsentState(IsHaveConsent()); }
    bool IsHaveConsent() const override;
    void SetAcceptConsent() override;
};

/// Without the stored flag, starts the mediation SDK to ask whether consent applies to this player.
class ApplovinConsentModule final : public ConsentMock, public engine::Object {
public:
    explicit ApplovinConsentModule(AdsConfig adsConfig) : m_ApplovinConfig(std::move(adsConfig)) {}

    void CheckConsent(std::function<void(bool)> onConsentState) override;

private:
    AdsConfig m_ApplovinConfig;
};

}  // namespace Qelv
