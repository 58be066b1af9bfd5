#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace engine {

/// The result of work done on a spare thread. As with `std::async`, dropping it waits for the work to end, so that the
/// work never outlives what it reads.
template <class T>
class Beside {
public:
    Beside() = default;
    explicit Beside(std::future<T> future) : m_Future(std::move(future)) {}
    Beside(Beside&&) noexcept = default;
    Beside& operator=(Beside&& other) noexcept {
        Wait();
        m_Future = std::move(other.m_Future);
        return *this;
    }
    ~Beside() { Wait(); }

    bool valid() const { return m_Future.valid(); }
    /// Whether the work is done, so that get() won't wait.
    bool ready() const {
        return m_Future.valid() && m_Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    void wait() const { m_Future.wait(); }
    T get() { return m_Future.get(); }

private:
    void Wait() const {
        if (m_Future.valid()) m_Future.wait();
    }

    std::future<T> m_Future;
};

/// Has the calling thread give way to those of normal priority, as what works beside the window's thread at the start
/// does: the window's thread is the longest of the start, and the processor is never its to wait for.
void GiveWay();

/// Threads made at the top of `main`, for the work that the game's build starts beside itself. Making a thread waits
/// while another thread loads a library, as the loader guards the new thread's own storage, and the window loads the
/// graphics driver, the longest load of the start, while the game is built. A spare thread is already made.
class SpareThreads {
public:
    /// Makes `count` threads that wait for work. Without it, work makes a thread when it needs one.
    static void Start(int count);
    /// Runs `work` on a thread that has none, made now if none is spare.
    template <class Work>
    static auto Run(Work work) -> Beside<decltype(work())> {
        using Result = decltype(work());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        Beside<Result> result(task->get_future());
        Post([task = std::move(task)] { (*task)(); });
        return result;
    }

private:
    static void Post(std::function<void()> work);
};

}  // namespace engine
