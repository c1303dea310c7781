/*
 * Checks that a list too long for its view can be scrolled, by drag and by wheel, until its last
 * hero can be clicked. OpenRoster fills the list from a canned reply, a test moves it with events
 * pushed through Send, and OpenLastHero proves the result by the request and the scene that follow
 * the click. A canned reply must be set before the click that asks for it.
 */
#include "tests/support/LevelHarness.h"

namespace {

using Kind = Input::Event::Kind;

class Roster : public LevelHarness {
protected:
    static constexpr int kHeroes = 12;

    // Opens the roster of an account with twelve heroes, whose ids are their numbers.
    void OpenRoster() {
        std::string rows;
        // Builds comma-separated rows such as 1|1|1_1,2|2|1_1, so a hero's id equals its place
        // counted from one.
        for (int id = 1; id <= kHeroes; ++id) rows += (id > 1 ? "," : "") + std::to_string(id) + "|" + std::to_string(id) + "|1_1";
        http->replies["/api/approve/loaduser"] = "2;" + rows;
        Open("Home");
        Step(2);
        Click("Home/Menu/Load");
        Step(3);
        ASSERT_EQ(At("HeroLoad/Center").ChildCount(), size_t{kHeroes});
    }
    void Send(Kind kind, Vec2 point, float distance = 0) {
        engine->Controls().Push({.kind = kind, .point = point, .distance = distance});
        Step();
    }
    // Opens the last hero, which downloads it.
    void OpenLastHero() {
        http->replies["/api/approve/loadkxuser"] = "2LoadUser" + json::Dump(HeroSave::Create({.heroClass = 2}));
        // Children count from zero, so the twelfth hero is #11 while the id it posts is 12.
        Click("HeroLoad/Center/#" + std::to_string(kHeroes - 1) + "/Image");
        Step();
        ASSERT_EQ(http->PostsTo("/api/approve/loadkxuser").size(), 1u);
        EXPECT_EQ(http->PostsTo("/api/approve/loadkxuser")[0].form.back().second, std::to_string(kHeroes));
        EXPECT_EQ(engine->SceneName(), "Level");
    }
};

TEST_F(Roster, TheLastOfTwelveHeroesIsReachedByDragging) {
    OpenRoster();
    EXPECT_THROW(Click("HeroLoad/Center/#11/Image"), std::runtime_error) << "below the end of the list";
    const GameObject& list = At("HeroLoad/Center");
    // Sizes are in pixels and positions in world units, hence the division. The drag starts 0.45
    // of the height below the list's position and ends 0.9 higher, as far above it.
    const Vec2 bottom = list.Position() - Vec2{0, list.size.y * 0.45f / kPixelsPerUnit};
    Send(Kind::kPress, bottom);
    Send(Kind::kMove, bottom + Vec2{0, 0.5f});
    Send(Kind::kMove, bottom + Vec2{0, list.size.y * 0.9f / kPixelsPerUnit});
    Send(Kind::kRelease, bottom + Vec2{0, list.size.y * 0.9f / kPixelsPerUnit});
    EXPECT_TRUE(http->PostsTo("/api/approve/loadkxuser").empty()) << "a drag opens nothing";
    OpenLastHero();
}

TEST_F(Roster, TheLastOfTwelveHeroesIsReachedByTheWheel) {
    OpenRoster();
    for (int notch = 0; notch < 15; ++notch) Send(Kind::kScroll, At("HeroLoad/Center").Position(), 60);
    OpenLastHero();
}

}  // namespace
