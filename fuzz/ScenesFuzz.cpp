// A scene before "\n--\n" and the template "Fuzz" after it, built into a tree and run a few frames.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [scene, prefab] = fuzz::Halves(fuzz::Text(data, size));
    fuzz::WriteFile("scenes/Fuzz.json", scene);
    fuzz::WriteFile("templates/Fuzz.json", prefab);
    // Each engine parses a file once, so each input gets one of its own.
    Engine engine(fuzz::QuietSetup());
    if (engine.OpenScene("Fuzz")) {
        for (int frame = 0; frame < 3; ++frame) engine.Step(1.f / 60);
    }
    return 0;
}
