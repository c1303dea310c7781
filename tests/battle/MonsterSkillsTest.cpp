/*
 * Fires monster skills at a small cast of units and checks what they leave behind: lost life,
 * buffs, floating numbers, bolts, a whelp, passive stats and freezes. The base fixture puts three
 * units in contact with one monster; Fire gives that monster a single charged record and calls
 * ActiveSkills, so a test can read the result at once, without stepping frames. Effects pile up on
 * the shared units, so table tests call Clear, or Fresh for passives, before each case. Derived
 * fixtures make bolt contacts by hand, restore the monster's stats or place freezes directly. The
 * last test instead runs the game's own scene frame by frame.
 */
#include <set>

#include "battle/Anim.h"
#include "battle/Buff.h"
#include "battle/EnemyFire.h"
#include "battle/EnemyPool.h"
#include "battle/Halo.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/PublicText.h"
#include "tests/support/LevelHarness.h"

namespace {

using testing::ElementsAre;

// The template matters beyond its looks: a bolt made from kWave is ended by its clip, while one
// made from kLava has no clip to end it and falls back on its lifetime. The lifetime test needs
// one of each.
constexpr char kWave[] = "Anim/Fire/EnemyFire/att2";
constexpr char kLava[] = "Anim/Fire/EnemyFire/att4";
constexpr char kHitEffect[] = "Anim/Buff/2";
// With an attack of 1000, a skill of p percent deals 10 * p, so 150 % reads as 1500 and 70 % as
// 700.
constexpr int64_t kMonsterAttack = 1000;
// Large enough that the hits of the tables do not kill, and divisible without remainder for the
// skills that take or heal a share of maximum life: a twentieth is 50,000.
constexpr int64_t kLots = 1'000'000;

// The colours of the floating numbers, by AttType.
const std::map<int, std::string> kColours = {
    {AttType::kHoly, "#FBFFB3"},      {AttType::kDark, "#BC6194"},  {AttType::kFire, "#FF5B00"},
    {AttType::kLightning, "#C6D133"}, {AttType::kFrost, "#4C8FAA"}, {AttType::kPhysical, "#FFFFFF"},
};

int Icon(const Buff& buff) {
    return buff.Object().Require<Image>().sprite.index;
}

class MonsterSkills : public LevelHarness {
protected:
    // The hero, a mercenary and a summon, all in contact with a monster of 1000 attack that lives
    // through anything. Nobody moves unless a test steps frames.
    void SetUp() override {
        // Comes first, because the lines below already reach into the level for the skill table,
        // the Users node and the monster.
        Enter();
        // Replaces the whole skill table, so that only the ids in kRecords can be looked up. The
        // passive test counts on that when it asks for 999.
        Tool::Instance->enemyJob["enemy_skill"] = Json::parse(kRecords);
        mercenary_ = &Unit("mer1");
        // Unit builds both friends alike; besides their names, this id and iscall below are what
        // sets the mercenary and the summon apart.
        mercenary_->mercenary_id = 1;
        summon_ = &Unit("call1");
        summon_->iscall = 1;
        Enemy& monster = Monster();
        monster.att = kMonsterAttack;
        monster.def = 0;
        monster.life = monster.max_life = kLots;
        // The order counts. The hero, being first, is the one most bolts are placed below, while
        // the mercenary is the one that direct skills attack. Tests that want the hero attacked
        // make it the sole entry.
        monster.users = {&Player(), mercenary_, summon_};
    }
    // Life is set last, after RefreshAttribute, so that kLots stands whatever the refresh works
    // out. The name lets a test tell the units apart in the scene.
    User& Unit(const std::string& name) const {
        GameObject& object = Tool::LoadByName("Att/User", At("Users"));
        object.name = name;
        User& unit = object.Require<User>();
        unit.LoadLook("Anim/Unknown");
        unit.RefreshAttribute();
        unit.life = unit.max_life = kLots;
        return unit;
    }
    User& Mercenary() const { return *mercenary_; }
    User& Summon() const { return *summon_; }

    // A skill record as EnemySkillsave makes it, ready to fire.
    static Json Ready(const Json& changes = Json::object()) {
        // A record is charged when max_time_spe has reached max_time, so both start at 10. The
        // changes replace single keys: {"buff_time", 10} alone keeps the attack of 150 and the
        // effect.
        Json skill = {{"max_time", 10}, {"max_time_spe", 10}, {"buff_time", 4}, {"anim", kHitEffect}, {"att", 150}};
        skill.update(changes);
        return skill;
    }
    // Fires skill `id` of the monster now.
    void Fire(int id, const Json& changes = Json::object()) const {
        // The map is replaced, not extended, so no skill of an earlier call can fire in this one.
        // The 2 s since the last skill lie beyond the gap of 1.5 s; without them ActiveSkills
        // would hold the skill back.
        Enemy& monster = Monster();
        monster.active_skills = {{std::to_string(id), Ready(changes)}};
        monster.skill_time_run = 2;
        monster.ActiveSkills();
    }

    // Back to full life and no buffs, between the cases of a table.
    void Clear() const {
        // Buffs end before life is filled, so that MaxLife is read without whatever they
        // contributed. Energy, bolts and the contact list are left as they are; tests that change
        // those reset them on their own.
        for (Attribute* unit : std::initializer_list<Attribute*>{&Player(), mercenary_, summon_, &Monster()}) {
            for (Buff* buff : unit->Object().Require("Buffs").GetAllInChildren<Buff>()) buff->Die();
            unit->life = unit->MaxLife();
        }
        // Room for healing to show: a heal of 2300 leaves 2301, and tests read it as life - 1.
        Monster().life = 1;
    }
    // Measured from full life, so it means the damage of one skill only if the unit was full
    // before, as after Clear.
    static int64_t Lost(const Attribute& unit) { return unit.MaxLife() - unit.life; }
    // The colour of the newest floating number that shows this loss; "" when none does.
    std::string ColourOfLoss(int64_t damage) const {
        // A number is written as <color=#FFFFFF>-1500</color>. The brackets on both sides keep 150
        // from matching 1500, and the seven characters before the match are the colour. A critical
        // has a word before its minus sign and is not found.
        const std::string shown = ">-" + std::to_string(damage) + "<";
        std::string colour;
        // The search does not stop at the first match, so the last child wins. That is needed
        // because different cases can show the same loss, such as 1800 for both skill 14 and skill
        // 19.
        for (const Label* label : At("Panels/AttText").GetAllInChildren<Label>()) {
            if (const size_t at = label->text.find(shown); at != std::string::npos && at >= 7)
                colour = label->text.substr(at - 7, 7);
        }
        return colour;
    }
    std::vector<EnemyFire*> Fires() const { return Root().GetAllInChildren<EnemyFire>(); }
    // ASSERT macros work only in functions that return void, so an empty list is reported by the
    // EXPECT and then left by a throw, before front() could be called on it. With several bolts
    // the test fails but goes on with the first.
    EnemyFire& OnlyFire() const {
        const std::vector<EnemyFire*> fires = Fires();
        EXPECT_EQ(fires.size(), 1u);
        if (fires.empty()) throw std::runtime_error("no bolt");
        return *fires.front();
    }

    // Own records, so that no test depends on the game's balance.
    static constexpr char kRecords[] = R"({
        "12": {"id": 12, "type": 1, "cooling_time": 25, "buff_time": 6, "anim": "Anim/Buff/12", "att": 20},
        "70": {"id": 70, "type": 1, "cooling_time": 25, "buff_time": 10, "anim": "", "att": 50},
        "43": {"id": 43, "type": 1, "cooling_time": 30, "buff_time": 5, "anim": "Anim/Buff/4", "att": 2},
        "36": {"id": 36, "type": 2, "att": 40},
        "50": {"id": 50, "type": 2, "att": 3}})";

private:
    // Both pointers are null until SetUp has run and do not own their units, which live in the
    // scene below Users.
    User* mercenary_ = nullptr;
    User* summon_ = nullptr;
};

// Each row is fired with Ready's plain record, so a row that expects another percentage, duration
// or value shows a number that the skill does not take straight from the record.
TEST_F(MonsterSkills, EachSkillHitsAndBuffsAsItsRowSays) {
    struct Made {
        // The id of the buff, which need not be that of the skill: 16, 23, 28, 37 and 55 all make
        // buff 15, 51 makes 47 and 75 makes 73.
        int id;
        // False for the unit attacked, true for the monster.
        bool onSelf = false;
        // Ready's buff_time is 4. Where a row says 5, 6 or 8, the record's time is not what
        // counts.
        float seconds;
        int icon;
        float tick = 0;
        int64_t value = 0;
        int animType = 1;
        std::string anim;
    };
    const struct {
        // A row names only what differs from the defaults, so {.skill = 3} expects no hit, no buff
        // and no heal.
        int skill;
        // Percent of attack and AttType of the hit on the mercenary, 0 for none.
        int percent = 0;
        // Looked up in kColours only when percent is not 0, so rows without a hit can leave it
        // out.
        int attType = 0;
        // Listed in the order they are compared: the mercenary's buffs first, then the monster's.
        std::vector<Made> made;
        // What the monster heals.
        int64_t heals = 0;
    } cases[] = {
        {.skill = 4, .percent = 150, .attType = AttType::kPhysical},
        {.skill = 5,
         .percent = 70,
         .attType = AttType::kPhysical,
         .made = {{.id = 5, .seconds = 5, .icon = 100, .tick = 1, .value = 200}}},
        {.skill = 7,
         .made = {{.id = 7, .seconds = 5, .icon = 26, .tick = 1, .value = 150, .anim = kHitEffect}}},
        {.skill = 9,
         .made = {{.id = 9, .seconds = 8, .icon = 150, .tick = 1, .value = 300, .anim = kHitEffect}}},
        {.skill = 12,
         .made = {{.id = 12,
                   .seconds = 6,
                   .icon = 168,
                   .tick = 1,
                   .value = 200,
                   .animType = 2,
                   .anim = kHitEffect}}},
        {.skill = 13, .percent = 230, .attType = AttType::kDark, .heals = 2300},
        {.skill = 14, .percent = 180, .attType = AttType::kLightning},
        {.skill = 15,
         .percent = 150,
         .attType = AttType::kPhysical,
         .made = {{.id = 15, .seconds = 4, .icon = 168}}},
        {.skill = 16,
         .percent = 150,
         .attType = AttType::kPhysical,
         .made = {{.id = 15, .seconds = 4, .icon = 168}}},
        {.skill = 37,
         .percent = 150,
         .attType = AttType::kPhysical,
         .made = {{.id = 15, .seconds = 4, .icon = 168}}},
        {.skill = 19, .percent = 180, .attType = AttType::kFire},
        {.skill = 23,
         .percent = 150,
         .attType = AttType::kDark,
         .made = {{.id = 15, .seconds = 4, .icon = 168}}},
        {.skill = 28,
         .percent = 150,
         .attType = AttType::kDark,
         .made = {{.id = 15, .seconds = 4, .icon = 168}}},
        {.skill = 29,
         .made = {{.id = 29, .onSelf = true, .seconds = 4, .icon = 111, .animType = 2, .anim = kHitEffect}}},
        {.skill = 42, .percent = 150, .attType = AttType::kHoly},
        {.skill = 43,
         .made = {{.id = 43, .onSelf = true, .seconds = 4, .icon = 172, .tick = 1, .anim = kHitEffect}}},
        {.skill = 44, .percent = 150, .attType = AttType::kHoly, .heals = 7500},
        {.skill = 51,
         .percent = 200,
         .attType = AttType::kFire,
         .made = {{.id = 47, .seconds = 8, .icon = 145, .tick = 1, .value = 300}}},
        {.skill = 55,
         .percent = 150,
         .attType = AttType::kLightning,
         .made = {{.id = 15, .seconds = 4, .icon = 209}}},
        {.skill = 60,
         .percent = 150,
         .attType = AttType::kPhysical,
         .made = {{.id = 60, .seconds = 4, .icon = 157, .value = 50}}},
        {.skill = 66, .made = {{.id = 66, .seconds = 4, .icon = 0, .anim = kHitEffect}}},
        {.skill = 70, .made = {{.id = 70, .onSelf = true, .seconds = 4, .icon = 79}}},
        {.skill = 72, .percent = 180, .attType = AttType::kPhysical},
        {.skill = 73, .made = {{.id = 73, .onSelf = true, .seconds = 4, .icon = 50, .tick = 1}}},
        {.skill = 75, .made = {{.id = 73, .onSelf = true, .seconds = 4, .icon = 50, .tick = 1}}},
        // Without a rule of its own it does nothing.
        {.skill = 3},
    };
    for (const auto& c : cases) {
        Clear();
        // The expected damage below is a percentage of this constant. Should a buff of an earlier
        // row still change the attack, the test stops here rather than report a wrong hit for
        // every row after it.
        ASSERT_EQ(Monster().Attack(), kMonsterAttack) << c.skill;
        Fire(c.skill);
        EXPECT_EQ(Lost(Mercenary()), c.percent * kMonsterAttack / 100) << c.skill;
        if (c.percent != 0) {
            // The loss itself is the search key: 1500 lost must appear as one number of 1500 in
            // the colour of the type. A hit split in two would show no such number and yield an
            // empty colour.
            EXPECT_EQ(ColourOfLoss(Lost(Mercenary())), kColours.at(c.attType)) << c.skill;
        }
        EXPECT_EQ(Lost(Player()) + Lost(Summon()), 0) << c.skill << ": only the mercenary is attacked";
        EXPECT_EQ(Monster().life - 1, c.heals) << c.skill;
        for (const Attribute* unit : std::initializer_list<const Attribute*>{&Player(), &Summon()})
            EXPECT_TRUE(unit->Object().Require("Buffs").GetAllInChildren<Buff>().empty()) << c.skill;
        // Both owners' buffs go into one list, so that the size check also catches a buff that
        // landed on the wrong side or was made twice.
        std::vector<Buff*> buffs = Mercenary().Object().Require("Buffs").GetAllInChildren<Buff>();
        for (Buff* buff : Monster().Object().Require("Buffs").GetAllInChildren<Buff>()) buffs.push_back(buff);
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(buffs.size(), c.made.size()) << c.skill;
        for (size_t i = 0; i < buffs.size(); ++i) {
            const Buff& buff = *buffs[i];
            const Made& made = c.made[i];
            EXPECT_EQ(buff.id, made.id) << c.skill;
            // The cast gives the two branches, an Enemy and a User, the common type Attribute that
            // the conditional operator needs.
            EXPECT_EQ(buff.Carrier(), made.onSelf ? static_cast<Attribute*>(&Monster()) : &Mercenary()) << c.skill;
            EXPECT_EQ(buff.caster, BuffCaster::kEnemySide) << c.skill;
            EXPECT_EQ(buff.buff_time, made.seconds) << c.skill;
            EXPECT_EQ(Icon(buff), made.icon) << c.skill;
            EXPECT_EQ(buff.att_time, made.tick) << c.skill;
            EXPECT_EQ(buff.buff_att, made.value) << c.skill;
            EXPECT_EQ(buff.animType, made.animType) << c.skill;
            EXPECT_EQ(buff.buff_anim_name, made.anim) << c.skill;
        }
    }

    // A hit rolls for a critical like an ordinary attack: 5 % chance, 150 % damage.
    Clear();
    // One scripted roll for each of the two casts. The chance of 5 % is 500 on this scale and a
    // roll must be below it, so 500 is an ordinary hit of 1500 and 499 a critical of 1500 * 150 /
    // 100 = 2250.
    Rolls(10001, {500, 499});
    Fire(4);
    EXPECT_EQ(Lost(Mercenary()), 1500) << "a roll of 500 is not under the chance";
    Fire(4);
    EXPECT_EQ(Lost(Mercenary()), 1500 + 2250);
    EXPECT_EQ(LastNumber(), "<color=#FFFFFF>暴击-2250</color>");

    // The holy judgement heals a twentieth of maximum life under its own seal.
    Clear();
    // Leaves buff 70 on the monster, which skill 42 looks for. Without that buff the same skill
    // heals nothing, as its row above expects; with it, life goes from 1 to 1 + 50,000.
    Fire(70);
    Monster().life = 1;
    Fire(42);
    EXPECT_EQ(Monster().life, 1 + kLots / 20);
}

// Looks at each bolt right after it is made, before a frame can move or age it. The attack is
// already worked out at that point: 1800 for skill 1 and 1500 for the others.
TEST_F(MonsterSkills, BoltsAndBlastsAreArmedWithTheirAttackAndKind) {
    const struct {
        int skill;
        const char* anim;
        int type;
        int fire_type;
        int buff_id;
        // Below the hero, the first in contact, or else the unit attacked.
        bool belowHero;
        float raised;
    } cases[] = {
        {1, "Anim/Fire/EnemyFire/att1", Projectile::kArea, AttType::kFrost, EnemyFire::kFrostBite, false, 0},
        {31, kWave, Projectile::kPiercingShot, AttType::kPhysical, 31, true, 0},
        {33, kWave, Projectile::kPiercingShot, AttType::kDark, 33, true, 0},
        {47, kLava, Projectile::kPeriodicArea, AttType::kFire, 47, true, 0},
        {58, kWave, Projectile::kPiercingShot, AttType::kDark, 58, true, 0.5f},
    };
    for (const auto& c : cases) {
        // The bolts of earlier rows have to go first, as OnlyFire accepts exactly one.
        for (EnemyFire* fire : Fires()) Destroy(&fire->Object());
        Fire(c.skill, {{"anim", c.anim}});
        EnemyFire& fire = OnlyFire();
        // Skill 1 strikes at the unit attacked, the mercenary; the others start below the hero
        // because it comes first in the contact list.
        const User& parent = c.belowHero ? Player() : Mercenary();
        EXPECT_EQ(fire.Object().Parent(), &parent.Object()) << c.skill;
        // Compared in height only. Skill 58 alone starts half a unit above its parent.
        EXPECT_EQ(fire.Object().Position().y, parent.Object().Position().y + c.raised) << c.skill;
        EXPECT_EQ(fire.type, c.type) << c.skill;
        EXPECT_EQ(fire.att, (c.skill == 1 ? 180 : 150) * kMonsterAttack / 100) << c.skill;
        EXPECT_EQ(fire.fire_type, c.fire_type) << c.skill;
        EXPECT_EQ(fire.buff_id, c.buff_id) << c.skill;
        EXPECT_EQ(fire.overTimeDec, 1.2f) << c.skill;
        EXPECT_EQ(fire.isGo, 1) << c.skill;
        EXPECT_EQ(fire.Attacker(), &Monster()) << c.skill;
        Step();
    }
}

// Two conditions have to hold before a skill fires: more than 1.5 s since the monster's last one,
// and a full charge of its own. The test breaks each in turn by calling ActiveSkills directly,
// then lets real frames count the gap.
TEST_F(MonsterSkills, ReadySkillsFireInMapOrderAtLeastOneAndAHalfSecondsApart) {
    Enemy& monster = Monster();
    // Stepped frames bring ordinary fighting with them. Invincible units and an attack of 0 keep
    // that from deciding the outcome.
    Player().invincible = Mercenary().invincible = Summon().invincible = 1;
    monster.att = 0;
    // Not in id order: the map's order decides.
    monster.active_skills = {{"70", Ready()}, {"43", Ready()}};
    monster.skill_time_run = 2;

    // Touching nobody, nothing fires and nothing is spent.
    monster.users.clear();
    monster.ActiveSkills();
    EXPECT_EQ(monster.FindBuff(70), nullptr);
    // A skill that found no target keeps its charge, so it can fire as soon as someone is touched.
    EXPECT_TRUE(AttRun::IsCharged(monster.active_skills["70"]));

    // 1.5 s is not enough; a cooldown is ready exactly at its end.
    monster.users = {&Player()};
    monster.skill_time_run = 1.5f;
    // Just short of its 10 s, so 70 is passed over although it comes first in the map. A skill
    // that is not ready does not block those behind it.
    monster.active_skills["70"]["max_time_spe"] = 9.99f;
    monster.ActiveSkills();
    EXPECT_EQ(monster.FindBuff(43), nullptr) << "the gap holds for every skill";
    // The smallest float above 1.5, which pins the comparison as strictly greater: 1.5 itself
    // fired nothing two lines up.
    monster.skill_time_run = std::nextafter(1.5f, 2.f);
    monster.ActiveSkills();
    EXPECT_NE(monster.FindBuff(43), nullptr) << "70 is not ready";
    Monster().FindBuff(43)->Die();
    // Both are charged again, 43 because it has just been spent and 70 because it was held at
    // 9.99. From here only the gap can keep them apart.
    monster.active_skills["70"]["max_time_spe"] = 10;
    monster.active_skills["43"]["max_time_spe"] = 10;

    // In battle: one frame fires 70, and 43 waits for the gap counted in frames of 1/60 s.
    monster.skill_time_run = 2;
    monster.isWalk = false;
    Step();
    ASSERT_NE(monster.FindBuff(70), nullptr);
    EXPECT_EQ(monster.FindBuff(43), nullptr);
    // Starts after the frame that fired 70, as that cast set the gap back to zero.
    int frames = 0;
    // The limit of 200 ends the loop with a plain failure if 43 does not come at all.
    while (!monster.FindBuff(43) && frames < 200) {
        // Set again before each frame, so that contacts or walking changed by the frame before
        // cannot hold the skill back and spoil the count.
        monster.users = {&Player()};
        monster.isWalk = false;
        Step();
        ++frames;
    }
    // 90 frames come to just under 1.5 s in single precision.
    EXPECT_EQ(frames, 91);
}

// Both skills want 40 energy, and each missing point counts as one percent of maximum life. With
// 25 energy, 15 are missing: skill 57 takes 15 % of the hero's life, skill 59 heals the monster by
// 15 %, here 150,000. With 41, one point is left and nothing else happens.
TEST_F(MonsterSkills, EnergyDrainsTakeEnergyThenLifeOrHealTheMonster) {
    const struct {
        int skill;
        int energy;
        int energyLeft;
        // Percent of the hero's life lost, and of the monster's healed.
        int lifeLost;
        int healed;
    } cases[] = {
        {57, 25, 0, 15, 0}, {57, 40, 0, 0, 0}, {57, 41, 1, 0, 0}, {57, 0, 0, 40, 0},
        {59, 25, 0, 0, 15}, {59, 40, 0, 0, 0}, {59, 41, 1, 0, 0},
    };
    // As the sole contact the hero is the unit attacked, which is what brings its energy into
    // play.
    Monster().users = {&Player()};
    for (const auto& c : cases) {
        Clear();
        Player().neng = c.energy;
        Fire(c.skill);
        EXPECT_EQ(Player().neng, c.energyLeft) << c.skill << " " << c.energy;
        EXPECT_EQ(Lost(Player()), Percent(Player().MaxLife(), c.lifeLost)) << c.skill << " " << c.energy;
        EXPECT_EQ(Monster().life - 1, Percent(kLots, c.healed)) << c.skill << " " << c.energy;
    }
    // Anyone else loses a share of its life, and never dies of it.
    Monster().users = {&Player(), &Mercenary()};
    // With the mercenary attacked the share is fixed, 300,000 for skill 57 and 400,000 for 59, and
    // the hero's energy must stay at 100 even though it is in contact.
    for (const auto& [skill, percent] : {std::pair{57, 30}, std::pair{59, 40}}) {
        Clear();
        Player().neng = 100;
        Fire(skill);
        EXPECT_EQ(Lost(Mercenary()), Percent(kLots, percent)) << skill;
        EXPECT_EQ(Player().neng, 100) << skill;
    }
    Clear();
    // 30 % of the maximum would be far more than the 1 life left, yet the unit has to keep that 1.
    Mercenary().life = 1;
    Fire(57);
    EXPECT_EQ(Mercenary().life, 1);
}

TEST_F(MonsterSkills, TheHarvestTakesATenthFromEveryUnitAndHealsFivePercentEach) {
    // Set before Clear, which fills the hero up to the new maximum. The hero now loses far less
    // than the others, so the heal of 150,000, three times 5 % of the monster's own maximum,
    // cannot pass for a share of the life taken.
    Player().max_life = 2000;
    Clear();
    Fire(63);
    EXPECT_EQ(Lost(Player()), Player().MaxLife() / 10);
    EXPECT_EQ(Lost(Mercenary()), kLots / 10);
    EXPECT_EQ(Lost(Summon()), kLots / 10);
    EXPECT_EQ(Monster().life - 1, kLots * 15 / 100);
}

TEST_F(MonsterSkills, CorrosionStacksToTwentyAndStartsItsTimeAgain) {
    // An attack of 5 in the record means 5 % of the monster's 1000, hence the 50 per tick expected
    // below.
    Fire(62, {{"buff_time", 10}, {"att", 5}});
    Buff& poison = *Mercenary().FindBuff(62);
    EXPECT_EQ(poison.ceng, 1);
    EXPECT_EQ(poison.buff_time, 10);
    EXPECT_EQ(poison.buff_att, 50);
    EXPECT_EQ(poison.att_time, 1);
    EXPECT_EQ(Icon(poison), 150);
    EXPECT_EQ(poison.buffuser.Get(), &Monster().Object());
    // Each further cast must find the buff already there and raise its layer, which is why the
    // reference taken after the first cast can still be read. Casts 21 to 25 leave the layer at
    // 20.
    for (int cast = 2; cast <= 25; ++cast) {
        // A time already run of 7 makes the restart visible; no frames pass here, so it would
        // otherwise be 0 anyway.
        poison.spe_time = 7;
        Fire(62);
        EXPECT_EQ(poison.ceng, std::min(cast, 20)) << cast;
        EXPECT_EQ(poison.spe_time, 0) << cast;
    }
    // Counts the children themselves, so a second buff beside the stacked one would be noticed.
    EXPECT_EQ(Mercenary().Object().Require("Buffs").ChildCount(), 1);
}

// The whelp gets a tenth of its mother's numbers, rounded down: 1000 attack gives 100, 300 defence
// gives 30 and 95 life gives 9. The mother needs a defence of her own first, because SetUp leaves
// it at 0.
TEST_F(MonsterSkills, TheWhelpIsARecycledMonsterAtTheBossPool) {
    Enemy& mother = Monster();
    mother.def = 300;
    mother.max_life = 95;
    Fire(61);
    Enemy* whelp = nullptr;
    // The skill returns nothing, so the whelp is found as the monster that is not the mother.
    for (Enemy* monster : Monsters()) {
        if (monster != &mother) whelp = monster;
    }
    ASSERT_NE(whelp, nullptr);
    EXPECT_EQ(whelp->Object().Parent(), EnemyPool::Instance->enemyPools.Get()) << "it stays in its pool";
    EXPECT_EQ(whelp->Object().Position(), At("BossPool").Position());
    EXPECT_EQ(whelp->att, 100);
    EXPECT_EQ(whelp->def, 30);
    EXPECT_EQ(whelp->life, 9);
    EXPECT_EQ(whelp->max_life, 9);
    EXPECT_EQ(whelp->is_call, 1);
    // A recycled object may have had another life before. Contacts and skills must be empty, or
    // the whelp would start with those of its predecessor.
    EXPECT_TRUE(whelp->users.empty());
    EXPECT_EQ(whelp->active_skills, Json::object());
    EXPECT_EQ(whelp->enemyType, EnemyType::kStageMonster);
    EXPECT_EQ(whelp->anim->Object().Parent()->name, "AnimPosition");
    EXPECT_EQ(PublicText::In(whelp->leftLife->Require("Red/Text")).text, "绿色幼龙");

    // A weak mother's whelp still lives, and its death pays and spawns nothing.
    mother.max_life = 5;
    Fire(61);
    Enemy* weak = nullptr;
    for (Enemy* monster : Monsters()) {
        // The first whelp is still alive, so both known monsters have to be left out of the
        // search.
        if (monster != &mother && monster != whelp) weak = monster;
    }
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(weak->life, 1);
    // Taken after the second whelp was made, so the count must drop by exactly one. A monster
    // spawned by the death would make up for the loss and be noticed.
    const size_t before = Monsters().size();
    Kill(*weak);
    EXPECT_EQ(Monsters().size(), before - 1);
}

// For tests that decide the contacts themselves: they call OnTriggerEnter and OnTriggerExit on the
// bolt rather than wait for the scene to bring it to a unit.
class MonsterSkillsBolts : public MonsterSkills {
protected:
    // Destroys the bolts made before, so a reference returned by an earlier call must not be used
    // afterwards.
    EnemyFire& Arm(int skill, const char* anim = kWave) {
        for (EnemyFire* fire : Fires()) Destroy(&fire->Object());
        Fire(skill, {{"anim", anim}});
        EnemyFire& fire = OnlyFire();
        // Far from everyone, so that only the contacts a test makes count.
        fire.Object().SetPosition({100, 100});
        return fire;
    }
};

TEST_F(MonsterSkillsBolts, AShadowBoltHitsEachUnitItEntersTwiceAsItsOwnTypeThenFire) {
    for (const int skill : {33, 58}) {
        Clear();
        EnemyFire& bolt = Arm(skill);
        // Set by hand after arming: two hits of 500 make the 1000 expected for the mercenary, who
        // loses the full amount.
        bolt.att = 500;
        for (User* unit : {&Mercenary(), &Player()}) {
            // The numbers already on the panel are counted so that the two new ones can be
            // addressed by index. Their order matters: the bolt's own type comes first, fire
            // second.
            const int before = At("Panels/AttText").ChildCount();
            bolt.OnTriggerEnter(unit->Object());
            // The hero's defence takes a little of each.
            const std::string each = std::to_string(Lost(*unit) / 2);
            EXPECT_GE(Lost(*unit), 980) << skill;
            const GameObject& texts = At("Panels/AttText");
            ASSERT_EQ(texts.ChildCount(), before + 2) << skill;
            EXPECT_EQ(TextAt("Panels/AttText/#" + std::to_string(before)), "<color=#BC6194>-" + each + "</color>");
            EXPECT_EQ(TextAt("Panels/AttText/#" + std::to_string(before + 1)), "<color=#FF5B00>-" + each + "</color>");
        }
        // Leaves and comes back without a Clear between, so the loss adds up to two entries of two
        // hits at 500, or 2000.
        bolt.OnTriggerExit(Mercenary().Object());
        bolt.OnTriggerEnter(Mercenary().Object());
        EXPECT_EQ(Lost(Mercenary()), 2 * 1000) << skill << ": again on each entry";
        bolt.OnTriggerEnter(Monster().Object());
        EXPECT_EQ(Monster().life, 1) << "monsters are not hit";
        // Puts the bolt on the other side; the summon it would have hit a moment ago now loses
        // nothing.
        bolt.isuser = 1;
        bolt.OnTriggerEnter(Summon().Object());
        EXPECT_EQ(Lost(Summon()), 0);
    }
}

// The hit and the effect are separate: frost takes 1800 at once and leaves a buff without damage
// of its own, while lava leaves a burn that ticks each second.
TEST_F(MonsterSkillsBolts, OnHitEffectsFreezeAndBurnWithTheAttackAtArming) {
    EnemyFire& frost = Arm(1, "Anim/Fire/EnemyFire/att1");
    frost.OnTriggerEnter(Mercenary().Object());
    EXPECT_EQ(Lost(Mercenary()), 1800);
    EXPECT_EQ(ColourOfLoss(1800), kColours.at(AttType::kFrost));
    Buff& chill = *Mercenary().FindBuff(1);
    EXPECT_EQ(Icon(chill), 143);
    EXPECT_EQ(chill.buff_time, 5);
    EXPECT_EQ(chill.att_time, 0);
    EXPECT_EQ(chill.buff_att, 0);
    // The chill also has to enter the unit's freeze list, from which its speed is worked out when
    // a freeze ends.
    EXPECT_EQ(Mercenary().freeze.size(), 1u);

    EnemyFire& lava = Arm(47, kLava);
    // Raised only after the bolt was armed. The burn must still be 40 % of the old 1000, so 400,
    // and not the 2000 that the new attack would give.
    Monster().att = 5000;
    lava.OnTriggerEnter(Summon().Object());
    Buff& burn = *Summon().FindBuff(47);
    EXPECT_EQ(Icon(burn), 145);
    EXPECT_EQ(burn.buff_time, 5);
    EXPECT_EQ(burn.att_time, 1);
    EXPECT_EQ(burn.buff_att, kMonsterAttack * 40 / 100);
}

// Calls Update with chosen times to meet the limit exactly. Reaching 1.2 s is not enough to end a
// blast; the time has to go past it.
TEST_F(MonsterSkillsBolts, ABlastEndsJustAfterItsLifetimeAndABoltOnlyWithItsClip) {
    EnemyFire& blast = Arm(47, kLava);
    // Adding 0.6f to itself is exact in floating point and gives 1.2f, so the equality below holds
    // without a tolerance.
    blast.Update(0.6f);
    blast.Update(0.6f);
    EXPECT_EQ(blast.overTime, blast.overTimeDec);
    EXPECT_FALSE(blast.Object().IsDestroyed()) << "not past 1.2 s yet";
    blast.Update(0.001f);
    EXPECT_TRUE(blast.Object().IsDestroyed());

    // So does the tenth kind, which no skill makes.
    EnemyFire& tenth = Arm(47, kLava);
    tenth.type = 10;
    tenth.Update(1.2f);
    EXPECT_FALSE(tenth.Object().IsDestroyed());
    tenth.Update(0.001f);
    EXPECT_TRUE(tenth.Object().IsDestroyed());

    EnemyFire& bolt = Arm(31);
    // The bolt is going to be destroyed while frames run. This reference can still be asked
    // afterwards whether its object exists, which the plain reference cannot.
    const Ref<GameObject> object = &bolt.Object();
    const Vec2 start = bolt.Object().Position();
    Controller().gameType = AttRun::kPaused;
    // 84 frames are 1.4 s, beyond the lifetime of 1.2 s. The bolt survives because its clip is
    // still playing and is what ends it.
    Step(84);
    EXPECT_FALSE(bolt.Object().IsDestroyed()) << "its lifetime does not end it";
    EXPECT_GT(bolt.overTime, 1.39f) << "it ages while the battle is paused";
    EXPECT_LT(bolt.Object().Position().x, start.x - 2.79f) << "and flies";
    EXPECT_EQ(bolt.Object().Position().y, start.y);
    // Brings the total to 91 frames, about 1.52 s. From here only the reference object may be
    // read.
    Step(7);
    EXPECT_FALSE(object) << "its clip has ended it";

    // A bolt whose template has no clip to end it ends with its lifetime.
    EnemyFire& bare = Arm(31, kLava);
    // The kind comes from the skill and not from the template: skill 31 on the lava template is
    // still a piercing shot, so the missing clip is the only difference from the bolt above.
    ASSERT_EQ(bare.type, Projectile::kPiercingShot);
    bare.Update(1.2f);
    EXPECT_FALSE(bare.Object().IsDestroyed());
    bare.Update(0.001f);
    EXPECT_TRUE(bare.Object().IsDestroyed());

    // So does one whose Anim has no clips to play.
    EnemyFire& unplayed = Arm(31, kLava);
    // Having an Anim does not put the lifetime off by itself; it takes a clip that can play, or
    // the bolt would stay forever.
    unplayed.Object().Add<Anim>();
    unplayed.Update(1.2f);
    EXPECT_FALSE(unplayed.Object().IsDestroyed());
    unplayed.Update(0.001f);
    EXPECT_TRUE(unplayed.Object().IsDestroyed());
}

TEST_F(MonsterSkillsBolts, ABoltFliesAndAgesByBattleSpeed) {
    EnemyFire& bolt = Arm(31);
    const Vec2 start = bolt.Object().Position();
    // At threefold speed 0.25 s count as 0.75 s, and the same scaled time has to drive both the
    // age and the distance. The flight goes toward smaller x.
    Controller().quicken = 3;
    bolt.Update(0.25f);
    EXPECT_FLOAT_EQ(bolt.overTime, 0.75f);
    EXPECT_FLOAT_EQ(bolt.Object().Position().x, start.x - bolt.spe * 0.75f);
    EXPECT_FLOAT_EQ(bolt.Object().Position().y, start.y);
}

// Monsters come back from a pool as the same object, so a kept pointer would look valid and name
// the wrong monster. The bolt has to notice that its maker has died, yet go on with the attack it
// was armed with.
TEST_F(MonsterSkillsBolts, ABoltWhoseMonsterIsGoneStillHitsButReflectsNothing) {
    EnemyFire& bolt = Arm(31);
    // Flames that answer every hit with fire on the attacker.
    Mercenary().att = 1000;
    Tool::AddBuff({.buffid = 222, .bufftrans = &Mercenary().Object()});
    Enemy& monster = Monster();
    bolt.OnTriggerEnter(Mercenary().Object());
    ASSERT_EQ(bolt.Attacker(), &monster);
    EXPECT_LT(monster.life, kLots) << "a living maker takes the reflection";

    // Dead, then back from the pool as another monster.
    Kill(monster);
    EXPECT_EQ(bolt.Attacker(), nullptr);
    // The kill may already have brought the next monster. One is produced only if this object is
    // still unused, as the rest of the test needs it back in play.
    if (!monster.IsTarget()) {
        Controller().ProduceEnemy(Tool::Instance->enemyJob["enemy"]["1"], EnemyType::kStageMonster, kWaveTimer);
    }
    ASSERT_TRUE(monster.IsTarget()) << "the pool gave the same object back";
    // Asked again now that the object is alive once more; being a target is not enough to be taken
    // for the maker.
    EXPECT_EQ(bolt.Attacker(), nullptr);
    const int64_t life = monster.life;
    const int64_t before = Lost(Mercenary());
    bolt.OnTriggerEnter(Mercenary().Object());
    // The full 1500 without a maker, from the attack stored in the bolt at arming.
    EXPECT_EQ(Lost(Mercenary()) - before, 1500);
    EXPECT_EQ(monster.life, life);
}

TEST_F(MonsterSkillsBolts, AHitBeyond32BitsIsNotCut) {
    Enemy& monster = Monster();
    // 6,442,450,944, more than 32 bits hold. At 150 % each hit is 9,663,676,416, and the shadow
    // bolt hits twice, for 19,327,352,832 in all.
    monster.att = int64_t{3} << 31;
    // About 1.1 trillion life, so that the unit survives both hits and the whole loss can be read
    // from it.
    Mercenary().life = Mercenary().max_life = int64_t{1} << 40;
    EnemyFire& bolt = Arm(33);
    EXPECT_EQ(bolt.att, (int64_t{3} << 31) * 150 / 100);
    bolt.OnTriggerEnter(Mercenary().Object());
    EXPECT_EQ(Lost(Mercenary()), 2 * ((int64_t{3} << 31) * 150 / 100));
}

TEST_F(MonsterSkillsBolts, RotateFireAimsItsOwnUpAxisAtTheTarget) {
    EnemyFire& bolt = Arm(31);
    // Age and isGo are set to values that differ from a fresh bolt's, so that the call is seen to
    // put both back.
    bolt.overTime = 1;
    bolt.isGo = 0;
    // The target lies straight along +x. Rotation counts anticlockwise from up, so turning the up
    // axis there takes -90 degrees; a target up and to the right takes -45.
    bolt.RotateFire(1, 2, 4, 2);
    EXPECT_FLOAT_EQ(bolt.Object().Position().x, 1);
    EXPECT_FLOAT_EQ(bolt.Object().Position().y, 2);
    EXPECT_FLOAT_EQ(bolt.Object().World().rotation, -90);
    EXPECT_EQ(bolt.overTime, 0);
    EXPECT_EQ(bolt.isGo, 1);

    const struct {
        Vec2 from, to;
        float rotation;
    } cases[] = {
        {{1, 2}, {2, 3}, -45},
        {{-1, 2}, {0, 2}, -90},
        // A target this close still has a direction; one on the spot has none.
        {{0, 0}, {0.00001f, 0}, -90},
        {{1, 2}, {1, 2}, 0},
    };
    for (const auto& c : cases) {
        // No row can then inherit the angle of the row before it. This matters for the last one,
        // which expects 0 after a row of -90.
        bolt.Object().local.rotation = 0;
        bolt.RotateFire(c.from.x, c.from.y, c.to.x, c.to.y);
        EXPECT_FLOAT_EQ(bolt.Object().World().rotation, c.rotation) << c.to.x << "," << c.to.y;
    }
}

// Passives add to the stats they find, so each case has to start from the same monster. Restoring
// saved values spares building a new level for each row.
class MonsterSkillsSetUp : public MonsterSkills {
protected:
    void SetUp() override {
        // Runs before the copies are taken, so that they include the attack, life and contacts set
        // there.
        MonsterSkills::SetUp();
        // Each assignment copies only that base part of the Enemy. The three together hold its
        // numbers and state, but not its scene object.
        built_ = Monster();
        lasting_ = Monster();
        state_ = Monster();
    }
    // The monster as the run built it, again, so that the cases of a table share one scene.
    Enemy& Fresh() const {
        Enemy& monster = Monster();
        // The casts select which base is assigned, so the values return while the object, and any
        // reference to it, stays the same.
        static_cast<RefreshedStats&>(monster) = built_;
        static_cast<LastingStats&>(monster) = lasting_;
        static_cast<EnemyState&>(monster) = state_;
        // Auras are kept in Halo and not in the monster, so the copies do not cover them and they
        // are refreshed separately.
        Halo::Instance->RefreshSkill();
        return monster;
    }

private:
    RefreshedStats built_;
    LastingStats lasting_;
    EnemyState state_;
};

TEST_F(MonsterSkillsSetUp, ActiveSkillsAreReadyAtOnceAndPassivesTakeEffect) {
    Enemy& monster = Fresh();
    // Block is read first because the passive adds its 40 to whatever is there.
    const float block = monster.block;
    // Record 12 is of type 1 and goes into the map with its charge already at 25 of 25; record 36
    // is of type 2 and takes effect at once, leaving no entry.
    StaticSkill::EnemySkillsave(Json::array({12, 999, 36}), monster);
    EXPECT_EQ(monster.active_skills,
              (Json{{"12",
                     {{"max_time", 25}, {"max_time_spe", 25}, {"buff_time", 6}, {"anim", "Anim/Buff/12"}, {"att", 20}}}}));
    EXPECT_TRUE(AttRun::IsCharged(monster.active_skills["12"]));
    EXPECT_EQ(monster.block, block + 40) << "999 has no record and is skipped";
    // An empty list and a null value both leave the monster as it was. They add nothing, and they
    // do not clear skill 12 either.
    StaticSkill::EnemySkillsave(Json::array(), monster);
    StaticSkill::EnemySkillsave(Json(), monster);
    EXPECT_EQ(monster.active_skills.size(), 1u);
}

TEST_F(MonsterSkillsSetUp, TheSlowingAuraLengthensTheHerosCooldowns) {
    StaticSkill::SaveSkill({{"id", 900}, {"type", 1}, {"ico", 3}, {"num", 10}, {"num_lv", 2}, {"neng", 10},
                            {"target", 1}, {"cooling_time", 5}, {"anim", "Anim/Fire/UserFire/att6"}},
                           1, 1);
    const Skill& skill = *Skill::Find(900);
    EXPECT_EQ(skill.GetCoolingTime(), 5.0f);
    // Record 50 has an attack of 3, which the aura adds to the 5 s of the skill. The skill object
    // is the one found before, so the aura is taken into account when the time is asked for.
    StaticSkill::EnemySkillsave(Json::array({50}), Fresh());
    EXPECT_EQ(skill.GetCoolingTime(), 8.0f);
}

TEST_F(MonsterSkillsSetUp, EachPassiveChangesWhatItNames) {
    using Reading = std::function<double(const Enemy&)>;
    // The pointer to member picks the map and the key the entry, so one helper serves all the stat
    // maps of the monster.
    const auto entry = [](Json RefreshedStats::*map, std::string key) -> Reading {
        return [map, key](const Enemy& e) { return json::Float(e.*map, key); };
    };
    // Reads the shared auras and ignores the monster. The -1 for a missing aura is needed because
    // an aura may be present with the value 0, as enemy_64 is.
    const auto aura = [](std::string key) -> Reading {
        return [key](const Enemy&) {
            const Json& auras = Halo::Instance->haloSkills;
            return json::Has(auras, key) ? json::Float(auras, key) : -1;
        };
    };
    const Reading resistances = [](const Enemy& e) {
        return e.magic1 + e.magic2 + e.magic3 + e.magic4 + e.magic5 + e.magic6;
    };
    // Readings are totals and not changes: row 1, which changes nothing, still reads 5. Some rows
    // add up several stats to check one passive in a single number.
    const struct {
        int id;
        Reading read;
        // The record's attack is 7 unless a row sets it, so an expected 7 shows an amount taken
        // from the record, while a number such as the 20 of row 6 belongs to the rule.
        double expected;
        // The record's "att", and its "fire_type".
        int att = 7;
        // Becomes the key of the element damage, written as text: fire is 3, so row 20 is read
        // back under "3".
        int fire_type = AttType::kPhysical;
    } cases[] = {
        {2, entry(&RefreshedStats::passive_skill_random, "2"), 1},
        {3, entry(&RefreshedStats::injury_skill, "3"), 7},
        {6, [](const Enemy& e) { return e.reduction0; }, 20},
        {8, [](const Enemy& e) { return e.skill_def_per; }, 20},
        {8, entry(&RefreshedStats::injury_skill, "8"), 20},
        {10, entry(&RefreshedStats::ordinary_attribute, "6"), 7, 7, AttType::kPoison},
        {20, entry(&RefreshedStats::ordinary_attribute, "3"), 25, 25, AttType::kFire},
        {76, entry(&RefreshedStats::ordinary_attribute, "1"), 7, 7, AttType::kHoly},
        {17, [](const Enemy& e) { return e.attack; }, 15},
        {21, [](const Enemy& e) { return e.skill_att_per; }, 30},
        {22, [](const Enemy& e) { return e.five_life; }, 7},
        {35, [](const Enemy& e) { return e.five_life; }, 7},
        {24, [](const Enemy& e) { return e.spe_att; }, 30},
        {25, entry(&RefreshedStats::injury_skill, "25"), 1},
        {32, entry(&RefreshedStats::injury_skill, "32"), 1},
        {56, entry(&RefreshedStats::injury_skill, "56"), 1},
        {26, [](const Enemy& e) { return e.dodge; }, 20},
        {30, [](const Enemy& e) { return json::Float(json::Get(e.tim_att_buff, "30"), "max_time_spe"); }, 10},
        {36, [](const Enemy& e) { return e.block; }, 40},
        {38, entry(&RefreshedStats::passive_skill_random, "38"), 0},
        {39, [](const Enemy& e) { return e.skill_def_per; }, 40},
        {41, [](const Enemy& e) { return e.skill_life_per + e.skill_att_per; }, 40},
        {45, [](const Enemy& e) { return e.skill_def_per; }, 70},
        {45, entry(&RefreshedStats::injury_skill, "45"), 40},
        {48, [](const Enemy& e) { return e.skill_life_per; }, 80},
        {49, [](const Enemy& e) { return e.skill_life_per + e.skill_att_per + e.reduction0; }, 220},
        {49, resistances, 600},
        {50, aura("enemy_skill_time"), 3},
        {53, [](const Enemy& e) { return e.skill_att_per + e.skill_def_per + e.cri; }, 100 + 15 + 5},
        {54, entry(&RefreshedStats::ordinary_rand, "54"), 1},
        {64, aura("enemy_64"), 0},
        {65, entry(&RefreshedStats::alone_skill, "65"), 1},
        {67, [](const Enemy& e) { return e.cri; }, 25},
        {68, entry(&RefreshedStats::ordinary_cri, "68"), 1},
        {71, aura("enemy_cri"), 10},
        {74, [](const Enemy& e) { return e.att_life; }, 30},
        // Ids of no rule change nothing.
        {1, [](const Enemy& e) { return e.skill_att_per + e.block + e.cri; }, 5},
    };
    for (const auto& c : cases) {
        Enemy& monster = Fresh();
        StaticSkill::EnemyPassiveSkill(
            {{"id", c.id}, {"type", 2}, {"att", c.att}, {"fire_type", c.fire_type}, {"cooling_time", 10}}, monster);
        EXPECT_EQ(c.read(monster), c.expected) << c.id;
    }

    // Element damage adds up; the burning aura follows its monster.
    Enemy& monster = Fresh();
    // An amount already there has to be kept: 5 and the passive's 25 make 30.
    monster.ordinary_attribute["3"] = 5;
    StaticSkill::EnemyPassiveSkill({{"id", 20}, {"att", 25}, {"fire_type", 3}}, monster);
    EXPECT_EQ(json::Int(monster.ordinary_attribute, "3"), 30);

    // A whole-number stat stops at the largest it can hold, whatever a table row's amount.
    Enemy& strong = Fresh();
    // The first 7 reaches the limit exactly; the second would go past it and must leave the value
    // there instead of wrapping to a negative number.
    strong.five_life = INT32_MAX - 7;
    StaticSkill::EnemyPassiveSkill({{"id", 22}, {"att", 7}}, strong);
    EXPECT_EQ(strong.five_life, INT32_MAX);
    StaticSkill::EnemyPassiveSkill({{"id", 22}, {"att", 7}}, strong);
    EXPECT_EQ(strong.five_life, INT32_MAX);
    // The record has no attack, so the 8 expected below comes from the rule. The aura keeps a
    // reference to its monster besides its entry in the timed auras.
    StaticSkill::EnemyPassiveSkill({{"id", 52}}, monster);
    EXPECT_EQ(Halo::Instance->enemyModel.Get(), &monster);
    EXPECT_EQ(Halo::Instance->haloSkillsTime["enemy_52"],
              (Json{{"att_time", 1}, {"att_time_run", 0}, {"att", 8}, {"anim", "Anim/Buff/31_2"}}));
}

class MonsterSkillsFreeze : public MonsterSkills {
protected:
    // A monster-side freeze of that strength on the mercenary.
    Buff& Freeze(int64_t strength) const {
        // These tests step no frames, so the 10 s do not run down and a freeze ends only when a
        // test calls Die.
        return Tool::AddBuff({.bufftime = 10,
                              .buffid = 1,
                              .bufftrans = &Mercenary().Object(),
                              .caster = BuffCaster::kEnemySide,
                              .buff_att = strength});
    }
    float Speed() const { return Mercenary().anim->speed; }
    Color Tint() const { return Mercenary().anim->Object().Require<Image>().color; }
};

// Each new freeze sets the speed to 0.4, whatever its strength. When one ends while another holds,
// the speed is worked out again from what remains: 50 gives 0.5, 99 gives 0.99, and a strength of
// 0 falls back to 0.4.
TEST_F(MonsterSkillsFreeze, AUnitThawsOnlyWhenItsLastFreezeEnds) {
    constexpr Color kBlue{0, 0, 1, 1};
    const struct {
        const char* name;
        int first;
        int second;
        // Chooses which of the two ends first, so that each pair is tested in both orders.
        bool firstEndsFirst;
        // The speed while only the other holds.
        float between;
    } cases[] = {
        {"99 ends first", 50, 99, false, 0.5f},
        {"50 ends first", 50, 99, true, 0.99f},
        {"a freeze of 0 remains", 0, 50, false, 0.4f},
        {"a freeze of 0 ends", 0, 50, true, 0.5f},
    };
    for (const auto& c : cases) {
        Buff& first = Freeze(c.first);
        EXPECT_EQ(Speed(), 0.4f) << c.name;
        EXPECT_EQ(Tint(), kBlue) << c.name;
        Buff& second = Freeze(c.second);
        // The strengths in the rows rise, so each freeze keeps its own value. The weaker one that
        // follows a stronger is tested after the loop.
        EXPECT_EQ(first.att_spe, static_cast<float>(c.first)) << c.name;
        EXPECT_EQ(second.att_spe, static_cast<float>(c.second)) << c.name;
        EXPECT_EQ(Speed(), 0.4f) << c.name;
        (c.firstEndsFirst ? first : second).Die();
        EXPECT_EQ(Speed(), c.between) << c.name;
        EXPECT_EQ(Tint(), kBlue) << c.name;
        (c.firstEndsFirst ? second : first).Die();
        EXPECT_EQ(Speed(), 1) << c.name;
        EXPECT_EQ(Tint(), kWhite) << c.name;
        // An entry left behind would keep the unit counted as frozen after its last buff has gone.
        EXPECT_TRUE(Mercenary().freeze.empty()) << c.name;
    }

    // A later, weaker freeze takes the strength that holds; a stun still wins.
    Buff& strong = Freeze(99);
    // Takes over 99 instead of its own 50, so when the stronger freeze ends the speed becomes 0.99
    // and not 0.5.
    Buff& weak = Freeze(50);
    EXPECT_EQ(weak.att_spe, 99);
    const float attackSpeed = Mercenary().spe_att;
    Buff& stun = Tool::AddBuff(
        {.bufftime = 2, .buffid = 15, .bufftrans = &Mercenary().Object(), .caster = BuffCaster::kEnemySide});
    EXPECT_EQ(Speed(), 0);
    // A freeze that ends under a stun must not give the unit its speed back; the stun still holds
    // it at 0. Only when the stun ends does the remaining freeze set the speed.
    strong.Die();
    EXPECT_EQ(Speed(), 0);
    stun.Die();
    EXPECT_EQ(Speed(), 0.99f);
    weak.Die();
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(Mercenary().spe_att, attackSpeed) << "the freeze leaves attack speed alone";
}

TEST_F(MonsterSkillsFreeze, PartedFriendsAreTintedPartByPartAndPartedMonstersNotAtAll) {
    constexpr Color kBlue{0, 0, 1, 1};
    // An image tree below the look makes the unit a parted one. The head hangs below the torso, so
    // the tint has to reach nested images and not just the first.
    GameObject& body = Mercenary().anim->Object().AddChild("Body");
    const Image& torso = body.Add<Image>();
    const Image& head = body.AddChild("Head").Add<Image>();
    Enemy& monster = Monster();
    GameObject& monsterBody = monster.anim->Object().AddChild("Body");
    const Image& monsterTorso = monsterBody.Add<Image>();

    Buff& freeze = Freeze(50);
    Buff& chill = Tool::AddBuff({.bufftime = 3, .buffid = 25, .bufftrans = &monster.Object(), .type = BuffTarget::kEnemy});
    EXPECT_EQ(torso.color, kBlue);
    EXPECT_EQ(head.color, kBlue);
    EXPECT_EQ(Tint(), kWhite) << "the look itself keeps its colour";
    // The monster is slowed like anyone else; it is only the colour that it goes without.
    EXPECT_EQ(monster.anim->speed, 0.4f);
    EXPECT_EQ(monsterTorso.color, kWhite);
    EXPECT_EQ(monster.anim->Object().Require<Image>().color, kWhite);
    freeze.Die();
    chill.Die();
    EXPECT_EQ(torso.color, kWhite);
    EXPECT_EQ(head.color, kWhite);
    EXPECT_EQ(monster.anim->speed, 1);
}

TEST_F(MonsterSkillsFreeze, StrengthsAreComparedTruncated) {
    // Without any freeze the second argument is returned as it is, or 0 if it is left out.
    EXPECT_EQ(StaticSkill::GetBuffFreeze({}), 0);
    EXPECT_EQ(StaticSkill::GetBuffFreeze({}, 50), 50);
    Buff& a = Freeze(50);
    // 50.9 counts as 50, so a new strength of 50 is its equal and 51 beats it.
    a.att_spe = 50.9f;
    EXPECT_EQ(StaticSkill::GetBuffFreeze(Mercenary().freeze, 50), 50);
    EXPECT_EQ(StaticSkill::GetBuffFreeze(Mercenary().freeze, 51), 51);
    EXPECT_EQ(StaticSkill::GetBuffFreeze(Mercenary().freeze), 50);
    // Truncation goes toward zero and gives -3, where rounding down would give -4. The result also
    // shows that no 0 is compared in when the list has an entry.
    a.att_spe = -3.5f;
    EXPECT_EQ(StaticSkill::GetBuffFreeze(Mercenary().freeze), -3);
}

// The game's own scene and tables.
class MonsterSkillsInBattle : public LevelHarness {};

// Plays a minute of real battle and checks the rules of the tests above together: the order of
// skills, the gap between them, and a hero that is slow while frozen and at full speed after.
TEST_F(MonsterSkillsInBattle, AMonsterFreezesTheHeroInTurnWithItsSkills) {
    // Saved before the level opens, so that the hero enters with enough life to last the minute.
    SaveHero({{"life", "1000000"}});
    Open("Level");
    ASSERT_TRUE(RunUntil([] { return AttRun::Instance && AttRun::Instance->isrun == 1; }, 10));
    Enemy& monster = Monster();
    StaticSkill::EnemySkillsave(Json::array({1, 7, 39}), monster);
    // 39 is a passive and must not appear among the skills that fire.
    ASSERT_EQ(json::Keys(monster.active_skills), (std::vector<std::string>{"1", "7"}));
    // Enough life that the hero cannot kill the monster within the minute and end the run early.
    monster.life = monster.max_life = int64_t{1} << 50;
    User& hero = Player();
    ASSERT_GE(hero.MaxLife(), 1'000'000);

    std::vector<std::pair<std::string, double>> fired;
    std::set<int> icons;
    int frozenFrames = 0;
    int slowWhileFrozen = 0;
    int thawedFrames = 0;
    int fullSpeedThawed = 0;
    bool wasFrozen = false;
    double time = 0;
    // 3600 frames of 1/60 s, or 60 s of battle.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // A charge only falls when its skill is spent, so comparing it before and after the frame
        // tells which skill fired, without a hook in the game.
        std::map<std::string, float> before;
        for (const auto& [id, skill] : monster.active_skills.items()) before[id] = json::Float(skill, "max_time_spe");
        Step();
        time += 1.0 / 60;
        for (const auto& [id, skill] : monster.active_skills.items()) {
            if (json::Float(skill, "max_time_spe") < before[id]) fired.emplace_back(id, time);
        }
        for (const Buff* buff : hero.Object().Require("Buffs").GetAllInChildren<Buff>()) icons.insert(Icon(*buff));
        if (!hero.freeze.empty()) {
            wasFrozen = true;
            ++frozenFrames;
            if (hero.anim->speed < 1) ++slowWhileFrozen;
        } else if (wasFrozen && hero.dizziness.empty()) {
            ++thawedFrames;
            if (hero.anim->speed == 1) ++fullSpeedThawed;
        }
    }
    // Stops here if too few skills fired, since the lines below read the first two by index.
    ASSERT_GE(fired.size(), 4u);
    EXPECT_EQ(fired[0].first, "1");
    EXPECT_EQ(fired[1].first, "7");
    std::set<std::string> ids;
    for (size_t i = 0; i < fired.size(); ++i) {
        ids.insert(fired[i].first);
        if (i > 0) {
            // 91 frames are about 1.517 s, so the summed frame times stay clear of the limit in
            // spite of rounding.
            EXPECT_GE(fired[i].second - fired[i - 1].second, 1.5) << i;
        }
    }
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(icons.contains(143));
    EXPECT_TRUE(icons.contains(26));
    // Without this and the check on thawed frames, the comparisons would also pass as 0 equal to 0
    // in a run where no freeze happened.
    EXPECT_GT(frozenFrames, 0);
    EXPECT_EQ(slowWhileFrozen, frozenFrames);
    EXPECT_GT(thawedFrames, 0);
    EXPECT_EQ(fullSpeedThawed, thawedFrames);
    EXPECT_GT(hero.life, 0);
}

}  // namespace
