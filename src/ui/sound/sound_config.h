#pragma once

#include "core/engine.h"
#include "engine/audio/audio_source.h"

namespace Qelv {

/// Which clip plays for what.
struct SoundConfig {
    AudioClip background, clickButon, tilePick, tripeTileMatch, win, lose;
    AudioClip hint, undo, shuffle, revive, itemDrop, itemClear;

    void Fields(FieldTable& table);
};

}  // namespace Qelv
