#include "engine/base/spare_threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr int kGivingWay = 5;

/// Lives to the end of the program; its threads are joined when it ends.
class Pool {
public:
    ~Pool() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsEnding = true;
        }
        m_Posted.notify_all();
        m_Threads.clear();
    }

    void Add(int count) {
        const std::scoped_lock lock(m_Mutex);
        for (int i = 0; i < count; ++i) AddThread();
    }

    void Post(std::function<void()> work) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Waiting.push_back(std::move(work));
            // Work never waits for other work to end first: the work given one thread may be waiting for another's.
            if (std::ssize(m_Waiting) > m_Idle) AddThread();
        }
        m_Posted.notify_one();
    }

private:
    void AddThread() {
        ++m_Idle;
        m_Threads.emplace_back([this] { Serve(); });
    }

    void Serve() {
        GiveWay();
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Posted.wait(lock, [&] { return m_IsEnding || !m_Waiting.empty(); });
            if (m_Waiting.empty()) return;
            std::function<void()> work = std::move(m_Waiting.front());
            m_Waiting.pop_front();
            --m_Idle;
            lock.unlock();
            work();
            work = {};
            lock.lock();
            ++m_Idle;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Posted;
    std::deque<std::function<void()>> m_Waiting;
    int m_Idle = 0;
    bool m_IsEnding = false;
    std::vector<std::jthread> m_Threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void GiveWay() {
    // Only the calling thread: on Linux a priority belongs to each thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kGivingWay);
}

void SpareThreads::Start(int count) {
    ThePool().Add(count);
}

void SpareThreads::Post(std::function<void()> work) {
    ThePool().Post(std::move(work));
}

}  // namespace engine
