#pragma once

#include <string>

#include "platform/device/startup_error.h"

namespace platform {

/// What settings.json in the data folder says: the keys of this installation and the hosts it may talk to. The keys
/// and secrets are never logged, shown or put into a message.
struct Settings {
    /// Missing or unusable keys are drawn at random and written back, and unusable settings put back to their defaults;
    /// a damaged file is first set aside as settings.json.damaged. With a save, the keys that encrypt it cannot be
    /// replaced without losing it: when one of those is missing or unusable, this throws StartupError and names the
    /// file to restore, touching nothing.
    static Settings Load(const std::string& path, bool hasSave);
    /// What the file says as it stands, for the tools beside the game, which never write to a file that the game set
    /// up: nothing is drawn or put right, and what is missing or unusable reads as empty. Throws StartupError when
    /// there is no such file, or it is not a JSON object.
    static Settings Peek(const std::string& path);
    /// The refusal of a start whose settings, at `path`, the save cannot be read with, in the words that Load uses.
    static StartupError Refusal(const std::string& path, const std::string& problem);

    std::string passPhrase1;
    std::string passPhrase2;
    /// 16 hexadecimal digits.
    std::string salt;
    std::string supportKey;

    /// The debug panel's daily code is derived from this; when empty, no code opens it.
    std::string debugSecret;
    /// Allows the game backend's server calls, which only the seeding tool makes.
    std::string backendServerKey;

    /// Scheme and host, such as "https://example.org". Requests to an empty one fail without leaving the device.
    std::string gameApiHost;
    std::string locationHost;
    std::string trackingConsentHost;

    /// Only the spreadsheet import tool reads these; the game never talks to the proxy. The token is the proxy's
    /// 14-character access key and goes to no host but an https one.
    std::string sheetProxyHost;
    std::string sheetProxyToken;
    /// Scheme and host of the spreadsheet service whose export links the proxy fetches.
    std::string sheetServiceAddress;

    /// Behave as on iOS rather than as on Android.
    bool iosPaths = false;
};

}  // namespace platform
