#include "services/TableLoader.h"

#include "platform/core/Engine.h"
#include "platform/io/Log.h"

Routine LoadTable(std::string path, Json* field) {
    // Lets the scene appear before the parsing starts.
    co_await NextFrame();
    std::string why = "the file cannot be read";
    const std::optional<std::string> text = Engine::Current().Files().ReadData(path);
    std::optional<Json> table;
    if (text) table = json::ParseObject(*text, &why);
    if (table) {
        *field = std::move(*table);
    } else {
        Log::Error("table " + path + ": " + why);
    }
}
