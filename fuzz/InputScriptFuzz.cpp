// The input scripts of the headless game, played on a small scene of buttons and a text field.

#include <optional>
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "platform/backend/headless/InputScript.h"

namespace {

constexpr char kScene[] = R"({"name": "Script", "children": [
  {"name": "Menu", "children": [
    {"name": "Create", "size": [100, 50], "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "a/b", "size": [100, 50], "position": [0, 100], "components": [{"type": "Image"}, {"type": "Button"}]}
  ]},
  {"name": "Login", "position": [0, -100], "children": [
    {"name": "Username", "size": [200, 50], "components": [{"type": "Image"}, {"type": "InputField"}],
     "children": [{"name": "Text", "components": [{"type": "Label"}]}]}
  ]}
]})";

// The file is written while the engine's argument is evaluated, so the scene is in place before
// the engine exists.
Engine::Setup WithScene() {
    fuzz::WriteFile("scenes/Script.json", kScene);
    return fuzz::QuietSetup();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine(WithScene());
    // Opened once for the whole process, so what one script clicks or types carries over to the
    // next input.
    static const bool opened = engine.OpenScene("Script");
    if (!opened) __builtin_trap();

    std::optional<InputScript> script;
    try {
        // A malformed line is an expected outcome and ends this input quietly. Any other exception
        // escapes and fails the run.
        script.emplace(fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    // Play takes at most one command a call, so no more than twenty commands of an input are
    // carried out.
    for (int frame = 0; frame < 20; ++frame) {
        script->Play(engine);
        engine.Step(0.5f);
    }
    return 0;
}
