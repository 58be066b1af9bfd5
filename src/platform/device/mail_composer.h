#pragma once

#include <string>
#include <vector>

namespace platform {

struct MailDraft {
    std::string recipient;
    std::string subject;
    std::string body;
    /// Paths; a file that is not there is left out.
    std::vector<std::string> attachments;
    std::string chooserTitle;
};

/// Hands a prepared mail to the player, who sends or discards it. The game never learns which.
class IMailComposer {
public:
    virtual ~IMailComposer() = default;
    /// False when the mail could not be prepared.
    virtual bool Compose(const MailDraft& draft) = 0;
};

}  // namespace platform
