#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/Store.h"

// Saves are the client's own JSON. The server keeps them as text and never builds their tree.
namespace server {

constexpr std::size_t kMaxSaveBytes = 1 << 20;

// A JSON object within the size cap, and shallow enough for a client to copy and print recursively.
bool IsSaveDocument(std::string_view text);

// The save document with its `user_id` set to the id as text; every other byte is kept.
std::string WithHeroId(std::string save, HeroId id);

}  // namespace server
