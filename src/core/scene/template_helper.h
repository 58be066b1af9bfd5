#pragma once

#include "core/engine.h"

namespace Qelv {

/// Makes and gives back the instances of templates (effects, goods, list rows) through the object pool.
struct TemplateHelper {
    /// Has `initNumber` instances built ahead of need.
    static void SetUpTemplate(const Template& source, int initNumber = 0);

    /// An active instance, at the top of the tree unless given a parent.
    static Node& Clone(const Template& source, Node* parent = nullptr);
    static Node& Clone(const Template& source, NodeArg parent) { return Clone(source, &*parent); }
    template <class T>
    static T& Clone(const Template& source) {
        return Clone(source).Get<T>();
    }
    template <class T>
    static T& Clone(const Template& source, NodeArg parent) {
        return Clone(source, parent).Get<T>();
    }

    // An instance that takes over part of the looks of a model standing in the scene.
    /// The world position and rotation.
    static Node& CloneTransform(const Template& source, const Node& model);
    /// The parent, pose and rectangle.
    static Node& CloneRectTransform(const Template& source, const Node& model);
    /// The sprite renderer's picture.
    static Node& CloneRenderer(const Template& source, const Node& model);

    /// Gives the instance back. One that is already gone is ignored.
    static void Destroy(const Ref<Node>& instance);
    static void Destroy(const Ref<Component>& instance);
};

}  // namespace Qelv
