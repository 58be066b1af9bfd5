/*
 * Sends HTTP requests through libcurl's multi interface without blocking the caller. A request
 * becomes a transfer that shares a reply object with its caller; repeated calls of `Update` move
 * the transfers along, fill in the replies and drop the finished ones. Replies are marked done
 * only there, refused requests included, so callers handle all outcomes the same way. The
 * connections are made before the first transfer, and each transfer needs them until it is
 * destroyed.
 */
#include "platform/device/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/system_library.h"

namespace platform {
namespace {

constexpr size_t kLargestBody = 32 << 20;

// Returning less than `count` makes libcurl abort the transfer with a write error, so a body over
// 32 MiB ends as a failed reply.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// The transfer library's calls that the game makes, the one place that names them. The library brings a few dozen
/// others with it (protocols, encryption, name lookup), so it is opened beside the start rather than before `main`.
struct CurlCalls {
    explicit CurlCalls(const engine::SystemLibrary& library) {
        library.Find(GlobalInit, "curl_global_init");
        library.Find(GlobalCleanup, "curl_global_cleanup");
        library.Find(MultiInit, "curl_multi_init");
        library.Find(MultiCleanup, "curl_multi_cleanup");
        library.Find(MultiAddHandle, "curl_multi_add_handle");
        library.Find(MultiRemoveHandle, "curl_multi_remove_handle");
        library.Find(MultiPerform, "curl_multi_perform");
        library.Find(MultiPoll, "curl_multi_poll");
        library.Find(MultiInfoRead, "curl_multi_info_read");
        library.Find(EasyInit, "curl_easy_init");
        library.Find(EasyCleanup, "curl_easy_cleanup");
        library.Find(EasySetopt, "curl_easy_setopt");
        library.Find(EasyGetinfo, "curl_easy_getinfo");
        library.Find(EasyStrerror, "curl_easy_strerror");
        library.Find(SlistAppend, "curl_slist_append");
        library.Find(SlistFreeAll, "curl_slist_free_all");
    }

    // `decltype` takes the signature from curl's header without using the function, so these
    // fields create no link dependency.
    decltype(&::curl_global_init) GlobalInit;
    decltype(&::curl_global_cleanup) GlobalCleanup;
    decltype(&::curl_multi_init) MultiInit;
    decltype(&::curl_multi_cleanup) MultiCleanup;
    decltype(&::curl_multi_add_handle) MultiAddHandle;
    decltype(&::curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&::curl_multi_perform) MultiPerform;
    decltype(&::curl_multi_poll) MultiPoll;
    decltype(&::curl_multi_info_read) MultiInfoRead;
    decltype(&::curl_easy_init) EasyInit;
    decltype(&::curl_easy_cleanup) EasyCleanup;
    decltype(&::curl_easy_setopt) EasySetopt;
    decltype(&::curl_easy_getinfo) EasyGetinfo;
    decltype(&::curl_easy_strerror) EasyStrerror;
    decltype(&::curl_slist_append) SlistAppend;
    decltype(&::curl_slist_free_all) SlistFreeAll;
};

engine::LibraryCalls<CurlCalls>& CurlLibrary() {
    // Built at the first call, and only once even if several threads arrive together.
    static engine::LibraryCalls<CurlCalls> library("libcurl.so.4");
    return library;
}

const CurlCalls& Curl() {
    return CurlLibrary().Get();
}

}  // namespace

void HttpClient::LoadLibraryAhead() {
    CurlLibrary().LoadAhead();
}

void HttpClient::CheckLibrary() {
    CurlLibrary().Get();
}

/// Made at the first request: most runs send none, and setting it up takes time.
struct HttpClient::Connections {
    Connections() {
        if (Curl().GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = Curl().MultiInit();
        if (!multi) throw std::runtime_error("Cannot start the HTTP client");
    }
    // The multi handle goes before the global state it relies on. A transfer's destructor still
    // uses `multi`, so the transfers must be gone by now.
    ~Connections() {
        Curl().MultiCleanup(multi);
        Curl().GlobalCleanup();
    }

    CURLM* multi = nullptr;
};

// One request under way. It owns the easy handle and the header list, and its share in the reply
// keeps the body's buffer alive even if the caller lets go.
struct HttpClient::Transfer {
    Transfer(CURLM* multi, const std::string& url, long timeoutSeconds, bool followRedirects) : multi(multi) {
        // The handle and the reply come from the member initialisers below, which run before this
        // body.
        if (!easy) throw std::runtime_error("Cannot start an HTTP request");
        Curl().EasySetopt(easy, CURLOPT_URL, url.c_str());
        Curl().EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().EasySetopt(easy, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
        Curl().EasySetopt(easy, CURLOPT_MAXREDIRS, 8L);
        Curl().EasySetopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        // Keeps libcurl from using signals for its timeouts, which doesn't go well with several
        // threads.
        Curl().EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().EasySetopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        Curl().EasySetopt(easy, CURLOPT_WRITEDATA, &reply->body);
    }

    // The order matters: the easy handle leaves the multi handle before it is freed, and the
    // header list, which libcurl doesn't copy, is freed last.
    ~Transfer() {
        Curl().MultiRemoveHandle(multi, easy);
        Curl().EasyCleanup(easy);
        Curl().SlistFreeAll(headers);
    }

    void SetBody(const char* contentType, const std::string& body) {
        headers = Curl().SlistAppend(headers, fmt::format("Content-Type: {}", contentType).c_str());
        Curl().EasySetopt(easy, CURLOPT_HTTPHEADER, headers);
        // Has to come before the next option, which copies the body at once. Without a size it
        // would stop at the first zero byte.
        Curl().EasySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        Curl().EasySetopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    // A transport error takes precedence over the status. When no response arrived the status
    // stays 0, and a reply of 400 or more counts as an error though its body is kept.
    void Finish(CURLcode result) {
        long status = 0;
        Curl().EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply->error = Curl().EasyStrerror(result);
        } else if (status >= 400) {
            reply->error = fmt::format("HTTP status {}", status);
        }
        reply->isDone = true;
    }

    CURLM* multi;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
    CURL* easy = Curl().EasyInit();
    curl_slist* headers = nullptr;
};

HttpClient::HttpClient(bool waitForReplies) : m_WaitForReplies(waitForReplies) {}
HttpClient::~HttpClient() = default;

HttpClient::Reply HttpClient::Get(const std::string& url) {
    return Send(url, nullptr, {});
}

HttpClient::Reply HttpClient::PostForm(const std::string& url, const Form& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields "a b" = "1" and "c" = "x&y" become "a+b=1&c=x%26y"; escaping first keeps the
        // separators unambiguous.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Send(url, "application/x-www-form-urlencoded", body);
}

HttpClient::Reply HttpClient::PostJson(const std::string& url, const std::string& json) {
    return Send(url, "application/json", json);
}

HttpClient::Reply HttpClient::Send(const std::string& url, const char* contentType, const std::string& body) {
    // A refused request never touches libcurl. Its reply already carries the error but is not done
    // until the next `Update`.
    if (m_Offline || !IsWebUrl(url)) {
        const HttpReply refusal{.error = m_Offline ? "No network" : "Not an http or https address: " + url};
        return m_Refused.emplace_back(std::make_shared<HttpReply>(refusal));
    }
    if (!m_Connections) m_Connections = std::make_unique<Connections>();
    auto transfer = std::make_unique<Transfer>(m_Connections->multi, url, m_TimeoutSeconds, m_FollowRedirects);
    if (contentType) transfer->SetBody(contentType, body);
    if (Curl().MultiAddHandle(m_Connections->multi, transfer->easy) != CURLM_OK) {
        throw std::runtime_error("Cannot start an HTTP request");
    }
    // The list keeps the transfer alive while libcurl works on it; the caller gets only the reply.
    return m_Transfers.emplace_back(std::move(transfer))->reply;
}

void HttpClient::Update() {
    for (const auto& reply : std::exchange(m_Refused, {})) reply->isDone = true;
    // Returning here also covers the time before the first request, when there are no connections
    // to use.
    if (m_Transfers.empty()) return;

    int running = 0;
    // Normally this does one step and returns. When set to wait, it repeats until nothing is
    // running, sleeping up to 100 ms at a time for network activity.
    while (Curl().MultiPerform(m_Connections->multi, &running) == CURLM_OK && running > 0 && m_WaitForReplies) {
        Curl().MultiPoll(m_Connections->multi, nullptr, 0, 100, nullptr);
    }
    CollectFinished();
}

void HttpClient::CollectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = Curl().MultiInfoRead(m_Connections->multi, &remaining)) {
        for (const auto& transfer : m_Transfers) {
            if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle) {
                transfer->Finish(message->data.result);
            }
        }
    }
    // Done after all messages are read, because destroying a transfer removes its handle, and that
    // invalidates messages still pending for it.
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->reply->isDone; });
}

bool IsWebUrl(std::string_view url) {
    const size_t hostAt = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : url.size();
    // Taking the character as unsigned lets bytes above 127 pass; as negative values they would
    // count as control characters.
    const auto isPlain = [](unsigned char c) { return c > ' ' && c != 127 && c != '"' && c != '`' && c != '\\'; };
    return hostAt < url.size() && url[hostAt] != '/' && std::ranges::all_of(url, isPlain);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Spelled out as ranges, so the result doesn't depend on the locale.
        const bool isLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isLetterOrDigit || std::string_view("-_.~").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps a byte above 127 at two digits: the UTF-8 bytes of "é" become
            // "%C3%A9". The plus for a space is the form encoding's rule, not that of a URL path.
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace platform
