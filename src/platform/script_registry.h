#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace platform {

/// The outcomes that a test may ask of each stand-in, by the stand-in's name: "backend" "fail", "network" "off".
/// Several stand-ins may add outcomes under one name.
class ScriptRegistry {
public:
    void Add(const std::string& name, const std::string& outcome, std::function<void()> action);

    /// An outcome with a value after it, asked for as "open 12" or "open=12". The action throws for a bad value.
    void AddWithValue(const std::string& name, const std::string& outcome,
                      std::function<void(const std::string& value)> action);

    /// The usual case: each outcome puts a value into one variable of the stand-in.
    template <class T>
    void AddChoice(const std::string& name, T& variable, std::initializer_list<std::pair<const char*, T>> outcomes) {
        for (const auto& outcome : outcomes) {
            Add(name, outcome.first, [&variable, value = outcome.second] { variable = value; });
        }
    }

    /// Throws for an unknown name or outcome, listing the known ones.
    void Run(const std::string& name, const std::string& outcome) const;

private:
    std::map<std::string, std::map<std::string, std::function<void(const std::string&)>>> m_Actions;
};

}  // namespace platform
