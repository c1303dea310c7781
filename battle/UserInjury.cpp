// User: taking a hit, reacting to it, cheating death and dying.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/RunEvents.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

namespace {

// Upper limit in percent for both the tenacity reduction and the dodge chance.
constexpr float kCap = 90;
// A value of call_id, the kind that the "171" effect summons.
constexpr int kSkeleton = 10;

}  // namespace

// The order of the steps matters. Whole absorption comes first, then defence, tenacity and
// reductions, then dodge, reflection, immunity, block, shield and finally life. Reflection
// precedes immunity, so an immune unit still reflects, while a dodged hit arrives there as 0 and
// reflects nothing. Death is decided last, after reactions and revives have had their chance to
// restore life.
void User::Injury(int64_t att_num, HitKind cri_type, Enemy* enemy, const std::string& attanim, int att_type,
                  bool noblock) {
    if (AbsorbsWholly(att_num, att_type)) return;

    int64_t damage = AfterDefence(att_num, att_type);
    const Guard guard = GuardAgainst(att_type);
    bool blocked = false;
    if (damage >= 1 || att_type == AttType::kTrue) {
        // Only decided here. The block takes effect further down, once dodge and immunity have
        // been ruled out.
        blocked = !noblock && static_cast<float>(Tool::Roll()) <= GetBlock() && guard.blockShare > 0;
        if (tenacity > 0) {
            // A tenacity of 60 counts as 30 %. With a tenacityFactor of 100, a hit of 1000 then
            // loses 100 * 30 * 1000 / 10000 = 300. The cap is reached at a tenacity of 180.
            const float percent = std::min(tenacity * 0.5f, kCap);
            damage -= Truncate(static_cast<float>(guard.tenacityFactor) * percent *
                               static_cast<float>(damage) / 10000);
        }
    }
    damage = Reduction(damage, att_type);
    if (damage < 0) damage = 1;

    const bool dodged = !noblock && static_cast<float>(Tool::Roll()) <= std::min(dodge, kCap);
    if (dodged) {
        damage = 0;
        if (json::Has(alone_skill, "69")) GiveHeroEnergy(10);
    }
    // What returns is the part of the hit that still strikes this unit.
    damage = Rebound(damage, enemy, att_type);

    if (invincible > 0) {
        // The counter stores the damage that immunity prevented, added with saturation so that a
        // long series of hits cannot overflow it.
        if (Buff* counter = FindBuff(HeroBuff::kRequital); counter && damage >= 1)
            counter->ceng = SaturatedSum(counter->ceng, damage);
        return GetAttText("免疫", AttType::kDodgeText);
    }
    if (dodged) {
        GetAttText("闪避", AttType::kDodgeText);
    } else {
        if (blocked) {
            ShowEffect("Anim/Buff/3");
            // With a blockShare of 40, a hit of 500 goes on as 300, and BlockSkill may still
            // cancel it.
            damage = BlockSkill(damage - Percent(damage, guard.blockShare));
        }
        // Shows the damage before the shield takes its part.
        GetAttText("-" + std::to_string(damage), att_type, cri_type);
        Flash();
    }

    damage = AfterShield(damage);
    // Must be worked out before life is reduced: a hit of 500 on 200 life leaves 300, which is
    // what a revive may have to pay for.
    const int64_t overkill = SaturatingSub(damage, life);
    life = SaturatingSub(life, damage);
    // Life may be negative here, so an ordinary heal among the reactions saves the unit only if it
    // outweighs the excess damage.
    InjurySkill(blocked, damage, dodged);
    if (damage > 0) ShowEffect(attanim);
    if (life < 1) {
        life = 0;
        // Leaves life at 0 when no revive applies, and the check at the end then starts the death.
        TalentBeReborn(overkill);
    }
    ShowLifeEverywhere();
    if (life == 0) UserOver();
}

float User::GetBlock() const {
    return block + (LifePercent() <= 20 ? json::Float(alone_skill, "183") : 0);
}

// Only starts the animation. The unit stays in the battle until GameOver, and without an animator
// nothing happens.
void User::UserOver() {
    if (!anim) return;
    anim->SetBool("Die", true);
    RefreshAnimSpeed();
}

void User::GameOver() {
    // The run is tested first, so an end event from another run leaves ended_ as it was. The
    // exchange then tests and sets the flag in one step.
    if (!IsOfCurrentRun() || std::exchange(ended_, true)) return;
    User* hero = AttRun::Instance->hreo;

    // Fired before the unit is moved or destroyed, because the shot starts from its position. A
    // value that is not null also proves that there is a hero to own the shot.
    if (const Json& blast = HeroCallSkill("80"); !blast.is_null() && Object().name == "call3") {
        Fire& fire = LaunchFire("Anim/Fire/UserFire/att8", {0.2f, 0.2f});
        fire.type = Fire::kArea;
        fire.overTimeDec = 1.2f;
        fire.fire_user = hero;
        fire.fire_type = AttType::kDark;
        fire.att_per = StaticSkill::Inc("3012", json::ToInt(blast));
        fire.buff_id = 80;
    }
    if (call_id == HeroSkill::kBloodBat && hero) hero->Treatment(Percent(hero->MaxLife(), 25));
    // Has to happen before the unit is destroyed, while the summoner can still get its earlier
    // sensor back.
    GiveBackSensor();

    // A mercenary is kept rather than destroyed. It is put aside with 1 life and its revive bar
    // showing, and mer_die_time makes Update call LieDead until the wait is over. ended_ stays set
    // for that time.
    if (mercenary_id >= 1) {
        Object().SetPosition(AttRun::Instance->Object().Require("Die").Position());
        mer_die_time = kMercenaryReviveSeconds;
        leftLife->Require("Red/Fh").SetActive(true);
        life = 1;
        anim->SetBool("Die", false);
        RefreshAnimSpeed();
        return;
    }
    Destroy(leftLife);
    ishero == 1 ? EndHero() : Destroy(&Object());
}

// Tells whether the hit ends here, before any damage is worked out.
bool User::AbsorbsWholly(int64_t att_num, int att_type) {
    // The range test relies on the elemental AttType values lying together between kFire and
    // kFrost. Such a hit heals by its full amount, before defence.
    if (att_type >= AttType::kFire && att_type <= AttType::kFrost &&
        FindBuff(HeroBuff::kElementalAbsorption)) {
        Treatment(att_num);
        return true;
    }
    if (att_num < 0) return true;
    Buff* barrier = FindBuff(HeroBuff::kIceBarrier);
    // Each hit costs one charge, and the hit that takes the last one is still absorbed: with 2
    // charges, two hits are stopped and the second ends the buff.
    if (barrier && --barrier->ceng <= 0) barrier->Die();
    return barrier != nullptr;
}

// Reflected damage names no attacker, so nothing reflects it back.
int64_t User::Rebound(int64_t att_num, Enemy* enemy, int att_type) {
    if (att_num <= 0 || !enemy) return att_num;
    const auto reflect = [enemy](int64_t damage, int type) {
        enemy->Injury(damage, kNormalHit, nullptr, "", type);
    };
    const auto flames = [this](int64_t percent) {
        return Percent(MagicAtt(AttType::kFire, Attack()), percent);
    };

    if (const Buff* mirror = FindBuff(HeroBuff::kThornShield)) {
        // With a buff_att of 30, a hit of 200 sends back 60 and goes on as 140. A share above 100
        // % cannot push the rest below 0.
        const int64_t share = Percent(att_num, mirror->buff_att);
        reflect(share, att_type);
        att_num = std::max<int64_t>(att_num - share, 0);
    }
    // From here on the reflected amount depends on this unit's attack, not on the size of the hit,
    // and the hit itself is not reduced.
    if (FindBuff(HeroBuff::kLavaArmour)) reflect(flames(20), AttType::kFire);
    if (const Buff* thorns = FindBuff(HeroBuff::kUndyingFlame)) reflect(flames(thorns->buff_att), att_type);
    if (FindBuff(HeroBuff::kFrostArmour)) {
        Tool::AddBuff({.bufftime = 3,
                       .buffid = 215,
                       .ico = 240,
                       .bufftrans = &enemy->Object(),
                       .type = BuffTarget::kEnemy,
                       .buff_att = 30});
    }
    if (HasEquipSkill("119")) reflect(flames(10), AttType::kFire);
    return att_num;
}

// Runs its other effects even when the first roll cancels the damage. The heals here come before
// Injury subtracts the hit from life.
int64_t User::BlockSkill(int64_t att_num) {
    if (json::Has(alone_skill, "119") && Tool::Roll() <= json::Int(alone_skill, "119")) att_num = 0;
    if (json::Has(alone_skill, "121")) {
        StaticSkill::SkillTimeRefresh(7, 3);
        StaticSkill::SkillTimeRefresh(120, 3);
        StaticSkill::SkillTimeRefresh(5, 2);
    }
    if (HasEquipSkill("79") && Tool::Roll() <= 40) {
        // At most 5 stacks, and each new block starts their duration again.
        Buff::Stack({.bufftime = 8, .buffid = 30079, .ico = 10, .bufftrans = &Object()}, 5).spe_time = 0;
    }
    if (HasEquipSkill("20025")) {
        SkillConsume(5, kGain);
        Treatment(MaxLife() / 100);
    }
    if (json::Has(alone_skill, "183") && LifePercent() <= 30) Treatment(Percent(MaxLife(), 3));
    if (HasEquipSkill("80") && Tool::Roll() <= 50) {
        StaticSkill::SkillTimeRefresh(179, 2);
        StaticSkill::SkillTimeRefresh(131, 1);
    }
    return att_num;
}

int64_t User::AfterShield(int64_t damage) {
    if (shield < 1) return damage;
    // With "20031" a point absorbs 2 damage. A shield of 50 against a hit of 130 absorbs 100,
    // spends all 50 points and lets 30 through.
    const int64_t damagePerPoint = HasEquipSkill("20031") ? 2 : 1;
    const int64_t absorbed = std::min(damage, shield * damagePerPoint);
    ShieldHandle(absorbed / damagePerPoint, kSpend);
    return damage - absorbed;
}

// Receives the damage left after the shield, so "30" does not react to a hit that the shield took
// entirely.
void User::InjurySkill(bool isblock, int64_t att_num, bool isdodge) {
    for (const std::string& id : json::Keys(injury_skill)) {
        const int value = json::Int(injury_skill, id);
        if (id == "9" && isblock) {
            Treatment(Percent(Defence(), value), "Anim/Buff/4");
        } else if (id == "28" && life <= 0 && value > 0) {
            // Clears the debt before healing: from -300, a heal of 200 would otherwise end at -100
            // and not save the unit.
            life = 0;
            // Spends the effect. The key stays, and the test for a value above 0 keeps it from
            // working again.
            injury_skill[id] = 0;
            Treatment(Percent(Defence(), 7), "Anim/Buff/4");
            Tool::AddBuff({.bufftime = 10,
                           .buffid = 28,
                           .ico = 164,
                           .bufftrans = &Object(),
                           .buff_anim_name = "Anim/Buff/12",
                           .att_time = 1,
                           .animtype = 2});
        } else if ((id == "30" && att_num > 0) || (id == "51" && isblock)) {
            // The value is the chance of striking back. The blow lands on the monster longest in
            // contact, which need not be the attacker.
            if (Tool::Roll() <= value && !enemys.empty()) OneOrdinaryAttr(*enemys.front());
        } else if (id == "45" && isblock) {
            SkillConsume(StaticSkill::Inc("4011", 5), kGain);
        } else if (id == "66" && isdodge && !enemys.empty()) {
            OrdinaryAtt(*enemys.front(), {.attnum = StaticSkill::Inc("5013", value),
                                          .anim = "Anim/Buff/23",
                                          .attType = AttType::kDark});
            AssassinHandle(1, kAddPoints);
        }
    }
}

// The first revive that applies wins. `rem_life` is the damage beyond the life the unit had.
void User::TalentBeReborn(int64_t rem_life) {
    const int64_t maximum = MaxLife();
    if (HasEquipSkill("98") && maximum > 0) {
        // Pays for the excess damage with energy: 300 beyond a maximum life of 1000 costs 30. The
        // unit needs more than that, so it keeps at least 1 energy.
        if (const int64_t cost = rem_life * 100 / maximum; neng > cost) {
            life = 1;
            return SkillConsume(ClampToInt32(cost), kSpend);
        }
    }
    const Json& undying = HeroCallSkill("170");
    if (call_id == kSkeleton && !undying.is_null() &&
        Tool::Roll() <= StaticSkill::Inc("3006", json::ToInt(undying))) {
        // When the roll for this branch fails, the later revives are still tried.
        life = Percent(maximum, 35);
        // The summon's lifetime starts over as well.
        call_time = 0;
    } else if (json::Int(alone_skill, "192") > 0) {
        alone_skill["192"] = 0;
        life = Percent(maximum, 50);
        Tool::AddBuff({.bufftime = 5,
                       .buffid = 34,
                       .ico = 114,
                       .bufftrans = &Object(),
                       .buff_anim_name = "Anim/Buff/1_6"});
    } else if (json::Int(alone_skill, "163") > 0) {
        // A count of revives, used up one at a time, whereas "192" is cleared by its single use.
        json::Add(alone_skill, "163", -1);
        life = Percent(maximum, 20);
        Tool::AddBuff({.bufftime = 15, .buffid = 56, .ico = 114, .bufftrans = &Object(), .buff_att = 50});
    } else if (Buff* ward = FindBuff(HeroBuff::kCrossOfRebirth)) {
        ward->Die();
        const bool improved = HasEquipSkill("97");
        life = Percent(MaxLife(), improved ? 50 : 20);
        Tool::AddBuff({.bufftime = improved ? 10 : 5, .buffid = 34, .ico = 75, .bufftrans = &Object()});
    } else if (json::Int(alone_skill, "talent_17") > 0) {
        alone_skill["talent_17"] = 0;
        // Set directly rather than through SkillConsume, which could withhold half of the gain, so
        // the display has to be refreshed by hand.
        neng = max_neng;
        AttRun::Instance->SelectNeng();
        // Goes through Treatment, so a healing penalty applies: at 50 the unit returns with half
        // its life.
        Treatment(maximum, "Anim/Buff/18");
    }
}

void User::EndHero() {
    AttRun::Instance->dungeons_num = 0;
    // The first death brings a mercenary instead of ending the run.
    if (json::Int(HeroSave::Peek(), savekey::kDie) == 0) return RunEvents::Tell(RunEvents::mercenaryOffered);
    // Reached only when the save already counts a death; the branch above returns without raising
    // the count.
    HeroSave::Change([](Json& user) { json::Add(user, savekey::kDie, 1); });
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
}
