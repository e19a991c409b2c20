/*
 * Asks SDL for the per-user folder, frees SDL's string after copying it and drops the trailing
 * slash.
 */
#include "platform/desktop/DesktopPaths.h"

#include <SDL.h>

namespace nl {

std::string DesktopPaths::dataFolder() {
    char* path = SDL_GetPrefPath("", "nightlight");
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace nl
