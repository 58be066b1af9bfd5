/*
 * Passes a checked web address to the system through SDL, and remembers it only when that worked
 * or when no device is in use.
 */
#include "platform/device/browser.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "platform/device/http_client.h"

namespace platform {

bool Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("Not opening " + url + ": it is not an http or https link");
        return false;
    }
    if (m_UseDevice && SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    m_LastOpened = url;
    return true;
}

}  // namespace platform
