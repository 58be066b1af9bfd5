#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/device/http_client.h"

namespace Qelv {

/// An import that cannot go on. Its message is one line for the person running the import.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the import reads sheets and writes tables, from settings.json.
struct SheetSettings {
    std::string proxyHost;
    /// Never logged, shown or written anywhere else.
    std::string proxyToken;
    std::string serviceAddress;
    /// The folder of the configuration files, which the import rewrites.
    std::string assetsDir;
    long timeoutSeconds = 30;
};

/// The configuration file that an import changes: its name for the log, its path below the assets folder, and its
/// text as the import leaves it.
struct ConfigAsset {
    std::string name;
    std::string path;
    std::string text;
    /// Throws JsonError for a text that the game would refuse; empty when the import cannot tell.
    std::function<void(const std::string& text)> check = {};
    /// The file's other tables that follow from the imported one, worked out afresh before the check, so that the file
    /// is written once and whole; empty when nothing follows from it.
    std::function<std::string(const std::string& text)> derive = {};
    /// Read from the assets folder at the first import into it.
    bool isRead = false;
    bool isDirty = false;
};

/// The request and the saving that the import tools share.
class EditorToolHelper {
public:
    /// While one lives the import runs, which is only ever inside the import tool. Without one every entry point of
    /// the import logs that it runs at edit time, and nothing is fetched or written.
    class EditTime {
    public:
        explicit EditTime(SheetSettings settings);
        ~EditTime();
        EditTime(const EditTime&) = delete;
        EditTime& operator=(const EditTime&) = delete;
    };

    /// The proxy request for a sheet's link, not sent yet.
    struct WebRequest {
        std::string method;
        std::string url;
        std::string contentType;
        std::string body;
    };

    static constexpr const char* kEditTimeOnly =
        "The spreadsheet import runs at edit time, in the sheet import tool, and never in the game";

    static bool IsEditor();
    /// Throws SheetError outside the import tool.
    static const SheetSettings& Settings();

    /// Throws SheetError outside the import tool, for a missing setting, and for a proxy host that the token may
    /// not go to: only https, or http on this machine.
    static WebRequest GetWebRequestCsvFromAuthUrl(const std::string& url);
    /// Sends it and waits for the answer, at most the timeout of the settings. It follows no redirect.
    static platform::HttpReply Send(const WebRequest& request);

    /// Reads the file the first time. Throws SheetError when it is missing.
    static void Open(ConfigAsset& configAsset);
    /// Writes a changed asset in place of its file, whole or not at all. Does nothing outside the import tool or
    /// for an asset that is unchanged. Throws SheetError when the file cannot be written.
    static void SetDirtyAndSave(ConfigAsset& configAsset);
};

}  // namespace Qelv
