#pragma once

#include <memory>

#include "core/engine.h"
#include "core/registry/named_cache.h"

namespace Qelv {

/// The base of the tuning tables that are read from assets/config.
class BaseConfig : public NamedCache {};

/// Reads a configuration that several parts will share.
template <class T>
void LoadShared(std::shared_ptr<T>& config, std::string_view path) {
    config = std::make_shared<T>();
    LoadConfig(path, *config);
}

}  // namespace Qelv
