#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The run's tree of nodes. It owns them, and calls their components through the frame.
class Scene {
public:
    Scene();
    ~Scene();
    static Scene& Current();

    /// A new node at the top of the tree.
    static Node& Create(std::string name);
    /// The unnamed node that holds the top of the tree.
    static Node& Root();
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        return Root().FindBelow<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Root().FindAllBelow<T>(search);
    }

    /// Runs `build` with waking held back, so that components wake with their fields bound, in the order added.
    static void Build(const Action& build);
    /// Destroys all that isn't kept across loads and builds a scene, at once. Not for use inside a frame.
    static void Load(Action build);
    /// Loads the last scene again at the end of this frame.
    static void Reload();
    static int NodeCount();

private:
    friend class Component;
    friend class Node;
    friend class Runtime;

    using Tick = Component::Tick;

    void StartPending();
    void RunTick(Tick tick);
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void Notify(const std::function<void(Component&)>& call);
    void EndFrame();
    void DestroyDoomed();
    void Clear();

    int m_WakeHolds = 0;
    bool m_IsReloadDue = false;
    Action m_Builder;
    std::vector<Ref<Component>> m_Held, m_Starting, m_Ticking, m_DoomedComponents;
    std::vector<Ref<Node>> m_DoomedNodes;
    std::unique_ptr<Node> m_Root;
};

}  // namespace engine
