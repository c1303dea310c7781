/*
 * Runs the settings panel: a click is dispatched by role either to an immediate local change or to
 * a routine that awaits the server. The sound buttons read the stored settings, edit one of the
 * two, write both back and redraw their row. Sign-in and redeeming add diamonds to the
 * preferences, and redeeming also edits the account save through a table that maps the grant's
 * type to a function. The reply is parsed before anything is paid, and the routines are static, so
 * they use no state of the button that started them.
 */
#include "services/SetUp.h"

#include <algorithm>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "services/AccountSave.h"
#include "services/DateText.h"
#include "services/GameServer.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/SoundSettings.h"
#include "services/StaticEquipRow.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(SetUp);

namespace {

constexpr int kTopLevel = 3;

GameObject& Panel() {
    return Tool::Instance->Object().Require("HomeSetUp");
}

// Returns a reference into `arrange`, so an edit made through it is what arrange.Write() stores.
// Any number other than kMusic selects the sounds.
VolumeSetting& SettingOf(SoundSettings& arrange, int num) {
    return num == SetUp::kMusic ? arrange.arr2 : arrange.arr1;
}

// The setting's number is part of the row's name: kSounds is "Arr1" and kMusic is "Arr2", so the
// enum values must stay in step with the scene.
GameObject& SettingRow(int num) {
    return Panel().Require("Arr" + std::to_string(num));
}

void ShowLevel(int num, const VolumeSetting& setting) {
    PublicText::In(SettingRow(num)).text = std::to_string(SetUp::GetArrvolume(setting)) + "%";
}

void ShowSwitch(int num, const VolumeSetting& setting) {
    SettingRow(num).Require("Image").Require<Image>().sprite = {"Img/Bg/kgt", setting.type == 0 ? 0 : 1};
}

void Prompt(std::string text) {
    Tool::Instance->NoText(std::move(text));
}

// What a redeem code's grant came to. Only a grant carried out as the server meant it may rename
// the account; one that cannot be carried out changes nothing at all.
enum class Outcome { kGranted, kNothing, kImpossible };

// The unnamed account parameter is there to fit GrantRule. A value that is no int pays nothing and
// returns kNothing, which also keeps the account from being renamed.
Outcome GrantDiamonds(Json&, const std::string& value) {
    const std::optional<int> diamonds = ParseNumber<int>(value);
    if (!diamonds) return Outcome::kNothing;
    Tool::SaveKeyInc(pref::kMasonry, *diamonds);
    return Outcome::kGranted;
}

// The tier is stored as the text received; parsing it only checks that it is a number.
Outcome GrantVip(Json& account, const std::string& value) {
    if (!ParseNumber<int>(value)) return Outcome::kNothing;
    account[savekey::kVip] = value;
    return Outcome::kGranted;
}

// The diamonds that come with a VIP tier, by the tier the account had.
struct VipBonus {
    std::string_view tier;
    int fromTier1;
    int fromTier2;
    int fromOthers;
};
// An account at tier 1 that redeems tier 3 gets 6000 diamonds, one at tier 2 gets 3000, and one at
// any other tier gets 8000.
constexpr VipBonus kVipBonuses[] = {
    {.tier = "1", .fromTier1 = 2000, .fromTier2 = 2000, .fromOthers = 2000},
    {.tier = "2", .fromTier1 = 3000, .fromTier2 = 5000, .fromOthers = 5000},
    {.tier = "3", .fromTier1 = 6000, .fromTier2 = 3000, .fromOthers = 8000},
};

Outcome GrantVipWithBonus(Json& account, const std::string& value) {
    // Read before GrantVip overwrites it, since the bonus depends on the old tier.
    const int had = json::Int(account, savekey::kVip);
    // A tier outside the table brings no bonus but is still set if it is a number. The tiers
    // listed are all numbers, so no bonus is paid for a tier that GrantVip then turns down.
    const auto bonus = std::ranges::find(kVipBonuses, value, &VipBonus::tier);
    if (bonus != std::end(kVipBonuses)) {
        Tool::SaveKeyInc(pref::kMasonry, had == 1   ? bonus->fromTier1
                                         : had == 2 ? bonus->fromTier2
                                                    : bonus->fromOthers);
    }
    return GrantVip(account, value);
}

Outcome GrantVoucher(Json& account, const std::string& value) {
    // A voucher of an unknown item could only be claimed as a broken one.
    if (StaticEquip::Row(value).is_null()) return Outcome::kImpossible;
    json::Add(account[savekey::kEquip], value, 1);
    return Outcome::kGranted;
}

Outcome GrantArtifact(Json& account, const std::string& value) {
    const Json& artifact = Tables::Artifact(value);
    if (!artifact.is_object()) return Outcome::kImpossible;
    // Replaces any record the account already has of this artifact: it goes to the table's highest
    // level with no fragments gathered.
    account[savekey::kAmulet][value] = {{savekey::artifact::kExp, 0},
                                        {savekey::artifact::kLv, json::Long(artifact, "max_lv")}};
    return Outcome::kGranted;
}

struct GrantRule {
    std::string_view type;
    Outcome (*grant)(Json& account, const std::string& value);
};
constexpr GrantRule kGrants[] = {
    {.type = "1", .grant = GrantDiamonds}, {.type = "2", .grant = GrantVipWithBonus},
    {.type = "3", .grant = GrantDiamonds}, {.type = "4", .grant = GrantVip},
    {.type = "5", .grant = GrantVoucher},  {.type = "6", .grant = GrantArtifact},
};

// An empty or unlisted type finds no rule and leaves the account as it was.
Outcome Grant(Json& account, const RedeemReply& redeem) {
    const auto rule = std::ranges::find(kGrants, redeem.type, &GrantRule::type);
    return rule == std::end(kGrants) ? Outcome::kNothing : rule->grant(account, redeem.value);
}

}  // namespace

int SetUp::GetArrvolume(const VolumeSetting& setting) {
    return setting.Percent();
}

void SetUp::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
    fields.Read("setUpTra", setUpTra);
}

void SetUp::OnClick() {
    Tool& tool = *Tool::Instance;
    tool.ClickAudio();
    switch (type) {
        case kSignIn: tool.StartRoutine(SignIn()); return;
        case kOpen: return Open();
        case kSwitch:
            return ChangeSetting([](VolumeSetting& setting) { setting.type = setting.type == 0 ? 1 : 0; });
        case kQuieter:
            // At step 0 a further press changes nothing, and that step still sounds at 25%; only
            // the switch mutes.
            return ChangeSetting([](VolumeSetting& setting) { setting.num = std::max(setting.num - 1, 0); });
        case kLouder:
            return ChangeSetting([](VolumeSetting& setting) { setting.num = std::min(setting.num + 1, kTopLevel); });
        case kRedeem: {
            InputField& input = setUpTra->Require<InputField>();
            // The text is copied at the click, so typing while the request runs does not change
            // the code being redeemed.
            tool.StartRoutine(Redeem(input.Value(), &input));
            return;
        }
        case kRefresh: tool.StartRoutine(Refresh()); return;
        default: return;
    }
}

void SetUp::Open() const {
    setUpTra->SetActive(true);
    const GameObject& panel = Panel();
    PublicText::In(panel.Require("Username")).text = "用户名：" + Prefs().GetString(pref::kUsername);
    SoundSettings arrange = SoundSettings::Read();
    for (const int setting : {kSounds, kMusic}) {
        ShowLevel(setting, SettingOf(arrange, setting));
        ShowSwitch(setting, SettingOf(arrange, setting));
    }
    PublicText::In(panel.Require("Sign/Text")).text = "签到可获得" + std::to_string(Tool::GetSignMasonry()) + "砖石";
}

template <class Edit>
void SetUp::ChangeSetting(Edit&& edit) const {
    // Read anew at each click, because Write stores both settings and an older copy would undo
    // what the other buttons have changed.
    SoundSettings arrange = SoundSettings::Read();
    VolumeSetting& setting = SettingOf(arrange, num);
    edit(setting);
    arrange.Write();
    if (type == kSwitch) {
        ShowSwitch(num, setting);
    } else {
        ShowLevel(num, setting);
    }
    // The music follows at the next battle.
    if (num == kSounds) Tool::Instance->ArrangeClickAudio(arrange);
}

Routine SetUp::SignIn() {
    // The local date as "to_day" keeps it: 2024-3-5.
    const std::string today = LocalDateText();
    // Once today is stored, the server is not asked again. The date is taken before the request,
    // so a reply that arrives after midnight still marks the day on which it was asked for.
    if (Prefs().GetString(pref::kToDay) == today) co_return Prompt("今日已签到");
    const HttpReply reply = co_await GameServer::SignIn();
    if (reply.failed) co_return Prompt("连接异常");
    GameServer::LogReply("sign-in", reply);
    const SignInReply signIn = SignInReply::Parse(reply.text);
    switch (signIn.kind) {
        case SignInReply::Kind::kUnexpected: co_return Prompt("系统错误");
        // Keeps the day open, so that a later try can still be paid.
        case SignInReply::Kind::kOtherResult: co_return;
        // The server knows of a sign-in that the preferences do not, so the day is stored without
        // paying.
        case SignInReply::Kind::kAlreadySigned:
            Prefs().SetString(pref::kToDay, today);
            co_return Prompt("今日已签到");
        case SignInReply::Kind::kSignedIn:
            Prefs().SetString(pref::kToDay, today);
            Tool::SaveKeyInc(pref::kMasonry, Tool::GetSignMasonry());
            if (!signIn.username.empty()) GameServer::UseAccount(signIn.username, reply);
            Tool::Instance->RefreshTop();
            co_return Prompt("签到成功");
    }
}

Routine SetUp::Redeem(std::string code, Ref<InputField> input) {
    const HttpReply reply = co_await GameServer::Redeem(code);
    if (reply.failed) co_return Prompt("连接异常");
    // The reply may name the account.
    GameServer::LogReply("redeem", reply);
    const RedeemReply redeem = RedeemReply::Parse(reply.text);
    switch (redeem.kind) {
        case RedeemReply::Kind::kUnknownCode: co_return Prompt("兑换码不存在或已被激活");
        case RedeemReply::Kind::kAlreadyRedeemed: co_return Prompt("您已兑换过该兑换码了");
        case RedeemReply::Kind::kRefused: co_return Prompt("系统错误");
        case RedeemReply::Kind::kGrant: break;
    }
    if (input) input->Clear();
    // Read only after the reply, with no co_await before the write, so that changes made to the
    // account during the wait are not overwritten by an older copy.
    Json account = AccountSave::Read();
    const Outcome outcome = Grant(account, redeem);
    // Only kImpossible stops here, before the write and with the input already cleared. kNothing
    // goes on to the same prompt as a grant, but does not rename the account.
    if (outcome == Outcome::kImpossible) co_return Prompt("系统错误");
    if (outcome == Outcome::kGranted && !redeem.username.empty()) GameServer::UseAccount(redeem.username, reply);
    AccountSave::Write(std::move(account));
    Tool::Instance->RefreshTop();
    Prompt("领取成功");
}

Routine SetUp::Refresh() {
    const HttpReply reply = co_await GameServer::RefreshAll();
    if (reply.failed) co_return Prompt("连接异常");
    // Only the exact text "1" counts as success; any other reply shows the failure prompt.
    Prompt(reply.text == "1" ? "更新成功" : "更新失败");
}
