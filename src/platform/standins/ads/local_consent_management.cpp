/*
 * Plays a consent service from one scripted outcome. Update, LoadForm and ShowForm all go through
 * AnswerLater and name the outcome that makes them fail. Only a successful Update or ShowForm
 * moves the status.
 */
#include "platform/standins/ads/local_consent_management.h"

#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {

LocalConsentManagement::LocalConsentManagement(Platform& platform) : m_Platform(platform) {
    using enum Outcome;
    platform.Scripts().AddChoice("consent-form", m_Outcome,
                                 {{"none", NoForm},
                                  {"required", Required},
                                  {"not-required", NotRequired},
                                  {"fail-update", FailUpdate},
                                  {"fail-load", FailLoad},
                                  {"fail-show", FailShow}});
}

void LocalConsentManagement::Update(const Request&, Answer onUpdated) {
    AnswerLater(Outcome::FailUpdate, std::move(onUpdated), [this] {
        // The load and show failures count as Required here, so the caller gets past this step to
        // the one that fails.
        const bool isFree = m_Outcome == Outcome::NoForm || m_Outcome == Outcome::NotRequired;
        m_Status = isFree ? ConsentStatus::NotRequired : ConsentStatus::Required;
    });
}

void LocalConsentManagement::LoadForm(Answer onLoaded) {
    AnswerLater(Outcome::FailLoad, std::move(onLoaded), [] {});
}

void LocalConsentManagement::ShowForm(Answer onDismissed) {
    AnswerLater(Outcome::FailShow, std::move(onDismissed), [this] { m_Status = ConsentStatus::Obtained; });
}

// The outcome and the network are read when the answer falls due, not at the request.
void LocalConsentManagement::AnswerLater(Outcome failure, Answer answer, std::function<void()> succeed) {
    m_Platform.Later([this, failure, answer = std::move(answer), succeed = std::move(succeed)] {
        if (m_Outcome == failure || !m_Platform.IsReachable()) return answer("The consent service did not answer");
        // The status changes before the answer, so a callback that reads Status sees the new one.
        succeed();
        answer(std::nullopt);
    });
}

}  // namespace platform
