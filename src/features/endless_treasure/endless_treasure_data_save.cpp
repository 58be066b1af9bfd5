/*
 * Switches the record between a running chain and the wait after it, setting the fields before the
 * save event so that a save sees one whole state.
 */
#include "features/endless_treasure/endless_treasure_data_save.h"

#include "core/core.h"

namespace Qelv {

void EndlessTreaseDataSave::OpenAndStartEvent() {
    timeStart = Time::Now();
    levelDelayOpen = -1;
    isOpen = true;
    currentEndlessTreasureIndex = 0;
    RaiseEvent(EventList::SAVE_DATA);
}

// The step index stays where it was; the next opening sets it back to 0.
void EndlessTreaseDataSave::EndEvent() {
    isOpen = false;
    timeStart = Time::Now();
    levelDelayOpen = 3;
    RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Qelv
