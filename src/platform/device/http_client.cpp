#include "platform/device/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr size_t kLargestBody = 32 << 20;

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

/// Made at the first request: most runs send none, and setting it up takes time.
struct HttpClient::Connections {
    Connections() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        if (!multi) throw std::runtime_error("Cannot start the HTTP client");
    }
    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

struct HttpClient::Transfer {
    Transfer(CURLM* multi, const std::string& url, long timeoutSeconds, bool followRedirects) : multi(multi) {
        if (!easy) throw std::runtime_error("Cannot start an HTTP request");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply->body);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void SetBody(const char* contentType, const std::string& body) {
        headers = curl_slist_append(headers, fmt::format("Content-Type: {}", contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply->error = curl_easy_strerror(result);
        } else if (status >= 400) {
            reply->error = fmt::format("HTTP status {}", status);
        }
        reply->isDone = true;
    }

    CURLM* multi;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
    CURL* easy = curl_easy_init();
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
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Send(url, "application/x-www-form-urlencoded", body);
}

HttpClient::Reply HttpClient::PostJson(const std::string& url, const std::string& json) {
    return Send(url, "application/json", json);
}

HttpClient::Reply HttpClient::Send(const std::string& url, const char* contentType, const std::string& body) {
    if (m_Offline || !IsWebUrl(url)) {
        const HttpReply refusal{.error = m_Offline ? "No network" : "Not an http or https address: " + url};
        return m_Refused.emplace_back(std::make_shared<HttpReply>(refusal));
    }
    if (!m_Connections) m_Connections = std::make_unique<Connections>();
    auto transfer = std::make_unique<Transfer>(m_Connections->multi, url, m_TimeoutSeconds, m_FollowRedirects);
    if (contentType) transfer->SetBody(contentType, body);
    if (curl_multi_add_handle(m_Connections->multi, transfer->easy) != CURLM_OK) {
        throw std::runtime_error("Cannot start an HTTP request");
    }
    return m_Transfers.emplace_back(std::move(transfer))->reply;
}

void HttpClient::Update() {
    for (const auto& reply : std::exchange(m_Refused, {})) reply->isDone = true;
    if (m_Transfers.empty()) return;

    int running = 0;
    while (curl_multi_perform(m_Connections->multi, &running) == CURLM_OK && running > 0 && m_WaitForReplies) {
        curl_multi_poll(m_Connections->multi, nullptr, 0, 100, nullptr);
    }
    CollectFinished();
}

void HttpClient::CollectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Connections->multi, &remaining)) {
        for (const auto& transfer : m_Transfers) {
            if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle) {
                transfer->Finish(message->data.result);
            }
        }
    }
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->reply->isDone; });
}

bool IsWebUrl(std::string_view url) {
    const size_t hostAt = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : url.size();
    const auto isPlain = [](unsigned char c) { return c > ' ' && c != 127 && c != '"' && c != '`' && c != '\\'; };
    return hostAt < url.size() && url[hostAt] != '/' && std::ranges::all_of(url, isPlain);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isLetterOrDigit || std::string_view("-_.~").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace platform
