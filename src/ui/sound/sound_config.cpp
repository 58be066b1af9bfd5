/*
 * Registers each clip of the sound settings with the field table it is given.
 */
#include "ui/sound/sound_config.h"

namespace Qelv {

void SoundConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, background, clickButon, tilePick, tripeTileMatch, win, lose, hint, undo, shuffle, revive,
                  itemDrop, itemClear);
}

}  // namespace Qelv
