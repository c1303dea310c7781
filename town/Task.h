#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

// The buttons of the field events, of the travelling merchant and of the quest list. On a
// field-event marker `type` is the event; on the panel's buttons it is their role.
class Task final : public RoleButton {
public:
    enum Role {
        kAccept = 5,
        kCloseResult = 6,
        kOpenShop = 7,
        kNextLine = 8,
        kBackToMenu = 9,
        kClose = 10,
        kTalk = 11,
        kQuestList = 12,
        kQuestDetail = 13,
        kCompleteQuest = 14,
        kShopItem = 15,
        kBuy = 16,
        kGiftList = 17,
        kGive = 18,
        kQuestBoss = 21,
    };
    // What a merchant dialogue step does, a line's `type` and the steps that follow it.
    enum Step { kSay = 1, kShop = 2, kOfferQuest = 3, kMenu = 4, kHandIn = 5, kTakeQuest = 6 };
    // What a field event costs.
    static constexpr int kStaminaCost = 10;

    void Load(Fields& fields) override;
    void OnClick() override;

    // Field events: ask about the event this marker stands for, pay for it and start it, and
    // pay out what it gives once its bar has filled.
    void GetTask();
    void GoTask();
    void SkillOver();

    // The travelling merchant (TaskMerchant.cpp): her panel, her story, her shop and her gifts.
    void GetSaiLin();
    void Talk();
    void TaskGo(const Json& taskjob, int num, int lnid);
    void NextTask() { TaskGo(taskjarray, id, lnid); }
    void AcceptTask();
    void GetShop() const;
    void ShopReturn() const;
    void ShopList(const Json& jareq, int sai_num, int type, GameObject& tr) const;
    void GetShopDescribe() const;
    void ShopPay() const;
    void SendGiftsList() const;
    void AddSendGifts() const;

    // The quest list (TaskQuests.cpp).
    void TaskList() const;
    void TaskContent() const;
    void ContentOverTask() const;

    // The accepted event, the next dialogue line or a quest, by role.
    int id = 0;
    // The kind of a merchant dialogue step.
    int tasktype = 0;
    // The panel the button acts on.
    Ref<GameObject> tra;
    // The merchant's dialogue lines being shown, and what a shop button sells.
    Json taskjarray = Json::array();
    Json equips = Json::object();
    // Where in the merchant's storyline the dialogue leads.
    int lnid = 0;
};
