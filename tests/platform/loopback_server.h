#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

/// A web server on this machine that gives every request the answer last set.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(m_Socket, generic, size) || listen(m_Socket, 8) || getsockname(m_Socket, generic, &size)) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        m_Thread = std::thread([this] {
            for (int client; (client = accept(m_Socket, nullptr, nullptr)) >= 0; close(client)) Serve(client);
        });
    }

    ~LoopbackServer() {
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread.join();
        close(m_Socket);
    }

    void Answer(const std::string& body, int status = 200) {
        const std::lock_guard lock(m_Mutex);
        m_Answer = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                               body.size(), body);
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
        const size_t length = lengthAt == request.npos ? 0 : std::atoi(request.c_str() + lengthAt + 15);
        return headEnd != request.npos && request.size() >= headEnd + 4 + length;
    }

    void Serve(int client) {
        std::string request;
        char chunk[1024];
        for (ssize_t count; !IsComplete(request); request.append(chunk, count)) {
            if ((count = read(client, chunk, sizeof chunk)) <= 0) return;
        }
        const std::lock_guard lock(m_Mutex);
        m_LastRequest = request;
        send(client, m_Answer.data(), m_Answer.size(), MSG_NOSIGNAL);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex m_Mutex;
    std::string m_Answer;
    std::string m_LastRequest;
    std::thread m_Thread;
};

}  // namespace platform
