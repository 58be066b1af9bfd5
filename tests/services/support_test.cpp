/*
 * Covers what the game does for support and reviews: the log buffer, the mail with its encrypted
 * records, the review request and the advertising id. The mail test goes the whole way, from a
 * captured warning through the log file to the attachment. Scripted device answers decide whether
 * the review and id requests fail.
 */
#include "core/utils/log_buffer.h"
#include "platform/device/crypto.h"
#include "platform/device/settings.h"
#include "platform/platform_test.h"
#include "services/support/device_helpers.h"
#include "services/support/review_flow.h"
#include "services/support/support_mail.h"

namespace Qelv {
namespace {

using namespace testing;
namespace crypto = platform::crypto;
using SupportTest = platform::PlatformTest;

TEST_F(SupportTest, TheMailCarriesTheLogAndRecordsThatOnlyTheKeyOpens) {
    // Has to come before the warning, since what is logged earlier would be missing from the mail.
    SaveLog::CaptureEngineLog();
    engine::Log::Warning("Low on \"gold\"");
    // The address carries a line break with a second header, which must not reach the mail as a
    // header of its own.
    SendSupportMail("help@example.org\nBcc: spy@example.org", {"", R"({"gold":5})", "{}", "{}"});

    const std::string file = FileText("log.txt");
    const std::string head = R"(IDFA:

Log:
[{"condition":"Low on \"gold\"","stackTrace":"","type":2,"dateTime":"2026-03-10 15:00:00"}]

PlayerData:
2)";
    ASSERT_THAT(file, AllOf(StartsWith(head), HasSubstr("\n\nGameData:\n2")));
    // Each encrypted record has a 2 before its Base64 text. The head ends with that 2, so the cut
    // starts at the first character to decode.
    const std::string player = file.substr(head.size(), file.find("\n\nServiceData:\n2") - head.size());
    const std::string& key = device->Settings().supportKey;
    EXPECT_EQ(crypto::DecryptAesEcb(key, crypto::FromBase64(player).value()), R"({"gold":5})");
    EXPECT_EQ(LinesWith(key), 0);
    // 57 bytes make 76 Base64 characters, one full line of a mail attachment, so the piece can be
    // found without a break in it.
    EXPECT_THAT(FileText("support_mail.eml"),
                AllOf(StartsWith("To: help@example.org"), HasSubstr("Subject: Tarnwick Shelves Android Support\n"),
                      HasSubstr(crypto::ToBase64(file.substr(0, 57))), Not(HasSubstr("\nBcc"))));
}

TEST_F(SupportTest, TheMailIsPreparedEvenWithoutItsLogFile) {
    // A folder of that name makes writing the file fail.
    std::filesystem::create_directory(folder.File("log.txt"));
    SendSupportMail("help@example.org", {});
    EXPECT_EQ(LinesWith("Log file is in use"), 1);
    EXPECT_THAT(FileText("support_mail.eml"), HasSubstr("Hello, "));
}

TEST_F(SupportTest, TheLogBufferKeepsTheNewestMessages) {
    // Two more than fit, so the messages 0 and 1 drop out and 2 is the oldest left.
    for (size_t i = 0; i < SaveLog::kCapacity + 2; ++i) SaveLog::AddLog(std::to_string(i), "", SaveLog::kLog, "");
    EXPECT_EQ(SaveLog::GetLog().size(), SaveLog::kCapacity);
    EXPECT_EQ(SaveLog::GetLog().front().condition, "2");
}

TEST_F(SupportTest, AReviewIsLaunchedOnlyWithTheStoresPermit) {
    // The log is not emptied between rounds, so the outcome that launches has to come last for the
    // counts to hold.
    for (const auto& [outcome, launches] : {std::pair{"fail-request", 0}, {"fail-launch", 0}, {"ok", 1}}) {
        device->Script("review", outcome);
        ReviewFlow review;
        review.RequestInfo();
        // The answer to the request has not arrived before a frame has passed, so this call
        // launches nothing; the later one may.
        EXPECT_TRUE(review.RateUs()) << "too early to launch anything";
        Frames();
        review.RateUs();
        Frames();
        EXPECT_EQ(LinesWith("Review flow launched"), launches);
    }
    EXPECT_EQ(LinesWith("request review info error:"), 1);
    EXPECT_EQ(LinesWith("launch review error:"), 1);
}

TEST_F(SupportTest, TheAdvertisingIdIsTriedAgainAfterAFailureAndThenStays) {
    std::string id;
    device->Script("advertising-id", "fail");
    DeviceHelpers::RequestUserIdfa(id);
    // A failed request leaves the text empty and is not remembered as the answer, so the next one
    // asks again.
    EXPECT_EQ(id, "");
    device->Script("advertising-id", "ok");
    DeviceHelpers::RequestUserIdfa(id);
    // The length of a UUID written out: 32 digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);

    std::string again;
    DeviceHelpers::RequestUserIdfa(again);
    EXPECT_EQ(again, id);
}

}  // namespace
}  // namespace Qelv
