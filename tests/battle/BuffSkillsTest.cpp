/*
 * Casts skills through StaticSkill::SkillRun in a small staged level and checks the buffs they
 * leave: carrier, time, value, look and sound, and what happens to life, energy, combo points and
 * cooldowns. Arrange builds the stage anew, Record supplies the skill's row, and Cast joins the
 * two with the current target. Tests with tables stage the level again for each row, so results do
 * not carry over. Pointers to units hold until the next Arrange.
 */
#include <optional>

#include "battle/Buff.h"
#include "battle/Remote.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelHarness.h"

namespace {

// The four values differ, so a skill that reads the wrong field of the record shows up in the
// checks.
constexpr int kA = 10;
constexpr int kBuffTime = 8;
constexpr int kTick = 2;
constexpr float kTop = 0.5f;

class BuffSkills : public LevelHarness {
protected:
    // The hero with 1000 attack, a monster in contact, another far off that is the first in range,
    // and a mercenary to aim at.
    void SetUp() override { Arrange(); }
    // Replaces the units, so Player() and Dragon() must be asked again afterwards; contact, ranged
    // and target are set here. `withDragon` false leaves the summon out.
    void Arrange(bool withDragon = true) {
        Enter();
        User& hero = Player();
        hero.att = 1000;
        hero.invincible = 1;
        // Three combo points lie behind the times expected of 65, 184 and 136 in the first table.
        hero.assassin = 3;
        // Row 59 gives that share of the energy regeneration.
        hero.neng_num = 100;
        Enemy& monster = Monster();
        monster.att = 0;
        // Enough life to outlast any hit measured here, so damage can be read as a plain
        // difference.
        monster.life = monster.max_life = 1'000'000;
        monster.Object().SetPosition(hero.Object().Position() + Vec2{0.3f, 0});
        // Lets the near monster come into contact before the far one is made.
        Step();
        Enemy& far = Controller().ProduceEnemy(Tool::Instance->enemyJob["enemy"]["1"],
                                               EnemyType::kStageMonster, kWaveTimer);
        far.att = 0;
        far.Object().SetPosition(hero.Object().Position() + Vec2{5, 0});
        contact = &monster;
        ranged = &far;
        AttRun::UpdateHeroType(hero, hero.Object().Require("Remote"));
        // Entered by hand, since no further step runs after the far monster is placed.
        hero.remote_user->enemys.emplace_back(&far);
        if (withDragon) hero.CreateCall(76, 0, 100, 100, 100);
        target = &MakeMercenary();
        Controller().gameType = AttRun::kPaused;
    }
    // Life is set after RefreshAttribute, so the refresh cannot replace the 500.
    static User& MakeMercenary() {
        GameObject& object = Tool::LoadByName("Att/User", Controller().Object().Require("Users"));
        object.name = "mer1";
        object.Require("Remote").SetActive(false);
        User& unit = object.Require<User>();
        unit.LoadLook("Anim/Mercenary/1");
        unit.RefreshAttribute();
        unit.max_life = unit.life = 500;
        unit.mercenary_id = 1;
        return unit;
    }
    static Json Record(int a = kA, const Json& more = Json::object()) {
        Json record = {{"num", a},          {"num_lv", 0}, {"buff_time", kBuffTime},
                       {"att_time", kTick}, {"ico", 3},    {"anim", "Anim/Buff/4"},
                       {"top", kTop}};
        // Fields in `more` win over the defaults: {"buff_time", 9} replaces the 8.
        record.update(more);
        return record;
    }
    // Takes the target from the fixture at the time of the call, so a test can set it to null
    // first.
    void Cast(int id, const Json& record) const {
        StaticSkill::SkillRun(Player(), record, 1, id, 0, nullptr, target);
    }
    // Null when Arrange was told to leave the dragon out.
    static User* Dragon() {
        GameObject* dragon = Controller().Object().Require("Users").Child("call3");
        return dragon ? &dragon->Require<User>() : nullptr;
    }

    User* target = nullptr;
    Enemy* contact = nullptr;
    Enemy* ranged = nullptr;
};

// Used as an index into the `carriers` arrays of the tests, which must list the units in this
// order.
enum class Carrier { kCaster, kContact, kRange, kTarget, kDragon };

TEST_F(BuffSkills, EveryBuffGivingRowMakesItsBuff) {
    // Equals 10 % of the hero's 1000 attack; row 73 stores this and not the record's 10.
    const int64_t darkP = 100;
    const struct Row {
        int skill;
        // Not always the skill's own id: 108 gives buff 21, 254 gives 34, and 60 and 136 stun.
        int buff;
        Carrier on;
        // 0 for a buff that lasts the run.
        float seconds;
        // Zero where the record's number sets the time alone, as for 60 and 246; 34 and 139 use it
        // for both time and value.
        int64_t value;
        // Mostly the record's 2 or nothing; 245 ticks at 1 whatever the record says.
        float tick = 0;
        // Whether the buff remembers the hero as its caster; if not, its buffuser must be null.
        bool fromCaster = false;
        float top = 0;
    } rows[] = {
        {3, 3, Carrier::kContact, kBuffTime, kA, kTick, true},
        {16, 16, Carrier::kContact, kBuffTime, kA},
        {21, 21, Carrier::kCaster, kBuffTime, kA, kTick},
        {23, 23, Carrier::kCaster, kBuffTime, kA, 0, true, kTop},
        {85, 85, Carrier::kCaster, kBuffTime, kA, 0, true, kTop},
        {1014, 1014, Carrier::kCaster, kBuffTime, kA, 0, true, kTop},
        {34, 34, Carrier::kCaster, kA, kA},
        {59, 59, Carrier::kCaster, kBuffTime, kA},
        {60, Buff::kStun, Carrier::kContact, kA, 0},
        {65, 65, Carrier::kCaster, kA * 2 + 10, 0},
        {184, 184, Carrier::kCaster, kA * 2 + 10, 0},
        {71, 71, Carrier::kDragon, kBuffTime, kA, 0, false, kTop},
        {169, 169, Carrier::kDragon, kBuffTime, kA, 0, false, kTop},
        {73, 73, Carrier::kRange, kBuffTime, darkP, kTick, true},
        {78, 78, Carrier::kCaster, kBuffTime, kA},
        {84, 84, Carrier::kCaster, kBuffTime, kA},
        {108, 21, Carrier::kCaster, kBuffTime, kA, kTick},
        {110, 110, Carrier::kCaster, kBuffTime, kA},
        {118, 118, Carrier::kCaster, kBuffTime, kA, 0, true},
        {120, 120, Carrier::kCaster, kBuffTime, kA, 0, true},
        {124, 124, Carrier::kRange, kBuffTime, kA, kTick, true},
        {125, 125, Carrier::kRange, kBuffTime, kA, kTick, true},
        {129, 129, Carrier::kRange, kBuffTime, kA},
        {131, 131, Carrier::kRange, kBuffTime, kA, kTick, true},
        {134, 134, Carrier::kContact, kBuffTime, kA, kTick, true},
        {136, Buff::kStun, Carrier::kContact, 3 + 3, 0},
        {139, 139, Carrier::kCaster, kA, kA, 0, false, kTop},
        {178, 178, Carrier::kCaster, kA, 0, 0, true, kTop},
        {193, 193, Carrier::kCaster, kBuffTime, kA, 0, true},
        {194, 194, Carrier::kRange, kBuffTime, kA, kTick, true},
        {198, 198, Carrier::kCaster, kBuffTime, kA, 0, true, kTop},
        {225, 225, Carrier::kCaster, kBuffTime, kA, 0, true, kTop},
        {199, 199, Carrier::kContact, kBuffTime, kA, kTick, true},
        {219, 219, Carrier::kCaster, kBuffTime, kA, kTick},
        {222, 222, Carrier::kCaster, kBuffTime, kA},
        {229, 229, Carrier::kCaster, kBuffTime, kA},
        {233, 233, Carrier::kCaster, kBuffTime, kA, 0, true},
        {240, 240, Carrier::kCaster, kBuffTime, kA},
        {245, 245, Carrier::kCaster, kBuffTime, kA, 1},
        {246, 246, Carrier::kCaster, kA, 0},
        {252, 252, Carrier::kTarget, kBuffTime, kA, 0, true},
        {254, 34, Carrier::kTarget, kA, 0},
        {1019, 1019, Carrier::kCaster, 0, 0, 0, true},
    };
    for (const Row& row : rows) {
        // A new stage for each row, or a buff left by an earlier row could pass for this one's.
        Arrange();
        Cast(row.skill, Record());
        const Attribute* carriers[] = {&Player(), contact, ranged, target, Dragon()};
        // The dragon's entry may be null, but Arrange has summoned one for every row here.
        const Attribute& on = *carriers[static_cast<int>(row.on)];
        const Buff* buff = on.FindBuff(row.buff);
        // Ends the test when the buff is missing, as the checks below read through the pointer.
        ASSERT_TRUE(buff) << row.skill;
        EXPECT_EQ(buff->buff_time, row.seconds) << row.skill;
        EXPECT_EQ(buff->buff_att, row.value) << row.skill;
        EXPECT_EQ(buff->att_time, row.tick) << row.skill;
        EXPECT_EQ(buff->buffuser.Get(), row.fromCaster ? &Player().Object() : nullptr) << row.skill;
        EXPECT_EQ(buff->top, row.top) << row.skill;
        EXPECT_EQ(buff->type, row.on == Carrier::kContact || row.on == Carrier::kRange ? BuffTarget::kEnemy
                                                                                       : BuffTarget::kUser)
            << row.skill;
        // Nothing falls through to a buff of the skill's own id on the caster.
        if (row.on != Carrier::kCaster && row.skill != 78) {
            EXPECT_FALSE(Player().FindBuff(row.skill)) << row.skill;
        }
    }
    // Relies on 1019 being the last row, since the hero of the last Arrange is the one looked at.
    EXPECT_EQ(Player().FindBuff(1019)->ceng, 1);
}

TEST_F(BuffSkills, StepsBeforeAndAfterTheirBuff) {
    const struct {
        const char* name;
        int skill;
        Json passives;
        bool inscription7003;
        // Shares are of the 1000 maximum, not of the 500 left: 108 takes 50 and leaves 450, and
        // passive 176 at 20 then returns 200, which makes 650.
        int64_t life;
        // Counted from 0; 233 reaches the maximum of 300 set below.
        int energy;
        // Arrange gives three points, so the default means they are left alone.
        int points = 3;
    } cases[] = {
        {"59 gives 100 energy", 59, {}, false, 500, 100},
        {"84 heals 30 %", 84, {}, false, 800, 0},
        {"108 costs 5 % of life", 108, {}, false, 450, 0},
        {"108 with 176 heals its share after", 108, {{"176", 20}}, false, 650, 0},
        {"110 costs 8 % of life", 110, {}, false, 420, 0},
        {"134 adds a combo point", 134, {}, false, 500, 0, 4},
        {"219 without its inscription", 219, {}, false, 500, 0},
        {"219 with 7003 gives 100 energy", 219, {}, true, 500, 100},
        {"233 fills the energy", 233, {}, false, 500, 300},
    };
    for (const auto& c : cases) {
        Arrange();
        User& hero = Player();
        // Arrange makes the hero invincible; the life costs are measured with that off.
        hero.invincible = 0;
        hero.max_life = 1000;
        // Makes sure nothing adds to the maximum, or the shares expected above would be off.
        ASSERT_EQ(hero.MaxLife(), 1000);
        hero.life = 500;
        hero.neng = 0;
        hero.max_neng = 300;
        hero.alone_skill = c.passives;
        if (c.inscription7003) Controller().user_ins["7003"] = 1;
        Cast(c.skill, Record());
        EXPECT_EQ(hero.life, c.life) << c.name;
        EXPECT_EQ(hero.neng, c.energy) << c.name;
        EXPECT_EQ(hero.assassin, c.points) << c.name;
    }
}

TEST_F(BuffSkills, TheirLooksAndSounds) {
    const struct {
        int skill;
        int buff;
        Carrier on;
        int animtype;
        // The record's animation, save for 245, which brings its own, and 16 and 1019, which show
        // none.
        const char* anim;
        int sound;
    } rows[] = {
        {3, 3, Carrier::kContact, 1, "Anim/Buff/4", 0},
        {16, 16, Carrier::kContact, 1, "", 1},
        {21, 21, Carrier::kCaster, 1, "Anim/Buff/4", 4},
        {23, 23, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {34, 34, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {59, 59, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {134, 134, Carrier::kContact, 1, "Anim/Buff/4", 1},
        {139, 139, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {178, 178, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {198, 198, Carrier::kCaster, 2, "Anim/Buff/4", 0},
        {245, 245, Carrier::kCaster, 2, "Anim/Buff/12", 0},
        {252, 252, Carrier::kTarget, 1, "Anim/Buff/4", 3},
        {254, 34, Carrier::kTarget, 2, "Anim/Buff/4", 3},
        {1019, 1019, Carrier::kCaster, 1, "", 0},
    };
    for (const auto& row : rows) {
        Arrange();
        // Just the cast is listened to, so sounds from staging the level do not count.
        const std::vector<std::string> sounds = SoundsOf([&] { Cast(row.skill, Record()); });
        const Attribute* carriers[] = {&Player(), contact, ranged, target, Dragon()};
        const Buff* buff = carriers[static_cast<int>(row.on)]->FindBuff(row.buff);
        ASSERT_TRUE(buff) << row.skill;
        EXPECT_EQ(buff->animType, row.animtype) << row.skill;
        EXPECT_EQ(buff->buff_anim_name, row.anim) << row.skill;
        EXPECT_EQ(sounds, Sound(row.sound)) << row.skill;
    }
}

TEST_F(BuffSkills, RowVectors) {
    // 65 with a = 5: 20 s with three combo points, 5 s without, which it spends.
    for (const auto& [points, seconds] : {std::pair{3, 20.f}, std::pair{0, 5.f}}) {
        Arrange();
        Player().assassin = points;
        // Both cases fit 10 + a × (points - 1): 10 + 5 × 2 = 20 and 10 - 5 = 5.
        Cast(65, Record(5));
        EXPECT_EQ(Player().FindBuff(65)->buff_time, seconds) << points;
        EXPECT_EQ(Player().assassin, 0);
    }
    // A time that comes to nothing is still a timed buff.
    Arrange();
    // With a = 10 and no points the time is 10 - 10 = 0. Stored as it is, that would mean a buff
    // for the whole run, so the shortest time is expected.
    Player().assassin = 0;
    Cast(65, Record(10));
    EXPECT_EQ(Player().FindBuff(65)->buff_time, Buff::kShortestSeconds);
    Cast(60, Record(0));
    EXPECT_EQ(contact->FindBuff(Buff::kStun)->buff_time, Buff::kShortestSeconds);

    Arrange();
    Cast(60, Record(3));
    EXPECT_EQ(contact->FindBuff(Buff::kStun)->buff_time, 3);

    // 136 counts the points it spends.
    Arrange();
    // Three seconds and one more for each point: 3 + 4 = 7.
    Player().assassin = 4;
    Cast(136, Record());
    EXPECT_EQ(contact->FindBuff(Buff::kStun)->buff_time, 7);
    EXPECT_EQ(Player().assassin, 0);

    // Without a "top" the summons' buffs sit at their feet.
    Arrange();
    Json bare = Record();
    bare.erase("top");
    Cast(71, bare);
    EXPECT_EQ(Dragon()->FindBuff(71)->top, 0);
}

TEST_F(BuffSkills, TheRelicMakesTwoRangedBuffsHalfAsLongAgain) {
    for (const auto& [skill, seconds] : {std::pair{124, 13.f}, {129, 13.f}, {125, 9.f}}) {
        Arrange();
        Player().equip_skill_id["20016"] = 1;
        // An odd time shows the rounding: 9 × 1.5 = 13.5 becomes 13, while 125 keeps its 9.
        Cast(skill, Record(kA, {{"buff_time", 9}}));
        EXPECT_EQ(ranged->FindBuff(skill)->buff_time, seconds) << skill;
    }
}

TEST_F(BuffSkills, TheDarkTickHitsForItsValueAndItsPassivesShareOfItAtLeastOne) {
    const struct {
        int64_t value;
        // The passives "130" and "126", 0 for absent.
        int raise, heal;
        // Each point of value comes to 10 damage here: 10 raised by 30 % is 13, which gives 130.
        int64_t damage;
    } cases[] = {
        {3, 0, 0, 30},
        // 3 × 30 % comes to less than one, so one is added.
        {3, 30, 0, 40},
        {10, 30, 0, 130},
        {10, 30, 50, 130},
    };
    for (const auto& c : cases) {
        Arrange();
        User& hero = Player();
        // No critical hit may change the damage, and the monster's defence is set to 0 below for
        // the same reason.
        hero.cri = 0;
        hero.max_life = 1000;
        // Low enough for the whole heal to show: 50 % of 130 takes life from 1 to 66.
        hero.life = 1;
        if (c.raise) hero.alone_skill["130"] = c.raise;
        if (c.heal) hero.alone_skill["126"] = c.heal;
        contact->def = 0;
        Buff& dark = Tool::AddBuff({.bufftime = 10,
                                    .buffid = 124,
                                    .bufftrans = &contact->Object(),
                                    .type = BuffTarget::kEnemy,
                                    .buff_att = c.value});
        const int64_t life = contact->life;
        // Called directly, so one tick is measured without running the level.
        dark.Alone126(hero, *contact);
        EXPECT_EQ(life - contact->life, c.damage) << c.value << " " << c.raise;
        EXPECT_EQ(hero.life, 1 + c.damage * c.heal / 100) << c.value << " " << c.raise;
    }
}

TEST_F(BuffSkills, TheDragonSharesItsSummonersWard) {
    Cast(78, Record());
    ASSERT_TRUE(Dragon());
    EXPECT_TRUE(Dragon()->FindBuff(78));
    // The same ward without a dragon: the hero still gets it, and no dragon may appear.
    Arrange(false);
    Cast(78, Record());
    EXPECT_TRUE(Player().FindBuff(78));
    EXPECT_FALSE(Dragon());
    // Without a target or a monster, the rows that need one give nothing.
    target = nullptr;
    Cast(252, Record());
    // Skill 3 needs a monster in contact, so the list of contacts is emptied.
    Player().enemys.clear();
    Cast(3, Record());
    // Looks at the hero, on whom a buff without a carrier must not land instead.
    EXPECT_FALSE(Player().FindBuff(252));
    EXPECT_FALSE(Player().FindBuff(3));
}

TEST_F(BuffSkills, CleansesEndMonstersBuffsInChildOrder) {
    User& hero = Player();
    hero.max_life = 1000;
    hero.life = 100;
    // Heals 10 % of the 1000 maximum, so 100, when a cleanse ends something.
    hero.alone_skill["182"] = 10;
    // The caster side marks these as a monster's work; the hero's own buff below lacks it and must
    // outlive both cleanses.
    const auto hostile = [&](int id) -> Buff& {
        return Tool::AddBuff({.bufftime = 30,
                              .buffid = id,
                              .bufftrans = &hero.Object(),
                              .caster = BuffCaster::kEnemySide,
                              .buff_att = 5});
    };
    // Nothing to end heals nothing.
    Cast(181, Record());
    EXPECT_EQ(hero.life, 100);

    Buff& first = hostile(60);
    // Placed between the hostile ones to show that a cleanse of two passes over it and does not
    // count it.
    Buff& own = Tool::AddBuff({.bufftime = 30, .buffid = 59, .bufftrans = &hero.Object()});
    Buff& second = hostile(13);
    Buff& third = hostile(1);
    Cast(1013, Record(2));
    EXPECT_TRUE(first.IsEnded());
    EXPECT_TRUE(second.IsEnded());
    EXPECT_FALSE(third.IsEnded());
    EXPECT_FALSE(own.IsEnded());

    // In the same frame the two ended buffs are still there; they neither end nor heal again.
    Cast(181, Record());
    EXPECT_TRUE(third.IsEnded());
    EXPECT_FALSE(own.IsEnded());
    // 100 + 100: one heal in all, though three buffs have ended.
    EXPECT_EQ(hero.life, 200);
}

TEST_F(BuffSkills, CooldownUtilities) {
    for (const int id : {139, 56, 212, 148, 150, 152, 900}) {
        StaticSkill::SaveSkill({{"id", id}, {"type", 1}, {"ico", 1}, {"cooling_time", 10}}, 1, 1);
        // A full overlay puts the skill on cooldown, so IsReady is false until a cast clears it.
        Skill::Find(id)->timage->SetFill(1);
    }
    const auto ready = [](std::initializer_list<int> ids) {
        // True when all the listed skills are ready, so a check that one is not ready names it
        // alone.
        return std::ranges::all_of(ids, [](int id) { return Skill::Find(id)->IsReady(); });
    };
    Cast(143, Record());
    EXPECT_TRUE(ready({139, 56}));
    // 143 must leave skills other than its own two on cooldown.
    EXPECT_FALSE(ready({212}));
    Player().neng = 0;
    Cast(209, Record());
    EXPECT_TRUE(ready({212, 148, 150, 152}));
    EXPECT_FALSE(ready({900}));
    // The energy was set to 0 before the cast, so all 50 come from 209.
    EXPECT_EQ(Player().neng, 50);
    Cast(1015, Record());
    // 1015 also reaches 900, which the two casts before it left waiting.
    EXPECT_TRUE(ready({900}));

    // 203 adds barrier charges; a second time only its stacks grow.
    Cast(203, Record(3));
    // Held by reference, so the later checks show that the second call changed this same buff: 3 +
    // 2 = 5 stacks.
    Buff& barrier = *Player().FindBuff(203);
    EXPECT_EQ(barrier.ceng, 3);
    // Zero means that it lasts the run.
    EXPECT_EQ(barrier.buff_time, 0);
    EXPECT_EQ(barrier.Object().Require<Image>().sprite.index, 287);
    StaticSkill::AddSkill203(Player(), 287, 2);
    EXPECT_EQ(barrier.ceng, 5);
    EXPECT_EQ(Player().Object().Require("Buffs").ChildCount(), 1);
}

TEST_F(BuffSkills, TheBarrierRollOfAddSkill200) {
    // The chance is 30, so a roll of 30 still gives the barrier and 31 is the first that does not.
    for (const auto& [roll, gives] : {std::pair{30, true}, std::pair{31, false}}) {
        Arrange();
        Player().alone_skill["200"] = 30;
        Player().alone_skill["201"] = 3;
        Buff& bite = Tool::AddBuff(
            {.bufftime = 10, .buffid = 199, .bufftrans = &contact->Object(), .type = BuffTarget::kEnemy});
        bite.spe_time = 5;
        // Tool::Roll asks for a number below 101, which is how this fixed roll reaches it.
        Rolls(101, {roll});
        StaticSkill::AddSkill200(Player());
        EXPECT_EQ(Player().FindBuff(203) != nullptr, gives) << roll;
        if (gives) {
            EXPECT_EQ(Player().FindBuff(203)->Object().Require<Image>().sprite.index, 287);
        }
        // Passive 201 takes 3 off the 5, whether or not the barrier was won.
        EXPECT_EQ(bite.spe_time, 2) << roll;
    }

    // With nothing in contact, 201 has no bite to shorten.
    Arrange();
    Player().alone_skill["201"] = 3;
    Player().enemys.clear();
    StaticSkill::AddSkill200(Player());
    // Arrange brought back a hero without passive 200, so no barrier can come either.
    EXPECT_EQ(Player().FindBuff(203), nullptr);
}

}  // namespace
