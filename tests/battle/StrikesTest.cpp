/*
 * Casts hero and pet skills straight through StaticSkill::SkillRun on a prepared hero and monster,
 * and reads the result from life, energy, combo points, buffs, button fills, effects and sounds.
 * The fixture pauses the game once the two are in contact, so a difference comes from the cast;
 * tests that need time to pass set it running again. Summoned units are checked for stats,
 * replacement, the sensor they lend and the end of their time. A last fixture lets the hero cast
 * by itself in a running level.
 */
#include "battle/AudioAtt.h"
#include "battle/Buff.h"
#include "battle/Fire.h"
#include "battle/Remote.h"
#include "battle/Skill.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kStrikeEffect[] = "Anim/Buff/2";

// Several tests call SetUp() again inside a loop to start afresh, so they fetch Player() and
// Monster() after it instead of keeping earlier references.
class Strikes : public LevelHarness {
protected:
    // The hero with 1000 attack that never strikes critically, and a monster in contact that takes
    // every hit in full, neither hurts nor dies, and holds still.
    void SetUp() override {
        Enter();
        User& hero = Player();
        hero.att = 1000;
        hero.cri = 0;
        hero.invincible = 1;
        Enemy& monster = Monster();
        monster.att = 0;
        monster.def = 0;
        monster.life = monster.max_life = 1'000'000;
        monster.Object().SetPosition(hero.Object().Position() + Vec2{0.3f, 0});
        // One step lets the contact register. The pause has to come after it, and the assert
        // proves that strikes will find this monster.
        Step();
        ASSERT_EQ(StaticSkill::FirstInContact(hero), &monster);
        Controller().gameType = AttRun::kPaused;
    }
    // Counted from full life, so a test that casts repeatedly must refill the monster or expect
    // the sum.
    static int64_t Lost(const Attribute& unit) { return unit.max_life - unit.life; }
    static void Cast(int id, const Json& record, int lv = 1, User* target = nullptr) {
        // The 0 is the energy cost; the ambush test passes 20 there instead, to see it given back.
        StaticSkill::SkillRun(Player(), record, lv, id, 0, nullptr, target);
    }
    static Json Record(int64_t a, const Json& more = Json::object()) {
        // "num" is the a of the tests. With "num_lv" at 0 the level adds nothing, and keys in
        // `more` replace the ones set here.
        Json record = {{"num", a}, {"num_lv", 0}, {"ico", 3}, {"buff_time", 4}, {"anim", kStrikeEffect}};
        record.update(more);
        return record;
    }
    static Json Real(int id) { return Tool::Instance->userJob["skill"][std::to_string(id)]; }
    // Repeated calls stack separate entries in monster.freeze, which the shatter test relies on.
    static Buff& Freeze(Enemy& monster) {
        return Tool::AddBuff({.bufftime = 10,
                              .buffid = 215,
                              .bufftrans = &monster.Object(),
                              .type = BuffTarget::kEnemy,
                              .buff_att = 30});
    }
    static User& Summon(int kind, int power = 100) {
        Player().CreateCall(kind, 0, power, power, power);
        // The new unit is the last in the list. A kind that creates nothing, such as 11, would
        // hand back an older unit here.
        return *User::All().back();
    }
    // Buttons of 10 s that have just been used: each second taken off shows as a tenth.
    static void Buttons(std::initializer_list<int> ids) {
        for (const int id : ids) {
            StaticSkill::SaveSkill({{"id", id}, {"type", 1}, {"ico", 1}, {"cooling_time", 10}}, 1, 1);
            Skill::Find(id)->timage->SetFill(1);
        }
    }
    static float Fill(int id) { return Skill::Find(id)->timage->Fill(); }
    std::vector<std::string> SideBars() const {
        std::vector<std::string> names;
        for (const GameObject* bar : At("LeftBloods").Children())
            names.push_back(PublicText::In(bar->Require("Red/Text")).text);
        return names;
    }
};

TEST_F(Strikes, FinishersHitFor80PercentAndAPerPointBeyondTheFirst) {
    // One point gives 80 % of attack and each further one adds a: five points with a = 30 give 80
    // + 4 × 30 = 200 %, so 2000.
    const struct {
        int points;
        int a;
        int64_t damage;
    } cases[] = {
        {1, 90, 800},
        {5, 30, 2000},
        // A free cast may come without points: 80 - a, but never below nothing.
        {0, 30, 500},
        {0, 90, 0},
    };
    for (const auto& c : cases) {
        Enemy& monster = Monster();
        // Lost() measures from full life, so the damage of the row before must go first.
        monster.life = monster.max_life;
        Player().assassin = c.points;
        Cast(54, Record(c.a));
        EXPECT_EQ(Lost(monster), c.damage) << c.points << " points, a " << c.a;
        EXPECT_EQ(Player().assassin, 0);
    }
    // 141 is the same finisher with a debuff after it; 159 is dark and grows under buff 65.
    Monster().life = Monster().max_life;
    // 80 + 2 × 10 = 100 % of 1000 attack.
    Player().assassin = 3;
    Cast(141, Record(10, {{"buff_time", 7}}));
    EXPECT_EQ(Lost(Monster()), 1000);
    const Buff& rupture = *Monster().FindBuff(141);
    EXPECT_EQ(rupture.buff_att, 50);
    EXPECT_EQ(rupture.buff_time, 7);
}

TEST_F(Strikes, AnAmbushGivesItsEnergyBackOnARollUpToItsPassive) {
    User& hero = Player();
    hero.max_neng = 100;
    hero.alone_skill["58"] = 30;
    // The roll succeeds up to and including 30, and then the whole cost of 20 comes back.
    for (const auto& [roll, back] : {std::pair{30, 20}, {31, 0}}) {
        hero.neng = 0;
        // The monster's block and dodge come first.
        Rolls(101, {100, 100, roll});
        StaticSkill::SkillRun(hero, Record(100), 1, 53, 20, nullptr, nullptr);
        EXPECT_EQ(hero.neng, back) << roll;
    }
}

TEST_F(Strikes, ShatterBreaksEveryFreezeAndScalesWithTheirNumber) {
    // No freeze counts as one. Three freezes triple everything: 3000 damage, 6 s of stun and 30
    // energy.
    for (const int freezes : {0, 3}) {
        SetUp();
        Enemy& monster = Monster();
        AttRun::UpdateHeroType(Player(), Player().Object().Require("Remote"));
        // The game is paused, so the sensor's list is filled by hand.
        Player().remote_user->enemys.emplace_back(&monster);
        for (int i = 0; i < freezes; ++i) Freeze(monster);
        ASSERT_EQ(monster.freeze.size(), static_cast<size_t>(freezes));
        Player().neng = 0;
        Cast(249, Record(100));
        const int m = std::max(freezes, 1);
        EXPECT_EQ(Lost(monster), 1000 * m) << freezes;
        EXPECT_TRUE(monster.freeze.empty()) << freezes;
        const Buff& stun = *monster.FindBuff(Buff::kStun);
        EXPECT_EQ(stun.buff_time, 2.0f * m) << freezes;
        EXPECT_EQ(Player().neng, 10 * m) << freezes;
    }
}

TEST_F(Strikes, RegularStrikesFollowTheirColumns) {
    const struct {
        int id;
        int64_t damage;
        int combo;
        float stun;
        int energy;
    } cases[] = {
        {62, 1000, 2, 0, 0},  // dark, two combo points
        {179, 1000, 0, 2, 0}, // a hit with defence, and a stun
        {204, 1000, 0, 0, 10},
        {1016, 1000, 0, 0, 0},
        {162, 3000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // Attack and defence are both 1000, so a = 100 gives the same 1000 for a strike that
        // counts defence as well.
        Player().def = 1000;
        Player().neng = 0;
        Cast(c.id, Record(100));
        EXPECT_EQ(Lost(Monster()), c.damage) << c.id;
        EXPECT_EQ(Player().assassin, c.combo) << c.id;
        const Buff* stun = Monster().FindBuff(Buff::kStun);
        EXPECT_EQ(stun ? stun->buff_time : 0, c.stun) << c.id;
        EXPECT_EQ(Player().neng, c.energy) << c.id;
    }
}

TEST_F(Strikes, EveryStrikeHitsWithItsAmountKindEffectsAndSound) {
    // With a = 100 from 1000 attack and 1000 defence, a monster that resists each kind by its
    // number in percent (holy 1 to physical 7) tells the kind by the damage.
    const struct {
        // The damage reads as the strength of the hit less its kind's percent: 25 is 1500 less 5 %
        // = 1425, 107 is 1850 less 2 % = 1813, and 54 with two points is 180 %, 1800 less 7 % =
        // 1674. The combo column holds the points after the cast, so finishers show 0 there
        // although they started with 2.
        int id;
        int points;
        int64_t damage;
        int combo;
        float stun;
        int energy;
        // The record's "anim" placed at the monster, and shown on it by the hit or its buff.
        int placed;
        int shown;
        int sound;
    } cases[] = {
        {1, 0, 930, 0, 0, 0, 0, 1, 1},
        {5, 0, 930, 0, 4, 0, 0, 1, 1},
        {13, 0, 980, 0, 3, 0, 1, 0, 0},
        {25, 0, 1425, 0, 0, 0, 0, 1, 1},
        {31, 0, 990, 0, 0, 0, 1, 0, 0},
        {53, 0, 930, 1, 0, 0, 1, 0, 1},
        {54, 2, 1674, 0, 0, 0, 1, 0, 1},
        {62, 0, 980, 2, 0, 0, 1, 0, 1},
        {107, 0, 1813, 0, 0, 0, 0, 1, 1},
        {141, 2, 1674, 0, 0, 0, 1, 0, 1},
        {154, 0, 990, 0, 0, 0, 0, 1, 0},
        {159, 2, 1764, 0, 0, 0, 1, 0, 0},
        {162, 0, 2940, 0, 0, 0, 0, 0, 0},
        {179, 0, 990, 0, 2, 0, 1, 0, 0},
        {188, 0, 940, 2, 0, 0, 0, 1, 0},
        {189, 0, 930, 0, 0, 0, 0, 1, 0},
        {204, 0, 960, 0, 0, 10, 1, 0, 0},
        {249, 0, 950, 0, 2, 10, 0, 1, 0},
        {1016, 0, 930, 0, 0, 0, 1, 0, 1},
    };
    // Counts direct children only; an effect nested deeper would be missed.
    const auto named = [](const GameObject& parent) {
        return std::ranges::count_if(parent.Children(),
                                     [](const GameObject* child) { return child->name == kStrikeEffect; });
    };
    for (const auto& c : cases) {
        SetUp();
        User& hero = Player();
        Enemy& monster = Monster();
        hero.def = 1000;
        hero.neng = 0;
        hero.assassin = c.points;
        // A bonus for element 6, such as one class brings, would raise the damage of 188 and blur
        // the 6 % that identifies it.
        hero.magic_att6 = 0;
        monster.reduction1 = 1;
        monster.reduction2 = 2;
        monster.reduction3 = 3;
        monster.reduction4 = 4;
        monster.reduction5 = 5;
        monster.reduction6 = 6;
        monster.reduction7 = 7;
        // These two are cast at what the remote sensor holds, and while the game is paused the
        // list has to be filled by hand.
        if (c.id == 13 || c.id == 249) {
            AttRun::UpdateHeroType(hero, hero.Object().Require("Remote"));
            hero.remote_user->enemys.emplace_back(&monster);
        }
        // The cast happens inside the lambda, so the checks below must follow this line.
        const std::vector<std::string> sounds = SoundsOf([&] { Cast(c.id, Record(100)); });
        EXPECT_EQ(Lost(monster), c.damage) << c.id;
        EXPECT_EQ(hero.assassin, c.combo) << c.id;
        const Buff* stun = monster.FindBuff(Buff::kStun);
        EXPECT_EQ(stun ? stun->buff_time : 0, c.stun) << c.id;
        EXPECT_EQ(hero.neng, c.energy) << c.id;
        EXPECT_EQ(named(At("Fire")), c.placed) << c.id;
        EXPECT_EQ(named(*hero.attAnim) + named(monster.Object()), c.shown) << c.id;
        EXPECT_EQ(sounds, Sound(c.sound)) << c.id;
    }
}

TEST_F(Strikes, TheHeavyBlowFollowsItsPassivesAndEquipment) {

    // "26" turns it to frost and hurries three skills by its value.
    Monster().reduction5 = 5;
    // 23, 25 and 27 lose 3 of their 10 s and drop to 0.7. Button 10 is there to show that others
    // stay as they are.
    Buttons({23, 25, 27, 10});
    Player().alone_skill = {{"26", 3}};
    Cast(1, Record(100));
    EXPECT_EQ(Lost(Monster()), 950);
    for (const int id : {23, 25, 27}) EXPECT_FLOAT_EQ(Fill(id), 0.7f) << id;
    EXPECT_EQ(Fill(10), 1);

    // "77" makes it 30 % stronger.
    SetUp();
    Player().equip_skill_id = {{"77", 1}};
    Cast(1, Record(100));
    EXPECT_EQ(Lost(Monster()), 1300);

    // "83" and "175" each heal their share of the damage.
    SetUp();
    Player().max_life = 1000;
    Player().life = 100;
    Player().alone_skill = {{"83", 10}, {"175", 20}};
    Cast(1, Record(100));
    // 10 % and 20 % of the 1000 damage add 300 to the 100 life.
    EXPECT_EQ(Player().life, 400);

    // "20019" hurries every other button by a second.
    SetUp();
    Buttons({1, 900});
    Player().equip_skill_id = {{"20019", 1}};
    Cast(1, Record(100));
    EXPECT_FLOAT_EQ(Fill(900), 0.9f);
    // The button of the strike itself gets nothing from its own cast.
    EXPECT_EQ(Fill(1), 1);

    // "206" hurries 84 and 85 by its value, after this strike and after 204.
    for (const int id : {1, 204}) {
        SetUp();
        Buttons({84, 85, 86});
        Player().alone_skill = {{"206", 2}};
        Cast(id, Record(100));
        EXPECT_FLOAT_EQ(Fill(84), 0.8f) << id;
        EXPECT_FLOAT_EQ(Fill(85), 0.8f) << id;
        EXPECT_EQ(Fill(86), 1) << id;
    }
}

TEST_F(Strikes, TheHolyStrikeFollowsItsPassivesEquipmentAndBuffs) {

    // "39" raises it by its share and adds 15 to the critical chance: a roll below 1500 of 10000.
    for (const auto& [roll, critical] : {std::pair{1500, false}, {1499, true}}) {
        SetUp();
        // The hero's own chance is 0 here, so the 15 is all there is.
        Player().alone_skill = {{"39", 50}};
        Player().crs = 200;
        Rolls(10001, {roll});
        Cast(31, Record(100));
        EXPECT_EQ(Lost(Monster()) != 1500, critical) << roll;
    }

    // "20008" resets skill 33 on a roll up to 20.
    for (const auto& [roll, reset] : {std::pair{20, true}, {21, false}}) {
        SetUp();
        Buttons({33});
        Player().equip_skill_id = {{"20008", 1}};
        Rolls(101, {roll});
        // 20 still resets the button and 21 does not.
        Cast(31, Record(100));
        EXPECT_EQ(Skill::Find(33)->IsReady(), reset) << roll;
    }

    // "20010" weakens the monster for 5 s.
    SetUp();
    Player().equip_skill_id = {{"20010", 1}};
    Cast(31, Record(100));
    ASSERT_TRUE(Monster().FindBuff(48));
    EXPECT_EQ(Monster().FindBuff(48)->buff_time, 5);
    EXPECT_EQ(Monster().FindBuff(48)->buff_att, 0);

    // Under buff 29 it heals a × attack / 200; under buff 42 it stuns for 2 s.
    SetUp();
    Player().max_life = 10'000;
    Player().life = 100;
    Tool::AddBuff({.bufftime = 10, .buffid = 29, .bufftrans = &Player().Object()});
    Tool::AddBuff({.bufftime = 10, .buffid = 42, .bufftrans = &Player().Object()});
    // 100 × 1000 / 200 = 500 on top of 100 life. Life was given room up to 10,000 so that the heal
    // isn't cut short.
    Cast(31, Record(100));
    EXPECT_EQ(Player().life, 600);
    ASSERT_TRUE(Monster().FindBuff(Buff::kStun));
    EXPECT_EQ(Monster().FindBuff(Buff::kStun)->buff_time, 2);

    // "37" gives its value in energy; "43" hurries 33 by a second, and 38 by 30 on a roll up to it.
    for (const auto& [roll, hurried] : {std::pair{30, true}, {31, false}}) {
        SetUp();
        Buttons({33, 38});
        Player().neng = 0;
        Player().alone_skill = {{"37", 7}, {"43", 30}};
        // The monster's block and dodge come first.
        Rolls(101, {100, 100, roll});
        Cast(31, Record(100));
        EXPECT_EQ(Player().neng, 7);
        // The second off 33 comes on either roll. The 30 s off 38 exceed its 10 s, so that button
        // is simply ready.
        EXPECT_FLOAT_EQ(Fill(33), 0.9f);
        EXPECT_EQ(Skill::Find(38)->IsReady(), hurried) << roll;
    }

    // "72" stacks a guard up to 30.
    SetUp();
    Player().equip_skill_id = {{"72", 1}};
    Cast(31, Record(100));
    // The first cast creates the buff with a count of 0, and later casts raise it on the same
    // buff, so this reference still serves after them.
    Buff& guard = *Player().FindBuff(30072);
    EXPECT_EQ(guard.ceng, 0);
    Cast(31, Record(100));
    EXPECT_EQ(guard.ceng, 1);
    // Set just below the limit, so that one cast reaches 30 and the next shows that it stops
    // there.
    guard.ceng = 29;
    Cast(31, Record(100));
    EXPECT_EQ(guard.ceng, 30);
    Cast(31, Record(100));
    EXPECT_EQ(guard.ceng, 30);

    // "180" heals a tenth of life on a roll up to its value.
    for (const auto& [roll, healed] : {std::pair{30, 100}, {31, 0}}) {
        SetUp();
        Player().max_life = 1000;
        Player().life = 100;
        Player().alone_skill = {{"180", 30}};
        Rolls(101, {100, 100, roll});
        Cast(31, Record(100));
        EXPECT_EQ(Player().life, 100 + healed) << roll;
    }
}

TEST_F(Strikes, TheAmbushTheGarroteAndTheShadowFinisherFollowTheirExtras) {

    // On a critical hit "20012" gives 10 energy and "20013" heals half the damage.
    for (const bool critical : {false, true}) {
        SetUp();
        User& hero = Player();
        hero.cri = 50;
        hero.neng = 0;
        hero.max_life = 100'000;
        hero.life = 100;
        hero.equip_skill_id = {{"20012", 1}, {"20013", 1}};
        // With a chance of 50 a roll of 1 is critical and 10000 is not.
        Rolls(10001, {critical ? 1 : 10000});
        Cast(53, Record(100));
        EXPECT_EQ(hero.neng, critical ? 10 : 0) << critical;
        // Half is taken from the damage actually done, which already includes the critical bonus.
        EXPECT_EQ(hero.life, critical ? 100 + Lost(Monster()) / 2 : 100) << critical;
    }

    // "140" hurries 139 by 5 s; "160" hurries 62 by one and 69 by two.
    SetUp();
    Buttons({139, 62, 69});
    Player().alone_skill = {{"140", 1}, {"160", 1}};
    Cast(53, Record(100));
    EXPECT_FLOAT_EQ(Fill(139), 0.5f);
    EXPECT_FLOAT_EQ(Fill(62), 0.9f);
    EXPECT_FLOAT_EQ(Fill(69), 0.8f);

    // The garrote doubles and stuns for 2 s a monster that carries Envenom.
    for (const bool envenomed : {false, true}) {
        SetUp();
        Player().magic_att6 = 0;
        if (envenomed) {
            Tool::AddBuff({.bufftime = 10,
                           .buffid = HeroBuff::kEnvenom,
                           .bufftrans = &Monster().Object(),
                           .type = BuffTarget::kEnemy});
        }
        Cast(188, Record(100));
        EXPECT_EQ(Lost(Monster()), envenomed ? 2000 : 1000) << envenomed;
        const Buff* stun = Monster().FindBuff(Buff::kStun);
        EXPECT_EQ(stun ? stun->buff_time : 0, envenomed ? 2 : 0) << envenomed;
        if (stun) {
            // The stun's picture follows the skill's id, not the record's "ico", which is 3.
            EXPECT_EQ(stun->Object().Require<Image>().sprite.index, 188);
        }
    }

    // Under buff 65 the shadow finisher is 30 % stronger.
    SetUp();
    Player().assassin = 2;
    Tool::AddBuff({.bufftime = 10, .buffid = 65, .bufftrans = &Player().Object()});
    Cast(159, Record(100));
    // The buff's own 30 % damage comes on top.
    EXPECT_EQ(Lost(Monster()), 3042);
}

TEST_F(Strikes, ASoundPlaysAfterTheHitUnlessTheSkillSoundsFirst) {
    // What the monster had lost when each sound played.
    struct Recorder final : AudioDevice {
        // Stores the loss at the moment of the sound, which shows whether the hit had landed by
        // then.
        void PlayEffect(const std::string&, float) override { lost.push_back(Lost(*monster)); }
        void PlayMusic(const std::string&, float) override {}
        void SetMusicVolume(float) override {}
        void StopMusic() override {}
        Enemy* monster = nullptr;
        std::vector<int64_t> lost;
    } recorder;
    recorder.monster = &Monster();
    AudioAtt::Instance->arrvolume = 1;
    engine->SetAudio(&recorder);
    Cast(62, Record(100));
    Cast(1016, Record(100));
    // The recorder is a local, so the engine must let go of it before the test returns.
    engine->SetAudio(nullptr);
    // 62 sounds after its hit, at 1000 lost. 1016 sounds before its own, so the loss still stands
    // at 1000 and not at 2000.
    EXPECT_EQ(recorder.lost, (std::vector<int64_t>{1000, 1000}));
}

TEST_F(Strikes, FollowUpsLeaveAMonsterTheFirstHitKilled) {
    // Skill 1's second, lightning hit would strike the dead monster again.
    Enemy& monster = Monster();
    // The real records are used here, and one point of life makes the first hit fatal. Maximum
    // life stays at a million.
    monster.life = 1;
    Player().alone_skill["86"] = 50;
    Cast(1, Real(1));
    EXPECT_EQ(monster.life, 0);
    // A single effect on the hero means that the second hit did not happen; the living monster
    // below gives two.
    EXPECT_EQ(Player().attAnim->ChildCount(), 1);

    // Skill 31 under buff 42 would stun it, skill 53 with "61" hit it again and heal by that.
    SetUp();
    Tool::AddBuff({.bufftime = 10, .buffid = 42, .bufftrans = &Player().Object()});
    Monster().life = 1;
    Cast(31, Real(31));
    EXPECT_FALSE(Monster().FindBuff(Buff::kStun));

    SetUp();
    Player().alone_skill["61"] = 100;
    Player().life = 10;
    Monster().life = 1;
    Cast(53, Real(53));
    // Unchanged life shows that neither the second hit nor the heal that goes with it took place.
    EXPECT_EQ(Player().life, 10);

    // While it lives, they happen.
    SetUp();
    Player().alone_skill["86"] = 50;
    Cast(1, Real(1));
    EXPECT_EQ(Player().attAnim->ChildCount(), 2);
}

TEST_F(Strikes, LifeTapFeedsAHurtSummonAboveAThirdOfLife) {
    User& hero = Player();
    hero.max_life = 1000;
    const auto tap = [&](int64_t life) {
        hero.life = life;
        // The price is 30 % of maximum life, here 300, and the summon gets a = 2 times that, 600.
        Cast(70, Record(2));
    };
    tap(1000);
    EXPECT_EQ(hero.life, 1000) << "no summon";

    User& first = Summon(10);
    User& second = Summon(10);
    first.life = first.max_life;
    second.life = second.max_life - 1;
    tap(300);
    // Life must be above 30 %, not equal to it: 300 of 1000 does nothing, while 310 pays and
    // leaves 10.
    EXPECT_EQ(hero.life, 300) << "30 % is too little";
    EXPECT_EQ(second.life, second.max_life - 1);

    tap(310);
    EXPECT_EQ(hero.life, 10);
    EXPECT_EQ(second.life, second.max_life) << "a summon below full life is chosen";
    EXPECT_EQ(first.life, first.max_life);

    // On a tie the first stays chosen.
    first.life = second.life = 1;
    tap(1000);
    // 1 + 600. The other summon is equally hurt and gets nothing.
    EXPECT_EQ(first.life, 601);
    EXPECT_EQ(second.life, 1);

    // Among hurt summons the first is chosen, however hurt a later one is.
    first.max_life = second.max_life = 10'000;
    first.life = 5000;
    second.life = 2000;
    tap(1000);
    EXPECT_EQ(first.life, 5600);
    EXPECT_EQ(second.life, 2000);
}

TEST_F(Strikes, HealsShieldsAndEnergy) {
    User& hero = Player();
    hero.max_life = 1000;
    hero.life = 100;
    Cast(1001, Record(20));
    EXPECT_EQ(hero.life, 300);
    Cast(1020, Record(15));
    EXPECT_EQ(hero.shield, 150);
    hero.equip_skill_id["96"] = 1;
    Cast(1020, Record(15));
    EXPECT_EQ(hero.shield, 450);

    // A mercenary's heal and shield go to its target, and do nothing without one.
    User& pet = Summon(90);
    pet.life = 1;
    Cast(250, Record(10), 1, &pet);
    EXPECT_EQ(pet.life, 101);
    Cast(251, Record(10), 1, &pet);
    // The shield is measured by the target's maximum life, not by the caster's.
    EXPECT_EQ(pet.shield, Percent(pet.MaxLife(), 10));
    Cast(250, Record(10));
    Cast(251, Record(10));
    // Without a target neither cast falls back on the hero, whose shield stays as it was.
    EXPECT_EQ(hero.shield, 450);
    // "253" doubles the heal on a roll up to its value.
    hero.alone_skill["253"] = 30;
    for (const auto& [roll, healed] : {std::pair{30, 200}, {31, 100}}) {
        pet.life = 1;
        Rolls(101, {roll});
        Cast(250, Record(10), 1, &pet);
        EXPECT_EQ(pet.life, 1 + healed) << roll;
    }
    // Left in place, the passive could double a later heal.
    hero.alone_skill.erase("253");

    // Half the energy, and a full or a half life.
    hero.max_neng = 100;
    for (const auto& [skill, healed] : {std::pair{47, 1000}, {102, 501}}) {
        hero.neng = 0;
        hero.life = 1;
        Cast(skill, Record(0));
        EXPECT_EQ(hero.neng, 50) << skill;
        // 47 fills life completely; 102 adds half of 1000 to the 1 that was left.
        EXPECT_EQ(hero.life, healed) << skill;
    }

    hero.neng = 0;
    hero.life = 1000;
    Cast(113, Record(30));
    EXPECT_EQ(hero.neng, 30);
    // The price is 80 of 1000 life, while the energy comes from a.
    EXPECT_EQ(hero.life, 920);
}

TEST_F(Strikes, HealsAndShieldsSoundAsTheirRowsSay) {
    User& pet = Summon(90);
    for (const auto& [id, sound] : {std::pair{18, 4}, {33, 4}, {47, 4}, {102, 0}, {113, 0}, {250, 4}, {251, 3},
                                    {1001, 4}, {1020, 0}}) {
        EXPECT_EQ(SoundsOf([&] { Cast(id, Record(10), 1, &pet); }), Sound(sound)) << id;
    }

    // 18 gives 100 energy, heals 30 % and wears its buff with a look of type 2.
    User& hero = Player();
    hero.max_life = 1000;
    hero.life = 100;
    hero.neng = 0;
    hero.max_neng = 200;
    // The loop has already cast 18, so its buff is ended first and the one examined below comes
    // from the next cast.
    hero.FindBuff(18)->Die();
    Cast(18, Record(10));
    EXPECT_EQ(hero.life, 400);
    EXPECT_EQ(hero.neng, 100);
    const Buff& buff = *hero.FindBuff(18);
    EXPECT_EQ(buff.buff_time, 4);
    EXPECT_EQ(buff.buff_att, 10);
    EXPECT_EQ(buff.animType, 2);
    EXPECT_EQ(buff.buff_anim_name, kStrikeEffect);
}

TEST_F(Strikes, TheBloodCounterStacksForEveryTenPercent) {
    // The cast adds 5 to the counter, and a total above 10 gives one stack and loses 10: 9 + 5 =
    // 14 leaves 4, and 25 + 5 = 30 leaves 20, with one stack although more tens remain. 5 + 5 is
    // exactly 10, which isn't enough, so it stays.
    const struct {
        int before;
        int after;
        int64_t stacks;
    } cases[] = {
        {9, 4, 1},
        {25, 20, 1},
        {5, 10, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        User& hero = Player();
        hero.alone_skill["177"] = 1;
        hero.equip_skill_id["78"] = 1;
        hero.userSingle["blood"] = c.before;
        StaticSkill::Lifedel(hero, 3, 5);
        EXPECT_EQ(json::Int(hero.userSingle, "blood"), c.after) << c.before;
        const Buff* blood = hero.FindBuff(177);
        const Buff* worn = hero.FindBuff(30078);
        EXPECT_EQ(blood ? blood->ceng : 0, c.stacks) << c.before;
        EXPECT_EQ(worn ? worn->ceng : 0, c.stacks) << c.before;
        EXPECT_EQ(blood ? blood->buff_att : 3, 3);
    }
    // Another ten renews the blood stack and adds one.
    StaticSkill::BloodUser(Player(), 3, 10);
    Buff& blood = *Player().FindBuff(177);
    // An age of 15 set by hand must go back to 0 when the next stack renews the buff.
    blood.spe_time = 15;
    StaticSkill::BloodUser(Player(), 3, 10);
    EXPECT_EQ(blood.ceng, 2);
    EXPECT_EQ(Player().FindBuff(30078)->ceng, 2);
    EXPECT_EQ(blood.spe_time, 0);
}

TEST_F(Strikes, SacrificeSpendsALivingSkeletonOnce) {
    const Json record = Record(0, {{"buff_time", 10}});
    Cast(173, record);
    // Without a skeleton the buff carries 4, with one it carries 1. Ending the buff between casts
    // makes each check look at a new one.
    EXPECT_EQ(Player().FindBuff(173)->buff_att, 4);
    Player().FindBuff(173)->Die();

    User& skeleton = Summon(10);
    Cast(173, record);
    const Buff& strong = *Player().FindBuff(173);
    EXPECT_EQ(strong.buff_att, 1);
    EXPECT_TRUE(skeleton.anim->GetBool("Die"));
    // While it dies it is no skeleton to give.
    Step();
    Player().FindBuff(173)->Die();
    Cast(173, record);
    EXPECT_EQ(Player().FindBuff(173)->buff_att, 4);
}

TEST_F(Strikes, SummonsTakeTheirStatsFromTheSummoner) {
    User& hero = Player();
    hero.def = 500;
    hero.max_life = 2000;
    User& skeleton = Summon(10);
    EXPECT_EQ(skeleton.Object().name, "call1");
    EXPECT_EQ(skeleton.Attack(), 1000);
    // The skeleton ignores the hero's 500 defence.
    EXPECT_EQ(skeleton.Defence(), 1000) << "from attack";
    EXPECT_EQ(skeleton.MaxLife(), StaticSkill::Inc("3003", 3000));
    EXPECT_EQ(skeleton.iscall, 2);
    EXPECT_FALSE(skeleton.Object().Require("Remote").IsActive());
    EXPECT_EQ(SideBars(), std::vector<std::string>{"骷髅"});

    hero.att = 1200;
    // The two images are given a power of 10 and still copy the hero's full stats, so the power
    // does not count for them.
    for (const int kind : {69, 218}) {
        User& copy = Summon(kind, 10);
        EXPECT_EQ(copy.Attack(), 1200) << kind;
        EXPECT_EQ(copy.Defence(), 500) << kind;
        EXPECT_EQ(copy.MaxLife(), 2000) << kind;
        EXPECT_EQ(copy.iscall, 1) << kind;
        EXPECT_TRUE(json::Has(copy.alone_skill, std::to_string(kind))) << kind;
        EXPECT_EQ(copy.Object().name, HeroSave::LookKey(HeroSave::Peek())) << kind;
    }
    // 218 was summoned last and 69 just before it, so these lines read their dodge in that order.
    EXPECT_EQ(User::All().back()->dodge, 0);
    EXPECT_EQ(User::All()[User::All().size() - 2]->dodge, 30);

    // The larger template only for the dragon and the strongest pet.
    const auto large = [](const User& unit) { return unit.Object().Require("AnimPosition").local.scale.x > 1; };
    EXPECT_TRUE(large(Summon(76)));
    EXPECT_FALSE(large(Summon(90)));
    hero.call_skill["100"] = 1;
    EXPECT_TRUE(large(Summon(90)));
    EXPECT_EQ(User::All().back()->Object().name, "call6");

    // A kind without a rule of its own must add no unit.
    const size_t units = User::All().size();
    hero.CreateCall(11, 0, 100, 100, 100);
    EXPECT_EQ(User::All().size(), units);
}

TEST_F(Strikes, EachKindTurnsThePowersIntoStatsByItsOwnRule) {
    // A summoner of 1000 attack, 500 defence and 2000 life, and powers of 100 each.
    const struct {
        int kind;
        Json callSkill;
        Json equipSkill;
        const char* anim;
        int64_t att, def, life;
    } cases[] = {
        {10, {}, {}, "call1", 1000, 1000, StaticSkill::Inc("3003", 3000)},
        // Armour makes defence and life 30 % stronger before the formula; the equipment doubles life.
        {10, {{"74", 1}}, {}, "call2", 1000, 1300, StaticSkill::Inc("3003", 3900)},
        {10, {}, {{"20016", 1}}, "call1", 1000, 1000, StaticSkill::Inc("3003", 6000)},
        {10, {{"74", 1}}, {{"20016", 1}}, "call2", 1000, 1300, StaticSkill::Inc("3003", 7800)},
        // The dragon's defence comes from attack too.
        {76, {}, {}, "call3", 1000, 1000, 4000},
        {76, {}, {{"20016", 1}}, "call3", 1000, 1000, 8000},
        {90, {}, {}, "call5", 1000, 500, 2000},
        {90, {{"95", 1}}, {}, "call4", 1000, 500, 2800},
        {90, {{"100", 1}}, {}, "call6", 1500, 500, 2000 * StaticSkill::Inc("6017", 200) / 100},
        {90, {{"167", 20}, {"165", 10}}, {}, "call5", 1200, 550, 2000},
        {90, {{"100", 1}, {"167", 20}}, {}, "call6", 1800, 500, 2000 * StaticSkill::Inc("6017", 200) / 100},
        // The blood bat's life comes from attack.
        {174, {}, {}, "call7", 1000, 500, 1000},
    };
    for (const auto& c : cases) {
        SetUp();
        User& hero = Player();
        hero.def = 500;
        hero.max_life = 2000;
        // The skills go in before the summoning, because the stats are worked out at that moment.
        hero.call_skill = c.callSkill;
        hero.equip_skill_id = c.equipSkill;
        const User& unit = Summon(c.kind);
        const std::string label = std::to_string(c.kind) + " " + c.callSkill.dump() + c.equipSkill.dump();
        EXPECT_EQ(unit.Object().name, c.anim) << label;
        EXPECT_EQ(unit.Attack(), c.att) << label;
        EXPECT_EQ(unit.Defence(), c.def) << label;
        EXPECT_EQ(unit.MaxLife(), c.life) << label;
    }
}

TEST_F(Strikes, SummonExtrasComeFromTheSummonersSkills) {
    // The hero's pet_skill_att joins the damage and pet_skill_def the reduction: 5 + 7 = 12 in the
    // fourth row. "101" and "166" both feed five_life, 3 + 4 = 7. In float 16777217 becomes
    // 16777216, plus 10 is 16777226; a double sum of 16777227 would be rounded up when stored.
    const struct {
        int kind;
        Json callSkill;
        int petSkillAtt, petSkillDef;
        // Whole numbers, as the rules make them.
        int damage, block, cri, fiveLife, reduction, lifesteal;
    } cases[] = {
        {10, {}, 0, 0, 0, 0, 0, 0, 0, 0},
        {10, {{"74", 1}}, 0, 0, 0, StaticSkill::Inc("3005", 30), 0, 0, 0, 0},
        {10, {{"172", 25}}, 0, 0, 0, 0, 0, 0, StaticSkill::Inc("3007", 25), 0},
        // The summoner's own bonuses come on top.
        {10, {{"172", 25}, {"Damage_att_per", 5}}, 7, 6, 12, 0, 0, 0, StaticSkill::Inc("3007", 25) + 6, 0},
        {10, {}, 7, 6, 7, 0, 0, 0, 6, 0},
        {76, {}, 0, 0, 0, 0, 0, 0, StaticSkill::Inc("3010", 20), 0},
        {76, {{"77", 12}}, 0, 0, 0, 0, 0, 0, StaticSkill::Inc("3010", 20), 12},
        {90, {{"99", 15}, {"101", 3}, {"166", 4}}, 0, 0, 0, 0, 15, 7, 0, 0},
        {90, {{"166", 4}}, 0, 0, 0, 0, 0, 4, 0, 0},
        {90, {{"95", 1}}, 0, 0, 0, 0, 0, 0, 10, 0},
        // Added in 32-bit float, where double would make it 16777228.
        {90, {{"95", 1}}, 0, 16777217, 0, 0, 0, 0, 16777226, 0},
        {90, {{"100", 1}}, 0, 3, 0, 0, 0, 0, 23, 0},
        // The life steal is the dragon's only.
        {90, {{"77", 12}}, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        User& hero = Player();
        // What the kind has without any skill.
        const User& plain = Summon(c.kind);
        // Kept as values, because a second basic pet replaces the first and `plain` would then be
        // gone.
        const float cri = plain.cri;
        const float lifesteal = plain.att_life;
        hero.call_skill = c.callSkill;
        hero.pet_skill_att = c.petSkillAtt;
        hero.pet_skill_def = c.petSkillDef;
        const User& unit = Summon(c.kind);
        const std::string label = std::to_string(c.kind) + " " + c.callSkill.dump();
        EXPECT_EQ(unit.isuser, 1) << label;
        EXPECT_EQ(unit.damage_att_per, c.damage) << label;
        EXPECT_EQ(unit.block, c.block) << label;
        EXPECT_EQ(unit.cri - cri, c.cri) << label;
        EXPECT_EQ(unit.five_life, c.fiveLife) << label;
        EXPECT_EQ(unit.reduction0, c.reduction) << label;
        EXPECT_EQ(unit.att_life - lifesteal, c.lifesteal) << label;
    }
}

TEST_F(Strikes, TheDragonAndThePetGiveTheHeroEnergyAsTheyStrike) {
    User& hero = Player();
    hero.max_neng = 100;
    hero.call_skill["79"] = 5;
    hero.call_skill["98"] = 3;
    const struct {
        int kind;
        int energy;
    } cases[] = {{76, 5}, {10, 0}, {90, 3}, {174, 0}};
    for (const auto& c : cases) {
        User& unit = Summon(c.kind);
        hero.neng = 0;
        unit.OneOrdinaryAttr(Monster());
        // The kinds without such a skill have 0 in the table, and raising 0 must give 0.
        EXPECT_EQ(hero.neng, StaticSkill::Inc(c.kind == 76 ? "3011" : "6008", c.energy)) << c.kind;
    }
    // So does the mirror, by a fixed amount.
    User& mirror = Summon(218);
    hero.neng = 0;
    mirror.OneOrdinaryAttr(Monster());
    EXPECT_EQ(hero.neng, 3);
}

// The rolls are block, dodge and then undying's.
TEST_F(Strikes, TheChanceOf171RaisesASkeletonOfTheSkillsLevel) {
    StaticSkill::SaveSkill({{"id", 10}, {"type", 1}, {"ico", 3}, {"num", 10}, {"num_lv", 2}, {"neng", 10},
                            {"target", 1}, {"cooling_time", 5}, {"buff_time", 9}, {"anim", kStrikeEffect}},
                           3, 1);
    // At level 3 the saved skill has 10 + 2 × 2 = 14 power. A skeleton summoned by hand with 14
    // gives the attack to compare with.
    const int64_t attack = Summon(10, 10 + 2 * 2).Attack();
    // A chance of 100 makes the raising certain, so no rolls need to be set.
    Player().ordinary_rand["171"] = 100;
    Player().OneOrdinaryAttr(Monster());
    const User& raised = *User::All().back();
    EXPECT_EQ(raised.call_id, 10);
    EXPECT_EQ(raised.Attack(), attack);
    // The time comes from the record's "buff_time".
    EXPECT_EQ(raised.max_call_time, 9);
}

TEST_F(Strikes, OnlyASkeletonRisesByUndying) {
    User& hero = Player();
    hero.call_skill["170"] = 100;
    User& skeleton = Summon(10);
    skeleton.call_time = 5;
    Rolls(101, {100, 100, 1});
    // A hit of 2^40 is far beyond the skeleton's life, so being alive afterwards is due to the
    // passive. Its time also starts again from 0.
    skeleton.Injury(int64_t{1} << 40, kNormalHit, nullptr, "", AttType::kTrue);
    EXPECT_EQ(skeleton.life, Percent(skeleton.MaxLife(), 35));
    EXPECT_EQ(skeleton.call_time, 0);

    // SetUp() made the hero invincible, and the blow has to be able to kill. With the same rolls
    // the hero stays dead.
    hero.invincible = 0;
    Rolls(101, {100, 100, 1});
    hero.Injury(int64_t{1} << 40, kNormalHit, nullptr, "", AttType::kTrue);
    EXPECT_EQ(hero.life, 0);
}

TEST_F(Strikes, TheBloodBatIsSummonedWithFullAttackAndDefenceAndA35PercentLife) {
    Player().def = 500;
    const size_t units = User::All().size();
    // The record's 10 does not act as a percentage of attack, defence or life here.
    Cast(HeroSkill::kBloodBat, Record(10));
    ASSERT_EQ(User::All().size(), units + 1);
    const User& bat = *User::All().back();
    EXPECT_EQ(bat.call_id, HeroSkill::kBloodBat);
    EXPECT_EQ(bat.Attack(), 1000);
    EXPECT_EQ(bat.Defence(), 500);
    // Its life comes from attack.
    EXPECT_EQ(bat.MaxLife(), 350);
}

TEST_F(Strikes, TheLifeBonusAndThePetsOwnRules) {
    User& hero = Player();
    hero.def = 1000;
    hero.max_life = 1000;
    hero.call_skill["Life"] = 50;
    for (const int kind : {10, 69, 76, 90, 174, 218}) {
        // The round before left the bonus set, so it is removed to get the plain value.
        hero.call_skill.erase("Life");
        const int64_t plain = Summon(kind).max_life;
        hero.call_skill["Life"] = 50;
        EXPECT_EQ(Summon(kind).max_life, plain + plain / 2) << kind;
    }
    SetUp();
    // A second basic pet replaces the first, side bar and all; other pets stay.
    Summon(90);
    Summon(90);
    // The replaced pet and its side bar are gone after a step, so the bars are counted after it.
    Step();
    EXPECT_EQ(SideBars(), std::vector<std::string>{"宠物"});
    Player().call_skill["95"] = 1;
    User& hardy = Summon(90);
    EXPECT_EQ(hardy.Object().name, "call4");
    Step();
    EXPECT_EQ(SideBars().size(), 1u) << "the basic pet made way";
    // With "95" this is a second pet of the better kind, which does not replace the one before.
    Summon(90);
    Step();
    EXPECT_EQ(SideBars().size(), 2u);
    EXPECT_EQ(StaticSkill::GetPet(), User::All().back());

    // Thump grows with each pet.
    Player().call_skill["103"] = 5;
    Summon(90);
    Summon(90);
    // The two pets summoned since "103" was set count 5 each; the earlier ones add nothing.
    EXPECT_EQ(json::Int(Player().ordinary_rand, "thump"), 10);
}

TEST_F(Strikes, TheMirrorLendsItsSensorUntilItEnds) {
    User& hero = Player();
    ASSERT_FALSE(hero.remote_user);
    User& mirror = Summon(218);
    ASSERT_TRUE(hero.remote_user);
    // The hero now senses through the mirror's own child object, so the mirror's end has to take
    // the sensor away again.
    EXPECT_EQ(&hero.remote_user->Object(), &mirror.Object().Require("Remote"));
    EXPECT_EQ(hero.att_status, AttType::kFire);
    // SetUp() left the game paused; the mirror is killed while it runs.
    Controller().gameType = AttRun::kRunning;
    Kill(mirror);
    EXPECT_FALSE(hero.remote_user);
    EXPECT_EQ(hero.att_status, AttType::kPhysical);

    // A ranged hero gets its own sensor back, even after two images.
    GameObject& own = hero.Object().Require("Remote");
    AttRun::UpdateHeroType(hero, own);
    User& first = Summon(218);
    User& second = Summon(218);
    Kill(first);
    // Ending the older image must not take away the sensor of the newer one.
    EXPECT_EQ(&hero.remote_user->Object(), &second.Object().Require("Remote"));
    Kill(second);
    // The hero gets back the sensor it had before both images, not that of the first, which is
    // already dead.
    EXPECT_EQ(&hero.remote_user->Object(), &own);
}

TEST_F(Strikes, PetSkillsNeedAPet) {
    User& hero = Player();
    // Without a pet 104 still gives the hero its buff, while 164 and 168 leave no shot behind.
    Cast(104, Real(104));
    EXPECT_TRUE(hero.FindBuff(104));
    Cast(164, Real(164));
    Cast(168, Real(168));
    EXPECT_TRUE(At("Fire").GetAllInChildren<Fire>().empty());

    User& pet = Summon(90);
    Cast(164, Record(25));
    EXPECT_EQ(pet.FindBuff(1018)->buff_att, 25);
    Cast(92, Record(30, {{"att_time", 1}}));
    // The buff takes 30 % of the hero's attack, not of the pet's.
    EXPECT_EQ(pet.FindBuff(92)->buff_att, Percent(hero.Attack(), 30));
    pet.life = 1;
    Cast(102, Real(102));
    EXPECT_EQ(pet.life, 1 + pet.MaxLife() / 2);

    Cast(168, Record(260));
    const std::vector<Fire*> shots = At("Fire").GetAllInChildren<Fire>();
    ASSERT_EQ(shots.size(), 1u);
    // The pet counts as the shooter, although the hero casts the skill.
    EXPECT_EQ(shots[0]->fire_user.Get(), &pet);
    EXPECT_EQ(shots[0]->att_per, 260);
    EXPECT_EQ(shots[0]->buff_id, 168);
    EXPECT_EQ(shots[0]->type, Fire::kArea);

    // The pet strikes what it is in contact with.
    Cast(96, Record(100));
    // The hero is touching the monster, but what counts is the pet's own list, which is empty
    // until the next line fills it.
    EXPECT_FALSE(Monster().FindBuff(Buff::kStun));
    pet.enemys.emplace_back(&Monster());
    Cast(96, Record(100));
    EXPECT_EQ(Monster().FindBuff(Buff::kStun)->buff_time, 3);
}

TEST_F(Strikes, ASkeletonLeavesWhenItsTimeIsUp) {
    Controller().gameType = AttRun::kRunning;
    Player().CreateCall(10, 25, 40, 40, 40);
    // The reference holds until the skeleton is removed, so the checks after the last Run() go
    // through the scene instead.
    const User& skeleton = *User::All().back();
    ASSERT_EQ(skeleton.Object().name, "call1");
    // Just under 25 s it must still be standing; 0.2 s later it has passed its time and begins to
    // die.
    Run(24.9);
    EXPECT_FALSE(skeleton.anim->GetBool("Die"));
    Run(0.2);
    EXPECT_TRUE(skeleton.anim->GetBool("Die"));
    Run(1);
    EXPECT_FALSE(At("Users").Child("call1"));
    EXPECT_TRUE(SideBars().empty());
}

}  // namespace

namespace {

class SummonerRun : public LevelHarness {
protected:
    // The numbers floating now.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> texts;
        for (const Label* label : At("Panels/AttText").GetAllInChildren<Label>()) texts.push_back(label->text);
        return texts;
    }
};

// A hero that casts its skeleton, strike and heal by itself, as in the played run.
TEST_F(SummonerRun, TheSkeletonFightsItsTimeAndTheOtherSkillsShowTheirNumbers) {
    // The preference is stored before Enter(), so the level starts with these skills casting
    // themselves.
    Prefs().SetString(pref::kAutomatic, R"({"10": 1, "1016": 1, "1001": 1})");
    Enter({{"skill", {{"10", 1}}}});
    ASSERT_TRUE(Skill::Find(10) && Skill::Find(1016) && Skill::Find(1001));
    Player().invincible = 1;

    bool healed = false;
    bool struck = false;
    double came = -1;
    double left = -1;
    double now = 0;
    const Skill& strike = *Skill::Find(1016);
    const Skill& heal = *Skill::Find(1001);
    // The heal is 20 % of maximum life and is recognised by this exact number.
    const std::string healText = "+" + std::to_string(Percent(Player().MaxLife(), 20));
    while (now < 40 && left < 0) {
        // A button that was ready before the step and isn't after it has been used in that step,
        // so the numbers are read in the same frame. Each cast overwrites the flag, so the last
        // one before the loop ends decides.
        const bool strikeReady = strike.IsReady();
        const bool healReady = heal.IsReady();
        Step();
        now += 1.0 / 60;
        const std::vector<std::string> numbers = Numbers();
        const auto shows = [&](auto&& test) { return std::ranges::any_of(numbers, test); };
        if (healReady && !heal.IsReady())
            healed = shows([&](const std::string& text) { return text.find(healText) != std::string::npos; });
        if (strikeReady && !strike.IsReady())
            struck = shows([](const std::string& text) { return text.find('-') != std::string::npos; });
        GameObject* skeleton = At("Users").Child("call1");
        const bool present = skeleton != nullptr;
        // Only its time may end it.
        if (present && came < 0) {
            came = now;
            // Protected from the monsters, the skeleton can disappear only by running out of time.
            skeleton->Require<User>().invincible = 1;
        }
        // Setting this ends the loop; the 40 s are a limit in case the skeleton does not come or
        // go.
        if (!present && came >= 0) left = now;
    }
    EXPECT_TRUE(healed);
    EXPECT_TRUE(struck);
    ASSERT_GE(came, 0);
    // Its 25 s, and the death that plays out after them.
    EXPECT_NEAR(left - came, 25.6, 0.1);
}

}  // namespace
