/*
 * Builds nodes from shared recipes and keeps a stock of ready instances for each. Prepare fills
 * the stock, Take draws from it or builds anew when it has none, and Return destroys the instance
 * without refilling the stock.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/base/run_local.h"
#include "engine/scene/scene.h"

namespace engine {

struct Template::Recipe {
    std::string name;
    Builder build;
};

namespace {

/// The ready instances, by recipe. They wait unwoken under an inactive node.
struct Stock {
    Ref<Node> holder;
    // Keyed by the shared recipe, so copies of a Template draw on one stock.
    std::map<std::shared_ptr<const void>, std::vector<Ref<Node>>> ready;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : m_Recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Node& Template::Instantiate(Node* parent) const {
    if (!m_Recipe) Fail("cloned an empty template");
    Node& instance = (parent ? *parent : Scene::Root()).AddChild(m_Recipe->name);
    Scene::Build([&] { m_Recipe->build(instance); });
    return instance;
}

void ObjectPool::Prepare(const Template& source, int count) {
    Stock& stock = RunLocal<Stock>();
    if (!stock.holder) {
        stock.ready.clear();
        stock.holder = Scene::Create("Object pool").SetActive(false);
    }
    // The count is a total: with 3 ready, asking for 5 builds two more.
    while (std::ssize(stock.ready[source.m_Recipe]) < count) {
        Node& instance = source.Instantiate(stock.holder.Get());
        stock.ready[source.m_Recipe].emplace_back(instance);
    }
}

Node& ObjectPool::Take(const Template& source, Node* parent) {
    Stock& stock = RunLocal<Stock>();
    const auto ready = stock.ready.find(source.m_Recipe);
    if (!stock.holder || ready == stock.ready.end() || ready->second.empty()) {
        return source.Instantiate(parent).SetActive(true);
    }
    // This refers to the node, not to the Ref in the vector, so it outlasts pop_back.
    Node& instance = ready->second.back();
    ready->second.pop_back();
    // Moved while still inactive, so the instance wakes under its new parent.
    instance.SetParent(parent, false);
    return instance.SetActive(true);
}

void ObjectPool::Return(Node& instance) {
    instance.Destroy();
}

}  // namespace engine
