/*
 * Writes the support file and hands a mail with that file to the device's composer.
 * SendSupportMail has the file written first, because the composer is given only its path; the
 * three records pass through Encipher on the way into it.
 */
#include "services/support/support_mail.h"

#include <fmt/format.h>

#include "core/utils/log_buffer.h"
#include "engine/base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/device/mail_composer.h"
#include "platform/device/settings.h"
#include "platform/platform.h"

namespace Qelv {

namespace {

using engine::Log;
using platform::Platform;

/// The form that support's reader expects: a version digit, then ECB.
std::string Encipher(const std::string& json) {
    namespace crypto = platform::crypto;
    // The digit stands in front of the Base64 text and is not part of it, so a reader must take it
    // off before decoding.
    return "2" + crypto::ToBase64(crypto::EncryptAesEcb(Platform::Current().Settings().supportKey, json));
}

// The try covers the whole body, so a failure while enciphering ends in the same warning as one
// while writing, and the caller goes on to the mail.
void SaveLogToFile(const std::string& path, const SupportReport& report) try {
    // Taken first, so what the Info lines below log is not in this text.
    const std::string log = SaveLog::ToJson();
    const std::string service = Encipher(report.serviceData);
    const std::string player = Encipher(report.playerData);
    const std::string game = Encipher(report.gameData);
    Log::Info("serviceDataEncrypt:\n" + service);
    Log::Info("playerDataEncrypt:\n" + player);
    Log::Info("gameDataEncrypt:\n" + game);
    platform::WriteFile(path, fmt::format("IDFA:{}\n\nLog:\n{}\n\nPlayerData:\n{}\n\nServiceData:\n{}\n\nGameData:\n{}",
                                          report.advertisingId, log, player, service, game));
} catch (const std::exception&) {
    Log::Warning("Log file is in use");
}

}  // namespace

bool SendSupportMail(const std::string& address, const SupportReport& report) {
    Platform& device = Platform::Current();
    const std::string logPath = device.Folder().File("log.txt");
    SaveLogToFile(logPath, report);

    const std::string body = fmt::format("{} version: {}\n\nHello, \n", Platform::ProductName(), Platform::Version());
    Log::Info("message SendEmail: " + body);
    return device.Mail().Compose(
        {.recipient = address,
         .subject = Platform::ProductName() + (device.IsIos() ? " IOS Support" : " Android Support"),
         .body = body,
         .attachments = {logPath},
         .chooserTitle = "Support"});
}

}  // namespace Qelv
