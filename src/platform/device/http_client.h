#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Filled in when the request ends, never in the call that sent it. A routine waits for `isDone`.
struct HttpReply {
    bool Succeeded() const { return isDone && error.empty(); }

    bool isDone = false;
    /// Why it failed: a network error or an error status. Empty on success.
    std::string error;
    int status = 0;
    std::string body;
};

/// Requests over http and https that never hold up a frame. A request runs to its end whether or not anybody keeps
/// its reply.
class HttpClient {
public:
    using Reply = std::shared_ptr<const HttpReply>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// On virtual time an answer must not depend on how fast frames run, so `waitForReplies` makes Update finish
    /// every request.
    explicit HttpClient(bool waitForReplies = false);
    ~HttpClient();

    /// The transfer library is opened on a thread of its own from this call, as the start goes on; the first request
    /// waits for it.
    static void LoadLibraryAhead();
    /// Waits for the library; a FatalError naming it when the system has none, so that the start fails in one line.
    static void CheckLibrary();

    Reply Get(const std::string& url);
    Reply PostForm(const std::string& url, const Form& fields);
    Reply PostJson(const std::string& url, const std::string& json);

    /// While offline, new requests fail without being sent.
    void SetOffline(bool offline) { m_Offline = offline; }
    /// For the requests sent after it. A request gives up after 20 seconds unless set otherwise.
    void SetTimeout(long seconds) { m_TimeoutSeconds = seconds; }
    /// A request that carries a secret follows no redirect, which could take the secret elsewhere.
    void SetFollowRedirects(bool follow) { m_FollowRedirects = follow; }
    void Update();

private:
    struct Transfer;
    struct Connections;

    Reply Send(const std::string& url, const char* contentType, const std::string& body);
    void CollectFinished();

    bool m_WaitForReplies;
    bool m_Offline = false;
    long m_TimeoutSeconds = 20;
    bool m_FollowRedirects = true;
    std::unique_ptr<Connections> m_Connections;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
    std::vector<std::shared_ptr<HttpReply>> m_Refused;
};

/// Whether the text is an http or https address with nothing in it that a browser or a shell could take amiss.
bool IsWebUrl(std::string_view url);
/// Escapes a text as a form field: a space becomes "+".
std::string EscapeUrl(std::string_view text);

}  // namespace platform
