#pragma once

#include <string>

namespace Qelv {

/// What support is told about the player. The three records are their JSON texts.
struct SupportReport {
    std::string advertisingId;
    std::string playerData;
    std::string serviceData;
    std::string gameData;
};

/// Writes log.txt, with the log and the enciphered records, and prepares a mail to `address` that carries it. The mail
/// is prepared even when the file cannot be written. False when there is no mail either.
bool SendSupportMail(const std::string& address, const SupportReport& report);

}  // namespace Qelv
