#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

struct GoodSortLevelModel;

/// A tool for trying out grids: typed rows, columns, colours, share out of place and time build a full board on the
/// good-sort board, without starting a level. No scene of the game carries it.
class GoodSortLevelGenerator : public _BaseBehaviour {
public:
    Ref<TextInput> inputRow, inputCol, inputColor, inputWrongPercent, inputTime;
    Ref<Button> btnGenerate;

    /// What the inputs ask for; each one that doesn't read as a number takes its default.
    GoodSortLevelModel ReadInputs() const;
    /// Builds it, unless the grid has no cell.
    void GenerateLevel();

protected:
    void Start() override;
};

}  // namespace Qelv
