#pragma once

#include "core/engine.h"

namespace Qelv {

/// Changes one coordinate of a node, and fits pictures to grids.
struct TransformHelper {
    static void SetX(Node& transform, float posX) { transform.SetPosition(With(transform.Position(), 0, posX)); }
    static void SetY(Node& transform, float posY) { transform.SetPosition(With(transform.Position(), 1, posY)); }
    static void SetZ(Node& transform, float posZ) { transform.SetPosition(With(transform.Position(), 2, posZ)); }
    static void SetLocalX(Node& transform, float x) {
        transform.SetLocalPosition(With(transform.LocalPosition(), 0, x));
    }
    static void SetLocalY(Node& transform, float y) {
        transform.SetLocalPosition(With(transform.LocalPosition(), 1, y));
    }
    static void SetLocalZ(Node& transform, float z) {
        transform.SetLocalPosition(With(transform.LocalPosition(), 2, z));
    }
    static void SetRotateX(Node& transform, float angleX) { transform.SetEuler(With(transform.Euler(), 0, angleX)); }
    static void SetRotateY(Node& transform, float angleY) { transform.SetEuler(With(transform.Euler(), 1, angleY)); }
    /// Unlike the other two, this turns only as far towards the angle as one frame allows.
    static void SetRotateZ(Node& transform, float angleZ);

    /// The size of a grid whose gaps are `space` cells wide.
    static Vec3 GetSizeGridsFit(Vec2 gridSize, int width, int height, float space);
    /// The scale at which a picture of `spriteSize` world units, turned by `angleZ`, covers that grid.
    static Vec3 GetScaleSpriteFit(Vec2 spriteSize, Vec2 gridSize, int width, int height, float space, float angleZ);

private:
    static Vec3 With(Vec3 vector, int axis, float value) {
        vector[axis] = value;
        return vector;
    }
};

}  // namespace Qelv
