#include "battle/Buff.h"

#include "battle/AttRun.h"
#include "battle/Attribute.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Buff);

Buff& Tool::AddBuff(const BuffOrder& order) {
    GameObject& object = LoadByName("Att/Buff", order.bufftrans->Require("Buffs"));
    object.Require<Image>().sprite = Instance->skill_ico[order.ico];
    Buff& buff = object.Require<Buff>();
    buff.id = order.buffid;
    buff.caster = order.caster;
    buff.type = order.type;
    buff.bufftrans = order.bufftrans;
    buff.buffuser = order.buffuser;
    buff.buff_att = order.buff_att;
    buff.ceng = order.ceng;
    buff.buff_time = static_cast<float>(order.bufftime);
    buff.att_time = static_cast<float>(order.att_time);
    buff.buff_anim_name = order.buff_anim_name;
    buff.animType = order.animtype;
    buff.top = order.top;
    buff.BuffRun();
    return buff;
}

Buff& Buff::Stack(BuffOrder order, int limit) {
    if (Buff* buff = order.bufftrans->Require<Attribute>().FindBuff(order.buffid)) {
        if (buff->ceng < limit) buff->AddStack();
        return *buff;
    }
    order.ceng = 1;
    return Tool::AddBuff(order);
}

void Buff::Update(float dt) {
    if (!AttRun::IsRunning()) return;
    spe_time += AttRun::BattleTime(dt);
    const float remaining = buff_time - spe_time;
    timage->SetFill(remaining, buff_time);
    if (ceng > 0 || buff_time > 0) {
        PublicText::In(Object()).text = std::to_string(ceng > 0 ? ceng : static_cast<int>(remaining));
    }
    if (buff_time > 0 && remaining <= 0) Die();
}

void Buff::BuffRun() {
    Object().name = ObjectName(id);
    timage = &Object().Require("Image").Require<Image>();
    if (!buff_anim_name.empty()) {
        anim = &Tool::LoadByName(buff_anim_name, *bufftrans);
        anim->Move({0, top});
    }
    Apply();
}

void Buff::AddStack() {
    ++ceng;
    Apply();
}

void Buff::Die() {
    if (animType == 2) Destroy(anim);
    Destroy(&Object());
}

void Buff::Apply() {
    caster == BuffCaster::kHeroSide ? UserBuffAdd() : EnemyBuffAdd();
}
