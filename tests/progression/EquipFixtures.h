/*
 * Holds the shared setup for tests of the equipment panels: a save is made from records, the level
 * is entered and the panel is opened by clicks. Small readers then give the saved bag, the worn
 * items and the equipment part of the live stats. The mercenary fixture extends the hero's one, so
 * a test can change one unit and check the other.
 */
#pragma once

#include "battle/StaticEquip.h"
#include "platform/core/Engine.h"
#include "platform/io/File.h"
#include "platform/ui/Image.h"
#include "progression/Equip.h"
#include "tests/support/LevelHarness.h"
#include "town/StaticMercenary.h"

// The character panel with a hero, and a mercenary's panel beside it.
inline constexpr char kPanel[] = "Panels/Equip";
inline constexpr char kDetail[] = "Panels/Equip/EquipContent";

class EquipPanel : public LevelHarness {
protected:
    // Slot 1 (gloves) items 1 and 10, a slot-2 helmet 2, and gloves 10 worn.
    void Open(const Json& bag, const Json& worn = Json::object(), const Json& changes = Json::object()) {
        // The changes are merged last and replace whole top-level entries, so a "knapsack_equips"
        // among them would win over the bag argument.
        Json save = {{"knapsack_equips", bag}, {"equips", worn}};
        save.update(changes);
        Enter(save);
        Click("Bottom/Character");
    }
    // Takes quality before level, while NewEquip takes level before quality; the swap here is easy
    // to miss when a call is moved.
    static Json Item(int id, int qu = 1, int lv = 1) { return StaticEquip::NewEquip(id, lv, qu); }
    // Refers to the save itself, so a test that compares before and after must keep a copy.
    static const Json& Bag() { return HeroSave::Peek()["knapsack_equips"]; }
    static const Json& Worn() { return HeroSave::Peek()["equips"]; }
    int BagCells() const { return At("Panels/Equip/Knapsacks").ChildCount(); }
    struct Block {
        int64_t att, def, life;
        bool operator==(const Block&) const = default;
    };
    static Block Equipment() {
        return {Player().equip_append_att, Player().equip_append_def, Player().equip_append_life};
    }
    // The stats that a new run builds from the save.
    Block Rebuilt() {
        // Ends the current run, so any live stats needed for a comparison must be stored before
        // the call.
        Controller().GameOver(AttRun::kSwitched, 0, 0);
        Step();
        return Equipment();
    }
};

// The deployed mercenary's panel, opened by its battle button.
class MercenaryPanel : public EquipPanel {
protected:
    static constexpr char kMercenary[] = "Panels/Mercenary";

    void EnterWithMercenary(const Json& bag, const Json& heroWorn, const Json& mercenaryWorn) {
        Enter({{"knapsack_equips", bag},
               {"equips", heroWorn},
               {"mer",
                {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"equips", mercenaryWorn}, {"war", 1}}}}}});
        // The mercenary's unit and its button are used only after this time has run.
        Run(1.1);
        Click("Bottom/Btn/Mercenary");
    }
    static const Json& MercenaryWorn() { return HeroSave::Peek()["mer"]["1"]["equips"]; }
    User& Mercenary() const { return At("Users/mer1").Require<User>(); }
    Block MercenaryEquipment() const {
        const User& unit = Mercenary();
        return {unit.equip_append_att, unit.equip_append_def, unit.equip_append_life};
    }
};
