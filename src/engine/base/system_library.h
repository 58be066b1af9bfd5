#pragma once

#include <future>
#include <mutex>
#include <string>

namespace engine {

/// A library of the system that is opened when the game first asks for it rather than before `main`, so that what the
/// first frame doesn't need costs the start nothing. It stays open to the end of the program.
class SystemLibrary {
public:
    /// A FatalError naming the library when the system has no such library.
    explicit SystemLibrary(std::string name);

    /// Points `function` at the library's function of that name; a FatalError naming both when it has none.
    template <class Function>
    void Find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string m_Name;
    void* m_Handle;
};

/// The calls that the game makes into one system library, a table that `Calls(const SystemLibrary&)` fills. Loading
/// may start ahead on a thread of its own; the first use waits for it, or loads there and then when nothing started it.
/// A library that can't be loaded fails every use with the same one line.
template <class Calls>
class LibraryCalls {
public:
    explicit LibraryCalls(std::string name) : m_Name(std::move(name)) {}

    void LoadAhead() { Loading(std::launch::async); }
    const Calls& Get() { return Loading(std::launch::deferred).get(); }

private:
    std::shared_future<Calls> Loading(std::launch how) {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Loading.valid()) m_Loading = std::async(how, [this] { return Calls(SystemLibrary(m_Name)); }).share();
        return m_Loading;
    }

    const std::string m_Name;
    std::mutex m_Mutex;
    std::shared_future<Calls> m_Loading;
};

}  // namespace engine
