#pragma once

// Ids of skills, and of the buffs they give, that more than one file acts on: a table gives the
// buff or says what it does, and rules elsewhere test for it. A buff has the id of the skill that
// gives it; the hero's ids and the monsters' are separate sets.
struct HeroBuff {
    enum : int {
        kSealOfLight = 29,
        kSealOfCommand = 42,
        kShadowDance = 65,
        kThunderBlade = 85,
        kThornShield = 120,
        kEnvenom = 134,
        kElementalAbsorption = 153,
        kBloodArmour = 177,
        kWintersGrasp = 199,
        kIceBarrier = 203,
        kFullMoon = 213,
        kLavaArmour = 222,
        kUndyingFlame = 233,
        kFrostArmour = 240,
        kRequital = 1014,
        kCrossOfRebirth = 1019,
    };
};

struct MonsterBuff {
    enum : int { kWarLust = 38, kHolySeal = 70 };
};

struct HeroSkill {
    // A summon whose bats heal the hero when they strike.
    enum : int { kBloodBat = 174 };
};
