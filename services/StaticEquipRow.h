#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io/Json.h"

// The equipment table's rows, which the services need as well as the rules of equipment
// (battle/StaticEquip.h) that build on them.
namespace StaticEquip {

// Ids above this are pieces of a set.
inline constexpr int64_t kLastPlainItem = 10000;

// The table row of an item, plain or of a set; null when the table has none.
const Json& Row(std::string_view equip_id);

}  // namespace StaticEquip
