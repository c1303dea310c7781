/*
 * Builds the two text blocks of a unit's attribute sheet from the live unit's fields. Fixed lines
 * come first, then a table of captions paired with member pointers is appended, so the order of a
 * table is the order on screen.
 */
#include "progression/StaticMercenaryPanels.h"

#include <string>

#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Label.h"

// The attribute sheet that every panel showing a unit shares.

namespace {

struct Line {
    // Comes before the value, with the line break and the "%" of the value before.
    const char* piece;
    // A pointer to the member, so one table serves every unit.
    float User::*stat = nullptr;
};

constexpr Line kOffence[] = {
    {"\r\n暴击:", &User::cri},
    {"%\r\n暴伤:", &User::crs},
    {"%\r\n增伤:", &User::damage_att_per},
    {"%\r\n物理增伤:", &User::magic_att7},
    {"%\r\n神圣增伤:", &User::magic_att1},
    {"%\r\n黑暗增伤:", &User::magic_att2},
    {"%\r\n火焰增伤:", &User::magic_att3},
    {"%\r\n闪电增伤:", &User::magic_att4},
    {"%\r\n冰霜增伤:", &User::magic_att5},
    {"%\r\n毒素增伤:", &User::magic_att6},
};
constexpr Line kDefenceAfterHealing[] = {
    {"%\r\n减伤:", &User::reduction0},     {"%\r\n物理减伤:", &User::reduction7},
    {"%\r\n光明减伤:", &User::reduction1}, {"%\r\n黑暗减伤:", &User::reduction2},
    {"%\r\n火焰减伤:", &User::reduction3}, {"%\r\n闪电减伤:", &User::reduction4},
    {"%\r\n冰霜减伤:", &User::reduction5}, {"%\r\n毒素减伤:", &User::reduction6},
    {"%\r\n闪避:", &User::dodge},
};

// Each piece closes the value before it, so the last value is left without its "%" and the caller
// adds it. With values printed as 12 and 150, the offence block gains "暴击:12%", a line break and
// "暴伤:150".
template <size_t N>
void Append(std::string& text, const User& user, const Line (&lines)[N]) {
    for (const Line& line : lines) text += line.piece + FloatText(user.*line.stat);
}

}  // namespace

void StaticMercenary::DisAttribute(const User& user, const GameObject& at) {
    std::string offence = "攻击:" + std::to_string(user.Attack()) +
                          "\r\n防御:" + std::to_string(user.Defence()) +
                          "\r\n生命:" + std::to_string(user.MaxLife());
    Append(offence, user, kOffence);
    at.Require("Text1").Require<Label>().text = offence + "%";

    // 韧性 is a plain number, so the piece after it starts without "%"; the healing value gets its
    // own from the first piece of kDefenceAfterHealing.
    std::string defence = "格挡:" + FloatText(user.block) + "%\r\n韧性:" + FloatText(user.tenacity) +
                          "\r\n吸血:" + FloatText(user.att_life) +
                          "%\r\n治疗效果:" + std::to_string(user.att_treatment);
    Append(defence, user, kDefenceAfterHealing);
    at.Require("Text2").Require<Label>().text = defence + "%";
}
