/*
 * Serves HTTP on a loopback port that the system picks, so that tests can make real requests
 * without a network. One thread accepts connections and handles them one after another, while the
 * test sets answers and faults and reads back what arrived. A mutex guards that shared state, so
 * it can be changed while the server runs.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

/// A web server on this machine that gives every request the answer last set.
class LoopbackServer {
public:
    /// What the server does with a request instead of answering it.
    enum class Fault { None, Drop, Stall };

    LoopbackServer() {
        // Keeps a proxy set in the environment from taking the requests. It holds for the whole
        // process.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(m_Socket, generic, size) || listen(m_Socket, 8) || getsockname(m_Socket, generic, &size)) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        m_Thread = std::thread([this] {
            // The client is closed in the loop's step, whichever way Serve returned. The loop ends
            // once accept fails, which the destructor brings about.
            for (int client; (client = accept(m_Socket, nullptr, nullptr)) >= 0; close(client)) Serve(client);
        });
    }

    ~LoopbackServer() {
        // Shutting down wakes the thread from accept, and it must be joined before the descriptor
        // is closed. A stalled client has to hang up first, since the join waits for Serve.
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread.join();
        close(m_Socket);
    }

    void Answer(const std::string& body, int status = 200) {
        const std::lock_guard lock(m_Mutex);
        // The length counts bytes of the body, so "fine" gives 4, and each connection carries one
        // answer.
        m_Answer = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                               body.size(), body);
    }

    /// A request that holds `text` gets this body in place of the usual answer.
    void AnswerWhen(const std::string& text, const std::string& body) {
        const std::lock_guard lock(m_Mutex);
        m_AnswersByText[text] =
            fmt::format("HTTP/1.1 200 -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    }

    /// Drop closes each connection unanswered; Stall keeps it open until the client gives up.
    void SetFault(Fault fault) {
        const std::lock_guard lock(m_Mutex);
        m_Fault = fault;
    }

    int RequestCount() {
        const std::lock_guard lock(m_Mutex);
        // Dropped and stalled requests are counted too, but not those that broke off before they
        // were complete.
        return m_RequestCount;
    }

    std::string LastRequest() {
        const std::lock_guard lock(m_Mutex);
        return m_LastRequest;
    }

    std::string host;

private:
    static bool IsComplete(const std::string& request) {
        const size_t headEnd = request.find("\r\n\r\n");
        const size_t lengthAt = request.find("Content-Length:");
        // 15 is the length of "Content-Length:", and atoi skips the space after it. Without the
        // header the request ends with its head.
        const size_t length = lengthAt == request.npos ? 0 : std::atoi(request.c_str() + lengthAt + 15);
        // The 4 is the blank line's "\r\n\r\n": a head ending at 40 with a body of 2 needs 46
        // bytes.
        return headEnd != request.npos && request.size() >= headEnd + 4 + length;
    }

    void Serve(int client) {
        std::string request;
        char chunk[1024];
        for (ssize_t count; !IsComplete(request); request.append(chunk, count)) {
            // Zero means the client closed and a negative count an error; neither leaves a request
            // to record.
            if ((count = read(client, chunk, sizeof chunk)) <= 0) return;
        }
        std::unique_lock lock(m_Mutex);
        m_LastRequest = request;
        ++m_RequestCount;
        if (m_Fault == Fault::Stall) {
            // Lets the test go on using the server's methods while this thread waits for the
            // client to leave.
            lock.unlock();
            while (read(client, chunk, sizeof chunk) > 0) continue;
            return;
        }
        if (m_Fault == Fault::Drop) return;
        std::string answer = m_Answer;
        for (const auto& [text, textAnswer] : m_AnswersByText) {
            // The loop doesn't stop at a match, so among several the last text in sorted order
            // wins.
            if (request.find(text) != request.npos) answer = textAnswer;
        }
        // With the flag, a client that has already gone causes an error here instead of a signal
        // that ends the process.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex m_Mutex;
    std::string m_Answer;
    std::string m_LastRequest;
    std::map<std::string, std::string> m_AnswersByText;
    Fault m_Fault = Fault::None;
    int m_RequestCount = 0;
    std::thread m_Thread;
};

}  // namespace platform
