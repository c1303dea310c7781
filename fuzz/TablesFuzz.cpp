// A data table as the loader reads it from the data folder, read by the forgiving readers.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine(fuzz::QuietSetup());
    fuzz::WriteFile("data/Json/Fuzz.json", fuzz::Text(data, size));
    const Json table = engine.Files().ReadJson("data/Json/Fuzz.json");
    if (!table.is_null() && !table.is_object()) __builtin_trap();
    fuzz::ReadAll(table);
    return 0;
}
