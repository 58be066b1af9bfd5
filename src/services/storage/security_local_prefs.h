#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qelv {

/// The format of saved data. An entry's name is the MD5 of its key and a salt; its value is the text followed by the
/// text's MD5, under AES-256-CBC, as Base64. The keys derive from the settings. The vector is fixed and the hash is
/// weak: this keeps a save from casual editing and no more, and existing saves depend on both.
/// An entry that is empty reads as absent. Each write keeps the entry it replaces under the key with ".lastgood"
/// added, so that one which fails its check can be put back from that copy; the damaged text is kept under the key with
/// ".unreadable" added. With no good copy either, the key reads as absent. StorageNotices hears of both.
class SecurityLocalPrefs {
public:
    static std::string MakeHash(const std::string& original);
    static std::string EncryptBytes(const std::string& bytesToBeEncrypted);
    static std::optional<std::string> DecryptBytes(const std::string& bytesToBeDecrypted);
    /// To and from Base64.
    static std::string Encrypt(const std::string& input);
    static std::optional<std::string> Decrypt(const std::string& input);

    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    /// Keeps seven significant digits.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// The plain store's entries too.
    static void DeleteAll();
    /// Only the encrypted entries, and not those under these keys.
    static void DeleteAllBut(const std::vector<std::string>& keptKeys);
    static void Save();

    /// The text of the copy kept before the latest write, when it passes its check.
    static std::optional<std::string> LastGoodCopy(const std::string& key);
    /// Puts the last good copy back in place of the entry; false when there is none.
    static bool RestoreLastGoodCopy(const std::string& key);
    /// Turns a value into the text of its entry. A copy of the keys, so that it may run on any thread.
    struct Encoder {
        std::string keys, iv;
        std::string operator()(const std::string& value) const;
    };
    static Encoder MakeEncoder();
    /// Writes an entry made by an Encoder, as SetString would have.
    static void SetEncoded(const std::string& key, std::string stored);

    /// The name of the key's entry in the device store.
    static std::string EntryName(const std::string& key);
    /// Whether the keys of the settings open the save: one of these records, or its last good copy, is found under
    /// them and some entry passes its check, or the save holds nothing encrypted. Keys that are well formed but not
    /// the save's find none of the records, or fail every check, as no damage short of the whole file does.
    static bool KeysOpenTheSave(const std::vector<std::string>& records);

private:
    static std::optional<std::string> Verify(const std::string& stored);
    static void SetSecurityValue(const std::string& key, const std::string& value);
    static std::string GetSecurityValue(const std::string& key);
    static std::string Recover(const std::string& key, const std::string& damaged);
};

}  // namespace Qelv
