/*
 * Builds and sends the request that fetches a sheet through a proxy, and reads and saves the
 * configuration files that an import changes. All of it hangs on one shared settings slot, which
 * is filled while an EditTime object lives and empty otherwise. An asset is opened first, changed
 * and marked dirty by the caller, and then saved.
 */
#include "services/sheets/editor_tool_helper.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "engine/records/json.h"
#include "platform/device/files.h"

namespace Qelv {
namespace {

constexpr size_t kTokenLength = 14;
constexpr const char* kProxyFunction = "/google-middle-man";

std::optional<SheetSettings>& Current() {
    // The import tool is not a run of the game, and the game never starts the edit time.
    static std::optional<SheetSettings> current;
    return current;
}

/// The token may only travel encrypted, except to a test server on this machine.
bool MayCarryToken(std::string_view host) {
    if (host.starts_with("https://")) return true;
    if (!host.starts_with("http://")) return false;
    host.remove_prefix(7);
    // Cuts the name before a port or path: "localhost:8080/x" gives "localhost". A bracketed
    // address is cut after its "]", because it contains colons itself. Without a "]", npos + 1
    // wraps to 0 and the name is empty, which matches nothing below.
    const std::string_view name = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find_first_of(":/"));
    const size_t nameEnd = name.size();
    // Needed for bracketed names, where any character could follow the "]": "[::1]x" is refused.
    // The size is compared first, so host[nameEnd] is not read past the end.
    const bool endsThere = nameEnd == host.size() || host[nameEnd] == ':' || host[nameEnd] == '/';
    return endsThere && (name == "127.0.0.1" || name == "localhost" || name == "[::1]");
}

std::string FullPath(const ConfigAsset& asset) {
    // The asset's path has to be relative, since joining an absolute one would drop the assets
    // folder.
    return (std::filesystem::path(EditorToolHelper::Settings().assetsDir) / asset.path).string();
}

}  // namespace

// Only one should live at a time: a second replaces the settings of the first, and the end of
// either clears them for both.
EditorToolHelper::EditTime::EditTime(SheetSettings settings) {
    Current() = std::move(settings);
}

EditorToolHelper::EditTime::~EditTime() {
    Current().reset();
}

bool EditorToolHelper::IsEditor() {
    return Current().has_value();
}

const SheetSettings& EditorToolHelper::Settings() {
    if (!Current()) throw SheetError(kEditTimeOnly);
    // The reference is good only while the EditTime object lives.
    return *Current();
}

EditorToolHelper::WebRequest EditorToolHelper::GetWebRequestCsvFromAuthUrl(const std::string& url) {
    const SheetSettings& settings = Settings();
    if (url.find("spreadsheets/d/") == std::string::npos) {
        throw SheetError(fmt::format("Not a spreadsheet link, without \"spreadsheets/d/\": {}", url));
    }
    // Stops at the first empty setting in this order, so several missing ones are reported one run
    // at a time.
    for (const auto& [name, value] : {std::pair{"sheetProxyHost", &settings.proxyHost},
                                      {"sheetProxyToken", &settings.proxyToken},
                                      {"sheetServiceAddress", &settings.serviceAddress}}) {
        if (value->empty()) throw SheetError(fmt::format("Set \"{}\" in settings.json first", name));
    }
    if (settings.proxyToken.size() != kTokenLength) {
        // Names the required length and not the token, because the person running the import sees
        // this message.
        throw SheetError(fmt::format("\"sheetProxyToken\" in settings.json must be {} characters", kTokenLength));
    }
    std::string host = settings.proxyHost;
    while (host.ends_with('/')) host.pop_back();
    if (!platform::IsWebUrl(host) || !MayCarryToken(host)) {
        throw SheetError("\"sheetProxyHost\" in settings.json must be an https address");
    }
    engine::JsonWriter body;
    body.BeginObject();
    body.Key("token");
    body.Text(settings.proxyToken);
    body.Key("sheetUrl");
    body.Text(url);
    body.Key("format");
    body.Text("jsonarray");
    body.EndObject();
    return {"POST", host + kProxyFunction, "application/json", body.Take()};
}

// Blocks the caller until the reply is done. The reply is returned as it came, so judging its
// status is up to the caller.
platform::HttpReply EditorToolHelper::Send(const WebRequest& request) {
    platform::HttpClient client(/*waitForReplies=*/true);
    client.SetTimeout(Settings().timeoutSeconds);
    // The body holds the token, and a redirect could carry it to a host that was not checked.
    client.SetFollowRedirects(false);
    const auto reply = client.PostJson(request.url, request.body);
    while (!reply->isDone) client.Update();
    return *reply;
}

void EditorToolHelper::Open(ConfigAsset& configAsset) {
    // A second import into the same file goes on from the text in memory; reading again would lose
    // changes that are not saved yet.
    if (configAsset.isRead) return;
    const auto text = platform::ReadFile(FullPath(configAsset));
    if (!text) throw SheetError(fmt::format("There is no {} in the assets folder", configAsset.path));
    configAsset.text = *text;
    // Set only after a successful read, so a failed attempt can be repeated.
    configAsset.isRead = true;
}

// Despite its name it does not mark the asset: the caller has to set isDirty first, or nothing is
// written.
void EditorToolHelper::SetDirtyAndSave(ConfigAsset& configAsset) {
    if (!IsEditor() || !configAsset.isDirty) return;
    const std::string path = FullPath(configAsset);
    try {
        // A file that already holds this text is left untouched. A missing file compares as
        // different and is written.
        if (platform::ReadFile(path) != configAsset.text) platform::WriteFile(path, configAsset.text);
    } catch (const std::exception& error) {
        throw SheetError(fmt::format("Cannot write {}: {}", configAsset.path, error.what()));
    }
    // Reached only when no write has failed, so after an error the asset stays dirty and can be
    // saved again.
    configAsset.isDirty = false;
}

}  // namespace Qelv
