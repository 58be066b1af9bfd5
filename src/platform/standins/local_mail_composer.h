#pragma once

#include "platform/device/mail_composer.h"

namespace platform {

class Platform;

/// Writes the draft to support_mail.eml in the data folder, where any mail program can open and send it.
class LocalMailComposer final : public IMailComposer {
public:
    explicit LocalMailComposer(Platform& platform) : m_Platform(platform) {}
    bool Compose(const MailDraft& draft) override;

private:
    Platform& m_Platform;
};

}  // namespace platform
