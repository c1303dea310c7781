/*
 * Picks the table by the size of the id: 10000 reads the plain rows, 10001 goes through its set,
 * and text without a number counts as 0.
 */
#include "services/StaticEquipRow.h"

#include "platform/io/Numbers.h"
#include "services/Tables.h"
#include "services/Tool.h"

const Json& StaticEquip::Row(std::string_view equip_id) {
    if (ParseNumber<int64_t>(equip_id).value_or(0) <= kLastPlainItem)
        return json::Get(Tables::PlainEquipment(), equip_id);
    const Json& set = json::Get(Tables::Sets(), json::ToText(json::Get(Tables::SetOfPiece(), equip_id)));
    return json::Get(json::Get(set, "equip"), equip_id);
}
