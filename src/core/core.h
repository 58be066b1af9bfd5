#pragma once

// What nearly every behaviour needs: its base, the events, the play state, the configuration and the player's record.

#include "core/base_behaviour.h"
#include "core/config/game_config.h"
#include "core/events/event_controller.h"
#include "core/player/player_secret.h"
#include "core/state/game.h"
