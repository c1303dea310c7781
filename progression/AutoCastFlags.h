#pragma once

#include <string_view>

#include "platform/io/Json.h"

// The preference "automatic": for each skill id, 1 when its battle button casts by itself once
// ready. The hero's skill panel and the public skills switch it the same way.
class AutoCastFlags {
public:
    // The flags, with "{}" written first when the preference is empty. A text that is no object
    // reads as no flags.
    static Json Read();
    static bool IsOn(std::string_view id);
    // Stores 1 when the entry is 0 and 0 otherwise, a missing entry included, and returns it.
    static int Toggle(std::string_view id);
};
