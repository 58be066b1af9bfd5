#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A recipe for a node: a builder function and a name. Copies stand for the same template.
class Template {
public:
    using Builder = std::function<void(Node&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return m_Recipe != nullptr; }
    bool operator==(const Template&) const = default;
    /// Runs the builder on a new node under `parent` (null: the top of the tree). Nothing wakes until it is done.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    friend struct ObjectPool;
    struct Recipe;
    std::shared_ptr<const Recipe> m_Recipe;
};

/// Keeps instances of templates ready ahead of need. Whatever is taken is exactly like a new instance, because a
/// returned one is never handed out again: it is retired, and its Refs, tweens and routines end with it.
struct ObjectPool {
    /// Builds instances until `count` are ready.
    static void Prepare(const Template& source, int count);
    /// An active instance under `parent`, with the local pose that the builder gave it.
    static Node& Take(const Template& source, Node* parent = nullptr);
    static void Return(Node& instance);
};

}  // namespace engine
