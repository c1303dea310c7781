/*
 * Draws the engine's scene tree on a temporary canvas and saves it as a PNG, turning an sdl::Error
 * on the way into a log line and false.
 */
#include "platform/backend/sdl/Screenshot.h"

#include <SDL_image.h>

#include "platform/backend/sdl/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/io/Log.h"

bool SaveScreenshot(Engine& engine, const std::filesystem::path& png) {
    try {
        Canvas canvas(engine.Files());
        if (IMG_SavePNG(&canvas.Draw(engine.Root()), png.c_str()) != 0)
            throw sdl::Error("cannot write " + png.string());
        return true;
    } catch (const sdl::Error& error) {
        Log::Error(error.what());
        return false;
    }
}
