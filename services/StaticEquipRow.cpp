#include "services/StaticEquipRow.h"

#include "platform/io/Numbers.h"
#include "services/Tool.h"

const Json& StaticEquip::Row(std::string_view equip_id) {
    const Json& table = Tool::Instance->equipJob;
    if (ParseNumber<int64_t>(equip_id).value_or(0) <= kLastPlainItem)
        return json::Get(json::Get(table, "1"), equip_id);
    const Json& set =
        json::Get(json::Get(table, "2"), json::ToText(json::Get(json::Get(table, "10000"), equip_id)));
    return json::Get(json::Get(set, "equip"), equip_id);
}
