#include "services/TableLoader.h"

#include "platform/core/Engine.h"

Routine LoadTable(std::string path, Json* field) {
    // Lets the scene appear before the parsing starts.
    co_await NextFrame();
    *field = Engine::Current().Files().ReadJson("data" + path);
}
