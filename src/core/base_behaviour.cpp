/*
 * Holds the scene-wide lookup cache and the SetActive overloads, which switch a component's whole
 * node.
 */
#include "core/base_behaviour.h"

namespace Qelv {

BaseBehaviour::ComponentCache& BaseBehaviour::FindDictionary() {
    // A type of its own keeps this cache apart from other RunLocal values.
    struct SceneSearches : ComponentCache {};
    return RunLocal<SceneSearches>();
}

void _BaseBehaviour::SetActive(bool isActive) {
    node().SetActive(isActive);
}

void _BaseBehaviour::SetActive(const Ref<Node>& sceneObject, bool isActive) {
    if (sceneObject) sceneObject->SetActive(isActive);
}

void _BaseBehaviour::SetActive(const Ref<Component>& component, bool isActive) {
    if (component) component->node().SetActive(isActive);
}

}  // namespace Qelv
