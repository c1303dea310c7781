#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/Assets.h"
#include "platform/io/Log.h"

// Hands the file behind a resource path to one of SDL's loaders: "Audio/bg1" with ".wav" is
// audio/bg1.wav. Null, with a log line, when it is missing or does not decode.
template <class Loader>
auto* LoadResource(const Assets& assets, std::string path, const char* extension, Loader load) {
    path += extension;
    path.front() = static_cast<char>(SDL_tolower(path.front()));
    const auto file = assets.Locate(path);
    auto* resource = file ? load(file->c_str()) : nullptr;
    if (!resource) Log::ErrorOnce(path + ": " + (file ? SDL_GetError() : "no such file"));
    return resource;
}
