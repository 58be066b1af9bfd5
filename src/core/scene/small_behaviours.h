#pragma once

#include "core/engine.h"

namespace Qelv {

/// Shows one of two objects and hides the other.
class StateObjectControl : public Component {
public:
    Ref<Node> activeObj;
    Ref<Node> deactiveObj;

    void Active(bool active) {
        activeObj->SetActive(active);
        deactiveObj->SetActive(!active);
    }
};

template <class T>
struct ISpawn {
    virtual ~ISpawn() = default;
    virtual void OnSpawnDone(T& objSpawn) = 0;
};

/// The base of objects that want to hear when their spawner is done with them.
class SpawnObject : public Component, public ISpawn<SpawnObject> {
public:
    void OnSpawnDone(SpawnObject& /*objSpawn*/) override { SpawnDone(); }
    virtual void SpawnDone() {}
};

/// The base of a behaviour T that exists once: it is found in the scene, or made on first use and kept across loads.
/// Once it has been destroyed the application counts as quitting, and no other is made.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        State& state = RunLocal<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (!state.instance) state.instance = Scene::Find<T>();
        if (!state.instance) {
            Node& holder = Scene::Create({});
            state.instance = holder.Add<T>();
            holder.name = "(singleton) " + state.instance->TypeName();
            holder.KeepAcrossLoads();
        }
        return state.instance.Get();
    }

protected:
    void OnDestroy() override { RunLocal<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace Qelv
