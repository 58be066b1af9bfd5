/*
 * Checks the three preference modules, plain, secure and editor, which lie on one device store yet
 * do not see each other's entries. It pins down the encrypted form of a known entry, then damages
 * it in many ways, and goes on to numbers, flags and whole records. The general rule is that a
 * value that cannot be read gives the caller's default instead of an error.
 */
#include "platform/device/preference_store.h"
#include "platform/platform_test.h"
#include "services/storage/json_serializer_module.h"
#include "services/storage/local_prefs_module.h"
#include "services/storage/secure_local_prefs_module.h"
#include "services/storage/security_local_prefs.h"

namespace Qelv {
namespace {

struct Wallet {
    int gold = 10;
    std::vector<int> days;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, gold, days); }
};

class StorageTest : public platform::PlatformTest {
protected:
    // Fixed phrases and a fixed salt make the encrypted names and values repeatable; the two
    // constants below hold for these settings alone.
    StorageTest() {
        Restart(
            R"({"passPhrase1": "00112233445566778899aabbccddeeff", "passPhrase2": "ffeeddccbbaa99887766554433221100",
                    "salt": "0102030405060708"})");
    }

    // The stored name of PlayerData and, next, the stored form of the text abc. If either stops
    // matching, players' existing saves can no longer be read.
    const std::string entry = "d11a706687d759462e53ae900f695f41";
    const std::string abc = "GViD6aJ+qzNeav/UmqpB1LDe8l/kPB+B0OnHKKqOY032YI1bZektOBvV1gbCl0V0";
    JsonSerializerModule json;
    LocalPrefsModule plain{json};
    SecureLocalPrefsModule secure{json};
    EditorSecurePrefsModule editor{json};
};

TEST_F(StorageTest, TheStoredFormIsTheOneThatExistingSavesHave) {
    secure.SetString("PlayerData", "abc");
    secure.Save();
    // Restarting after the save shows that the values come from what was stored, not from memory.
    Restart();
    // Beside it, its last good copy, which is the same while it has been written once.
    EXPECT_THAT(device->Prefs().Entries(), testing::SizeIs(2));
    EXPECT_EQ(device->Prefs().GetString(entry), abc);
    EXPECT_EQ(device->Prefs().GetString(SecurityLocalPrefs::EntryName("PlayerData.lastgood")), abc);
    EXPECT_EQ(secure.GetString("PlayerData", "none"), "abc");
    EXPECT_FALSE(secure.HasKey("playerdata") || plain.HasKey("PlayerData") || editor.HasKey("PlayerData"));
}

TEST_F(StorageTest, ADamagedEntryReadsAsAbsent) {
    // Both cuts fall on a multiple of four characters, so what is left is still valid Base64 and
    // has to be refused for its content. The last text is encrypted properly but lacks the form of
    // a stored entry.
    std::vector<std::string> damaged = {abc.substr(4), abc.substr(0, 44), "not Base64",
                                        SecurityLocalPrefs::Encrypt("abc")};
    // Changes each of the 64 characters in turn. An A becomes B and anything else becomes A, so
    // every copy really differs.
    for (size_t at = 0; at < abc.size(); ++at) damaged.emplace_back(abc)[at] = abc[at] == 'A' ? 'B' : 'A';
    for (const std::string& text : damaged) {
        device->Prefs().SetString(entry, text);
        EXPECT_EQ(secure.GetString("PlayerData", "none"), "none") << text;
        EXPECT_FALSE(secure.HasKey("PlayerData")) << text;
    }
}

TEST_F(StorageTest, NumbersAndFlags) {
    for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure, &editor}) {
        EXPECT_TRUE(store->GetBool("flag", true));
        // Just a number above zero counts as true, so -1 is false, and a stored value wins over
        // the fallback.
        for (const auto& [stored, fallback, expected] :
             {std::tuple{5, false, true}, {0, true, false}, {-1, false, false}}) {
            store->SetInt("flag", stored);
            EXPECT_EQ(store->GetBool("flag", fallback), expected);
        }
        // Digits followed by other text are no number: the fallback 3 comes back, not 12.
        store->SetString("word", "12x");
        EXPECT_EQ(store->GetInt("word", 3), 3);
        // The plain module keeps the float exactly, the other two keep seven significant digits.
        store->SetFloat("float", 1.23456789e10f);
        EXPECT_EQ(store->GetFloat("float", 0), store == &plain ? 1.23456789e10f : 1.234568e10f);
    }
    // Too large for a double to hold exactly, so the final 1 would be lost on a detour through
    // floating point. Read as an int it gives the fallback instead of a cut-off number.
    SecurityLocalPrefs::SetLong("ticks", 639087516000000001);
    EXPECT_EQ(SecurityLocalPrefs::GetLong("ticks", 0), 639087516000000001);
    EXPECT_EQ(secure.GetInt("ticks", 3), 3);
}

TEST_F(StorageTest, AClearedRecordReadsAsTheDefaultWithoutComplaint) {
    secure.SetObject("Wallet", Wallet{25, {1}});
    EXPECT_EQ(secure.GetObject("Wallet", Wallet{}).gold, 25);
    for (const char* cleared : {"", "\"\"", "null"}) {
        secure.SetString("Wallet", cleared);
        // The 7 differs from the stored 25 and from the type's own 10, so it can only come from
        // the argument.
        EXPECT_EQ(secure.GetObject("Wallet", std::make_shared<Wallet>(Wallet{7}))->gold, 7) << cleared;
    }
    EXPECT_FALSE(secure.HasKey("Wallet.unreadable"));
}

TEST_F(StorageTest, ARecordOfAnotherShapeIsKeptAsideAndStartsAfresh) {
    // The gold is readable and the days are not. The whole record falls back, giving 10 and not
    // 99, so no half-read record reaches the game.
    const std::string halfGood = R"({"gold": 99, "days": "many"})";
    for (const std::string& text : {halfGood, halfGood, std::string("{cut")}) {
        secure.SetString("Wallet", text);
        EXPECT_EQ(secure.GetObject("Wallet", Wallet{}).gold, 10);
    }
    // The same bad text is kept once though it was read twice, and a different one gets the next
    // number. The complaint is logged each time, three times in all.
    EXPECT_EQ(secure.GetString("Wallet.unreadable", ""), halfGood);
    EXPECT_EQ(secure.GetString("Wallet.unreadable2", ""), "{cut");
    EXPECT_EQ(LinesWith("The record Wallet cannot be read"), 3);
}

}  // namespace
}  // namespace Qelv
