/*
 * Gives a StoreLedger files that are sound, cut off or contradictory, and tells by the receipt and
 * the .damaged file whether each was accepted or moved aside.
 */
#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "platform/scratch_folder.h"
#include "platform/standins/store/store_ledger.h"

namespace platform {
namespace {

using namespace testing;

TEST(StoreLedger, AFileThatParsesButHoldsWhatNoLedgerCanIsMovedAsideLikeOneThatDoesNot) {
    const ScratchFolder folder;
    const std::string path = folder.File("store.json");
    const auto entry = [](const char* id, const char* product, bool consumable, bool confirmed) {
        return fmt::format(R"({{"transactionId":"{}","productId":"{}","isConsumable":{},"isConfirmed":{}}})", id,
                           product, consumable, confirmed);
    };
    const std::string sound = entry("test-1-1", "noads", false, true);
    // The flag says whether the ledger accepts the text. Refused are cut-off JSON, a negative sale
    // count, one transaction listed twice, an empty transaction id and a consumable marked as
    // confirmed.
    const std::pair<std::string, bool> cases[] = {
        {fmt::format(R"({{"sales":1,"purchases":[{}]}})", sound), true},
        {R"({"sales":1,"purchases":[)", false},
        {fmt::format(R"({{"sales":-1,"purchases":[{}]}})", sound), false},
        {fmt::format(R"({{"sales":2,"purchases":[{},{}]}})", sound, sound), false},
        {fmt::format(R"({{"sales":1,"purchases":[{}]}})", entry("", "noads", false, true)), false},
        {fmt::format(R"({{"sales":1,"purchases":[{}]}})", entry("test-1-1", "gold", true, true)), false},
    };
    for (const auto& [text, isSound] : cases) {
        SCOPED_TRACE(text);
        // A file set aside by the previous case would otherwise count for this one.
        std::filesystem::remove(path + ".damaged");
        WriteFile(path, text);
        const StoreLedger ledger(path, Durability::Cached);
        // Both checks hang on the one flag: a sound file gives the receipt and leaves no .damaged
        // file, the others do the reverse.
        EXPECT_EQ(ledger.HasReceipt("noads"), isSound);
        EXPECT_EQ(ReadFile(path + ".damaged").has_value(), !isSound);
    }
}

}  // namespace
}  // namespace platform
