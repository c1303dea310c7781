/*
 * Steps a realm's level label down or up and enters the realm at the level shown. The label's text
 * is the only store of the choice: each click parses it again, and an entry copies it to the run
 * before asking Dungeons to count it.
 */
#include "town/SecretRealm.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "services/AdType.h"
#include "services/PublicText.h"
#include "services/Tool.h"
#include "town/Dungeons.h"

REGISTER_COMPONENT(SecretRealm);

void SecretRealm::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("tra", tra);
    fields.Read("id", id);
    fields.Read("max_num", max_num);
}

void SecretRealm::OnClick() {
    if (type != kLower && type != kHigher && type != kEnter) return;
    Tool::Instance->ClickAudio();
    Label& shown = PublicText::In(type == kEnter ? *tra : Object().RequireParent().Require("Num"));
    // A text that is not a number counts as level 1.
    const int level = ParseNumber<int>(shown.text).value_or(1);
    if (type == kLower) {
        shown.text = std::to_string(std::max(level - 1, 1));
    } else if (type == kHigher) {
        // With `max_num` 8, level 7 goes to 8 and 8 stays; the lower button stops at 1.
        shown.text = std::to_string(std::min(max_num, level + 1));
    } else if (!Tool::Instance->IsCounting()) {
        // Pressed again before the count's reply, the entry keeps the level it was asked with.
        AttRun& run = *AttRun::Instance;
        run.secret_realm_lv = level;
        const int realm = ParseNumber<int>(id).value_or(0);
        // Realm 10000 still counts as kRealm, 10001 as kWaveRealm.
        Dungeons::CountEntry(realm <= kLastSingleBossRealm ? AdType::kRealm : AdType::kWaveRealm, run.mystic,
                             realm);
    }
}
