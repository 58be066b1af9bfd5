#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class DecorationObject;

/// The build button of an object, with the cost of a step and a dot for each step built.
class DecorationPoint : public _BaseBehaviour {
public:
    std::vector<Ref<Image>> stepPoint;
    Ref<Button> btnBuild;
    Ref<Text> textHammer;

    void Initialize(DecorationObject& parent);
    void UpdateState();
    /// A complete object's button stays hidden.
    void Show();
    void Hide(bool isAnimation);
    /// Pays for one step and starts its animation, or refuses it.
    void OnBuild();

private:
    void Build();

    Ref<DecorationObject> _parent;
};

}  // namespace Qelv
