/*
 * Gives each test an engine with an empty interface, a scratch folder searched before the game's
 * assets, and a record of the log. Objects placed under the interface root are measured in pixels,
 * because its scale undoes the world's units. The members depend on their order: the engine needs
 * the scratch path, and the root needs the engine.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"

// An empty interface over the game's assets, with a scratch folder whose files hide those.
class Stage : public testing::Test {
protected:
    Stage() {
        std::filesystem::create_directories(scratch);
        ui.local.scale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
        Log::SetSink([this](Log::Level, const std::string& line) { log.push_back(line); });
    }
    ~Stage() override {
        // The sink points into this object, so it must go before the log does.
        Log::SetSink({});
        std::filesystem::remove_all(scratch);
    }

    // An object that covers these pixels of the virtual screen.
    GameObject& Place(float left, float top, float width, float height, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : ui).AddChild("Object");
        object.size = {width, height};
        // Positions are centres: 80 by 40 at (100, 200) is centred on (140, 220), wherever the
        // parent is.
        object.SetPosition(ScreenToWorld({left + width / 2, top + height / 2}));
        return object;
    }
    std::filesystem::path ScratchFile(const std::string& name) const {
        std::filesystem::create_directories((scratch / name).parent_path());
        return scratch / name;
    }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(ScratchFile(name)) << content;
    }

    const std::filesystem::path scratch = testing::TempDir() + "sdl_tests." + std::to_string(getpid());
    std::vector<std::string> log;
    Engine engine{{.assetFolders = {scratch, GAME_ASSET_DIR}}};
    GameObject& ui = engine.Root().AddChild("Ui");
};
