/*
 * Routes templates and their instances through ObjectPool: set-up prepares them, the Clone
 * functions take them out and adjust them to a model, and Destroy hands them back.
 */
#include "core/scene/template_helper.h"

#include "engine/render/sprite_renderer.h"

namespace Qelv {

void TemplateHelper::SetUpTemplate(const Template& source, int initNumber) {
    if (!source) return Log::Info("Template is null");
    ObjectPool::Prepare(source, initNumber);
}

Node& TemplateHelper::Clone(const Template& source, Node* parent) {
    return ObjectPool::Take(source, parent);
}

Node& TemplateHelper::CloneTransform(const Template& source, const Node& model) {
    return Clone(source).SetPosition(model.Position()).SetRotation(model.Rotation());
}

Node& TemplateHelper::CloneRectTransform(const Template& source, const Node& model) {
    // The parent goes in with Clone, before the pose, because the local scale and the anchored
    // rectangle match the model only under the same parent.
    return Clone(source, model.Parent())
        .SetPosition(model.Position())
        .SetRotation(model.Rotation())
        .SetLocalScale(model.LocalScale())
        .SetAnchoredPosition(model.AnchoredPosition())
        .SetSizeDelta(model.SizeDelta());
}

Node& TemplateHelper::CloneRenderer(const Template& source, const Node& model) {
    Node& instance = Clone(source);
    // Both nodes need a SpriteRenderer; nothing but the sprite is taken over, so the caller places
    // the instance.
    instance.Get<SpriteRenderer>().sprite = model.Get<SpriteRenderer>().sprite;
    return instance;
}

void TemplateHelper::Destroy(const Ref<Node>& instance) {
    if (instance) ObjectPool::Return(*instance);
}

void TemplateHelper::Destroy(const Ref<Component>& instance) {
    // The pool takes back the whole node that holds the component.
    if (instance) ObjectPool::Return(instance->node());
}

}  // namespace Qelv
