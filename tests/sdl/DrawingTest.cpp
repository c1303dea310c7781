/*
 * Draws small scenes and checks them by the colours of the pixels that come out. The fixture
 * writes a sheet of four hues to the scratch folder; a test then places objects in the tree, gives
 * them pictures or texts and draws, after which the frame pointer leads the measuring helpers to
 * the pixels. Tests that paint on another surface point that same pointer at it first. Places are
 * given in pixels of a virtual screen of 720 by 1280, moves in world units of 128 pixels.
 */
#include <SDL_image.h>

#include <functional>
#include <limits>

#include "platform/backend/sdl/Canvas.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "tests/sdl/Stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kGreen{0, 1, 0, 1};

class DrawingTest : public Stage {
protected:
    // "Img/Sheet" has four cells of 16 pixels: red and green above, blue and white below.
    DrawingTest() {
        const sdl::Surface sheet = sdl::MakeSurface(32, 32);
        int index = 0;
        // Cells are numbered in reading order: index 1 lies at (16, 0) and index 2 at (0, 16).
        // Sprites count the same way, so index 3 is the white cell, which takes on an image's
        // colour unaltered.
        for (const Uint32 color : {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}) {
            const SDL_Rect cell{index % 2 * 16, index / 2 * 16, 16, 16};
            SDL_FillRect(sheet.get(), &cell, color);
            ++index;
        }
        // A real PNG, so the picture goes through loading from a file. The folder is "img" on disk
        // while sprites name it "Img".
        IMG_SavePNG(sheet.get(), ScratchFile("img/Sheet.png").c_str());
        Write("img/sheets.json", R"({"Img/Sheet": {"cell": 16}, "Img/Ui/panel": {"border": 16}})");
    }

    static Image& Show(GameObject& object, Sprite sprite, Color color = kWhite) {
        Image& image = object.Add<Image>();
        image.sprite = std::move(sprite);
        image.color = color;
        return image;
    }
    static Label& Say(GameObject& object, std::string text) {
        Label& label = object.Add<Label>();
        label.text = std::move(text);
        label.fontSize = 40;
        return label;
    }

    void Draw() {
        // Made at the first draw, so a test can write its files or choose an output size
        // beforehand. Later draws keep the same canvas, and with it the cached pictures and the
        // previous frame.
        if (!canvas) canvas.emplace(engine.Files());
        frame = &canvas->Draw(engine.Root());
    }
    // A pixel's hue as a letter: Red, Green, Blue, Yellow, Cyan, Magenta, White, or "." for dark.
    char At(int x, int y) const {
        const sdl::Pixel pixel = sdl::Row(*frame, y)[x];
        // Each channel above 127 sets one bit, red 1, green 2 and blue 4, and the sum picks the
        // letter: red with blue is 5, an M. White dimmed to 191 still reads as W.
        return ".RGYBMCW"[(pixel.r > 127) | (pixel.g > 127) << 1 | (pixel.b > 127) << 2];
    }
    // The middles of the quarters of a square of 100 pixels, in reading order.
    std::string Quarters(int left, int top) const {
        return {At(left + 25, top + 25), At(left + 75, top + 25), At(left + 25, top + 75),
                At(left + 75, top + 75)};
    }
    // Left, top, width and height of everything of that hue.
    std::array<int, 4> Bounds(char hue) const {
        // SDL's union with an empty rectangle gives the other one, so the first match sets the
        // bounds outright. A hue found nowhere leaves four zeros, and separate patches of one hue
        // come out as one rectangle around them.
        SDL_Rect bounds{};
        for (int y = 0; y < frame->h; ++y) {
            for (int x = 0; x < frame->w; ++x) {
                const SDL_Rect pixel{x, y, 1, 1};
                if (At(x, y) == hue) SDL_UnionRect(&bounds, &pixel, &bounds);
            }
        }
        return {bounds.x, bounds.y, bounds.w, bounds.h};
    }

    std::optional<Canvas> canvas;
    SDL_Surface* frame = nullptr;
};

// Leeway of 8 pixels either way for text, whose ink does not fill the square of its character.
auto Near(int value) {
    return testing::AllOf(testing::Ge(value - 8), testing::Le(value + 8));
}

TEST_F(DrawingTest, SpritesLandOnTheirRectanglesInTreeOrderUnlessHidden) {
    Show(Place(100, 200, 80, 40), {"Img/Sheet", 1});
    // Green spans x 100 to 180 and blue, placed later, 160 to 210, so 60 pixels of green stay in
    // view.
    Show(Place(160, 200, 50, 40), {"Img/Sheet", 2});
    GameObject& hidden = Place(0, 0, 720, 1280);
    Show(hidden, {});
    // This child is active itself; its parent's state has to keep it out. Drawn, either white
    // picture would cover the green and the blue.
    Show(Place(0, 0, 720, 1280, &hidden), {});
    hidden.SetActive(false);
    GameObject& unit = engine.Root().AddChild("Unit");
    unit.size = {1, 1};
    // The world's origin is the middle of the screen and y points up. The centre lands at 360 +
    // 128 = 488 and 640 + 256 = 896, and half a unit is 64 pixels, hence 456 and 864.
    unit.local = {.position = {1, -2}, .scale = {0.5f, 0.5f}};
    Show(unit, {"Img/Sheet", 3}, kRed);
    Draw();

    EXPECT_THAT(Bounds('G'), ElementsAre(100, 200, 60, 40));
    EXPECT_THAT(Bounds('B'), ElementsAre(160, 200, 50, 40));
    EXPECT_THAT(Bounds('R'), ElementsAre(456, 864, 64, 64));
    EXPECT_THAT(Bounds('W'), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(DrawingTest, FillsScrollsFlipsAndTurns) {
    // A radial fill starts at the top and runs clockwise: a quarter shows the upper right alone,
    // three quarters leave out the upper left.
    constexpr auto kRadial = Image::FillMethod::kRadial;
    const struct {
        const char* quarters;
        const char* sprite = "Img/Sheet";
        float fill = 1;
        Image::FillMethod method = Image::FillMethod::kHorizontal;
        // Counted in widths of the picture, wrapping round: 7.4 and -0.6 both come to 0.4, which
        // makes the two columns trade places.
        float offset = 0;
        // Mirroring applies to the filled picture: half a fill keeps the red and blue column on
        // the left, which then shows on the right.
        float scaleX = 1;
        // Degrees, counter-clockwise: at 90 the green corner goes from the upper right to the
        // upper left.
        float rotation = 0;
    } cases[] = {
        {"RGBW"},
        {.quarters = "R.B.", .fill = 0.5f},
        {.quarters = "W.W.", .sprite = "", .fill = 0.5f},
        {.quarters = "....", .fill = 0},
        {.quarters = ".G..", .fill = 0.25f, .method = kRadial},
        {.quarters = ".GBW", .fill = 0.75f, .method = kRadial},
        {.quarters = ".W.W", .sprite = "", .fill = 0.5f, .method = kRadial},
        {.quarters = "GRWB", .offset = 7.4f},
        {.quarters = "GRWB", .offset = -0.6f},
        {.quarters = "GRWB", .scaleX = -1},
        {.quarters = ".R.B", .fill = 0.5f, .scaleX = -1},
        {.quarters = "GWRB", .rotation = 90},
    };
    GameObject& object = Place(100, 100, 100, 100);
    Image& image = Show(object, {});
    for (const auto& row : cases) {
        // Every property in the table is set again for each row, so nothing carries over on the
        // shared object.
        image.sprite = {row.sprite};
        image.SetFill(row.fill);
        image.fillMethod = row.method;
        image.offsetX = row.offset;
        object.local.scale.x = row.scaleX;
        object.local.rotation = row.rotation;
        Draw();
        EXPECT_EQ(Quarters(100, 100), row.quarters) << "case " << &row - cases;
    }
}

TEST_F(DrawingTest, AlphaBlendsPressedButtonsDarkenAndCornersKeepTheirSize) {
    Image& faded = Show(Place(0, 0, 10, 10), {"Img/Sheet", 3}, {1, 1, 1, 0.5f});
    GameObject& button = Place(100, 100, 600, 600);
    Show(button, {"Img/Ui/panel"});
    // Pressed and not released, the button shows white at three quarters: 255 * 0.75 is about 191.
    button.Add<Button>().OnPointerDown();
    Draw();

    EXPECT_NEAR(sdl::Row(*frame, 5)[5].r, 128, 2);
    EXPECT_NEAR(sdl::Row(*frame, 400)[400].r, 191, 2);
    // The border keeps its 16 pixels while the button is 600 wide, so the dark corner is over
    // before the tenth pixel.
    EXPECT_EQ(At(101, 101), '.');
    EXPECT_EQ(At(110, 110), 'W');

    // Fainter, over the black beneath and not over what it showed before; then with its alpha
    // built in, to the same pixel.
    faded.color.a = 0.25f;
    // Blended over the earlier 128, the first frame would read 64 + 0.75 * 128 = 160.
    for (int frames = 0; frames < 3; ++frames) {
        Draw();
        EXPECT_NEAR(sdl::Row(*frame, 5)[5].r, 64, 2) << frames;
    }
}

TEST_F(DrawingTest, ScrollingListsClipOnlyTheirOwnChildren) {
    GameObject& outer = Place(100, 100, 200, 200);
    outer.Add<Layout>().scrolls = true;
    // The outer list spans 100 to 300 both ways. The first inner one starts at x 250 and ends at y
    // 200, so they share 50 by 100 pixels. The second lies wholly outside, and its empty overlap
    // must hide the picture, not lift the clip.
    for (const float left : {250.f, 500.f}) {
        GameObject& inner = Place(left, 0, 200, 200, &outer);
        inner.Add<Layout>().scrolls = true;
        Show(Place(0, 0, 720, 1280, &inner), {}, kRed);
    }
    Show(Place(0, 900, 50, 50), {}, kGreen);
    Draw();

    EXPECT_THAT(Bounds('R'), ElementsAre(250, 100, 50, 100));
    EXPECT_THAT(Bounds('G'), ElementsAre(0, 900, 50, 50));
}

TEST_F(DrawingTest, AWideOutputIsLetterboxed) {
    // The scale is 640 / 1280 = 0.5, so the picture is 360 wide with (1000 - 360) / 2 = 320 pixels
    // on either side.
    canvas.emplace(engine.Files(), 1000, 640);
    // Reaches far beyond the virtual screen, so a leak into the side bars would widen the measured
    // red.
    Show(Place(-5000, -5000, 10000, 10000), {}, kRed);
    Show(Place(100, 200, 80, 40), {}, kGreen);
    Draw();

    EXPECT_THAT(Bounds('R'), ElementsAre(320, 0, 360, 640));
    EXPECT_THAT(Bounds('G'), ElementsAre(370, 100, 40, 20));
}

TEST_F(DrawingTest, RichTextIsColouredAlignedAndBrokenIntoLines) {
    using enum Label::Align;
    // Where the red part ends up. A Chinese character is 40 pixels wide and a line 48 high.
    const struct {
        const char* text;
        // Four characters take 160 of the 200 pixels. The 40 to spare put the red, which starts at
        // the second character, at 140, 160 or 180.
        Label::Align align;
        float width;
        // Five characters fill a line. A full stop may not begin one, so it takes the character
        // before it along, and 000 moves down whole because 160 + 70 exceeds 200. A carriage
        // return with its line feed is one break. Width 0 turns wrapping off and centres on x 100:
        // 240 pixels start at -20, which puts the sixth character at 180.
        int left, top, redWidth;
    } cases[] = {
        {"国<color=#FF0000>国国</color>国", kLeft, 200, 140, 100, 80},
        {"国<color=#FF0000>国国</color>国", kCenter, 200, 160, 100, 80},
        {"国<color=#FF0000>国国</color>国", kRight, 200, 180, 100, 80},
        {"国国国国国<color=#FF0000>国</color>", kLeft, 200, 100, 148, 40},
        {"国国国国<color=#FF0000>国</color>。", kLeft, 200, 100, 148, 40},
        {"国国国国<color=#FF0000>000</color>", kLeft, 200, 100, 148, 70},
        {"国\r\n\n<color=#FF0000>国</color>", kLeft, 200, 100, 196, 40},
        {"国国国国国<color=#FF0000>国</color>", kCenter, 0, 180, 100, 40},
    };
    for (const auto& row : cases) {
        GameObject& object = Place(100, 100, row.width, 300);
        Label& label = Say(object, row.text);
        label.align = row.align;
        label.verticalAlign = Label::VerticalAlign::kTop;
        Draw();
        EXPECT_THAT(Bounds('R'),
                    ElementsAre(Near(row.left), Near(row.top + 4), Near(row.redWidth - 2), Near(36)))
            << row.text;
        // Takes the object out before the next row, whose bounds would otherwise include this red.
        Destroy(&object);
        engine.Step(0);
    }
}

TEST_F(DrawingTest, CachedPicturesFollowChangesAndGoWhenUnused) {
    GameObject& object = Place(100, 100, 100, 100);
    Image& image = Show(object, {"Img/Sheet", 2});
    Label& label = Say(object, "国");
    Draw();
    // Both were drawn once already, so a picture kept from the old colour or cell would show up
    // here.
    label.color = kRed;
    image.sprite.index = 1;
    Draw();
    EXPECT_THAT(Bounds('R'), ElementsAre(Near(130), Near(130), Near(36), Near(36)));
    EXPECT_EQ(At(101, 101), 'G');
    label.text = "国国";
    Draw();
    EXPECT_THAT(Bounds('R')[2], Near(76));

    // Enough frames for the pictures of earlier texts to be dropped. The scene needs two: the
    // sheet, shared by its cells, and the present text.
    for (int i = 0; i < 200; ++i) Draw();
    EXPECT_EQ(canvas->Renderer().CachedTextures(), 2u);
}

// A frame drawn only where it changed must equal one drawn whole. Each step changes the scene
// below; both canvases draw twice, since a picture that keeps its alpha is rendered anew with it.
TEST_F(DrawingTest, AFrameDrawnWhereItChangedEqualsOneDrawnWhole) {
    GameObject& scenery = Place(0, 100, 720, 400);
    Image& layer = Show(scenery, {"Img/Sheet", 2});
    GameObject& unit = Place(60, 150, 120, 120);
    Image& unitLook = Show(unit, {"Img/Sheet", 1});
    // Lies wholly inside the opaque panel that is placed after it, so a small move changes no
    // visible pixel.
    GameObject& hiddenUnit = Place(200, 400, 100, 100);
    Show(hiddenUnit, {"Img/Sheet", 3});
    GameObject& panel = Place(100, 300, 500, 600);
    Show(panel, {"Img/Ui/panel"}, {0.2f, 0.3f, 0.4f, 1});
    Label& caption = Say(Place(150, 350, 400, 60, &panel), "攻击：<color=#FFD040>12</color>");
    GameObject& list = Place(150, 500, 400, 200, &panel);
    list.Add<Layout>().scrolls = true;
    GameObject& row = Place(150, 450, 400, 100, &list);
    Show(row, {"Img/Sheet", 0});
    GameObject& first = Place(400, 1000, 150, 150);
    Image& firstLook = Show(first, {"Img/Sheet", 0});
    GameObject& second = Place(450, 1050, 150, 150);
    Image& secondLook = Show(second, {"Img/Sheet", 3});
    Image& cooldown = Show(Place(50, 1000, 100, 100), {}, {0, 0, 0, 0.6f});
    cooldown.fillMethod = Image::FillMethod::kRadial;
    Image& shade = Show(Place(0, 600, 720, 300), {}, {0, 0, 0, 0.4f});
    GameObject& turned = Place(600, 1150, 80, 80);
    Show(turned, {"Img/Sheet", 1});

    const struct {
        const char* change;
        std::function<void()> make;
        bool isSeen = true;
    } steps[] = {
        {"nothing", [] {}, false},
        {"under the panel",
         [&] {
             hiddenUnit.Move({0.2f, 0.1f});
         },
         false},
        {"out from under it",
         [&] {
             // Up by 2.5 * 128 = 320 pixels, from about y 387 to 67, clear of the panel's top edge
             // at 300.
             hiddenUnit.Move({0, 2.5f});
         }},
        {"walking",
         [&] {
             unit.Move({0.3f, 0});
         }},
        {"scrolling", [&] { layer.offsetX += 0.013f; }},
        {"turning round", [&] { unit.local.scale.x = -1; }},
        {"a new text", [&] { caption.text = "生命：<color=#FF6060>3</color>"; }},
        {"a list row scrolled half out",
         [&] {
             row.Move({0, 0.6f});
         }},
        {"the same two pictures, the other on top",
         [&] {
             // Sprites and places are exchanged together, so the same pictures stand where they
             // stood and just the order in their overlap differs: red now covers white.
             std::swap(firstLook.sprite, secondLook.sprite);
             std::swap(first.local, second.local);
         }},
        {"a cooldown", [&] { cooldown.SetFill(0.3f); }},
        {"a fading shade", [&] { shade.color.a = 0.7f; }},
        {"a turn", [&] { turned.local.rotation = 30; }},
        {"a picture in the place of another", [&] { unitLook.sprite.index = 3; }},
        {"the panel closed", [&] { panel.SetActive(false); }},
        {"gone",
         [&] {
             Destroy(&first);
             engine.Step(0);
         }},
    };
    Draw();
    Draw();
    // Each step starts from the scene the one before it left, so their order matters.
    for (const auto& step : steps) {
        step.make();
        Draw();
        // Asked before the second draw, since the answer is about the latest one.
        EXPECT_EQ(canvas->HasChanged(), step.isSeen) << step.change;
        Draw();
        // A new canvas has no earlier frame to build on, so it paints everything.
        Canvas whole(engine.Files());
        whole.Draw(engine.Root());
        const SDL_Surface& expected = whole.Draw(engine.Root());
        int differing = 0;
        for (int y = 0; y < expected.h; ++y) {
            differing += !std::ranges::equal(sdl::Row(expected, y), sdl::Row(*frame, y));
        }
        EXPECT_EQ(differing, 0) << step.change << ": rows that differ";
    }
}

// A window keeps nothing once a frame is presented: each changed frame reaches it whole, from the
// texture that frames are made on, and an unchanged one not at all.
TEST_F(DrawingTest, AWindowGetsEveryChangedFrameWholeAndNoUnchangedOne) {
    // Destroyed in reverse order: the scene before its renderer, and that before the surface it
    // paints on.
    const sdl::Surface window = sdl::MakeSurface(kScreenWidth, kScreenHeight);
    const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(window.get()));
    SceneRenderer scene(*renderer, engine.Files(), SceneRenderer::Output::kPresented);
    frame = window.get();
    const auto present = [&] {
        // SDL may hold drawing commands back in a batch, and they must reach the surface before
        // its pixels are read.
        SDL_RenderFlush(renderer.get());
        const std::array<int, 4> green = Bounds('G');
        const std::array<int, 4> red = Bounds('R');
        // Stands for the contents lost in presenting: whatever the next frame leaves unpainted
        // stays red and is counted.
        SDL_FillRect(window.get(), nullptr, 0xFFFF0000);
        return std::pair{green, red};
    };
    GameObject& object = Place(100, 200, 80, 40);
    Show(object, {}, kGreen);
    const std::array<int, 4> none{0, 0, 0, 0};

    EXPECT_TRUE(scene.Draw(engine.Root()));
    EXPECT_EQ(present(), std::pair(std::array{100, 200, 80, 40}, none));
    EXPECT_FALSE(scene.Draw(engine.Root()));
    object.Move({1, 0});
    EXPECT_TRUE(scene.Draw(engine.Root()));
    EXPECT_EQ(present(), std::pair(std::array{228, 200, 80, 40}, none));
    scene.Invalidate();
    EXPECT_TRUE(scene.Draw(engine.Root()));
    EXPECT_EQ(present(), std::pair(std::array{228, 200, 80, 40}, none));
}

TEST_F(DrawingTest, BrokenFilesGiveStandInsAndOneLogLineEach) {
    Write("img/Broken.png", "\x89PNG\r\n\x1a\nnot really");
    Write("fonts/ui.ttf", "not a font");
    float left = 0;
    // Cells run from 0 to 3, so 4 is the first beyond the sheet.
    for (const Sprite& sprite : {Sprite{"Img/Broken"}, Sprite{"Img/Missing"}, Sprite{"Img/Sheet", 4}}) {
        Show(Place(std::exchange(left, left + 100), 0, 50, 50), sprite);
    }
    Say(Place(100, 500, 100, 100), "国");
    Draw();
    // The second draw meets the same broken files and must add no lines to the log.
    Draw();

    EXPECT_EQ((std::string{At(1, 1), At(101, 1), At(201, 1), At(150, 550)}), "MMMW");
    EXPECT_THAT(log, ElementsAre(HasSubstr("ui.ttf"), HasSubstr("Broken.png"), HasSubstr("Missing.png"),
                                 HasSubstr("no cell 4")));
}

TEST_F(DrawingTest, AbsurdValuesLeaveTheRestOfTheFrameIntact) {
    using Limits = std::numeric_limits<float>;
    for (const float value : {Limits::quiet_NaN(), Limits::infinity(), 1e30f, -1e5f, 1e-6f, 0.f}) {
        // Six values in six fields make 36 objects with one bad value each, so no bad field can
        // mask another.
        for (int field = 0; field < 6; ++field) {
            GameObject& object = Place(300, 300, 20, 20);
            Image& image = Show(object, {"Img/Ui/panel"});
            // Stray bytes, and a character cut short at the end.
            Label& label = Say(object, "\xff\x80 a\xe4\xb8");
            *std::array{&object.local.position.x, &object.local.scale.x, &object.local.rotation,
                        &image.offsetX,           &image.color.a,        &label.fontSize}[field] = value;
        }
    }
    Say(Place(0, 600, 0, 0), std::string(20000, 'x'));
    Say(Place(0, 600, 1, 1), std::string(20000, 'x'));
    // Last in the tree and so on top of all the others, whatever they manage to draw.
    Show(Place(0, 0, 10, 10), {}, kGreen);
    Draw();

    EXPECT_THAT(Bounds('G'), ElementsAre(0, 0, 10, 10));
}

TEST_F(DrawingTest, ScreenshotHoldsTheFrameOrSaysWhyNot) {
    Show(Place(100, 200, 80, 40), {}, kRed);
    ASSERT_TRUE(SaveScreenshot(engine, scratch / "shot.png"));
    const sdl::Surface file(IMG_Load((scratch / "shot.png").c_str()));
    const sdl::Surface shot(SDL_ConvertSurfaceFormat(file.get(), sdl::kPixelFormat, 0));
    // Points the measuring helpers at the loaded picture, and fails if there is none.
    ASSERT_TRUE(frame = shot.get());
    EXPECT_THAT(Bounds('R'), ElementsAre(100, 200, 80, 40));
    // Nothing is placed in this corner, so the background itself must be saved opaque.
    EXPECT_EQ(sdl::Row(*shot, kScreenHeight - 1)[kScreenWidth - 1].a, 255);

    EXPECT_FALSE(SaveScreenshot(engine, scratch / "missing/shot.png"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("missing/shot.png")));
}

}  // namespace
