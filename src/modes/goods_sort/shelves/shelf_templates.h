#pragma once

#include "core/engine.h"

/// What goods and shelves look like. Each function builds one on an empty node; a shelf's node is its middle.
namespace Qelv::StuffMode {

void BuildGood(Node& node);
void BuildShelf(Node& node);
void BuildStackShelf(Node& node);
void BuildEmptyShelf(Node& node);

}  // namespace Qelv::StuffMode
