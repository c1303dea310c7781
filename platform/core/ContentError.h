#pragma once

#include <stdexcept>

// An asset, table or save lacks something the game relies on. It ends the callback that met it;
// the engine logs it and the frame goes on.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
