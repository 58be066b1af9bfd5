/*
 * Prepares a mail as a file in the data folder instead of sending it. Message writes the headers,
 * then the body and each attachment as sections between boundary lines, and Compose stores the
 * result and logs where it is.
 */
#include "platform/standins/local_mail_composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr const char* kBoundary = "=_next_section";

/// A line break in a value would start a header of its own.
std::string Header(const char* name, std::string value) {
    std::ranges::replace_if(
        value, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return fmt::format("{}: {}\n", name, value);
}

std::string Section(const std::string& headers, const std::string& content) {
    // The headers bring their own line ends, so the break after them forms the blank line that
    // separates headers from content, also when there are none.
    return fmt::format("--{}\nContent-Type: text/plain; charset=utf-8\n{}\n{}\n", kBoundary, headers, content);
}

std::string Attachment(const std::string& path) {
    // 57 bytes make 76 base64 characters, the longest line MIME allows. As a multiple of 3, it
    // leaves padding to the last line only: 100 bytes give lines of 76 and 60 characters.
    constexpr size_t kBytesPerLine = 57;
    const auto content = std::filesystem::is_regular_file(path) ? ReadFile(path) : std::nullopt;
    // A missing or unreadable file is left out and the mail is still made.
    if (!content) return {};
    std::string lines;
    for (size_t at = 0; at < content->size(); at += kBytesPerLine) {
        lines += crypto::ToBase64(content->substr(at, kBytesPerLine)) + "\n";
    }
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path serves as the name.
    const std::string disposition = fmt::format("attachment; filename=\"{}\"", path.substr(path.rfind('/') + 1));
    return Section(Header("Content-Disposition", disposition) + Header("Content-Transfer-Encoding", "base64"), lines);
}

std::string Message(const MailDraft& draft) {
    // X-Unsent asks mail programs that know it to open the file as a draft. The last line break
    // ends the header block.
    std::string message = Header("To", draft.recipient) + Header("Subject", draft.subject) + Header("X-Unsent", "1") +
                          Header("MIME-Version", "1.0") +
                          Header("Content-Type", fmt::format("multipart/mixed; boundary=\"{}\"", kBoundary)) + "\n";
    message += Section({}, draft.body);
    for (const std::string& path : draft.attachments) message += Attachment(path);
    return message + fmt::format("--{}--\n", kBoundary);
}

}  // namespace

bool LocalMailComposer::Compose(const MailDraft& draft) {
    const std::string path = m_Platform.Folder().File("support_mail.eml");
    try {
        WriteFile(path, Message(draft));
        engine::Log::Warning(fmt::format("{}: the mail is ready to send in {}", draft.chooserTitle, path));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Could not prepare the mail: {}", error.what()));
        return false;
    }
}

}  // namespace platform
