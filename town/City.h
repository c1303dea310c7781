#pragma once

#include "platform/io/Json.h"
#include "services/RoleButton.h"

// Buttons of the town screens: the way in and out, the profession teachers with their shops,
// levels and tasks, and the guild.
class City final : public RoleButton {
public:
    enum Role {
        kOpenTown = 1,
        kLeaveTown = 2,
        kTeacher = 3,
        kLevels = 4,
        kShop = 5,
        kShopItem = 6,
        kBack = 7,
        kBuy = 8,
        kLearn = 9,
        kTeacherTask = 10,
        kCompleteTask = 11,
        kGuild = 12,
    };
    // A held buy button buys once each time more than this has passed, at most once a frame.
    static constexpr float kRepeatSeconds = 0.05f;

    void Load(Fields& fields) override;
    void OnClick() override;
    void OnPointerDown() override { isDown = 1; }
    void OnPointerUp() override {
        isDown = 0;
        one_time = 0;
    }
    // Frame time, which the battle's pause does not stop.
    void Update(float dt) override;

    // The shop or profession the button acts for.
    int num = 0;
    // The shop item, level or task row the button acts on, with its "id".
    Json pay = Json::object();
    // 1 while the pointer is held down on the button, and the seconds since the last repeat.
    int isDown = 0;
    float one_time = 0;

private:
    void TeacherMenu() const;
    void Levels() const;
    void Learn() const;
    void ShopList() const;
    void ShopItem() const;
    void Buy() const;
    void TeacherTask() const;
    void CompleteTask() const;
};
