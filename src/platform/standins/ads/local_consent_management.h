#pragma once

#include "platform/standins/ads/consent_management_sdk.h"

namespace platform {

class Platform;

/// Consent management whose form, when it has one, is accepted unseen. Scripted as "consent-form": none (the
/// default), required, not-required, fail-update, fail-load, fail-show.
class LocalConsentManagement final : public IConsentManagementSdk {
public:
    explicit LocalConsentManagement(Platform& platform);

    void Update(const Request& request, Answer onUpdated) override;
    ConsentStatus Status() const override { return m_Status; }
    bool IsFormAvailable() const override { return m_Status != ConsentStatus::Unknown && m_Outcome != Outcome::NoForm; }
    void LoadForm(Answer onLoaded) override;
    void ShowForm(Answer onDismissed) override;

private:
    enum class Outcome { NoForm, Required, NotRequired, FailUpdate, FailLoad, FailShow };

    void AnswerLater(Outcome failure, Answer answer, std::function<void()> succeed);

    Platform& m_Platform;
    Outcome m_Outcome = Outcome::NoForm;
    ConsentStatus m_Status = ConsentStatus::Unknown;
};

}  // namespace platform
