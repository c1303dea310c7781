// Buff: how one is made, steps, shows its time and ends. Its effects by id are in BuffEffects.cpp.

#include "battle/Buff.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Attribute.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Buff);

namespace {

// A monster's effect on a friendly unit is shortened by a quarter of the unit's tenacity in
// percent, by at most this much.
constexpr float kMostTenacityCut = 40;

// A result of 0 means a lasting buff, so a given time of 0 or less becomes kShortestSeconds
// instead. A monster's 8 seconds on a friendly unit with tenacity 100 are cut by 25 percent to 6;
// times under a second are not cut.
float Duration(const BuffOrder& order, const Attribute& unit) {
    if (!order.bufftime) return 0;
    float seconds = *order.bufftime;
    if (order.caster == BuffCaster::kEnemySide && order.type == BuffTarget::kUser) {
        const float cut = std::min(unit.tenacity * 0.25f, kMostTenacityCut);
        if (cut > 0 && seconds >= 1) seconds -= cut * seconds / 100;
    }
    return seconds > 0 ? seconds : Buff::kShortestSeconds;
}

}  // namespace

// Makes a new buff without looking for one of the same id, which is what Stack is for. BuffRun
// reads the fields, so it has to come after they are filled.
Buff& Tool::AddBuff(const BuffOrder& order) {
    const Attribute& unit = order.bufftrans->Require<Attribute>();
    GameObject& object = LoadByName("Att/Buff", order.bufftrans->Require("Buffs"));
    object.Require<Image>().sprite = Instance->skill_ico[order.ico];
    Buff& buff = object.Require<Buff>();
    buff.id = order.buffid;
    buff.bufftrans = order.bufftrans;
    buff.buff_time = Duration(order, unit);
    buff.caster = order.caster;
    buff.buff_anim_name = order.buff_anim_name;
    buff.type = order.type;
    buff.buff_att = order.buff_att;
    buff.animType = order.animtype;
    buff.att_time = order.att_time;
    buff.buffuser = order.buffuser;
    buff.top = order.top;
    buff.ceng = order.ceng;
    buff.BuffRun();
    return buff;
}

Buff& Buff::Stack(BuffOrder order, int64_t limit) {
    if (Buff* buff = order.bufftrans->Require<Attribute>().FindBuff(order.buffid)) {
        // At the limit the present buff is returned unchanged: with a limit of 3, a fourth call
        // adds nothing.
        if (buff->ceng < limit) buff->AddStack();
        return *buff;
    }
    order.ceng = 1;
    return Tool::AddBuff(order);
}

void Buff::Update(float frameTime) {
    if (isrun != 1 || !AttRun::IsRunning() || AttRun::Instance->quicken < 1) return;
    const float dt = AttRun::BattleTime(frameTime);
    if (att_time > 0) {
        att_time_run += dt;
        if (att_time_run >= att_time) {
            att_time_run = 0;
            AttTimeRun();
            // The periodic effect may have ended the buff, and its time must then not run on. When
            // a tick and the end fall in one frame, the tick still comes first.
            if (ended_) return;
        }
    }
    spe_time += dt;
    ShowTime();
    if (buff_time > 0 && buff_time <= spe_time) Die();
}

// The icon parts and row_ are set before the effect is applied. The carrier's own bonuses work on
// the time Duration already shortened: 10 seconds with buff_def 30 become 7.
void Buff::BuffRun() {
    Object().name = ObjectName(id);
    timage = &Object().Require("Image").Require<Image>();
    label_ = &PublicText::In(Object());
    row_ = RowOf(caster, type, id);
    const Attribute* unit = Carrier();
    if (buff_time > 0 && type == BuffTarget::kUser && unit) {
        if (caster == BuffCaster::kHeroSide) {
            buff_time += buff_time * static_cast<float>(unit->buff_add) / 100;
        } else {
            buff_time -= buff_time * static_cast<float>(unit->buff_def) / 100;
        }
        // However long the unit's own bonuses make it, a timed buff never turns lasting.
        if (buff_time <= 0) buff_time = kShortestSeconds;
    }
    if (!buff_anim_name.empty()) {
        anim = &Tool::LoadByName(buff_anim_name, *bufftrans);
        anim->Move({0, top});
    }
    caster == BuffCaster::kHeroSide ? UserBuffAdd() : EnemyBuffAdd();
    // Applying the effect may already have ended the buff; it must not start running then.
    if (!ended_) isrun = 1;
    ShowTime();
}

void Buff::AddStack() {
    if (ended_) return;
    // Counted up first, so that the effect is applied with the new ceng.
    ++ceng;
    caster == BuffCaster::kHeroSide ? UserBuffAdd() : EnemyBuffAdd();
}

void Buff::Die() {
    // The exchange lets only the first call through, so the effect is undone once even if undoing
    // it leads back here.
    if (std::exchange(ended_, true)) return;
    if (animType == 2) Destroy(anim);
    caster == BuffCaster::kHeroSide ? UserBuffDel() : EnemyBuffDel();
    Destroy(&Object());
}

void Buff::FireGo(const FireOrder& order, const std::string& anim, int64_t special_att, float top) {
    // A shot has nobody to fire it once its source is gone.
    User* shooter = SourceUser();
    if (!shooter) return;
    Json record = {{"anim", anim}};
    if (top > 0) record["top"] = top;
    Fire* fire = StaticSkill::FireGo(*shooter, record, id, order);
    if (!fire) return;
    fire->special_att = special_att;
    fire->is_ordinary = special_att > 0 ? 1 : 0;
}

Attribute* Buff::Carrier() const {
    return bufftrans ? bufftrans->Get<Attribute>() : nullptr;
}

User* Buff::SourceUser() const {
    return buffuser ? buffuser->Get<User>() : nullptr;
}

// Does nothing while an enlargement is still recorded, so the factor is not applied twice by one
// buff.
void Buff::EnlargeLook(float factor) {
    const Attribute* unit = Carrier();
    if (!unit || !unit->anim || enlarged_) return;
    GameObject& look = unit->anim->Object();
    const Vec2 before = look.local.scale;
    look.local.scale = before * factor;
    enlarged_ = Enlarged{.look = &look, .factor = factor, .before = before, .after = look.local.scale};
}

void Buff::RestoreLook() {
    if (!enlarged_) return;
    const Enlarged enlarged = *std::exchange(enlarged_, std::nullopt);
    if (!enlarged.look) return;
    // If before is 1 and the factor 1.5, after is 1.5. Should another buff have doubled that to 3,
    // dividing by 1.5 leaves 2; an untouched scale gets its exact former value back.
    Vec2& scale = enlarged.look->local.scale;
    // Another enlargement since then is kept; only this one's factor is taken away.
    scale = scale == enlarged.after ? enlarged.before : scale * (1 / enlarged.factor);
}

void Buff::ShowTime() {
    if (buff_time > 0) {
        const float remaining = buff_time - spe_time;
        // The fraction is cut off, so 2.9 seconds show as 2.
        label_->text = std::to_string(static_cast<int>(remaining));
        timage->SetFill(remaining, buff_time);
    } else {
        timage->SetFill(0);
    }
    // Comes last because a stack count replaces the seconds in the label, while the fill still
    // shows the time.
    if (ceng > 0) label_->text = std::to_string(ceng);
}
