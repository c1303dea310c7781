/*
 * Runs the town's buttons: one component class serves them, and OnClick picks the action by
 * `type`. Opening a teacher's menu, level list, shop or task panel hands `num`, and for a table
 * row also `pay`, to the buttons shown next, so a later click acts on what was handed down. The
 * panels are the ones CityRun holds. Lessons and tasks are worked out on a copy of the hero save
 * that is written last, so a refusal halfway changes nothing there. Buying repeats from Update
 * while the button is held.
 */
#include "town/City.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/CityRun.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"

REGISTER_COMPONENT(City);

namespace {

// A teacher gives tasks from this strengthening total and profession level.
constexpr int64_t kTaskTotal = 600;
constexpr int kTaskLevel = 4;
// The first task makes a master: at least this level.
constexpr int kMasterLevel = 5;
// A master's achievement is the profession's number plus this.
constexpr int kAchievementOffset = 6;
// A button that only one profession's teacher offers sits in the menu under this prefix and the
// profession's number, as "Only5" for the forging teacher.
constexpr std::string_view kOnlyFor = "Only";
// An item's `pay_type` in gold; any other is in diamonds.
constexpr int kPaidInGold = 1;

// Tints of the shop rows: plain white, and red for the row whose details are shown.
constexpr Color kUnchosen{1, 1, 1, 1};
constexpr Color kChosen{1, 0, 0, 1};

// Usable once CityRun::Awake has run, since that is what sets `Instance`.
CityRun& Town() {
    return *CityRun::Instance;
}

// The result may refer into `user`, so the save passed in has to outlive it.
const Json& Profession(const Json& user, int num) {
    return json::Get(json::Get(user, savekey::kSideline), num);
}

// The price that is charged: gold after the trading talent, diamonds as the table has them.
int64_t Price(const Json& item) {
    // ShopItem shows this price and Buy charges it. Both must go through here, or the label and
    // the charge could differ.
    const int64_t money = json::Long(item, "money");
    return json::Int(item, "pay_type") == kPaidInGold ? StaticTask::ShopPrice(money) : money;
}

// A row of a table with its key as "id".
Json WithId(const Json& row, const std::string& id) {
    // Works on a copy, so the shared table stays unchanged. A row that is not an object becomes an
    // object with nothing but "id".
    Json copy = row.is_object() ? row : Json::object();
    copy["id"] = id;
    return copy;
}

}  // namespace

// `pay` is not a scene field: the methods that build the lists and panels fill it in at run time.
void City::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void City::Update(float dt) {
    if (isDown != 1) return;
    // At 0.016 s a frame the sum passes 0.05 on the fourth frame, at 0.064, and one item is
    // bought. The sum then restarts at zero and the excess is dropped, so a press shorter than
    // that buys nothing.
    one_time += dt;
    if (one_time <= kRepeatSeconds) return;
    one_time = 0;
    if (type == kBuy) Buy();
}

void City::OnClick() {
    AttRun& run = *AttRun::Instance;
    GameObject& town = *run.city;
    switch (type) {
        case kOpenTown:
            run.Pause();
            town.SetActive(true);
            town.Require("Bg").SetActive(true);
            town.Require("Center").SetActive(true);
            // The travelling merchant's view shares the root.
            town.Require("Bg2").SetActive(false);
            town.Require("Merchant").SetActive(false);
            break;
        case kLeaveTown:
            town.SetActive(false);
            // The next run is built from the save, with whatever the town changed.
            run.GameOver(AttRun::kSwitched, 0, 0);
            break;
        case kTeacher:
            TeacherMenu();
            break;
        case kLevels:
            Levels();
            break;
        case kShop:
            ShopList();
            break;
        case kShopItem:
            ShopItem();
            break;
        case kBack:
            // The way back from a panel: the button's own parent is hidden and the town's main
            // view shown again.
            Object().RequireParent().SetActive(false);
            Town().home->SetActive(true);
            break;
        case kLearn:
            Learn();
            break;
        case kTeacherTask:
            TeacherTask();
            break;
        case kCompleteTask:
            CompleteTask();
            break;
        case kGuild:
            Town().Object().Require("Guild").SetActive(true);
            break;
        default:
            // A held buy button buys as it is held, not by a click.
            break;
    }
}

// One menu serves the different teachers, so its buttons get this teacher's `num` on each opening;
// otherwise they would still act for the teacher visited before.
void City::TeacherMenu() const {
    Object().RequireParent().SetActive(false);
    GameObject& menu = *Town().payGo;
    menu.SetActive(true);
    menu.Require("Pay").Require<City>().num = num;
    menu.Require("Skill").Require<City>().num = num;
    const std::string own = std::string(kOnlyFor) + std::to_string(num);
    // For `num` 5 the child "Only5" is shown and "Only4" hidden. Children without the prefix keep
    // their state.
    menu.ForEachChild([&own](GameObject& child) {
        if (child.name.starts_with(kOnlyFor)) child.SetActive(child.name == own);
    });
    const Json& user = HeroSave::Peek();
    GameObject& task = menu.Require("Task");
    // Both conditions must hold: a total of 600 with level 3 hides the task button, and level 4
    // shows it.
    const bool offers = HeroSave::Strength(user) >= kTaskTotal &&
                        json::Int(Profession(user, num), savekey::profession::kLv) >= kTaskLevel;
    task.SetActive(offers);
    if (offers) task.Require<City>().num = num;
}

// Lists the levels above the learned one. Each row whose strengthening total is reached gets a
// learn button carrying the level's row; the others show the total they need.
void City::Levels() const {
    Object().RequireParent().SetActive(false);
    GameObject& panel = *Town().skills;
    panel.SetActive(true);
    GameObject& list = panel.Require("Center");
    Tool::deleteDelGame(list);
    const Json& user = HeroSave::Peek();
    const int64_t total = HeroSave::Strength(user);
    const int lv = json::Int(Profession(user, num), savekey::profession::kLv);
    for (const auto& [level, row] : Tables::TeacherLevels(num).items()) {
        // The table's keys are the level numbers. With level 3 learned, the rows from 4 upwards
        // are listed, and Learn refuses those that skip a level.
        if (json::ToInt(Json(level)) <= lv) continue;
        const GameObject& line = Tool::LoadByName("Att/City/Skill", list);
        SetText(line.Require("Name"), json::Text(row, "name"));
        SetText(line.Require("Image/Money"), json::Text(row, "money"));
        const int64_t needed = json::Long(row, "num");
        GameObject& learn = line.Require("Btn");
        GameObject& locked = line.Require("Lv");
        // Exactly one of the two is visible. Reaching the needed total exactly is enough.
        learn.SetActive(total >= needed);
        locked.SetActive(total < needed);
        if (total < needed) {
            SetText(locked, "需要强化等级" + std::to_string(needed));
            continue;
        }
        City& button = learn.Require<City>();
        button.num = num;
        // The level goes along as "id", which Learn compares with the level already held.
        button.pay = WithId(row, level);
    }
}

// Checks, pays and raises the level on a copy of the save. Any return before the write leaves the
// stored level and gold as they were.
void City::Learn() const {
    Json user = HeroSave::Read();
    // Indexing creates the profession's entry when the save has none yet.
    Json& profession = user[savekey::kSideline][std::to_string(num)];
    const int lv = json::Int(profession, savekey::profession::kLv);
    if (HeroSave::Strength(user) < json::Long(pay, "num")) return Tool::Instance->AttNoText("强化等级不足");
    // Levels are learned in order: at level 2 the row of level 3 differs by 1 and passes, while
    // that of level 4 differs by 2 and is refused.
    if (json::Int(pay, "id") - lv >= 2) return Tool::Instance->AttNoText("请先学习上级技能");
    if (!Purse::SpendGold(user, json::Long(pay, "money"), Purse::Scene::kLevel)) return;
    profession[savekey::profession::kLv] = lv + 1;
    // Reaching level 5 or more records the achievement. For `num` 5 its key is "11", and recording
    // it again on a higher level just sets the same 1.
    if (lv + 1 >= kMasterLevel) {
        AccountSave::Change([this](Json& account) {
            account[savekey::kAchieve][std::to_string(num + kAchievementOffset)] = 1;
        });
    }
    HeroSave::Write(std::move(user));
    AttRun::Instance->TopRefresh();
    Object().RequireParent().SetActive(false);
}

// Fills the shop with the goods of this teacher. Each row carries its item's record, which
// ShopItem later shows and passes on to the buy button.
void City::ShopList() const {
    Object().RequireParent().SetActive(false);
    GameObject& panel = *Town().shop;
    panel.SetActive(true);
    // The details stay hidden until a row is clicked, because the buy button in them would have no
    // item from this list yet.
    panel.Require("Bottom").SetActive(false);
    GameObject& list = panel.Require("CenterLeft/Center");
    Tool::deleteDelGame(list);
    const Json& items = Tables::Items();
    for (const Json& id : Tables::TeacherGoods(num)) {
        const GameObject& row = Tool::LoadByName("Att/City/Pay", list);
        const Json& item = json::Get(items, json::ToText(id));
        row.Require("Img").Require<Image>().sprite = {"Img/Bg/b1", json::Int(item, "ico")};
        City& button = row.Require<City>();
        button.num = num;
        button.pay = WithId(item, json::ToText(id));
    }
}

// Runs on the clicked row, so `this` is the chosen one and `pay` its item.
void City::ShopItem() const {
    GameObject& panel = *Town().shop;
    GameObject& detail = panel.Require("Bottom");
    detail.SetActive(true);
    // Goes over the whole list, which also takes the red off the row chosen before.
    for (const City* row : panel.Require("CenterLeft/Center").GetAllInChildren<City>()) {
        row->Object().Require<Image>().color = row == this ? kChosen : kUnchosen;
    }
    SetText(detail.Require("Name"), json::Text(pay, "name"));
    SetText(detail.Require("Describe"), json::Text(pay, "describe"));
    SetText(detail.Require("Num"), std::to_string(Price(pay)));
    SetText(detail.Require("UserNum"),
            "拥有:" + std::to_string(json::Long(json::Get(HeroSave::Peek(), savekey::kKnapsack),
                                                json::Text(pay, "id"))));
    const bool gold = json::Int(pay, "pay_type") == kPaidInGold;
    detail.Require("Money").SetActive(gold);
    detail.Require("Masonry").SetActive(!gold);
    // Buy runs on this other button and reads that button's `pay`, so the item has to be handed
    // over on each choice.
    detail.Require("Btn1").Require<City>().pay = pay;
}

// Buys one piece per call. Update calls it for each repeat of a held button.
void City::Buy() const {
    // A button that was never given an item has an empty `pay` and buys nothing.
    if (!json::Has(pay, "id")) return;
    const int64_t price = Price(pay);
    const bool gold = json::Int(pay, "pay_type") == kPaidInGold;
    // Gold is only checked here. It is taken in the change below, so that the payment and the item
    // reach the save together.
    if (gold && !Purse::AffordGold(HeroSave::Peek(), price, Purse::Scene::kLevel)) return;
    // Diamonds are taken before the item is given, so that nothing is ever had for free.
    if (!gold && !Purse::SpendDiamonds(price, Purse::Scene::kLevel)) return;
    const std::string id = json::Text(pay, "id");
    int64_t count = 0;
    HeroSave::Change([&](Json& user) {
        if (gold) Purse::TakeGold(user, price);
        // Add gives back the new total, which goes straight to the label without another look at
        // the save.
        count = json::Add(user[savekey::kKnapsack], id, 1);
    });
    SetText(Town().shop->Require("Bottom/UserNum"), "拥有:" + std::to_string(count));
    AttRun::Instance->TopRefresh();
}

// Shows the profession's current task and loads the complete button with its row, or says that
// nothing is left to learn.
void City::TeacherTask() const {
    Town().payGo->SetActive(false);
    GameObject& panel = *Town().Task;
    panel.SetActive(true);
    // The save holds the number of the task to do next; CompleteTask raises it by one.
    const int next = json::Int(Profession(HeroSave::Peek(), num), savekey::profession::kTask);
    const Json& row = json::Get(Tables::TeacherTasks(num), next);
    GameObject& button = panel.Require("Btn");
    GameObject& money = panel.Require("Money");
    GameObject& materials = panel.Require("Material");
    // Past the last task the table has no row. The panel is shared by the teachers, so the parts
    // hidden here are switched on again below when a task exists.
    if (!row.is_object()) {
        button.SetActive(false);
        money.SetActive(false);
        materials.SetActive(false);
        return SetText(panel.Require("Describe"), "我这里已经没有什么可学的了");
    }
    SetText(panel.Require("Describe"), json::Text(row, "describe"));
    money.SetActive(json::Has(row, "money"));
    if (json::Has(row, "money")) SetText(money, json::Text(row, "money"));
    std::string wanted;
    // Builds one line of "name:amount " pieces, one for each material of the task.
    for (const Json& material : json::Get(row, "material")) {
        wanted += DayExp::ItemName(json::Text(material, "id")) + ":" + json::Text(material, "num") + " ";
    }
    SetText(materials, wanted);
    button.SetActive(true);
    materials.SetActive(true);
    City& complete = button.Require<City>();
    complete.num = num;
    complete.pay = WithId(row, std::to_string(next));
}

// Takes the gold and materials from a copy of the save, and writes it only after the last check
// has passed.
void City::CompleteTask() const {
    Json user = HeroSave::Read();
    if (json::Has(pay, "money")) {
        if (!Purse::SpendGold(user, json::Long(pay, "money"), Purse::Scene::kLevel)) return;
    }
    Json& bag = user[savekey::kKnapsack];
    // With 8 of a first material and 5 wanted, the copy drops to 3. If the second is then short,
    // the return discards the copy and the stored bag still has 8. Using up the exact amount
    // leaves the entry at 0.
    for (const Json& material : json::Get(pay, "material")) {
        const std::string id = json::Text(material, "id");
        const int64_t have = json::Long(bag, id);
        if (have < json::Long(material, "num")) return Tool::Instance->AttNoText("材料不足");
        bag[id] = have - json::Long(material, "num");
    }
    Json& profession = user[savekey::kSideline][std::to_string(num)];
    // Task 1 lifts level 4 to 5 and leaves level 7 at 7.
    if (json::Int(profession, savekey::profession::kTask) == 1) {
        // The first task makes a master, as learning the master's level does, and never lowers a level.
        profession[savekey::profession::kLv] =
            std::max(json::Int(profession, savekey::profession::kLv), kMasterLevel);
        AccountSave::Change([this](Json& account) {
            account[savekey::kAchieve][std::to_string(num + kAchievementOffset)] = 1;
        });
    }
    // Moves on to the next task. This comes after the test above, which needs the number of the
    // task just done.
    json::Add(profession, savekey::profession::kTask, 1);
    HeroSave::Write(std::move(user));
    Tool::Instance->AttNoText("任务完成");
    AttRun::Instance->TopRefresh();
    Town().Task->SetActive(false);
    Town().home->SetActive(true);
}
