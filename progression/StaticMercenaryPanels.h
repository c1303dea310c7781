#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"
#include "services/SaveKeys.h"

class GameObject;
class User;

// A mercenary as a unit on the panels it shares with the hero: its attribute sheet, its slot cells
// and its strengthening. The rest of StaticMercenary is in town/.
namespace StaticMercenary {

// The experience the next strengthening point costs when `num` are on that stat; a
// mercenary (`mer_id` at least 1) pays half.
int64_t GetExpNum(int64_t num, int mer_id);
// The keys of a record's strengthening points: attack, defence and life.
inline constexpr const char* kStrengthKeys[] = {savekey::kStrAtt, savekey::kStrDef, savekey::kStrLife};
// All the strengthening points of a record, the hero's or a mercenary's.
int64_t Strength(const Json& record);
// Fills and opens the strengthening panel `tr` of the hero (`mer_id` 0, `user` its save) or of
// a mercenary (`user` its record), who spends the hero's experience.
void DisplayAddMb(Json user, GameObject& tr, int mer_id);
// The unit's attribute sheet, in the labels "Text1" and "Text2" below `at`.
void DisAttribute(const User& user, const GameObject& at);
// The nine slot cells of mercenary `id` on its panel `hero`, the unit being `user`.
void SelectEquip(const GameObject& hero, const std::string& id, User& user);
// The mercenary's unit in the battle, if it is there.
User* Unit(const std::string& id);

}  // namespace StaticMercenary
